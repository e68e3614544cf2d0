// The story browser window driven as a user would, over a small
// "stories.mdb" and two Bibles beside it.
#include "stories/frmStories.h"
#include "support/ReadOnlyFile.h"

#include "StoriesFixture.h"
#include "platform/controls/KeyedSplitter.h"
#include "platform/controls/TreeView.h"
#include "platform/services/AppPaths.h"
#include "platform/services/MessageService.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/Twips.h"
#include "platform/services/WindowActivation.h"
#include "reader/WindowRegistry.h"
#include "reader/frmOpenNewBible.h"
#include "stories/LocalAddress.h"
#include "stories/StoryBrowser.h"
#include "stories/StoryPage.h"
#include "support/UserInput.h"
#include "stories/StoryWindows.h"
#include "stories/objStories.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QWindow>
#include <QtTest>
#include <memory>

namespace {
// Drives the story window through its own widgets and then looks at what a user or the next
// session would find: the page body, the stored settings, the message boxes and any chooser left
// open. init() builds a fresh environment with the stories file and two Bibles before each test,
// and cleanup() removes the windows before that environment goes. Settings that steer a test are
// saved before open(), because the window shows its saved Bible and story while it is being shown.
// The helpers pickBible() and clickNode() set a widget's state and then emit the signal of a
// user's action.
QString stored(const QString& key, const QString& defaultValue = "<none>")
{
    return GetSetting(frmStories::section(), key, defaultValue);
}

// The chooser is looked up among the application's top-level windows because the tests get no
// pointer to it. Hidden ones are left out, so the size of the list is the number a user would see.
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
    // Becomes null by itself when a test deletes the window, so cleanup() can delete it without a
    // second deletion.
    QPointer<frmStories> m_window;

    // Opens the window as the main window's tool does: created, then shown
    // (its first activation runs while it shows).
    frmStories* open()
    {
        m_window = frmStories::create(nullptr);
        // create() gives null when the window can't be used, as in
        // withoutTheStoriesFileTheChooserShows(), and open() passes that null on to the test.
        if (m_window) m_window->show();
        return m_window;
    }
    // What the user does: picks a list entry, clicks a node.
    static void pickBible(frmStories* w, int index)
    {
        w->cboBibles->setCurrentIndex(index);
        // Qt sends activated() only for a choice made by the user, not for setCurrentIndex(), so
        // it has to be emitted here.
        emit w->cboBibles->activated(index);
    }
    static void clickNode(frmStories* w, const QString& key)
    {
        QTreeWidgetItem* node = w->tree->node(key);
        // A failed QVERIFY returns from this helper only. The test is marked as failed but goes on
        // with the lines after the call.
        QVERIFY(node);
        w->tree->setCurrentItem(node);
        // Making a node current doesn't count as a click, so itemClicked() is emitted separately.
        // findsStoryTitles() relies on the difference when it selects a node without clicking it.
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
        // Keeps the one-time update notice from appearing, since many tests count the message
        // boxes. The two tests of the notice delete this value again.
        SaveSetting("internet", "updatenote", "off");
        // A fixed address makes the banner tests independent of the network of the machine they
        // run on.
        LocalAddress::setForTests("192.168.1.20");
    }
    void cleanup()
    {
        delete m_window.data();
        // A chooser left open would be counted by choosers() in the next test.
        for (frmOpenNewBible* c : choosers()) delete c;
        LocalAddress::setForTests(QString());
        m_env.reset();
    }

    void opensWithTheStoriesAndTheBibles()
    {
        frmStories* w = open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Story Browser and Comparison Tool"));
        // Three groups and eight stories: head1, head4 and head5, and the child nodes 2, 3 and 6
        // to 11.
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
            // indexOf() gives -1 for a missing heading, so this one check fails both for a gospel
            // left out and for one out of order.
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
        // Undoes the "off" from init(), so the window behaves as on a first start.
        SettingsStore::DeleteSetting(SettingsStore::appName(), "internet", "updatenote");
        QString storedWhenShown;
        MessageService::setResponder([&](const MessageBoxRequest&) {
            // The setting is read while the box is up. With "on" as the default, "off" can only
            // come from a value already written.
            storedWhenShown = GetSetting("internet", "updatenote", "on");
            return int(vbOK);
        });
        frmStories* w = open();
        // The responder refers to a local variable of this test, so it must be gone before the
        // test returns.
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
        // The choice is stored as soon as it is made, before any close. For the story it is the
        // number in the node's key: "child6" is stored as 6.
        QCOMPARE(stored("bible"), QString("1"));
        QCOMPARE(stored("StoryTree"), QString("6"));
        // Puts other text in the page, so the verse found after the return proves that the page
        // was built again.
        w->wb->setBody("elsewhere");
        WindowActivation::simulateReturn(w);
        QCOMPARE(w->cboBibles->currentIndex(), 1);
        QCOMPARE(w->tree->selectedKey(), QString("child6"));
        QVERIFY(page(w).contains(StoriesFixture::verseText("BBB - Second", 40, 5, 1)));

        w->close();
        // The second opening has to be a new window that knows the choice only from the settings.
        delete w;
        QVERIFY(open());
        QCOMPARE(m_window->cboBibles->currentIndex(), 1);
        QCOMPARE(m_window->tree->selectedKey(), QString("child6"));
        QVERIFY(page(m_window).contains(StoriesFixture::verseText("BBB - Second", 42, 6, 17)));
    }

