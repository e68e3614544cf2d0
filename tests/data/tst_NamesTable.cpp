// The names dictionary's rows from the Hitchcock file: CSV reading, file
// order, the mended names, and the failures named.
#include "BuildError.h"
#include "CsvReader.h"
#include "NamesTable.h"

#include <QtTest>

// Follows the data through its stages: CsvReader splits text into records, NamesTable::fromRecords
// checks the header and makes numbered rows, and NamesTable::build starts from a folder. The
// stages are tested apart, so the record tests hand over ready-made lists and a fault in the CSV
// reading cannot hide one in the mends.
class tst_NamesTable : public QObject {
    Q_OBJECT
private slots:
    void csvRecords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QStringList>>("records");
        // The first three bytes are the UTF-8 byte order mark. It must not stay in the first
        // field, or the heading would no longer equal "Name".
        QTest::newRow("bom, LF") << QString::fromUtf8("\xEF\xBB\xBFName,Meaning\nAaron,a teacher\n")
                                 << QList<QStringList>{{"Name", "Meaning"}, {"Aaron", "a teacher"}};
        // Inside quotes a comma is text and a doubled quote stands for one, so the second field is
        // b, "c". The records end with CRLF here, and the last one counts though no line end
        // follows it.
        QTest::newRow("quoted comma and quote") << "a,\"b, \"\"c\"\"\"\r\nd,e"
                                                << QList<QStringList>{{"a", "b, \"c\""}, {"d", "e"}};
        // A line break inside quotes belongs to the field and does not end the record.
        QTest::newRow("line break inside quotes") << "a,\"x\ny\"\n" << QList<QStringList>{{"a", "x\ny"}};
        QTest::newRow("empty lines passed over") << "a,b\n\n\nc,d" << QList<QStringList>{{"a", "b"}, {"c", "d"}};
        // Two commas in a row still make a field; dropping it would shift the later columns to the
        // left.
        QTest::newRow("empty field") << "a,,c\n" << QList<QStringList>{{"a", "", "c"}};
    }
    void csvRecords()
    {
        QFETCH(QString, text);
        QFETCH(QList<QStringList>, records);
        const std::vector<QStringList> parsed = CsvReader::parse(text);
        // Copied into a QList because QCOMPARE wants the same type on both sides.
        QCOMPARE(QList<QStringList>(parsed.begin(), parsed.end()), records);
    }

    void rowsInFileOrderWithTheMends()
    {
        // The first record is the header and gets no row or number. The others each carry one
        // case, with an ordinary name given twice at the start.
        const std::vector<QStringList> records = {{"Name", "Meaning"},
                                                  {"Abel", "vanity"},
                                                  {"Abel", "a city"},
                                                  {"Nebushasi_hahban", "speech"},
                                                  {"Phalti Palti", "deliverance, flight"},
                                                  {"Shiloh (name of a city)", "peace; abundance"},
                                                  {" Zuzims ", " the posts "}};
        const BuiltTable table = NamesTable::fromRecords(records);
        QCOMPARE(table.name, QStringLiteral("tblDictionary"));
        // Both Abels stay, with their own numbers. "Phalti Palti" keeps its first word, the
        // bracketed part of the Shiloh entry moves to the end of its meaning, and blanks at the
        // edges of name and meaning go.
        const std::vector<QVariantList> expected = {{1, "Abel", "vanity"},
                                                    {2, "Abel", "a city"},
                                                    {3, "Nebushasban", "speech"},
                                                    {4, "Phalti", "deliverance, flight"},
                                                    {5, "Shiloh", "peace; abundance (name of a city)"},
                                                    {6, "Zuzims", "the posts"}};
        // Checked before the loop: a failed QCOMPARE leaves the slot, so the indexing below cannot
        // run past a shorter table.
        QCOMPARE(table.rows.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            // Compared after conversion, so the integer type held in the variant makes no
            // difference.
            QCOMPARE(table.rows[i][0].toLongLong(), expected[i][0].toLongLong());
            QCOMPARE(table.rows[i][1].toString(), expected[i][1].toString());
            QCOMPARE(table.rows[i][2].toString(), expected[i][2].toString());
        }
    }

    void badSourcesAreNamed_data()
    {
        QTest::addColumn<QList<QStringList>>("records");
        QTest::newRow("empty file") << QList<QStringList>{};
        QTest::newRow("other columns") << QList<QStringList>{{"Word", "Sense"}, {"a", "b"}};
        // A record with too few fields is an error, not a name with an empty meaning.
        QTest::newRow("short record") << QList<QStringList>{{"Name", "Meaning"}, {"Aaron"}};
        // A header with nothing under it fails as well, so an empty dictionary is never taken for
        // a good result.
        QTest::newRow("no names") << QList<QStringList>{{"Name", "Meaning"}};
    }
    void badSourcesAreNamed()
    {
        QFETCH(QList<QStringList>, records);
        try {
            NamesTable::fromRecords(std::vector<QStringList>(records.begin(), records.end()));
            QFAIL("no error");
        } catch (const BuildError& e) {
            QVERIFY2(e.message().contains("hitchcock/"), qPrintable(e.message()));
        }
    }

    void aMissingFileIsNamed()
    {
        try {
            NamesTable::build(QStringLiteral("/nonexistent/shared"));
            QFAIL("no error");
        } catch (const BuildError& e) {
            QVERIFY(e.message().contains("HitchcocksBibleNamesDictionary.csv"));
            // The path alone would not tell a missing file from a malformed one, so the message
            // must give the reason too.
            QVERIFY(e.message().contains("missing"));
        }
    }
};

QTEST_MAIN(tst_NamesTable)
#include "tst_NamesTable.moc"
