// The verse highlighter: the selected stretch of one verse becomes that
// verse's highlight in the current colour and shows at once.
#include "CommandsFixture.h"

#include "core/BibleVerses.h"
#include "core/Globals.h"
#include "core/objDatabase.h"
#include "platform/controls/ActiveToolBar.h"
#include "platform/database/DbEngine.h"
#include "platform/richtext/RichTextBox.h"
#include "reader/frmMain.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QtTest>

namespace {
// The three messages are compared whole with the recorded prompts, so they must match the
// program's wording to the letter.
const QString kNoSelection = QStringLiteral("Please highlight the part of a single verse you'd like to highlight.");
const QString kTwoVerses = QStringLiteral(
    "Please only highlight inside one verse at a time, don't highlight outside of a single verse.");
const QString kNotVerseText = QStringLiteral(
    "Oops! You can only highlight the actualy verse text.\n\n1. Don't highlight verse numbers\n"
    "2. Don't highlight booknames eg 'Genesis'\n3. Don't highlight your notes.");

// The expected places in the tests are counted in these texts from 1: "In the " fills seven
// characters, so "beginning" starts at 8, and the last "earth" starts at 49. A changed word moves
// the numbers of the rows that use it.
const QString kVerse1 = QStringLiteral("In the beginning God created the heaven and the earth.");
const QString kVerse3 = QStringLiteral("And God said, Let there be light: and there was light.");
// Puts the signs * ? [ ] # and an apostrophe into one verse, at places 9, 12, 14, 16, 19 and 28.
const QString kVerse4 = QStringLiteral("Is it 5 * 3? [or] #1 of God's own?");

// Gives the text of six verses; the tests find 101 lines on a page, so the others come from
// writeBible(). "earth" stands in verses 1 and 2 and "dust" twice in verse 5, which the rows on
// repeated words need.
CommandsFixture::Verses genesisOne()
{
    return {{{1, 1, 1}, kVerse1},
            {{1, 1, 2}, QStringLiteral("And the earth was without form, and void; and darkness was upon the deep.")},
            {{1, 1, 3}, kVerse3},
            {{1, 1, 4}, kVerse4},
            {{1, 1, 5}, QStringLiteral("Dust thou art, and unto dust shalt thou return.")},
            {{1, 1, 6}, QStringLiteral("Behold, the man is become as one of us.")}};
}

// Lines of the pane that hold text.
int shownLines(const RichTextBox& pane)
{
    // Counts paragraphs with visible text; a piece that is empty or blank between two '\r' is left
    // out.
    int n = 0;
    for (const QString& line : pane.Text().split(QLatin1Char('\r')))
        if (!line.trimmed().isEmpty()) ++n;
    return n;
}
}  // namespace

// Each test selects text in the pane, runs the command on the window and then looks in two places:
// the highlight row in the Bible file and the colour codes in the pane's RTF. The two can differ,
// as when highlights are hidden or cannot be saved.
class tst_VerseHighlighter : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void highlightsTheSelection_data();
    void highlightsTheSelection();
    void pageRunningIntoTheNextChapter();
    void newHighlightReplacesTheOld();
    void hiddenHighlightsAreStillStored();
    void unsavedHighlightIsNotShown_data();
    void unsavedHighlightIsNotShown();
    void tillEndOfVerse_data();
    void tillEndOfVerse();
    void realBible();

private:
    // Selects `length` characters of the pane from `offset` after the
    // first place of `anchor`; the caret's place.
    int select(const QString& anchor, int offset, int length);

    // Declared before the window, so that it is also destroyed after it if cleanup() has not
    // already done both.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<frmMain> m_main;
    // Path of the Bible file the reader has open; the tests use it to read the stored highlights
    // without going through the window.
    QString m_kjv;
};

void tst_VerseHighlighter::init()
{
    m_env = std::make_unique<TestEnv>();
    m_kjv = CommandsFixture::biblesFolder(*m_env) + QStringLiteral("/kjv.mdb");
    // The file has to be in the folder before startReader() opens the reader on it. If writing
    // fails, QVERIFY leaves init() and Qt Test does not run the test.
    QVERIFY(CommandsFixture::writeBible(m_kjv, QStringLiteral("kjv.mdb"), QStringLiteral("King James Version"),
                                        QStringLiteral("KJV"), genesisOne()));
    m_main = CommandsFixture::startReader();
    QVERIFY(m_main);
}

