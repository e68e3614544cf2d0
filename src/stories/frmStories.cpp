/*
 * Builds the story window, keeps its settings, and turns the story and Bible selected into one
 * page of four gospel passages. The constructor creates the controls and then runs Form_Load,
 * which restores settings, creates the store and fills the tree and the Bible list; Form_Activate
 * later puts the remembered choice back on screen. User choices go through rememberChoice and end
 * in ShowStory, which reads the current selection from the controls themselves. Form_Unload writes
 * the settings back once, whether the window closes normally or gives up while loading. The flags
 * m_loading, m_closedWhileLoading and m_unloaded keep these paths apart.
 */
#include "stories/frmStories.h"

#include "core/DataFiles.h"
#include "core/NumericValue.h"
#include "platform/controls/CaptionFit.h"
#include "platform/controls/DefaultButton.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/KeyedSplitter.h"
#include "platform/controls/StatusBar.h"
#include "platform/controls/TreeView.h"
#include "platform/controls/WrappingCheckBox.h"
#include "platform/database/DbError.h"
#include "platform/services/AppPaths.h"
#include "platform/services/MessageService.h"
#include "platform/services/QuotedText.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/SkipFailure.h"
#include "platform/services/Twips.h"
#include "platform/services/WindowActivation.h"
#include "reader/frmOpenNewBible.h"
#include "stories/LocalAddress.h"
#include "stories/StoryBrowser.h"
#include "stories/StoryPage.h"
#include "stories/objStories.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {
// Last entry of the Bible list. cboBibles_Click recognises it by this text, not by its index, so
// the entry added and the text compared must stay the same.
const QString kAddBibles = QStringLiteral("<Add Bibles>");
const QString kNotice = QStringLiteral(
    "This application will check to see if there is a free update for you via the internet. If there is, this program "
    "will tell you.\r\n\r\nThis notice won't appear again.");

// Reads from the section that save() writes to, so a key used in both directions must be spelled
// the same in each call.
QString setting(const QString& key, const QString& defaultValue)
{
    return GetSetting(frmStories::section(), key, defaultValue);
}
void save(const QString& key, const QString& value) { SaveSetting(frmStories::section(), key, value); }

// Takes position and size in twips, relative to the control's parent.
void place(QWidget* w, long left, long top, long width, long height)
{
    CaptionFit::place(w, left, top, width, height);
}

// Name of the splitter layout file: Form_Load looks it up through readableUserFile, Form_Unload
// writes it through userFile.
const QString kLayoutName = QStringLiteral("gospel.txt");
}  // namespace

// The text is both the window title and the settings section. Changing it would leave all settings
// saved so far behind under the old section.
QString frmStories::section() { return QStringLiteral("Story Browser and Comparison Tool"); }

