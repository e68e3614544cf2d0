// The builder of "stories.mdb": the harmony source read as a plain object
// literal, the references turned into the browser's lists, the repairs.
#include "BuildError.h"
#include "DbQuery.h"
#include "HarmonyReader.h"
#include "StoriesFile.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
// A small harmony with the forms the reader must accept: quoted and bare keys, single and double
// quotes, trailing commas, an empty section, and a gospel either left empty or not given. The
// "What to fear" story carries a Luke reference that the repairs replace.
const char* kSource = R"(export const harmonyData = {
  'First Section': [
    { title: 'One', matthew: 'MAT.3.13-MAT.3.17', mark: '', luke: 'LUK.2.39', john: 'JHN.1.32-JHN.1.34' },
    { title: 'Two', mark: "MRK.1.9-MRK.1.11", },
  ],
  Second: [],
  'Towards': [
    { title: 'What to fear', matthew: 'MAT.10.26-MAT.10.33', luke: 'LUK.11.29-LUK.11.32' }
  ]
};
)";
}  // namespace

// Goes from the inside out: HarmonyReader::parse makes sections of stories, convertReference turns
// one reference into a verse list, rows joins both with the repairs, and dataFile writes the
// table. kSource feeds the good cases of parse, rows and dataFile, so editing it changes the
// expected values in three tests.
class tst_StoriesBuilder : public QObject {
    Q_OBJECT
private slots:
    void readsThePlainLiteral()
    {
        // The second argument is the name that error messages begin with; no file of that name is
        // opened.
        const auto sections = HarmonyReader::parse(QString::fromUtf8(kSource), "test.js");
        QCOMPARE(sections.size(), size_t(3));
        QCOMPARE(sections[0].title, QString("First Section"));
        QCOMPARE(sections[1].title, QString("Second"));
        QCOMPARE(sections[0].stories.size(), size_t(2));
        QCOMPARE(sections[1].stories.size(), size_t(0));
        const HarmonyStory& two = sections[0].stories[1];
        QCOMPARE(two.title, QString("Two"));
        QCOMPARE(two.mark.toString(), QString("MRK.1.9-MRK.1.11"));
        // Absent and empty are told apart at this stage: a key that isn't there gives a null
        // variant, while '' gives a string that is empty but not null, as the next two checks
        // show.
        QVERIFY(two.matthew.isNull());  // an absent key
        QVERIFY(!sections[0].stories[0].mark.isNull());
        QCOMPARE(sections[0].stories[0].mark.toString(), QString());
    }

