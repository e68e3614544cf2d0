/*
 * Drives the add-on window through its buttons, links and list, and checks which page each of them
 * opens. The list comes from the global arrays gAddOnNames and gAddOnURLs, so a test that depends
 * on it must fill them before it builds the window. Opened pages are read back from TestEnv's
 * record of shell calls. The arrays outlive each test, and cleanup() therefore empties them
 * afterwards.
 */
#include "core/Globals.h"
#include "core/frmAddBibles.h"
#include "platform/services/BuildInfo.h"
#include "support/TestEnv.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace {
// A catalogue of `filled` rows named "Add-on <i>", each with page "<i>.htm".
void fillCatalogue(int filled)
{
    // Goes over every slot, not just the filled ones, so that nothing remains of a longer
    // catalogue from before.
    for (int i = 0; i < kAddOnSlots; ++i) {
        gAddOnNames[i] = i < filled ? QString("Add-on %1").arg(i) : QString();
        gAddOnURLs[i] = i < filled ? BuildInfo::makerSite() + QString("/scrivela/plugins/%1.htm").arg(i) : QString();
    }
}
}  // namespace

class tst_frmAddBibles : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { fillCatalogue(0); }

    void controls()
    {
        TestEnv env;
        fillCatalogue(19);
        // Declared after the environment and so destroyed before it.
        frmAddBibles f;
        QCOMPARE(f.windowTitle(), QString("Add Bible Translations and Tools"));
        QCOMPARE(f.tabAddOns->count(), 3);
        QCOMPARE(f.tabAddOns->tabText(0), QString("Add From Internet (Microsoft IE)"));
        QCOMPARE(f.tabAddOns->tabText(1), QString("Add from Internet (Netscape)"));
        QCOMPARE(f.tabAddOns->tabText(2), QString("Add from CDROM"));
        // The object name equals the member name. The link test relies on this, as it finds its
        // controls by name.
        QCOMPARE(f.findChild<QComboBox*>("cboTools"), f.cboTools);
        QCOMPARE(f.findChild<QPushButton*>("cmdDownloadit")->text(), QString("Download this free add on"));
        QCOMPARE(f.findChild<QPushButton*>("cmdCD")->text(), QString("Order CD"));
        QCOMPARE(f.findChild<QPushButton*>("cmdDownload")->text(), QString("Show me more tools!!"));
        QCOMPARE(f.findChild<QPushButton*>("cmdEmail")->text(), QString("Notify me of updates"));
        QCOMPARE(f.findChild<QPushButton*>("cmdExit")->text(), QString("&Close"));
        QCOMPARE(f.findChild<QLabel*>("lblCall")->text(), "Or call " + BuildInfo::orderPhone());
        QCOMPARE(f.findChild<QLabel*>("lblZips")->text(), BuildInfo::makerSite() + "/zips");
        QCOMPARE(f.findChild<QLabel*>("lblDownloadNetscape")->text(),
                 BuildInfo::makerSite() + "/scrivela/download/addons.html");
        for (QLabel* link : {f.lblZips, f.lblDownloadNetscape}) {
            // The window is never shown here, so the label is polished explicitly before its font
            // and colours are read.
            link->ensurePolished();
            QVERIFY(link->font().underline());
            QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        }
    }

    // The list ends at the catalogue's first empty name; entry 0 always shows.
    void catalogueList_data()
    {
        QTest::addColumn<int>("filled");
        QTest::addColumn<int>("entries");
        QTest::newRow("rows 0-18") << 19 << 19;
        QTest::newRow("one row") << 1 << 1;
        // Entry 0 is added without looking at its name, so an empty catalogue still gives one
        // entry, with an empty text.
        QTest::newRow("empty catalogue") << 0 << 1;
        // With every slot filled there is no empty name to stop at, so the list has to end at the
        // array's bound.
        QTest::newRow("every slot") << kAddOnSlots << kAddOnSlots;
    }
    void catalogueList()
    {
        QFETCH(int, filled);
        QFETCH(int, entries);
        TestEnv env;
        fillCatalogue(filled);
        frmAddBibles f;
        QCOMPARE(f.cboTools->count(), entries);
        QCOMPARE(f.cboTools->currentIndex(), 0);
        QCOMPARE(f.cboTools->itemText(entries - 1), gAddOnNames[entries - 1]);
    }

    // The catalogue as the program fills it at start-up.
    void startupCatalogue()
    {
        TestEnv env;
        // Must run before the window is built, because the list is already filled when the
        // constructor returns.
        InitializeGlobals();
        frmAddBibles f;
        QCOMPARE(f.cboTools->count(), 19);
        QCOMPARE(f.cboTools->currentIndex(), 0);
        QCOMPARE(f.cboTools->itemText(0), QString("ASB - American Standard Bible"));
        f.cboTools->setCurrentIndex(4);
        f.cmdDownloadit->click();
        QCOMPARE(env.shellCalls().size(), size_t(1));
        QCOMPARE(env.shellCalls()[0].second, BuildInfo::makerSite() + "/scrivela/plugins/darby.htm");
    }

    void listStopsAtTheFirstGap()
    {
        TestEnv env;
        fillCatalogue(19);
        // Names 6 to 18 are still there, but the list ends at the gap and holds only entries 0 to
        // 4.
        gAddOnNames[5].clear();
        frmAddBibles f;
        QCOMPARE(f.cboTools->count(), 5);
    }

    void downloadOpensTheChosenPage_data()
    {
        QTest::addColumn<int>("entry");
        QTest::newRow("first") << 0;
        QTest::newRow("fifth") << 4;
        QTest::newRow("last") << 18;
    }
    void downloadOpensTheChosenPage()
    {
        QFETCH(int, entry);
        TestEnv env;
        fillCatalogue(19);
        frmAddBibles f;
        f.show();
        f.cboTools->setCurrentIndex(entry);
        QTest::mouseClick(f.cmdDownloadit, Qt::LeftButton);
        QCOMPARE(env.shellCalls().size(), size_t(1));
        // The position in the list is also the index into the page array: entry 4 opens the page
        // ending in "/4.htm".
        QCOMPARE(env.shellCalls()[0].second, gAddOnURLs[entry]);
        // Opening the page goes along with exactly one message, the connection notice.
        QCOMPARE(env.messages().prompts(), QStringList("Make sure you're connected to the Internet."));
        QVERIFY(f.isVisible());
    }

    void linksOpenTheirPage_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("path");
        QTest::newRow("more tools") << "cmdDownload" << "/scrivela/download/addons.html";
        QTest::newRow("add-ons link") << "lblDownloadNetscape" << "/scrivela/download/addons.html";
        QTest::newRow("download folder link") << "lblZips" << "/zips";
        QTest::newRow("order CD") << "cmdCD" << "/scrivela/order";
        QTest::newRow("notify me") << "cmdEmail" << "/scrivela/forms/notified.html";
    }
    void linksOpenTheirPage()
    {
        QFETCH(QString, control);
        QFETCH(QString, path);
        TestEnv env;
        fillCatalogue(19);
        frmAddBibles f;
        f.show();
        // Show the control's tab, then click it as the user would.
        QWidget* w = f.findChild<QWidget*>(control);
        QVERIFY(w);
        // A control on a hidden tab could not be clicked by a user. For one that lies outside the
        // tabs no page matches, and the current tab stays.
        for (int t = 0; t < f.tabAddOns->count(); ++t)
            if (f.tabAddOns->widget(t)->isAncestorOf(w)) f.tabAddOns->setCurrentIndex(t);
        // The empty braces mean that no modifier key is held. The click goes to the middle of the
        // control, in its own coordinates.
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        QCOMPARE(env.shellCalls().size(), size_t(1));
        QCOMPARE(env.shellCalls()[0].second, BuildInfo::makerSite() + path);
        QVERIFY(f.isVisible());  // the window stays open after every link
    }

    void closeButtonCloses()
    {
        TestEnv env;
        frmAddBibles f;
        f.show();
        QTest::mouseClick(f.cmdExit, Qt::LeftButton);
        QVERIFY(!f.isVisible());
        // Closing must not open a page on the way out.
        QVERIFY(env.shellCalls().empty());
    }
};

QTEST_MAIN(tst_frmAddBibles)
#include "tst_frmAddBibles.moc"