// Creates every control before Form_Load runs at the end, because loading already fills, moves and
// reads them. The order matters for anything added here: a control that Form_Load, Form_Resize or
// Form_Unload touches must exist by then.
frmStories::frmStories(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmStories"));
    setWindowTitle(section());
    resize(Twips::toPixels(10290), Twips::toPixels(8925));

    imlTree = new ImageList(this);
    imlTree->setObjectName(QStringLiteral("imlTree"));
    imlTree->addTreeImages();
    imlTree->addProgramImage(QStringLiteral("storyread"));
    imlTree->addProgramImage(QStringLiteral("storyunread"));

    tabStories = new QTabWidget(this);
    tabStories->setObjectName(QStringLiteral("tabStories"));
    auto* page0 = new QWidget;
    auto* page1 = new QWidget;
    tabStories->addTab(page0, QStringLiteral("Gospel Story Browser"));
    tabStories->addTab(page1, QStringLiteral("Internet/Display Options"));

    cboBibles = new QComboBox(page0);
    cboBibles->setObjectName(QStringLiteral("cboBibles"));
    cboBibles->setEditable(false);
    place(cboBibles, 120, 120, 3615, 315);
    txtFind = new QLineEdit(page0);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    place(txtFind, 3840, 120, 2775, 315);
    cmdFind = new QPushButton(QStringLiteral("Find Story"), page0);
    cmdFind->setObjectName(QStringLiteral("cmdFind"));
    cmdFind->setDefault(true);
    place(cmdFind, 6720, 90, 1455, 375);

    splitter = new KeyedSplitter(Qt::Horizontal, page0);
    splitter->setObjectName(QStringLiteral("splitter"));
    place(splitter, 120, 600, 8760, 6000);
    // The tree and the page view are created without a parent; Form_Load puts them into the
    // splitter's panes once the saved layout has been read.
    tree = new TreeView;
    tree->setObjectName(QStringLiteral("tree"));
    tree->setImageList(imlTree);
    wb = new StoryBrowser;
    wb->setObjectName(QStringLiteral("wb"));

    fraInternet = new QGroupBox(QStringLiteral("Internet Options"), page1);
    fraInternet->setObjectName(QStringLiteral("fraInternet"));
    place(fraInternet, 240, 240, 8400, 1800);
    chkInternet = new QCheckBox(QStringLiteral("Check Internet for Free Updates to the Software"), fraInternet);
    chkInternet->setObjectName(QStringLiteral("chkInternet"));
    chkInternet->setChecked(true);
    place(chkInternet, 240, 360, 7900, 315);
    chkBanner = new WrappingCheckBox(
        QStringLiteral("Show Kid Safe Banners when connected (This helps to defer the cost of this program's development. "
                       "Please consider leaving it on to help the project's cause)"),
        fraInternet);
    chkBanner->setObjectName(QStringLiteral("chkBanner"));
    chkBanner->setChecked(true);
    place(chkBanner, 240, 840, 7900, 735);

    sbStatus = new StatusBar(this);
    sbStatus->setObjectName(QStringLiteral("sbStatus"));

    // Qt sends activated for the user's own choice, also when the same entry is picked again, and
    // not for setCurrentIndex. The choice is saved before it is acted on, since acting on it may
    // close the window.
    connect(cboBibles, qOverload<int>(&QComboBox::activated), this, [this](int) {
        rememberChoice();
        cboBibles_Click();
    });
    connect(cmdFind, &QPushButton::clicked, this, &frmStories::cmdFind_Click);
    new DefaultButton(this, cmdFind);
    connect(tree, &TreeView::nodeClicked, this, [this](const QString& key) {
        rememberChoice();
        tree_NodeClick(tree->node(key));
    });
    connect(tabStories, &QTabWidget::tabBarClicked, this, &frmStories::tabStories_Click);

    m_activation = new WindowActivation(this);
    connect(m_activation, &WindowActivation::activated, this, &frmStories::Form_Activate);

    Form_Load();
}

frmStories::~frmStories() = default;

// The constructor can't return a failure, so the window reports it through closedWhileLoading.
// Such a window is deleted here and never reaches the caller, who must be ready for null.
frmStories* frmStories::create(QWidget* owner)
{
    auto* window = new frmStories(owner);
    if (window->closedWhileLoading()) {
        delete window;
        return nullptr;
    }
    return window;
}