void tst_VerseHighlighter::cleanup()
{
    // The window goes first, while the environment it was started in still exists.
    m_main.reset();
    m_env.reset();
}

// Offsets count in the text as shown, with book names and verse numbers, unlike the stored places,
// which count inside the verse. indexOf() takes the first match, so an anchor must be long enough
// to name the place meant. A missing anchor gives -1 and leaves the selection as it was.
int tst_VerseHighlighter::select(const QString& anchor, int offset, int length)
{
    const int at = m_main->rtfMain->Text().indexOf(anchor);
    if (at < 0) return -1;
    m_main->rtfMain->setSelStart(at + offset);
    m_main->rtfMain->setSelLength(length);
    return at + offset;
}

void tst_VerseHighlighter::highlightsTheSelection_data()
{
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("message");  // empty: none
    QTest::addColumn<int>("verse");        // 0: nothing stored
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("shown");    // the highlighted text as the page shows it

    // "In the " is seven characters long, so the word starts at 8, counted from 1.
    QTest::newRow("first verse of the page") << "beginning" << 0 << 9 << QString() << 1 << 8 << "beginning";
    QTest::newRow("no selection") << "beginning" << 0 << 0 << kNoSelection << 0 << 0 << QString();
    // Offset 4 skips "the ". The 12 characters are "earth.", the closing blank, the '\r' and four
    // characters of the next verse's line, so the selection crosses a line break.
    QTest::newRow("two verse lines") << "the earth." << 4 << 12 << kTwoVerses << 0 << 0 << QString();
    QTest::newRow("book name") << "Genesis" << 0 << 7 << kNotVerseText << 0 << 0 << QString();
    // The page opens with "Genesis 1:1 ", and offset 8 with length 3 picks "1:1". The selection
    // lies in one line, yet it is no part of the verse's own text.
    QTest::newRow("verse reference") << "Genesis 1:1" << 8 << 3 << kNotVerseText << 0 << 0 << QString();
    // "earth" also stands in verse 1: the earlier verse gets it.
    QTest::newRow("earlier verse with the same text") << "earth was" << 0 << 5 << QString() << 1 << 49 << "earth";
    // "Is it 5 * 3? [or] #1 of " takes 24 characters, so "God's" starts at 25.
    QTest::newRow("apostrophe") << "God's" << 0 << 5 << QString() << 4 << 25 << "God's";
    // The second "dust" selected; the first, written "Dust", is highlighted.
    QTest::newRow("capitalised first occurrence") << "dust shalt" << 0 << 4 << QString() << 5 << 1 << "Dust";
    // Signs that a search pattern would take as wildcards match only themselves.
    QTest::newRow("star") << "* 3" << 0 << 1 << QString() << 4 << 9 << "*";
    // The anchor begins with the 3 to find the place; offset 1 then leaves just the question mark
    // selected, the twelfth character of the verse.
    QTest::newRow("question mark") << "3? [" << 1 << 1 << QString() << 4 << 12 << "?";
    QTest::newRow("hash") << "#1" << 0 << 2 << QString() << 4 << 19 << "#1";
    QTest::newRow("bracket") << "[or]" << 0 << 4 << QString() << 4 << 14 << "[or]";
}

