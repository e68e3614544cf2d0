// The commentary store: opened on its last row, a chapter's text, the
// look-up text, and the forward search that wraps with a notice.
#include "reference/objCommentary.h"

#include "WorksFixture.h"
#include "core/Globals.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QtTest>

namespace {
// Shown when a downward Find() runs past the last row; the tests compare it whole, and its
// presence is how they tell a wrapped search from a direct hit.
const QString kNoMore = QStringLiteral("No more commentaries were found. You have been moved back to the start of the Bible");
}

// init() writes a new four-row file for each test, before the store is made, because the
// constructor opens it. The rows have the ids 1 to 4 in the order written. The tests follow the
// store through its current row: ID, book, chapter and Comment are members that the moves and
// searches refill.
class tst_objCommentary : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    QString m_file;

private slots:
    void initTestCase() { InitializeGlobals(); }
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        QDir().mkpath(m_env->cRoot() + QStringLiteral("/bibles"));
        m_file = m_env->cRoot() + QStringLiteral("/bibles/comment.mdb");
        // "light" is in rows 1, 2 and 4 in differing case, so searches for it must skip row 3,
        // which is there for its brackets.
        QVERIFY(WorksFixture::writeComment(m_file, {
                                                       {1, 1, QStringLiteral("Let there be light.")},
                                                       {1, 2, QStringLiteral("Light of Eden's garden.")},
                                                       {1, 3, QStringLiteral("The serpent [sic].")},
                                                       {2, 1, QStringLiteral("Moses saw the LIGHT.")},
                                                   }));
    }
    void cleanup() { m_env.reset(); }

    void opensOnTheLastCommentary()
    {
        objCommentary store;
        QVERIFY(store.OpenStatus);
        QCOMPARE(store.Comment, QStringLiteral("Moses saw the LIGHT."));
        QCOMPARE(store.ID, QStringLiteral("4"));
        QCOMPARE(store.book, qint16(2));
        // Match() is null until a search has run; after a successful Find() it holds true.
        QVERIFY(store.Match().isNull());
    }

    void missingFileOffersTheAddOn()
    {
        // The file written by init() is removed before the store is constructed; vbNo declines the
        // offer, and the store then stays closed instead of throwing.
        QVERIFY(QFile::remove(m_file));
        m_env->messages().answer(vbNo);
        objCommentary store;
        QVERIFY(!store.OpenStatus);
        QCOMPARE(m_env->messages().prompts(),
                 QStringList{"The Matthew Henry Commentary Free Plug-in is not installed. Would you like to automatically add it?"});
    }

    // A chapter without a row and a book number beyond the Bible give the same plain sentence,
    // with no heading before it.
    void getComment_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Genesis 1") << 1 << 1 << "Commentary for Genesis 1\r\n\r\nLet there be light.";
        QTest::newRow("Exodus 1") << 2 << 1 << "Commentary for Exodus 1\r\n\r\nMoses saw the LIGHT.";
        QTest::newRow("no row") << 5 << 5 << "There is no comment for this chapter.";
        QTest::newRow("no such book") << 99 << 1 << "There is no comment for this chapter.";
    }
    void getComment()
    {
        QFETCH(int, book);
        QFETCH(int, chapter);
        QFETCH(QString, expected);
        objCommentary store;
        QCOMPARE(store.GetComment(qint16(book), qint16(chapter)), expected);
        // The whole table, its first commentary current and copied.
        QCOMPARE(store.ID, QStringLiteral("1"));
        QCOMPARE(store.Comment, QStringLiteral("Let there be light."));
    }

    void findBookChapter()
    {
        objCommentary store;
        QCOMPARE(store.FindBookChapter(QStringLiteral("1"), QStringLiteral("3")), QStringLiteral("The serpent [sic]."));
        QCOMPARE(store.ID, QStringLiteral("3"));
        // A chapter without a row: empty, at its end, the members of the row before.
        QCOMPARE(store.FindBookChapter(QStringLiteral("9"), QStringLiteral("9")), QString());
        QVERIFY(store.Eof());
        QCOMPARE(store.ID, QStringLiteral("3"));
        QCOMPARE(store.book, qint16(1));
        QCOMPARE(store.chapter, qint16(3));
        // The first commentary again, although the chapter selected nothing.
        store.Movefirst();
        QCOMPARE(store.ID, QStringLiteral("1"));
        QCOMPARE(store.Comment, QStringLiteral("Let there be light."));
        // Texts that are no numbers do not change the statement.
        QCOMPARE(store.FindBookChapter(QStringLiteral("1 or 1=1"), QStringLiteral("2")), QStringLiteral("Light of Eden's garden."));
    }

    // Repeated searches walk on from the commentary shown, then wrap.
    void findWalksForwardAndWraps()
    {
        objCommentary store;
        // The store opens on row 4, from which the first search would wrap at once.
        store.Movefirst();
        QStringList landed;
        for (int i = 0; i < 3; ++i) {
            // The blanks around the word are dropped: row 1 ends in "light." and would not match "
            // light " as typed.
            QVERIFY(store.Find(QStringLiteral(" light "), store.ID, true));
            landed << store.ID;
        }
        // From 1 the next hit is 2, from 2 it is 4, past row 3, and from 4 nothing follows, so the
        // third search lands on 1 and raises the one notice.
        QCOMPARE(landed, (QStringList{"2", "4", "1"}));
        QCOMPARE(m_env->messages().prompts(), QStringList{kNoMore});
        QCOMPARE(m_env->messages().boxes().front().style, int(vbOKOnly));
        QCOMPARE(store.Comment, QStringLiteral("Let there be light."));
        QCOMPARE(store.Match(), QVariant(true));
    }

    // The search leaves out the row whose id it is given: down starts after it, up before it, so
    // "0" lets row 1 take part. Landing on id 1 with a notice covers both a wrapped hit (light
    // from 4) and no hit at all (Pharaoh).
    void findText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("down");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("notice");
        QTest::newRow("apostrophe") << "eden's" << "0" << true << "2" << false;
        QTest::newRow("from the last") << "light" << "4" << true << "1" << true;
        QTest::newRow("nowhere") << "Pharaoh" << "1" << true << "1" << true;
        // "[[]" is a class holding just the open bracket, so the pattern means the literal text
        // "[sic]" of row 3.
        QTest::newRow("closed bracket literal") << "[[]sic]" << "1" << true << "3" << false;
        QTest::newRow("up: the nearest earlier") << "light" << "4" << false << "2" << false;
        // Texts with wildcards go through the engine's like; the same rows.
        QTest::newRow("wildcard") << "li?ht" << "1" << true << "2" << false;
        QTest::newRow("wildcard, up") << "l*t" << "4" << false << "2" << false;
        QTest::newRow("wildcard, nowhere") << "#x" << "0" << true << "1" << true;
        QTest::newRow("star alone: the next") << "*" << "1" << true << "2" << false;
        QTest::newRow("quotes and braces") << "\"{}'" << "0" << true << "1" << true;
        QTest::newRow("twenty digits") << "12345678901234567890" << "0" << true << "1" << true;
    }
    void findText()
    {
        QFETCH(QString, text);
        QFETCH(QString, from);
        QFETCH(bool, down);
        QFETCH(QString, id);
        QFETCH(bool, notice);
        objCommentary store;
        // Find() returns true even when no row matches, so the outcome is read from ID and the
        // notice.
        QVERIFY(store.Find(text, from, down));
        QCOMPARE(store.ID, id);
        QCOMPARE(m_env->messages().prompts(), notice ? QStringList{kNoMore} : QStringList{});
    }

    // An unbalanced "[" is refused before anything changes.
    void refusedPatternChangesNothing()
    {
        objCommentary store;
        // Row 2 is neither where the store opens (4) nor where a wrap lands (1), so an unwanted
        // move to either would show.
        store.FindBookChapter(QStringLiteral("1"), QStringLiteral("2"));
        QVERIFY_THROWS_EXCEPTION(DbError, store.Find(QStringLiteral("[sic"), store.ID, true));
        QCOMPARE(store.Comment, QStringLiteral("Light of Eden's garden."));
        QCOMPARE(store.ID, QStringLiteral("2"));
        QVERIFY(!store.Eof());
        QVERIFY(m_env->messages().boxes().empty());
    }
};

QTEST_MAIN(tst_objCommentary)
#include "tst_objCommentary.moc"