// Runs inside the constructor, before the window is shown. The order counts: settings come first
// because Form_Unload writes them back even when loading fails, the panes follow the layout, and
// the Bible list needs the store. A missing stories file raises nothing here: the store then has
// no Bibles, the list holds just the entry for adding them, and selecting index 0 leads to the
// chooser.
void frmStories::Form_Load()
{
    m_loading = true;
    skipFailure([&] { wb->blank(); });
    skipFailure([&] {
        chkInternet->setChecked(wholeValue(setting(QStringLiteral("internet"), QStringLiteral("1"))) == 1);
        // Position and size are stored in twips, as Form_Unload writes them, and converted to
        // pixels here.
        move(Twips::toPixels(wholeValue(setting(QStringLiteral("left"), QStringLiteral("1000")))),
             Twips::toPixels(wholeValue(setting(QStringLiteral("top"), QStringLiteral("1000")))));
        resize(Twips::toPixels(wholeValue(setting(QStringLiteral("width"), QStringLiteral("9100")))),
               Twips::toPixels(wholeValue(setting(QStringLiteral("height"), QStringLiteral("7125")))));
        chkBanner->setChecked(wholeValue(setting(QStringLiteral("internetbanner"), QStringLiteral("1"))) == 1);
        const int tab = wholeValue(setting(QStringLiteral("tabstories"), QStringLiteral("0")));
        // A saved tab number outside the present tabs is ignored, which leaves the current tab as
        // it is.
        if (tab >= 0 && tab < tabStories->count()) tabStories->setCurrentIndex(tab);
        m_fontName = setting(QStringLiteral("FontName"), QStringLiteral("Tahoma"));
        m_fontSize = QString::number(numericValue(setting(QStringLiteral("FontSize"), QStringLiteral("1"))));
    });
    skipFailure([&] {
        const QString layout = AppPaths::readableUserFile(kLayoutName);
        if (CanOpenFile(layout)) splitter->LoadLayout(layout);
    });
    // A loaded layout may already have brought the panes, so each is added only when its key is
    // not found. The controls are then assigned by position: pane 0 is the tree, pane 1 the page.
    skipFailure([&] {
        if (!splitter->pane(QStringLiteral("tree"))) splitter->addPane(QStringLiteral("tree"));
        if (!splitter->pane(QStringLiteral("wb"))) splitter->addPane(QStringLiteral("wb"));
        splitter->pane(0)->setControl(tree);
        splitter->pane(1)->setControl(wb);
    });
    try {
        m_store = std::make_unique<objStories>();
        skipFailure([&] { m_store->PopulateTree(tree); });
    } catch (const DbError& e) {
        // The message names the file that failed (stories.mdb or a Bible
        // beside it); the window then closes and opens nothing else.
        m_store.reset();
        MsgBox(QStringLiteral("The story browser can't be opened.\r\n") + e.message(), vbCritical);
        // Form_Unload is called directly, as the window has not been shown. With the list and the
        // tree still empty it skips the Bible and story keys, so the choice saved earlier
        // survives.
        Form_Unload();
        m_closedWhileLoading = true;
        m_loading = false;
        return;
    }
    skipFailure([&] {
        // GetBibleInfo gives empty text past the last Bible, which ends the loop. Rows are added
        // in the store's order, so a row's index is also the Bible's index in the store; ShowStory
        // depends on that. The entry for adding Bibles comes after them, at index bibleCount().
        for (qint16 i = 0; m_store; ++i) {
            const QString name = m_store->GetBibleInfo(2, i);
            if (name.isEmpty()) break;
            cboBibles->addItem(name);
        }
        cboBibles->addItem(kAddBibles);
    });
    skipFailure([&] {
        // Row 0 is tried first. If it is the entry for adding Bibles, cboBibles_Click closes the
        // window, and the flag tested below keeps the saved choice from being applied to it.
        selectBibleQuietly(0);
        cboBibles_Click();
        const int saved = wholeValue(setting(QStringLiteral("BibleChoice"), QStringLiteral("0")));
        // With two Bibles the valid indexes are 0 and 1; a saved 2, the entry for adding Bibles,
        // is refused here and so can't open the chooser by itself.
        if (!m_closedWhileLoading && saved >= 0 && saved < bibleCount()) {
            selectBibleQuietly(saved);
            cboBibles_Click();
        }
    });
    skipFailure([] { QApplication::processEvents(); });
    Form_Resize();
    m_loading = false;
}

