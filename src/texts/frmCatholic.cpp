/*
 * Builds and runs a window that shows verses as RTF in one pane and searches them through an
 * objCatholic store. The constructor creates the controls, then Form_Load locates the database,
 * fills the lists, opens the store and sets m_loaded as its last step. From then on the book list,
 * the tree and the two searches each ask the store for an RTF document and hand it to showPane.
 * Form_Unload, reached from closeEvent or the destructor, does its work once: it saves the query,
 * the placement and the splitter layout and drops the store. The slots that need the store return
 * early when it is null.
 */
#include "texts/frmCatholic.h"

#include "core/DataFiles.h"
#include "core/Globals.h"
#include "core/PaneExport.h"
#include "core/WebLinks.h"
#include "core/frmAddBibles.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/KeyedSplitter.h"
#include "platform/controls/SearchCombo.h"
#include "platform/controls/StatusBar.h"
#include "platform/controls/TreeView.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/AppPaths.h"
#include "platform/services/BusyPointer.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/MessageService.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/Twips.h"
#include "texts/ReadingPaneTools.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidgetItem>

namespace {
// Two separate settings sections: this one keeps the three query terms and their AND/OR choices
// between sessions, the next one the recent words of the simple find under the keys "0" to "9".
const QString kQuerySection = QStringLiteral("APquery");
const QString kWordsSection = QStringLiteral("Catholic");
constexpr int kWords = 10;

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default, so Enter in a text box would click one of them;
    // this turns that off.
    b->setAutoDefault(false);
    return b;
}
}  // namespace

