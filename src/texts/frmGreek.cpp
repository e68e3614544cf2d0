/*
 * Shows a chapter of the Greek text beside the main window's Bible, with a chapter tree and a
 * search that marks its hits. Windows come from create(): the constructor runs Form_Load, which
 * gives up when the Greek database is missing or unreadable, and create() then returns null. The
 * current row of the objGreek store ties the methods together: activation, a tree click and a
 * search each move it and, when there are rows, call PopulateTexts to draw both panes. Form_Unload
 * saves the settings and resets the store, and without a store these three do nothing.
 */
#include "texts/frmGreek.h"

#include "core/BibleVerses.h"
#include "core/DataFiles.h"
#include "core/Globals.h"
#include "core/PaneExport.h"
#include "core/RtfText.h"
#include "core/frmAddBibles.h"
#include "core/objDatabase.h"
#include "platform/controls/DefaultButton.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/KeyedSplitter.h"
#include "platform/controls/StatusBar.h"
#include "platform/controls/TreeView.h"
#include "platform/database/LikePattern.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/AppPaths.h"
#include "platform/services/BusyPointer.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/MessageService.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/SkipFailure.h"
#include "platform/services/Twips.h"
#include "platform/services/WindowActivation.h"
#include "texts/GreekFontInstaller.h"
#include "texts/GreekLineEdit.h"
#include "texts/objGreek.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
const QString kOptions = QStringLiteral("options");

// One name for reading and writing: Form_Load looks it up with readableUserFile, Form_Unload saves
// under userFile.
const QString kLayoutName = QStringLiteral("greek.txt");

// Text that is no number becomes 0. PopulateTree tests the width and height for that, so such a
// setting leaves the window's size alone.
double settingNumber(const QString& key, const QString& defaultValue)
{
    return GetSetting(kOptions, key, defaultValue).trimmed().toDouble();
}

QString numberText(long value) { return QString::number(value); }
}  // namespace