// Shows the hint page first and then the remembered story over it, so the hint stays when there is
// no story to show. Bible and story are read from the settings, not from the controls, which is
// why rememberChoice has to save each choice at once.
void frmStories::Form_Activate()
{
    // A window that has already been unloaded must not fill its page or report errors again.
    if (m_unloaded) return;
    try {
        QApplication::processEvents();
        wb->setBody(StoryPage::hint());
        PrepareBanner();
        const int bible = wholeValue(setting(QStringLiteral("bible"), QStringLiteral("0")));
        if (bible >= 0 && bible < bibleCount()) selectBibleQuietly(bible);
        // Positions are 1-based. The default 1 is the first group, for which tree_NodeClick shows
        // no page, so a first start keeps the hint.
        const int index = wholeValue(setting(QStringLiteral("StoryTree"), QStringLiteral("1")));
        if (QTreeWidgetItem* node = index >= 1 ? tree->nodeAt(index) : nullptr) {
            selectNodeQuietly(node);
            tree_NodeClick(node);
            tree->setFocus();
        }
        // "off" is written first, so the notice can never come twice.
        if (GetSetting(QStringLiteral("internet"), QStringLiteral("updatenote"), QStringLiteral("on")) != QLatin1String("off")) {
            SaveSetting(QStringLiteral("internet"), QStringLiteral("updatenote"), QStringLiteral("off"));
            MsgBox(kNotice, vbInformation);
        } else {
            SaveSetting(QStringLiteral("internet"), QStringLiteral("updatenote"), QStringLiteral("off"));
        }
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("The story page could not be shown.\r\n") + QString::fromUtf8(e.what()), vbCritical);
        close();
    }
}

void frmStories::cboBibles_Click()
{
    skipFailure([&] {
        if (cboBibles->currentText() == kAddBibles) {
            closeForChooser();
            return;
        }
        ShowStory();
    });
}

// Closes this window and opens the Bible chooser in its place. While loading, the window is only
// unloaded and flagged, and create() deletes it; afterwards a normal close runs Form_Unload
// through closeEvent.
void frmStories::closeForChooser()
{
    // The owner is fetched before closing, because the chooser is given the same owner after this
    // window is done.
    QWidget* owner = parentWidget();
    if (m_loading) {
        Form_Unload();
        m_closedWhileLoading = true;
    } else {
        close();
    }
    frmOpenNewBible::showModeless(owner);
}

// Group keys begin with "head" and story keys with "child", as PopulateTree builds them. The node
// is used just for this test: ShowStory takes the tree's current item, so the node must be
// selected before this is called.
void frmStories::tree_NodeClick(QTreeWidgetItem* node)
{
    if (!node) return;
    if (tree->key(node).startsWith(QLatin1String("head"), Qt::CaseInsensitive)) return;  // a group
    ShowStory();
}

// Returns without touching the page when no node is selected, there is no store, or the list
// stands on the entry for adding Bibles. That makes it harmless to call during loading, before a
// story has been chosen.
void frmStories::ShowStory(const QString&, qint16)
{
    QTreeWidgetItem* node = tree->currentItem();
    const int bible = cboBibles->currentIndex();
    if (!node || !m_store || bible < 0 || bible >= bibleCount()) return;
    // The page number moves on with each story shown while the box is ticked. With a page count of
    // 0 or 1 it is 1 every time.
    if (chkBanner->isChecked()) {
        ++BannerPage;
        if (BannerPage >= BannerPageCount) BannerPage = 1;
    }
    const QString title = node->text(0);
    // Each passage is read separately by GetStory, which reports its own errors and returns what
    // it has, so a gospel that fails still leaves the others on the page.
    auto passage = [&](long book, const QString& additional) {
        return QStringLiteral("<BR>")
               + m_store->GetStory(book, qint16(objStories::tagOf(tree->currentItem())), qint16(cboBibles->currentIndex()),
                                   additional);
    };
    QString page = StoryPage::title(title);
    page += passage(40, QString());
    page += passage(41, QString());
    page += passage(42, QString());
    // John comes last, so the banner part is passed with his passage and lands at the foot of the
    // page; the other three get empty text.
    page += passage(43, StoryPage::bannerPart(chkBanner->isChecked(), BannerHTML, BannerPage));
    wb->setBody(page);
}

