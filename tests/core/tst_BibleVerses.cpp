/*
 * Checks the RTF and notes documents that BibleVerses builds from an objDatabase, largely by
 * comparing exact text. Before each test init makes a new environment and Bible file, resets the
 * globals and opens the store. A test then changes globals such as gShowNotes, asks for verses and
 * looks at the returned text, at NotesRTF and at the row the store was left on. The expected IDs
 * follow from the fixture's order: Genesis 1 has 1-31, Genesis 2 32-56, Exodus 1 81-102, John 3
 * 103-138 and Revelation 22 193-213.
 */
#include "BibleFixture.h"
#include "core/BibleVerses.h"
#include "core/DataFiles.h"
#include "core/Globals.h"
#include "core/objDatabase.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QtTest>
#include <limits>
#include <memory>

namespace {

const QString kBraces = QStringLiteral(" }}}}}}}}}}}}}}}}}}}}}}}}}}}}}");   // a blank and 29 braces

// The prolog expected with untouched settings, written out in full so that a change of any control
// word shows. The first colour is the text colour setting, 10485760 or 0xA00000, whose third byte
// gives blue 160. The closing \fs22 is the default size 11 in half-points.
QString defaultProlog()
{
    return QStringLiteral(
        "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil Times New Roman;}{\\f4\\fnil\\fprq2 DIDIradu;}}"
        "{\\colortbl\\red0\\green0\\blue160;\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green255\\blue255;"
        "\\red0\\green255\\blue0;\\red255\\green0\\blue255;\\red255\\green0\\blue0;\\red255\\green255\\blue0;"
        "\\red255\\green255\\blue255;\\red0\\green0\\blue128;\\red0\\green128\\blue128;\\red0\\green128\\blue0;"
        "\\red128\\green0\\blue128;\\red128\\green0\\blue0;\\red128\\green128\\blue0;\\red128\\green128\\blue128;"
        "\\red192\\green192\\blue192;}\\f0\\fs22");
}

// The paragraph of one verse with the default settings.
QString verseLine(const QString& reference, const QString& text)
{
    // The text goes in as it stands, so a caller has to pass it already escaped. The result fits
    // only a verse without highlight, and not the layout of reference mode 1, which puts a blank
    // before \b.
    return QStringLiteral("\\plain\\f0\\fs22\\b ") + reference + QStringLiteral(" \\b0 \\cf0 ") + text
        + QStringLiteral(" \\par");
}

// Each verse opens with this sequence. The prolog ends in \f0\fs without \plain and the body
// starts with \plain\cf0, so neither is counted. The size is left out of the pattern to make the
// count work with every gFontSize.
int versesIn(const QString& doc) { return int(doc.count(QStringLiteral("\\plain\\f0\\fs"))); }

}  // namespace

