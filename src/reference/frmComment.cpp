/*
 * Shows one chapter's commentary beside that chapter's verses, in three splitter panes: tree,
 * verses, commentary. Activation, a click in the tree and the search each move the objCommentary
 * store to a record, and ShowChapter() then draws whatever the store holds. The verses come from a
 * second database connection, which Form_Activate() opens anew and which may be null. The
 * constructor either finishes or calls giveUp(), so the opener has to ask gaveUp() before it uses
 * the window. Closing saves layout, placement and search text and then releases the store, after
 * which the slots that need it return at once.
 */
#include "reference/frmComment.h"

#include "core/BibleVerses.h"
#include "core/BookTree.h"
#include "core/DataFiles.h"
#include "core/Globals.h"
#include "core/PaneExport.h"
#include "core/WebLinks.h"
#include "core/objDatabase.h"
#include "platform/controls/DefaultButton.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/KeyedSplitter.h"
#include "platform/controls/SplitterPane.h"
#include "platform/controls/StatusBar.h"
#include "platform/controls/TreeView.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/AppPaths.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/MessageService.h"
#include "platform/services/QuotedText.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/Twips.h"
#include "platform/services/WindowActivation.h"
#include "reference/ReadingToolBar.h"
#include "reference/WindowPlacement.h"
#include "reference/WorkSearch.h"
#include "reference/objCommentary.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// Shown in the commentary pane when FindBookChapter() runs to the end of the store without a hit.
const QString kNoComment = QStringLiteral("There is no comment for this chapter.");

// Book numbers count from 1, so 1 and kBookCount are both valid. Anything outside that range gives
// an empty name instead of reading beyond gBookNames.
QString bookName(int book) { return book >= 1 && book <= kBookCount ? gBookNames[book] : QString(); }

// The reader's position; Genesis 1 when no Bible is open.
void readerChapter(int& book, int& chapter)
{
    // The defaults are set first and overwritten at the very end, so each early way out (no
    // database, a DbError) leaves book 1, chapter 1.
    book = 1;
    chapter = 1;
    if (!gDatabase) return;
    try {
        const int b = gDatabase->book().toInt(), c = gDatabase->chapter().toInt();
        // Both values are taken together or not at all: book 5 with chapter 0 gives 1 and 1, not 5
        // and 1. toInt() turns a null or non-numeric field into 0, which this test also rejects.
        if (b >= 1 && c >= 1) book = b, chapter = c;
    } catch (const DbError&) {
    }
}
}  // namespace