void frmStories::cmdFind_Click()
{
    if (txtFind->text().isEmpty()) {
        MsgBox(QStringLiteral("Please enter a story title to search for."), vbInformation);
        // The box has taken the activation; the window takes it back, so
        // that the focus is in the title box when the user types on.
        activateWindow();
        txtFind->setFocus(Qt::OtherFocusReason);
        return;
    }
    FindStoryTitle(txtFind->text());
}

// Searches onward from the selected node by comparing tags, the database ids, not positions: with
// tag 12 selected, nodes tagged 13 and up are candidates. With nothing selected the tag is 0.
// Repeating the same search therefore moves to the next match. Group titles are searched too; a
// matching group is selected but brings up no page.
void frmStories::FindStoryTitle(const QString& text)
{
    while (true) {
        const int selected = objStories::tagOf(tree->currentItem());
        for (int n = 1; n <= tree->count(); ++n) {
            QTreeWidgetItem* node = tree->nodeAt(n);
            if (!node || objStories::tagOf(node) <= selected) continue;
            if (!node->text(0).contains(text, Qt::CaseInsensitive)) continue;
            // The node is selected first because both rememberChoice and ShowStory read the tree's
            // current item.
            selectNodeQuietly(node);
            tree->setFocus();
            rememberChoice();
            tree_NodeClick(node);
            return;
        }
        const int answer = MsgBox(QStringLiteral("Sorry, no more story titles had the word, '") + QuotedText::brief(text)
                                      + QStringLiteral("' in them.\r\n\r\nTry from the top of the list?"),
                                  vbInformation + vbYesNo);
        if (answer != vbYes) return;
        // After a Yes the first node becomes the starting point and the loop searches again,
        // taking nodes with a higher tag than that one. Without a match the question returns, and
        // any answer but Yes ends the loop.
        if (QTreeWidgetItem* first = tree->nodeAt(1)) selectNodeQuietly(first);
    }
}

void frmStories::tabStories_Click(int tab)
{
    if (tab == 0) cmdFind->setDefault(true);
}

// Prepares the block that ShowStory passes to the page. A loopback address counts as being offline
// and clears the block; otherwise the saved setting decides, not the present state of the check
// box. An exception also leaves the block empty, so the story page can still be shown.
void frmStories::PrepareBanner()
{
    try {
        if (LocalAddress::current() == QLatin1String("127.0.0.1")) {
            BannerHTML.clear();
            return;
        }
        QApplication::processEvents();
        if (wholeValue(setting(QStringLiteral("internetbanner"), QStringLiteral("1"))) != 1) return;
        // The exchange and the account are the user's own settings; without
        // an address there is no block, and nothing is ever fetched.
        BannerHTML = StoryPage::bannerBlock(setting(QStringLiteral("bannerexchange"), QString()),
                                            setting(QStringLiteral("banneraccount"), QString()));
        if (!BannerHTML.isEmpty()) BannerPageCount = 1;
    } catch (const std::exception&) {
        BannerHTML.clear();
    }
}

// Saves the list index and the node's position under the keys Form_Activate reads. With no Bible
// or node selected the key is not written, so the earlier value stays.
void frmStories::rememberChoice()
{
    skipFailure([&] {
        if (cboBibles->currentIndex() >= 0) save(QStringLiteral("bible"), QString::number(cboBibles->currentIndex()));
        if (const int index = nodeIndex(tree->currentItem())) save(QStringLiteral("StoryTree"), QString::number(index));
    });
}

// Walks the nodes by position, the inverse of nodeAt. The result 0 can't be a real position, and
// callers use it directly as "nothing to save".
int frmStories::nodeIndex(QTreeWidgetItem* node) const
{
    if (!node) return 0;
    for (int n = 1; n <= tree->count(); ++n)
        if (tree->nodeAt(n) == node) return n;
    return 0;
}

// Counts the store's Bibles, without the extra list entry for adding them; 0 when there is no
// store.
int frmStories::bibleCount() const { return m_store ? m_store->bibleCount() : 0; }

