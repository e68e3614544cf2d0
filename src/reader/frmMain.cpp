/*
 * Builds the reader's main window and turns tool choices, tree clicks and pane clicks into pages
 * and windows. Tool-bar signals reach RunToolCommand, which looks the ID up among the commands,
 * then the window tools, then the highlighter colours. Navigation reads the position from
 * gDatabase's current row, asks gBibleVerses for a page and hands its RTF to showPage. The notes
 * view is kept in gShowNotes: 1 for notes with the verses, 2 for their own pane, 3 for off.
 * Form_Load follows construction, and Form_Unload saves the state and ends the program.
 */
#include "reader/frmMain.h"

#include "core/BibleVerses.h"
#include "core/BookTree.h"
#include "core/DataFiles.h"
#include "core/Globals.h"
#include "core/NumericValue.h"
#include "core/WebLinks.h"
#include "core/frmAddBibles.h"
#include "core/frmEmail.h"
#include "core/frmNotify.h"
#include "core/objDatabase.h"
#include "platform/services/SkipFailure.h"
#include "platform/controls/ActiveToolBar.h"
#include "platform/services/AppPaths.h"
#include "platform/services/BusyPointer.h"
#include "platform/services/CommonDialog.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/KeyedSplitter.h"
#include "platform/services/MessageService.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/SettingsStore.h"
#include "platform/controls/StatusBar.h"
#include "platform/controls/Tool.h"
#include "platform/controls/TreeView.h"
#include "platform/services/Twips.h"
#include "reader/BibleChooser.h"
#include "reader/LoadedWindows.h"
#include "reader/MainToolSet.h"
#include "reader/ModalRunner.h"
#include "reader/ProgramIcon.h"
#include "reader/VerseHighlighter.h"
#include "reader/VerseViewCommands.h"
#include "reader/WindowRegistry.h"
#include "reader/frmAbout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <functional>

