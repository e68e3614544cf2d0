// The story browser over the data files the set-up built: "stories.mdb"
// and the Bibles in the program's data folder (skipped when absent).
#include "stories/frmStories.h"

#include "platform/controls/TreeView.h"
#include "platform/services/AppPaths.h"
#include "platform/services/SettingsStore.h"
#include "stories/LocalAddress.h"
#include "stories/StoryBrowser.h"
#include "stories/objStories.h"
#include "support/BibleFileWriter.h"
#include "support/TestEnv.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>
#include <memory>

namespace {
// Finds the folder of the built files. SCRIVELA_BIBLES_DIR wins if set; otherwise
// "/scrivela/bibles" is added to XDG_DATA_HOME, or to "/.local/share" in the home folder when that
// is unset or empty.
QString dataFolder()
{
    QString folder = qEnvironmentVariable("SCRIVELA_BIBLES_DIR");
    if (folder.isEmpty()) {
        QString home = qEnvironmentVariable("XDG_DATA_HOME");
        if (home.isEmpty()) home = QDir::homePath() + QStringLiteral("/.local/share");
        folder = home + QStringLiteral("/scrivela/bibles");
    }
    return folder;
}
// Kept in the order in which the window lists the files. The position in this list is used as the
// position in the combo box, so a new name has to go in its sorted place.
const QStringList kBibles{"asv.mdb", "darby.mdb", "kjv.mdb", "sparv.mdb", "web.mdb", "ylt.mdb"};
}  // namespace

