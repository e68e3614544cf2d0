// The comparison store on a small Bible file: the copy of the current row,
// the reopen on SQL, the document of the rows from the current one, the
// moves, and the pattern's release of a store that never opened.
#include "TextsFixture.h"
#include "core/BibleVerses.h"
#include "core/Globals.h"
#include "texts/objCompare.h"

#include <QFile>
#include <QtTest>

namespace {
const QString kClosing = QStringLiteral("\\plain\\cf0}}}}}}}}}}}}}}}}}}}}}}");

QList<BibleFileWriter::Verse> fixtureVerses()
{
    return {
        {1, 1, 1, 1, QStringLiteral("In the beginning God created the heaven and the earth.")},
        {2, 1, 1, 2, QStringLiteral("And the earth was without form {void} \\ par")},
        {3, 1, 2, 1, QStringLiteral("Thus the heavens were finished.")},
        {4, 2, 1, 1, QStringLiteral("Now these are the names.")},
    };
}
}  // namespace

class tst_objCompare : public QObject {
    Q_OBJECT
    std::unique_ptr<TextsFixture> fx;
    QString path;

private slots:
    void init()
    {
        fx = std::make_unique<TextsFixture>();
        InitializeGlobals();
        QVERIFY(fx->installBible(QStringLiteral("kjv.mdb"), QStringLiteral("KJV"), fixtureVerses()));
        path = fx->pathOf(QStringLiteral("kjv.mdb"));
    }
    void cleanup() { fx.reset(); }

    void openShowsFirstRowAndHeader()
    {
        objCompare store;
        store.OpenDatabase(path);
        QCOMPARE(store.ID, QStringLiteral("1"));
        QCOMPARE(store.book, qint16(1));
        QCOMPARE(store.Verse, QStringLiteral("1"));
        QCOMPARE(store.HeaderRTF, GetRtfHeader());
        QVERIFY(store.Match().isNull());  // no Find, ever
        QVERIFY(!store.Eof());
    }

    void emptySelectKeepsMembersAndGivesAnEmptyDocument()
    {
        objCompare store;
        store.OpenDatabase(path);
        store.ExecuteSQL(QStringLiteral("select * from tblmain where book=1 and chapter=2"));
        store.ExecuteSQL(QStringLiteral("select * from tblmain where book=9"));
        QVERIFY(store.Eof());
        QCOMPARE(store.ID, QStringLiteral("3"));  // the row current before
        QCOMPARE(store.chapter, qint16(2));
        QCOMPARE(store.GetVerses(), store.HeaderRTF + kClosing);
    }

    void documentFromCurrentRowAndBackToFirst()
    {
        objCompare store;
        store.OpenDatabase(path);
        store.ExecuteSQL(QStringLiteral("select * from tblmain where book=1"));
        const QString first = store.GetVerses();
        QCOMPARE(store.GetVerses(), first);  // the first call left the first row current
        QCOMPARE(first.count(QStringLiteral("\\cf0\\f0\\par")), 3);
        store.Movelast();
        QCOMPARE(store.ID, QStringLiteral("3"));
        const QString last = store.GetVerses();
        QCOMPARE(last.count(QStringLiteral("\\cf0\\f0\\par")), 1);
        QVERIFY(last.contains(QStringLiteral("Thus the heavens were finished.")));
        // The members still describe the row current before the call.
        QCOMPARE(store.ID, QStringLiteral("3"));
        store.Update();
        QCOMPARE(store.ID, QStringLiteral("1"));
    }

    void verseLineEscapesTheBody()
    {
        gFontSize = 11;
        gFontColorNumber = 2;
        objCompare store;
        store.OpenDatabase(path);
        store.ExecuteSQL(QStringLiteral("select * from tblmain where id=2"));
        QCOMPARE(store.GetVerses(), store.HeaderRTF
                                        + QStringLiteral("\\plain\\f0\\fs22\\b Genesis 1:2 \\b0 \\cf2  \\plain\\f1 "
                                                         "And the earth was without form \\{void\\} \\\\ par\\cf0\\f0\\par")
                                        + kClosing);
    }

    void marksInBodiesOnly()
    {
        objCompare store;
        store.OpenDatabase(path);
        store.ExecuteSQL(QStringLiteral("select * from tblmain where book=1"));
        // "par" and "f0" occur in the control words; only the body's "par" is marked.
        const QString doc = store.GetVerses(HitMarker(QStringLiteral("PAR"), objCompare::hitOpen(), objCompare::hitClose()));
        QCOMPARE(doc.count(objCompare::hitOpen()), 1);
        QVERIFY(doc.contains(objCompare::hitOpen() + QStringLiteral("par") + objCompare::hitClose()));
        QVERIFY(doc.startsWith(store.HeaderRTF));
    }

    void movesAndEnds()
    {
        objCompare store;
        store.OpenDatabase(path);
        store.Movelast();
        QCOMPARE(store.ID, QStringLiteral("4"));
        store.Movenext();
        QVERIFY(store.Eof());
        QCOMPARE(store.ID, QStringLiteral("4"));  // no row: the copy is kept
        QVERIFY_THROWS_EXCEPTION(DbError, store.Movenext());
        store.Movefirst();
        store.Moveprevious();
        QVERIFY(store.Bof());
    }

    void twoStoresOnOneFileMoveApart()
    {
        objCompare a, b;
        a.OpenDatabase(path);
        b.OpenDatabase(path);
        a.Movelast();
        QCOMPARE(a.ID, QStringLiteral("4"));
        QCOMPARE(b.ID, QStringLiteral("1"));
        b.Movenext();
        QCOMPARE(b.ID, QStringLiteral("2"));
        QCOMPARE(a.ID, QStringLiteral("4"));
    }

    void findBookChapter()
    {
        objCompare store;
        store.OpenDatabase(path);
        QCOMPARE(store.FindBookChapter(QStringLiteral(" 1 "), QStringLiteral("2")), QString());
        QCOMPARE(store.ID, QStringLiteral("3"));
        // A text that isn't a number selects nothing and can't change the statement.
        QCOMPARE(store.FindBookChapter(QStringLiteral("1 or 1=1"), QStringLiteral("1")), QString());
        QVERIFY(store.Eof());
    }

    void storesThatNeverOpened()
    {
        {
            objCompare store;
            store.OpenDatabase(QString());  // nothing opened, no message
            QVERIFY(store.HeaderRTF.isEmpty());
            QVERIFY(store.Eof());
            QVERIFY_THROWS_EXCEPTION(DbError, store.ExecuteSQL(QStringLiteral("select * from tblmain")));
        }  // released without raising
        QFile damaged(fx->pathOf(QStringLiteral("damaged.mdb")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(8192, 'x'));
        damaged.close();
        {
            objCompare store;
            QVERIFY_THROWS_EXCEPTION(DbError, store.OpenDatabase(damaged.fileName()));
        }  // released after a failed open without raising
    }
};

QTEST_MAIN(tst_objCompare)
#include "tst_objCompare.moc"