namespace {
using Show = WindowRegistry::Show;

// Put into rtfNote by views 1 and 3, which take its pane out of the splitter, so that the box
// doesn't go on holding the notes of an earlier page.
const QString kNotesOffText =
    QStringLiteral("The Notes View is turned off. To turn it back on, go to the NOTES menu.");

// A number in the settings as the text of a single-precision number.
QString singleText(double value) { return QString::number(double(float(value)), 'g', 7); }

QString booleanText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

void information(const char* text) { MsgBox(QString::fromLatin1(text), vbInformation); }

// Asked before a window that works on the Bible is opened. All three must hold: a database object,
// a result set in it and a path that isn't empty.
bool bibleIsOpen() { return gDatabase && gDatabase->rstRecordset && !gDatabase->Path().isEmpty(); }

// The tools that open a window: how, whether the focus trick follows, and
// whether the window works on the main window's Bible.
struct WindowTool {
    Show how;
    bool thenSetFocusBack;
    // Entries of the table below that give two values leave this false, so their windows open
    // without a Bible.
    bool needsBible = false;
};
// The values stand in the order of WindowTool's fields: {Show::Modeless, true} opens without
// blocking, runs SetFocusBack afterwards and needs no Bible. "ID_About" is the one entry that
// leaves SetFocusBack out.
const QHash<QString, WindowTool>& windowTools()
{
    static const QHash<QString, WindowTool> tools = {
        {QStringLiteral("ID_SearchVerses"), {Show::Modal, true, true}},
        {QStringLiteral("ID_Query"), {Show::Modeless, true, true}},
        {QStringLiteral("ID_SearchNotes"), {Show::Modal, true, true}},
        {QStringLiteral("ID_Add/EditNotes"), {Show::Modeless, true, true}},
        {QStringLiteral("ID_Bookmark/TopicOrganizer"), {Show::Modeless, true, true}},
        {QStringLiteral("ID_Strong'sReference"), {Show::Modeless, true}},
        {QStringLiteral("ID_Easton'sDictionary"), {Show::Modeless, true}},
        {QStringLiteral("ID_Dictionary"), {Show::Modeless, true}},
        {QStringLiteral("ID_MathewHenry'sCommentary"), {Show::Modeless, true}},
        {QStringLiteral("ID_GreekNewTestament"), {Show::Modeless, true}},
        {QStringLiteral("ID_Compare2Bibles"), {Show::LoadFirst, true, true}},
        {QStringLiteral("ID_TheApocrypha"), {Show::Modeless, true}},
        {QStringLiteral("ID_Morneven"), {Show::Modeless, true}},
        {QStringLiteral("ID_Time"), {Show::Modeless, true}},
        {QStringLiteral("ID_WordsDictionary"), {Show::Modeless, true}},
        {QStringLiteral("ID_stories"), {Show::Modeless, true}},
        {QStringLiteral("ID_AddNewBible"), {Show::Modeless, true}},
        {QStringLiteral("ID_About"), {Show::Modeless, false}},
    };
    return tools;
}

// The highlighter colours: the number at the end of the ID.
const QHash<QString, qint16>& colourTools()
{
    // The numbers are written out, not read from the ID, so a new colour needs its own entry here.
    // The value goes into gFontHighlightColorNumber as it stands.
    static const QHash<QString, qint16> tools = {
        {QStringLiteral("ID_Black1"), 1},       {QStringLiteral("ID_Blue2"), 2},
        {QStringLiteral("ID_Cyan3"), 3},        {QStringLiteral("ID_Green4"), 4},
        {QStringLiteral("ID_LightPurple5"), 5}, {QStringLiteral("ID_LightRed6"), 6},
        {QStringLiteral("ID_Yellow7"), 7},      {QStringLiteral("ID_White8"), 8},
        {QStringLiteral("ID_DarkBlue9"), 9},    {QStringLiteral("ID_DarkGreen10"), 10},
        {QStringLiteral("ID_MidGreen11"), 11},  {QStringLiteral("ID_DarkPurple12"), 12},
        {QStringLiteral("ID_DarkRed13"), 13},   {QStringLiteral("ID_Brown14"), 14},
        {QStringLiteral("ID_Grey15"), 15},
    };
    return tools;
}

// The main window's own windows, unless something else registered them.
void registerOwnWindows()
{
    // A factory registered earlier under this ID wins, and a second main window doesn't register
    // again.
    if (!WindowRegistry::has(QStringLiteral("ID_About")))
        WindowRegistry::addWindow(QStringLiteral("ID_About"), [](QWidget* owner) { return new frmAbout(owner); });
    // An action and not a window, because showAddOns opens its window itself. gMainForm is read
    // when the action runs, so it names the main window of that moment.
    if (!WindowRegistry::has(QStringLiteral("ID_AddNewBible")))
        WindowRegistry::addAction(QStringLiteral("ID_AddNewBible"), [] { frmAddBibles::showAddOns(gMainForm); });
}

// The reader's position as numbers (their text's numeric value).
struct Position {
    int id = 0;
    int book = 0;
    int chapter = 0;
    int verse = 0;
};
// Reads gDatabase's current row. Take the copy before asking for a page, since that query moves
// the row.
Position readerPosition()
{
    Position p;
    p.id = wholeValue(gDatabase->ID());
    p.book = wholeValue(gDatabase->book());
    p.chapter = wholeValue(gDatabase->chapter());
    p.verse = wholeValue(gDatabase->Verse());
    return p;
}

// Gives 0 for a book number outside 1 to kBookCount, which CNext and CPrevious take as a sign to
// do nothing. The array is indexed by the book number itself, so book 1 is at index 1.
int chaptersOf(int book) { return book >= 1 && book <= kBookCount ? gChapterCounts[book] : 0; }
}  // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Scrivela"));
    setWindowIcon(ProgramIcon::icon());
    setMinimumSize(320, 240);
    // The sizes are in twips. At 15 twips to a pixel, 10530 by 8205 comes to 702 by 547 pixels.
    resize(Twips::toPixels(10530), Twips::toPixels(8205));
    gMainForm = this;
    m_loaded = std::make_unique<LoadedWindows>();

    imlTree = new ImageList(this);
    imlTree->setObjectName(QStringLiteral("imlTree"));
    imlTree->addTreeImages();

    tree = new TreeView;
    tree->setObjectName(QStringLiteral("tree"));
    tree->setImageList(imlTree);
    rtfMain = new RichTextBox;
    rtfMain->setObjectName(QStringLiteral("rtfMain"));
    rtfNote = new RichTextBox;
    rtfNote->setObjectName(QStringLiteral("rtfNote"));

    // The tree goes in first and the verse pane second, and SaveSplitterSizes reads them back by
    // number as panes 0 and 1. With the note pane there are three panes, the count by which
    // removeNotesPane knows that the notes are still in place.
    splitter = new KeyedSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->addPane(QStringLiteral("tree"), tree);
    splitter->addPane(QStringLiteral("verse"), rtfMain);
    splitter->addPaneBelow(QStringLiteral("note"), QStringLiteral("verse"), rtfNote);
    setCentralWidget(splitter);
    splitter->pane(QStringLiteral("tree"))->setTwipsWidth(1890);

    sbStatusBar = new StatusBar(this);
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    sbStatusBar->addPanel(StatusBar::Text, QStringLiteral("Status: Ready"));
    sbStatusBar->addPanel(StatusBar::Date);
    sbStatusBar->addPanel(StatusBar::Time);
    setStatusBar(sbStatusBar);

    toolbar = new ActiveToolBar(this);
    toolbar->setObjectName(QStringLiteral("toolbar"));
    MainToolSet::fill(*toolbar);
    toolbar->attach(this);

    // m_dialog owns the dialog; dlgCommonDialog is a plain pointer to it for the helper classes
    // and is good only as long as this window lives.
    m_dialog = std::make_unique<CommonDialog>(this);
    dlgCommonDialog = m_dialog.get();

    connect(toolbar, &ActiveToolBar::toolClicked, this, [this](Tool* tool) { RunToolCommand(tool); });
    connect(toolbar, &ActiveToolBar::toolDropDown, this,
            [this](Tool* tool, const QPoint& at) { ShowHighlightColourMenu(tool, at.x(), at.y()); });
    connect(toolbar, &ActiveToolBar::comboSelectionChanged, this, [this](Tool* tool) { ChangeBibleFromCombo(tool); });
    connect(tree, &TreeView::nodeClicked, this, &frmMain::tree_NodeClick);
    // The pane reports the place within its viewport, while the pop-up menu wants a place on the
    // screen, so it is mapped here.
    connect(rtfMain, &RichTextBox::mouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint& pos) {
                rtfMain_MouseUp(button, rtfMain->viewport()->mapToGlobal(pos));
            });
    // Connected after the tree pane got its starting width above, so that building the window
    // can't write that default over the size the user saved.
    connect(splitter, &KeyedSplitter::paneResized, this, &frmMain::SaveSplitterSizes);

    // Lets code that doesn't know this window write to its status bar. The function holds this, so
    // the destructor must take it away again.
    gMainStatusSink = [this](const QString& text) { sbStatusBar->setPanelText(1, text); };
    registerOwnWindows();
}