void tst_VerseHighlighter::highlightsTheSelection()
{
    QFETCH(QString, anchor);
    QFETCH(int, offset);
    QFETCH(int, length);
    QFETCH(QString, message);
    QFETCH(int, verse);
    QFETCH(int, start);
    QFETCH(QString, shown);

    // Genesis 1 is shown whole.
    QCOMPARE(shownLines(*m_main->rtfMain), CommandsFixture::kVerses);
    // Kept for the end of the test, where the caret has to be back at this place although the page
    // was shown anew.
    const int caret = select(anchor, offset, length);
    QVERIFY(caret >= 0);
    // Taken after selecting and before the command, so a difference later can come from the
    // command alone.
    const QString before = m_main->rtfMain->TextRTF();

    m_main->HighLighter();

    QCOMPARE(m_env->messages().prompts(), message.isEmpty() ? QStringList() : QStringList{message});
    // front() needs a recorded box; the comparison of the prompts above has made sure there is
    // one.
    if (!message.isEmpty()) QCOMPARE(m_env->messages().boxes().front().icon(), int(vbInformation));
    if (verse == 0) {
        QCOMPARE(CommandsFixture::highlightCount(m_kjv), 0);
    } else {
        // The count is checked beside the row, as a second highlight on some other verse would not
        // show in highlightOf().
        QCOMPARE(CommandsFixture::highlightCount(m_kjv), 1);
        // A row holds the start, the place just after the last character, and the colour number as
        // text. "beginning" gives 8, 8 + 9 = 17 and "3".
        const QVariantList row = CommandsFixture::highlightOf(m_kjv, CommandsFixture::idOf(1, 1, verse));
        QCOMPARE(row, (QVariantList{start, start + int(shown.size()), QStringLiteral("3")}));
        // \cf3 turns on entry 3 of the colour table and \cf0 goes back to entry 0. The blank after
        // each code ends the code and is not part of the text.
        QVERIFY(m_main->rtfMain->TextRTF().contains(QStringLiteral("\\cf3 ") + shown + QStringLiteral("\\cf0 ")));
    }
    // These two messages end the command early. The third, kNotVerseText, does not: its rows go on
    // to the checks of the page shown again.
    if (message == kNoSelection || message == kTwoVerses) {
        // Stopped before anything was shown again.
        QCOMPARE(m_main->rtfMain->TextRTF(), before);
        return;
    }
    // The page again from its first verse, with 100 verses after it; the
    // caret back where it was, the selection gone.
    QCOMPARE(gDatabase->ID().toInt(), CommandsFixture::idOf(1, 1, 1));
    QCOMPARE(shownLines(*m_main->rtfMain), 101);
    QCOMPARE(m_main->rtfMain->SelStart(), caret);
    QCOMPARE(m_main->rtfMain->SelLength(), 0);
}

void tst_VerseHighlighter::pageRunningIntoTheNextChapter()
{
    // A page from John 3:16 that runs on into John 4; a word of John 4:2.
    m_main->showPage(gBibleVerses->GetVerse(1, *gDatabase, 43, 3, 16, 100), true);
    // Selects the six characters "43.4.2", which stand in the verse's own text; the blank in the
    // anchor is left out.
    const int caret = select(QStringLiteral("43.4.2 "), 0, 6);
    QVERIFY(caret >= 0);
    m_main->HighLighter();

    QVERIFY(m_env->messages().prompts().isEmpty());
    // Six characters from place 16, so the end is 22. The row belongs to John 4:2, though the page
    // starts in John 3.
    QCOMPARE(CommandsFixture::highlightOf(m_kjv, CommandsFixture::idOf(43, 4, 2)),
             (QVariantList{16, 22, QStringLiteral("3")}));
    // The same page again, from John 3:16, with the highlight in it.
    QCOMPARE(gDatabase->ID().toInt(), CommandsFixture::idOf(43, 3, 16));
    QCOMPARE(shownLines(*m_main->rtfMain), 101);
    QVERIFY(m_main->rtfMain->Text().startsWith(QStringLiteral("John 3:16 ")));
    QVERIFY(m_main->rtfMain->TextRTF().contains(QStringLiteral("\\cf3 43.4.2\\cf0 ")));
    QCOMPARE(m_main->rtfMain->SelStart(), caret);
}