// Builds the controls before it opens the store, because the store's failure paths return early. A
// window that gave up therefore has its widgets but no panes in the splitter, no restored
// placement and no activation hook.
frmComment::frmComment(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmComment"));
    setWindowTitle(QStringLiteral("Bible Commentary - (Matthew Henry Concise Version)"));

    Toolbar1 = new ReadingToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->addButton(QStringLiteral("Save"), QStringLiteral("save"), QStringLiteral("Save"));
    Toolbar1->addButton(QStringLiteral("Print"), QStringLiteral("print"), QStringLiteral("Print"));
    Toolbar1->addButton(QStringLiteral("email"), QStringLiteral("email"), QStringLiteral("Email this to a friend"));
    Toolbar1->addButton(QStringLiteral("Copy"), QStringLiteral("copy"), QStringLiteral("Copy"));
    Toolbar1->addButton(QStringLiteral("Paste"), QStringLiteral("paste"), QStringLiteral("Paste"));
    Toolbar1->addButton(QStringLiteral("Delete"), QStringLiteral("exit"), QStringLiteral("Exit"));

    fraTools = new QGroupBox(QStringLiteral("Search"), this);
    fraTools->setObjectName(QStringLiteral("fraTools"));
    txtFind = new QLineEdit(fraTools);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setToolTip(QStringLiteral("Enter a word to search for"));
    cmdFind = new QPushButton(QStringLiteral("&Search > Comments"), fraTools);
    cmdFind->setObjectName(QStringLiteral("cmdFind"));
    cmdFind->setDefault(true);
    optSearch[0] = new QRadioButton(QStringLiteral("Search Up"), fraTools);
    optSearch[1] = new QRadioButton(QStringLiteral("Search Down"), fraTools);
    // Both buttons carry the same object name and differ by their "Index" property. They stay
    // hidden, so the choice made below, Search Down, is the direction cmdFind_Click() passes on.
    for (int i = 0; i < 2; ++i) {
        optSearch[i]->setObjectName(QStringLiteral("optSearch"));
        optSearch[i]->setProperty("Index", i);
        optSearch[i]->setVisible(false);
    }
    optSearch[1]->setChecked(true);
    auto* tools = new QHBoxLayout(fraTools);
    tools->addWidget(txtFind, 1);
    tools->addWidget(cmdFind);
    tools->addWidget(optSearch[1]);
    tools->addWidget(optSearch[0]);

    imlTree = new ImageList(this);
    imlTree->addTreeImages();
    Tree = new TreeView(this);
    Tree->setObjectName(QStringLiteral("Tree"));
    Tree->setImageList(imlTree);
    Tree->setToolTip(QStringLiteral("Double Click to select"));
    rtfVerses = new RichTextBox(this);
    rtfVerses->setObjectName(QStringLiteral("rtfVerses"));
    rtfMain = new RichTextBox(this);
    rtfMain->setObjectName(QStringLiteral("rtfMain"));
    splitter = new KeyedSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    StatusBar1 = new StatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->addPanel(StatusBar::Text, QStringLiteral("Select a chapter to view its commentary"));
    common = new CommonDialog(this);
    common->DefaultExt = QStringLiteral("doc");
    common->DialogTitle = QStringLiteral("Save As (Export)");
    common->InitDir = AppPaths::documentsFolder();
    common->Filter = QStringLiteral(
        "Microsoft Word (*.doc)|*.doc|Plain Text (*.txt)|*.txt|WordPerfect (*.wpd)|*.wpd|Rich Text (*.rtf)|*.rtf");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(Toolbar1);
    layout->addWidget(fraTools);
    layout->addWidget(splitter, 1);
    layout->addWidget(StatusBar1);

    connect(cmdFind, &QPushButton::clicked, this, &frmComment::cmdFind_Click);
    // Qt gives a default button its Enter key handling only inside a QDialog. This window is a
    // plain QWidget, so setDefault() above is not enough and a DefaultButton is attached as well.
    new DefaultButton(this, cmdFind);
    connect(Tree, &TreeView::nodeClicked, this, &frmComment::Tree_NodeClick);
    connect(Toolbar1, &ReadingToolBar::buttonClick, this, &frmComment::Toolbar1_ButtonClick);

    // Loading: the store opens its file or makes the add-on offer.
    try {
        // Loading can fail in two ways. A DbError means the file could not be read, and the
        // message is shown here; a false OpenStatus below ends the load without a further message.
        Comment = std::make_unique<objCommentary>();
    } catch (const DbError& e) {
        MsgBox(WorkSearch::unreadableMessage(FindDataFile(QStringLiteral("comment.mdb")), e.reason()), vbOKOnly + vbExclamation);
        giveUp();
        return;
    }
    if (!Comment->OpenStatus) {
        // The slots take a null Comment as "nothing to work with", so a store that did not open
        // must not stay behind.
        Comment.reset();
        giveUp();
        return;
    }
    FillBookTree(Tree);
    splitter->addPane(QStringLiteral("Pane A"));
    splitter->addPane(QStringLiteral("Pane B"));
    splitter->addPane(QStringLiteral("Pane C"));
    // The default width of the tree pane, 2400 twips or 1 2/3 inches, is set before LoadLayout()
    // so that a saved layout is applied after it. With no layout file to open, the default stands.
    splitter->pane(0)->setTwipsWidth(2400);
    const QString layoutFound = AppPaths::readableUserFile(QStringLiteral("comment.txt"));
    if (CanOpenFile(layoutFound)) splitter->LoadLayout(layoutFound);
    splitter->pane(0)->setControl(Tree);
    splitter->pane(1)->setControl(rtfVerses);
    splitter->pane(2)->setControl(rtfMain);
    rtfMain->setFontName(gFontName);
    rtfMain->setFontSize(gFontSize);

    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen a size of 1024 by 768 pixels is assumed, so the default window size
    // below can still be worked out.
    const QSize area = screen ? screen->geometry().size() : QSize(1024, 768);
    // The default size is 80 percent of the screen, in whole twips. At 15 twips per pixel a width
    // of 1024 pixels is 15360 twips, and 0.8 of that is 12288.
    WindowPlacement::restore(this, QStringLiteral("c"), 500, 500, double(long(0.8 * Twips::fromPixels(area.width()))),
                             double(long(0.8 * Twips::fromPixels(area.height()))));

    // Activation is connected last, so Form_Activate() can't be triggered on a half-built window
    // or on one that gave up.
    m_activation = new WindowActivation(this);
    connect(m_activation, &WindowActivation::activated, this, &frmComment::Form_Activate);
}