frmMain::~frmMain()
{
    // Cleared only while the globals still belong to this window: if another main window has taken
    // over gMainForm since, its pointer and its status function stay.
    if (gMainForm == this) {
        gMainForm = nullptr;
        gMainStatusSink = nullptr;
    }
}

// The place Form_Unload writes the tool-bar layout to. Form_Load asks readableUserFile for the
// same file name instead, and keeps the built-in tools when that file can't be opened.
QString frmMain::layoutFile() { return AppPaths::userFile(QStringLiteral("main.txt")); }

// ---- life cycle ----------------------------------------------------------

void frmMain::Form_Load()
{
    // The tree and the layout are loaded in separate steps, so a failure in one doesn't cost the
    // user the other.
    skipFailure([this] { PopulateControls(); });
    skipFailure([this] {
        const QString layout = AppPaths::readableUserFile(QStringLiteral("main.txt"));
        if (CanOpenFile(layout)) toolbar->LoadLayout(layout);
    });
}

void frmMain::Form_Activate()
{
    if (m_activating) return;  // the notice itself hands the activation back
    m_activating = true;
    skipFailure([] {
        // A setting that was never written reads as "no", so the notice comes up once. "yes" is
        // stored only after the user has closed the message.
        if (GetSetting(QStringLiteral("new"), QStringLiteral("gospel"), QStringLiteral("no")) != QLatin1String("yes")) {
            MsgBox(QStringLiteral("New Feature Notice:\n\nGo to the TOOLS menu to use the new Gospel Story "
                                  "Comparison Browser with Internet Update options.\n\nThis notice won't appear again."),
                   vbInformation);
            SaveSetting(QStringLiteral("new"), QStringLiteral("gospel"), QStringLiteral("yes"));
        }
    });
    // Outside the guarded step, so the flag is cleared even when the notice fails; otherwise no
    // later activation would get through.
    m_activating = false;
}

void frmMain::Form_GotFocus() { SetFocusBack(); }