void tst_VerseHighlighter::newHighlightReplacesTheOld()
{
    select(QStringLiteral("beginning"), 0, 9);
    m_main->HighLighter();
    // Another colour than the first highlight's 3, so the two can be told apart in the file and on
    // the page.
    gFontHighlightColorNumber = 6;
    // Offset 4 skips "the " and length 5 stops before the full stop, leaving "earth", still in
    // verse 1.
    select(QStringLiteral("the earth."), 4, 5);
    m_main->HighLighter();

    QVERIFY(m_env->messages().prompts().isEmpty());
    // Both selections lie in Genesis 1:1. One row in the file means that the second took the place
    // of the first.
    QCOMPARE(CommandsFixture::highlightCount(m_kjv), 1);
    QCOMPARE(CommandsFixture::highlightOf(m_kjv, 1), (QVariantList{49, 54, QStringLiteral("6")}));
    const QString rtf = m_main->rtfMain->TextRTF();
    QVERIFY(rtf.contains(QStringLiteral("\\cf6 earth\\cf0 ")));
    QVERIFY(!rtf.contains(QStringLiteral("\\cf3 beginning")));

    // The highlight is kept in the file: a new start shows it.
    m_main.reset();
    m_main = CommandsFixture::startReader();
    QVERIFY(m_main->rtfMain->TextRTF().contains(QStringLiteral("\\cf6 earth\\cf0 ")));
}

void tst_VerseHighlighter::hiddenHighlightsAreStillStored()
{
    // Switches off the display alone: the row 8 to 17 is still expected in the file, while the
    // page has no \cf3.
    gShowHighLight = false;
    select(QStringLiteral("beginning"), 0, 9);
    m_main->HighLighter();
    QCOMPARE(CommandsFixture::highlightOf(m_kjv, 1), (QVariantList{8, 17, QStringLiteral("3")}));
    QVERIFY(!m_main->rtfMain->TextRTF().contains(QStringLiteral("\\cf3 ")));
}

void tst_VerseHighlighter::unsavedHighlightIsNotShown_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("reason");  // part of the message
    QTest::newRow("no highlight table") << "drop" << "a table is missing";
    QTest::newRow("locked by another program") << "lock" << "another program is writing to the file";
}

void tst_VerseHighlighter::unsavedHighlightIsNotShown()
{
    QFETCH(QString, cause);
    QFETCH(QString, reason);
    // Another connection to the file: it drops the table, or holds the
    // file locked while the highlight is made.
    Workspace other;
    std::shared_ptr<Database> db = other.OpenDatabase(m_kjv);
    if (cause == QLatin1String("drop"))
        db->Execute(QStringLiteral("drop table tblHighlight"));
    else
        db->Execute(QStringLiteral("begin immediate"));  // writing: others may read, not write

    select(QStringLiteral("beginning"), 0, 9);
    m_main->toolbar->Tools(QStringLiteral("ID_VerseHighlighter"))->action()->trigger();  // the user's click
    if (cause == QLatin1String("lock")) db->Execute(QStringLiteral("rollback"));

    // The user is told, and the page shows no highlight that was not saved.
    const QStringList prompts = m_env->messages().prompts();
    QCOMPARE(prompts.size(), 1);
    QVERIFY2(prompts.front().startsWith(QStringLiteral("The highlight could not be saved")), qPrintable(prompts.front()));
    QVERIFY2(prompts.front().contains(reason) && prompts.front().contains(m_kjv), qPrintable(prompts.front()));
    // Plain words only: no statement, table or words of the engine.
    for (const char* internal : {"select", "insert", "tblHighlight", "database (", "locked"})
        QVERIFY2(!prompts.front().contains(QLatin1String(internal), Qt::CaseInsensitive), qPrintable(prompts.front()));
    QCOMPARE(m_env->messages().boxes().front().icon(), int(vbExclamation));
    QVERIFY(!m_main->rtfMain->TextRTF().contains(QStringLiteral("\\cf3 beginning")));
    QCOMPARE(shownLines(*m_main->rtfMain), 101);
    if (cause == QLatin1String("lock")) QCOMPARE(CommandsFixture::highlightCount(m_kjv), 0);

    // Tried again on a file still without the table: the same reason, not
    // a result set left closed by the first try.
    if (cause == QLatin1String("drop")) {
        m_env->messages().clear();
        select(QStringLiteral("beginning"), 0, 9);
        m_main->toolbar->Tools(QStringLiteral("ID_VerseHighlighter"))->action()->trigger();
        QCOMPARE(m_env->messages().prompts().size(), 1);
        QVERIFY2(m_env->messages().prompts().front().contains(reason), qPrintable(m_env->messages().prompts().front()));
    }
}