frmCatholic::frmCatholic(QWidget* owner) : QDialog(owner), common(std::make_unique<CommonDialog>(this))
{
    setObjectName(QStringLiteral("frmCatholic"));
    setWindowTitle(QStringLiteral("The Apocrypha"));
    setWindowFlag(Qt::Window);
    setModal(false);
    setSizeGripEnabled(true);

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    ReadingPaneTools::addButtons(Toolbar1,
                                 {{"Save", "save", "Save/Export Query"},
                                  {"Print", "print", "Print"},
                                  {"Copy", "copy", "Copy"},
                                  {"Paste", "paste", "Paste"},
                                  {"email", "email", "Email this to a friend"},
                                  {"Exit", "exit", "Exit"}},
                                 [this](const QString& key) { Toolbar1_ButtonClick(key); });

    farFind = new QGroupBox(QStringLiteral("Search What?"), this);
    farFind->setObjectName(QStringLiteral("farFind"));
    cboBook = new QComboBox(farFind);
    cboBook->setObjectName(QStringLiteral("cboBook"));
    cboSearch = new SearchCombo(farFind);
    cboSearch->setObjectName(QStringLiteral("cboSearch"));
    // The order matters: cmdSimpleFind_Click reads entry 0 as "down". Both buttons have farFind as
    // parent, which makes them exclude each other.
    optDirection.append(new QRadioButton(QStringLiteral("Search Down"), farFind));
    optDirection.append(new QRadioButton(QStringLiteral("Search Up"), farFind));
    for (int i = 0; i < optDirection.size(); ++i) {
        // The buttons share one object name, and the "Index" property tells them apart; txtQuery
        // and cboAndOr below follow the same scheme.
        optDirection[i]->setObjectName(QStringLiteral("optDirection"));
        optDirection[i]->setProperty("Index", i);
    }
    optDirection[0]->setChecked(true);
    cmdSimpleFind = button(QStringLiteral("cmdSimpleFind"), QStringLiteral("&Find Next"), farFind);
    cmdSimpleFind->setToolTip(QStringLiteral("Supports Wildcards"));
    auto* findGrid = new QGridLayout(farFind);
    findGrid->addWidget(cboBook, 0, 0, 1, 3);
    findGrid->addWidget(cboSearch, 1, 0, 1, 3);
    findGrid->addWidget(optDirection[0], 2, 0);
    findGrid->addWidget(optDirection[1], 2, 1);
    findGrid->addWidget(cmdSimpleFind, 2, 2);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* queryGrid = new QGridLayout(Frame1);
    for (int i = 0; i < 3; ++i) {
        auto* box = new QLineEdit(Frame1);
        box->setObjectName(QStringLiteral("txtQuery"));
        box->setProperty("Index", i);
        txtQuery.append(box);
        queryGrid->addWidget(box, i, 1);
    }
    for (int i = 0; i < 2; ++i) {
        auto* list = new QComboBox(Frame1);
        list->setObjectName(QStringLiteral("cboAndOr"));
        list->setProperty("Index", i);
        cboAndOr.append(list);
        // List i goes on row i + 1, in front of text box i + 1, so it reads as the link between
        // terms i and i + 1: list 0 joins boxes 0 and 1, list 1 joins boxes 1 and 2.
        queryGrid->addWidget(list, i + 1, 0);
    }
    cmdFind = button(QStringLiteral("cmdFind"), QStringLiteral("&Find"), Frame1);
    cmdFind->setToolTip(QStringLiteral("Supports Wildcards"));
    cmdClear = button(QStringLiteral("cmdClear"), QStringLiteral("&Clear"), Frame1);
    queryGrid->addWidget(cmdFind, 0, 2);
    queryGrid->addWidget(cmdClear, 1, 2);
    cmdClose = button(QStringLiteral("cmdClose"), QStringLiteral("E&xit"), this);

    splitter = new KeyedSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    imlTree = new ImageList(this);
    imlTree->setObjectName(QStringLiteral("imlTree"));
    imlTree->addTreeImages();
    // The tree and the result pane start as children of the window; Form_Load puts them into the
    // splitter once the store has opened.
    tree = new TreeView(this);
    tree->setObjectName(QStringLiteral("tree"));
    tree->setImageList(imlTree);
    rtfQuery = new RichTextBox(this);
    rtfQuery->setObjectName(QStringLiteral("rtfQuery"));
    rtfQuery->setReadOnly(true);
    sbStatus = new StatusBar(this);
    sbStatus->setObjectName(QStringLiteral("sbStatus"));
    sbStatus->addPanel(StatusBar::Text, QStringLiteral("Status: Ready"));

    common->DefaultExt = QStringLiteral("doc");
    common->DialogTitle = QStringLiteral("Save/Export Verses");
    common->Filter = QStringLiteral(
        "Microsoft Word (*.doc)|*.doc|Plain Text (*.txt)|*.txt|WordPerfect (*.wpd)|*.wpd|Rich Text (*.rtf)|*.rtf");
    common->InitDir = AppPaths::map(QStringLiteral("c:\\my documents"));

    // Never so narrow that the search frames' captions are cut.
    setMinimumWidth(farFind->sizeHint().width() + Frame1->minimumSizeHint().width() + cmdClose->sizeHint().width() +
                    Twips::toPixels(100) * 5);

    connect(cmdSimpleFind, &QPushButton::clicked, this, &frmCatholic::cmdSimpleFind_Click);
    connect(cmdFind, &QPushButton::clicked, this, &frmCatholic::cmdFind_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmCatholic::cmdClear_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmCatholic::cmdClose_Click);
    connect(tree, &TreeView::nodeClicked, this, &frmCatholic::tree_NodeClick);

    // Loading can give up and leave m_loaded false. A constructor can't return that, so create()
    // checks isLoaded() and deletes such a window.
    Form_Load();
    // The user's choice, also of the book already shown.
    if (m_loaded) connect(cboBook, &QComboBox::activated, this, [this] { cboBook_Click(); });
}

// The child controls still exist here, because Qt deletes them later, in the base class
// destructor; Form_Unload can therefore still read their values.
frmCatholic::~frmCatholic() { Form_Unload(); }

frmCatholic* frmCatholic::create(QWidget* owner)
{
    auto* window = new frmCatholic(owner);
    if (window->isLoaded()) return window;
    delete window;
    return nullptr;
}

// The path for writing the layout. Form_Load looks up the same file name through readableUserFile
// instead, so the name must be changed in both places.
QString frmCatholic::splitterFile() { return AppPaths::userFile(QStringLiteral("catholic.txt")); }