frmGreek::frmGreek(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmGreek"));
    setWindowTitle(QStringLiteral("Greek New Testament"));

    m_common = std::make_unique<CommonDialog>(this);
    // A plain pointer to the dialog that m_common owns, valid as long as the window lives.
    common = m_common.get();

    imlToolbarIcons = new ImageList(this);
    imlToolbarIcons->setObjectName(QStringLiteral("imlToolbarIcons"));
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    struct ButtonDef {
        const char* key;
        const char* image;
        const char* tip;
    };
    const ButtonDef buttons[] = {{"Save", "save", "Save Greek Text"},
                                 {"Print", "print", "Print"},
                                 {"Copy", "copy", "Copy"},
                                 {"Paste", "paste", "Paste"},
                                 {"Delete", "exit", "Exit"}};
    for (const ButtonDef& b : buttons) {
        const QString key = QLatin1String(b.key);
        imlToolbarIcons->addProgramImage(QLatin1String(b.image));
        QAction* action = Toolbar1->addAction(imlToolbarIcons->icon(QLatin1String(b.image)), key);
        // button() finds an action by this name.
        action->setObjectName(key);
        action->setToolTip(QLatin1String(b.tip));
        // The lambda keeps its own copy of key, which outlives the loop.
        connect(action, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    }

    fraTools = new QGroupBox(QStringLiteral("Search Greek Text / Lexicon"), this);
    fraTools->setObjectName(QStringLiteral("fraTools"));
    txtFind = new GreekLineEdit(fraTools);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    cmdFind = new QPushButton(QStringLiteral("&Find Text"), fraTools);
    cmdFind->setObjectName(QStringLiteral("cmdFind"));
    cmdFind->setDefault(true);
    auto* toolsLayout = new QHBoxLayout(fraTools);
    toolsLayout->addWidget(txtFind, 1);
    toolsLayout->addWidget(cmdFind);
    connect(cmdFind, &QPushButton::clicked, this, &frmGreek::cmdFind_Click);
    new DefaultButton(this, cmdFind);  // Enter anywhere in the window searches

    imlTree = new ImageList(this);
    imlTree->setObjectName(QStringLiteral("imlTree"));
    imlTree->addTreeImages();
    tree = new TreeView;
    tree->setObjectName(QStringLiteral("tree"));
    tree->setImageList(imlTree);
    tree->setToolTip(QStringLiteral("Double Click to select"));
    rtfMain = new RichTextBox;
    rtfMain->setObjectName(QStringLiteral("rtfMain"));
    rtfNormal = new RichTextBox;
    rtfNormal->setObjectName(QStringLiteral("rtfNormal"));
    splitter = new KeyedSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->addPane(QStringLiteral("tree"), tree);
    splitter->addPane(QStringLiteral("greek"), rtfMain);
    splitter->addPane(QStringLiteral("english"), rtfNormal);
    // A starting width only; a saved layout is loaded after it, in Form_Load.
    splitter->pane(0)->setTwipsWidth(2400);
    connect(tree, &TreeView::nodeClicked, this, &frmGreek::tree_NodeClick);

    StatusBar1 = new StatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->addPanel(StatusBar::Text, QStringLiteral("Select a chapter to view it"));

    // The layout keeps the frame and the splitter as wide as the window and
    // the splitter as tall as the room left.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(Toolbar1);
    layout->addWidget(fraTools);
    layout->addWidget(splitter, 1);
    layout->addWidget(StatusBar1);

    auto* activation = new WindowActivation(this);
    connect(activation, &WindowActivation::activated, this, &frmGreek::Form_Activate);

    Form_Load();
}

// Saves a window that is destroyed without being closed. After closeEvent or giveUp, m_unloaded is
// already set and the call does nothing.
frmGreek::~frmGreek()
{
    Form_Unload();
}

// A null result means that loading failed and that Form_Load has already told the user, so the
// caller needs no message of its own. The half-made window is deleted here.
frmGreek* frmGreek::create(QWidget* owner)
{
    auto* window = new frmGreek(owner);
    if (window->gaveUp()) {
        delete window;
        return nullptr;
    }
    return window;
}

// Ignores case, as Toolbar1_ButtonClick does, and returns null for an unknown key.
QAction* frmGreek::button(const QString& key) const
{
    for (QAction* a : Toolbar1->actions())
        if (a->objectName().compare(key, Qt::CaseInsensitive) == 0) return a;
    return nullptr;
}

void frmGreek::InstallGreekFont() { GreekFontInstaller::InstallGreekFont(this); }

void frmGreek::giveUp()
{
    // A window that never showed: nothing of it is saved.
    m_gaveUp = true;
    // Makes Form_Unload return at its first test when the destructor calls it.
    m_unloaded = true;
    greek.reset();
}

// Both failures end in giveUp() and an early return, so the tree, the placement and the layout are
// touched only once the database is open.
void frmGreek::Form_Load()
{
    greek = std::make_unique<objGreek>();
    InstallGreekFont();
    const QString path = FindDataFile(QStringLiteral("Greek.mdb"));
    if (path.isEmpty()) {
        const int answer = MsgBox(QStringLiteral("The Greek FREE Plug-in is not installed. Would you like to automatically add it?"),
                                  vbYesNo + vbQuestion);
        giveUp();
        // The parent is passed and not this window, because create() deletes it as soon as the
        // constructor has returned.
        if (answer == vbYes) frmAddBibles::showAddOns(parentWidget(), false);
        return;
    }
    try {
        greek->OpenDatabase(path);
    } catch (const std::exception&) {
        BusyPointer::restore();
        MsgBox(QStringLiteral("The Greek New Testament can't be read from \"%1\". Please add the Greek tool again "
                              "(FILE menu, ADD BIBLE).")
                   .arg(QDir::toNativeSeparators(path)),
               vbOKOnly + vbExclamation);
        giveUp();
        return;
    }
    PopulateTree();
    QApplication::processEvents();
    const QString layout = AppPaths::readableUserFile(kLayoutName);
    if (CanOpenFile(layout)) splitter->LoadLayout(layout);
    // After the layout the controls are put into the panes by position: tree, Greek, English. A
    // position for which the splitter has no pane is skipped.
    QWidget* controls[] = {tree, rtfMain, rtfNormal};
    for (int i = 0; i < 3; ++i)
        if (SplitterPane* pane = splitter->pane(i)) pane->setControl(controls[i]);
}

// Fills the tree and then restores the window's place and size from the settings. Updates are off
// while the nodes are added, so the tree is drawn once and not for each of them.
void frmGreek::PopulateTree()
{
    tree->setUpdatesEnabled(false);
    // Books start at 40, the lower bound that Form_Activate uses too. A book node gets a key like
    // "X43" and its chapters "43:1", "43:2" and so on; tree_NodeClick tells them apart by the
    // colon.
    for (int b = 40; b <= kBookCount; ++b) {
        const QString bookKey = QStringLiteral("X") + QString::number(b);
        tree->Add(QString(), bookKey, gBookNames[b], QStringLiteral("RedClosed"), QStringLiteral("RedOpen"));
        for (int c = 1; c <= gChapterCounts[b]; ++c)
            tree->Add(bookKey, QString::number(b) + u':' + QString::number(c), QString::number(c), QStringLiteral("Chapter"));
    }
    tree->setUpdatesEnabled(true);

    // Used when there is no primary screen. The default size is 0.8 of the screen in twips: at 15
    // twips to the pixel, 1024 pixels are 15360 twips, which gives a width of 12288.
    QSize screen(1024, 768);
    if (QScreen* s = QGuiApplication::primaryScreen()) screen = s->geometry().size();
    const QString defaultWidth = QString::number(0.8 * Twips::fromPixels(screen.width()));
    const QString defaultHeight = QString::number(0.8 * Twips::fromPixels(screen.height()));
    const double left = settingNumber(QStringLiteral("gMainLeft"), QStringLiteral("100"));
    const double top = settingNumber(QStringLiteral("gMaintop"), QStringLiteral("100"));
    const double width = settingNumber(QStringLiteral("gMainwidth"), defaultWidth);
    const double height = settingNumber(QStringLiteral("gMainheight"), defaultHeight);
    move(Twips::toPixels(long(left)), Twips::toPixels(long(top)));
    if (width > 0 && height > 0) resize(Twips::toPixels(long(width)), Twips::toPixels(long(height)));
}

// Follows the main window's book but starts at its first chapter. The steps that may fail are
// wrapped one by one, so a problem with the font size or the saved search text doesn't keep the
// chapter from showing.
void frmGreek::Form_Activate()
{
    if (!greek) return;
    skipFailure([&] { rtfMain->setFontSize(gFontSize); });
    skipFailure([&] {
        txtFind->setLatinText(GetSetting(kOptions, QStringLiteral("GreekFind"), QString()));
        txtFind->selectAll();
    });
    int book = 40;
    skipFailure([&] {
        if (gDatabase) book = gDatabase->book().toInt();
    });
    // Brings the book into the range of the tree: 1 becomes 40, and so does the 0 that toInt gives
    // for a value that is no number.
    if (book < 40 || book > kBookCount) book = book > kBookCount ? kBookCount : 40;
    greek->book = qint16(book);
    greek->chapter = 1;
    // Stays false when the query throws, so a failure and an empty chapter both end in the message
    // below.
    bool found = false;
    skipFailure([&] {
        greek->FindBookChapter(QString::number(book), QStringLiteral("1"));
        found = !greek->Eof();
    });
    QApplication::processEvents();
    // processEvents may have let the window close, which resets the store.
    if (!greek) return;
    if (found) PopulateTexts();
    else rtfMain->setText(QStringLiteral("There is no Greek for this chapter."));
}

// Expects the store to stand on a row of the wanted chapter, since book and chapter are read from
// it and not passed in.
void frmGreek::PopulateTexts()
{
    greek->Update();
    const int book = greek->book;
    const int chapter = greek->chapter;
    rtfMain->setTextRTF(greek->GetVerses(book, chapter));
    // The English beside it, from the chapter's first Greek verse on; this
    // moves the main window's Bible there.
    QString english;
    // With no main Bible, or when reading it fails, english stays empty and the Greek is shown
    // alone.
    skipFailure([&] {
        if (gDatabase && gBibleVerses && !gDatabase->Path().isEmpty())
            english = gBibleVerses->GetVerse(1, *gDatabase, book, chapter, greek->Verse.toInt(), 100, 0, nullptr, 0, 0, 0);
    });
    // Clears the pane, so that the English of an earlier chapter doesn't stay beside the new
    // Greek.
    if (english.isEmpty()) rtfNormal->setText(QString());
    else rtfNormal->setTextRTF(english);
    // The range test guards the index into gBookNames; a book outside it gets a title without a
    // name.
    const QString name = book >= 1 && book <= kBookCount ? gBookNames[book] : QString();
    setWindowTitle(QStringLiteral("Greek New Testament:  ") + name + QStringLiteral(" Chapter ") + u' '
                   + QString::number(chapter));
}

// Book nodes have no colon in their key and are ignored. A failing query or a chapter without rows
// leaves the panes as they are.
void frmGreek::tree_NodeClick(const QString& key)
{
    if (!greek || !key.contains(u':')) return;
    const qsizetype colon = key.indexOf(u':');
    QString book = key.left(colon), chapter = key.mid(colon + 1);
    book.remove(u' ');
    chapter.remove(u' ');
    try {
        greek->FindBookChapter(book, chapter);
    } catch (const std::exception&) {
        return;
    }
    if (!greek->Eof()) PopulateTexts();
}

// Returns the RTF with bold and underline codes around each occurrence of text, ignoring case.
// Only the stretches between the codes open and close are searched, so the header and whatever
// stands between the verses are copied unchanged. The text is escaped first, because it is
// compared with RTF source and not with plain text.
QString frmGreek::markHits(const QString& rtf, const QString& text)
{
    const QString needle = escapedRtfText(text);
    // An empty needle would be found at once without moving from on, and the inner loop would
    // never end.
    if (needle.isEmpty()) return rtf;
    // These have to match the codes that rtfMain's TextRTF gives back; if they aren't found, the
    // text is returned without marks.
    const QString open = QStringLiteral("\\plain\\f4 ");
    const QString close = QStringLiteral("\\cf0\\f0\\par");
    const QString markOn = QStringLiteral("\\b\\ul\\red ");
    const QString markOff = QStringLiteral("\\ulnone\\b0 ");
    QString out;
    out.reserve(rtf.size() + rtf.size() / 4);
    qsizetype at = 0;
    while (true) {
        const qsizetype start = rtf.indexOf(open, at);
        if (start < 0) break;
        const qsizetype textStart = start + open.size();
        const qsizetype end = rtf.indexOf(close, textStart);
        if (end < 0) break;
        out += QStringView(rtf).mid(at, textStart - at);
        const QStringView verse = QStringView(rtf).mid(textStart, end - textStart);
        qsizetype from = 0;
        // With the verse "abcab" and the needle "ab", the first hit at 0 moves from to 2 and the
        // second at 3 moves it to 5; the "c" between them is copied unmarked. Going on behind each
        // hit means that hits never overlap: "aa" is marked once in "aaa".
        for (qsizetype hit = verse.indexOf(needle, 0, Qt::CaseInsensitive); hit >= 0;
             hit = verse.indexOf(needle, from, Qt::CaseInsensitive)) {
            out += verse.mid(from, hit - from);
            out += markOn;
            out += verse.mid(hit, needle.size());
            out += markOff;
            from = hit + needle.size();
        }
        out += verse.mid(from);
        // Stays on the closing code, so that the next turn, or the copy after the loop, takes it
        // along with what follows.
        at = end;
    }
    out += QStringView(rtf).mid(at);
    return out;
}

// Selects the hit in verse line number line, counted from 0, where each line of the pane's plain
// text ends with a carriage return. With fewer lines than that, the selection is left alone.
void frmGreek::selectHit(int line, const QString& text)
{
    const QString all = rtfMain->Text();
    int lineStart = 0;
    for (int i = 0; i < line; ++i) {
        const int next = int(all.indexOf(u'\r', lineStart));
        if (next < 0) return;
        lineStart = next + 1;
    }
    int lineEnd = int(all.indexOf(u'\r', lineStart));
    if (lineEnd < 0) lineEnd = int(all.size());
    // The Greek follows the reference after two blanks.
    const int gap = int(all.indexOf(QLatin1String("  "), lineStart));
    // In a line "Mt 1:1  abc" at the start of the text the blanks are at 6, so the search begins
    // at 8 and can't hit the reference. A gap at or past lineEnd belongs to a later line and is
    // ignored.
    const int greekStart = gap >= 0 && gap < lineEnd ? gap + 2 : lineStart;
    // When the text isn't found within the line, the caret at least goes to the start of the
    // verse.
    if (rtfMain->Find(text, greekStart, lineEnd) < 0) rtfMain->setSelStart(lineStart);
}

// Finds the next verse with the text, draws its whole chapter, marks the hits there and selects
// one in the verse found. An exception during the search counts as nothing found.
void frmGreek::cmdFind_Click()
{
    if (!greek) return;
    const QString text = txtFind->latinText().trimmed();
    if (text.isEmpty()) {
        MsgBox(QStringLiteral("Please enter some text to search for."), vbOKOnly + vbInformation);
        return;
    }
    // A "[" opens a set of letters in the pattern, so "[ab]" passes and "[ab" is turned down
    // before the search.
    if (!LikePattern(text).isValid()) {
        MsgBox(QStringLiteral("The search text has a \"[\" without its closing \"]\". Please close the set of letters "
                              "with \"]\", or remove the \"[\"."),
               vbOKOnly + vbInformation);
        return;
    }
    BusyPointer::show();
    bool found = false;
    try {
        found = greek->Find(text);
    } catch (const std::exception&) {
        found = false;
    }
    if (!found) {
        BusyPointer::restore();
        MsgBox(QStringLiteral("No more occurances of that Greek word were found. Please try another word, or move back "
                              "to the beginning of the Bible to search from the beginning."),
               vbOKOnly + vbInformation);
        return;
    }
    // Copied first, because PopulateTexts moves the store's row.
    const QString hit = greek->ID;
    try {
        PopulateTexts();
        // The distance from the row where PopulateTexts leaves the store: with that row at ID 200
        // and the hit at 204, the line is 4, the fifth verse. This counts on consecutive IDs
        // within a chapter and one line for each verse.
        const int line = int(hit.toLongLong() - greek->ID.toLongLong());
        rtfMain->setTextRTF(markHits(rtfMain->TextRTF(), text));
        // Comes after the marked text is set, since new text replaces the old together with its
        // selection.
        selectHit(line, text);
        // Puts the store back on the hit, so the next search goes on from there and not from the
        // row PopulateTexts left.
        greek->FindID(hit);
    } catch (const std::exception&) {
    }
    BusyPointer::restore();
}

void frmGreek::Toolbar1_ButtonClick(const QString& key)
{
    const auto is = [&key](const char* name) { return key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("Save")) {
        skipFailure([&] {
            common->Flags = cdlOFNOverwritePrompt | cdlOFNHideReadOnly;
            common->DefaultExt = QStringLiteral("doc");
            common->DialogTitle = QStringLiteral("Save Greek Text As (Export)");
            common->Filter = QStringLiteral("Microsoft Word (*.doc)|*.doc|Plain Text (*.txt)|*.txt|WordPerfect (*.wpd)|*.wpd|Rich Text (*.rtf)|*.rtf");
            common->InitDir = AppPaths::map(QStringLiteral("c:\\my documents"));
            PaneExport::save(rtfMain, *common);
        });
    } else if (is("Print")) {
        // The returns in here leave only the lambda. A cancelled printer dialog keeps both
        // selections; after printing both are cleared, and a pane without a selection isn't
        // printed.
        skipFailure([&] {
            if (rtfMain->SelLength() == 0 && rtfNormal->SelLength() == 0) {
                MsgBox(QStringLiteral("Please highlight what you'd like to print (Either one)."), vbOKOnly + vbInformation);
                return;
            }
            if (!common->ShowPrinter()) return;
            for (RichTextBox* pane : {rtfMain, rtfNormal}) {
                if (pane->SelLength() > 0) pane->SelPrint(common->printer());
                pane->setSelLength(0);
            }
        });
    } else if (is("Copy") || is("Paste")) {
        // Copy and Paste reach the widget with the focus as Ctrl+C and Ctrl+V, so the same buttons
        // serve the panes and the search box. sendEvent delivers at once, which is why the events
        // can live on the stack.
        QWidget* target = QApplication::focusWidget();
        if (!target) return;
        const Qt::Key k = is("Copy") ? Qt::Key_C : Qt::Key_V;
        QKeyEvent press(QEvent::KeyPress, k, Qt::ControlModifier, is("Copy") ? QStringLiteral("\x03") : QStringLiteral("\x16"));
        QKeyEvent release(QEvent::KeyRelease, k, Qt::ControlModifier);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    } else if (is("Delete")) {
        close();
    }
}

void frmGreek::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    QWidget::closeEvent(event);
}