// True means that the window may close. False, when another window refuses to go, makes closeEvent
// ignore the request, and the whole sequence runs again at the next attempt.
bool frmMain::Form_Unload()
{
    if (m_unloaded) return true;
    // Set before any other step: closing the other windows can activate this one again, and
    // changeEvent must not bring up the notice then. A further close after the sequence is done
    // returns at once and saves nothing twice.
    m_unloaded = true;

    // 1. The tool-bar layout.
    skipFailure([this] { toolbar->SaveLayout(layoutFile()); });
    // 2. Every other window, the newest first; one that stays open keeps
    // the program running.
    bool closed = true;
    // closed starts as true, so a failure while unloading doesn't keep the program open; only a
    // plain false from unloadAllExcept does.
    skipFailure([&] { closed = m_loaded->unloadAllExcept(this); });
    if (!closed) {
        m_unloaded = false;
        return false;
    }
    // 3. The update notice, once per major and minor version.
    skipFailure([this] {
        const QString key = NotifiedVersionKey();
        if (GetSetting(QStringLiteral("notified"), key, QStringLiteral("no")) == QLatin1String("no")) {
            // Stored before the notice is shown, so one that fails to open isn't tried again at
            // the next exit.
            SaveSetting(QStringLiteral("notified"), key, QStringLiteral("yes"));
            frmNotify notice(this);
            ModalRunner::run(&notice);
        }
    });
    // 4.
    BusyPointer::show();
    // 5. Placement: a minimised or maximised window keeps its saved rectangle.
    skipFailure([this] {
        if (isMinimized() || isMaximized()) {
            SaveSetting(QStringLiteral("max"), QStringLiteral("max"), QStringLiteral("yes"));
            // Leaves this step only; the sequence goes on with step 6.
            return;
        }
        // The place comes from the frame and the size from the area inside it, because
        // placeMainWindow puts them back with move(), which places the frame, and resize(), which
        // leaves the frame out. Taking both from one rectangle would shift or grow the window by
        // its frame at each start.
        const QRect r = geometry();
        const long left = Twips::fromPixels(frameGeometry().x());
        const long top = Twips::fromPixels(frameGeometry().y());
        const long width = Twips::fromPixels(r.width());
        const long height = Twips::fromPixels(r.height());
        // Small values are not stored and leave the earlier setting in force. At 15 twips to a
        // pixel, a window 6 pixels from the left edge is at 90 twips and keeps the old MainLeft;
        // at 7 pixels, 105 twips, it is saved.
        if (left > 100) SaveSetting(QStringLiteral("Settings"), QStringLiteral("MainLeft"), singleText(left));
        if (top > 100) SaveSetting(QStringLiteral("Settings"), QStringLiteral("MainTop"), singleText(top));
        if (width > 1000) SaveSetting(QStringLiteral("Settings"), QStringLiteral("MainWidth"), singleText(width));
        if (height > 1000) SaveSetting(QStringLiteral("Settings"), QStringLiteral("MainHeight"), singleText(height));
        SaveSetting(QStringLiteral("max"), QStringLiteral("max"), QStringLiteral("no"));
    });
    // 6. The start-up position: the first verse shown.
    skipFailure([] {
        // Book and chapter are saved in two steps, so the chapter is still written when the book
        // can't be.
        SaveSetting(QStringLiteral("StartupBook"), QStringLiteral("database"), gDatabase->book().toString());
    });
    skipFailure([] {
        SaveSetting(QStringLiteral("StartupChapter"), QStringLiteral("database"), gDatabase->chapter().toString());
    });
    // 7. The display settings ("FontColorLong" is saved when it changes).
    skipFailure([] {
        const QString o = QStringLiteral("options");
        SaveSetting(o, QStringLiteral("ShowNotes"), QString::number(gShowNotes));
        SaveSetting(o, QStringLiteral("Fontname"), gFontName);
        SaveSetting(o, QStringLiteral("FontSize"), QString::number(gFontSize));
        SaveSetting(o, QStringLiteral("FontColorNumber"), QString::number(gFontColorNumber));
        SaveSetting(o, QStringLiteral("FontHighlightColorNumber"), QString::number(gFontHighlightColorNumber));
        SaveSetting(o, QStringLiteral("ShowHighLight"), booleanText(gShowHighLight));
        SaveSetting(o, QStringLiteral("DisplayIndent"), QString::number(gDisplayIndent));
        SaveSetting(o, QStringLiteral("DisplayChapterVerse"), gDisplayChapterVerse);
        SaveSetting(o, QStringLiteral("VersesPerPage"), QString::number(gVersesPerPage));
        SaveSetting(o, QStringLiteral("ShowAllReference"), booleanText(gShowAllReference));
    });
    // 8. The program ends.
    BusyPointer::restore();
    // This only asks the event loop to end. Control comes back here, and closeEvent still gets its
    // answer.
    QCoreApplication::quit();
    return true;
}

void frmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Qt sends this event when the window loses the activation too, so isActiveWindow picks out
    // the gain. Once the unloading has begun nothing more is shown.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_unloaded) Form_Activate();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // The one way into Form_Unload: "ID_Exit" calls close() and so arrives here like the window's
    // own close button.
    if (Form_Unload()) event->accept();
    else event->ignore();
}

void frmMain::focusInEvent(QFocusEvent* event)
{
    QMainWindow::focusInEvent(event);
    Form_GotFocus();
}

void frmMain::PopulateControls() { FillBookTree(tree); }

void frmMain::SetFocusBack()
{
    // Qt takes the keyboard focus away from a widget that is disabled, so the tool bar gives it up
    // if it had it. Enabling it straight afterwards leaves the tools usable.
    toolbar->setEnabled(false);
    toolbar->setEnabled(true);
}

// ---- showing pages -------------------------------------------------------

void frmMain::showPage(const QString& rtf, bool withNotes)
{
    rtfMain->setTextRTF(rtf);
    // The query that made the page also leaves its notes in NotesRTF, so call this straight after
    // that query, before another one replaces them. Without withNotes the note box keeps its text.
    if (withNotes) rtfNote->setTextRTF(gBibleVerses->NotesRTF);
}

// ---- navigation ----------------------------------------------------------

