// The notes windows opened from the main window's tools: the notes manager
// modeless, its closing showing the new notes at the main window's position
// in each notes mode, the exit sequence saving its page, the notes search
// modal with Go to Verse; and both on a copy of the real KJV. The exit
// sequence with notes that can't be saved (another program holds a write
// lock on the Bible file) keeps them unless the user lets them go.
#include "MainWindowFixture.h"
#include "NotesFixture.h"
#include "WholeBibleFixture.h"
#include "core/BibleVerses.h"
#include "core/Globals.h"
#include "core/objDatabase.h"
#include "platform/controls/ListView.h"
#include "platform/database/DbEngine.h"
#include "platform/services/MessageService.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/SettingsStore.h"
#include "reader/WindowRegistry.h"
#include "reader/frmMain.h"
#include "study/NotesPageStore.h"
#include "study/StudyWindows.h"
#include "study/frmAddNotes.h"
#include "study/frmNotesSearch.h"

#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {
// Runs the main window's tool commands against a temporary Bible and checks what the two notes
// windows leave behind in the window registry, the shared gDatabase position, the text panes and
// the notes stored in the file. start() has to install the Bible, store the settings and register
// the notes windows before it starts the main window. The notes manager is modeless, so a test
// works on it after the command returns, while the search is modal and is handled in the fixture's
// onModal callback during the command. A note typed in the manager is looked for only after a
// close, its own or the main window's.
const QString kManager = QStringLiteral("ID_Add/EditNotes");
const QString kSearch = QStringLiteral("ID_SearchNotes");

frmAddNotes* openManager(frmMain* m)
{
    m->RunToolCommand(kManager);
    return qobject_cast<frmAddNotes*>(WindowRegistry::openWindow(kManager));
}

// Paragraphs of the verse pane that aren't empty.
int versesShown(const frmMain* m)
{
    // Text() separates paragraphs with a carriage return, so the split gives one piece per
    // paragraph and a trailing return adds only an empty piece, which isn't counted.
    int n = 0;
    for (const QString& line : m->rtfMain->Text().split(QLatin1Char('\r')))
        if (!line.trimmed().isEmpty()) ++n;
    return n;
}
}  // namespace

class tst_NotesInMainWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<MainWindowFixture> fx;

    frmMain* start(int notesMode, bool realKjv = false)
    {
        // A failed installation returns null before any window exists; callers must check for it,
        // and cleanup() copes with a main window that was never made.
        if (realKjv ? !fx->installRealKjv() : !fx->installFixtureBible()) return nullptr;
        fx->markNoticesSeen();
        SaveSetting(QStringLiteral("options"), QStringLiteral("ShowNotes"), QString::number(notesMode));
        registerNotesWindows();
        return fx->start();
    }
    QString kjv() const { return fx->biblesFolder() + QStringLiteral("/kjv.mdb"); }

private slots:
    void initTestCase() { NotesPageStore::setBusyTimeout(20); }
    void init() { fx = std::make_unique<MainWindowFixture>(); }
    void cleanup()
    {
        if (frmMain* m = fx->main()) m->close();
        fx.reset();
    }

    void closingShowsTheNewNotesAtTheRememberedPosition_data();
    void closingShowsTheNewNotesAtTheRememberedPosition();
    void theExitSequenceSavesTheOpenPage();
    void theExitSequenceKeepsNotesItCannotSave_data();
    void theExitSequenceKeepsNotesItCannotSave();
    void goToVerseShowsTheNoteAndFiftyVersesAndCloses_data();
    void goToVerseShowsTheNoteAndFiftyVersesAndCloses();
    void realKjvEndOfTheBibleAndNotes();
};

void tst_NotesInMainWindow::closingShowsTheNewNotesAtTheRememberedPosition_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("notes with the verses") << 1;
    QTest::newRow("notes pane") << 2;
    QTest::newRow("notes off") << 3;
}