// Each part is wrapped by itself, so one that fails stops neither the others nor the release of
// the store.
void frmGreek::Form_Unload()
{
    if (m_unloaded) return;
    m_unloaded = true;
    skipFailure([&] {
        // The size of a minimized or maximized window isn't one to restore. The return leaves only
        // this lambda, so the search text and the layout are still saved.
        if (isMinimized() || isMaximized()) return;
        // The position includes the frame, as move() expects, while width() and height() leave it
        // out, as resize() does.
        const long left = Twips::fromPixels(frameGeometry().x());
        const long top = Twips::fromPixels(frameGeometry().y());
        const long w = Twips::fromPixels(width());
        const long h = Twips::fromPixels(height());
        // Each value is saved by itself, and a small one leaves the earlier setting in place: at
        // 15 twips to the pixel, a left edge of 5 pixels is 75 and is skipped, while 10 pixels are
        // 150 and are saved.
        if (left > 100) SaveSetting(kOptions, QStringLiteral("gMainLeft"), numberText(left));
        if (top > 100) SaveSetting(kOptions, QStringLiteral("gMainTop"), numberText(top));
        if (w > 1000) SaveSetting(kOptions, QStringLiteral("gMainWidth"), numberText(w));
        if (h > 1000) SaveSetting(kOptions, QStringLiteral("gMainHeight"), numberText(h));
    });
    skipFailure([&] { SaveSetting(kOptions, QStringLiteral("GreekFind"), txtFind->latinText()); });
    skipFailure([&] { splitter->SaveLayout(AppPaths::userFile(kLayoutName)); });
    skipFailure([&] { greek.reset(); });
}
