// The statements of the find dialog and the query window: their exact
// texts (blanks included), and what the engine makes of them as written on
// a small Bible of our own.
#include "core/Globals.h"
#include "core/objDatabase.h"
#include "platform/database/DbEngine.h"
#include "study/VerseSearchSql.h"
#include "support/BibleFileWriter.h"
#include "support/TestEnv.h"

#include <QtTest>

// Checks the built statements in two steps: the text must equal the expected one character for
// character, then that text is run and the IDs it returns are compared with the row's.
// initTestCase writes the eight verses to one file, which the statement tests open anew for each
// row. Find statements go through Workspace and a recordset, query statements through objDatabase
// and ids(). SearchScope is declared to Qt's meta types here so that it can be a column of the
// data tables.
Q_DECLARE_METATYPE(SearchScope)

namespace {
// id, book, chapter, verse, body
const QList<BibleFileWriter::Verse> kVerses = {
    {1, 1, 1, 1, QStringLiteral("In the beginning God made love.")},
    {2, 1, 1, 2, QStringLiteral("And the earth was without form.")},
    {3, 2, 1, 1, QStringLiteral("The Lord's LOVE endureth.")},
    {4, 2, 1, 2, QStringLiteral("They hate the light.")},
    {5, 19, 1, 1, QStringLiteral("I hate vain thoughts: but thy law do I love.")},
    {6, 43, 3, 16, QStringLiteral("For God so loved the world.")},
    {7, 43, 3, 17, QStringLiteral("Hate is not of the Father.")},
    {8, 66, 22, 21, QStringLiteral("The grace of our Lord be with you all.")},
};

// Walks the open recordset to its end and joins the IDs with blanks, in the order the engine
// returns them; no rows give an empty string. A DbError becomes the returned text, so the
// comparison fails with the engine's message in it.
QString ids(objDatabase& db)
{
    QStringList out;
    try {
        while (!db.Eof()) {
            out << db.ID().toString();
            db.Movenext();
        }
    } catch (const DbError& e) {
        return QStringLiteral("error: ") + e.message();
    }
    return out.join(QLatin1Char(' '));
}
}  // namespace

class tst_VerseSearchSql : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> m_env;
    QString m_path;

