// The Greek text store: chapters as RTF, positioning by chapter and by ID,
// and the search of the Greek text.
#include "GreekFixture.h"

#include "core/BibleVerses.h"
#include "core/Globals.h"
#include "support/TestEnv.h"
#include "texts/objGreek.h"

#include <QtTest>

class tst_objGreek : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    QString m_file;

    std::unique_ptr<objGreek> openStore()
    {
        auto store = std::make_unique<objGreek>();
        store->OpenDatabase(m_file);
        return store;
    }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        InitializeGlobals();
        gFontSize = 11;
        gFontColorNumber = 1;
        m_file = m_env->root() + QStringLiteral("/greek.mdb");
        QVERIFY(GreekFixture::write(m_file));
    }
    void cleanup() { m_env.reset(); }

    void opensOnTheFirstVerse()
    {
        auto store = openStore();
        QCOMPARE(store->ID, QStringLiteral("1"));
        QCOMPARE(store->book, qint16(40));
        QCOMPARE(store->chapter, qint16(1));
        QCOMPARE(store->Verse, QStringLiteral("1"));
        QCOMPARE(store->Body, QStringLiteral("biblos genesews ihsou xristou"));
        QCOMPARE(store->HeaderRTF, GetRtfHeader());
        QVERIFY(store->Match().isNull());
        // An empty path opens nothing, but the prolog is there.
        objGreek none;
        none.OpenDatabase(QString());
        QCOMPARE(none.HeaderRTF, GetRtfHeader());
        QVERIFY(none.Eof());
    }

    void chapterAsRtf()
    {
        auto store = openStore();
        const QString rtf = store->GetVerses(40, 2);
        const QString header = GetRtfHeader();
        QVERIFY(rtf.startsWith(header));
        const QString first = QStringLiteral(
            "\\plain\\f1\\fs22\\b Matthew 2:1 \\b0 \\cf1  \\plain\\f4 tou de ihsou gennhqentos en bhqleem\\cf0\\f0\\par");
        QCOMPARE(rtf.mid(header.size(), first.size()), first);
        // The braces of the text are escaped; the document ends with 22 braces.
        QVERIFY(rtf.contains(QStringLiteral("LOGOS \\{kai\\} o logos\\cf0\\f0\\par")));
        QVERIFY(rtf.endsWith(QStringLiteral("\\cf0\\f0\\par\\plain\\cf0") + QString(22, u'}')));
        QVERIFY(!rtf.endsWith(QString(23, u'}')));
        QCOMPARE(rtf.count(QStringLiteral("\\par")), 2);
        // At the end, the members on the chapter's first verse.
        QVERIFY(store->Eof());
        QCOMPARE(store->ID, QStringLiteral("4"));
        QCOMPARE(store->Verse, QStringLiteral("1"));
        QCOMPARE(store->Body, QStringLiteral("tou de ihsou gennhqentos en bhqleem"));
    }

    void findBookChapter_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("body");
        QTest::newRow("John 1") << "43" << "1" << true << "en arxh hn o logos";
        QTest::newRow("leading blanks") << " 45" << " 8" << true << "ouden ara nun katakrima";
        // A chapter the file lacks: at the end, the members as they were.
        QTest::newRow("no Greek") << "41" << "1" << false << "biblos genesews ihsou xristou";
    }
    void findBookChapter()
    {
        QFETCH(QString, book);
        QFETCH(QString, chapter);
        QFETCH(bool, found);
        QFETCH(QString, body);
        auto store = openStore();
        QCOMPARE(store->FindBookChapter(book, chapter), body);
        QCOMPARE(store->Eof(), !found);
        QCOMPARE(store->Body, body);
        if (found) QCOMPARE(store->Verse, QStringLiteral("1"));
    }

    void findIdPastTheLastVerse()
    {
        auto store = openStore();
        QCOMPARE(store->FindID(QStringLiteral("3")), QString());
        QCOMPARE(store->ID, QStringLiteral("4"));
        QVERIFY(!store->Eof());
        store->FindID(QStringLiteral("11"));
        QVERIFY(store->Eof());
        QCOMPARE(store->ID, QStringLiteral("4"));
    }

    void find_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("id");
        // From a chapter's first verse, that verse included.
        QTest::newRow("in the first verse") << 40 << 1 << "biblos" << true << "1";
        QTest::newRow("later chapter") << 40 << 1 << "arxh" << true << "6";
        QTest::newRow("case ignored, blanks trimmed") << 40 << 1 << "  ARXH " << true << "6";
        QTest::newRow("wildcard") << 40 << 1 << "kata*ma" << true << "8";
        // Only verses after the current one: John 1 lies behind Romans 8.
        QTest::newRow("behind") << 45 << 8 << "arxh" << false << "8";
        QTest::newRow("apostrophe literally") << 40 << 1 << "o'logos" << false << "1";
    }
    void find()
    {
        QFETCH(int, book);
        QFETCH(int, chapter);
        QFETCH(QString, text);
        QFETCH(bool, found);
        QFETCH(QString, id);
        auto store = openStore();
        store->GetVerses(book, chapter);
        QCOMPARE(store->Find(text), found);
        QCOMPARE(store->Match(), QVariant(found));
        QCOMPARE(store->ID, id);
        if (!found) {
            // Back on the first verse of the chapter it was in.
            QCOMPARE(int(store->book), book);
            QCOMPARE(int(store->chapter), chapter);
            QVERIFY(!store->Eof());
        } else {
            // On the hit over the whole table: the next verse follows.
            store->Movenext();
            QCOMPARE(store->ID, QString::number(id.toInt() + 1));
        }
    }

    void findGoesOnAfterEachHit()
    {
        auto store = openStore();
        store->GetVerses(40, 1);
        QStringList hits;
        while (store->Find(QStringLiteral("logos"))) {
            hits << store->ID;
            store->FindID(store->ID);
        }
        QCOMPARE(hits, (QStringList{"2", "5", "6", "11"}));
        // After the hit in the last verse nothing more is found, and the store
        // is back on that chapter.
        QCOMPARE(store->Match(), QVariant(false));
        QCOMPARE(store->book, qint16(66));
        QCOMPARE(store->ID, QStringLiteral("10"));
    }

    void fileWithoutTheTableRaises()
    {
        const QString bad = m_env->root() + QStringLiteral("/nomain.mdb");
        QVERIFY(GreekFixture::write(bad, {false, true}));
        objGreek store;
        QVERIFY_THROWS_EXCEPTION(DbError, store.OpenDatabase(bad));
    }
};

QTEST_MAIN(tst_objGreek)
#include "tst_objGreek.moc"