// Each early return leaves m_loaded false, and that keeps Form_Unload from writing settings for a
// window that was never usable.
void frmCatholic::Form_Load()
{
    const QString path = FindDataFile(QStringLiteral("Apocrypha.mdb"));
    if (path.isEmpty()) {
        if (MsgBox(QStringLiteral("The Apocrypha Free Plug-in is not installed. Would you like to automatically add it?"),
                   vbYesNo + vbQuestion) == vbYes)
            frmAddBibles::showAddOns(parentWidget(), false);
        return;
    }
    PopulateControls();
    store = std::make_unique<objCatholic>();
    // The first read belongs in the same try as the opening: a file that opens but can't deliver
    // book 1, chapter 1 ends the loading too.
    try {
        store->OpenDatabase(path);
        rtfQuery->setTextRTF(store->GetVerses(1, 1));
    } catch (const DbError& e) {
        store.reset();
        BusyPointer::restore();
        MsgBox(QStringLiteral("The Apocrypha file \"%1\" can't be read: %2.").arg(path, e.reason()),
               vbOKOnly + vbExclamation);
        return;
    }
    const QString layout = AppPaths::readableUserFile(QStringLiteral("catholic.txt"));
    // The result decides about the default tree width: after a layout was loaded, showEvent leaves
    // the pane sizes alone.
    if (CanOpenFile(layout)) m_layoutLoaded = splitter->LoadLayout(layout);
    // A loaded layout may already have brought its panes; they are added here when there are fewer
    // than two. Pane 0 must be the tree and pane 1 the text, whichever way they came.
    if (splitter->count() < 2) {
        splitter->addPane(QStringLiteral("Tree"));
        splitter->addPane(QStringLiteral("Query"));
    }
    splitter->pane(0)->setControl(tree);
    splitter->pane(1)->setControl(rtfQuery);
    m_loaded = true;
}

void frmCatholic::PopulateControls()
{
    cboBook->clear();
    cboBook->addItem(QStringLiteral("<Search All>"));
    // Books count from 1 and "<Search All>" takes position 0, so the list index is the book
    // number. cboBook_Click and both searches pass the index on as it is; sorting the list or
    // inserting an entry would break them.
    for (int b = 1; b < kApocryphaSlots; ++b) cboBook->addItem(gApocryphaTitles[b]);
    cboBook->setCurrentIndex(0);
    Frame1->setTitle(cboBook->currentText());
    for (QComboBox* list : cboAndOr) {
        list->clear();
        list->addItems({QStringLiteral("AND"), QStringLiteral("OR")});
        list->setCurrentIndex(0);
    }

    tree->Clear();
    for (int b = 1; b < kApocryphaSlots; ++b) {
        // Keys are "<book>x" for a book and "<chapter>x<book>" for a chapter: book 3 is "3x", its
        // chapter 12 is "12x3". The node's user data holds the book or the chapter number, which
        // nodeTag reads back for tree_NodeClick.
        const QString bookKey = QString::number(b) + QLatin1Char('x');
        if (QTreeWidgetItem* node =
                tree->Add(QString(), bookKey, gApocryphaTitles[b], QStringLiteral("GreenClosed"), QStringLiteral("GreenOpen")))
            node->setData(0, Qt::UserRole, b);
        const int first = gApocryphaFirstChapter[b].toInt(), last = gApocryphaLastChapter[b].toInt();
        for (int c = first; c <= last; ++c) {
            if (QTreeWidgetItem* node = tree->Add(bookKey, QString::number(c) + QLatin1Char('x') + QString::number(b),
                                                  QString::number(c), QStringLiteral("Chapter"), QStringLiteral("Chapter")))
                node->setData(0, Qt::UserRole, c);
        }
    }

    for (int i = 0; i < 3; ++i) txtQuery[i]->setText(GetSetting(kQuerySection, QStringLiteral("text%1").arg(i)));
    for (int i = 0; i < 2; ++i) {
        const int index = GetSetting(kQuerySection, QStringLiteral("andor%1").arg(i), QStringLiteral("0")).toInt();
        // A stored index outside the list, such as 7 or -1, falls back to 0, "AND"; text that is
        // no number already became 0 in toInt().
        cboAndOr[i]->setCurrentIndex(index >= 0 && index < cboAndOr[i]->count() ? index : 0);
    }
    txtQuery[0]->selectAll();
    ReadingPaneTools::restorePlacement(this, QStringLiteral("apMain"), 0.8);
    DocboSearchPopulate();
}

