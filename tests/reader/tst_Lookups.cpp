// The right click on the verse pane and the look-ups of its popup: the word
// taken at the caret, and each look-up's answer in the quick-info window, or
// nothing after its store's warning, offer or damaged-file message.
#include "DictionaryFixture.h"
#include "GreekFixture.h"
#include "MainWindowFixture.h"
#include "WorksFixture.h"
#include "support/BibleFileWriter.h"
#include "core/BibleVerses.h"
#include "core/Globals.h"
#include "core/Thesaurus.h"
#include "core/objDatabase.h"
#include "platform/controls/ActiveToolBar.h"
#include "platform/controls/Tool.h"
#include "platform/richtext/RichTextBox.h"
#include "reader/frmMain.h"
#include "reader/frmMessage.h"
#include "platform/services/SettingsStore.h"
#include "reference/LookupActions.h"
#include "texts/GreekLookup.h"

#include <QApplication>
#include <QMenu>
#include <QtTest>

namespace {
// Book number of Mark. The small Bible calls it "Book41" on the page, while the real one uses its
// name.
constexpr int kMark = 41;

// A small utils.mdb with both dictionaries' tables.
bool writeUtils(const QString& folder)
{
    const QString path = folder + QStringLiteral("/utils.mdb");
    // CREATE TABLE fails when the table exists, so a file left from before is removed.
    QFile::remove(path);
    BibleFileWriter writer(path);
    // The first step that fails ends the chain with false. In tblDictionary, Abba comes before
    // Abaddon, which is not alphabetical, so a test can tell table order from sorted order.
    // "Letting" is there to show that the words dictionary does not accept a mere beginning such
    // as "Lett".
    return writer.isOpen() &&
           writer.exec({QStringLiteral("CREATE TABLE tblDictionary (id INTEGER PRIMARY KEY, name TEXT, description TEXT)"),
                        QStringLiteral("CREATE TABLE tblwordsdictionary (id INTEGER PRIMARY KEY, word TEXT, meaning TEXT, "
                                       "reference TEXT, verse TEXT)")}) &&
           writer.execBound(QStringLiteral("INSERT INTO tblDictionary VALUES (?, ?, ?)"),
                            {{1, "Abba", "father"}, {2, "Abaddon", "the destroyer"}, {3, "Abel", "vanity"}}) &&
           writer.execBound(QStringLiteral("INSERT INTO tblwordsdictionary VALUES (?, ?, ?, ?, ?)"),
                            {{1, "Let", "hinder", "Romans 1:13", "but was let hitherto"},
                             {2, "Letting", "hindering", "2 Thes 2:7", "he who now letteth"}});
}
}  // namespace

// Each test gets a new MainWindowFixture from init(). A look-up test starts the reader, puts a
// work's file into the Bible folder, selects text and runs a popup command. The answer window
// never waits for a user: the fixture's hook reads its text into `shown`, which the test then
// compares.
class tst_Lookups : public QObject {
    Q_OBJECT
    std::unique_ptr<MainWindowFixture> fx;
    // Paths of the built works; an empty one makes the tests that need it skip instead of fail.
    QString builtKjvUtils, builtEaston, builtComment, builtGreek;
    QStringList shown;  // the quick-info windows' texts, in order

    QString bibles() const { return fx->biblesFolder(); }