void frmMain::VPrevious()
{
    skipFailure([this] {
        // Moves by the verse's ID and not by its number in the chapter, so chapter and book
        // borders need no care: from ID 32 the page is asked for from ID 31.
        const int id = wholeValue(gDatabase->ID());
        if (id == 1) {
            information("You are at the beginning of the Bible.");
            return;
        }
        // The note box is refilled only in view 2, where it has its own pane.
        showPage(gBibleVerses->GetVersesFromIDOnly(*gDatabase, id - 1, gVersesPerPage), gShowNotes == 2);
    });
}

void frmMain::VNext()
{
    skipFailure([this] {
        const Position p = readerPosition();
        if (p.book == 66 && p.chapter == 22 && p.verse >= 20) {
            information("You are at the end of the Bible.");
            return;
        }
        // One verse on and not one page: from ID 500 the new page starts at 501, and
        // gVersesPerPage sets only how much is asked for.
        showPage(gBibleVerses->GetVersesFromIDOnly(*gDatabase, p.id + 1, gVersesPerPage), gShowNotes == 2);
    });
}

void frmMain::CNext()
{
    skipFailure([this] {
        int book = wholeValue(gDatabase->book());
        int chapter = wholeValue(gDatabase->chapter());
        const int last = chaptersOf(book);
        // No chapter count means that the book number is out of range. Going on would make the
        // test below true for any chapter from 0 up and step to a neighbouring book that nobody
        // chose.
        if (last == 0) return;
        // Genesis, book 1, has 50 chapters: from chapter 49 this goes to chapter 50, and from
        // chapter 50 to book 2, chapter 1. Only book 66 has nothing after its last chapter.
        if (chapter >= last) {
            if (book >= 66) {
                information("You are at the end of the Bible.");
                return;
            }
            ++book;
            chapter = 1;
        } else {
            ++chapter;
        }
        showPage(gBibleVerses->GetVerse(1, *gDatabase, book, chapter, 0, gVersesPerPage), gShowNotes == 2);
    });
}

void frmMain::CPrevious()
{
    skipFailure([this] {
        int book = wholeValue(gDatabase->book());
        int chapter = wholeValue(gDatabase->chapter());
        if (book == 1 && chapter <= 1) {
            information("You are at the beginning of the Bible.");
            return;
        }
        if (chapter <= 1) {
            // The book is lowered first, so that chaptersOf counts the chapters of the book being
            // entered: from book 2, chapter 1, this goes to book 1, chapter 50.
            --book;
            chapter = chaptersOf(book);
            // Reached when the book number was no real one, for example 0, which has become -1
            // here. The pane keeps its page.
            if (chapter == 0) return;
        } else {
            --chapter;
        }
        showPage(gBibleVerses->GetVerse(1, *gDatabase, book, chapter, 0, gVersesPerPage), gShowNotes == 2);
    });
}

void frmMain::BPrevious()
{
    skipFailure([this] {
        const int book = wholeValue(gDatabase->book());
        // Also stops a position that reads as 0. From any later book the move goes to chapter 1 of
        // the book before, even from the middle of the current one.
        if (book <= 1) {
            information("You are at the first book of the Bible already.");
            return;
        }
        showPage(gBibleVerses->GetVerse(1, *gDatabase, book - 1, 1, 0, gVersesPerPage), gShowNotes == 2);
    });
}

void frmMain::BNext()
{
    skipFailure([this] {
        const int book = wholeValue(gDatabase->book());
        if (book >= 66) {
            information("You are at the last book of the Bible already.");
            return;
        }
        showPage(gBibleVerses->GetVerse(1, *gDatabase, book + 1, 1, 0, gVersesPerPage), gShowNotes == 2);
    });
}

void frmMain::tree_NodeClick(const QString& key)
{
    skipFailure([this, &key] {
        int book = 0, chapter = 0;
        // A book's key is "X" and its number, so "X40" opens book 40 at chapter 1. A chapter's key
        // has the two numbers around a colon: "40:5" opens book 40 at chapter 5, with blanks
        // around either number dropped.
        if (key.startsWith(QLatin1Char('X'))) {
            book = wholeValue(key.mid(1));
            chapter = 1;
        } else if (key.contains(QLatin1Char(':'))) {
            const int colon = int(key.indexOf(QLatin1Char(':')));
            book = wholeValue(key.left(colon).trimmed());
            chapter = wholeValue(key.mid(colon + 1).trimmed());
        } else {
            return;  // the testaments
        }
        showPage(gBibleVerses->GetVerse(1, *gDatabase, book, chapter, 0, gVersesPerPage), true);
    });
}

// ---- the three notes views -----------------------------------------------

void frmMain::removeNotesPane()
{
    // Three panes are tree, verse and note. With fewer the notes are gone already, so switching
    // between views 1 and 3 does nothing here.
    if (splitter->count() != 3) return;
    // The box is taken out of the pane before the pane goes, because ViewNotesInPreviewPane puts
    // the same rtfNote back later.
    if (SplitterPane* note = splitter->pane(QStringLiteral("note"))) note->setControl(nullptr);
    splitter->removePane(QStringLiteral("note"));
    rtfNote->hide();
}