void frmCatholic::DocboSearchPopulate()
{
    cboSearch->clear();
    // Slot 0 holds the word added last, so the list runs from new to old and starts on the newest;
    // empty slots are left out.
    for (int k = 0; k < kWords; ++k) {
        const QString word = GetSetting(kWordsSection, QString::number(k));
        if (!word.isEmpty()) cboSearch->addItem(word);
    }
    if (cboSearch->count() > 0) cboSearch->setCurrentIndex(0);
}

void frmCatholic::PopulateSearchCombo(const QString& Search)
{
    QStringList words;
    for (int k = 0; k < kWords; ++k) words << GetSetting(kWordsSection, QString::number(k));
    // A word already stored, in whatever case, keeps its slot and is not moved to the front; it
    // just gets selected below.
    if (!words.contains(Search, Qt::CaseInsensitive)) {
        // Shifts the words one slot back and drops the one in slot 9. With "ark" and "oil" in
        // slots 0 and 1, adding "wine" gives "wine", "ark", "oil". The values come from the list
        // read above, not from slots already overwritten.
        for (int k = kWords - 1; k >= 1; --k) SaveSetting(kWordsSection, QString::number(k), words[k - 1]);
        SaveSetting(kWordsSection, QStringLiteral("0"), Search);
    }
    DocboSearchPopulate();
    // Compared without case, so a search for "Wine" selects a stored "wine" and the box then shows
    // the stored spelling.
    for (int i = 0; i < cboSearch->count(); ++i) {
        if (cboSearch->itemText(i).compare(Search, Qt::CaseInsensitive) == 0) {
            cboSearch->setCurrentIndex(i);
            break;
        }
    }
}

int frmCatholic::nodeTag(const QString& key) const
{
    QTreeWidgetItem* node = tree->node(key);
    return node ? node->data(0, Qt::UserRole).toInt() : 0;
}

void frmCatholic::showPane(const QString& rtf) { rtfQuery->setTextRTF(rtf); }

void frmCatholic::setStatus(const QString& text) { sbStatus->setPanelText(1, text); }

void frmCatholic::cboBook_Click()
{
    // The frame title repeats the chosen book because the query in that frame is limited to it as
    // well.
    Frame1->setTitle(cboBook->currentText());
    const int book = cboBook->currentIndex();
    if (book < 1 || book >= kApocryphaSlots || !store) return;  // "<Search All>" leaves the pane
    // When the read fails, showPane is not reached and the pane keeps its former text.
    try {
        showPane(store->GetVerses(qint16(book), qint16(gApocryphaFirstChapter[book].toInt())));
    } catch (const DbError&) {
    }
}

void frmCatholic::tree_NodeClick(const QString& key)
{
    if (!store) return;
    const int x = key.indexOf(QLatin1Char('x'), 0, Qt::CaseInsensitive);
    if (x < 0) return;
    int book = 0, chapter = 0;
    // For "12x3" the x is at 2 and text follows it, so the book is 3 and the tag gives chapter 12.
    // For "3x" nothing follows the x, so the tag is the book.
    if (x + 1 < key.size()) {  // a chapter node: "<chapter>x<book>"
        book = key.mid(x + 1).toInt();
        chapter = nodeTag(key);
    } else {                   // a book node: "<book>x"
        book = nodeTag(key);
        // A click on a book shows its first chapter. The range check guards the array, since
        // nodeTag returns 0 for an unknown key.
        if (book >= 1 && book < kApocryphaSlots) chapter = gApocryphaFirstChapter[book].toInt();
    }
    try {
        showPane(store->GetVerses(qint16(book), qint16(chapter)));
    } catch (const DbError& e) {
        MsgBox(e.message(), vbOKOnly + vbExclamation);
    }
}

