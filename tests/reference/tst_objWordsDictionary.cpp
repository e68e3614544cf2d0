/*
 * Checks the store behind the word dictionary, mostly against the real "utils.mdb". Three look-ups
 * treat the text differently: GetDefinitionString wants the whole word, GetSQLResult lists the
 * words that begin with the text, and Find reopens the store on the words that contain it. The
 * first two only read, but Find changes which rows the later moves and getters see until the store
 * is refreshed. The constructor opens the file, so it must be installed before a store exists.
 */
#include "reference/objWordsDictionary.h"

#include "DictionaryFixture.h"
#include "platform/controls/ListView.h"
#include "platform/database/DbError.h"
#include "support/TestEnv.h"

#include <QtTest>

namespace {
// The full form of an answer: the word, its meaning, a blank line, then one verse with its
// reference. Several rows below reuse it, and one replaces its first six characters, so it must go
// on beginning with "cherub".
const QString kCherub = QStringLiteral(
    "cherub: A cherub is a kind of angel with wings and hands that is associated with the throne room of God and "
    "guardian duty. See Ezekiel 10.\r\n\r\nIn context: Exodus 25:19  Make one cherub at the one end, and one cherub at "
    "the other end. You shall make the cherubim on its two ends of one piece with the mercy seat.");
}

class tst_objWordsDictionary : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> m_env;


private slots:
    void init() { m_env = std::make_unique<TestEnv>(); }
    void cleanup() { m_env.reset(); }

    void missingOrUnreadableUtils()
    {
        m_env->messages().answer(vbOK);
        m_env->messages().answer(vbNo);
        {
            objWordsDictionary store;
            QVERIFY(!store.OpenStatus);
            QCOMPARE(m_env->messages().boxes().at(0).prompt,
                     QStringLiteral("The UTILS.MDB can't be found. Please reinstall the software."));
        }
        // This file can be opened but lacks the tables, and that raises to the creator; only a
        // missing file leads to the message.
        QVERIFY(DictionaryFixture::writeUtilsWithoutTables(*m_env));
        QVERIFY_THROWS_EXCEPTION(DbError, objWordsDictionary());
    }

    void getDefinitionString_data()
    {
        QTest::addColumn<QString>("word");
        // What the caller's own variable holds after the call. GetDefinitionString takes the word
        // by reference and writes the tidied form back into it.
        QTest::addColumn<QString>("wordAfter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole entry") << "cherub" << "cherub" << kCherub;
        // Case is ignored in the search, but the answer repeats the word as typed and the variable
        // keeps its capitals.
        QTest::newRow("case ignored, word as typed") << "CHERUB" << "CHERUB" << QString(kCherub).replace(0, 6, "CHERUB");
        // Outer blanks and the apostrophe are both gone, from the answer and from the caller's
        // variable.
        QTest::newRow("stripped, apostrophes removed") << "  che'rub " << "cherub" << kCherub;
        QTest::newRow("beginning of a word only") << "cheru" << "cheru" << "cheru: None Found";
        // Here the star has no special meaning, unlike in the other stores' searches, so "cher*"
        // does not reach "cherub".
        QTest::newRow("pattern characters are literal") << "cher*" << "cher*" << "cher*: None Found";
        // With no verse to quote, the whole "In context" part is left out, together with the blank
        // line before it.
        QTest::newRow("no verse holds it: the meaning alone")
            << "sata" << "sata" << "sata: A sata is a dry measure of capacity approximately equal to 13 liters or 1.5 pecks.";
        QTest::newRow("the measure, not the man")
            << "ephah" << "ephah"
            << "ephah: An ephah is a measure of volume of about 22 liters, 5.8 U. S. gallons, 4.8 imperial gallons, or a "
               "bit more than half a bushel.\r\n\r\nIn context: Exodus 16:36  Now an omer is one tenth of an ephah.";
    }
    void getDefinitionString()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        QFETCH(QString, word);
        QFETCH(QString, wordAfter);
        QFETCH(QString, expected);
        objWordsDictionary store;
        QCOMPARE(store.GetDefinitionString(word), expected);
        // Must follow the call above, which is what may change the word.
        QCOMPARE(word, wordAfter);
    }

    void getSQLResultListsTheWordsThatBeginWithTheText_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("ch") << "ch" << QStringList{"cherub", "cherubim", "choenix"};
        QTest::newRow("blanks stripped") << " ch " << QStringList{"cherub", "cherubim", "choenix"};
        QTest::newRow("none") << "qq" << QStringList{};
        // A malformed pattern gives an empty list, the same as no match.
        QTest::newRow("bracket") << "[" << QStringList{};
        // "#" stands for any digit in a pattern, and no word begins with one.
        QTest::newRow("digit") << "#" << QStringList{};
    }
    void getSQLResultListsTheWordsThatBeginWithTheText()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        QFETCH(QString, word);
        QFETCH(QStringList, words);
        objWordsDictionary store;
        ListView list;
        list.addColumn("Word", "Word");
        list.addColumn("Description", "Description");
        // A leftover item, to show that the list is emptied first even when nothing is found.
        list.addItem("old", "left from before");
        store.GetSQLResult(word, &list);
        QStringList listed;
        for (int i = 0; i < list.itemCount(); ++i) listed << ListView::subItem(list.itemAt(i), 0);
        QCOMPARE(listed, words);
        // The second column carries the meaning without the word in front of it.
        if (!words.isEmpty()) QVERIFY(ListView::subItem(list.itemAt(0), 1).startsWith("A cherub is a kind of angel"));
        // "Abaddon" is the first word of the table, so the listing has not left the store on its
        // own narrower set of rows.
        QCOMPARE(store.GetWord(), QStringLiteral("Abaddon"));  // the whole table again
    }

    void findReopensOnTheWordsThatContainTheText_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("first");
        // The text may stand anywhere in the word, and the first match becomes the current row.
        QTest::newRow("inside a longer word") << "drachma" << true << "didrachma";
        QTest::newRow("apostrophe removed") << "drach'ma" << true << "didrachma";
        // After a miss there is no current row, and GetWord gives an empty text, not an error.
        QTest::newRow("none") << "xyz" << false << "";
        QTest::newRow("bad pattern") << "[" << false << "";
    }
    void findReopensOnTheWordsThatContainTheText()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        QFETCH(QString, word);
        QFETCH(bool, found);
        QFETCH(QString, first);
        objWordsDictionary store;
        QCOMPARE(store.Find(word), found);
        QCOMPARE(store.GetWord(), first);
    }

    // Moves are not held at the ends here, unlike in the time-line store: one step past the last
    // row reaches Eof.
    void plainMovesEndAtTheEnd()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        objWordsDictionary store;
        store.Movelast();
        QCOMPARE(store.GetWord(), QStringLiteral("Zion"));
        store.Movenext();
        QVERIFY(store.Eof());
        // The order of these two getters matters. The first one called at Eof returns an empty
        // text and steps back to the last row, so the next one reads "Zion".
        QCOMPARE(store.GetMeaning(), QString());
        QCOMPARE(store.GetWord(), QStringLiteral("Zion"));  // the getter went back to the last row
        // Reloads the table and makes its first row current; the id comes back as text.
        store.Refreshrs();
        QCOMPARE(store.GetID(), QStringLiteral("1"));
    }
};

QTEST_MAIN(tst_objWordsDictionary)
#include "tst_objWordsDictionary.moc"
