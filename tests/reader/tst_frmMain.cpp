// The main window on a small Bible of our own: start-up, the notes views,
// navigation, the dispatcher, the window registry and the exit sequence.
#include "WholeBibleFixture.h"
#include "MainWindowFixture.h"
#include "core/BibleVerses.h"
#include "core/Globals.h"
#include "core/WebLinks.h"
#include "core/frmEmail.h"
#include "core/frmNotify.h"
#include "core/objDatabase.h"
#include "platform/controls/ActiveToolBar.h"
#include "platform/services/AppPaths.h"
#include "support/ReadOnlyFile.h"
#include "platform/services/CommonDialog.h"
#include "platform/help/HelpViewer.h"
#include "platform/controls/KeyedSplitter.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/SettingsStore.h"
#include "platform/controls/StatusBar.h"
#include "platform/controls/Tool.h"
#include "platform/controls/ToolTable.h"
#include "platform/controls/TreeView.h"
#include "platform/services/Twips.h"
#include "reader/MainToolSet.h"
#include "reader/WindowRegistry.h"
#include "reader/frmAbout.h"
#include "reader/frmMain.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest>

namespace {
// One place in the Bible as three numbers. The defaulted comparison lets QCOMPARE match book,
// chapter and verse in one go, so a test names a whole expected place, such as {43, 3, 16}, and a
// mismatch in any of the three numbers fails it.
struct Verse {
    int book = 0, chapter = 0, verse = 0;
    bool operator==(const Verse& o) const = default;
};

// The verses the verse pane shows, read from the fixture's verse texts.
QList<Verse> shownVerses(const frmMain* m)
{
    // Only the fixture Bible writes its verses in this form: "Book43 3:16 text" gives {43, 3, 16}.
    // On a page of the real King James Version nothing matches and the list comes back empty, so
    // tests on that Bible must count paragraphs with versesShown() instead and not call first() on
    // this list.
    static const QRegularExpression re(QStringLiteral("Book(\\d+) (\\d+):(\\d+) text"));
    QList<Verse> out;
    auto it = re.globalMatch(m->rtfMain->Text());
    while (it.hasNext()) {
        const auto match = it.next();
        // The three groups match digits only, so toInt() has a number to read each time; matches
        // come in page order, which is why first() of the result is the verse at the top of the
        // page.
        out.append({match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()});
    }
    return out;
}

// Verses on the page: one paragraph each.
int versesShown(const frmMain* m)
{
    // The pane's text parts its paragraphs with carriage returns. Blank pieces, such as the one
    // after a closing return, are passed over, so three verses count as 3 and not 4. Since the
    // wording is not looked at, this works for the fixture and the real Bible alike.
    int n = 0;
    for (const QString& line : m->rtfMain->Text().split(QLatin1Char('\r')))
        if (!line.trimmed().isEmpty()) ++n;
    return n;
}

// Reads the current record of the open Bible, not the pane. The record and the shown page are two
// separate things that have to move together, so many tests compare this with the first of
// shownVerses() as well.
Verse position()
{
    return {gDatabase->book().toInt(), gDatabase->chapter().toInt(), gDatabase->Verse().toInt()};
}

// Shows a page from a verse (0: the whole chapter), as the other windows do.
void showFrom(frmMain* m, int book, int chapter, int verse)
{
    // GetVerse() has to run first: the notes belonging to the page are picked up from NotesRTF
    // afterwards, and in the other order the note pane would get those of the page before. The
    // call also moves the record that position() reads, so a test can use this to set its starting
    // place.
    m->rtfMain->setTextRTF(gBibleVerses->GetVerse(1, *gDatabase, book, chapter, verse, gVersesPerPage));
    m->rtfNote->setTextRTF(gBibleVerses->NotesRTF);
}

QString setting(const char* section, const char* key)
{
    return GetSetting(QLatin1String(section), QLatin1String(key), QStringLiteral("<none>"));
}

// A window of a later tool, as it will register: it records its closing.
class FakeWindow : public QWidget {
public:
    // The window has no parent, so nothing deletes it along with the main window. The list is
    // borrowed and must outlive the window; null is allowed for tests that only count how often a
    // window is made.
    FakeWindow(const QString& name, QStringList* log) : QWidget(nullptr, Qt::Window), m_name(name), m_log(log)
    {
        setObjectName(name);
    }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // Noted before the base class handles the event, so the order of names in the shared list
        // is the order in which the windows were closed.
        if (m_log) *m_log << m_name;
        QWidget::closeEvent(e);
    }

private:
    QString m_name;
    QStringList* m_log;
};

// A window that runs a check when it is closed.
class ClosingWindow : public QWidget {
public:
    // The check is moved in and kept until the window goes. What it captures by reference must
    // therefore still exist when the window is closed, which here happens inside the same test.
    explicit ClosingWindow(std::function<void()> onClose) : QWidget(nullptr, Qt::Window), m_onClose(std::move(onClose)) {}

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // Runs while the closing is still going on, so the check sees the files and settings as
        // they stand at that very step of the exit and not as they are once the exit has finished.
        if (m_onClose) m_onClose();
        QWidget::closeEvent(e);
    }

private:
    std::function<void()> m_onClose;
};

const char* const kWindowTools[] = {
    "ID_SearchVerses",          "ID_Query",        "ID_SearchNotes",       "ID_Add/EditNotes",
    "ID_Bookmark/TopicOrganizer", "ID_Strong'sReference", "ID_Easton'sDictionary", "ID_Dictionary",
    "ID_MathewHenry'sCommentary", "ID_GreekNewTestament", "ID_Compare2Bibles", "ID_TheApocrypha",
    "ID_Morneven",              "ID_Time",         "ID_WordsDictionary",   "ID_stories",
};
}  // namespace

// Each test, and each data row, works in a fresh MainWindowFixture made by init(). Start-up reads
// its settings once, so a test has to save them before it calls one of the start helpers; what it
// wants to see afterwards it reads from the globals, the window's controls and the settings. The
// main window pointer comes from the fixture and must not be used after the next start().
class tst_frmMain : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> fx;
    // The registry is reached through static calls and outlasts a test. Each ID put into it is
    // noted here so that cleanup() can take it out again; a test that calls addWindow() or
    // addAction() itself must add the ID by hand.
    QStringList registered;

    // Null when the Bible file can't be written or the program ended during start-up, so callers
    // check the pointer first. With noticesSeen false the new-feature notice is still due and will
    // put up a message box.
    frmMain* startReader(bool noticesSeen = true)
    {
        if (!fx->installFixtureBible()) return nullptr;
        if (noticesSeen) fx->markNoticesSeen();
        return fx->start();
    }
    // Null also when the real Bible is not there. Callers treat that as a reason to skip the test,
    // not to fail it.
    frmMain* startRealKjv()
    {
        if (!fx->installRealKjv()) return nullptr;
        fx->markNoticesSeen();
        return fx->start();
    }
    // A start with one setting written beforehand, in a window that is not maximised.
    frmMain* startWithSetting(const QString& section, const QString& key, const QString& value)
    {
        // Without this the window would start maximised, as it does for a new user, and a saved
        // left or width would have no visible effect. The row's own setting is written second, so
        // it would win if it named the same key.
        SaveSetting(QStringLiteral("max"), QStringLiteral("max"), QStringLiteral("no"));
        SaveSetting(section, key, value);
        return startReader();
    }
    // The maker keeps both pointers and uses them whenever the tool is run, so the list and the
    // counter must live as long as the test. The owner passed in is ignored, and the counter goes
    // up once for each window made, not for each click on the tool.
    void registerFake(const QString& id, QStringList* log, int* made = nullptr)
    {
        registered << id;
        WindowRegistry::addWindow(id, [id, log, made](QWidget*) {
            if (made) ++*made;
            return new FakeWindow(id, log);
        });
    }