    // Starts the reader on the small Bible and then forgets the messages and windows of the
    // start-up, so that tests can compare the complete lists with what their own command caused.
    // Returns null when the Bible can't be written or the program ended, which is why callers
    // check the result first.
    frmMain* start()
    {
        if (!fx->installFixtureBible()) return nullptr;
        fx->markNoticesSeen();
        frmMain* m = fx->start();
        fx->env().messages().clear();
        fx->modalWindows.clear();
        return m;
    }
    // Selects text of the verse pane and runs a popup entry.
    void runOn(frmMain* m, const QString& selection, const QString& tool)
    {
        // The search respects case and takes the first place found. Text that isn't on the page
        // ends up like an empty selection, with the caret at 0 and nothing selected, so the texts
        // set by the tests must contain what they select.
        const int at = selection.isEmpty() ? -1 : m->rtfMain->Text().indexOf(selection);
        m->rtfMain->setSelStart(at < 0 ? 0 : at);
        m->rtfMain->setSelLength(at < 0 ? 0 : int(selection.size()));
        m->RunToolCommand(tool);
    }
    // Expected answers are written with CR LF, but the pane gives its text back with a single CR
    // for each line break.
    static QString lines(const QString& text) { return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\r")); }

private slots:
    void initTestCase()
    {
        // The built files are looked up once for all tests; each test then installs its own copy.
        builtKjvUtils = WorksFixture::builtFile(QStringLiteral("utils.mdb"));
        builtEaston = WorksFixture::builtFile(QStringLiteral("easton.mdb"));
        builtComment = WorksFixture::builtFile(QStringLiteral("comment.mdb"));
        builtGreek = WorksFixture::builtFile(QStringLiteral("greek.mdb"));
    }
    void init()
    {
        fx = std::make_unique<MainWindowFixture>();
        registerLookupActions();
        registerGreekLookup();
        shown.clear();
        // The text is read here because the window is closed as soon as the hook is done. Windows
        // of other classes leave their name in modalWindows but no text in `shown`.
        fx->onModal = [this](QWidget* w) {
            if (auto* message = qobject_cast<frmMessage*>(w)) shown << message->rtfMessage->Text();
        };
    }
    void cleanup() { fx.reset(); }

    // ---- the right click ---------------------------------------------------

    void rightClickTakesTheWordAtTheCaret_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("word");
        // Caret 2 stands between "Ab" and "ba": the word is extended to both sides and ends before
        // the comma.
        QTest::newRow("a comma follows") << "Abba, Father" << 2 << "Abba";
        // Caret 19 lies inside "John" whether the line break counts as two characters, with the
        // word at 18, or as one, with the word at 17.
        QTest::newRow("at the start of a line") << "hour might pass.\r\nJohn 4:1 When" << 19 << "John";
        QTest::newRow("before a line break") << "in the beginning\r\nwas" << 12 << "beginning";
        QTest::newRow("after a line feed") << "first\nJohn said" << 7 << "John";
        QTest::newRow("after a tab") << "1\tJohn" << 3 << "John";
        QTest::newRow("between quotes") << "cried \"Abba\" and" << 8 << "Abba";
        // Caret 6 is right in front of the F, after the comma and the space: the word that follows
        // is taken, not the one before.
        QTest::newRow("caret before the word") << "Abba, Father" << 6 << "Father";
        // No space separates the words here, so the question mark alone has to end the first one.
        QTest::newRow("after a question mark") << "why?Lord!" << 5 << "Lord";
    }
    void rightClickTakesTheWordAtTheCaret()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, word);
        frmMain* m = start();
        QVERIFY(m);
        m->rtfMain->setText(text);
        m->rtfMain->setSelStart(caret);
        // The handler is called directly with a screen position; no mouse event is sent, so the
        // caret stays where the test put it.
        m->rtfMain_MouseUp(Qt::RightButton, m->mapToGlobal(QPoint(40, 40)));
        QCOMPARE(m->rtfMain->SelText(), word);
        QMenu* popup = m->toolbar->Tools(QStringLiteral("ID_MainPopUp"))->menu();
        QVERIFY(popup->isVisible());
        // The popup doesn't block the handler and would stay open after the test, so it is hidden
        // by hand.
        popup->hide();
    }

    void aLineOfAPageStartsAWord()
    {
        frmMain* m = start();
        QVERIFY(m);
        m->showPage(gBibleVerses->GetVerse(1, *gDatabase, 43, 3, 0), false);
        const QString page = m->rtfMain->Text();
        // Takes the position after the first line break that follows the heading of verse 1, which
        // is the start of the next line. Without a break, -1 + 1 gives 0, hence the check for more
        // than 0.
        const int lineStart = page.indexOf(QLatin1Char('\r'), page.indexOf(QStringLiteral("Book43 3:1"))) + 1;
        QVERIFY(lineStart > 0);
        // One character into the line's first word; the selection has to reach back to the start
        // of the line but not across the break before it.
        m->rtfMain->setSelStart(lineStart + 1);
        m->rtfMain_MouseUp(Qt::RightButton, m->mapToGlobal(QPoint(40, 40)));
        const QString word = m->rtfMain->SelText();
        QVERIFY2(!word.isEmpty() && !word.contains(QLatin1Char('\r')) && !word.contains(QLatin1Char('\n')),
                 qPrintable(word));
        QCOMPARE(m->rtfMain->SelStart(), lineStart);
        m->toolbar->Tools(QStringLiteral("ID_MainPopUp"))->menu()->hide();
    }

    void aSelectionIsKeptWhateverItSpans()
    {
        frmMain* m = start();
        QVERIFY(m);
        m->rtfMain->setText(QStringLiteral("Abba, Father, all things\r\nare possible"));
        m->rtfMain->setSelStart(6);
        m->rtfMain->setSelLength(24);  // three words and a line break
        // The middle button opens the popup as well. As there is a selection already, it is not
        // replaced by the word at the caret.
        m->rtfMain_MouseUp(Qt::MiddleButton, m->mapToGlobal(QPoint(40, 40)));
        QCOMPARE(m->rtfMain->SelStart(), 6);
        QCOMPARE(m->rtfMain->SelLength(), 24);
        QMenu* popup = m->toolbar->Tools(QStringLiteral("ID_MainPopUp"))->menu();
        QVERIFY(popup->isVisible());
        popup->hide();
    }

    // ---- the look-ups ----------------------------------------------------------

    void realKjvAbbaInTheNamesDictionary()
    {
        if (builtKjvUtils.isEmpty()) QSKIP("utils.mdb has not been built");
        // A false result alone does not fail the test; the next line skips it when the file isn't
        // there.
        QVERIFY(fx->installRealKjv() || !QTest::currentTestFailed());
        if (!QFileInfo::exists(bibles() + QStringLiteral("/kjv.mdb"))) QSKIP("kjv.mdb has not been built");
        QVERIFY(WorksFixture::install(builtKjvUtils, bibles()));
        fx->markNoticesSeen();
        // The fixture's own start is used, because start() of this class would first write the
        // small Bible under the name "kjv.mdb", over the real one.
        frmMain* m = fx->start();
        QVERIFY(m);
        m->showPage(gBibleVerses->GetVerse(1, *gDatabase, kMark, 14, 36, 1), false);
        const int abba = m->rtfMain->Text().indexOf(QStringLiteral("Abba,"));
        QVERIFY(abba >= 0);
        // The caret goes inside the word, so that the right click has to find both of its ends;
        // the comma used in the search must not be selected.
        m->rtfMain->setSelStart(abba + 2);
        m->rtfMain_MouseUp(Qt::RightButton, m->mapToGlobal(QPoint(40, 40)));
        m->toolbar->Tools(QStringLiteral("ID_MainPopUp"))->menu()->hide();
        QCOMPARE(m->rtfMain->SelText(), QStringLiteral("Abba"));
        // Drops the windows recorded up to now, so that the next check sees the look-up's window
        // alone.
        fx->modalWindows.clear();
        m->RunToolCommand(QStringLiteral("ID_mnuNames"));
        QCOMPARE(fx->modalWindows, QStringList{"frmMessage"});
        // value(0) gives empty text when no answer was shown, so the test fails with a message
        // instead of reading past the end of the list.
        QVERIFY2(shown.value(0).startsWith(QStringLiteral("Definition for Abba:\rAbba   father")), qPrintable(shown.value(0)));
    }

    // The built works on the real KJV: Mark 14:36, "Abba" selected.
    void realWorksAnswerFromMark14_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("contains");
        QTest::newRow("Easton's") << "ID_mnuEastons" << "easton.mdb" << "Definition for Abba:\r" << "Abba   ";
        QTest::newRow("commentary") << "ID_mnuCommentary" << "comment.mdb" << "Commentary for Mark 14\r\r" << "";
        QTest::newRow("Greek lexicon") << "ID_GreekLexicon" << "greek.mdb" << "Strong's Number:\r" << "Abba";
    }
    void realWorksAnswerFromMark14()
    {
        QFETCH(QString, tool);
        QFETCH(QString, file);
        QFETCH(QString, start);
        QFETCH(QString, contains);
        // Picks the path that initTestCase found; any name other than the first two means the
        // Greek work.
        const QString built = file == QLatin1String("easton.mdb")    ? builtEaston
                              : file == QLatin1String("comment.mdb") ? builtComment
                                                                     : builtGreek;
        if (built.isEmpty()) QSKIP("the work has not been built");
        if (!fx->installRealKjv()) QSKIP("kjv.mdb has not been built");
        QVERIFY(WorksFixture::install(built, bibles()));
        fx->markNoticesSeen();
        SaveSetting(QStringLiteral("font"), QStringLiteral("greek3"), QStringLiteral("installed"));
        frmMain* m = fx->start();
        QVERIFY(m);
        fx->modalWindows.clear();
        m->showPage(gBibleVerses->GetVerse(1, *gDatabase, kMark, 14, 36, 1), false);
        runOn(m, QStringLiteral("Abba"), tool);
        QCOMPARE(fx->modalWindows, QStringList{"frmMessage"});
        // A real article can be long, so no more than its first 300 characters go into the failure
        // message.
        QVERIFY2(shown.value(0).startsWith(start) && shown.value(0).contains(contains), qPrintable(shown.value(0).left(300)));
        // A heading with nothing under it would pass the check above, so more than 20 further
        // characters are required.
        QVERIFY(shown.value(0).size() > start.size() + 20);
    }

    // The answer of each look-up for a selection, as the quick-info window
    // shows it; odd selections give an answer, not a failure.
    void eachLookUpShowsItsAnswer_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("answer");
        QTest::newRow("names: one") << "ID_mnuNames" << "Abba" << "Definition for Abba:\r\nAbba   father\r\n";
        // The names dictionary finds every name that begins with the selection, and lists the
        // names as they stand in the table: Abba before Abaddon.
        QTest::newRow("names: several, in table order")
            << "ID_mnuNames" << "Ab" << "Definition for Ab:\r\nAbba   father\r\nAbaddon   the destroyer\r\nAbel   vanity\r\n";
        QTest::newRow("names: none") << "ID_mnuNames" << "Zion" << "Definition for Zion:\r\nNone Found";
        // With nothing selected, every name counts as beginning with the selection, so the whole
        // table is listed under a heading without a word.
        QTest::newRow("names: nothing selected")
            << "ID_mnuNames" << "" << "Definition for :\r\nAbba   father\r\nAbaddon   the destroyer\r\nAbel   vanity\r\n";
        // The star works as a wildcard in the search and brings up all names, while the heading
        // shows it as it was selected.
        QTest::newRow("names: a star") << "ID_mnuNames" << "*" << "Definition for *:\r\nAbba   father\r\nAbaddon   the destroyer\r\nAbel   vanity\r\n";
        // A lone bracket could be taken for the start of a character group in a pattern; it has to
        // give the ordinary "None Found".
        QTest::newRow("names: a bracket") << "ID_mnuNames" << "[" << "Definition for [:\r\nNone Found";
        QTest::newRow("names: a quote") << "ID_mnuNames" << "\"" << "Definition for \":\r\nNone Found";
        // The apostrophe is taken out before the search, and the heading shows the word without it
        // too.
        QTest::newRow("names: an apostrophe") << "ID_mnuNames" << "Ab'ba" << "Definition for Abba:\r\nAbba   father\r\n";
        // Upper and lower case don't matter: "let" finds the entry "Let". The heading keeps the
        // word as selected.
        QTest::newRow("words: exact") << "ID_mnuBibleWordsDictionary" << "let"
                                      << "let: hinder\r\n\r\nIn context: Romans 1:13  but was let hitherto";
        // Unlike the names dictionary, this one wants the whole word: "Lett" does not find
        // "Letting", though the entry begins with it.
        QTest::newRow("words: a beginning only") << "ID_mnuBibleWordsDictionary" << "Lett" << "Lett: None Found";
        QTest::newRow("words: a bracket") << "ID_mnuBibleWordsDictionary" << "[" << "[: None Found";
        // The quotes stay part of the word, so even an existing entry is not found.
        QTest::newRow("words: quotes") << "ID_mnuBibleWordsDictionary" << "\"Let\"" << "\"Let\": None Found";
    }
    void eachLookUpShowsItsAnswer()
    {
        QFETCH(QString, tool);
        QFETCH(QString, selection);
        QFETCH(QString, answer);
        frmMain* m = start();
        QVERIFY(m);
        // The file is written while the reader is already running, so the look-up has to find it
        // at the moment it is asked.
        QVERIFY(writeUtils(bibles()));
        // Contains every selection of the data rows, because runOn would otherwise quietly select
        // nothing.
        m->rtfMain->setText(QStringLiteral("Abba, Father, all things\r\nAb'ba \"Let\" let Lett Zion [ * \""));
        runOn(m, selection, tool);
        QCOMPARE(fx->modalWindows, QStringList{"frmMessage"});
        QCOMPARE(shown.value(0), lines(answer));
        QVERIFY(fx->env().messages().boxes().empty());
    }

    void theWholePageSelectedIsLookedUp()
    {
        frmMain* m = start();
        QVERIFY(m);
        QVERIFY(writeUtils(bibles()));
        m->showPage(gBibleVerses->GetVerse(1, *gDatabase, kMark, 14, 0), false);
        // A selection of many lines, far longer than any entry: both dictionaries must answer that
        // nothing was found, and the selection must still be the whole page afterwards.
        m->rtfMain->selectAll();
        const QString page = m->rtfMain->SelText();
        m->RunToolCommand(QStringLiteral("ID_mnuNames"));
        m->RunToolCommand(QStringLiteral("ID_mnuBibleWordsDictionary"));
        QCOMPARE(fx->modalWindows, (QStringList{"frmMessage", "frmMessage"}));
        QVERIFY(shown.value(0).endsWith(QStringLiteral("None Found")));
        QVERIFY(shown.value(1).endsWith(QStringLiteral(": None Found")));
        QCOMPARE(m->rtfMain->SelText(), page);
    }

    void eastonsLookUpListsTheArticles()
    {
        frmMain* m = start();
        QVERIFY(m);
        // Two of the three articles begin with "Abr"; Aaron must not appear in the answer.
        QVERIFY(WorksFixture::writeEaston(bibles() + QStringLiteral("/easton.mdb"),
                                          {{"Aaron", "the brother of Moses"}, {"Abraham", "father of a multitude"},
                                           {"Abram", "exalted father"}}));
        m->rtfMain->setText(QStringLiteral("Abraham believed; Abr"));
        runOn(m, QStringLiteral("Abr"), QStringLiteral("ID_mnuEastons"));
        runOn(m, QStringLiteral("believed"), QStringLiteral("ID_mnuEastons"));
        // Both answers are compared at once, which also fixes their order and rules out a third
        // window.
        QCOMPARE(shown, (QStringList{lines("Definition for Abr:\r\nAbraham   father of a multitude\r\nAbram   exalted father\r\n"),
                                     lines("Definition for believed:\r\nNone Found")}));
    }

    // The commentary of the chapter whose first verse is shown, whatever is
    // selected, also when the page runs on into later chapters.
    void theCommentaryIsOfTheFirstVerseShown_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("verse");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("answer");
        // %1 is replaced by the book's name from the globals, so the row does not depend on how
        // the book is called there. The selected text lies in verse 2, away from the first verse
        // shown.
        QTest::newRow("whole chapter") << 14 << 0 << "Book41 14:2" << "Commentary for %1 14\r\n\r\nThe agony in the garden.";
        // The page begins at 14:3 and the selection lies in chapter 15, for which there is a
        // comment too. The answer must still be that of chapter 14.
        QTest::newRow("page into the next chapter") << 14 << 3 << "Book41 15:1" << "Commentary for %1 14\r\n\r\nThe agony in the garden.";
        QTest::newRow("nothing selected") << 15 << 0 << "" << "Commentary for %1 15\r\n\r\nBefore Pilate.";
        // This answer has no %1, so arg() leaves it as it is. Chapter 16 is given no comment
        // below, and the one of chapter 15 must not be shown instead.
        QTest::newRow("no comment") << 16 << 0 << "text" << "There is no comment for this chapter.";
    }
    void theCommentaryIsOfTheFirstVerseShown()
    {
        QFETCH(int, chapter);
        QFETCH(int, verse);
        QFETCH(QString, selection);
        QFETCH(QString, answer);
        frmMain* m = start();
        QVERIFY(m);
        QVERIFY(WorksFixture::writeComment(bibles() + QStringLiteral("/comment.mdb"),
                                           {{1, 1, "In the beginning."}, {kMark, 14, "The agony in the garden."},
                                            {kMark, 15, "Before Pilate."}}));
        m->showPage(gBibleVerses->GetVerse(1, *gDatabase, kMark, chapter, verse, 100), false);
        runOn(m, selection, QStringLiteral("ID_mnuCommentary"));
        QCOMPARE(shown, QStringList{lines(answer.arg(gBookNames[kMark]))});
    }

    // A store whose file is missing warns or offers the add-on; a damaged
    // file, or a utils.mdb without its tables, gets a message naming it.
    // Either way no quick-info window opens.
    void aMissingOrDamagedFileShowsNoWindow_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("state");  // missing, damaged, no table
        QTest::addColumn<QString>("firstPrompt");
        const QString utilsMissing = QStringLiteral("The UTILS.MDB can't be found. Please reinstall the software.");
        QTest::newRow("names, missing") << "ID_mnuNames" << "utils.mdb" << "missing" << utilsMissing;
        QTest::newRow("words, missing") << "ID_mnuBibleWordsDictionary" << "utils.mdb" << "missing" << utilsMissing;
        QTest::newRow("Easton, missing") << "ID_mnuEastons" << "easton.mdb" << "missing"
                                         << "The Easton Bible Encyclopedia Free Plug-in is not installed. Would you like "
                                            "to automatically add it?";
        QTest::newRow("commentary, missing") << "ID_mnuCommentary" << "comment.mdb" << "missing"
                                             << "The Matthew Henry Commentary Free Plug-in is not installed. Would you "
                                                "like to automatically add it?";
        // For a damaged file or a missing table the column holds just the file's name, in capitals
        // as the message writes it, and not the full prompt.
        QTest::newRow("names, damaged") << "ID_mnuNames" << "utils.mdb" << "damaged" << "UTILS.MDB";
        QTest::newRow("words, no table") << "ID_mnuBibleWordsDictionary" << "utils.mdb" << "no table" << "UTILS.MDB";
        QTest::newRow("names, no table") << "ID_mnuNames" << "utils.mdb" << "no table" << "UTILS.MDB";
        QTest::newRow("Easton, damaged") << "ID_mnuEastons" << "easton.mdb" << "damaged" << "EASTON.MDB";
        QTest::newRow("commentary, no table") << "ID_mnuCommentary" << "comment.mdb" << "no table" << "COMMENT.MDB";
        QTest::newRow("Greek, missing") << "ID_GreekLexicon" << "greek.mdb" << "missing"
                                        << "The Greek Tool (Free Plug-in) is not installed. Would you like to "
                                           "automatically add it?";
    }
    void aMissingOrDamagedFileShowsNoWindow()
    {
        QFETCH(QString, tool);
        QFETCH(QString, file);
        QFETCH(QString, state);
        QFETCH(QString, firstPrompt);
        frmMain* m = start();
        QVERIFY(m);
        const QString path = bibles() + QLatin1Char('/') + file;
        // The state "missing" needs no step here, since nothing has put the file into the folder.
        if (state == QLatin1String("damaged"))
            QVERIFY(WorksFixture::writeDamaged(path));
        else if (state == QLatin1String("no table"))
            QVERIFY(file == QLatin1String("utils.mdb") ? DictionaryFixture::writeUtilsWithoutTables(fx->env())
                                                       : WorksFixture::writeWithoutTable(path));
        // The replies are set before the command runs, because the boxes come up, and must be
        // answered, while it is running.
        fx->env().messages().answer(vbNo);  // the add-on offer, or the home page
        fx->env().messages().answer(vbNo);
        SaveSetting(QStringLiteral("font"), QStringLiteral("greek3"), QStringLiteral("installed"));
        m->rtfMain->setText(QStringLiteral("Abba"));
        runOn(m, QStringLiteral("Abba"), tool);
        // Checked before front() is used, which needs at least one box.
        QVERIFY(!fx->env().messages().boxes().empty());
        const QString prompt = fx->env().messages().boxes().front().prompt;
        // The prompt for a missing file is compared in full; for the other states it has to
        // contain the file's name.
        QVERIFY2(state == QLatin1String("missing") ? prompt == firstPrompt : prompt.contains(firstPrompt),
                 qPrintable(prompt));
        // Both lists are checked: no quick-info window was opened, and so no text was collected
        // from one.
        QVERIFY(!fx->modalWindows.contains(QStringLiteral("frmMessage")));
        QVERIFY(shown.isEmpty());
    }

    // The lexicon's document for the selected word, as RTF; a word no entry
    // renders gives the plain "None Found".
    void theGreekLexiconShowsItsEntry()
    {
        frmMain* m = start();
        QVERIFY(m);
        QVERIFY(GreekFixture::write(bibles() + QStringLiteral("/greek.mdb")));
        SaveSetting(QStringLiteral("font"), QStringLiteral("greek3"), QStringLiteral("installed"));
        m->rtfMain->setText(QStringLiteral("love one another, Zion"));
        // The fixture's lexicon has an entry for "love" and none for "Zion", so the two runs give
        // the two kinds of answer, in this order.
        runOn(m, QStringLiteral("love"), QStringLiteral("ID_GreekLexicon"));
        runOn(m, QStringLiteral("Zion"), QStringLiteral("ID_GreekLexicon"));
        QCOMPARE(fx->modalWindows, (QStringList{"frmMessage", "frmMessage"}));
        QVERIFY2(shown.value(0).startsWith(QStringLiteral("Strong's Number:\r\t25\r")), qPrintable(shown.value(0)));
        // A visible "\par" would mean that the RTF had been put into the window as plain text
        // instead of being read as a document.
        QVERIFY(!shown.value(0).contains(QStringLiteral("\\par")));
        QCOMPARE(shown.value(1), QStringLiteral("None Found"));
        QVERIFY(fx->env().messages().boxes().empty());
    }

    void theGreekLexiconWithNothingSelectedOnlyAsks()
    {
        frmMain* m = start();
        QVERIFY(m);
        QVERIFY(GreekFixture::write(bibles() + QStringLiteral("/greek.mdb")));
        SaveSetting(QStringLiteral("font"), QStringLiteral("greek3"), QStringLiteral("installed"));
        m->rtfMain->setText(QStringLiteral("love one another"));
        // Answers the one box that asks for a word.
        fx->env().messages().answer(vbOK);
        runOn(m, QString(), QStringLiteral("ID_GreekLexicon"));
        QCOMPARE(fx->env().messages().prompts(), QStringList{"Please highlight a word in the Bible text first."});
        QCOMPARE(fx->env().messages().boxes().front().icon(), int(vbInformation));
        QVERIFY(fx->modalWindows.isEmpty());
        // Goes through hidden windows as well: a quick-info window that was made but not shown
        // would not be in modalWindows, yet it would be found here.
        for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<frmMessage*>(w));
    }

    // ---- the thesaurus -----------------------------------------------------------

    void theThesaurusAnswersInTheQuickInfoWindow()
    {
        frmMain* m = start();
        QVERIFY(m);
        m->rtfMain->setText(QStringLiteral("love one another"));
        runOn(m, QStringLiteral("love"), QStringLiteral("ID_mnuThesaurus"));
        QCOMPARE(fx->modalWindows, QStringList{"frmMessage"});
        // The expected text comes from GetThesaurus itself, so this checks that the window passes
        // the answer on unchanged, whatever the entry says; the next line fixes its heading.
        QCOMPARE(shown.value(0), lines(GetThesaurus(QStringLiteral("love"))));
        QVERIFY(shown.value(0).startsWith(QStringLiteral("Thesaurus Result For: love")));
    }

    void theThesaurusWithNothingSelectedAsksThenShowsAnEmptyWindow()
    {
        frmMain* m = start();
        QVERIFY(m);
        m->rtfMain->setText(QStringLiteral("love one another"));
        fx->env().messages().answer(vbOK);
        // Unlike the Greek lexicon, the thesaurus goes on after its message and opens the window
        // all the same.
        runOn(m, QString(), QStringLiteral("ID_mnuThesaurus"));
        QCOMPARE(fx->env().messages().prompts(), QStringList{"Please first select a word."});
        QCOMPARE(fx->modalWindows, QStringList{"frmMessage"});
        // A list of one empty text, not an empty list: one window was opened and there was nothing
        // in it.
        QCOMPARE(shown, QStringList{QString()});
    }
};

QTEST_MAIN(tst_Lookups)
#include "tst_Lookups.moc"