void tst_VerseHighlighter::tillEndOfVerse_data()
{
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QVariantList>("stored");  // empty: nothing

    // The rest of the line less its closing blank: to the verse's end.
    const int from = int(kVerse3.indexOf(QStringLiteral("light:"))) + 1;
    // "light:" is at index 27, so the highlight starts at 28. The verse has 54 characters, which
    // puts the end at 55, one past the full stop.
    QTest::newRow("middle of the verse") << "light: and" << 0
                                         << QVariantList{from, int(kVerse3.size()) + 1, QStringLiteral("3")};
    // "was light." has ten characters: offset 10 stands before the closing blank and 11 behind it.
    // From neither place is any verse text left, so nothing is stored.
    QTest::newRow("end of the line") << "was light." << 11 << QVariantList();
    QTest::newRow("on the closing blank") << "was light." << 10 << QVariantList();
}

void tst_VerseHighlighter::tillEndOfVerse()
{
    QFETCH(QString, anchor);
    QFETCH(int, offset);
    QFETCH(QVariantList, stored);

    // Length 0 places a bare caret: this command works from the caret to the end of the verse and
    // needs no selection.
    const int caret = select(anchor, offset, 0);
    QVERIFY(caret >= 0);
    m_main->HighlightTillEndofVerse();

    QVERIFY(m_env->messages().prompts().isEmpty());
    // For the rows that store nothing, the expected value is an empty list, which is what
    // highlightOf() has to give for a verse without a row.
    QCOMPARE(CommandsFixture::highlightOf(m_kjv, CommandsFixture::idOf(1, 1, 3)), stored);
    QCOMPARE(CommandsFixture::highlightCount(m_kjv), stored.isEmpty() ? 0 : 1);
    QCOMPARE(m_main->rtfMain->SelStart(), caret);
    QCOMPARE(m_main->rtfMain->SelLength(), 0);
}

void tst_VerseHighlighter::realBible()
{
    if (CommandsFixture::realBible(QStringLiteral("kjv.mdb")).isEmpty()) QSKIP("The real kjv.mdb is not installed");
    // The reader started by init() has the made-up file open, so it is closed before that file is
    // removed. The real one takes the same name, which keeps m_kjv valid.
    m_main.reset();
    QVERIFY(QFile::remove(m_kjv));
    QVERIFY(CommandsFixture::copyRealBible(QStringLiteral("kjv.mdb"), CommandsFixture::biblesFolder(*m_env)));
    m_main = CommandsFixture::startReader();

    select(QStringLiteral("beginning"), 0, 9);
    m_main->HighLighter();
    QVERIFY(m_env->messages().prompts().isEmpty());
    // The id is read from the record after the command instead of from idOf(), so the test does
    // not rest on how the real file numbers its verses.
    const int id = gDatabase->ID().toInt();
    const QString body = gDatabase->Body().toString();
    QCOMPARE(gDatabase->Verse().toInt(), 1);
    // indexOf() counts from 0 and the stored place from 1, hence the 1 added.
    const int start = int(body.indexOf(QStringLiteral("beginning"), 0, Qt::CaseInsensitive)) + 1;
    QCOMPARE(start, 8);  // "In the beginning"
    QCOMPARE(CommandsFixture::highlightOf(m_kjv, id), (QVariantList{start, start + 9, QStringLiteral("3")}));
    QVERIFY(m_main->rtfMain->TextRTF().contains(QStringLiteral("\\cf3 beginning\\cf0 ")));

    // A second start on the same file shows that the highlight came from the file and not from the
    // window's memory.
    m_main.reset();
    m_main = CommandsFixture::startReader();
    QVERIFY(m_main->rtfMain->TextRTF().contains(QStringLiteral("\\cf3 beginning\\cf0 ")));
}

QTEST_MAIN(tst_VerseHighlighter)
#include "tst_VerseHighlighter.moc"