void frmCatholic::cmdSimpleFind_Click()
{
    const QString text = cboSearch->currentText();
    if (text.isEmpty()) {
        MsgBox(QStringLiteral("Please enter some text to search for."), vbOKOnly + vbInformation);
        cboSearch->setFocus();
        return;
    }
    if (!store) return;
    if (!ReadingPaneTools::acceptsSearchText(text)) {
        cboSearch->setFocus();
        return;
    }
    setStatus(QStringLiteral("Status: Searching..."));
    QString document;
    try {
        // The direction goes to the store as 2 for down and 1 for up, not as the index of the
        // radio button.
        document = store->Find(qint16(cboBook->currentIndex()), text, optDirection[0]->isChecked() ? 2 : 1);
    } catch (const DbError& e) {
        setStatus(QStringLiteral("Status: Ready"));
        MsgBox(QStringLiteral("The search could not be run.\n\n") + e.message(), vbOKOnly + vbExclamation);
        return;
    }
    // The store reports "nothing found" by returning the text "ERROR" instead of a document. The
    // pane then keeps the last hit, and the word does not enter the recent list, which takes words
    // that were found.
    if (document.compare(QLatin1String("ERROR"), Qt::CaseInsensitive) != 0) {
        showPane(document);
        setStatus(QStringLiteral("Status: Ready"));
        PopulateSearchCombo(text);
    } else {
        MsgBox(QStringLiteral("Couldn't find any (more) verses in that direction in the book(s) with that word.\r\n\r\n"
                              "Try another switching books, or using a new search word, or changing the direction of the search."),
               vbOKOnly + vbInformation);
        setStatus(QStringLiteral("Status: Ready"));
    }
}

void frmCatholic::cmdFind_Click()
{
    if (txtQuery[0]->text().isEmpty()) {
        MsgBox(QStringLiteral("Please enter some text to search for in at least the first text box."), vbOKOnly + vbInformation);
        txtQuery[0]->setFocus();
        return;
    }
    if (!store) return;
    // Empty boxes are passed over, as just the first term is required. A refused text has already
    // been explained by acceptsSearchText, so all that is left is to put the focus on its box.
    for (QLineEdit* box : txtQuery) {
        if (box->text().isEmpty() || ReadingPaneTools::acceptsSearchText(box->text())) continue;
        box->setFocus();
        return;
    }
    // True stands for AND, false for OR: bool1 links the first and second term, bool2 the second
    // and third.
    const bool bool1 = cboAndOr[0]->currentText().compare(QLatin1String("AND"), Qt::CaseInsensitive) == 0;
    const bool bool2 = cboAndOr[1]->currentText().compare(QLatin1String("AND"), Qt::CaseInsensitive) == 0;
    QString document;
    {
        // Keeps the busy pointer up to the end of this block, so it covers the formatting in
        // showPane as well as the search.
        Busy busy;
        setStatus(QStringLiteral("Status: Searching..."));
        try {
            document = store->Query(qint16(cboBook->currentIndex()), txtQuery[0]->text(), txtQuery[1]->text(),
                                    txtQuery[2]->text(), bool1, bool2);
        } catch (const DbError& e) {
            // The normal pointer returns for the message box. The show() after it matches this
            // call, so that Busy, ending at the return, still has its own pointer to take back.
            BusyPointer::restore();
            setStatus(QStringLiteral("Status: Ready"));
            MsgBox(QStringLiteral("The search could not be run.\n\n") + e.message(), vbOKOnly + vbExclamation);
            BusyPointer::show();
            return;
        }
        setStatus(QStringLiteral("Status: Formatting results..."));
        // An empty document leaves the earlier result on screen, with no message from this window.
        if (!document.isEmpty()) showPane(document);
        setStatus(QStringLiteral("Status: Ready"));
    }
}

void frmCatholic::cmdClear_Click()
{
    // The saved query changes when the window closes, not here; closing after a clear stores the
    // empty boxes.
    for (QLineEdit* box : txtQuery) box->clear();
    for (QComboBox* list : cboAndOr) list->setCurrentIndex(0);
    txtQuery[0]->setFocus();
}

void frmCatholic::cmdClose_Click() { close(); }

void frmCatholic::Toolbar1_ButtonClick(const QString& key)
{
    // Keys are compared in lower case, so "Save" from the tool bar matches "save"; an unknown key
    // does nothing.
    const QString k = key.toLower();
    if (k == QLatin1String("email")) {
        SendEmail(rtfQuery->Text());
    } else if (k == QLatin1String("exit")) {
        close();
    } else if (k == QLatin1String("save")) {
        PaneExport::save(rtfQuery, *common);
    } else if (k == QLatin1String("print")) {
        // Printing covers the selection, so one is required first. Cancelling the printer dialog
        // keeps it, while a finished print clears it.
        if (rtfQuery->SelLength() == 0) {
            MsgBox(QStringLiteral("Please highlight what you'd like to print."), vbOKOnly + vbInformation);
            return;
        }
        if (!common->ShowPrinter()) return;
        rtfQuery->SelPrint(common->printer());
        rtfQuery->setSelLength(0);
    } else if (k == QLatin1String("copy")) {
        ReadingPaneTools::sendControlKey(Qt::Key_C);
    } else if (k == QLatin1String("paste")) {
        ReadingPaneTools::sendControlKey(Qt::Key_V);
    }
}

