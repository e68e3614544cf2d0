// The story store over a small "stories.mdb" and the Bible files beside it.
#include "stories/objStories.h"

#include "StoriesFixture.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/TreeView.h"
#include "platform/services/AppPaths.h"
#include "support/BibleFileWriter.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

namespace {
// The verse markers of a passage in order: "3:13", "14", "p6:1" (a new
// paragraph with chapter and verse) as the page shows them.
QStringList markers(const QString& html)
{
    static const QRegularExpression re(
        QStringLiteral("<b>(\\d+:\\d+)</b> |<font size=-1><b><sup>(\\d+)</sup></b></font> |<b><p>(\\d+:\\d+)</b> "));
    QStringList out;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) out << m.captured(1);
        else if (!m.captured(2).isEmpty()) out << m.captured(2);
        else out << QStringLiteral("p") + m.captured(3);
    }
    return out;
}
}  // namespace

class tst_objStories : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    QString m_bibles;

    QString bibles() const { return m_bibles; }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        m_bibles = QDir::cleanPath(AppPaths::map(QStringLiteral("c:\\bibles\\")));
        QVERIFY(QDir().mkpath(m_bibles));
        QVERIFY(StoriesFixture::writeStories(m_bibles));
        QVERIFY(StoriesFixture::writeBible(m_bibles + "/aaa.mdb", "AAA - First"));
        QVERIFY(StoriesFixture::writeBible(m_bibles + "/bbb.mdb", "  BBB - Second  "));
    }
    void cleanup() { m_env.reset(); }

    // Beside "stories.mdb": the Bibles over 3,000,000 bytes with tblMain, in
    // the folder's order; a file that is not a readable Bible is passed
    // over wherever it stands, and the Bibles after it are still listed.
    void listsTheBiblesBesideIt()
    {
        QVERIFY(StoriesFixture::writeBible(bibles() + "/abc.mdb", "Greek-like, no tblInfo", 3100000, false));
        QVERIFY(StoriesFixture::writeBible(bibles() + "/abd.mdb", "exactly the floor", 3000000));
        QVERIFY(StoriesFixture::writeBible(bibles() + "/abe.txt", "another extension"));
        QVERIFY(StoriesFixture::writeBible(bibles() + "/ccc.MDB", "CCC - Upper case"));
        {
            QFile junk(bibles() + "/abf.mdb");  // no database at all
            QVERIFY(junk.open(QIODevice::WriteOnly));
            QVERIFY(junk.resize(3100000));
        }
        {
            BibleFileWriter other(bibles() + "/abg.mdb");  // a large file without tblMain
            QVERIFY(other.exec({"CREATE TABLE TBLMAINX (id INTEGER)"}));
        }
        QVERIFY(BibleFileWriter::resize(bibles() + "/abg.mdb", 3100000));
        {
            BibleFileWriter mixed(bibles() + "/abh.mdb");  // a mixed-case table name counts
            QVERIFY(mixed.exec({"CREATE TABLE TblMain (ID INTEGER PRIMARY KEY, book INTEGER, chapter INTEGER, verse INTEGER, body TEXT)",
                                "CREATE TABLE tblInfo (FileName TEXT, Translation TEXT, URL TEXT)",
                                "INSERT INTO tblInfo VALUES ('abh.mdb', 'ABH - Mixed', '')"}));
        }
        QVERIFY(BibleFileWriter::resize(bibles() + "/abh.mdb", 3100000));

        objStories store;
        QVERIFY(store.OpenStatus);
        QVERIFY(m_env->messages().boxes().empty());
        QStringList names, paths;
        for (qint16 i = 0; !store.GetBibleInfo(2, i).isEmpty(); ++i) {
            names << store.GetBibleInfo(2, i);
            paths << QFileInfo(store.GetBibleInfo(1, i)).fileName();
        }
        QCOMPARE(names, (QStringList{"AAA - First", "ABH - Mixed", "BBB - Second", "CCC - Upper case"}));
        QCOMPARE(paths, (QStringList{"aaa.mdb", "abh.mdb", "bbb.mdb", "ccc.MDB"}));
        QCOMPARE(store.GetBibleInfo(2, 4), QString());
        QCOMPARE(store.GetBibleInfo(1, -1), QString());
        QCOMPARE(store.GetBibleInfo(3, 0), QString());
    }

    // Without "stories.mdb" in either place: the warning, and nothing open.
    void warnsWhenTheFileIsMissing()
    {
        QVERIFY(QFile::remove(bibles() + "/stories.mdb"));
        m_env->messages().answer(vbNo);
        objStories store;
        QVERIFY(!store.OpenStatus);
        QCOMPARE(m_env->messages().prompts(), QStringList{"The Stories Plug in is not installed. (stories.mdb) End?"});
        QCOMPARE(m_env->messages().boxes().front().style, vbExclamation + vbYesNo);
        QCOMPARE(store.GetBibleInfo(2, 0), QString());
        TreeView tree;
        store.PopulateTree(&tree);
        QCOMPARE(tree.count(), 0);
    }

    // The program folder is the second place looked in.
    void findsItInTheProgramFolder()
    {
        QVERIFY(QFile::rename(bibles() + "/stories.mdb", m_env->programFolder() + "/stories.mdb"));
        QVERIFY(StoriesFixture::writeBible(m_env->programFolder() + "/ppp.mdb", "PPP - Program"));
        objStories store;
        QVERIFY(store.OpenStatus);
        QCOMPARE(store.GetBibleInfo(2, 0), QString("PPP - Program"));
        QCOMPARE(store.GetBibleInfo(2, 1), QString());
    }

    // A damaged file, or one without its table, is named in the error.
    void namesAnUnreadableFile_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::newRow("not a database") << true;
        QTest::newRow("without tblStories") << false;
    }
    void namesAnUnreadableFile()
    {
        QFETCH(bool, damaged);
        const QString path = bibles() + "/stories.mdb";
        QVERIFY(QFile::remove(path));
        if (damaged) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, 'x'));
        } else {
            BibleFileWriter file(path);
            QVERIFY(file.exec({"CREATE TABLE tblOther (id INTEGER)"}));
        }
        try {
            objStories store;
            QFAIL("no error");
        } catch (const DbError& e) {
            QVERIFY2(e.message().contains(QDir::toNativeSeparators(path)), qPrintable(e.message()));
        }
    }

    // Each group, then its stories under it; a group with no stories of its own.
    void fillsTheTree()
    {
        objStories store;
        ImageList images;
        images.addTreeImages();
        images.addProgramImage("storyread");
        images.addProgramImage("storyunread");
        TreeView tree;
        tree.setImageList(&images);
        store.PopulateTree(&tree);
        QStringList order;
        for (int n = 1; n <= tree.count(); ++n) {
            QTreeWidgetItem* node = tree.nodeAt(n);
            order << QStringLiteral("%1=%2").arg(tree.key(node)).arg(objStories::tagOf(node));
        }
        QCOMPARE(order, (QStringList{"head1=1", "child2=2", "child3=3", "head4=4", "head5=5", "child6=6", "child7=7", "child8=8", "child9=9", "child10=10", "child11=11"}));
        QCOMPARE(tree.topLevelItemCount(), 3);
        QCOMPARE(tree.node("head4")->childCount(), 0);
        QCOMPARE(tree.parentKey("child7"), QString("head5"));
        QCOMPARE(tree.text("child3"), QString("<b>x</b> & y"));
    }

    // One gospel's passage: its heading, the markers of chapter and verse,
    // the verses read from the chosen Bible.
    void readsAPassage_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("story");
        QTest::addColumn<int>("bible");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one chapter: the chapter named once") << 40 << 2 << 0 << QStringList{"3:13", "14", "15", "16", "17"};
        QTest::newRow("a new chapter starts a paragraph")
            << 40 << 6 << 0 << QStringList{"5:1", "2", "3", "p6:1", "2"};
        QTest::newRow("another gospel, the second Bible") << 41 << 2 << 1 << QStringList{"1:9", "10", "11"};
        QTest::newRow("a single verse") << 40 << 8 << 0 << QStringList{"3:16"};
        QTest::newRow("single pieces") << 40 << 10 << 0 << QStringList{"1:3", "5"};
        QTest::newRow("range pieces, both ends") << 41 << 10 << 0 << QStringList{"1:1", "2", "3", "7", "8", "9"};
        QTest::newRow("an item without chapter takes the one before") << 43 << 10 << 0 << QStringList{"1:3", "4"};
    }
    void readsAPassage()
    {
        QFETCH(int, book);
        QFETCH(int, story);
        QFETCH(int, bible);
        QFETCH(QStringList, expected);
        objStories store;
        const QString html = store.GetStory(book, qint16(story), qint16(bible), "<i>extra</i>");
        QVERIFY(m_env->messages().boxes().empty());
        QVERIFY(html.startsWith(QStringLiteral("<Font face=verdana size=+1>%1</Font><hr width=100%>").arg(objStories::gospelName(book))));
        QCOMPARE(markers(html), expected);
        QVERIFY(html.endsWith("<BR><i>extra</i>"));
        const QString translation = bible == 0 ? "AAA - First" : "  BBB - Second  ";
        const QStringList first = expected.first().split(':');
        QVERIFY(html.contains(StoriesFixture::verseText(translation, book, first[0].toInt(), first[1].toInt())));
    }

    // A first item without a chapter reads chapter 0: no verse, and no
    // line that the story is not recorded.
    void aListWithoutChapterShowsNoVerse()
    {
        objStories store;
        QCOMPARE(store.GetStory(40, 11, 0, "<u>x</u>"), QString("<Font face=verdana size=+1>Matthew</Font><hr width=100%><BR><u>x</u>"));
        QVERIFY(m_env->messages().boxes().empty());
    }

    // A verse's text is escaped in the page.
    void escapesTheVerses()
    {
        objStories store;
        const QString html = store.GetStory(40, 2, 0);
        QVERIFY(html.contains("a &lt; b &amp; c"));
        QVERIFY(!html.contains("a < b"));
    }

    // A gospel that doesn't tell the story (null, a blank column, a story
    // that isn't there): its heading and the line that says so.
    void saysWhenAGospelDoesNotTellIt_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("story");
        QTest::newRow("null") << 42 << 2;
        QTest::newRow("blank") << 43 << 2;
        QTest::newRow("no such story") << 40 << 99;
        QTest::newRow("a group's own row") << 40 << 1;
    }
    void saysWhenAGospelDoesNotTellIt()
    {
        QFETCH(int, book);
        QFETCH(int, story);
        objStories store;
        const QString name = objStories::gospelName(book);
        QCOMPARE(store.GetStory(book, qint16(story), 0, "<u>more</u>"),
                 "<Font face=verdana size=+1>" + name + "</Font><hr width=100%><font size-2><i>Story not recorded by " + name
                     + "</font><br></i><u>more</u>");
        QVERIFY(m_env->messages().boxes().empty());
    }

    // A list outside the grammar gets the warning and gives nothing; SQL in
    // a list never reaches the Bible ("1.1 or 1=1" would list every verse).
    void warnsOfAListOutsideTheGrammar_data()
    {
        QTest::addColumn<int>("book");
        QTest::newRow(";;") << 41;
        QTest::newRow("abc") << 42;
        QTest::newRow("1.1 or 1=1") << 43;
    }
    void warnsOfAListOutsideTheGrammar()
    {
        QFETCH(int, book);
        objStories store;
        QCOMPARE(store.GetStory(book, 7, 1), QString());
        QCOMPARE(m_env->messages().prompts(),
                 QStringList{"I had a small problem reading from: (" + store.GetBibleInfo(1, 1) + " , BBB - Second)\r\n"
                             " Reading the Gospel of " + objStories::gospelName(book)});
        QCOMPARE(m_env->messages().boxes().front().style, vbExclamation);
        // Matthew of the same story is read as usual.
        m_env->messages().clear();
        QCOMPARE(markers(store.GetStory(40, 7, 1)), QStringList{"1:1"});
        QVERIFY(m_env->messages().boxes().empty());
    }

    // A Bible that can no longer be read: the warning, and the heading.
    void warnsWhenTheBibleCannotBeRead()
    {
        objStories store;
        QVERIFY(QFile::remove(bibles() + "/aaa.mdb"));
        const QString html = store.GetStory(40, 2, 0);
        QCOMPARE(html, QString("<Font face=verdana size=+1>Matthew</Font><hr width=100%>"));
        QCOMPARE(m_env->messages().boxes().size(), size_t(1));
        QVERIFY(m_env->messages().prompts().first().contains("aaa.mdb , AAA - First)"));
    }

    // The result set over tblStories moves as the pattern's plain moves do.
    void movesThroughTheStories()
    {
        objStories store;
        QVERIFY(!store.Eof() && !store.Bof());
        store.Movelast();
        store.Movenext();
        QVERIFY(store.Eof());
        store.Movefirst();
        store.Moveprevious();
        QVERIFY(store.Bof());
    }
};

QTEST_MAIN(tst_objStories)
#include "tst_objStories.moc"
