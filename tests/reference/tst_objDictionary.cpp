/*
 * Tests a store that looks names up in tblDictionary of utils.mdb and puts them into a ListView,
 * into one text, or makes the match its current row. For the two listing calls the search word is
 * a pattern for the beginning of a name, and apostrophes are taken out of it. After such a call
 * the store is on the whole table again with its first row current, so Aaron from GetName() is the
 * sign that the reset took place. The file has to be in the TestEnv before the store is made, as
 * the constructor opens it.
 */
#include "reference/objDictionary.h"

#include "DictionaryFixture.h"
#include "platform/controls/ListView.h"
#include "platform/database/DbError.h"
#include "support/TestEnv.h"

#include <QtTest>

class tst_objDictionary : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> m_env;


private slots:
    void init() { m_env = std::make_unique<TestEnv>(); }
    void cleanup() { m_env.reset(); }

    void missingUtilsWarnsAndOffersTheHomePage()
    {
        m_env->messages().answer(vbOK);
        m_env->messages().answer(vbNo);
        objDictionary store;
        QVERIFY(!store.OpenStatus);
        QVERIFY(m_env->messages().boxes().size() >= 1);
        QCOMPARE(m_env->messages().boxes()[0].prompt, QStringLiteral("The UTILS.MDB can't be found. Please reinstall the software."));
        QCOMPARE(m_env->messages().boxes()[0].icon(), int(vbExclamation));
        QVERIFY(m_env->shellCalls().empty());
    }

    void unreadableUtilsRaisesToTheCreator_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::newRow("not a database") << true;
        QTest::newRow("without tblDictionary") << false;
    }
    // A file that exists but can't be used throws out of the constructor, whereas a missing one is
    // reported in a box and leaves OpenStatus false.
    void unreadableUtilsRaisesToTheCreator()
    {
        QFETCH(bool, damaged);
        QVERIFY(damaged ? DictionaryFixture::writeDamaged(*m_env, QStringLiteral("utils.mdb"))
                        : DictionaryFixture::writeUtilsWithoutTables(*m_env));
        QVERIFY_THROWS_EXCEPTION(DbError, objDictionary());
    }

    // The second column is the caller's own string after the call: "A'a" comes back as "Aa", which
    // still finds Aaron because case is ignored. Names that occur in several rows are not merged.
    // An unfinished pattern such as "[" gives no rows instead of an error.
    void getSQLResultListsTheNamesThatBeginWithTheWord_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("wordAfter");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("firstText");
        QTest::newRow("aa") << "aa" << "aa" << 1 << "Aaron";
        QTest::newRow("case ignored") << "AA" << "AA" << 1 << "Aaron";
        QTest::newRow("apostrophe removed") << "A'a" << "Aa" << 1 << "Aaron";
        QTest::newRow("duplicates stay rows") << "Abel" << "Abel" << 7 << "Abel";
        QTest::newRow("names of a") << "a" << "a" << 339 << "Aaron";
        QTest::newRow("empty lists all") << "" << "" << 2623 << "Aaron";
        QTest::newRow("star") << "*" << "*" << 2623 << "Aaron";
        QTest::newRow("question mark") << "?aron" << "?aron" << 2 << "Aaron";  // and Saron
        QTest::newRow("digit") << "#" << "#" << 0 << "";
        QTest::newRow("open bracket") << "[" << "[" << 0 << "";
        QTest::newRow("repaired name") << "Nebushasb" << "Nebushasb" << 1 << "Nebushasban";
    }
    void getSQLResultListsTheNamesThatBeginWithTheWord()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        QFETCH(QString, word);
        QFETCH(QString, wordAfter);
        QFETCH(int, count);
        QFETCH(QString, firstText);
        objDictionary store;
        ListView list;
        list.addColumn("Word", "Word");
        list.addColumn("Description", "Description");
        // A leftover row shows that the list is emptied first; for "#" and "[", which find
        // nothing, the count of 0 depends on it.
        list.addItem("old", "left from before");
        store.GetSQLResult(word, &list);
        QCOMPARE(word, wordAfter);
        QCOMPARE(list.itemCount(), count);
        if (count > 0) {
            QCOMPARE(ListView::subItem(list.itemAt(0), 0), firstText);
            QVERIFY(ListView::itemKey(list.itemAt(0)).endsWith('x'));
        }
        // the whole table again, first row current
        QCOMPARE(store.GetName(), QStringLiteral("Aaron"));
    }

    void listItemsCarryIdNameAndMeaning()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        objDictionary store;
        ListView list;
        list.addColumn("Word", "Word");
        list.addColumn("Description", "Description");
        QString word = "Shiloh";
        store.GetSQLResult(word, &list);
        QCOMPARE(list.itemCount(), 2);
        QCOMPARE(ListView::subItem(list.itemAt(1), 0), QStringLiteral("Shiloh"));
        QCOMPARE(ListView::subItem(list.itemAt(1), 1), QStringLiteral("peace; abundance (name of a city)"));
        QVERIFY(list.findItem(ListView::itemKey(list.itemAt(1))));
        // A key is a number followed by "x"; with the "x" chopped off, the two Shiloh rows must
        // have consecutive numbers.
        QCOMPARE(ListView::itemKey(list.itemAt(0)).chopped(1).toInt() + 1, ListView::itemKey(list.itemAt(1)).chopped(1).toInt());
    }

    // The heading is followed by a line per name: name, three blanks, meaning, CR LF. It uses the
    // word without its apostrophe, so "Aar'on" and "Aaron" give the same text. No match and the
    // bad pattern "[" both end in "None Found", without a line break.
    void getDefinitionString_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one name") << "Aaron"
                                  << "Definition for Aaron:\r\nAaron   a teacher; lofty; mountain of strength\r\n";
        QTest::newRow("apostrophe removed") << "Aar'on"
                                            << "Definition for Aaron:\r\nAaron   a teacher; lofty; mountain of strength\r\n";
        QTest::newRow("no name") << "Qqq" << "Definition for Qqq:\r\nNone Found";
        QTest::newRow("bad pattern") << "[" << "Definition for [:\r\nNone Found";
    }
    void getDefinitionString()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        QFETCH(QString, word);
        QFETCH(QString, expected);
        objDictionary store;
        QCOMPARE(store.GetDefinitionString(word), expected);
        QCOMPARE(store.GetName(), QStringLiteral("Aaron"));  // the whole table again
    }

    void getDefinitionStringOfAnEmptyWordListsEveryName()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        objDictionary store;
        QString word;
        const QString text = store.GetDefinitionString(word);
        QVERIFY(text.startsWith("Definition for :\r\nAaron   "));
        // One line break ends the heading and one ends each name's line: 2624 in all.
        QCOMPARE(text.count("\r\n"), 2623 + 1);
    }

    void aListingOfBlankMeaningsIsStillAListing()
    {
        // stripping takes blanks only: "ab   " + CR LF stays a listing
        QVERIFY(DictionaryFixture::writeTable(*m_env, "utils.mdb",
                                              "CREATE TABLE tblDictionary (id INTEGER PRIMARY KEY, name TEXT, description TEXT)",
                                              "INSERT INTO tblDictionary VALUES (?, ?, ?)",
                                              {{1, "ab", ""}, {2, "", ""}}));
        // "ab" picks row 1 only; its empty meaning leaves the name, three blanks and the line
        // break, which must not be taken for an empty result.
        objDictionary store;
        QString ab = "ab";
        QCOMPARE(store.GetDefinitionString(ab), QStringLiteral("Definition for ab:\r\nab   \r\n"));
    }

    // Find() answers "ok" or an empty string and, on success, stands on the match: Abel gives id
    // 13, the first of its rows. An empty id in the table means the position after a failed search
    // is not checked.
    void findCountsTheFirstRowAndStopsAtTheFirstMatch_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("id");
        QTest::newRow("first row") << "Aaron" << "ok" << "1";
        QTest::newRow("first of two") << "Abel" << "ok" << "13";
        QTest::newRow("none") << "Qqq" << "" << "";
        QTest::newRow("bad pattern") << "[" << "" << "";
    }
    void findCountsTheFirstRowAndStopsAtTheFirstMatch()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        QFETCH(QString, name);
        QFETCH(QString, result);
        QFETCH(QString, id);
        objDictionary store;
        QCOMPARE(store.Find(name), result);
        if (!id.isEmpty()) QCOMPARE(store.GetID(), id);
    }

    void movesAndGettersAtTheEnds()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        objDictionary store;
        store.Moveprevious();  // clamped at the first row
        QCOMPARE(store.GetName(), QStringLiteral("Aaron"));
        store.Movelast();
        const QString last = store.GetName();
        // Needed for the two reads at the end: with an empty last name, the empty result and the
        // return to the last row could not be told apart.
        QVERIFY(!last.isEmpty());
        store.Movenext();  // plain: at the end
        QVERIFY(store.Eof());
        // GetName() past the end returns an empty string and also moves the store, so the same
        // call gives a different result the second time.
        QCOMPARE(store.GetName(), QString());
        QCOMPARE(store.GetName(), last);  // the getter went back to the last row
    }
};

QTEST_MAIN(tst_objDictionary)
#include "tst_objDictionary.moc"