private slots:
    void init() { fx = std::make_unique<MainWindowFixture>(); }
    // The registered makers and the dialog responder hold references to local variables of the
    // test that has just returned, so they are dropped before another test can run them. Deferred
    // deletions are then delivered by hand, since no event loop runs here; windows still waiting
    // for deletion would otherwise be counted by a later test that compares numbers of top-level
    // windows.
    void cleanup()
    {
        for (const QString& id : registered) WindowRegistry::remove(id);
        registered.clear();
        fx.reset();
        CommonDialog::setResponder({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // ---- start-up --------------------------------------------------------

    void newUserStartsMaximisedOnGenesis1()
    {
        // No position, placement or display setting is written beforehand, so the values checked
        // below are the program's own defaults.
        frmMain* m = startReader();
        QVERIFY(m);
        QCOMPARE(gMainForm, m);
        QVERIFY(m->isVisible());
        QVERIFY(m->windowState() & Qt::WindowMaximized);
        QCOMPARE(m->windowTitle(), QStringLiteral("Scrivela KJV - Fixture"));
        QCOMPARE(position(), (Verse{1, 1, 1}));
        // Genesis 1 has three verses in the fixture Bible, so exactly one chapter is on the page
        // and nothing of Genesis 2.
        QCOMPARE(shownVerses(m).size(), 3);
        QVERIFY(m->rtfNote->TextRTF().startsWith(QStringLiteral("{\\rtf1")));
        QCOMPARE(gShowNotes, 2);
        QCOMPARE(m->splitter->count(), 3);
        QVERIFY(m->rtfNote->isVisible());
        QVERIFY(m->toolbar->Tools(QStringLiteral("ID_ViewNotesinPreviewPane"))->isChecked());
        const double splitterHeight = m->splitter->twipsHeight();
        // The verse pane should take four fifths of the height, give or take a twentieth of the
        // whole: at 10000 twips anything between 7500 and 8500 passes. The rest is left for the
        // notes.
        const double versePane = m->splitter->pane(QStringLiteral("verse"))->twipsHeight();
        QVERIFY2(qAbs(versePane - 0.8 * splitterHeight) < 0.05 * splitterHeight,
                 qPrintable(QStringLiteral("%1 of %2").arg(versePane).arg(splitterHeight)));
        // Twips are turned into whole pixels and back, so an exact 2000 can't be asked for. At 15
        // twips to the pixel the allowance is 30, that is 1970 to 2030.
        QVERIFY(qAbs(m->splitter->pane(QStringLiteral("tree"))->twipsWidth() - 2000) <= 2 * Twips::perPixel());
        Tool* list = m->toolbar->Tools(QStringLiteral("ID_OpenBible"));
        QCOMPARE(list->list(), QStringList{QStringLiteral("KJV - Fixture")});
        QCOMPARE(list->listIndex(), 0);
        // The book tree and the status text.
        QVERIFY(m->tree->contains(QStringLiteral("Root1")));
        // Revelation 22 is the last chapter, so finding its key shows that the tree was filled to
        // the end. The same "book:chapter" form is what tree_NodeClick() takes.
        QVERIFY(m->tree->contains(QStringLiteral("66:22")));
        QCOMPARE(m->sbStatusBar->panelText(1), QStringLiteral("Status: Ready"));
        QCOMPARE(m->sbStatusBar->panelCount(), 3);
        // The controls are found by their names.
        for (const char* name : {"splitter", "tree", "rtfMain", "rtfNote", "sbStatusBar"})
            QVERIFY2(m->findChild<QWidget*>(QLatin1String(name)), name);
    }

    // The one test here that starts with the notices unseen and looks at the new-feature notice
    // itself.
    void noticeOnFirstActivationOnly()
    {
        frmMain* m = startReader(false);
        QVERIFY(m);
        QApplication::processEvents();  // the activation the start-up asked for arrives
        QVERIFY(m->isActiveWindow());
        const QString notice = QStringLiteral(
            "New Feature Notice:\n\nGo to the TOOLS menu to use the new Gospel Story Comparison Browser with "
            "Internet Update options.\n\nThis notice won't appear again.");
        // Comparing the whole list, not just its first entry, also shows that start-up put up no
        // other box.
        QCOMPARE(fx->env().messages().prompts(), QStringList{notice});
        QCOMPARE(fx->env().messages().boxes()[0].icon(), int(vbInformation));
        // The answer is stored as soon as the notice has been shown, not at exit, so a run that
        // ends badly would not bring it back.
        QCOMPARE(setting("new", "gospel"), QStringLiteral("yes"));
        // The handler is called directly, twice, in place of real changes of the active window;
        // the count must stay at the one box from the start.
        m->Form_Activate();
        m->Form_Activate();
        QCOMPARE(fx->env().messages().prompts().size(), 1);
    }

    void startupPositionFromSettings_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<int>("shownBook");
        QTest::addColumn<int>("shownChapter");
        // Numbers below 1 are raised to 1, for the book and the chapter alike, and text that is no
        // number ends up at 1 as well, so these rows open Genesis 1.
        QTest::newRow("0 and -3") << "0" << "-3" << 1 << 1;
        QTest::newRow("Romans 8") << "45" << "8" << 45 << 8;
        QTest::newRow("text") << "Romans" << "eight" << 1 << 1;
    }
    void startupPositionFromSettings()
    {
        QFETCH(QString, book);
        QFETCH(QString, chapter);
        QFETCH(int, shownBook);
        QFETCH(int, shownChapter);
        SaveSetting(QStringLiteral("StartupBook"), QStringLiteral("database"), book);
        SaveSetting(QStringLiteral("StartupChapter"), QStringLiteral("database"), chapter);
        frmMain* m = startReader();
        QVERIFY(m);
        QCOMPARE(position(), (Verse{shownBook, shownChapter, 1}));
        // The record and the page are checked separately: a start that moved the record to Romans
        // 8 but still showed Genesis 1 would pass the line above and fail here.
        QCOMPARE(shownVerses(m).first(), (Verse{shownBook, shownChapter, 1}));
    }

    void garbageSettingsStartAllTheSame_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("opened");
        // A number that names no listed Bible opens "kjv.mdb".
        QTest::newRow("Bible 99") << "Startupdatabase" << "database" << "99" << "Scrivela KJV - Fixture" << true;
        // A number that can be read but is far beyond any integer; it must be turned away before
        // it is used as an index into the list of Bibles.
        QTest::newRow("Bible 1e300") << "Startupdatabase" << "database" << "1e300" << "Scrivela KJV - Fixture" << true;
        QTest::newRow("Bible text") << "Startupdatabase" << "database" << "first" << "Scrivela KJV - Fixture" << true;
        // Bible 1 was removed since the last run: "kjv.mdb" opens.
        QTest::newRow("Bible removed") << "Startupdatabase" << "database" << "1" << "Scrivela KJV - Fixture" << true;
        // From here on the Bible setting is untouched and a placement or display setting holds a
        // word where a number belongs. The Bible must open as usual, since one bad value should
        // not affect the others.
        QTest::newRow("left text") << "Settings" << "MainLeft" << "left" << "Scrivela KJV - Fixture" << true;
        QTest::newRow("width text") << "Settings" << "MainWidth" << "wide" << "Scrivela KJV - Fixture" << true;
        QTest::newRow("notes mode text") << "options" << "ShowNotes" << "lots" << "Scrivela KJV - Fixture" << true;
        QTest::newRow("splitter text") << "options" << "splittertop" << "high" << "Scrivela KJV - Fixture" << true;
    }
    void garbageSettingsStartAllTheSame()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, caption);
        QFETCH(bool, opened);
        frmMain* m = startWithSetting(section, key, value);
        QVERIFY(m);
        QVERIFY(m->isVisible());
        QCOMPARE(m->windowTitle(), caption);
        // A saved width that can't be read must not shrink the window to nothing.
        QVERIFY(m->width() >= m->minimumWidth());
        // An empty path means that no Bible is open, so the two sides are opposites: with opened
        // true the path has to be filled.
        QCOMPARE(gDatabase->Path().isEmpty(), !opened);
        if (opened) QCOMPARE(position(), (Verse{1, 1, 1}));
        // The program goes on working: the next chapter, or a Bible chosen from the list.
        m->RunToolCommand(QStringLiteral("ID_NextChapter"));
        // From Genesis 1 the command leads to Genesis 2:1, which shows that the Bible opened in
        // place of the bad setting can really be read.
        if (opened) QCOMPARE(position(), (Verse{1, 2, 1}));
    }

    void startupSelectsTheBibleInTheListOnly_data()
    {
        QTest::addColumn<QString>("bible");  // empty: no setting
        QTest::addColumn<int>("selected");
        QTest::newRow("new user") << QString() << 0;
        QTest::newRow("Bible 0") << "0" << 0;
        // "kjv.mdb" opens in their place and is selected.
        QTest::newRow("removed Bible 1") << "1" << 0;
        QTest::newRow("Bible 99") << "99" << 0;
    }
    void startupSelectsTheBibleInTheListOnly()
    {
        QFETCH(QString, bible);
        QFETCH(int, selected);
        // For the new user the key is left unwritten, so that the check further down can tell
        // "still not there" from "written with 0".
        if (!bible.isEmpty()) SaveSetting(QStringLiteral("Startupdatabase"), QStringLiteral("database"), bible);
        // A place other than Genesis 1 is saved on purpose. If filling the list ran a change of
        // Bible as a user's choice does, a jump back to the start would show up as a lost Romans
        // 8.
        SaveSetting(QStringLiteral("StartupBook"), QStringLiteral("database"), QStringLiteral("45"));
        SaveSetting(QStringLiteral("StartupChapter"), QStringLiteral("database"), QStringLiteral("8"));
        frmMain* m = startReader();
        QVERIFY(m);
        // Gives anything that start-up left in the event queue the chance to run, so that a late
        // change of Bible would be caught by the checks below as well.
        QApplication::processEvents();
        QCOMPARE(m->toolbar->Tools(QStringLiteral("ID_OpenBible"))->listIndex(), selected);
        // The selection made from code ran no Bible change: nothing written, Romans 8 still shown.
        QCOMPARE(setting("Startupdatabase", "database"), bible.isEmpty() ? QStringLiteral("<none>") : bible);
        if (selected == 0) {
            QCOMPARE(position(), (Verse{45, 8, 1}));
            QCOMPARE(shownVerses(m).first(), (Verse{45, 8, 1}));
        }
    }

    void toolbarLayoutFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("damaged") << QByteArray("\x01\x02 not a layout \xff");
        QTest::newRow("empty") << QByteArray("");
    }
    void toolbarLayoutFile()
    {
        QFETCH(QByteArray, content);
        // Only the null array of the "missing" row writes no file. The "empty" row holds an array
        // that is not null, so a file of no bytes is made, which is a different case for the
        // loader. The file object closes at the end of this block, before start-up reads the
        // layout.
        if (!content.isNull()) {
            QFile f(frmMain::layoutFile());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        frmMain* m = startReader();
        QVERIFY(m);
        QVERIFY(m->toolbar->isBarVisible(QStringLiteral("Tools")));
        // Whatever was wrong with the file, the bars come up with the built-in layout; the exact
        // list of the Search bar would show tools lost or doubled by a half-read file.
        QCOMPARE(m->toolbar->barItems(QStringLiteral("Search")),
                 QStringList({QStringLiteral("ID_SearchVerses"), QStringLiteral("ID_Query")}));
    }

    // The layout is kept in the user's data folder; the program folder,
    // read-only, stays empty.
    void toolbarLayoutComesBack()
    {
        ReadOnlyFile locked(fx->env().programFolder());
        frmMain* m = startReader();
        QVERIFY(m);
        // The bar is visible by default, so hiding it gives the saved layout something that the
        // defaults could not produce by chance.
        QVERIFY(m->toolbar->setBarVisible(QStringLiteral("Tools"), false));
        // Closing runs the exit sequence, and that is what writes the layout file. The second
        // start below uses the same folders and reads it back.
        m->close();
        QCOMPARE(frmMain::layoutFile(), fx->env().cRoot() + QStringLiteral("/main.txt"));
        QVERIFY(QFileInfo::exists(frmMain::layoutFile()));
        QVERIFY(QDir(fx->env().programFolder()).isEmpty());
        m = fx->start();
        QVERIFY(m);
        QVERIFY(!m->toolbar->isBarVisible(QStringLiteral("Tools")));
    }

    // ---- notes views -------------------------------------------------------

    void notesViews()
    {
        // Walks through the three modes in one run: 3 is off, 1 puts the notes among the verses, 2
        // gives them a pane of their own. The order matters, as each step starts from the layout
        // that the step before left.
        frmMain* m = startReader();
        QVERIFY(m);
        const QString offText = QStringLiteral("The Notes View is turned off. To turn it back on, go to the NOTES menu.");
        m->RunToolCommand(QStringLiteral("ID_ViewNotesOFF"));
        QCOMPARE(gShowNotes, 3);
        // The pane is taken out of the splitter and not merely made small: tree, verse and note
        // become tree and verse, and asking for "note" then gives null.
        QCOMPARE(m->splitter->count(), 2);
        QVERIFY(!m->splitter->pane(QStringLiteral("note")));
        QVERIFY(!m->rtfNote->isVisible());
        QCOMPARE(m->rtfNote->Text(), offText);
        // Again: no change of layout, the verses are shown again.
        showFrom(m, 1, 3, 0);
        m->RunToolCommand(QStringLiteral("ID_ViewNotesOFF"));
        QCOMPARE(m->splitter->count(), 2);
        QCOMPARE(shownVerses(m).first(), (Verse{1, 3, 1}));
        m->RunToolCommand(QStringLiteral("ID_ViewNoteswithVerses"));
        QCOMPARE(gShowNotes, 1);
        QCOMPARE(m->splitter->count(), 2);
        // Mode 1 has no note pane to fill, so the text put there when the notes were turned off is
        // still in the hidden control.
        QCOMPARE(m->rtfNote->Text(), offText);
        m->RunToolCommand(QStringLiteral("ID_ViewNotesinPreviewPane"));
        QCOMPARE(gShowNotes, 2);
        QCOMPARE(m->splitter->count(), 3);
        QVERIFY(m->rtfNote->isVisible());
        // The pane is new but must hold the same control as before; other code reaches the notes
        // through rtfNote and would otherwise write to a box nobody sees.
        QCOMPARE(m->splitter->pane(QStringLiteral("note"))->control(), m->rtfNote);
        QCOMPARE(m->splitter->pane(QStringLiteral("verse"))->control(), m->rtfMain);
        const double fifth = 0.2 * m->splitter->twipsHeight();
        QVERIFY(qAbs(m->splitter->pane(QStringLiteral("note"))->twipsHeight() - fifth) < 0.05 * m->splitter->twipsHeight());
    }

    void startInOtherModesHidesNotesPane_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("tool");
        QTest::newRow("1") << 1 << "ID_ViewNoteswithVerses";
        QTest::newRow("3") << 3 << "ID_ViewNotesOFF";
    }
    void startInOtherModesHidesNotesPane()
    {
        QFETCH(int, mode);
        QFETCH(QString, tool);
        // A start in mode 1 or 3 differs from a change made by command: the note pane is built
        // with the others and squeezed to under two pixels, so the splitter has three panes here
        // where notesViews() finds two.
        SaveSetting(QStringLiteral("options"), QStringLiteral("ShowNotes"), QString::number(mode));
        frmMain* m = startReader();
        QVERIFY(m);
        QCOMPARE(m->splitter->count(), 3);
        QVERIFY(m->splitter->pane(QStringLiteral("note"))->twipsHeight() < Twips::fromPixels(2));
        QVERIFY(m->toolbar->Tools(tool)->isChecked());
        m->RunToolCommand(QStringLiteral("ID_ViewNotesinPreviewPane"));
        // Since the pane was there all along, the command has to enlarge it to a fifth of the
        // height; adding one would make the count 4.
        QCOMPARE(m->splitter->count(), 3);
        const double height = m->splitter->twipsHeight();
        QVERIFY(qAbs(m->splitter->pane(QStringLiteral("note"))->twipsHeight() - 0.2 * height) < 0.05 * height);
        QVERIFY(m->rtfNote->isVisible());
    }

    void notesViewShowsFromVerseBefore_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("expected");
        // There is no verse before the first, so the page becomes the whole chapter, 36 verses in
        // John 3. From verse 5 the page begins one earlier, at verse 4.
        QTest::newRow("verse 1: whole chapter") << 1 << 1;
        QTest::newRow("verse 5: from 4") << 5 << 4;
    }
    void notesViewShowsFromVerseBefore()
    {
        QFETCH(int, from);
        QFETCH(int, expected);
        frmMain* m = startReader();
        QVERIFY(m);
        // Puts the record on the row's verse first, because the notes command works out its new
        // page from the current record.
        showFrom(m, 43, 3, from);
        m->RunToolCommand(QStringLiteral("ID_ViewNoteswithVerses"));
        QCOMPARE(position(), (Verse{43, 3, expected}));
        QCOMPARE(shownVerses(m).first(), (Verse{43, 3, expected}));
        if (from == 1) QCOMPARE(shownVerses(m).size(), 36);  // the whole chapter
    }

    void splitterSizesSavedWhenTheUserMovesThem()
    {
        frmMain* m = startReader();
        QVERIFY(m);
        // Sizing a pane from code stands in for the drag, and the signal below is sent by hand as
        // the splitter would after it. The expected values are read back from the panes, not taken
        // as 2400, because the width may have been rounded to whole pixels.
        m->splitter->pane(QStringLiteral("tree"))->setTwipsWidth(2400);
        emit m->splitter->paneResized();
        // Pane 0 is the tree, whose width is kept, and pane 1 the verses, whose height is kept.
        // Swapping panes in the splitter would silently swap what these two settings mean.
        QCOMPARE(setting("options", "splitterwidth"), QString::number(m->splitter->pane(0)->twipsWidth()));
        QCOMPARE(setting("options", "splittertop"), QString::number(m->splitter->pane(1)->twipsHeight()));
    }

    // ---- navigation ---------------------------------------------------------

    void moves_data()
    {
        QTest::addColumn<bool>("realKjv");
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("verse");  // 0: the page shows the whole chapter
        QTest::addColumn<QString>("tool");
        QTest::addColumn<int>("toBook");
        QTest::addColumn<int>("toChapter");
        QTest::addColumn<int>("toVerse");
        // A whole chapter counts its own verses. A page from a verse holds that verse and the 100
        // after it, hence 101, running on into later chapters where needed; near the end of the
        // Bible it is cut short.
        QTest::addColumn<int>("count");  // verses shown
        QTest::addColumn<QString>("message");
        const QString begin = QStringLiteral("You are at the beginning of the Bible.");
        const QString end = QStringLiteral("You are at the end of the Bible.");
        const QString firstBook = QStringLiteral("You are at the first book of the Bible already.");
        const QString lastBook = QStringLiteral("You are at the last book of the Bible already.");
        // The small Bible: three verses a chapter but Genesis 50 (26), John 3 (36), Revelation 22 (21).
        QTest::newRow("Genesis 1 previous verse") << false << 1 << 1 << 0 << "ID_PreviousVerse" << 1 << 1 << 1 << 3 << begin;
        QTest::newRow("Genesis 1 previous chapter") << false << 1 << 1 << 0 << "ID_PreviousChapter" << 1 << 1 << 1 << 3 << begin;
        // Moving by book has messages of its own, different from those for verses and chapters at
        // the same place.
        QTest::newRow("Genesis 1 previous book") << false << 1 << 1 << 0 << "ID_PreviousBook" << 1 << 1 << 1 << 3 << firstBook;
        // A step past the last chapter goes to chapter 1 of the next book, and the row after this
        // one goes back to the previous book's last chapter, Genesis 50, not its first.
        QTest::newRow("Genesis 50 next chapter") << false << 1 << 50 << 0 << "ID_NextChapter" << 2 << 1 << 1 << 3 << "";
        QTest::newRow("Exodus 1 previous chapter") << false << 2 << 1 << 0 << "ID_PreviousChapter" << 1 << 50 << 1 << 26 << "";
        QTest::newRow("Genesis 2 previous chapter") << false << 1 << 2 << 0 << "ID_PreviousChapter" << 1 << 1 << 1 << 3 << "";
        QTest::newRow("Revelation 22 next chapter") << false << 66 << 22 << 0 << "ID_NextChapter" << 66 << 22 << 1 << 21 << end;
        QTest::newRow("Revelation 22 next book") << false << 66 << 22 << 0 << "ID_NextBook" << 66 << 22 << 1 << 21 << lastBook;
        // Both moves by book land on chapter 1, whatever chapter was open: Psalm 5 leads to
        // Proverbs 1 or Job 1.
        QTest::newRow("Psalm 5 next book") << false << 19 << 5 << 0 << "ID_NextBook" << 20 << 1 << 1 << 3 << "";
        QTest::newRow("Psalm 5 previous book") << false << 19 << 5 << 0 << "ID_PreviousBook" << 18 << 1 << 1 << 3 << "";
        QTest::newRow("Revelation 22:19 next verse") << false << 66 << 22 << 19 << "ID_NextVerse" << 66 << 22 << 20 << 2 << "";
        // The move by verse stops at 22:20. Verse 21 is already on that page as the second of its
        // two verses, so the message comes and the page stays.
        QTest::newRow("Revelation 22:20 next verse") << false << 66 << 22 << 20 << "ID_NextVerse" << 66 << 22 << 20 << 2 << end;
        QTest::newRow("Revelation 22:21 next verse") << false << 66 << 22 << 21 << "ID_NextVerse" << 66 << 22 << 21 << 1 << end;
        QTest::newRow("Revelation 21 next chapter") << false << 66 << 21 << 0 << "ID_NextChapter" << 66 << 22 << 1 << 21 << "";
        // At the first chapter the command gives its message and leaves the page starting at verse
        // 2, with its 101 verses; it does not fall back to verse 1.
        QTest::newRow("Genesis 1:2 previous chapter") << false << 1 << 1 << 2 << "ID_PreviousChapter" << 1 << 1 << 2 << 101 << begin;
        // A move by one verse keeps the form of the page: it starts one verse earlier or later and
        // is again 101 verses long.
        QTest::newRow("John 3:16 previous verse") << false << 43 << 3 << 16 << "ID_PreviousVerse" << 43 << 3 << 15 << 101 << "";
        QTest::newRow("John 3:16 next verse") << false << 43 << 3 << 16 << "ID_NextVerse" << 43 << 3 << 17 << 101 << "";
        // John 3 has 36 verses in the fixture, so the next one is the first of chapter 4.
        QTest::newRow("John 3:36 next verse") << false << 43 << 3 << 36 << "ID_NextVerse" << 43 << 4 << 1 << 101 << "";
        QTest::newRow("Genesis 1:2 previous verse") << false << 1 << 1 << 2 << "ID_PreviousVerse" << 1 << 1 << 1 << 101 << "";
        // The real King James Version.
        QTest::newRow("KJV Genesis 50 next chapter") << true << 1 << 50 << 0 << "ID_NextChapter" << 2 << 1 << 1 << 22 << "";
        QTest::newRow("KJV Exodus 1 previous chapter") << true << 2 << 1 << 0 << "ID_PreviousChapter" << 1 << 50 << 1 << 26 << "";
        QTest::newRow("KJV Revelation 22:19 next verse") << true << 66 << 22 << 19 << "ID_NextVerse" << 66 << 22 << 20 << 2 << "";
        QTest::newRow("KJV Revelation 22:20 next verse") << true << 66 << 22 << 20 << "ID_NextVerse" << 66 << 22 << 20 << 2 << end;
        QTest::newRow("KJV Revelation 22 next chapter") << true << 66 << 22 << 0 << "ID_NextChapter" << 66 << 22 << 1 << 21 << end;
        QTest::newRow("KJV John 3:16 previous verse") << true << 43 << 3 << 16 << "ID_PreviousVerse" << 43 << 3 << 15 << 101 << "";
        // Psalm 119 has 176 verses, more than the 100 of a page. A chapter opened as a whole is
        // not cut at the page size.
        QTest::newRow("KJV Psalm 118 next chapter") << true << 19 << 118 << 0 << "ID_NextChapter" << 19 << 119 << 1 << 176 << "";
    }
    void moves()
    {
        QFETCH(bool, realKjv);
        QFETCH(int, book);
        QFETCH(int, chapter);
        QFETCH(int, verse);
        QFETCH(QString, tool);
        QFETCH(int, toBook);
        QFETCH(int, toChapter);
        QFETCH(int, toVerse);
        QFETCH(int, count);
        QFETCH(QString, message);
        frmMain* m = realKjv ? startRealKjv() : startReader();
        // Has to stand before the check of the pointer: without the real Bible the row is skipped,
        // while a fixture Bible that fails to start must still count as a failure.
        if (realKjv && !m) QSKIP("the real kjv.mdb is not installed (scripts/build-data.sh makes it)");
        QVERIFY(m);
        // The 101s in the table rest on this setting, so it is checked before they are.
        QCOMPARE(int(gVersesPerPage), 100);
        showFrom(m, book, chapter, verse);
        // Taken after the starting page is shown, to prove that a move which ends in a message
        // left the text alone.
        const QString before = m->rtfMain->Text();
        m->RunToolCommand(tool);
        // Rows with an empty message demand that no box came up at all, not just that some other
        // text was absent.
        QCOMPARE(fx->env().messages().prompts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty()) {
            QCOMPARE(fx->env().messages().boxes()[0].icon(), int(vbInformation));
            QCOMPARE(m->rtfMain->Text(), before);  // nothing else changes
        }
        QCOMPARE(position(), (Verse{toBook, toChapter, toVerse}));
        QCOMPARE(versesShown(m), count);
        // Verse numbers can be read back only from the fixture's own texts; for the real Bible the
        // record and the number of paragraphs have to do.
        if (!realKjv) QCOMPARE(shownVerses(m).first(), (Verse{toBook, toChapter, toVerse}));
    }

    void newUserOnTheRealKjv()
    {
        frmMain* m = startRealKjv();
        if (!m) QSKIP("the real kjv.mdb is not installed (scripts/build-data.sh makes it)");
        QVERIFY(m->windowState() & Qt::WindowMaximized);
        // The name comes from the list of installed Bibles, so the title follows whatever the real
        // file calls itself. The next check makes sure that the name isn't blank, as the
        // comparison would hold for a blank one too.
        QCOMPARE(m->windowTitle(), QStringLiteral("Scrivela ") + gBibleTranslations[0]);
        QVERIFY(!gBibleTranslations[0].isEmpty());
        QCOMPARE(position(), (Verse{1, 1, 1}));
        // Genesis 1 has 31 verses in the King James Version.
        QCOMPARE(versesShown(m), 31);
        QVERIFY(m->rtfMain->Text().contains(QStringLiteral("In the beginning God created the heaven and the earth.")));
        QCOMPARE(gShowNotes, 2);
        QCOMPARE(m->splitter->count(), 3);
        QVERIFY(m->rtfNote->isVisible());
        QCOMPARE(m->toolbar->Tools(QStringLiteral("ID_OpenBible"))->listIndex(), 0);
        QCOMPARE(m->rtfMain->verticalScrollBar()->value(), 0);  // from its first line
    }

    void nextChapterThroughTheWholeBible()
    {
        frmMain* m = startReader();
        QVERIFY(m);
        int steps = 0;
        for (int b = 1; b <= 66; ++b)
            for (int c = 1; c <= WholeBibleFixture::chapterCount(b); ++c) {
                // The place is checked before the click, so each pass tests the move made by the
                // pass before it and the first one tests the starting place.
                QCOMPARE(position(), (Verse{b, c, 1}));
                m->RunToolCommand(QStringLiteral("ID_NextChapter"));
                ++steps;
            }
        // 1189 chapters give 1189 clicks: 1188 of them move, and the last, made at Revelation 22,
        // brings the one message checked below. A message anywhere else would make that list
        // longer.
        QCOMPARE(steps, 1189);
        QCOMPARE(fx->env().messages().prompts(), QStringList{QStringLiteral("You are at the end of the Bible.")});
    }

    void movesUpdateNotesOnlyInMode2_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("1") << 1 << false;
        QTest::newRow("2") << 2 << true;
        QTest::newRow("3") << 3 << false;
    }
    void movesUpdateNotesOnlyInMode2()
    {
        QFETCH(int, mode);
        QFETCH(bool, replaced);
        frmMain* m = startReader();
        QVERIFY(m);
        // The mode is set directly in the global, without the menu command, so the panes keep
        // their layout and only the decision to refill the notes is tested.
        gShowNotes = mode;
        for (const char* move : {"ID_NextChapter", "ID_NextVerse", "ID_NextBook"}) {
            // A text that no page of notes would produce is put in anew before each move; if it is
            // still there afterwards, the move left the notes alone.
            m->rtfNote->setText(QStringLiteral("marker"));
            m->RunToolCommand(QLatin1String(move));
            QCOMPARE(m->rtfNote->Text() != QStringLiteral("marker"), replaced);
        }
        // A tree click always replaces it.
        m->rtfNote->setText(QStringLiteral("marker"));
        m->tree_NodeClick(QStringLiteral("43:3"));
        QVERIFY(m->rtfNote->Text() != QStringLiteral("marker"));
    }

    void treeClicks_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("chapter");
        // The two testament headings carry no place. The reader starts on Genesis 1, and a click
        // on either heading must leave it showing that chapter.
        QTest::newRow("Old Testament") << "Root1" << 1 << 1;
        QTest::newRow("New Testament") << "Root2" << 1 << 1;
        // A book's node has an "X" before its number and opens the first chapter; a chapter's node
        // gives book and chapter parted by a colon, and blanks around the numbers are ignored.
        QTest::newRow("Psalms") << "X19" << 19 << 1;
        QTest::newRow("John 3") << "43:3" << 43 << 3;
        QTest::newRow("blanks") << " 45 : 8 " << 45 << 8;
    }
    void treeClicks()
    {
        QFETCH(QString, key);
        QFETCH(int, book);
        QFETCH(int, chapter);
        frmMain* m = startReader();
        QVERIFY(m);
        m->tree_NodeClick(key);
        QCOMPARE(position(), (Verse{book, chapter, 1}));
        // In the table only John 3 differs from the usual three verses a chapter.
        QCOMPARE(shownVerses(m).size(), book == 43 && chapter == 3 ? 36 : 3);
        QVERIFY(fx->env().messages().boxes().empty());
    }

    void treeNodeClickedSignal()
    {
        frmMain* m = startReader();
        QVERIFY(m);
        // Sends the tree's own signal where the test above calls the handler, so a lost connection
        // between the two shows up here. Book 40 is Matthew.
        emit m->tree->nodeClicked(QStringLiteral("X40"));
        QCOMPARE(position(), (Verse{40, 1, 1}));
    }

    void movesWithoutAnOpenBibleDoNothing()
    {
        SaveSetting(QStringLiteral("Startupdatabase"), QStringLiteral("database"), QStringLiteral("99"));
        frmMain* m = startReader();
        QVERIFY(m);
        for (const char* tool : {"ID_NextChapter", "ID_PreviousChapter", "ID_NextVerse", "ID_PreviousVerse",
                                 "ID_NextBook", "ID_PreviousBook", "ID_ViewNotesOFF", "ID_ViewNotesinPreviewPane"})
            m->RunToolCommand(QLatin1String(tool));
        m->tree_NodeClick(QStringLiteral("43:3"));
        QVERIFY(m->isVisible());
    }

    // ---- dispatcher -----------------------------------------------------------

    void webTools_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("address");
        QTest::newRow("home") << "ID_HomePage" << makerAddress();
        QTest::newRow("contact") << "ID_ContactUs" << makerAddress(QStringLiteral("/"));
        QTest::newRow("support") << "ID_TechSupport" << makerAddress(QStringLiteral("/support"));
        QTest::newRow("order") << "ID_OrderCD" << makerAddress(QStringLiteral("/scrivela/order"));
        QTest::newRow("updates") << "ID_EMailMeWhenUpdatesCome" << makerAddress(QStringLiteral("/scrivela/forms/notified.html"));
    }
    void webTools()
    {
        QFETCH(QString, tool);
        QFETCH(QString, address);
        frmMain* m = startReader();
        QVERIFY(m);
        m->RunToolCommand(tool);
        // Opening an address is recorded by the test environment, and exactly one call is
        // expected. The cast gives both sides of QCOMPARE the same type, which the macro needs.
        QCOMPARE(int(fx->env().shellCalls().size()), 1);
        QCOMPARE(fx->env().shellCalls()[0].second, address);
    }

    void videos_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opened");
        QTest::newRow("no") << int(vbNo) << false;
        QTest::newRow("yes") << int(vbYes) << true;
    }
    void videos()
    {
        QFETCH(int, answer);
        QFETCH(bool, opened);
        frmMain* m = startReader();
        QVERIFY(m);
        // The answer must be laid ready first: the box is answered from the script while the
        // command is still running.
        fx->env().messages().answer(answer);
        m->RunToolCommand(QStringLiteral("ID_Videos"));
        const auto& boxes = fx->env().messages().boxes();
        QCOMPARE(boxes[0].prompt,
                 QStringLiteral("This feature is only available on the CD. Would you like to visit the CD Order Home Page?"));
        QCOMPARE(boxes[0].buttons(), int(vbYesNo));
        QCOMPARE(boxes[0].icon(), int(vbQuestion));
        // Compares two truths: one recorded call when the answer was Yes, and none when it was No.
        QCOMPARE(fx->env().shellCalls().size() == 1, opened);
        if (opened) QCOMPARE(fx->env().shellCalls()[0].second, makerAddress(QStringLiteral("/scrivela/order")));
    }

    void help()
    {
        frmMain* m = startReader();
        QVERIFY(m);
        // At first no help file exists in the test's folders, so the command reports that and
        // makes no viewer.
        m->RunToolCommand(QStringLiteral("ID_Contents"));
        QCOMPARE(fx->env().messages().prompts(),
                 QStringList{QStringLiteral("Error Can't find the help file. please reinstall the software (*.hlp)")});
        QCOMPARE(fx->env().messages().boxes()[0].icon(), int(vbCritical));
        QVERIFY(!HelpViewer::instance());

        // The program's help file, found in the data folders.
        const QString source = QStringLiteral(SCRIVELA_SOURCE_DIR "/data/help/scrivela.hlp");
        const QString installed = fx->env().dRoot() + QStringLiteral("/scrivela/scrivela.hlp");
        QDir().mkpath(QFileInfo(installed).absolutePath());
        // The file is put in place between two runs of the same command. The second run finds it,
        // so the search has to be made each time and a failed one must not be remembered.
        QVERIFY(QFile::copy(source, installed));
        m->RunToolCommand(QStringLiteral("ID_Contents"));
        // Still the one box from the first try: the second added none.
        QCOMPARE(fx->env().messages().prompts().size(), 1);
        HelpViewer* viewer = HelpViewer::instance();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->fileName(), installed);
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Scrivela Help"));
        QVERIFY(viewer->browser->toPlainText().contains(QStringLiteral("Contents")));
        // Every window of the program is described.
        const QString text = viewer->browser->toPlainText();
        for (const char* window : {"Search Verses", "Query Verses", "Notes Manager", "Search Your Notes",
                                   "Bookmark and Topic Organizer", "Compare Two Bibles", "The Apocrypha",
                                   "Greek New Testament", "Greek Lexicon", "Strong's Bible Reference",
                                   "Easton's Bible Encyclopedia", "Bible Names Dictionary",
                                   "Bible-Specific Words Dictionary", "Matthew Henry's Commentary",
                                   "Spurgeon's Morning and Evening Reader", "A Basic Time Line",
                                   "Story Browser and Comparison Tool", "Quick Info Window", "Open New Bible",
                                   "Add Bible Translations and Tools", "About"})
            QVERIFY2(text.contains(QLatin1String(window)), window);
        // A link inside the file moves within it; a web link goes to the browser.
        viewer->resize(600, 400);
        // Lets the new size take effect. The view is small so that the text is longer than the
        // window; without room to scroll, the jump to a link could not be seen in the scroll bar.
        QApplication::processEvents();
        emit viewer->browser->anchorClicked(QUrl(QStringLiteral("#stories")));
        QVERIFY(viewer->browser->verticalScrollBar()->value() > 0);
        viewer->showTableOfContents();
        QCOMPARE(viewer->browser->verticalScrollBar()->value(), 0);
        // Of the links clicked here, only the web address may be handed on. The jump within the
        // file and the "file:" address leave no recorded call, so the count below is 1.
        emit viewer->browser->anchorClicked(QUrl(QStringLiteral("https://example.org/x")));
        emit viewer->browser->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
        QCOMPARE(int(fx->env().shellCalls().size()), 1);
        QCOMPARE(fx->env().shellCalls()[0].second, QStringLiteral("https://example.org/x"));
        QVERIFY(viewer->findText(QStringLiteral("Strong's number")));
        // A hit is shown by selecting it, so a selection tells that the cursor really went to the
        // text found.
        QVERIFY(viewer->browser->textCursor().hasSelection());
        viewer->close();
    }

    void highlighterColours_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<int>("number");
        const char* ids[] = {"ID_Black1",      "ID_Blue2",       "ID_Cyan3",       "ID_Green4",     "ID_LightPurple5",
                             "ID_LightRed6",   "ID_Yellow7",     "ID_White8",      "ID_DarkBlue9",  "ID_DarkGreen10",
                             "ID_MidGreen11",  "ID_DarkPurple12", "ID_DarkRed13",  "ID_Brown14",    "ID_Grey15"};
        // The number at the end of each ID is the colour's number, and the list is in that order:
        // entry 0, "ID_Black1", gives 1 and entry 14, "ID_Grey15", gives 15. A new colour has to
        // keep the two in step.
        for (int i = 0; i < 15; ++i) QTest::newRow(ids[i]) << ids[i] << i + 1;
    }
    void highlighterColours()
    {
        QFETCH(QString, tool);
        QFETCH(int, number);
        frmMain* m = startReader();
        QVERIFY(m);
        const QString before = m->rtfMain->TextRTF();
        m->RunToolCommand(tool);
        QCOMPARE(int(gFontHighlightColorNumber), number);
        // Picking a colour only sets what the next highlight will use; text already on the page
        // keeps its formatting.
        QCOMPARE(m->rtfMain->TextRTF(), before);
        // The choice lives in the global until the exit, and closing the window is what writes it
        // to the settings.
        m->close();
        QCOMPARE(setting("options", "FontHighlightColorNumber"), QString::number(number));
    }

    void idsAreComparedExactly_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::newRow("cancel") << "ID_Cancel";
        QTest::newRow("menu title") << "ID_File";
        // Were case ignored, this ID would move to Genesis 2 and the next one would set colour 1,
        // and the checks on place and colour would fail.
        QTest::newRow("other case") << "id_nextchapter";
        QTest::newRow("colour in other case") << "ID_black1";
        QTest::newRow("unknown") << "ID_Nothing";
        QTest::newRow("empty") << "";
    }
    void idsAreComparedExactly()
    {
        QFETCH(QString, tool);
        frmMain* m = startReader();
        QVERIFY(m);
        m->RunToolCommand(tool);
        QCOMPARE(position(), (Verse{1, 1, 1}));
        // 3 is the colour in force after a start without a saved choice.
        QCOMPARE(int(gFontHighlightColorNumber), 3);
        QVERIFY(fx->env().messages().boxes().empty());
        QVERIFY(fx->env().shellCalls().empty());
        QVERIFY(!m->isUnloaded());
    }

    void toolClickSignalReachesTheDispatcher()
    {
        frmMain* m = startReader();
        QVERIFY(m);
        // Goes the way of a real click, through the tool's action and the tool bar's signal, where
        // most tests call RunToolCommand() directly.
        m->toolbar->Tools(QStringLiteral("ID_NextChapter"))->action()->trigger();
        QCOMPARE(position(), (Verse{1, 2, 1}));
    }

    void restoreToolbar()
    {
        frmMain* m = startReader();
        QVERIFY(m);
        QVERIFY(m->toolbar->setBarVisible(QStringLiteral("Tools"), false));
        // Without "good.cfg": no message, no change.
        m->RunToolCommand(QStringLiteral("ID_RestoreToolbar"));
        QVERIFY(!m->toolbar->isBarVisible(QStringLiteral("Tools")));
        QVERIFY(fx->env().messages().boxes().empty());
        // Puts "good.cfg" into the program folder, where the command looks for it. The same
        // command that did nothing a moment ago now brings the hidden bar back.
        QVERIFY(MainToolSet::writeGoodConfig(fx->env().programFolder()));
        m->RunToolCommand(QStringLiteral("ID_RestoreToolbar"));
        QVERIFY(m->toolbar->isBarVisible(QStringLiteral("Tools")));
    }

    void editTools()
    {
        frmMain* m = startReader();
        QVERIFY(m);
        m->RunToolCommand(QStringLiteral("ID_SelectAll"));
        QCOMPARE(m->rtfMain->SelLength(), int(m->rtfMain->Text().size()));
        m->RunToolCommand(QStringLiteral("ID_Copy"));
        // The pane parts its lines with carriage returns and the clipboard with line feeds, so one
        // is turned into the other first; blanks and line ends at either end are not compared.
        QCOMPARE(QGuiApplication::clipboard()->text().trimmed(),
                 m->rtfMain->Text().replace(QLatin1Char('\r'), QLatin1Char('\n')).trimmed());
    }

    void rightClickSelectsTheWordAndPopsUp()
    {
        frmMain* m = startReader();
        QVERIFY(m);
        m->rtfMain->setText(QStringLiteral("In the beginning, God created"));
        // "In the " takes up places 0 to 6 and "beginning" 7 to 15, so 9 is within the word. The
        // right click has to widen this bare caret to the whole word, without the comma after it.
        m->rtfMain->setSelStart(9);  // inside "beginning"
        m->rtfMain_MouseUp(Qt::RightButton, m->mapToGlobal(QPoint(50, 50)));
        QCOMPARE(m->rtfMain->SelText(), QStringLiteral("beginning"));
        QMenu* popup = m->toolbar->Tools(QStringLiteral("ID_MainPopUp"))->menu();
        // Can be checked straight after the call, so the menu must open without holding up the
        // handler until it is closed. It is hidden again by hand so that the next click starts
        // from a closed menu.
        QVERIFY(popup->isVisible());
        popup->hide();
        // A selection stays as it is, whatever it spans.
        m->rtfMain->setSelStart(0);
        // 16 characters are "In the beginning", three words; the click must not cut this down to
        // the word under the caret.
        m->rtfMain->setSelLength(16);
        m->rtfMain_MouseUp(Qt::RightButton, m->mapToGlobal(QPoint(50, 50)));
        QCOMPARE(m->rtfMain->SelText(), QStringLiteral("In the beginning"));
        popup->hide();
        // The left button pops up nothing.
        m->rtfMain->setSelStart(3);
        m->rtfMain_MouseUp(Qt::LeftButton, m->mapToGlobal(QPoint(50, 50)));
        QCOMPARE(m->rtfMain->SelLength(), 0);
        QVERIFY(!popup->isVisible());
    }

    void highlighterArrowPopsUpTheColours()
    {
        frmMain* m = startReader();
        QVERIFY(m);
        QMenu* colours = m->toolbar->Tools(QStringLiteral("ID_ColorPopupMenu"))->menu();
        // The colours belong to the highlighter's arrow alone. The handler is also called for
        // other tools, and for those it must do nothing.
        m->ShowHighlightColourMenu(m->toolbar->Tools(QStringLiteral("ID_FontColor")), 10, 10);
        QVERIFY(!colours->isVisible());
        m->ShowHighlightColourMenu(m->toolbar->Tools(QStringLiteral("ID_VerseHighlighter")), 10, 10);
        QVERIFY(colours->isVisible());
        colours->hide();
    }

    // ---- windows -----------------------------------------------------------------

    void windowToolsOpenOneInstance()
    {
        frmMain* m = startReader();
        QVERIFY(m);
        QMap<QString, int> made;
        // Each maker keeps the address of its own counter in the map. QMap stores its entries in
        // separate nodes, so adding further ones doesn't move those already handed out; a
        // container that moves its entries could not be used here.
        for (const char* id : kWindowTools) registerFake(QLatin1String(id), nullptr, &made[QLatin1String(id)]);
        for (const char* id : kWindowTools) {
            const QString tool = QLatin1String(id);
            m->RunToolCommand(tool);
            m->RunToolCommand(tool);
            // Two kinds of window, two rules: a modal one is closed after each showing and made
            // again, so two runs make 2; a modeless one stays open, and the second run only brings
            // it forward, so the count stays 1.
            const bool modal = tool == QLatin1String("ID_SearchVerses") || tool == QLatin1String("ID_SearchNotes");
            if (modal) {
                // Modal, owned by the main window; closed after each showing.
                QCOMPARE(made[tool], 2);
            } else {
                QCOMPARE(made[tool], 1);
                QWidget* w = WindowRegistry::openWindow(tool);
                QVERIFY2(w && w->isVisible(), id);
            }
        }
        // Two modal tools, each run twice. The fixture closes such a window itself instead of
        // waiting in a modal loop.
        QCOMPARE(fx->modalWindows.size(), 4);
        // A window closed by the user is made afresh the next time.
        WindowRegistry::openWindow(QStringLiteral("ID_Query"))->close();
        // A closed window is deleted later, by an event that nothing here would deliver. Once it
        // is sent, the registry must have let go of the window, and the next run makes a second
        // one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!WindowRegistry::openWindow(QStringLiteral("ID_Query")));
        m->RunToolCommand(QStringLiteral("ID_Query"));
        QCOMPARE(made[QStringLiteral("ID_Query")], 2);
    }

    void unregisteredWindowToolsDoNothing()
    {
        frmMain* m = startReader();
        QVERIFY(m);
        // Counts hidden windows too, so even a window that was made and never shown would be
        // noticed.
        const int windows = int(QApplication::topLevelWidgets().size());
        for (const char* id : kWindowTools) m->RunToolCommand(QLatin1String(id));
        for (const char* id : {"ID_mnuEastons", "ID_mnuNames", "ID_mnuBibleWordsDictionary", "ID_mnuCommentary",
                               "ID_GreekLexicon", "ID_mnuThesaurus"})
            m->RunToolCommand(QLatin1String(id));
        QCOMPARE(int(QApplication::topLevelWidgets().size()), windows);
        QVERIFY(fx->env().messages().boxes().empty());
    }

    void windowThatGivesUpLeavesTheMainWindow()
    {
        frmMain* m = startReader();
        QVERIFY(m);
        // These two makers are added directly and not through registerFake(), so their IDs have to
        // be noted by hand for cleanup().
        registered << QStringLiteral("ID_TheApocrypha");
        WindowRegistry::addWindow(QStringLiteral("ID_TheApocrypha"), [](QWidget*) -> QWidget* { return nullptr; });
        registered << QStringLiteral("ID_Time");
        // The return type has to be written out: a lambda that only throws would be taken to
        // return nothing and would not fit the registry's maker. The exception must be caught on
        // the way and its text shown to the user.
        WindowRegistry::addWindow(QStringLiteral("ID_Time"), [](QWidget*) -> QWidget* { throw std::runtime_error("broken"); });
        // Drops whatever start-up may have left, so that the checks count only boxes from the two
        // commands below.
        fx->env().messages().clear();
        m->RunToolCommand(QStringLiteral("ID_TheApocrypha"));
        // A window that gave up has said why itself: nothing more.
        QVERIFY(fx->env().messages().boxes().empty());
        m->RunToolCommand(QStringLiteral("ID_Time"));
        // One that fails while opening: one box, the tool and the reason.
        QCOMPARE(fx->env().messages().prompts(), QStringList{QStringLiteral("\"Time Line\" can't be opened.\n\nbroken")});
        // Neither failure may leave an entry behind that passes for an open window, or later
        // clicks on the tool would try to bring it forward.
        QVERIFY(!WindowRegistry::openWindow(QStringLiteral("ID_TheApocrypha")));
        QVERIFY(!WindowRegistry::openWindow(QStringLiteral("ID_Time")));
        QCOMPARE(position(), (Verse{1, 1, 1}));
        QVERIFY(m->isVisible());
    }

    void lookUpsRunTheirRegisteredActions()
    {
        frmMain* m = startReader();
        QVERIFY(m);
        QStringList ran;
        for (const char* id : {"ID_mnuEastons", "ID_mnuNames", "ID_mnuBibleWordsDictionary", "ID_mnuCommentary",
                               "ID_GreekLexicon", "ID_mnuThesaurus"}) {
            const QString tool = QLatin1String(id);
            registered << tool;
            // The list is captured by reference because the actions run later, while the tool's
            // name is copied, as the loop's variable is gone by the time PopupEastons() runs the
            // first action again.
            WindowRegistry::addAction(tool, [&ran, tool] { ran << tool; });
            m->RunToolCommand(tool);
        }
        // Takes the same registered action as "ID_mnuEastons", which therefore appears a second
        // time, as the last of seven entries.
        m->PopupEastons();
        QCOMPARE(ran, QStringList({"ID_mnuEastons", "ID_mnuNames", "ID_mnuBibleWordsDictionary", "ID_mnuCommentary",
                                   "ID_GreekLexicon", "ID_mnuThesaurus", "ID_mnuEastons"}));
    }

    void aboutBoxIsModelessAndSingle()
    {
        frmMain* m = startReader();
        QVERIFY(m);
        m->RunToolCommand(QStringLiteral("ID_About"));
        auto* about = qobject_cast<frmAbout*>(WindowRegistry::openWindow(QStringLiteral("ID_About")));
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QVERIFY(!about->isModal());
        m->RunToolCommand(QStringLiteral("ID_About"));
        // The same pointer proves that the second command found the open window and made no other.
        QCOMPARE(WindowRegistry::openWindow(QStringLiteral("ID_About")), about);
        QVERIFY(fx->modalWindows.isEmpty());
        about->close();
    }

    // ---- exit sequence -------------------------------------------------------------

    void exitWritesEverySetting()
    {
        frmMain* m = startReader();
        QVERIFY(m);
        // Moves to Romans 8 so that the place written at exit differs from the one a new user
        // starts on.
        m->tree_NodeClick(QStringLiteral("45:8"));
        // The values are changed directly in the globals, which is where the exit takes them from.
        // Several differ from the defaults seen in other tests, such as notes mode 2, colour 3 and
        // 100 verses, so an exit that wrote defaults would be found out.
        gShowNotes = 1;
        gFontName = QStringLiteral("DejaVu Serif");
        gFontSize = 14;
        gFontColorNumber = 4;
        gFontHighlightColorNumber = 7;
        gShowHighLight = false;
        gDisplayIndent = 0;
        gDisplayChapterVerse = QStringLiteral("2");
        gVersesPerPage = 50;
        gShowAllReference = true;
        m->RunToolCommand(QStringLiteral("ID_Exit"));
        QVERIFY(m->isUnloaded());
        QCOMPARE(setting("StartupBook", "database"), QStringLiteral("45"));
        QCOMPARE(setting("StartupChapter", "database"), QStringLiteral("8"));
        QCOMPARE(setting("options", "ShowNotes"), QStringLiteral("1"));
        QCOMPARE(setting("options", "fontname"), QStringLiteral("DejaVu Serif"));
        QCOMPARE(setting("options", "FontSize"), QStringLiteral("14"));
        QCOMPARE(setting("options", "FontColorNumber"), QStringLiteral("4"));
        QCOMPARE(setting("options", "FontHighlightColorNumber"), QStringLiteral("7"));
        // Truth values are stored as the words "True" and "False", not as 1 and 0; the reader of
        // these settings has to expect the same.
        QCOMPARE(setting("options", "ShowHighLight"), QStringLiteral("False"));
        QCOMPARE(setting("options", "DisplayIndent"), QStringLiteral("0"));
        QCOMPARE(setting("options", "DisplayChapterVerse"), QStringLiteral("2"));
        QCOMPARE(setting("options", "VersesPerPage"), QStringLiteral("50"));
        QCOMPARE(setting("options", "ShowAllReference"), QStringLiteral("True"));
        QCOMPARE(setting("options", "FontColorLong"), QStringLiteral("<none>"));
        QCOMPARE(setting("max", "max"), QStringLiteral("yes"));  // it was maximised
        // While the window is maximised its rectangle is not written, so the size of the whole
        // screen never replaces the user's normal one.
        QCOMPARE(setting("Settings", "MainWidth"), QStringLiteral("<none>"));
        QVERIFY(QFileInfo::exists(frmMain::layoutFile()));
        // Once per run.
        SaveSetting(QStringLiteral("StartupBook"), QStringLiteral("database"), QStringLiteral("2"));
        // Both ways into the exit are tried again after the book was set to 2 by hand. A second
        // pass would write 45 over it.
        m->Form_Unload();
        m->close();
        QCOMPARE(setting("StartupBook", "database"), QStringLiteral("2"));
        // The next start reads it all back (with the book written since).
        m = fx->start();
        QVERIFY(m);
        // The chapter 8 saved at exit is joined with the book 2 written afterwards: Exodus 8.
        QCOMPARE(position(), (Verse{2, 8, 1}));
        QCOMPARE(gShowNotes, 1);
        QCOMPARE(gFontSize, 14);
        QCOMPARE(int(gFontHighlightColorNumber), 7);
    }

    void placementAtExit_data()
    {
        QTest::addColumn<QPoint>("at");     // twips
        QTest::addColumn<QSize>("size");    // twips
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        QTest::newRow("left 50") << QPoint(50, 300) << QSize(9000, 6000) << "<none>" << "300";
        QTest::newRow("both inside") << QPoint(1500, 1200) << QSize(9000, 6000) << "1500" << "1200";
        QTest::newRow("top 0") << QPoint(1500, 0) << QSize(9000, 6000) << "1500" << "<none>";
    }
    void placementAtExit()
    {
        QFETCH(QPoint, at);
        QFETCH(QSize, size);
        QFETCH(QString, left);
        QFETCH(QString, top);
        // Fixes the scale at 15 twips to the pixel, so 9000 by 6000 becomes exactly 600 by 400
        // pixels and turns back without a loss. On another screen scale the rounding could change
        // the saved numbers.
        Twips::setDpiForTests(96);
        frmMain* m = startReader();
        QVERIFY(m);
        // A new user's window starts maximised; it must be made normal first, or the exit would
        // leave its rectangle out of the settings.
        m->setWindowState(Qt::WindowNoState);
        m->setGeometry(Twips::toPixels(at.x()), Twips::toPixels(at.y()), Twips::toPixels(size.width()),
                       Twips::toPixels(size.height()));
        const QRect frame = m->frameGeometry();
        // The window is closed while the fixed scale is still in force, since the exit turns the
        // pixels back into twips. The frame had to be read before that.
        m->close();
        Twips::setDpiForTests(0);
        const QString expectLeft = left == QLatin1String("<none>") ? left : QString::number(Twips::fromPixels(frame.x()));
        const QString expectTop = top == QLatin1String("<none>") ? top : QString::number(Twips::fromPixels(frame.y()));
        QCOMPARE(setting("Settings", "MainLeft"), expectLeft);
        QCOMPARE(setting("Settings", "MainTop"), expectTop);
        // The size is that of the window without its frame, as given to setGeometry(), while the
        // left and top come from the frame.
        QCOMPARE(setting("Settings", "MainWidth"), QString::number(size.width()));
        QCOMPARE(setting("Settings", "MainHeight"), QString::number(size.height()));
        QCOMPARE(setting("max", "max"), QStringLiteral("no"));
        // The next start opens on that rectangle, not maximised.
        m = fx->start();
        QVERIFY(m);
        QVERIFY(!(m->windowState() & Qt::WindowMaximized));
    }

    void exitUnloadsOtherWindowsNewestFirstBeforeTheNotice()
    {
        if (!fx->installFixtureBible()) QFAIL("no fixture");
        // Only the new-feature notice is marked as seen. startReader() isn't used because it would
        // mark the update notice too, and that is the one expected at the exit.
        SaveSetting(QStringLiteral("new"), QStringLiteral("gospel"), QStringLiteral("yes"));
        frmMain* m = fx->start();
        QVERIFY(m);
        QStringList log;
        registerFake(QStringLiteral("ID_Query"), &log);
        registerFake(QStringLiteral("ID_Time"), &log);
        registerFake(QStringLiteral("ID_Strong'sReference"), &log);
        // Loaded as first, second and third: Query, Time, Strong's. The exit must close them in
        // the reverse order.
        m->RunToolCommand(QStringLiteral("ID_Query"));
        m->RunToolCommand(QStringLiteral("ID_Time"));
        m->RunToolCommand(QStringLiteral("ID_Strong'sReference"));
        // A window the user brought forward again is still the third loaded.
        m->RunToolCommand(QStringLiteral("ID_Query"));
        // The notice writes into the same list as the closing windows, so one comparison settles
        // both their order and its place after them.
        fx->onModal = [&log](QWidget* w) {
            if (qobject_cast<frmNotify*>(w)) log << QStringLiteral("notice");
        };
        m->close();
        QCOMPARE(log, QStringList({"ID_Strong'sReference", "ID_Time", "ID_Query", "notice"}));
        // The key contains the version, so the notice is silenced for this version only and a
        // later one can show its own.
        QCOMPARE(setting("notified", qPrintable(NotifiedVersionKey())), QStringLiteral("yes"));
        // The next exit of this version shows no notice.
        m = fx->start();
        QVERIFY(m);
        // The fixture's list runs on over both starts, and the first exit left the notice in it.
        fx->modalWindows.clear();
        m->close();
        QVERIFY(fx->modalWindows.isEmpty());
    }

    // ---- every tool of the tool set ------------------------------------------------

    void everyToolClickLeavesAWorkingReader_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("bibleOpen");
        // Rows are made from the program's own table of tools, so a new tool is tested without a
        // change here. Combo boxes are left out, as they are worked by choosing from a list and
        // not by a click.
        for (const bool open : {true, false})
            for (const ToolTable::Tool& t : MainToolSet::table().tools)
                if (t.kind != ToolKind::ComboBox)
                    QTest::addRow("%s%s", qPrintable(t.id), open ? "" : " without a Bible") << t.id << open;
    }
    void everyToolClickLeavesAWorkingReader()
    {
        QFETCH(QString, tool);
        QFETCH(bool, bibleOpen);
        // Bible 99: nothing is open, the panes are empty.
        if (!bibleOpen) SaveSetting(QStringLiteral("Startupdatabase"), QStringLiteral("database"), QStringLiteral("99"));
        frmMain* m = startReader();
        QVERIFY(m);
        if (bibleOpen) showFrom(m, 43, 3, 16);
        // Every box is answered No, every dialog cancelled.
        for (int i = 0; i < 8; ++i) fx->env().messages().answer(vbNo);
        QList<CommonDialog::Kind> dialogs;
        // Returning false stands for Cancel. The kinds are collected so that the end of the test
        // can tell whether a help dialog was asked for.
        CommonDialog::setResponder([&dialogs](CommonDialog::Kind kind, CommonDialog& d) {
            dialogs << kind;
            d.FileName.clear();
            return false;
        });
        m->toolbar->Tools(tool)->action()->trigger();  // the user's click
        QApplication::processEvents();
        // A modal window still open at this point would block the user's next click on the reader.
        QVERIFY(!QApplication::activeModalWidget());
        // The exit is the one tool after which there is no reader left to test, so the checks stop
        // here with what it wrote.
        if (tool == QLatin1String("ID_Exit")) {
            QVERIFY(m->isUnloaded());
            QCOMPARE(setting("max", "max"), QStringLiteral("yes"));
            if (bibleOpen) QCOMPARE(setting("StartupBook", "database"), QStringLiteral("43"));
            return;
        }
        QVERIFY(!m->isUnloaded());
        QVERIFY(m->isVisible());
        QCOMPARE(gMainForm, m);
        // A help dialog only where help was asked for; the others cancelled.
        for (CommonDialog::Kind kind : dialogs) QVERIFY(kind != CommonDialog::Kind::Help);
        // Windows the tool left open go with the test.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != m && w->isVisible()) w->close();
        if (!bibleOpen) {
            // The user picks a Bible from the list and reads on.
            Tool* list = m->toolbar->Tools(QStringLiteral("ID_OpenBible"));
            QVERIFY(list->setListIndex(0));
            // Choosing an entry from code only marks it in the list; the change of Bible that a
            // user's choice would bring has to be run by hand.
            m->ChangeBibleFromCombo(list);
            m->tree_NodeClick(QStringLiteral("43:3"));
        }
        // The reader still reads and moves.
        QVERIFY(!m->rtfMain->Text().trimmed().isEmpty());
        const Verse at = position();
        QVERIFY(at.book >= 1 && at.book <= 66);
        fx->env().messages().clear();
        m->RunToolCommand(QStringLiteral("ID_NextChapter"));
        // The place may have been moved by the tool under test, so only a change is asked for, not
        // a fixed place. From John 3 no single move reaches the end of the Bible, so a box here
        // would mean trouble.
        QVERIFY(position() != at);
        QVERIFY(fx->env().messages().boxes().empty());
    }

    void commandsReachWhatTheyRun_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("reached");  // dialog kind, modal window or window class
        // The number is the dialog's kind as an integer. Reordering that enumeration would change
        // these rows even though the commands still worked.
        QTest::newRow("save") << "ID_SaveVerses" << "dialog 0";
        QTest::newRow("print") << "ID_Print" << "dialog 2";
        QTest::newRow("font") << "ID_FontStyle" << "dialog 3";
        QTest::newRow("colour") << "ID_FontColor" << "dialog 4";
        QTest::newRow("chooser") << "ID_OpenNewBible" << "modal frmOpenNewBible";
        QTest::newRow("mail") << "ID_Email" << "modal frmEmail";
        QTest::newRow("add-ons") << "ID_AddNewBible" << "window frmAddBibles";
        QTest::newRow("customise") << "ID_CustomizeToolbar" << "window ToolCustomizeDialog";
        QTest::newRow("about") << "ID_About" << "window frmAbout";
    }
    void commandsReachWhatTheyRun()
    {
        QFETCH(QString, tool);
        QFETCH(QString, reached);
        frmMain* m = startReader();
        QVERIFY(m);
        QStringList got;
        CommonDialog::setResponder([&got](CommonDialog::Kind kind, CommonDialog&) {
            got << QStringLiteral("dialog %1").arg(int(kind));
            return false;
        });
        fx->env().messages().answer(vbOK);
        const QWidgetList shown = QApplication::topLevelWidgets();
        // Windows that were there before, the main window among them, are remembered so that only
        // those opened by the command are named below.
        const QSet<QWidget*> before(shown.begin(), shown.end());
        m->RunToolCommand(tool);
        for (const QString& w : fx->modalWindows) got << QStringLiteral("modal ") + w;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!before.contains(w) && w->isVisible()) {
                // The class name comes from Qt's own class information, so a window class without
                // Q_OBJECT would be reported under the name of its base class.
                got << QStringLiteral("window ") + QString::fromLatin1(w->metaObject()->className());
                w->close();
            }
        // The list must hold exactly one entry: the command reaches what it should and opens
        // nothing besides.
        QCOMPARE(got, QStringList{reached});
        // The tool bar is usable again afterwards.
        QVERIFY(m->toolbar->isEnabled());
    }

    void idsInAnotherCaseDoNothing()
    {
        frmMain* m = startReader();
        QVERIFY(m);
        const QString page = m->rtfMain->Text();
        const int windows = int(QApplication::topLevelWidgets().size());
        for (const ToolTable::Tool& t : MainToolSet::table().tools) {
            // Four near misses of each ID: for "ID_Copy" they are "id_copy", "ID_COPY", "ID_Copy"
            // with a blank after it, and "Copy" without its first three characters. The dispatcher
            // must neither trim nor complete a name.
            for (const QString& id : {t.id.toLower(), t.id.toUpper(), t.id + QLatin1Char(' '), t.id.mid(3)}) {
                m->RunToolCommand(id);
                QVERIFY2(!m->isUnloaded(), qPrintable(id));
                QCOMPARE(gShowNotes, 2);
                QCOMPARE(m->splitter->count(), 3);
                QCOMPARE(int(gFontHighlightColorNumber), 3);
                QCOMPARE(position(), (Verse{1, 1, 1}));
                // Comparing the whole text catches a command that changed the page without moving
                // the record.
                QCOMPARE(m->rtfMain->Text(), page);
                QVERIFY2(fx->env().messages().boxes().empty(), qPrintable(id));
                QVERIFY2(fx->env().shellCalls().empty(), qPrintable(id));
                QVERIFY2(fx->modalWindows.isEmpty(), qPrintable(id));
                QCOMPARE(int(QApplication::topLevelWidgets().size()), windows);
            }
        }
    }

    void emailSendsTheWholePaneEvenWithASelection()
    {
        frmMain* m = startReader();
        QVERIFY(m);
        // Five characters are selected beforehand, to show that the mail doesn't take the
        // selection in place of the page.
        m->rtfMain->setSelStart(2);
        m->rtfMain->setSelLength(5);
        QString mailed;
        // The text is copied while the window is being shown; the fixture closes the window right
        // after this call, so the pointer must not be kept.
        fx->onModal = [&mailed](QWidget* w) {
            if (auto* mail = qobject_cast<frmEmail*>(w)) mailed = mail->Message;
        };
        m->RunToolCommand(QStringLiteral("ID_Email"));
        QCOMPARE(fx->modalWindows, QStringList{QStringLiteral("frmEmail")});
        QCOMPARE(mailed, m->rtfMain->Text());
        // 1:3 is the last verse of the fixture's Genesis 1, so the message reaches to the end of
        // the page.
        QVERIFY(mailed.contains(QStringLiteral("Book1 1:3 text")));
    }

    void videosAnsweredNoOpensNothing()
    {
        frmMain* m = startReader();
        QVERIFY(m);
        const int windows = int(QApplication::topLevelWidgets().size());
        fx->env().messages().answer(vbNo);
        m->RunToolCommand(QStringLiteral("ID_Videos"));
        // One box, the question itself: a No must not bring a second one.
        QCOMPARE(int(fx->env().messages().boxes().size()), 1);
        QVERIFY(fx->env().shellCalls().empty());
        QVERIFY(fx->modalWindows.isEmpty());
        QCOMPARE(int(QApplication::topLevelWidgets().size()), windows);
    }

    void restoreWithoutGoodConfigChangesNothing()
    {
        frmMain* m = startReader();
        QVERIFY(m);
        QVERIFY(m->toolbar->setBarVisible(QStringLiteral("Search"), false));
        // Taken before the command, because a failed restore might also empty or reorder a bar
        // whose visibility it never touched.
        const QStringList standard = m->toolbar->barItems(QStringLiteral("Standard"));
        // A folder of that name is no configuration file either.
        QDir().mkpath(fx->env().programFolder() + QStringLiteral("/good.cfg"));
        // The name exists now, but as a folder, so a mere test for existence would not be enough;
        // the command must leave the bars as they are and say nothing.
        m->RunToolCommand(QStringLiteral("ID_RestoreToolbar"));
        QVERIFY(!m->toolbar->isBarVisible(QStringLiteral("Search")));
        QCOMPARE(m->toolbar->barItems(QStringLiteral("Standard")), standard);
        QVERIFY(fx->env().messages().boxes().empty());
    }

    // ---- exit sequence order -------------------------------------------------------

    void exitSequenceRunsInItsOrder()
    {
        if (!fx->installFixtureBible()) QFAIL("no fixture");
        SaveSetting(QStringLiteral("new"), QStringLiteral("gospel"), QStringLiteral("yes"));
        frmMain* m = fx->start();
        QVERIFY(m);
        m->tree_NodeClick(QStringLiteral("45:8"));
        // There must be no layout file yet, because its appearance is the mark by which the
        // closing window below tells whether the layout has already been saved.
        QVERIFY(!QFileInfo::exists(frmMain::layoutFile()));
        QStringList log;
        registered << QStringLiteral("ID_Query");
        WindowRegistry::addWindow(QStringLiteral("ID_Query"), [&log](QWidget*) {
            return new ClosingWindow([&log] {
                // Evaluated when the window closes, not when it is made; the result goes into the
                // list that the notice also writes to.
                log << (QFileInfo::exists(frmMain::layoutFile()) ? QStringLiteral("closed after layout")
                                                                 : QStringLiteral("closed before layout"));
            });
        });
        m->RunToolCommand(QStringLiteral("ID_Query"));
        fx->onModal = [&log](QWidget* w) {
            if (!qobject_cast<frmNotify*>(w)) return;
            // The placement, position and display settings come after the notice.
            log << QStringLiteral("notice max=%1 book=%2 notes=%3")
                       .arg(setting("max", "max"), setting("StartupBook", "database"), setting("options", "ShowNotes"));
        };
        m->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Together the two entries fix the order: the layout is saved, then the other windows
        // close, then the notice appears with max, book and notes mode still unwritten, and only
        // after it are those settings stored.
        QCOMPARE(log, QStringList({QStringLiteral("closed after layout"),
                                   QStringLiteral("notice max=<none> book=<none> notes=<none>")}));
        QCOMPARE(setting("max", "max"), QStringLiteral("yes"));
        QCOMPARE(setting("StartupBook", "database"), QStringLiteral("45"));
        QCOMPARE(setting("options", "ShowNotes"), QStringLiteral("2"));
    }

    // A layout that can't be saved is a small loss; the steps after it, which store the place and
    // the display settings, must still run and without a box.
    void exitGoesOnWhenTheLayoutCannotBeSaved()
    {
        // "main.txt" is a folder: it can be neither loaded nor written.
        QVERIFY(QDir().mkpath(frmMain::layoutFile()));
        frmMain* m = startReader();
        QVERIFY(m);
        QVERIFY(m->toolbar->isBarVisible(QStringLiteral("Tools")));
        m->tree_NodeClick(QStringLiteral("43:3"));
        m->close();
        QVERIFY(m->isUnloaded());
        // The folder is still there: the failed save neither removed nor replaced it.
        QVERIFY(QFileInfo(frmMain::layoutFile()).isDir());
        QCOMPARE(setting("max", "max"), QStringLiteral("yes"));
        QCOMPARE(setting("StartupBook", "database"), QStringLiteral("43"));
        QCOMPARE(setting("StartupChapter", "database"), QStringLiteral("3"));
        QCOMPARE(setting("options", "VersesPerPage"), QStringLiteral("100"));
        QVERIFY(fx->env().messages().boxes().empty());
    }

    void closingKeepsTheSavedRectangle_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("max");
        QTest::addColumn<bool>("leftKept");
        QTest::addColumn<bool>("restKept");
        QTest::newRow("maximised") << int(Qt::WindowMaximized) << "yes" << true << true;
        // A minimised window counts like a maximised one: "yes" is stored and the saved rectangle
        // stays, since a minimised window has no useful place of its own.
        QTest::newRow("minimised") << int(Qt::WindowMinimized) << "yes" << true << true;
        // A left edge of 50 twips is not saved, so the old value stays, while the top of 3000 and
        // the size replace theirs.
        QTest::newRow("normal at left 50") << int(Qt::WindowNoState) << "no" << true << false;
    }
    void closingKeepsTheSavedRectangle()
    {
        QFETCH(int, state);
        QFETCH(QString, max);
        QFETCH(bool, leftKept);
        QFETCH(bool, restKept);
        Twips::setDpiForTests(96);
        frmMain* m = startReader();
        QVERIFY(m);
        // Written after the start, so they don't affect where the window opens. 4321 matches none
        // of the numbers used below, so finding it at the end means that the exit left that key
        // alone.
        for (const char* key : {"MainLeft", "MainTop", "MainWidth", "MainHeight"})
            SaveSetting(QStringLiteral("Settings"), QLatin1String(key), QStringLiteral("4321"));
        m->setWindowState(Qt::WindowNoState);
        // Set while the window is normal; the state under test comes afterwards, as it would when
        // a user minimises a window already in place.
        m->setGeometry(Twips::toPixels(50), Twips::toPixels(3000), Twips::toPixels(9000), Twips::toPixels(6000));
        m->setWindowState(Qt::WindowStates(state));
        // Makes sure that the platform really took on the state, since otherwise the minimised row
        // would test a normal window.
        QCOMPARE(m->isMinimized(), state == int(Qt::WindowMinimized));
        m->close();
        Twips::setDpiForTests(0);
        QCOMPARE(setting("max", "max"), max);
        QCOMPARE(setting("Settings", "MainLeft") == QLatin1String("4321"), leftKept);
        QCOMPARE(setting("Settings", "MainTop") == QLatin1String("4321"), restKept);
        QCOMPARE(setting("Settings", "MainWidth") == QLatin1String("4321"), restKept);
        QCOMPARE(setting("Settings", "MainHeight") == QLatin1String("4321"), restKept);
        if (!restKept) QCOMPARE(setting("Settings", "MainWidth"), QStringLiteral("9000"));
    }

    void hugeNumbersInTheSettingsStartAllTheSame_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // Readable as a floating-point number but outside any integer's range. Converting such a
        // value to int is undefined in C++, so the program must limit it first, in either
        // direction.
        QTest::newRow("left") << "Settings" << "MainLeft" << "1e300";
        QTest::newRow("width") << "Settings" << "MainWidth" << "1e300";
        QTest::newRow("height negative") << "Settings" << "MainHeight" << "-1e300";
        QTest::newRow("splitter top") << "options" << "splittertop" << "1e300";
        QTest::newRow("splitter width") << "options" << "splitterwidth" << "-1e300";
        QTest::newRow("book") << "StartupBook" << "database" << "1e300";
        // Over 2147483647, the largest 32-bit int, though written as a plain whole number.
        QTest::newRow("chapter") << "StartupChapter" << "database" << "99999999999";
        QTest::newRow("Bible") << "Startupdatabase" << "database" << "1e300";
        QTest::newRow("Bible negative") << "Startupdatabase" << "database" << "-2";
        QTest::newRow("notes mode") << "options" << "ShowNotes" << "1e300";
    }
    void hugeNumbersInTheSettingsStartAllTheSame()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        frmMain* m = startWithSetting(section, key, value);
        QVERIFY(m);
        QVERIFY(m->isVisible());
        QVERIFY(m->width() >= m->minimumWidth());
        // The largest width Qt allows for a widget. A huge saved width has to end at or below it.
        QVERIFY(m->width() <= QWIDGETSIZE_MAX);
        // The user can still go to a chapter and choose a Bible.
        m->toolbar->Tools(QStringLiteral("ID_OpenBible"))->setListIndex(0);
        // Needed because choosing the entry from code does not itself change the Bible. The click
        // on John 3 then shows that the list and the tree both still work, whichever setting was
        // bad.
        m->ChangeBibleFromCombo(m->toolbar->Tools(QStringLiteral("ID_OpenBible")));
        m->tree_NodeClick(QStringLiteral("43:3"));
        QCOMPARE(position(), (Verse{43, 3, 1}));
        m->close();
        QVERIFY(m->isUnloaded());
    }

    void statusTextComesFromTheBibleStore()
    {
        frmMain* m = startReader();
        QVERIFY(m);
        // Puts in a text that differs from "Ready", so the check can only hold if opening a Bible
        // writes to the panel again. The store is called directly, which shows that its status
        // reaches the window without a command from it.
        m->sbStatusBar->setPanelText(1, QStringLiteral("Status: Searching..."));
        gDatabase->OpenDatabase(QStringLiteral("kjv.mdb"));
        QCOMPARE(m->sbStatusBar->panelText(1), QStringLiteral("Status: Ready"));
    }
};

// Makes the main function with a QApplication, which the widgets need, and runs the private slots.
// The include after it brings in Qt's generated code, as the test class with Q_OBJECT is declared
// in a source file and not in a header.
QTEST_MAIN(tst_frmMain)
#include "tst_frmMain.moc"