void frmMain::reshowFromVerseBefore()
{
    // The position is copied before the query moves the row. At verse 16 the query is given 15,
    // and at verse 1 it is given 0, the value the chapter moves pass too. Only the verse pane is
    // filled; the note box is left to the caller.
    const Position p = readerPosition();
    rtfMain->setTextRTF(gBibleVerses->GetVerse(1, *gDatabase, p.book, p.chapter, p.verse - 1, gVersesPerPage));
}

void frmMain::ViewNotesWithVerses()
{
    skipFailure([this] { removeNotesPane(); });
    // Changed between the two guarded steps: a splitter that fails doesn't stop the change of
    // view, and the page is asked for again with the new value already set.
    gShowNotes = 1;
    skipFailure([this] { reshowFromVerseBefore(); });
    rtfNote->setText(kNotesOffText);
}

void frmMain::ViewNotesOff()
{
    skipFailure([this] { removeNotesPane(); });
    gShowNotes = 3;
    skipFailure([this] { reshowFromVerseBefore(); });
    rtfNote->setText(kNotesOffText);
}

void frmMain::ViewNotesInPreviewPane()
{
    skipFailure([this] {
        // A fifth of the whole splitter's height, measured before the pane is added: 6000 twips
        // give a note pane of 1200.
        const long fifth = long(0.2 * splitter->twipsHeight());
        if (splitter->count() == 2) {
            SplitterPane* note = splitter->addPaneBelow(QStringLiteral("note"), QStringLiteral("verse"), rtfNote);
            if (note) note->setTwipsHeight(fifth);
            splitter->pane(QStringLiteral("verse"))->setControl(rtfMain);
            rtfNote->show();
        } else if (SplitterPane* note = splitter->pane(QStringLiteral("note"))) {
            // The start-up layout of the other modes keeps the pane out of sight.
            if (note->twipsHeight() < Twips::fromPixels(2) || !rtfNote->isVisibleTo(this)) {
                // Only a pane that is hidden or squeezed to less than two pixels gets the default
                // height; one the user can see keeps the height it was dragged to.
                note->setTwipsHeight(fifth);
                rtfNote->show();
            }
        }
    });
    gShowNotes = 2;
    skipFailure([this] {
        reshowFromVerseBefore();
        // Must come after the page is shown again, because that query is what fills NotesRTF for
        // the verses now in the pane.
        rtfNote->setTextRTF(gBibleVerses->NotesRTF);
    });
}

void frmMain::SaveSplitterSizes()
{
    skipFailure([this] {
        // Runs at every paneResized signal, so the sizes are stored while the user works and not
        // at exit. They are twips written as text: a tree pane of 1890 twips is stored as "1890".
        SaveSetting(QStringLiteral("options"), QStringLiteral("splitterwidth"), singleText(splitter->pane(0)->twipsWidth()));
        SaveSetting(QStringLiteral("options"), QStringLiteral("splittertop"), singleText(splitter->pane(1)->twipsHeight()));
    });
}

// ---- look-ups, highlighter, save/print/font/colour -----------------------

bool frmMain::runToolAction(const QString& id) { return WindowRegistry::open(id, Show::Modal, this); }

// The five look-ups below differ only in the ID they hand to the registry. Its answer is ignored,
// so a look-up that nothing has registered does nothing and shows no message.
void frmMain::PopupEastons() { runToolAction(QStringLiteral("ID_mnuEastons")); }
void frmMain::PopupWordsDictionary() { runToolAction(QStringLiteral("ID_mnuBibleWordsDictionary")); }
void frmMain::PopupNames() { runToolAction(QStringLiteral("ID_mnuNames")); }
void frmMain::PopupCommentary() { runToolAction(QStringLiteral("ID_mnuCommentary")); }
void frmMain::PopupGreekLexicon() { runToolAction(QStringLiteral("ID_GreekLexicon")); }

// The helper is made for this one call and keeps only a reference to the window, so nothing is
// carried from one command to the next except through the window and the globals.
void frmMain::SaveVerses() { VerseViewCommands(*this).SaveVerses(); }
void frmMain::PrintVerses() { VerseViewCommands(*this).PrintVerses(); }
void frmMain::FontStyle() { VerseViewCommands(*this).FontStyle(); }
void frmMain::FontColor() { VerseViewCommands(*this).FontColor(); }
void frmMain::HighlightTillEndofVerse() { VerseHighlighter(*this).HighlightTillEndofVerse(); }
void frmMain::HighLighter() { VerseHighlighter(*this).HighLighter(); }
void frmMain::OpenNewBible() { BibleChooser(*this).OpenNewBible(); }
void frmMain::ChangeBibleFromCombo(Tool* tool) { BibleChooser(*this).ChangeBibleFromCombo(tool); }

