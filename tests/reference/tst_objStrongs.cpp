// The Strong's store over a small file: finds by number (with the
// dictionary's letter), by word and by description, and what a miss leaves.
#include "reference/objStrongs.h"

#include "WorksFixture.h"
#include "support/TestEnv.h"

#include <QtTest>

// This store is opened by an explicit path, so the tests can also hold one that has not been
// opened. The ids expected below are the positions of the rows in init, counted from 1; inserting
// or moving a row there shifts them.
class tst_objStrongs : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    QString m_file;

    // Gives a store open on the test's file, its first row current. The caller owns it, and a
    // DbError from OpenDatabase passes straight through.
    std::unique_ptr<objStrongs> open()
    {
        auto store = std::make_unique<objStrongs>();
        store->OpenDatabase(m_file);
        return store;
    }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        m_file = m_env->root() + QStringLiteral("/strongs.mdb");
        // The first row has no word, so word searches must cope with a null. Number 26 appears
        // twice, Hebrew (id 4) before Greek (id 6), and just the beginning of the description
        // tells the two apart. The last word contains brackets, which are pattern characters.
        QVERIFY(WorksFixture::writeStrongs(m_file, {
                                                       {QVariant(), 7, QStringLiteral("Hebrew H7: no word")},
                                                       {QStringLiteral("ab"), 1, QStringLiteral("Hebrew H1: father")},
                                                       {QStringLiteral("o'neil"), 12, QStringLiteral("Hebrew H12: apostrophe")},
                                                       {QStringLiteral("abiy"), 26, QStringLiteral("Hebrew H26: Abi")},
                                                       {QStringLiteral("Abba"), 5, QStringLiteral("Hebrew H5: abba")},
                                                       {QStringLiteral("agape"), 26, QStringLiteral("Greek G26: love")},
                                                       {QStringLiteral("bible[1]"), 976, QStringLiteral("Greek G976: book")},
                                                   }));
    }
    void cleanup() { m_env.reset(); }

    void find_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("id");  // the current row afterwards
        // by number: the number the text begins with; "G"/"H" pick the dictionary
        QTest::newRow("digits then letters") << 0 << "12abc" << true << 3;
        QTest::newRow("blanks then digits") << 0 << "   12" << true << 3;
        // Both rows numbered 26 fit a bare number, and the earlier one is taken.
        QTest::newRow("bare: the first, Hebrew") << 0 << "26" << true << 4;
        QTest::newRow("H") << 0 << "H26" << true << 4;
        QTest::newRow("G") << 0 << "G26" << true << 6;
        // Blanks are allowed before the letter and also between the letter and the number.
        QTest::newRow("g lower case, blank") << 0 << " g 26" << true << 6;
        QTest::newRow("h lower case") << 0 << "h26" << true << 4;
        // Number 7 exists, but as a Hebrew entry on row 1. A miss ends on row 1 as well, so only
        // the false result tells the two outcomes apart.
        QTest::newRow("Greek number not in file") << 0 << "G7" << false << 1;
        QTest::newRow("no such number") << 0 << "99" << false << 1;
        // Number 5 is in the file as id 5, so this would be found if the sign were dropped.
        QTest::newRow("negative") << 0 << "-5" << false << 1;
        // The value is beyond the signed 64-bit range, and still has to end as a plain miss with
        // no error or message.
        QTest::newRow("twenty digits") << 0 << "12345678901234567890" << false << 1;
        // The fraction is not cut off: 12.5 must not find number 12.
        QTest::newRow("fraction") << 0 << "12.5" << false << 1;
        // by word: beginning, blanks stripped, case ignored
        QTest::newRow("word with blanks") << 1 << "  AB  " << true << 2;
        QTest::newRow("word case") << 1 << "abb" << true << 5;
        QTest::newRow("apostrophe") << 1 << "o'n" << true << 3;
        // An empty text fits any word but not a null one, so row 1 is passed over and row 2 is
        // found.
        QTest::newRow("empty: the first with a word") << 1 << "" << true << 2;
        // The question mark stands for one character: "a?a" fits the beginning of "agape", while
        // "Abba" and "abiy" have no "a" in third place.
        QTest::newRow("wildcard kept") << 1 << "a?a" << true << 6;
        QTest::newRow("word miss") << 1 << "zz" << false << 1;
        // The word "bible[1]" does begin with these characters, but the open bracket makes the
        // pattern malformed, and that is a miss.
        QTest::newRow("unbalanced bracket") << 1 << "bible[" << false << 1;
        // "[b]" is a set holding one letter, so the pattern reads as "bible" and finds id 7.
        QTest::newRow("closed bracket set") << 1 << "[b]ible" << true << 7;
        QTest::newRow("quotes and braces") << 1 << "\"{x}'" << false << 1;
        // by description
        QTest::newRow("description") << 2 << "greek g2" << true << 6;
        QTest::newRow("description miss") << 2 << "Latin" << false << 1;
    }
    void find()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(bool, found);
        QFETCH(int, id);
        auto store = open();
        QCOMPARE(store->Find(qint16(type), text), found);
        QCOMPARE(store->Match(), QVariant(found));
        // A miss is expected to leave the first row current, hence id 1 in all the rows marked
        // false.
        QCOMPARE(store->ID().toInt(), id);
        QVERIFY(m_env->messages().boxes().empty());
    }

    // A text without a number: the message once, no find, the first entry
    // as the match.
    void numberSearchWithoutNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("letters") << "abc";
        QTest::newRow("zero") << "0";
        QTest::newRow("letter alone") << "G";
        QTest::newRow("empty") << "";
    }
    void numberSearchWithoutNumber()
    {
        QFETCH(QString, text);
        auto store = open();
        // Steps off the first row, so that ending on id 1 shows that Find itself went back there.
        store->Movenext();
        // Find reports true although nothing was searched, and Match agrees with it below. A
        // caller cannot tell this case from a real find by the result.
        QVERIFY(store->Find(objStrongs::ByNumber, text));
        QCOMPARE(m_env->messages().prompts(), QStringList{"Please enter only numbers when searching for Strong's numbers"});
        QCOMPARE(m_env->messages().boxes().front().style, int(vbOKOnly + vbInformation));
        QCOMPARE(store->ID().toInt(), 1);
        QCOMPARE(store->Match(), QVariant(true));
    }

    // Match has three states: null before the first Find, then true or false. It keeps the last
    // result however the row changes.
    void matchIsEmptyUntilFindAndSurvivesMoves()
    {
        auto store = open();
        QVERIFY(store->Match().isNull());
        QVERIFY(!store->Find(objStrongs::ByWord, QStringLiteral("zz")));
        store->Movenext();
        store->Movenext();
        QCOMPARE(store->Match(), QVariant(false));
        // The miss put the store on row 1, and two moves lead to row 3.
        QCOMPARE(store->word().toString(), QStringLiteral("o'neil"));  // the members follow the moves
    }

    // The members are read from the current row at the time of the call, not kept from the last
    // Find.
    void membersReadTheRowCurrentNow()
    {
        auto store = open();
        QVERIFY(store->Find(objStrongs::ByNumber, QStringLiteral("G26")));
        QCOMPARE(store->word().toString(), QStringLiteral("agape"));
        QCOMPARE(store->Description().toString(), QStringLiteral("Greek G26: love"));
        store->Movenext();
        QCOMPARE(store->SmallCode().toInt(), 976);
        store->Movenext();
        QVERIFY(store->Eof());
        // Past the last row the members give null and do not raise an error; one step back makes
        // the last row current again.
        QVERIFY(store->word().isNull());
        store->Moveprevious();
        QCOMPARE(store->word().toString(), QStringLiteral("bible[1]"));
    }

    void openErrorsGoToTheCaller_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("damaged") << "damaged";
        QTest::newRow("without tblmain") << "table";
        QTest::newRow("never opened") << "none";
    }
    void openErrorsGoToTheCaller()
    {
        QFETCH(QString, kind);
        // The store is built here and not through open(), because each case needs a bare object.
        // OpenDatabase raises for the two bad files, and Find raises when nothing was opened at
        // all.
        objStrongs store;
        if (kind == QLatin1String("damaged")) {
            QVERIFY(WorksFixture::writeDamaged(m_file));
            QVERIFY_THROWS_EXCEPTION(DbError, store.OpenDatabase(m_file));
        } else if (kind == QLatin1String("table")) {
            QVERIFY(WorksFixture::writeWithoutTable(m_file));
            QVERIFY_THROWS_EXCEPTION(DbError, store.OpenDatabase(m_file));
        } else {
            QVERIFY_THROWS_EXCEPTION(DbError, store.Find(objStrongs::ByWord, QStringLiteral("a")));
        }
    }
};

QTEST_MAIN(tst_objStrongs)
#include "tst_objStrongs.moc"
