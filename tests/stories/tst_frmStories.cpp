// The story browser window driven as a user would, over a small
// "stories.mdb" and two Bibles beside it.
#include "stories/frmStories.h"

#include "StoriesFixture.h"
#include "platform/controls/KeyedSplitter.h"
#include "platform/controls/TreeView.h"
#include "platform/services/AppPaths.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/Twips.h"
#include "platform/services/WindowActivation.h"
#include "reader/WindowRegistry.h"
#include "reader/frmOpenNewBible.h"
#include "stories/LocalAddress.h"
#include "stories/StoryBrowser.h"
#include "stories/StoryPage.h"
#include "stories/StoryWindows.h"
#include "stories/objStories.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <memory>

namespace {
QString stored(const QString& key, const QString& defaultValue = "<none>")
{
    return GetSetting(frmStories::section(), key, defaultValue);
}

QList<frmOpenNewBible*> choosers()
{
    QList<frmOpenNewBible*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<frmOpenNewBible*>(w); c && c->isVisible()) out << c;
    return out;
}
}  // namespace

class tst_frmStories : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    QString m_bibles;
    QPointer<frmStories> m_window;

    // Opens the window as the main window's tool does: created, then shown
    // (its first activation runs while it shows).
    frmStories* open()
    {
        m_window = frmStories::create(nullptr);
        if (m_window) m_window->show();
        return m_window;
    }
    // What the user does: picks a list entry, clicks a node.
    static void pickBible(frmStories* w, int index)
    {
        w->cboBibles->setCurrentIndex(index);
        emit w->cboBibles->activated(index);
    }
    static void clickNode(frmStories* w, const QString& key)
    {
        QTreeWidgetItem* node = w->tree->node(key);
        QVERIFY(node);
        w->tree->setCurrentItem(node);
        emit w->tree->itemClicked(node, 0);
    }
    static QString page(frmStories* w) { return w->wb->body(); }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        m_bibles = QDir::cleanPath(AppPaths::map(QStringLiteral("c:\\bibles\\")));
        QVERIFY(QDir().mkpath(m_bibles));
        QVERIFY(StoriesFixture::writeStories(m_bibles));
        QVERIFY(StoriesFixture::writeBible(m_bibles + "/aaa.mdb", "AAA - First"));
        QVERIFY(StoriesFixture::writeBible(m_bibles + "/bbb.mdb", "BBB - Second"));
        SaveSetting("internet", "updatenote", "off");
        LocalAddress::setForTests("192.168.1.20");
    }
    void cleanup()
    {
        delete m_window.data();
        for (frmOpenNewBible* c : choosers()) delete c;
        LocalAddress::setForTests(QString());
        m_env.reset();
    }

    void opensWithTheStoriesAndTheBibles()
    {
        frmStories* w = open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Story Browser and Comparison Tool"));
        QCOMPARE(w->tree->count(), 11);
        QStringList entries;
        for (int i = 0; i < w->cboBibles->count(); ++i) entries << w->cboBibles->itemText(i);
        QCOMPARE(entries, (QStringList{"AAA - First", "BBB - Second", "<Add Bibles>"}));
        QCOMPARE(w->cboBibles->currentIndex(), 0);
        // The saved story is node 1, a group: the hint stays.
        QCOMPARE(page(w), StoryPage::hint());
        QVERIFY(m_env->messages().boxes().empty());
        QCOMPARE(w->tabStories->tabText(0), QString("Gospel Story Browser"));
        QCOMPARE(w->tabStories->tabText(1), QString("Internet/Display Options"));
    }

    // The page: the title (escaped, so it shows as typed), then Matthew,
    // Mark, Luke and John, each under its heading.
    void showsAStoryPage()
    {
        frmStories* w = open();
        clickNode(w, "child3");
        QVERIFY(w->wb->toPlainText().contains("<b>x</b> & y"));
        QVERIFY(page(w).startsWith(StoryPage::title("<b>x</b> & y") + "<BR><Font face=verdana size=+1>Matthew</Font>"));
        int at = 0;
        for (const char* gospel : {"Matthew", "Mark", "Luke", "John"}) {
            const int next = page(w).indexOf(QStringLiteral("size=+1>%1</Font>").arg(gospel));
            QVERIFY2(next > at, gospel);
            at = next;
        }
        QVERIFY(page(w).contains(StoriesFixture::verseText("AAA - First", 40, 1, 1)));
        QVERIFY(page(w).contains("Story not recorded by Mark"));

        // Another Bible shows the same story from it.
        pickBible(w, 1);
        QVERIFY(page(w).contains(StoriesFixture::verseText("BBB - Second", 40, 1, 1)));
        // A group's node leaves the page as it is.
        const QString before = page(w);
        clickNode(w, "head5");
        QCOMPARE(page(w), before);
    }

    void showsTheUpdateNoticeOnce()
    {
        SettingsStore::DeleteSetting(SettingsStore::appName(), "internet", "updatenote");
        QString storedWhenShown;
        MessageService::setResponder([&](const MessageBoxRequest&) {
            storedWhenShown = GetSetting("internet", "updatenote", "on");
            return int(vbOK);
        });
        frmStories* w = open();
        MessageService::setResponder({});
        QCOMPARE(storedWhenShown, QString("off"));  // written before the box shows
        WindowActivation::simulateReturn(w);
        WindowActivation::simulateReturn(w);
        QVERIFY(m_env->messages().boxes().empty());
        QCOMPARE(GetSetting("internet", "updatenote", "on"), QString("off"));
    }

    void showsTheUpdateNoticeText()
    {
        SettingsStore::DeleteSetting(SettingsStore::appName(), "internet", "updatenote");
        open();
        QCOMPARE(m_env->messages().prompts(),
                 QStringList{"This application will check to see if there is a free update for you via the internet. If "
                             "there is, this program will tell you.\r\n\r\nThis notice won't appear again."});
        QCOMPARE(m_env->messages().boxes().front().style, vbInformation);
    }

    // A return to the window shows the Bible and story the user chose last,
    // and so does the next opening.
    void aReturnKeepsTheChoice()
    {
        frmStories* w = open();
        pickBible(w, 1);
        clickNode(w, "child6");
        QCOMPARE(stored("bible"), QString("1"));
        QCOMPARE(stored("StoryTree"), QString("6"));
        w->wb->setBody("elsewhere");
        WindowActivation::simulateReturn(w);
        QCOMPARE(w->cboBibles->currentIndex(), 1);
        QCOMPARE(w->tree->selectedKey(), QString("child6"));
        QVERIFY(page(w).contains(StoriesFixture::verseText("BBB - Second", 40, 5, 1)));

        w->close();
        delete w;
        QVERIFY(open());
        QCOMPARE(m_window->cboBibles->currentIndex(), 1);
        QCOMPARE(m_window->tree->selectedKey(), QString("child6"));
        QVERIFY(page(m_window).contains(StoriesFixture::verseText("BBB - Second", 42, 6, 17)));
    }

    // A passage that can't be read warns once; the other gospels are shown.
    void aFailingPassageWarnsOnce()
    {
        SaveSetting(frmStories::section(), "StoryTree", "9");
        frmStories* w = open();
        QApplication::processEvents();
        QCOMPARE(m_env->messages().boxes().size(), size_t(1));
        QVERIFY(m_env->messages().prompts().first().endsWith("Reading the Gospel of Mark"));
        QVERIFY(page(w).contains(StoriesFixture::verseText("AAA - First", 40, 1, 1)));
        QVERIFY(page(w).contains(StoriesFixture::verseText("AAA - First", 42, 6, 17)));
        QVERIFY(!page(w).contains(">Mark</Font>"));
    }

    void aSavedStoryPastTheTreeLeavesTheHint()
    {
        SaveSetting(frmStories::section(), "StoryTree", "50");
        frmStories* w = open();
        QCOMPARE(page(w), StoryPage::hint());
        QCOMPARE(w->tree->currentItem(), nullptr);
    }

    // Nothing remote by default: no block, nothing asked for.
    void noBannerByDefault()
    {
        frmStories* w = open();
        QVERIFY(w->chkBanner->isChecked());
        clickNode(w, "child2");
        QVERIFY(w->BannerHTML.isEmpty());
        QVERIFY(!page(w).contains("IFRAME", Qt::CaseInsensitive));
        QVERIFY(!page(w).contains("http", Qt::CaseInsensitive));
        QVERIFY(w->wb->refusedRequests().isEmpty());
    }

    // With an exchange configured, the block comes on a network only and
    // while the saved setting allows it; its page number is 1 on every page.
    void theBannerFollowsItsSettings_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("internetbanner");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("shown");
        QTest::newRow("on a network") << "192.168.1.20" << "1" << true << true;
        QTest::newRow("no network") << "127.0.0.1" << "1" << true << false;
        QTest::newRow("saved off") << "192.168.1.20" << "0" << true << false;
        QTest::newRow("box unticked") << "192.168.1.20" << "1" << false << false;
    }
    void theBannerFollowsItsSettings()
    {
        QFETCH(QString, address);
        QFETCH(QString, internetbanner);
        QFETCH(bool, ticked);
        QFETCH(bool, shown);
        LocalAddress::setForTests(address);
        SaveSetting(frmStories::section(), "bannerexchange", "http://ads.example");
        SaveSetting(frmStories::section(), "banneraccount", "acct");
        SaveSetting(frmStories::section(), "internetbanner", internetbanner);
        frmStories* w = open();
        w->chkBanner->setChecked(ticked);
        clickNode(w, "child2");
        clickNode(w, "child6");
        QCOMPARE(page(w).contains("<IFRAME"), shown);
        if (shown) {
            QVERIFY(page(w).contains("src=http://ads.example/1/acct/showiframe? width=468>"));
            QVERIFY(page(w).contains("<A href=http://ads.example/1/acct/clicklogo target=_top>"));
            QCOMPARE(w->BannerPage, qint16(1));
        }
        // Whatever the page names, nothing was fetched.
        for (const QString& request : w->wb->refusedRequests()) QVERIFY(request.startsWith("http://ads.example/"));
    }

    // A link opens only when clicked, in the user's browser; the page stays.
    void aClickedLinkGoesToTheWebHandOff()
    {
        frmStories* w = open();
        clickNode(w, "child2");
        const QString before = page(w);
        emit w->wb->anchorClicked(QUrl("http://ads.example/1/acct/clicklogo"));
        QCOMPARE(m_env->shellCalls().size(), size_t(1));
        QCOMPARE(m_env->shellCalls().front().second, QString("http://ads.example/1/acct/clicklogo"));
        QCOMPARE(page(w), before);
        QVERIFY(w->wb->refusedRequests().isEmpty());
    }

    // Without the stories file, or without a Bible beside it, the window
    // closes at once and shows the Bible chooser; a stories file that can't
    // be read is named, and nothing else opens.
    void withoutTheStoriesFileTheChooserShows_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("chooser");
        QTest::newRow("missing") << "missing" << true;
        QTest::newRow("damaged") << "damaged" << false;
        QTest::newRow("no Bible beside it") << "no Bible" << true;
    }
    void withoutTheStoriesFileTheChooserShows()
    {
        QFETCH(QString, what);
        QFETCH(bool, chooser);
        const QString stories = m_bibles + "/stories.mdb";
        if (what == "missing") QVERIFY(QFile::remove(stories));
        const QString damaged = what == "damaged" ? stories : QString();
        if (!damaged.isEmpty()) {
            QFile f(damaged);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray(4096, 'x'));
        }
        if (what == "no Bible") QVERIFY(QFile::remove(m_bibles + "/aaa.mdb") && QFile::remove(m_bibles + "/bbb.mdb"));
        QVERIFY(!open());
        QCOMPARE(choosers().size(), chooser ? 1 : 0);
        const QStringList prompts = m_env->messages().prompts();
        if (what == "missing") QCOMPARE(prompts, QStringList{objStories::missingMessage()});
        if (!damaged.isEmpty()) {
            QCOMPARE(prompts.size(), 1);
            QVERIFY2(prompts.first().startsWith("The story browser can't be opened."), qPrintable(prompts.first()));
            QVERIFY2(prompts.first().contains(QDir::toNativeSeparators(damaged)), qPrintable(prompts.first()));
            QCOMPARE(m_env->messages().boxes().front().style, vbCritical);
        }
        if (what == "no Bible") QVERIFY(prompts.isEmpty());
        if (chooser) QCOMPARE(stored("BibleChoice"), QString("0"));  // the place of "<Add Bibles>"
    }

    // Choosing "<Add Bibles>" closes the window and shows the chooser; the
    // next opening ignores that place and shows the first Bible.
    void addBiblesClosesTheWindow()
    {
        frmStories* w = open();
        pickBible(w, 2);
        QVERIFY(!w->isVisible());
        QCOMPARE(choosers().size(), 1);
        QCOMPARE(stored("BibleChoice"), QString("2"));
        delete w;
        SaveSetting(frmStories::section(), "StoryTree", "2");
        QVERIFY(open());
        QCOMPARE(m_window->cboBibles->currentIndex(), 0);
        QVERIFY(page(m_window).contains(StoriesFixture::verseText("AAA - First", 40, 3, 13)));
    }

    // The title search: the next title after the selected node that holds
    // the text, without regard to case; at the end, the offer to restart.
    void findsStoryTitles_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("found");
        QTest::addColumn<int>("questions");
        QTest::newRow("from nothing selected") << "" << "SERMON" << QList<int>{} << "child6" << 0;
        QTest::newRow("the next one") << "child2" << "baptism" << QList<int>{} << "child8" << 0;
        QTest::newRow("none further, No") << "child8" << "baptism" << QList<int>{vbNo} << "child8" << 1;
        QTest::newRow("none further, Yes") << "child8" << "baptism" << QList<int>{vbYes} << "child2" << 1;
        QTest::newRow("only the first node, asked again after Yes")
            << "head1" << "births" << QList<int>{vbYes, vbNo} << "head1" << 2;
    }
    void findsStoryTitles()
    {
        QFETCH(QString, selected);
        QFETCH(QString, text);
        QFETCH(QList<int>, answers);
        QFETCH(QString, found);
        QFETCH(int, questions);
        frmStories* w = open();
        if (!selected.isEmpty()) w->tree->setCurrentItem(w->tree->node(selected));
        for (int a : answers) m_env->messages().answer(a);
        w->txtFind->setText(text);
        w->cmdFind->click();
        QCOMPARE(w->tree->selectedKey(), found);
        QCOMPARE(int(m_env->messages().boxes().size()), questions);
        if (questions)
            QCOMPARE(m_env->messages().prompts().first(),
                     "Sorry, no more story titles had the word, '" + text + "' in them.\r\n\r\nTry from the top of the list?");
        if (found.startsWith("child") && found != selected) {
            QVERIFY(page(w).startsWith(StoryPage::title(w->tree->text(found))));
            QCOMPARE(stored("StoryTree"), QString::number(found.mid(5).toInt()));
        }
    }

    void findWithoutTextAsksForIt()
    {
        frmStories* w = open();
        w->cmdFind->click();
        QCOMPARE(m_env->messages().prompts(), QStringList{"Please enter a story title to search for."});
    }

    // Closing keeps the settings of the window's section and its layout.
    void closingSavesTheSettings()
    {
        SaveSetting(frmStories::section(), "FontSize", "12abc");
        frmStories* w = open();
        pickBible(w, 1);
        clickNode(w, "child8");
        w->chkInternet->setChecked(false);
        w->tabStories->setCurrentIndex(1);
        w->close();
        QCOMPARE(stored("internet"), QString("0"));
        QCOMPARE(stored("internetbanner"), QString("1"));
        QCOMPARE(stored("bible"), QString("1"));
        QCOMPARE(stored("BibleChoice"), QString("1"));
        QCOMPARE(stored("StoryTree"), QString("8"));
        QCOMPARE(stored("tabstories"), QString("1"));
        QCOMPARE(stored("FontName"), QString("Tahoma"));
        QCOMPARE(stored("FontSize"), QString("12"));
        for (const char* key : {"left", "top", "width", "height"}) QVERIFY2(stored(key).toInt() > 0, key);
        QVERIFY(QFile::exists(m_env->programFolder() + "/gospel.txt"));
    }

    // The tab and the splitter follow the window's size; below 1900 twips
    // high the splitter keeps its last height.
    void resizesItsParts()
    {
        frmStories* w = open();
        w->resize(Twips::toPixels(9000), Twips::toPixels(7000));
        w->Form_Resize();
        const long width = Twips::fromPixels(w->width()), height = Twips::fromPixels(w->height());
        QCOMPARE(w->tabStories->width(), Twips::toPixels(width - 240));
        QCOMPARE(w->tabStories->height(), Twips::toPixels(height - 730));
        QCOMPARE(w->splitter->width(), Twips::toPixels(width - 540));
        QCOMPARE(w->splitter->height(), Twips::toPixels(height - 1900));
        const int splitterHeight = w->splitter->height();
        w->resize(Twips::toPixels(9000), Twips::toPixels(1500));
        w->Form_Resize();
        QCOMPARE(w->splitter->height(), splitterHeight);
    }

    // The main window's tool opens it.
    void theToolOpensIt()
    {
        registerStoriesWindows();
        QVERIFY(WindowRegistry::open("ID_stories", WindowRegistry::Show::Modeless, nullptr));
        m_window = qobject_cast<frmStories*>(WindowRegistry::openWindow("ID_stories"));
        QVERIFY(m_window);
        QVERIFY(m_window->isVisible());
    }
};

QTEST_MAIN(tst_frmStories)
#include "tst_frmStories.moc"