void tst_NotesInMainWindow::closingShowsTheNewNotesAtTheRememberedPosition()
{
    QFETCH(int, mode);
    frmMain* m = start(mode);
    QVERIFY(m);
    frmAddNotes* w = openManager(m);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(!w->isModal());
    QCOMPARE(w->FirstVerseID, 1);
    // The main window stays usable and moves on meanwhile: Genesis 2 (ID 4).
    m->CNext();
    QCOMPARE(gDatabase->chapter().toInt(), 2);
    // The apostrophe is special to SQL, the braces and backslash to RTF, and the last word isn't
    // ASCII, so a missing escape or a wrong encoding on the way to the file or the pane changes
    // the note.
    const QString note = QStringLiteral("It's \"{new}\" \\ über");
    // Slot i holds verse ID FirstVerseID + i, here 1 + 3 = 4, which is the verse the reader has
    // just moved to.
    QCOMPARE(w->VerseTitles[3], QStringLiteral("Genesis 2:1"));
    w->txtNote[3]->setText(note);
    w->close();
    // Polls with the event loop running, as the window may leave the registry only after close()
    // has returned.
    QTRY_VERIFY(!WindowRegistry::openWindow(kManager));

    // The Bible opened afresh, the remembered position shown with the new note.
    QCOMPARE(gDatabase->Path(), kjv());
    QCOMPARE(gDatabase->book().toInt(), 1);
    QCOMPARE(gDatabase->chapter().toInt(), 2);
    QCOMPARE(gDatabase->Verse().toInt(), 1);
    QVERIFY(m->rtfMain->Text().startsWith(QStringLiteral("Genesis 2:1")));
    const QString bracketed = QLatin1Char('[') + note + QLatin1Char(']');
    // Comparing with the mode tests absence as well: mode 1 shows the note in brackets among the
    // verses, mode 2 in the notes pane after its reference, and mode 3 in neither.
    QCOMPARE(m->rtfMain->Text().contains(bracketed), mode == 1);
    QCOMPARE(m->rtfNote->Text().contains(QStringLiteral("Genesis 2:1 ") + note), mode == 2);
    // The whole list is compared, so the page's other, empty notes must not have produced rows.
    QCOMPARE(NotesFixture::notesIn(kjv()), (QList<NoteRow>{{4, note, QStringLiteral("Genesis 2:1")}}));
}

void tst_NotesInMainWindow::theExitSequenceSavesTheOpenPage()
{
    frmMain* m = start(2);
    QVERIFY(m);
    frmAddNotes* w = openManager(m);
    QVERIFY(w);
    w->txtNote[0]->setText(QStringLiteral("kept at exit"));
    // The manager is still open with an unsaved note; only the main window is told to close.
    m->close();
    QVERIFY(m->isUnloaded());
    QTRY_VERIFY(!WindowRegistry::openWindow(kManager));
    QCOMPARE(NotesFixture::notesIn(kjv()),
             (QList<NoteRow>{{1, QStringLiteral("kept at exit"), QStringLiteral("Genesis 1:1")}}));
}

void tst_NotesInMainWindow::theExitSequenceKeepsNotesItCannotSave_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("keep the window") << int(vbCancel);
    QTest::newRow("close without saving") << int(vbNo);
}

void tst_NotesInMainWindow::theExitSequenceKeepsNotesItCannotSave()
{
    QFETCH(int, answer);
    frmMain* m = start(2);
    QVERIFY(m);
    QPointer<frmAddNotes> w = openManager(m);
    QVERIFY(w);
    w->txtNote[0]->setText(QStringLiteral("typed before exit"));
    // Another program holds a write lock on the Bible file.
    Workspace other;
    auto lock = other.OpenDatabase(kjv());
    lock->Execute(QStringLiteral("begin immediate"));
    lock->Execute(QStringLiteral("insert into tblNotes (ID, Note, Title) values (999, 'not ours', 'x')"));

    fx->env().messages().clear();
    fx->env().messages().answer(answer);
    m->close();
    QCOMPARE(fx->env().messages().boxes().size(), size_t(1));
    QVERIFY(fx->env().messages().boxes()[0].prompt.startsWith(
        QStringLiteral("The notes of this page could not be saved.")));
    lock->Execute(QStringLiteral("rollback"));
    if (answer == vbNo) {
        // The user let the notes go: the program ends.
        QVERIFY(m->isUnloaded());
        QTRY_VERIFY(!WindowRegistry::openWindow(kManager));
        QCOMPARE(NotesFixture::notesIn(kjv()), QList<NoteRow>{});
        return;
    }
    // The notes manager stays open with the notes, and so does the program.
    QVERIFY(!m->isUnloaded());
    QVERIFY(m->isVisible());
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->txtNote[0]->Text(), QStringLiteral("typed before exit"));
    QCOMPARE(NotesFixture::notesIn(kjv()), QList<NoteRow>{});
    // The lock gone, the next exit saves them.
    fx->env().messages().clear();
    m->close();
    QVERIFY(fx->env().messages().boxes().empty());
    QVERIFY(m->isUnloaded());
    QTRY_VERIFY(!WindowRegistry::openWindow(kManager));
    QCOMPARE(NotesFixture::notesIn(kjv()),
             (QList<NoteRow>{{1, QStringLiteral("typed before exit"), QStringLiteral("Genesis 1:1")}}));
}

void tst_NotesInMainWindow::goToVerseShowsTheNoteAndFiftyVersesAndCloses_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("button") << false;
    QTest::newRow("double-click") << true;
}