// The window has no layout of its own, so this places every part by hand: tool bar, search row,
// splitter, then the status bar at the bottom edge.
void frmCatholic::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int barHeight = Toolbar1->sizeHint().height();
    Toolbar1->setGeometry(0, 0, width(), barHeight);
    const int margin = Twips::toPixels(100);
    const int findWidth = std::max(farFind->sizeHint().width(), width() / 3);
    const int rowHeight = std::max(farFind->sizeHint().height(), Frame1->sizeHint().height());
    farFind->setGeometry(margin, barHeight, findWidth, rowHeight);
    const int closeWidth = cmdClose->sizeHint().width();
    // The five margins are one at the left, one between the frames, two before the close button
    // and one at the right. With a width of 900, findWidth 300, closeWidth 80 and a margin of 7,
    // the frame is 485 wide, from 314 to 799, and the button starts at 813.
    Frame1->setGeometry(margin * 2 + findWidth, barHeight, std::max(width() - findWidth - closeWidth - margin * 5, 100),
                        rowHeight);
    cmdClose->setGeometry(width() - closeWidth - margin, barHeight + rowHeight - cmdClose->sizeHint().height(), closeWidth,
                          cmdClose->sizeHint().height());
    const int top = barHeight + rowHeight + 2;
    const int statusHeight = sbStatus->sizeHint().height();
    const long twipsWidth = Twips::fromPixels(width()), twipsHeight = Twips::fromPixels(height());
    // Takes the smaller of two heights: the window less 2600 twips, and the room between search
    // row and status bar. At 15 twips per pixel a window 700 high has 10500 twips, which leaves
    // 7900, about 526 pixels. The lower bounds of 300 twips and 50 pixels keep a tiny window from
    // giving a negative height.
    const int splitterHeight = std::min(Twips::toPixels(std::max(twipsHeight - 2600, 300L)),
                                        std::max(height() - top - statusHeight, 50));
    splitter->setGeometry(margin, top, Twips::toPixels(std::max(twipsWidth - 200, 300L)), splitterHeight);
    sbStatus->setGeometry(0, height() - statusHeight, width(), statusHeight);
}

void frmCatholic::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The first sizes of the panes, without a saved layout, once the
    // splitter has its place.
    if (m_layoutLoaded || m_panesSized) return;
    m_panesSized = true;
    // A zero timer runs once control is back in the event loop, after the show event is done. With
    // this window as its context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (splitter->count() < 2) return;
        // 3600 twips are two and a half inches for the tree, at 1440 twips to the inch.
        splitter->pane(0)->setTwipsWidth(3600);
    });
}

void frmCatholic::closeEvent(QCloseEvent* event)
{
    // Not QDialog's own step: it would reject the dialog and keep it open.
    Form_Unload();
    // reject() is overridden to call close(), so the base step would re-enter a close already
    // under way, find the window still visible and ignore the event.
    event->accept();
}

void frmCatholic::Form_Unload()
{
    // Closing and then destroying the window both lead here, and the second call must not save
    // again. A closed window that is shown again has no store, so its book list, tree and searches
    // no longer deliver text.
    if (m_unloaded) return;
    m_unloaded = true;
    // A window that gave up while loading has nothing of its own to keep.
    if (!m_loaded) return;
    for (int i = 0; i < 3; ++i) SaveSetting(kQuerySection, QStringLiteral("text%1").arg(i), txtQuery[i]->text());
    for (int i = 0; i < 2; ++i)
        SaveSetting(kQuerySection, QStringLiteral("andor%1").arg(i), QString::number(cboAndOr[i]->currentIndex()));
    ReadingPaneTools::savePlacement(this, QStringLiteral("apMain"));
    splitter->SaveLayout(splitterFile());
    store.reset();
}
