// The words dictionary's rows from the WEB's glossary: the entries after the
// end of Revelation, markup stripped, and each word's verse of context.
#include "BuildError.h"
#include "WordsGlossaryTable.h"

#include <QtTest>

namespace {
// A small source with text before the glossary, inline markup, an entity, a note and runs of
// blanks, so that each has to be handled before an entry reads as plain text.
const QString kOsis = QStringLiteral(
    "Amen. <chapter eID=\"Rev.22\"/> <div eID=\"x\" osisID=\"Rev\" type=\"book\"/> <div sID=\"g\" type=\"glossary\"/> "
    "<title level=\"1\" type=\"main\">World English Bible Glossary</title> <list> "
    "<item type=\"x-indent-1\"><seg type=\"keyword\">ephah</seg> An ephah is a <hi type=\"italic\">measure</hi> &amp; more.</item> "
    "<item type=\"x-indent-1\"><seg type=\"keyword\">sexual immorality</seg> Sin.<note>a note</note></item> "
    "<item type=\"x-indent-1\"><seg type=\"keyword\">Har-magedon</seg>   See   Armageddon. </item> "
    "</list>");

// The tests expect indexes into this list, so its order matters. Verse 0 has Ephah with a capital
// before verse 1 has it without, and verse 2 has a capital in "Sexual immorality" before verse 3
// has none.
SourceVerses verses()
{
    return {{1, 25, 4, QStringLiteral("The sons of Midian: Ephah, and Epher.")},
            {2, 16, 36, QStringLiteral("Now an omer is one tenth of an ephah.")},
            {40, 20, 2, QStringLiteral("When he had agreed for a denarius, the ephahs and Sexual immorality.")},
            {26, 16, 26, QStringLiteral("You have committed sexual immorality.")},
            {19, 1, 1, QStringLiteral("Blessed is the man, the cherubim.")}};
}
}  // namespace

class tst_WordsGlossaryTable : public QObject {
    Q_OBJECT
private slots:
    void parseGlossary()
    {
        const auto entries = WordsGlossaryTable::parseGlossary(kOsis);
        QCOMPARE(entries.size(), size_t(3));
        QCOMPARE(entries[0].word, QStringLiteral("ephah"));
        // The tags of inline markup go but their words stay, and the entity is decoded.
        QCOMPARE(entries[0].meaning, QStringLiteral("An ephah is a measure & more."));
        // A note disappears together with its text, not just its tags.
        QCOMPARE(entries[1].meaning, QStringLiteral("Sin."));
        QCOMPARE(entries[2].word, QStringLiteral("Har-magedon"));
        // Runs of blanks shrink to one, and the blanks at both ends go.
        QCOMPARE(entries[2].meaning, QStringLiteral("See Armageddon."));
        // A keyword item alone isn't enough: without the end of Revelation before it, nothing is
        // taken as an entry.
        QVERIFY(WordsGlossaryTable::parseGlossary(QStringLiteral("Amen. <item><seg type=\"keyword\">x</seg> y</item>")).empty());
    }

    void contextOf_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("verse");
        // Verse 0 comes earlier but has the capital, so the exact spelling in verse 1 wins.
        QTest::newRow("glossary's letter case first") << "ephah" << 1;
        QTest::newRow("any case when none has it") << "Ephah" << 0;
        // Verse 4 has "cherubim", which doesn't count as the word "cherub"; -1 means that no verse
        // was found.
        QTest::newRow("whole word only") << "cherub" << -1;
        QTest::newRow("two words, case first") << "sexual immorality" << 3;
        QTest::newRow("no verse") << "Har-magedon" << -1;
    }
    void contextOf()
    {
        QFETCH(QString, word);
        QFETCH(int, verse);
        QCOMPARE(WordsGlossaryTable::contextOf(word, verses()), verse);
    }

    void tableRowsWithReferenceAndVerse()
    {
        // In the rows, cell 0 is a number counted from 1, cell 1 the word, cell 3 the reference
        // and cell 4 the verse's text.
        const BuiltTable table = WordsGlossaryTable::build(kOsis, verses());
        QCOMPARE(table.name, QStringLiteral("tblwordsdictionary"));
        QCOMPARE(table.rows.size(), size_t(3));
        QCOMPARE(table.rows[0][0].toInt(), 1);
        QCOMPARE(table.rows[0][3].toString(), QStringLiteral("Exodus 16:36"));
        QCOMPARE(table.rows[0][4].toString(), QStringLiteral("Now an omer is one tenth of an ephah."));
        QCOMPARE(table.rows[1][3].toString(), QStringLiteral("Ezekiel 16:26"));
        // A word without a verse keeps its row, with the reference and the text left empty.
        QCOMPARE(table.rows[2][3].toString(), QString());
        QCOMPARE(table.rows[2][4].toString(), QString());
        // the build's fast path agrees with contextOf for every word
        for (size_t i = 0; i < table.rows.size(); ++i) {
            const int v = WordsGlossaryTable::contextOf(table.rows[i][1].toString(), verses());
            QCOMPARE(table.rows[i][3].toString(), v < 0 ? QString() : WordsGlossaryTable::referenceName(verses()[v]));
        }
    }

    void referenceNames_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<QString>("name");
        QTest::newRow("Matthew") << 40 << "Matthew 3:4";
        QTest::newRow("Psalm") << 19 << "Psalm 3:4";
        // The number of a numbered book follows its name, so book 64 reads "John III".
        QTest::newRow("numbered book") << 64 << "John III 3:4";
        QTest::newRow("Revelation") << 66 << "Revelation 3:4";
    }
    void referenceNames()
    {
        QFETCH(int, book);
        QFETCH(QString, name);
        QCOMPARE(WordsGlossaryTable::referenceName({book, 3, 4, QString()}), name);
    }

    void noGlossaryIsAnError()
    {
        // A source without a glossary stops the build with an error instead of giving an empty
        // table, and so does a file that can't be read.
        QVERIFY_THROWS_EXCEPTION(BuildError, WordsGlossaryTable::build(QStringLiteral("Amen."), verses()));
        QVERIFY_THROWS_EXCEPTION(BuildError, WordsGlossaryTable::readBibleFile(QStringLiteral("/nonexistent/web.mdb")));
    }
};

QTEST_MAIN(tst_WordsGlossaryTable)
#include "tst_WordsGlossaryTable.moc"