private slots:
    void initTestCase()
    {
        m_env = std::make_unique<TestEnv>();
        InitializeGlobals();
        m_path = m_env->root() + QStringLiteral("/search.mdb");
        BibleFileWriter::Bible bible;
        bible.verses = kVerses;
        bible.info = BibleFileWriter::Info{QStringLiteral("search.mdb"), QStringLiteral("Search"), QString()};
        QVERIFY(BibleFileWriter::write(m_path, bible));
    }

    // The text comes out in lower case and the engine's LIKE ignores case, so "LOVE" finds "loved"
    // in verse 6 and "love" finds "LOVE" in verse 3.
    void findStatement_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<SearchScope>("scope");
        QTest::addColumn<int>("book");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("found");  // IDs on the fixture
        const QString head = QStringLiteral("select id, body from tblmain where body like '*");
        QTest::newRow("old") << "love" << SearchScope::Old << 0 << head + "love*' and  book < 40"
                             << "1 3 5";
        QTest::newRow("new") << "LOVE" << SearchScope::New << 0 << head + "love*' and  book > 39"
                             << "6";
        QTest::newRow("both") << "Hate" << SearchScope::Both << 0 << head + "hate*'"
                              << "4 5 7";
        // Two blanks stand before the number: one follows the equals sign, the other is the sign
        // place that signedNumberText gives a positive number.
        QTest::newRow("Exodus, glued to the quote")
            << "love" << SearchScope::ThisBook << 2 << head + "love*'and  book =  2"
            << "3";
        QTest::newRow("two-digit book") << "hate" << SearchScope::ThisBook << 43 << head + "hate*'and  book =  43"
                                        << "7";
        QTest::newRow("apostrophe doubled") << "Lord's" << SearchScope::Both << 0 << head + "lord''s*'"
                                            << "3";
        // With the apostrophes doubled the whole input stays inside one string literal, so the
        // engine looks for it as text and no verse holds it.
        QTest::newRow("quote can't change the statement")
            << "x' or 'a'='a" << SearchScope::Both << 0 << head + "x'' or ''a''=''a*'"
            << "";
        QTest::newRow("wildcards kept") << "l?ve" << SearchScope::Both << 0 << head + "l?ve*'"
                                        << "1 3 5 6";
    }
    void findStatement()
    {
        QFETCH(QString, text);
        QFETCH(SearchScope, scope);
        QFETCH(int, book);
        QFETCH(QString, sql);
        QFETCH(QString, found);
        // QCOMPARE leaves the function on a difference, so past this line sql is the very
        // statement that was built and can be run in its place.
        QCOMPARE(VerseSearchSql::findStatement(text, scope, book), sql);
        Workspace ws;
        auto db = ws.OpenDatabase(m_path, false, true);
        auto rs = db->OpenRecordset(sql, dbOpenDynaset);
        QStringList got;
        while (!rs->Eof()) {
            got << rs->Field(QStringLiteral("id")).toString();
            rs->MoveNext();
        }
        QCOMPARE(got.join(QLatin1Char(' ')), found);
    }

    // Here the number follows the equals sign directly, without the two blanks of the ThisBook
    // rows above; sharing one piece of text between the two statements would break one of the
    // tests.
    void bookStatement()
    {
        QCOMPARE(VerseSearchSql::bookStatement(2), QStringLiteral("select id, body from tblmain where book =2"));
        QCOMPARE(VerseSearchSql::signedNumberText(2), QStringLiteral(" 2"));
        QCOMPARE(VerseSearchSql::signedNumberText(-3), QStringLiteral("-3"));
    }

    void bookNumber_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::newRow("first") << "Genesis" << 1;
        QTest::newRow("other case") << "EXODUS" << 2;
        QTest::newRow("psalm") << "psalm" << 19;
        QTest::newRow("last") << "Revelation" << 66;
        QTest::newRow("unknown") << "Hezekiah" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void bookNumber()
    {
        QFETCH(QString, name);
        QFETCH(int, number);
        QCOMPARE(VerseSearchSql::bookNumber(name), number);
    }

    // Only the first term gets brackets, and the scope is appended after the last term. AND binds
    // tighter than OR, so after an OR the scope limits just the last branch, and the expected IDs
    // follow from that.
    void queryStatement_data()
    {
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<QStringList>("joins");
        QTest::addColumn<SearchScope>("scope");
        QTest::addColumn<int>("book");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("found");
        // The first and second terms each leave a blank behind them, the third leaves none, and
        // the scope text starts with one. Hence two blanks before "and" when term 2 comes last,
        // but one when term 3 does.
        const QString head = QStringLiteral("SELECT tblMain.* FROM tblmain WHERE (tblMain.body like '*");
        // love anywhere, hate in the Old Testament only
        QTest::newRow("love OR hate, Old")
            << QStringList{"love", "hate", ""} << QStringList{"OR", "AND"} << SearchScope::Old << 0
            << head + "love*') OR tblmain.body like '*hate*'  and  (book < 40) "
            << "1 3 4 5 6";
        QTest::newRow("AND, New") << QStringList{"god", "world", ""} << QStringList{"AND", "AND"} << SearchScope::New
                                  << 0 << head + "god*') AND tblmain.body like '*world*'  and  (book > 39) "
                                  << "6";
        // An empty term drops out with the join in front of it: AND goes with term 2, and OR ties
        // term 3 to term 1. Love (1 3 5 6) and hate (4 5 7) are merged, with 5 listed once.
        QTest::newRow("term 3 without term 2")
            << QStringList{"love", "", "hate"} << QStringList{"AND", "OR"} << SearchScope::Both << 0
            << head + "love*') OR tblmain.body like '*hate*'"
            << "1 3 4 5 6 7";
        QTest::newRow("Genesis") << QStringList{"the", "", ""} << QStringList{"AND", "AND"} << SearchScope::ThisBook
                                 << 1 << head + "the*')  and (tblMain.book=1);"
                                 << "1 2";
        // (term 1 AND term 2) OR (term 3 AND scope)
        QTest::newRow("AND then OR, Old")
            << QStringList{"hate", "light", "father"} << QStringList{"AND", "OR"} << SearchScope::Old << 0
            << head + "hate*') AND tblmain.body like '*light*' OR tblmain.body like '*father*' and  (book < 40) "
            << "4";
        // Unlike in findStatement, the capitals stay and the apostrophe is replaced. The engine
        // takes the underscore literally, not as a wildcard, so "Lord's" in verse 3 isn't found.
        QTest::newRow("apostrophe becomes an underscore") << QStringList{"Lord's", "", ""} << QStringList{"AND", "AND"}
                                                          << SearchScope::Both << 0 << head + "Lord_s*') "
                                                          << "";
        QTest::newRow("question mark and star too")
            << QStringList{"l?ve*", "", ""} << QStringList{"AND", "AND"} << SearchScope::Both << 0 << head + "l_ve_*') "
            << "";
        QTest::newRow("digit and set kept") << QStringList{"l[oa]ve", "", ""} << QStringList{"AND", "AND"}
                                            << SearchScope::Both << 0 << head + "l[oa]ve*') "
                                            << "1 3 5 6";
    }
    void queryStatement()
    {
        QFETCH(QStringList, terms);
        QFETCH(QStringList, joins);
        QFETCH(SearchScope, scope);
        QFETCH(int, book);
        QFETCH(QString, sql);
        QFETCH(QString, found);
        // queryStatement takes plain arrays, so every row must supply three terms and two joins,
        // with an empty string for an unused term.
        const QString t[3] = {terms[0], terms[1], terms[2]};
        const QString j[2] = {joins[0], joins[1]};
        QCOMPARE(VerseSearchSql::queryStatement(t, j, scope, book), sql);
        objDatabase db;
        db.OpenDatabase(m_path);
        db.ExecuteSQL(sql);
        QVERIFY(db.rstRecordset && db.rstRecordset->IsOpen());
        QCOMPARE(ids(db), found);
    }
};

QTEST_GUILESS_MAIN(tst_VerseSearchSql)
#include "tst_VerseSearchSql.moc"