    // Anything but the plain literal fails, saying where and why.
    void refusesAnythingElse_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("why");
        // The position is line and column, both from 1: the slash is the third character of the
        // first line.
        QTest::newRow("a comment") << "{ // note\n 'A': [] }" << "1:3";
        QTest::newRow("a number") << "{ 'A': [ { title: 'x', matthew: 3 } ] }" << "a string, '[' or '{' was expected";
        QTest::newRow("a template") << "{ 'A': [ { title: `x` } ] }" << "a string, '[' or '{' was expected";
        QTest::newRow("a call") << "{ 'A': make() }" << "a string, '[' or '{' was expected";
        // The semicolon after the literal is accepted, as in kSource, but nothing more may follow
        // it.
        QTest::newRow("a second statement") << "export const h = { 'A': [] }; console.log(h);" << "text after the object literal";
        QTest::newRow("an unknown key") << "{ 'A': [ { title: 'x', acts: 'ACT.1.1' } ] }" << "unknown key 'acts'";
        // Refused, since otherwise one section would silently take the place of the other.
        QTest::newRow("a key twice") << "{ 'A': [], 'A': [] }" << "given twice";
        QTest::newRow("a story without title") << "{ 'A': [ { matthew: '' } ] }" << "without a title";
        // The list is closed but the outer brace isn't, so the reader meets the end while still
        // expecting more.
        QTest::newRow("not closed") << "{ 'A': [ { title: 'x' } ]" << "the end of the file";
        QTest::newRow("a section that is no list") << "{ 'A': 'x' }" << "not a list of stories";
    }
    void refusesAnythingElse()
    {
        QFETCH(QString, source);
        QFETCH(QString, why);
        try {
            HarmonyReader::parse(source, "bad.js");
            QFAIL("no error");
        } catch (const BuildError& e) {
            // Both parts matter: the name given to parse at the start, then the reason from the
            // row.
            QVERIFY2(e.message().startsWith("bad.js") && e.message().contains(why), qPrintable(e.message()));
        }
    }

    void convertsReferences_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QVariant>("list");
        // Within one chapter the end is given as the verse alone: 3.13 to 3.17 becomes "3.13-17".
        QTest::newRow("a range") << 40 << "MAT.3.13-MAT.3.17" << QVariant("3.13-17");
        QTest::newRow("one verse") << 42 << "LUK.2.39" << QVariant("2.39");
        // Equal ends fold into a single verse, not "22.1-1".
        QTest::newRow("a range of one verse") << 42 << "LUK.22.1-LUK.22.1" << QVariant("22.1");
        // A range over chapters is cut into one part per chapter, each running to that chapter's
        // last verse: Matthew 5 ends at 48 and 6 at 34, and the last part stops at the given 29.
        QTest::newRow("over chapters, split at the KJV's ends") << 40 << "MAT.5.1-MAT.7.29" << QVariant("5.1-48;6.1-34;7.1-29");
        // John 18 has 40 verses; the rest in chapter 19 is one verse, so it is written without a
        // range.
        QTest::newRow("ending on a first verse") << 43 << "JHN.18.29-JHN.19.1" << QVariant("18.29-40;19.1");
        // No reference gives a null variant, not an empty string, and so a null column in the
        // table.
        QTest::newRow("empty") << 41 << "" << QVariant();
        QTest::newRow("blank") << 41 << "  " << QVariant();
    }
    void convertsReferences()
    {
        QFETCH(int, book);
        QFETCH(QString, reference);
        QFETCH(QVariant, list);
        const QVariant got = StoriesFile::convertReference(reference, book);
        // Tested apart from the text, because a null and an empty variant both turn into an empty
        // string and would compare equal below.
        QCOMPARE(got.isNull(), list.isNull());
        QCOMPARE(got.toString(), list.toString());
    }

    void refusesReferencesOutsideTheKjv_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<QString>("reference");
        // Mark 9 ends at verse 50 in the KJV.
        QTest::newRow("no such verse") << 41 << "MRK.9.51";
        // John has 21 chapters.
        QTest::newRow("no such chapter") << 43 << "JHN.22.1";
        QTest::newRow("reversed") << 42 << "LUK.5.1-LUK.4.11";
        // The reference is good in itself, but the book number asks for Matthew; a reference put
        // under the wrong gospel is caught this way.
        QTest::newRow("another book") << 40 << "MRK.1.1";
        QTest::newRow("a list") << 43 << "JHN.18.29, JHN.19.16";
        // Verses count from 1.
        QTest::newRow("verse 0") << 40 << "MAT.1.0";
    }
    void refusesReferencesOutsideTheKjv()
    {
        QFETCH(int, book);
        QFETCH(QString, reference);
        QVERIFY_THROWS_EXCEPTION(BuildError, StoriesFile::convertReference(reference, book));
    }

    // Each section a group row, then its stories; ids run on; the repairs
    // take the place of the source's known faults.
    void buildsTheRows()
    {
        QStringList notes;
        const auto rows = StoriesFile::rows(HarmonyReader::parse(QString::fromUtf8(kSource), "test.js"), &notes);
        const QVariant null;
        // One id runs through groups and stories alike, while the group number counts sections, so
        // the empty "Second" still takes id 4 and group 2. The empty Mark of "One" has become
        // null, and Luke 11.29-32 of the last story has been repaired to "12.2-9".
        const std::vector<QVariantList> expected = {
            {1, "First Section", "group", 1, null, null, null, null},
            {2, "One", "story", 1, "3.13-17", null, "2.39", "1.32-34"},
            {3, "Two", "story", 1, null, "1.9-11", null, null},
            {4, "Second", "group", 2, null, null, null, null},
            {5, "Towards", "group", 3, null, null, null, null},
            {6, "What to fear", "story", 3, "10.26-33", null, "12.2-9", null},
        };
        QCOMPARE(rows.size(), expected.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].size(), 8);
            for (int c = 0; c < 8; ++c) {
                // Null is compared first, for an empty string in place of a null would pass the
                // text comparison.
                QCOMPARE(rows[i][c].isNull(), expected[i][c].isNull());
                QCOMPARE(rows[i][c].toString(), expected[i][c].toString());
            }
        }
        QVERIFY(notes.first().contains("What to fear"));
        // A repair that finds nothing to mend leaves a note and does not fail, so a changed source
        // shows up in the notes. Adding or removing a repair changes this count.
        QVERIFY(notes.filter("was not needed").size() == 4);  // the repairs this source doesn't call for
    }

    void aStoryWithABadReferenceFailsTheBuild()
    {
        // John 21 ends at verse 25, so the reference is one too high.
        const auto sections = HarmonyReader::parse("{ 'A': [ { title: 'Lost', john: 'JHN.21.26' } ] }", "x.js");
        try {
            StoriesFile::rows(sections);
            QFAIL("no error");
        } catch (const BuildError& e) {
            // The message has to lead to the spot in the source: the story's title and the
            // reference with the book's name written out.
            QVERIFY2(e.message().contains("'Lost'") && e.message().contains("John 21:26"), qPrintable(e.message()));
        }
    }

    // The file: built once, then left alone.
    void buildsTheFileOnce()
    {
        QTemporaryDir dir;
        const auto sections = HarmonyReader::parse(QString::fromUtf8(kSource), "test.js");
        QCOMPARE(StoriesFile::dataFile(sections).build(dir.path()).outcome, DataFile::Outcome::Created);
        // A new DataFile from the same sections has to find the first build's file current.
        QCOMPARE(StoriesFile::dataFile(sections).build(dir.path()).outcome, DataFile::Outcome::UpToDate);
        DbQuery db(dir.path() + "/stories.mdb");
        // The order counts as well as the names; the gospels stand last, in the order rows gives
        // them.
        QCOMPARE(db.columns("tblStories"),
                 (QStringList{"id", "title", "grp", "grpID", "Matthew", "Mark", "Luke", "John"}));
        // Three groups and three stories.
        QCOMPARE(db.number("select count(*) from tblStories"), 6);
    }
};

// Starts the tests without an application object; nothing here needs an event loop.
QTEST_APPLESS_MAIN(tst_StoriesBuilder)
#include "tst_StoriesBuilder.moc"