void frmMain::rtfMain_MouseUp(Qt::MouseButton button, const QPoint& globalPos)
{
    // Every button but the left one goes on to the menu.
    if (button == Qt::LeftButton) return;
    if (rtfMain->SelLength() == 0) {
        // Line breaks and tabs end a word too, so that a word at the start
        // of a line is taken without the break before it.
        rtfMain->UpTo(QStringLiteral(" .?!:,;\"\r\n\t"), false);
        // Starts where UpTo has just put the caret, at the beginning of the word, so the order of
        // the two matters. With the caret inside "beginning" in "In the beginning God", UpTo goes
        // back to the blank before it and Span then selects "beginning". An existing selection is
        // left alone.
        rtfMain->Span(QStringLiteral(" .?!:;,\"\r\n\t"), true, true);
    }
    // Opened after the word is selected, because the look-ups in this menu work on the selected
    // text.
    toolbar->PopupMenu(QStringLiteral("ID_MainPopUp"), globalPos);
}

// ---- the dispatcher --------------------------------------------------------

void frmMain::ShowHighlightColourMenu(Tool* tool, int x, int y)
{
    // Other tools' drop-downs are ignored here. The colour picked from the menu comes back as a
    // tool of its own, such as "ID_Cyan3", through RunToolCommand.
    if (tool && tool->id() == QLatin1String("ID_VerseHighlighter"))
        toolbar->PopupMenu(QStringLiteral("ID_ColorPopupMenu"), QPoint(x, y));
}

void frmMain::RunToolCommand(Tool* tool)
{
    if (tool) RunToolCommand(tool->id());
}

void frmMain::openWindow(const QString& id, int how, bool thenSetFocusBack)
{
    const auto tool = windowTools().constFind(id);
    // The message needs all of it: a tool that works on the Bible, something registered for it and
    // no Bible open. A tool with nothing registered goes on to open(), which quietly does nothing,
    // so the user isn't asked for a Bible in vain.
    if (tool != windowTools().constEnd() && tool->needsBible && WindowRegistry::has(id) && !bibleIsOpen())
        MsgBox(NoBibleOpenText(), vbExclamation);
    else
        WindowRegistry::open(id, static_cast<Show>(how), this);
    // After a modal window this runs once it has closed; after a modeless one it runs as soon as
    // the window is up.
    if (thenSetFocusBack) SetFocusBack();
}

// This ID is in the command table and in windowTools. RunToolCommand finds the command first and
// comes here, and openWindow then uses the windowTools entry only to see that a Bible is needed.
void frmMain::SearchVerses() { openWindow(QStringLiteral("ID_SearchVerses"), int(Show::Modal), true); }

void frmMain::showHelp()
{
    // An empty result means that the help file wasn't found, which the test below turns into the
    // message.
    dlgCommonDialog->HelpFile = FindDataFile(QStringLiteral("scrivela.hlp"));
    if (!dlgCommonDialog->HelpFile.isEmpty())
        dlgCommonDialog->ShowHelp();  // at its table of contents
    else
        MsgBox(QStringLiteral("Error Can't find the help file. please reinstall the software (*.hlp)"), vbCritical);
}

