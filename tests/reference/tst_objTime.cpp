/*
 * Checks the time-line store against a four-row table written by the test and, where it can be
 * installed, the real "utils.mdb". The store opens its file in the constructor, so each test puts
 * the file and any message answers in place first. Look-ups by id return one entry, while look-ups
 * by year or event return a list in which each entry ends with a dashed line. The two kinds also
 * write the era differently, so their expected texts cannot be shared.
 */
#include "reference/objTime.h"

#include "DictionaryFixture.h"
#include "platform/database/DbError.h"
#include "support/TestEnv.h"

#include <QtTest>

class tst_objTime : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> m_env;

    // A few entries on both sides of the era boundary.
    void writeSmallTable()
    {
        // Ids 575 and 576 carry the same year text, "30", yet belong to different eras. The era
        // therefore comes from the id: up to 575 is BC, from 576 on is AD. "1300" holds "30" in
        // the middle, to separate a search by beginning from a search anywhere.
        QVERIFY(DictionaryFixture::writeTable(*m_env, "utils.mdb",
                                              "CREATE TABLE tblTime (id INTEGER PRIMARY KEY, year TEXT, event TEXT)",
                                              "INSERT INTO tblTime VALUES (?, ?, ?)",
                                              {{1, "300", "Noah's ark [begun]"},
                                               {575, "30", "Late BC"},
                                               {576, "30", "Early AD"},
                                               {577, "1300", "Much later"}}));
    }

private slots:
    void init() { m_env = std::make_unique<TestEnv>(); }
    void cleanup() { m_env.reset(); }

    void missingOrUnreadableUtils()
    {
        // Answers are queued ahead, since the constructor shows its message while it runs.
        m_env->messages().answer(vbOK);
        m_env->messages().answer(vbNo);
        {
            // The inner block ends this store's life before a damaged file is put in the same
            // place.
            objTime store;
            QVERIFY(!store.OpenStatus);
            QCOMPARE(m_env->messages().boxes().at(0).icon(), int(vbExclamation));
        }
        QVERIFY(DictionaryFixture::writeDamaged(*m_env, "utils.mdb"));
        // A file that exists but cannot be read raises to the creator, whereas a missing one gives
        // a message and a closed store.
        QVERIFY_THROWS_EXCEPTION(DbError, objTime());
    }

    void getItemFromID_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("expected");
        // A single entry has a blank between year and era and no line end after the event.
        QTest::newRow("last BC id") << 575 << "Date: 30 BC\r\n\r\nLate BC";
        QTest::newRow("first AD id") << 576 << "Date: 30 AD\r\n\r\nEarly AD";
        // Ids have gaps. One without a row gives an empty text, not an error.
        QTest::newRow("missing id") << 2 << "";
        QTest::newRow("slider maximum") << 1499 << "";
    }
    void getItemFromID()
    {
        writeSmallTable();
        QFETCH(int, id);
        QFETCH(QString, expected);
        objTime store;
        QCOMPARE(store.GetItemFromID(qint16(id)), expected);
    }

    void listsHaveNoBlankBeforeTheEraAndEndInDashes_data()
    {
        QTest::addColumn<bool>("byYear");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("expected");
        // The year is compared as text from its beginning: 30 fits "300" and both "30" rows but
        // not "1300". BC and AD entries come together, in id order.
        QTest::newRow("year prefix") << true << "30"
                                     << "Date: 300BC\r\n\r\nNoah's ark [begun]\r\n----\r\n"
                                        "Date: 30BC\r\n\r\nLate BC\r\n----\r\n"
                                        "Date: 30AD\r\n\r\nEarly AD\r\n----\r\n";
        QTest::newRow("no such year") << true << "7" << "";
        QTest::newRow("apostrophe literal") << false << "noah's"
                                            << "Date: 300BC\r\n\r\nNoah's ark [begun]\r\n----\r\n";
        // An event is searched anywhere in its text, so "LATE" fits "Late BC" and also the "later"
        // in "Much later".
        QTest::newRow("word inside, any case") << false << "LATE"
                                               << "Date: 30BC\r\n\r\nLate BC\r\n----\r\nDate: 1300AD\r\n\r\nMuch later\r\n----\r\n";
        // The first event does contain this character, but an unclosed bracket is a malformed
        // pattern and lists nothing.
        QTest::newRow("open bracket: empty") << false << "[" << "";
        // The brackets form a set, so this asks for the letter k, which only "ark" has.
        QTest::newRow("bracket set") << false << "[k]" << "Date: 300BC\r\n\r\nNoah's ark [begun]\r\n----\r\n";
        // The expected text is left empty because this row is judged by the number of entries
        // alone.
        QTest::newRow("star lists all") << false << "*" << QString();
    }
    void listsHaveNoBlankBeforeTheEraAndEndInDashes()
    {
        writeSmallTable();
        QFETCH(bool, byYear);
        QFETCH(QString, what);
        QFETCH(QString, expected);
        objTime store;
        const QString text = byYear ? store.GetItemFromYear(qint16(what.toInt())) : store.GetItemFromEvent(what);
        if (what == "*")
            QCOMPARE(text.count("\r\n----\r\n"), 4);
        else
            QCOMPARE(text, expected);
    }

    void realTimeLine_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("expected");
        QTest::newRow("creation") << 1 << "Date: 4004 BC\r\n\r\nCreation of all things";
        QTest::newRow("last BC") << 263 << "Date: 4 BC\r\n\r\nChildhood of Jesus";
        // In the real table the BC entries stop at 263 and the AD entries begin at 576; the ids
        // between are not all in use.
        QTest::newRow("unused id") << 264 << "";
        QTest::newRow("first AD") << 576 << "Date: 9 AD\r\n\r\nJesus as a child in the Temple";
        QTest::newRow("mended spelling") << 261 << "Date: 4 BC\r\n\r\nJesus Circumcised";
    }
    void realTimeLine()
    {
        // Has to come before the store is created, because the constructor opens the installed
        // file.
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        QFETCH(int, id);
        QFETCH(QString, expected);
        objTime store;
        QCOMPARE(store.GetItemFromID(qint16(id)), expected);
    }

    void realYearSearch()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        objTime store;
        // The beginning rule again: 30 finds the years 3075 and 3017.
        QCOMPARE(store.GetItemFromYear(30), QStringLiteral("Date: 3075BC\r\n\r\nDeath of Adam\r\n----\r\n"
                                                           "Date: 3017BC\r\n\r\nEnoch taken up\r\n----\r\n"));
    }

    // Moves stop at the first and last rows, so neither Bof nor Eof is reached and a current row
    // remains: after the last step that is still id 577.
    void clampedMoves()
    {
        writeSmallTable();
        objTime store;
        store.Moveprevious();
        QVERIFY(!store.Bof());
        store.Movelast();
        store.Movenext();
        QVERIFY(!store.Eof());
        QCOMPARE(store.recordset()->Field("id").toInt(), 577);
    }
};

QTEST_MAIN(tst_objTime)
#include "tst_objTime.moc"