// Defined here and not in the header because the unique_ptr members point to classes that are only
// forward-declared there; deleting them needs the full types.
frmComment::~frmComment() = default;

QString frmComment::layoutFile() { return AppPaths::userFile(QStringLiteral("comment.txt")); }

// The flag must be set before close(), because close() leads to closeEvent(), which would
// otherwise save the layout of a splitter without panes and a placement that was never restored.
void frmComment::giveUp()
{
    m_gaveUp = true;
    close();
}

// Runs on each activation: it replaces the Bible connection, takes over the current font and
// search text, then moves to the reader's chapter. A chapter picked in the tree or found by a
// search is replaced when the window is activated again.
void frmComment::Form_Activate()
{
    if (!Comment) return;
    // The window's own connection to the reader's Bible; without a Bible
    // open the verse pane stays empty.
    VerseTextComment = std::make_unique<BibleVerses>();
    rsMainComment = std::make_unique<objDatabase>();
    const QString bible = gDatabase ? gDatabase->Path() : QString();
    if (!bible.isEmpty()) {
        try {
            rsMainComment->OpenDatabase(bible, QString());
        } catch (const DbError&) {
            // A null rsMainComment is the sign for "no verses" that ShowChapter() tests. A Bible
            // that can't be opened therefore costs the verse pane its text but leaves the
            // commentary working.
            rsMainComment.reset();
        }
    } else {
        rsMainComment.reset();
    }
    // Read from the globals on each activation, so a changed font setting shows up the next time
    // the window comes forward. The size is one above the setting: 12 becomes 13.
    rtfMain->setFontName(gFontName);
    rtfMain->setFontSize(gFontSize + 1);
    // The text stored by closeEvent() comes back selected, so typing replaces it.
    txtFind->setText(GetSetting(QStringLiteral("options"), QStringLiteral("CommentFind"), QString()));
    txtFind->selectAll();

    int book = 1, chapter = 1;
    readerChapter(book, chapter);
    showChapterOf(QString::number(book), QString::number(chapter));
}

// Looks up one chapter from the store's first record and shows it. Needs a non-null Comment, which
// both callers check first.
void frmComment::showChapterOf(const QString& book, const QString& chapter)
{
    Comment->Movefirst();
    Comment->FindBookChapter(book, chapter);
    if (Comment->Eof()) {
        rtfMain->setText(kNoComment);
        // The failed lookup left the store past its last record. Going back to the first puts it
        // on a real record again, so that a later search has a place to start from.
        Comment->Movefirst();
        return;
    }
    // ShowChapter() reads the store's book, chapter and Comment members and not the record itself,
    // so they have to be brought up to date first.
    Comment->Update();
    ShowChapter();
}

// Draws the store's current values and doesn't move the store. The caller must have found a record
// first, by showChapterOf() or by a successful Find().
void frmComment::ShowChapter()
{
    const int book = Comment->book, chapter = Comment->chapter;
    rtfMain->setText(bookName(book) + QStringLiteral(" Chapter ") + QLatin1Char(' ') + QString::number(chapter) +
                     QStringLiteral("\r\n") + Comment->Comment);
    QString verses;
    // From here on a missing Bible, a chapter without rows and a database error all end the same
    // way, with an empty string and a cleared verse pane.
    if (rsMainComment) {
        try {
            // Both arguments are ints, so they go into the SQL without quotes: book 1, chapter 3
            // gives "where book=1 and chapter=3".
            rsMainComment->ExecuteSQL(QStringLiteral("select * from tblMain where book=%1 and chapter=%2").arg(book).arg(chapter));
            if (!rsMainComment->Eof())
                verses = VerseTextComment->GetVerse(1, *rsMainComment, rsMainComment->book().toInt(),
                                                    rsMainComment->chapter().toInt(), rsMainComment->Verse().toInt(),
                                                    gVersesPerPage, 0, nullptr, 0, 0, 0);
        } catch (const DbError&) {
            verses.clear();
        }
    }
    // Clearing matters when another chapter was shown before: its verses would otherwise stay
    // beside the new commentary.
    if (verses.isEmpty())
        rtfVerses->clear();
    else
        rtfVerses->setTextRTF(verses);
    setWindowTitle(QStringLiteral("Bible Commentary: ") + bookName(book) + QStringLiteral(" Chapter ") + QLatin1Char(' ') +
                   QString::number(chapter));
}