// Blocks the list's signals during the change and then restores the earlier blocking state, so it
// can also be called while they are already blocked. The caller shows the story itself if it wants
// to.
void frmStories::selectBibleQuietly(int index)
{
    const bool blocked = cboBibles->blockSignals(true);
    cboBibles->setCurrentIndex(index);
    cboBibles->blockSignals(blocked);
}

void frmStories::selectNodeQuietly(QTreeWidgetItem* node)
{
    // The pictures follow the selection; no click is reported.
    tree->setCurrentItem(node);
}

void frmStories::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

// Works in twips and guards each dimension by itself, so a very small window keeps the last usable
// size instead of getting a negative one. For 9100 by 7125 twips the tabs become 8860 by 6395 and
// the splitter 8560 by 5225. Form_Load also calls it directly, since Qt holds back resize events
// for a hidden widget until it is shown.
void frmStories::Form_Resize()
{
    if (isMinimized()) return;
    const long w = Twips::fromPixels(width());
    const long h = Twips::fromPixels(height());
    const int statusHeight = sbStatus->sizeHint().height();
    sbStatus->setGeometry(0, height() - statusHeight, width(), statusHeight);
    tabStories->move(Twips::toPixels(120), Twips::toPixels(120));
    if (w - 240 > 0) tabStories->resize(Twips::toPixels(w - 240), tabStories->height());
    if (h - 730 > 0) tabStories->resize(tabStories->width(), Twips::toPixels(h - 730));
    if (w - 540 > 0) splitter->resize(Twips::toPixels(w - 540), splitter->height());
    if (h - 1900 > 0) splitter->resize(splitter->width(), Twips::toPixels(h - 1900));
}

// Saves while the controls still hold their values, before the base class handles the event.
void frmStories::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    QWidget::closeEvent(event);
}

// Runs its body once: the flag is set before the first save, so a later close after an unload
// during loading writes nothing more. Each value is saved in its own step, so one that fails does
// not keep the rest from being written.
void frmStories::Form_Unload()
{
    if (m_unloaded) return;
    m_unloaded = true;
    skipFailure([&] { save(QStringLiteral("internet"), chkInternet->isChecked() ? QStringLiteral("1") : QStringLiteral("0")); });
    skipFailure([&] { save(QStringLiteral("internetbanner"), chkBanner->isChecked() ? QStringLiteral("1") : QStringLiteral("0")); });
    skipFailure([&] { save(QStringLiteral("left"), QString::number(Twips::fromPixels(x()))); });
    skipFailure([&] { save(QStringLiteral("width"), QString::number(Twips::fromPixels(width()))); });
    skipFailure([&] { save(QStringLiteral("top"), QString::number(Twips::fromPixels(y()))); });
    skipFailure([&] { save(QStringLiteral("height"), QString::number(Twips::fromPixels(height()))); });
    skipFailure([&] {
        if (cboBibles->currentIndex() >= 0) save(QStringLiteral("bible"), QString::number(cboBibles->currentIndex()));
    });
    skipFailure([&] {
        // The same index goes under two keys: Form_Load reads "BibleChoice", Form_Activate reads
        // "bible", and rememberChoice updates just the latter between closings.
        if (cboBibles->currentIndex() >= 0) save(QStringLiteral("BibleChoice"), QString::number(cboBibles->currentIndex()));
    });
    skipFailure([&] {
        if (const int index = nodeIndex(tree->currentItem())) save(QStringLiteral("StoryTree"), QString::number(index));
    });
    skipFailure([&] { save(QStringLiteral("tabstories"), QString::number(tabStories->currentIndex())); });
    // Font name and size have no control in this window; they are written back as Form_Load read
    // them.
    skipFailure([&] { save(QStringLiteral("FontName"), m_fontName); });
    skipFailure([&] { save(QStringLiteral("FontSize"), m_fontSize); });
    skipFailure([&] { splitter->SaveLayout(AppPaths::userFile(kLayoutName)); });
}