class tst_BibleVerses : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so a test may change settings, the file
    // or the store without touching the next one.
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        // Has to come before the store and BibleVerses are used, because the documents depend on
        // the globals set here.
        InitializeGlobals();
        // While this flag is set GetVerse returns an empty text, as nothingWhileStartingUp shows.
        gStartingUp = false;
        const QString folder = m_env->cRoot() + QStringLiteral("/bibles");
        QDir().mkpath(folder);
        m_path = BibleFixture::create(folder + QStringLiteral("/kjv.mdb"));
        // The notes go in as 5, 2, 4 so that a document in verse order proves the order is not
        // that of insertion. Verse 4 has an empty note, which still counts as a note. The
        // highlight of verse 3 starts at position 2 and ends before position 6, in colour 5.
        BibleFixture::exec(m_path, {
            "insert into tblNotes values (5, 'fifth', 'Genesis 1:5')",
            "insert into tblNotes values (2, 'second', 'Genesis 1:2')",
            "insert into tblNotes values (4, '', 'Genesis 1:4')",
            "insert into tblHighlight values (3, 2, 6, '5')",
        });
        m_db = std::make_unique<objDatabase>();
        m_db->OpenDatabase(QString());
        m_verses = std::make_unique<BibleVerses>();
    }
    void cleanup()
    {
        // The reverse of the order in init: the store is released before the environment that
        // holds its file.
        m_verses.reset();
        m_db.reset();
        m_env.reset();
    }

    void prologWithDefaultSettings()
    {
        QCOMPARE(GetRtfHeader(), defaultProlog());
        gFontName = QStringLiteral("  Arial ");
        gFontSize = 14;
        // The low byte is red: 0x123456 gives red 0x56 = 86, green 0x34 = 52 and blue 0x12 = 18.
        // The font name must lose its outer blanks, and size 14 becomes \fs28.
        gFontColorLong = 0x123456;
        const QString h = GetRtfHeader();
        QVERIFY(h.contains(QStringLiteral("{\\f0\\fnil Arial;}")));
        QVERIFY(h.contains(QStringLiteral("{\\colortbl\\red86\\green52\\blue18;\\red0\\green0\\blue0;")));
        QVERIFY(h.endsWith(QStringLiteral("}\\f0\\fs28")));
    }

    void fontSizeIsWrittenTwiceInHalfPoints_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("halfPoints");
        QTest::newRow("default") << 11 << "22";
        QTest::newRow("zero") << 0 << "0";
        // The sign is kept: -3 gives \fs-6.
        QTest::newRow("negative") << -3 << "-6";
        // a damaged settings file may hold any whole number: no overflow
        QTest::newRow("beyond 31 bits when doubled") << 1073741824 << "2147483648";
        QTest::newRow("largest") << std::numeric_limits<int>::max() << "4294967294";
    }
    void fontSizeIsWrittenTwiceInHalfPoints()
    {
        QFETCH(int, size);
        QFETCH(QString, halfPoints);
        gFontSize = size;
        QVERIFY(GetRtfHeader().endsWith(QStringLiteral("}\\f0\\fs") + halfPoints));
        // Verse 1 and one more make two paragraphs, so the size has to appear twice in the body as
        // well as at the end of the prolog.
        const QString doc = m_verses->GetVerse(1, *m_db, 1, 1, 1, 1);
        QCOMPARE(int(doc.count(QStringLiteral("\\plain\\f0\\fs") + halfPoints + QStringLiteral("\\b "))), 2);
    }

    void colorToRgb_data()
    {
        QTest::addColumn<qint32>("colour");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::newRow("default text colour") << qint32(10485760) << 0 << 0 << 160;
        QTest::newRow("black") << qint32(0) << 0 << 0 << 0;
        QTest::newRow("parts") << qint32(0x123456) << 0x56 << 0x34 << 0x12;
        // Only the lower three bytes count: 0x80 is red, 0xFF green, 0x00 blue, and 0x7F is
        // ignored.
        QTest::newRow("high byte dropped") << qint32(0x7F00FF80) << 0x80 << 0xFF << 0x00;
        // This value is negative as a qint32. Its low bytes are taken like those of any other
        // colour, so it gives red 8 and is not looked up in the system's palette.
        QTest::newRow("system colour") << qint32(0x80000008) << 8 << 0 << 0;
    }
    void colorToRgb()
    {
        QFETCH(qint32, colour);
        const RgbColour c = ColorToRGB(colour);
        QTEST(c.red, "red");
        QTEST(c.green, "green");
        QTEST(c.blue, "blue");
    }

    void exactDocumentOfTwoVerses()
    {
        const QString doc = m_verses->GetVersesSQL(*m_db, QStringLiteral("select * from tblMain where id <= 2"), 0);
        // Verse 1 opens the page and gets the full reference. Verse 2 is in the same chapter and
        // gets its number only.
        QCOMPARE(doc, defaultProlog() + QStringLiteral("\\li90\\fi-90 \\plain\\cf0")
                          + verseLine(QStringLiteral("Genesis 1:1"), BibleFixture::verseText(1, 1, 1))
                          + verseLine(QStringLiteral("2"), BibleFixture::verseText(1, 1, 2)) + kBraces);
        // notes mode 2: the note goes to the notes document only
        QCOMPARE(m_verses->NotesRTF, defaultProlog() + QStringLiteral("\\b Genesis 1:2 \\b0\\cf0 second\\par\\cf1 ")
                                         + QStringLiteral("\\li90\\fi-90 \\plain\\cf0") + kBraces);
        // Without indent both values become 0, and the minus sign stays in the text as \fi-0.
        gDisplayIndent = 0;
        const QString flat = m_verses->GetVersesSQL(*m_db, QStringLiteral("select * from tblMain where id = 1"), 0);
        QVERIFY(flat.startsWith(defaultProlog() + QStringLiteral("\\li0\\fi-0 \\plain\\cf0\\plain")));
        QVERIFY(!flat.contains(QStringLiteral("\\li90")));
    }

    void emptyResultGivesEmptyBody()
    {
        // The fixture has no book 12, so the query finds nothing. The result is still a complete
        // document with prolog and closing braces.
        const QString doc = m_verses->GetVerse(1, *m_db, 12, 1, 0);
        const QString empty = defaultProlog() + QStringLiteral("\\li90\\fi-90 \\plain\\cf0") + kBraces;
        QCOMPARE(doc, empty);
        QCOMPARE(m_verses->NotesRTF, empty);
        QVERIFY(m_db->Eof());
    }

    void storeThatWasNeverOpenedGivesEmptyBody()
    {
        // the start-up path when no Bible could be opened
        objDatabase unopened;
        const QString empty = defaultProlog() + QStringLiteral("\\li90\\fi-90 \\plain\\cf0") + kBraces;
        QCOMPARE(m_verses->GetVerse(1, unopened, 1, 1, 0), empty);
        QCOMPARE(m_verses->NotesRTF, empty);
        QCOMPARE(m_verses->GetVerse(1, unopened, 1, 1, 5, 10, 1), empty);
        QCOMPARE(m_verses->GetVersesSQL(unopened, QStringLiteral("select * from tblMain"), 0), empty);
        // In mode 1 notes belong to the verse text, so NotesRTF is an empty text here, not an
        // empty document as in mode 2.
        gShowNotes = 1;
        QCOMPARE(m_verses->GetVerse(1, unopened, 43, 3, 0), empty);
        QVERIFY(m_verses->NotesRTF.isEmpty());
        QVERIFY(unopened.Eof());
        QVERIFY(m_env->messages().boxes().empty());
        // Unlike the calls above, a start from an ID must raise DbError on an unopened store. The
        // flag makes the test fail when nothing is thrown.
        bool raised = false;
        try {
            m_verses->GetVersesFromIDOnly(unopened, 1, 3);
        } catch (const DbError&) {
            raised = true;
        }
        QVERIFY(raised);
    }

    void wholeChapterWithVerseZero_data()
    {
        QTest::addColumn<int>("verse");
        QTest::addColumn<int>("count");
        // All three rows ask for a verse that Genesis 2, with its 25 verses, does not have. Each
        // must give the whole chapter, and the count is ignored.
        QTest::newRow("verse 0") << 0 << 5;
        QTest::newRow("negative verse") << -3 << 0;
        QTest::newRow("verse the chapter lacks") << 26 << 100;
    }
    void wholeChapterWithVerseZero()
    {
        QFETCH(int, verse);
        QFETCH(int, count);
        const QString doc = m_verses->GetVerse(1, *m_db, 1, 2, verse, qint16(count));
        QCOMPARE(versesIn(doc), 25);
        QVERIFY(doc.contains(verseLine(QStringLiteral("Genesis 2:1"), BibleFixture::verseText(1, 2, 1))));
        QVERIFY(doc.contains(verseLine(QStringLiteral("25"), BibleFixture::verseText(1, 2, 25))));
        // The store goes back to the first verse shown: Genesis 1 takes IDs 1-31, so Genesis 2:1
        // is 32.
        QCOMPARE(m_db->ID().toInt(), 32);
        QCOMPARE(m_db->Verse().toInt(), 1);
    }

    void verseAndFollowingVersesRunIntoNextChapterAndBook_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        // The count is of verses after the first one, so 100 more gives 101 paragraphs, and 3 more
        // gives IDs 5 to 8.
        QTest::newRow("100 more") << 100 << 101;
        QTest::newRow("0 means 100") << 0 << 101;
        QTest::newRow("3 more") << 3 << 4;
    }
    void verseAndFollowingVersesRunIntoNextChapterAndBook()
    {
        QFETCH(int, count);
        QFETCH(int, expected);
        const QString doc = m_verses->GetVerse(1, *m_db, 1, 1, 5, qint16(count));
        QCOMPARE(versesIn(doc), expected);
        QVERIFY(doc.contains(QStringLiteral("\\b Genesis 1:5 \\b0")));
        if (expected == 101) {
            // Genesis 1:5 (id 5) to id 105, John 3:3, across chapters and books
            QVERIFY(doc.contains(QStringLiteral("\\b Genesis 2:1 \\b0")));
            QVERIFY(doc.contains(QStringLiteral("\\b Exodus 1:1 \\b0")));
            QVERIFY(doc.contains(QStringLiteral("\\b John 3:1 \\b0")));
            QVERIFY(doc.contains(verseLine(QStringLiteral("3"), BibleFixture::verseText(43, 3, 3))));
            QVERIFY(!doc.contains(BibleFixture::verseText(43, 3, 4)));
        }
        QCOMPARE(m_db->ID().toInt(), 5);
    }

    void versesRunningPastTheEndOfTheBible()
    {
        // Revelation 22:20 and 100 more: the last two verses of the file
        const QString doc = m_verses->GetVerse(1, *m_db, 66, 22, 20, 100);
        QCOMPARE(versesIn(doc), 2);
        QVERIFY(doc.contains(verseLine(QStringLiteral("Revelation 22:20"), BibleFixture::verseText(66, 22, 20))));
        QVERIFY(doc.endsWith(verseLine(QStringLiteral("21"), BibleFixture::verseText(66, 22, 21)) + kBraces));
        // The file ends at ID 213, so Revelation 22:20 is 212. The store must return there after
        // running into the end.
        QCOMPARE(m_db->ID().toInt(), 212);
        // a book the file lacks: the empty body, and no end-of-Bible message
        const QString none = m_verses->GetVerse(1, *m_db, 70, 1, 3);
        QCOMPARE(none, defaultProlog() + QStringLiteral("\\li90\\fi-90 \\plain\\cf0") + kBraces);
        QVERIFY(m_env->messages().boxes().empty());
        QVERIFY(m_db->Eof());
    }

    void referenceModes()
    {
        // mode 2 across a chapter end: John 3:16 to John 4
        QString doc = m_verses->GetVerse(1, *m_db, 43, 3, 16, 30, 2);
        QVERIFY(doc.contains(verseLine(QStringLiteral("John 3:16"), BibleFixture::verseText(43, 3, 16))));
        QVERIFY(doc.contains(verseLine(QStringLiteral("17"), BibleFixture::verseText(43, 3, 17))));
        QVERIFY(doc.contains(verseLine(QStringLiteral("36"), BibleFixture::verseText(43, 3, 36))));
        QVERIFY(doc.contains(verseLine(QStringLiteral("John 4:1"), BibleFixture::verseText(43, 4, 1))));
        QVERIFY(doc.contains(verseLine(QStringLiteral("2"), BibleFixture::verseText(43, 4, 2))));
        QCOMPARE(int(doc.count(QStringLiteral("\\b John "))), 2);

        // mode 1: the full reference, after a blank, before every verse
        doc = m_verses->GetVerse(1, *m_db, 43, 3, 16, 30, 1);
        QVERIFY(doc.contains(QStringLiteral("\\plain\\f0\\fs22 \\b John 3:17 \\b0 \\cf0 ")));
        QCOMPARE(int(doc.count(QStringLiteral("\\b John "))), 31);

        // other values follow the setting
        gShowAllReference = true;
        doc = m_verses->GetVerse(1, *m_db, 43, 3, 16, 30, 0);
        QCOMPARE(int(doc.count(QStringLiteral("\\b John "))), 31);
        gShowAllReference = false;
        // A value such as 7 acts like 0 and leaves the choice to gShowAllReference. With the
        // setting off the layout is that of mode 2.
        doc = m_verses->GetVerse(1, *m_db, 43, 3, 16, 30, 7);
        QCOMPARE(int(doc.count(QStringLiteral("\\b John "))), 2);
    }

    void storedAndForcedHighlights()
    {
        const QString plain3 = BibleFixture::verseText(1, 1, 3);   // "Text of 1 1:3."
        // the stored highlight of verse 3 covers positions 2 to 5
        QString doc = m_verses->GetVerse(1, *m_db, 1, 1, 0);
        QVERIFY(doc.contains(QStringLiteral("\\cf0 T\\cf5 ext \\cf0 of 1 1:3. \\par")));

        // a forced one wins and is applied once
        qint32 forced = 3;
        // Start 1 and end 5 cover positions 1 to 4, "Text", because the end is exclusive. The
        // stored highlight of the same verse must vanish instead of being mixed in.
        doc = m_verses->GetVerse(1, *m_db, 1, 1, 0, 0, 0, &forced, 1, 5, 2);
        QVERIFY(doc.contains(QStringLiteral("\\cf0 \\cf2 Text\\cf0  of 1 1:3. \\par")));
        QVERIFY(!doc.contains(QStringLiteral("\\cf5 ")));
        // The id is cleared through the pointer once the highlight has been shown, so a second
        // call with the same variable does not force it again.
        QCOMPARE(forced, 0);

        // not on the page: the caller's id stays
        forced = 3;
        // This page is Genesis 2 and verse ID 3 lies in Genesis 1, so the request stays pending
        // for a later page.
        doc = m_verses->GetVerse(1, *m_db, 1, 2, 0, 0, 0, &forced, 1, 5, 2);
        QCOMPARE(forced, 3);

        // highlights off: neither is shown
        gShowHighLight = false;
        forced = 3;
        doc = m_verses->GetVerse(1, *m_db, 1, 1, 0, 0, 0, &forced, 1, 5, 2);
        QVERIFY(doc.contains(QStringLiteral("\\cf0 ") + plain3 + QStringLiteral(" \\par")));
        QVERIFY(!doc.contains(QStringLiteral("\\cf2 ")) && !doc.contains(QStringLiteral("\\cf5 ")));
    }

    void highlightRanges_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("expected");   // what follows "\cf0 " of the verse text
        // "Text of 1 1:3." has 14 characters
        QTest::newRow("whole verse") << 1 << 15 << "\\cf4 Text of 1 1:3.\\cf0  \\par";
        QTest::newRow("last character") << 14 << 15 << "Text of 1 1:3\\cf4 .\\cf0  \\par";
        // Equal start and end still write both colour switches around nothing, while an end below
        // the start writes none.
        QTest::newRow("empty range") << 3 << 3 << "Te\\cf4 \\cf0 xt of 1 1:3. \\par";
        QTest::newRow("end before start") << 5 << 4 << "Text of 1 1:3. \\par";
        QTest::newRow("end two past the text") << 1 << 16 << "Text of 1 1:3. \\par";
        QTest::newRow("start 0 is no highlight") << 0 << 5 << "Text of 1 1:3. \\par";
    }
    void highlightRanges()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, expected);
        // Verse 3 also has a stored highlight in colour 5. The rows that expect plain text thus
        // show that a forced id displaces the stored highlight even when its own range is refused.
        qint32 forced = 3;
        const QString doc = m_verses->GetVerse(1, *m_db, 1, 1, 3, 0, 0, &forced, qint16(start), qint16(end), 4);
        QVERIFY2(doc.contains(QStringLiteral("\\b Genesis 1:3 \\b0 \\cf0 ") + expected), qPrintable(doc.mid(700, 200)));
    }

    void notesModes()
    {
        // mode 1: the note as a paragraph of its own, without the verse's " \par"
        gShowNotes = 1;
        QString doc = m_verses->GetVerse(1, *m_db, 1, 1, 0);
        QVERIFY(doc.contains(QStringLiteral("\\cf0 ") + BibleFixture::verseText(1, 1, 5)
                             + QStringLiteral("\\par\\b\\cf13\\fi0  [fifth]\\cf0\\par \\li90\\fi-90\\plain")));
        // An empty note is shown as a pair of brackets, so a verse with an empty note differs from
        // one without a note, such as verse 6 below.
        QVERIFY(doc.contains(BibleFixture::verseText(1, 1, 4) + QStringLiteral("\\par\\b\\cf13\\fi0  []\\cf0\\par ")));
        QVERIFY(doc.contains(verseLine(QStringLiteral("6"), BibleFixture::verseText(1, 1, 6))));
        QVERIFY(m_verses->NotesRTF.isEmpty());

        // mode 2: one line per noted verse, in verse order
        gShowNotes = 2;
        doc = m_verses->GetVerse(1, *m_db, 1, 1, 0);
        QVERIFY(!doc.contains(QStringLiteral("fifth")));
        // The titles come from the note rows themselves. Verse 4 has its line although its note is
        // empty.
        QCOMPARE(m_verses->NotesRTF,
                 defaultProlog()
                     + QStringLiteral("\\b Genesis 1:2 \\b0\\cf0 second\\par\\cf1 \\b Genesis 1:4 \\b0\\cf0 \\par\\cf1 "
                                      "\\b Genesis 1:5 \\b0\\cf0 fifth\\par\\cf1 \\li90\\fi-90 \\plain\\cf0")
                     + kBraces);

        // mode 3: no notes anywhere
        gShowNotes = 3;
        doc = m_verses->GetVerse(1, *m_db, 1, 1, 0);
        QVERIFY(!doc.contains(QStringLiteral("fifth")));
        QVERIFY(m_verses->NotesRTF.isEmpty());
        QCOMPARE(versesIn(doc), 31);
    }

    void textIsEscapedAfterSplittingAtTheHighlight()
    {
        QVERIFY(BibleFixture::execThroughEngine(m_path, {
            "update tblMain set body = 'a{b}c\\d' || char(233) || 'f' where ID = 7",
            "insert into tblHighlight values (7, 2, 5, '3')",
            "insert into tblNotes values (7, 'see {x} \\y', 'Genesis {1}:7')",
        }));
        // The store was opened before these rows were added, so its highlights and notes have to
        // be read again.
        m_db->RefreshColorRS();
        m_db->RefreshNoteRS();
        gShowNotes = 2;
        QString doc = m_verses->GetVerse(1, *m_db, 1, 1, 7, 0);
        // positions count the verse's own characters: 2 to 4 are "{b}"
        QVERIFY2(doc.contains(QStringLiteral("\\cf0 a\\cf3 \\{b\\}\\cf0 c\\\\d\\u233?f \\par")), qPrintable(doc));
        QVERIFY(m_verses->NotesRTF.contains(QStringLiteral("\\b Genesis \\{1\\}:7 \\b0\\cf0 see \\{x\\} \\\\y\\par")));
        gShowNotes = 1;
        doc = m_verses->GetVerse(1, *m_db, 1, 1, 7, 0);
        QVERIFY(doc.contains(QStringLiteral("\\cf13\\fi0  [see \\{x\\} \\\\y]\\cf0\\par")));
        // every brace of the document is balanced but the closing ones
        const QString inner = doc.left(doc.size() - kBraces.size());
        int depth = 0;
        for (int i = 0; i < inner.size(); ++i) {
            // A backslash takes the next character with it, so escaped braces are not counted as
            // groups.
            if (inner[i] == QLatin1Char('\\')) { ++i; continue; }
            if (inner[i] == QLatin1Char('{')) ++depth;
            if (inner[i] == QLatin1Char('}')) --depth;
            QVERIFY(depth >= 1 || i == 0);
        }
        // One group, the one the prolog opens, is still open before the closing braces.
        QCOMPARE(depth, 1);
    }

    void versesBeyond16BitIdsKeepNotesAndHighlights()
    {
        // An empty chapter list gives a file with the tables but no verses, so the rows added
        // below are the only ones.
        const QString path = BibleFixture::create(m_env->root() + QStringLiteral("/big.mdb"), {});
        BibleFixture::exec(path, {
            "insert into tblMain values (40000, 66, 22, 20, 'He which testifieth these things.')",
            "insert into tblMain values (40001, 66, 22, 21, 'The grace of our Lord.')",
            "insert into tblNotes values (40001, 'last verse', 'Revelation 22:21')",
            "insert into tblHighlight values (40000, 1, 3, '6')",
        });
        objDatabase big;
        big.OpenDatabase(path);
        gShowNotes = 1;
        const QString doc = m_verses->GetVerse(1, big, 66, 22, 0);
        QVERIFY(doc.contains(QStringLiteral("\\cf0 \\cf6 He\\cf0  which")));
        QVERIFY(doc.contains(QStringLiteral("[last verse]")));
    }

    void storeIsLeftOnTheFirstVerseShown_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("firstId");
        // John 3 starts at ID 103, so 3:16 in the next row is 103 + 15 = 118. The last two rows
        // name their first ID directly.
        QTest::newRow("chapter") << "chapter" << 103;
        QTest::newRow("verse and more") << "verse" << 118;
        QTest::newRow("from id") << "id" << 150;
        QTest::newRow("sql") << "sql" << 40;
    }
    void storeIsLeftOnTheFirstVerseShown()
    {
        QFETCH(QString, call);
        QFETCH(int, firstId);
        if (call == QLatin1String("chapter")) m_verses->GetVerse(1, *m_db, 43, 3, 0);
        else if (call == QLatin1String("verse")) m_verses->GetVerse(1, *m_db, 43, 3, 16, 10);
        else if (call == QLatin1String("id")) m_verses->GetVersesFromIDOnly(*m_db, 150, 5);
        else m_verses->GetVersesSQL(*m_db, QStringLiteral("select * from tblMain where id >= 40 and id < 50"), 0);
        QCOMPARE(m_db->ID().toInt(), firstId);
        QVERIFY(!m_db->Eof());
    }

    void versesFromId()
    {
        // IDs 100 to 105 are Exodus 1:20-22 and John 3:1-3, so six verses cross a book boundary
        // and both places get a full reference.
        QString doc = m_verses->GetVersesFromIDOnly(*m_db, 100, 5);
        QCOMPARE(versesIn(doc), 6);
        QVERIFY(doc.contains(QStringLiteral("\\b Exodus 1:20 \\b0")));
        QVERIFY(doc.contains(QStringLiteral("\\b John 3:1 \\b0")));
        // Without a count 100 further verses follow, here IDs 10 to 110.
        doc = m_verses->GetVersesFromIDOnly(*m_db, 10);
        QCOMPARE(versesIn(doc), 101);
        bool raised = false;
        try {
            // 5000 lies beyond the last ID, 213. This call raises DbError where GetVerse, given a
            // book the file lacks, returns an empty document.
            m_verses->GetVersesFromIDOnly(*m_db, 5000, 3);
        } catch (const DbError&) {
            raised = true;
        }
        QVERIFY(raised);
    }

    void nothingWhileStartingUp()
    {
        // A marker text: the call must neither clear nor rebuild NotesRTF.
        m_verses->NotesRTF = QStringLiteral("kept");
        gStartingUp = true;
        const QString doc = m_verses->GetVerse(1, *m_db, 43, 4, 0);
        gStartingUp = false;
        QVERIFY(doc.isEmpty());
        QCOMPARE(m_verses->NotesRTF, QStringLiteral("kept"));
        // the query ran all the same
        QCOMPARE(m_db->chapter().toInt(), 4);
        QCOMPARE(m_db->book().toInt(), 43);
    }

    void everyDocumentEndsInTwentyNineBraces()
    {
        for (int mode : {1, 2, 3}) {
            gShowNotes = mode;
            const QString doc = m_verses->GetVerse(1, *m_db, 1, 1, 0);
            // Both endings are allowed because a verse with a note in mode 1 ends in other control
            // words than a plain verse.
            QVERIFY(doc.endsWith(QStringLiteral("\\par") + kBraces) || doc.endsWith(QStringLiteral("\\par ") + kBraces));
            // kBraces begins with a blank, so a brace right before it would be one too many.
            QVERIFY(!doc.endsWith(QStringLiteral("}") + kBraces));
        }
    }

    void realKjv()
    {
        // The environment of init has to go before the search, so that FindDataFile looks in the
        // platform's folders. A new one is made once the path is known. cleanup then finds the
        // three pointers empty, and resetting them again does nothing.
        m_verses.reset();
        m_db.reset();
        m_env.reset();
        const QString kjv = FindDataFile(QStringLiteral("kjv.mdb"));   // the platform's own folders
        if (kjv.isEmpty()) QSKIP("kjv.mdb is not installed");
        TestEnv env;
        InitializeGlobals();
        gStartingUp = false;
        // Declared after env and so destroyed before it, the same order that cleanup keeps.
        objDatabase db;
        db.OpenDatabase(kjv);
        BibleVerses verses;
        const QString john3 = verses.GetVerse(1, db, 43, 3, 0);
        QVERIFY(john3.startsWith(defaultProlog()));
        QVERIFY(john3.contains(QStringLiteral("\\b John 3:1 \\b0")));
        QCOMPARE(db.book().toInt(), 43);
        const QString rev22 = verses.GetVerse(1, db, 66, 22, 0);
        QCOMPARE(versesIn(rev22), 21);
        QVERIFY(rev22.endsWith(kBraces));
    }

private:
    // Members are destroyed from the last to the first, so here too BibleVerses and the store go
    // before the environment.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<objDatabase> m_db;
    std::unique_ptr<BibleVerses> m_verses;
    QString m_path;
};

QTEST_MAIN(tst_BibleVerses)
#include "tst_BibleVerses.moc"