void frmMain::RunToolCommand(const QString& id)
{
    struct Command {
        std::function<void(frmMain*)> run;
        bool thenSetFocusBack = false;
    };
    // The table is built once and outlives any one main window. Its functions therefore capture
    // nothing and get the window as an argument; a captured this would dangle once that window was
    // gone.
    static const QHash<QString, Command> actions = {
        {QStringLiteral("ID_SearchVerses"), {[](frmMain* m) { m->SearchVerses(); }}},
        {QStringLiteral("ID_OpenNewBible"), {[](frmMain* m) { m->OpenNewBible(); }, true}},
        {QStringLiteral("ID_NextBook"), {[](frmMain* m) { m->BNext(); }}},
        {QStringLiteral("ID_PreviousBook"), {[](frmMain* m) { m->BPrevious(); }}},
        {QStringLiteral("ID_NextChapter"), {[](frmMain* m) { m->CNext(); }}},
        {QStringLiteral("ID_PreviousChapter"), {[](frmMain* m) { m->CPrevious(); }}},
        {QStringLiteral("ID_NextVerse"), {[](frmMain* m) { m->VNext(); }}},
        {QStringLiteral("ID_PreviousVerse"), {[](frmMain* m) { m->VPrevious(); }}},
        {QStringLiteral("ID_ViewNoteswithVerses"), {[](frmMain* m) { m->ViewNotesWithVerses(); }}},
        {QStringLiteral("ID_ViewNotesinPreviewPane"), {[](frmMain* m) { m->ViewNotesInPreviewPane(); }}},
        {QStringLiteral("ID_ViewNotesOFF"), {[](frmMain* m) { m->ViewNotesOff(); }}},
        {QStringLiteral("ID_SaveVerses"), {[](frmMain* m) { m->SaveVerses(); }, true}},
        {QStringLiteral("ID_Print"), {[](frmMain* m) { m->PrintVerses(); }, true}},
        {QStringLiteral("ID_FontStyle"), {[](frmMain* m) { m->FontStyle(); }, true}},
        {QStringLiteral("ID_FontColor"), {[](frmMain* m) { m->FontColor(); }, true}},
        // The mail window with the whole pane's text, as SendEmail shows it,
        // run as the program's other modal windows are.
        {QStringLiteral("ID_Email"),
         {[](frmMain* m) {
             // The window lives on the stack and goes when the function ends, which works because
             // run() returns only after it has closed. The text must be in place before that call.
             frmEmail window(m);
             window.Message = m->rtfMain->Text();
             ModalRunner::run(&window);
         }}},
        // The verse pane's own copy, paste and select-all.
        {QStringLiteral("ID_Copy"), {[](frmMain* m) { m->rtfMain->setFocus();
                                                 m->rtfMain->copy(); }}},
        {QStringLiteral("ID_Paste"), {[](frmMain* m) { m->rtfMain->setFocus();
                                                 m->rtfMain->paste(); }}},
        {QStringLiteral("ID_SelectAll"), {[](frmMain* m) { m->rtfMain->setFocus();
                                                 m->rtfMain->selectAll(); }}},
        {QStringLiteral("ID_CustomizeToolbar"), {[](frmMain* m) { m->toolbar->Customize(m); }}},
        {QStringLiteral("ID_RestoreToolbar"),
         {[](frmMain* m) {
             const QString good = AppPaths::programFolder() + QLatin1Char('/') + MainToolSet::goodConfigName();
             // When the file can't be opened, the tool bar stays as the user has it.
             if (CanOpenFile(good)) m->toolbar->LoadToolsFromConfig(good);
         }}},
        {QStringLiteral("ID_VerseHighlighter"), {[](frmMain* m) { m->HighLighter(); }}},
        {QStringLiteral("ID_HighlightTillEndofVerse"), {[](frmMain* m) { m->HighlightTillEndofVerse(); }}},
        {QStringLiteral("ID_mnuEastons"), {[](frmMain* m) { m->PopupEastons(); }}},
        {QStringLiteral("ID_mnuNames"), {[](frmMain* m) { m->PopupNames(); }}},
        {QStringLiteral("ID_mnuBibleWordsDictionary"), {[](frmMain* m) { m->PopupWordsDictionary(); }}},
        {QStringLiteral("ID_mnuCommentary"), {[](frmMain* m) { m->PopupCommentary(); }}},
        {QStringLiteral("ID_GreekLexicon"), {[](frmMain* m) { m->PopupGreekLexicon(); }}},
        {QStringLiteral("ID_mnuThesaurus"), {[](frmMain* m) { m->runToolAction(QStringLiteral("ID_mnuThesaurus")); }}},
        {QStringLiteral("ID_Contents"), {[](frmMain* m) { m->showHelp(); }}},
        {QStringLiteral("ID_HomePage"), {[](frmMain*) { OpenURL(makerAddress()); }}},
        {QStringLiteral("ID_ContactUs"), {[](frmMain*) { OpenURL(makerAddress(QStringLiteral("/"))); }}},
        {QStringLiteral("ID_TechSupport"), {[](frmMain*) { OpenURL(makerAddress(QStringLiteral("/support"))); }}},
        {QStringLiteral("ID_OrderCD"), {[](frmMain*) { OpenURL(makerAddress(QStringLiteral("/scrivela/order"))); }}},
        {QStringLiteral("ID_Videos"),
         {[](frmMain*) {
             if (MsgBox(QStringLiteral("This feature is only available on the CD. Would you like to visit the CD "
                                       "Order Home Page?"),
                        vbYesNo + vbQuestion) == vbYes)
                 OpenURL(makerAddress(QStringLiteral("/scrivela/order")));
         }}},
        {QStringLiteral("ID_EMailMeWhenUpdatesCome"), {[](frmMain*) { OpenNotifiedPage(); }}},
        {QStringLiteral("ID_Exit"), {[](frmMain* m) { m->close(); }}},
    };

    try {
        // The tables are asked in a fixed order and the first that knows the ID ends the search,
        // so an ID in two tables is run by the earlier one.
        auto action = actions.constFind(id);
        if (action != actions.constEnd()) {
            action->run(this);
            // Not reached when the command throws.
            if (action->thenSetFocusBack) SetFocusBack();
            return;
        }
        auto window = windowTools().constFind(id);
        if (window != windowTools().constEnd()) {
            openWindow(id, int(window->how), window->thenSetFocusBack);
            return;
        }
        auto colour = colourTools().constFind(id);
        // Only the current colour changes. The next highlight is stored in it, and nothing on the
        // page is redrawn here.
        if (colour != colourTools().constEnd()) gFontHighlightColorNumber = *colour;
        // Anything else (a menu title, "ID_Cancel") does nothing.
    } catch (...) {
        // A command that fails leaves the window as it was.
    }
}