    // A passage that can't be read warns once; the other gospels are shown.
    void aFailingPassageWarnsOnce()
    {
        // Story 9 is the one whose Mark passage fails here. Saving it as the last story makes the
        // window read it while opening, without a click.
        SaveSetting(frmStories::section(), "StoryTree", "9");
        frmStories* w = open();
        // Lets pending events run before counting, so a second activation that read the passage
        // again would show up as a second box.
        QApplication::processEvents();
        QCOMPARE(m_env->messages().boxes().size(), size_t(1));
        QVERIFY(m_env->messages().prompts().first().endsWith("Reading the Gospel of Mark"));
        QVERIFY(page(w).contains(StoriesFixture::verseText("AAA - First", 40, 1, 1)));
        QVERIFY(page(w).contains(StoriesFixture::verseText("AAA - First", 42, 6, 17)));
        QVERIFY(!page(w).contains(">Mark</Font>"));
    }

    void aSavedStoryPastTheTreeLeavesTheHint()
    {
        // The tree has 11 nodes, so 50 matches none of them: nothing is selected and no warning is
        // needed.
        SaveSetting(frmStories::section(), "StoryTree", "50");
        frmStories* w = open();
        QCOMPARE(page(w), StoryPage::hint());
        QCOMPARE(w->tree->currentItem(), nullptr);
    }

    // Nothing remote by default: no block, nothing asked for.
    void noBannerByDefault()
    {
        frmStories* w = open();
        // The box is ticked, so it is not the user's choice that keeps the banner out, but the
        // exchange that isn't configured.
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
        // Only this row meets all conditions. Each of the others changes one of them, so a banner
        // that shows there points to the condition that was ignored.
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
        // Set after opening, so that the box and the saved setting can differ: in "saved off" the
        // box is ticked by hand and the banner still stays away.
        w->chkBanner->setChecked(ticked);
        clickNode(w, "child2");
        // A second page is shown so that a page number that counted up would appear as /2/ in the
        // addresses below.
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
        // Emits the page's own signal, so the test needs no banner on the page and no exchange in
        // the settings.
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
        // "<Add Bibles>" follows the Bibles in the list, so with two of them its index is 2.
        pickBible(w, 2);
        QVERIFY(!w->isVisible());
        QCOMPARE(choosers().size(), 1);
        QCOMPARE(stored("BibleChoice"), QString("2"));
        delete w;
        // Story 2 starts at Matthew 3:13. Without a saved story the new window would show only the
        // hint, and the Bible in use could not be told from the page.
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
        QTest::newRow("a bracket is plain text") << "child8" << "[" << QList<int>{vbNo} << "child8" << 1;
        QTest::newRow("100,000 characters, quoted briefly")
            << "child8" << QString(100000, QLatin1Char('q')) << QList<int>{vbNo} << "child8" << 1;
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
        // A long text is quoted by its first 60 characters and "…".
        const QString quoted = text.size() > 60 ? text.left(60) + QChar(0x2026) : text;
        if (questions)
            QCOMPARE(m_env->messages().prompts().first(),
                     "Sorry, no more story titles had the word, '" + quoted + "' in them.\r\n\r\nTry from the top of the list?");
        if (found.startsWith("child") && found != selected) {
            QVERIFY(page(w).startsWith(StoryPage::title(w->tree->text(found))));
            QCOMPARE(stored("StoryTree"), QString::number(found.mid(5).toInt()));
        }
    }