// Chapter nodes have keys of the form book:chapter. For "19:23" the colon is at 2, so left(2)
// gives book "19" and mid(3) gives chapter "23".
void frmComment::Tree_NodeClick(const QString& key)
{
    if (!Comment) return;
    const qsizetype colon = key.indexOf(QLatin1Char(':'));
    if (colon < 0) return;  // a book or a testament
    showChapterOf(key.left(colon).trimmed(), key.mid(colon + 1).trimmed());
}

void frmComment::cmdFind_Click()
{
    if (!Comment) return;
    // The text goes to the search with its blanks, and only a truly empty box is turned away here.
    // The trimmed form is used for messages and for finding the word in the pane.
    const QString text = txtFind->text();
    if (text.isEmpty()) {
        MsgBox(QStringLiteral("Please enter some text to search for."), vbOKOnly + vbInformation);
        return;
    }
    try {
        // The search starts from the ID of the record now held, so pressing the button again goes
        // on from the last hit.
        Comment->Find(text, Comment->ID, optSearch[1]->isChecked());
    } catch (const DbError&) {
        // A pattern the engine refuses (an unbalanced "["): the window stays as it was.
        MsgBox(QStringLiteral("The search text \"") + QuotedText::brief(text.trimmed()) +
                   QStringLiteral("\" can't be searched for: a \"[\" must be closed with \"]\". Use \"[[]\" to find a "
                                  "\"[\" itself."),
               vbOKOnly + vbInformation);
        return;
    }
    // Find() reports its result through the store: an empty Comment afterwards means nothing was
    // found.
    if (!Comment->Comment.isEmpty()) {
        ShowChapter();
        // Must follow ShowChapter(), which replaces the pane's text. The position counts from 0 in
        // that new text, so the first occurrence in the chapter is the one found.
        rtfMain->Find(text.trimmed(), 0);
    } else {
        MsgBox(QStringLiteral("Your search text was not found. Try searching using another word, or moving the current "
                              "verse up a bit since this searches from where you are currently viewing downwards through "
                              "the commentary."),
               vbOKOnly + vbInformation);
    }
}

// The keys are those given to addButton() in the constructor, and "Delete" is the key of the Exit
// button: it closes the window and deletes nothing. A DbError raised by an action ends that action
// without a message.
void frmComment::Toolbar1_ButtonClick(const QString& key)
{
    try {
        if (key == QLatin1String("Save")) {
            PaneExport::save(rtfMain, *common);
        } else if (key == QLatin1String("Print")) {
            // Cancelling the printer dialog has to leave before the closing line is added to the
            // pane.
            if (!common->ShowPrinter()) return;
            rtfMain->setText(rtfMain->Text() + QStringLiteral("\r\n\r\n") + QStringLiteral("Scrivela") + QLatin1Char(' ') +
                             makerAddress());
            // SelPrint() works on the selection, so the whole text is selected for printing and
            // the selection is dropped afterwards.
            rtfMain->selectAll();
            rtfMain->SelPrint(common->printer());
            rtfMain->setSelLength(0);
        } else if (key == QLatin1String("email")) {
            SendEmail(rtfMain->Text(), this);
        } else if (key == QLatin1String("Copy")) {
            // Copy and Paste go to whichever widget has the focus, so they serve the search box as
            // well as both text panes.
            ReadingToolBar::sendShortcut(QApplication::focusWidget(), Qt::Key_C);
        } else if (key == QLatin1String("Paste")) {
            ReadingToolBar::sendShortcut(QApplication::focusWidget(), Qt::Key_V);
        } else if (key == QLatin1String("Delete")) {
            close();
        }
    } catch (const DbError&) {
    }
}

void frmComment::closeEvent(QCloseEvent* event)
{
    // A window that gave up has nothing worth saving, and saving would overwrite the values of the
    // last good session.
    if (!m_gaveUp) {
        splitter->SaveLayout(layoutFile());
        WindowPlacement::save(this, QStringLiteral("c"));
        SaveSetting(QStringLiteral("options"), QStringLiteral("CommentFind"), txtFind->text());
        // The store and the Bible connection are released now because the window object can
        // outlive its closing. Nothing thrown here may leave the handler, since Qt does not
        // support exceptions passing through its event delivery.
        try {
            Comment.reset();
            rsMainComment.reset();
            VerseTextComment.reset();
        } catch (...) {
        }
    }
    QWidget::closeEvent(event);
}