// Each test links the real files into its own folder and only then creates the window, because the
// window reads the folder as it is built. The counts and verses expected here belong to that data
// and have to be changed along with it.
class tst_StoriesRealData : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    // Declared after the environment it runs in, so it would also be destroyed first; cleanup
    // keeps the same order.
    std::unique_ptr<frmStories> m_window;
    QString m_bibles;

    // The built files, linked into the test's own "c:\bibles\" so the
    // test may add files beside them.
    void linkData()
    {
        for (const QString& f : kBibles + QStringList{"stories.mdb"}) {
            if (!QFile::exists(dataFolder() + "/" + f)) QSKIP(qPrintable(f + " has not been built"));
            // These are links, not copies: writing to one of them would change the built file
            // itself.
            QVERIFY(QFile::link(dataFolder() + "/" + f, m_bibles + "/" + f));
        }
    }
    // Position of the first entry whose text begins with "KJV", or -1 when there is none.
    int kjvIndex() const
    {
        for (int i = 0; i < m_window->cboBibles->count(); ++i)
            if (m_window->cboBibles->itemText(i).startsWith("KJV")) return i;
        return -1;
    }
    // Shows the first node with this title and returns the page's body, or an empty text when no
    // node has it. Nodes are counted from 1.
    QString showStory(const QString& title)
    {
        for (int n = 1; n <= m_window->tree->count(); ++n) {
            QTreeWidgetItem* node = m_window->tree->nodeAt(n);
            if (node->text(0) != title) continue;
            // The Bible is chosen before the node is clicked, so that the page is made from the
            // King James text.
            m_window->cboBibles->setCurrentIndex(kjvIndex());
            m_window->tree->setCurrentItem(node);
            // Calls the click handler directly, as no real mouse click takes place.
            m_window->tree_NodeClick(node);
            return m_window->wb->body();
        }
        return QString();
    }
    // The part of the page under one gospel's heading.
    static QString gospel(const QString& page, const QString& name)
    {
        // Cuts the page from this gospel's heading up to the next one. The last gospel has no
        // heading after it and runs to the end of the page; a name that is not found gives an
        // empty text.
        const int at = page.indexOf("size=+1>" + name + "</Font>");
        const int next = page.indexOf("<Font face=verdana size=+1>", at + 1);
        return at < 0 ? QString() : page.mid(at, next < 0 ? -1 : next - at);
    }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        m_bibles = AppPaths::map(QStringLiteral("c:\\bibles\\"));
        QVERIFY(QDir().mkpath(m_bibles));
        // This setting and the fixed address below are in place before a test creates its window.
        SaveSetting("internet", "updatenote", "off");
        LocalAddress::setForTests("127.0.0.1");
    }
    void cleanup()
    {
        m_window.reset();
        // The address is set outside the environment object, so dropping that object would not
        // clear it.
        LocalAddress::setForTests(QString());
        m_env.reset();
    }

    void listsTheBiblesAndTheStories_data()
    {
        QTest::addColumn<bool>("withOtherFiles");
        QTest::newRow("the Bibles alone") << false;
        QTest::newRow("with the Greek and Apocrypha files") << true;
    }
    // Both rows expect the same list: the two additional files must not appear among the Bibles.
    void listsTheBiblesAndTheStories()
    {
        QFETCH(bool, withOtherFiles);
        linkData();
        if (withOtherFiles) {
            // Large files with tblMain and without tblInfo, as those are.
            for (const char* name : {"Apocrypha.mdb", "greek.mdb"}) {
                {
                    // The inner block closes the file before it is resized by path.
                    BibleFileWriter file(m_bibles + "/" + name);
                    QVERIFY(file.createTables(false, false, false));
                }
                // 6,000,000 bytes is well above the browser's 3,000,000-byte floor, so size cannot
                // be what keeps these files out of the list.
                QVERIFY(BibleFileWriter::resize(m_bibles + "/" + name, 6000000));
            }
        }
        m_window = std::make_unique<frmStories>();
        QStringList entries;
        for (int i = 0; i < m_window->cboBibles->count(); ++i) entries << m_window->cboBibles->itemText(i);
        // Six Bibles and the closing "<Add Bibles>" entry.
        QCOMPARE(entries.size(), 7);
        QCOMPARE(entries.last(), QString("<Add Bibles>"));
        QVERIFY(entries.at(kBibles.indexOf("kjv.mdb")).startsWith("KJV"));
        QStringList files;
        for (qint16 i = 0; i < 6; ++i) {
            // Field 1 is the file's path and field 2 the text shown. The store counts from 0, in
            // step with the combo box.
            files << QFileInfo(m_window->store()->GetBibleInfo(1, i)).fileName();
            QCOMPARE(m_window->store()->GetBibleInfo(2, i), entries.at(i));
        }
        QCOMPARE(files, kBibles);  // the folder's order
        QVERIFY(m_env->messages().boxes().empty());

        int groups = 0, stories = 0;
        // Group nodes have keys beginning with "head"; every other node is counted as a story.
        for (int n = 1; n <= m_window->tree->count(); ++n)
            (m_window->tree->key(m_window->tree->nodeAt(n)).startsWith("head") ? groups : stories)++;
        QCOMPARE(groups, 14);
        QCOMPARE(stories, 106);
    }

    void showsTheBaptismInTheKjv()
    {
        linkData();
        m_window = std::make_unique<frmStories>();
        const QString page = showStory("Baptism of Jesus Christ");
        QVERIFY(page.startsWith("<font face=verdana size=+1><center>Baptism of Jesus Christ</center></font>"));
        // For each gospel, the reference the passage starts at and its number of verses: Matthew
        // 3:13 to 3:17 makes five.
        struct Expect {
            const char* gospel;
            const char* first;
            int count;
        };
        for (const Expect& e : {Expect{"Matthew", "3:13", 5}, Expect{"Mark", "1:9", 3}, Expect{"Luke", "3:21", 2},
                                Expect{"John", "1:32", 3}}) {
            const QString part = gospel(page, e.gospel);
            QVERIFY2(part.contains(QStringLiteral("<b>%1</b> ").arg(e.first)), e.gospel);
            // Verse numbers may be bold as well, so those are taken away; what remains is the
            // single chapter and verse label at the start.
            QCOMPARE(part.count("<b>") - part.count("<b><sup>") , 1);  // the chapter named once
            // The first verse carries the full label and the others a raised number, so Matthew's
            // four raised numbers and one label make five.
            QCOMPARE(part.count("<sup>") + 1, e.count);
        }
        QVERIFY(gospel(page, "Matthew").contains("<sup>17</sup>"));
        QVERIFY(m_env->messages().boxes().empty());
    }

    void showsTheSermonOnTheMount()
    {
        linkData();
        m_window = std::make_unique<frmStories>();
        const QString page = showStory("The sermon on the mount");
        const QString matthew = gospel(page, "Matthew");
        // Matthew 5, 6 and 7 have 48, 34 and 29 verses, 111 together. 5:1 is the added one, 6:1
        // and 7:1 open paragraphs, and the remaining 108 have raised numbers.
        QCOMPARE(matthew.count("<sup>") + matthew.count("<b><p>") + 1, 111);
        QRegularExpression paragraphs("<b><p>(\\d+:\\d+)</b>");
        QStringList starts;
        for (auto it = paragraphs.globalMatch(matthew); it.hasNext();) starts << it.next().captured(1);
        // 5:1 is missing from this list because the passage's first verse is labelled without a
        // paragraph mark.
        QCOMPARE(starts, (QStringList{"6:1", "7:1"}));
        QVERIFY(gospel(page, "Luke").contains("<b>6:17</b> "));
        QVERIFY(gospel(page, "Luke").contains("<sup>49</sup>"));
        // A gospel without a passage still gets its heading, with this sentence in place of
        // verses.
        QVERIFY(gospel(page, "Mark").contains("Story not recorded by Mark"));
        QVERIFY(m_env->messages().boxes().empty());
    }
};

QTEST_MAIN(tst_StoriesRealData)
#include "tst_StoriesRealData.moc"