    // Enter anywhere on the story tab runs the title search through the
    // default button: in the search box, the tree and the story page; on
    // the options tab it does not.
    void enterAnywhereFinds_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("found");  // empty: the selection stays
        QTest::newRow("search box") << "txtFind" << "child6";
        QTest::newRow("tree") << "tree" << "child6";
        QTest::newRow("story page") << "wb" << "child6";
        QTest::newRow("options tab") << "chkInternet" << "";
    }
    void enterAnywhereFinds()
    {
        QFETCH(QString, focus);
        QFETCH(QString, found);
        frmStories* w = open();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QString before = w->tree->selectedKey();
        UserInput::typeOver(w->txtFind, QStringLiteral("SERMON"));
        if (focus == QLatin1String("chkInternet")) w->tabStories->setCurrentIndex(1);
        QVERIFY(UserInput::pressEnterIn(w, focus));
        QCOMPARE(w->tree->selectedKey(), found.isEmpty() ? before : found);
        QVERIFY(m_env->messages().prompts().isEmpty());
    }

    // A passage that runs into another chapter: the new chapter starts a
    // paragraph with its bold "chapter:verse", and the verse follows on the
    // same line; the verses before it keep theirs.
    void chapterChangeStartsAParagraphWithTheVerse()
    {
        frmStories* w = open();
        clickNode(w, "child6");  // Matthew 5.1-3;6.1-2
        const QString v51 = StoriesFixture::verseText("AAA - First", 40, 5, 1);
        const QString v61 = StoriesFixture::verseText("AAA - First", 40, 6, 1);
        const QString v62 = StoriesFixture::verseText("AAA - First", 40, 6, 2);
        QVERIFY(page(w).contains("<b>5:1</b> " + v51));
        QVERIFY(page(w).contains("<b><p>6:1</b> " + v61 + "<font size=-1><b><sup>2</sup></b></font> " + v62));

        QList<QTextBlock> blocks;
        for (QTextBlock b = w->wb->document()->begin(); b.isValid(); b = b.next()) blocks << b;
        int chapter = -1;
        for (int i = 0; i < blocks.size(); ++i) {
            QVERIFY2(blocks[i].text().trimmed() != "6:1", "the reference stands alone");
            if (blocks[i].text().startsWith("6:1 ")) chapter = i;
        }
        QVERIFY(chapter > 0);
        QVERIFY2(blocks[chapter].text().startsWith("6:1 " + v61 + "2 " + v62), qPrintable(blocks[chapter].text()));
        QVERIFY2(blocks[chapter - 1].text().contains(v51), "no empty paragraph before the new chapter");
        const QTextFragment reference = blocks[chapter].begin().fragment();
        QCOMPARE(reference.text(), QString("6:1"));
        QVERIFY(reference.charFormat().fontWeight() >= QFont::Bold);
    }

    // With nothing to look for the user is asked for a title, and the focus
    // goes to the title box, from a scripted answer as from the real box.
    void findWithoutTextAsksForIt_data()
    {
        QTest::addColumn<bool>("realBox");
        QTest::newRow("answered box") << false;
        QTest::newRow("real box") << true;
    }
    void findWithoutTextAsksForIt()
    {
        QFETCH(bool, realBox);
        frmStories* w = open();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QStringList prompts;
        QWindow elsewhere;
        if (realBox) {
            MessageService::setResponder({});
            MessageService::setBoxHook([&](QMessageBox& box) {
                prompts << box.text();
                QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
                // The box is gone and the window system has given the
                // activation to a window that is none of the program's.
                elsewhere.show();
                elsewhere.requestActivate();
                QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
            });
        }
        QTest::mouseClick(w->cmdFind, Qt::LeftButton);
        MessageService::setBoxHook({});
        if (!realBox) prompts = m_env->messages().prompts();
        QCOMPARE(prompts, QStringList{"Please enter a story title to search for."});
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(QApplication::focusWidget(), w->txtFind);
    }

    // Closing keeps the settings of the window's section and its layout.
    void closingSavesTheSettings()
    {
        SaveSetting(frmStories::section(), "FontSize", "12abc");
        // The program folder is only read.
        ReadOnlyFile locked(m_env->programFolder());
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
        QVERIFY(QFile::exists(m_env->cRoot() + "/gospel.txt"));
        QVERIFY(QDir(m_env->programFolder()).isEmpty());
    }

    // The tab and the splitter follow the window's size; below 1900 twips
    // high the splitter keeps its last height.
    void resizesItsParts()
    {
        frmStories* w = open();
        w->resize(Twips::toPixels(9000), Twips::toPixels(7000));
        // Called directly, so the sizes are worked out now and don't wait for a resize event.
        w->Form_Resize();
        // Measured back from the window, as whole pixels may not give exactly 9000 by 7000 twips.
        // For those numbers the tab is 8760 by 6270 and the splitter 8460 by 5100.
        const long width = Twips::fromPixels(w->width()), height = Twips::fromPixels(w->height());
        QCOMPARE(w->tabStories->width(), Twips::toPixels(width - 240));
        QCOMPARE(w->tabStories->height(), Twips::toPixels(height - 730));
        QCOMPARE(w->splitter->width(), Twips::toPixels(width - 540));
        QCOMPARE(w->splitter->height(), Twips::toPixels(height - 1900));
        const int splitterHeight = w->splitter->height();
        // 1500 less the 1900 taken off for the splitter would be a height of -400, so the earlier
        // height has to stay.
        w->resize(Twips::toPixels(9000), Twips::toPixels(1500));
        w->Form_Resize();
        QCOMPARE(w->splitter->height(), splitterHeight);
    }

    // The main window's tool opens it.
    void theToolOpensIt()
    {
        // The registry can open "ID_stories" only after this call has made the window known to it.
        registerStoriesWindows();
        QVERIFY(WindowRegistry::open("ID_stories", WindowRegistry::Show::Modeless, nullptr));
        // The window was not made by open(), so it is put in m_window here for cleanup() to
        // delete.
        m_window = qobject_cast<frmStories*>(WindowRegistry::openWindow("ID_stories"));
        QVERIFY(m_window);
        QVERIFY(m_window->isVisible());
    }
};

QTEST_MAIN(tst_frmStories)
#include "tst_frmStories.moc"