void tst_NotesInMainWindow::goToVerseShowsTheNoteAndFiftyVersesAndCloses()
{
    QFETCH(bool, doubleClick);
    frmMain* m = start(2);
    QVERIFY(m);
    // A note on Genesis 1:1 written by the notes manager.
    frmAddNotes* w = openManager(m);
    QVERIFY(w);
    w->txtNote[0]->setText(QStringLiteral("first note"));
    w->close();
    m->BNext();  // the reader elsewhere: Exodus

    bool ran = false;
    // A QVERIFY that fails in here leaves only the callback, so `ran` is set last and checked
    // after the command to prove that every step was reached.
    fx->onModal = [&](QWidget* window) {
        auto* s = qobject_cast<frmNotesSearch*>(window);
        QVERIFY(s);
        QCOMPARE(s->lstNotes->itemCount(), 1);
        // An item's key is the verse ID followed by an X.
        QTreeWidgetItem* item = s->lstNotes->findItem(QStringLiteral("1X"));
        QVERIFY(item);
        // The only note is already selected when the window appears, so the button can be clicked
        // without choosing a row first.
        QCOMPARE(s->lstNotes->selectedItem(), item);
        if (doubleClick) emit s->lstNotes->itemDoubleClicked(item, 0);
        else s->cmdGoto->click();
        QVERIFY(!s->isVisible());
        ran = true;
    };
    m->RunToolCommand(kSearch);
    QVERIFY(ran);
    QCOMPARE(fx->modalWindows, QStringList{QStringLiteral("frmNotesSearch")});
    QVERIFY(!WindowRegistry::openWindow(kSearch));
    // Genesis 1:1 and the 50 verses after it; the reader is on Genesis 1:1.
    QCOMPARE(versesShown(m), 51);
    QVERIFY(m->rtfMain->Text().startsWith(QStringLiteral("Genesis 1:1")));
    QCOMPARE(gDatabase->ID().toInt(), 1);
    QVERIFY(m->rtfNote->Text().contains(QStringLiteral("first note")));
}

void tst_NotesInMainWindow::realKjvEndOfTheBibleAndNotes()
{
    frmMain* m = start(1, true);
    if (!m) QSKIP("The real KJV is not installed");
    QVERIFY(kjv() != WholeBibleFixture::realKjv());  // a copy
    // Revelation 22:1 is ID 31082. A page of 40 from there would run to 31121, 19 past the last
    // verse, 31102; hence the 19 messages below and a page that starts at 31082 - 19 = 31063.
    gBibleVerses->GetVerse(1, *gDatabase, 66, 22, 1, gVersesPerPage);  // Revelation 22:1
    // Drops earlier messages so that the count covers the manager's opening alone.
    fx->env().messages().clear();
    frmAddNotes* w = openManager(m);
    QVERIFY(w);
    QCOMPARE(fx->env().messages().prompts(), QStringList(19, QStringLiteral("You are at the End of the Bible.")));
    QCOMPARE(w->FirstVerseID, 31063);
    QCOMPARE(w->VerseTitles[0], QStringLiteral("Revelation 21:9"));
    QCOMPARE(w->VerseTitles[39], QStringLiteral("Revelation 22:21"));
    QVERIFY(w->txtVerse[39]->Text().endsWith(QStringLiteral("Amen.\r")));
    const QString note = QStringLiteral("\"Amen\" {so be it} \\ ἀμήν, it's");
    w->txtNote[39]->setText(note);
    // Three pages back and three forward must end on the same page, with the note in its slot
    // again.
    for (int i = 0; i < 3; ++i) w->UpDown_UpClick();
    for (int i = 0; i < 3; ++i) w->UpDown_DownClick();
    QCOMPARE(w->txtNote[39]->Text(), note);
    w->close();
    // The reader returns to its own position, 22:1, not to the manager's first verse, 21:9.
    QVERIFY(m->rtfMain->Text().startsWith(QStringLiteral("Revelation 22:1")));
    QVERIFY(m->rtfMain->Text().contains(QLatin1Char('[') + note + QLatin1Char(']')));

    // The notes search lists it under its key.
    fx->onModal = [&](QWidget* window) {
        auto* s = qobject_cast<frmNotesSearch*>(window);
        QVERIFY(s);
        QTreeWidgetItem* item = s->lstNotes->findItem(QStringLiteral("31102X"));
        QVERIFY(item);
        QCOMPARE(ListView::subItem(item, 0), QStringLiteral("Revelation 22:21 "));
        QCOMPARE(ListView::subItem(item, 1), note + QLatin1Char(' '));
    };
    m->RunToolCommand(kSearch);
    // Without a modal window the callback and its checks would be skipped unnoticed; the modeless
    // manager doesn't count here.
    QCOMPARE(fx->modalWindows.size(), 1);
}

QTEST_MAIN(tst_NotesInMainWindow)
#include "tst_NotesInMainWindow.moc"
