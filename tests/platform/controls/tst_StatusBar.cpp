/*
 * Exercises a status bar whose panels hold free text or show the date or the time. addPanel
 * returns the number of the new panel, and the other panel calls take that number. Each test
 * builds its own bar, so numbering starts again at 1.
 */
#include "platform/controls/StatusBar.h"

#include <QLabel>
#include <QMainWindow>
#include <QtTest>

class tst_StatusBar : public QObject {
    Q_OBJECT
private slots:
    void panelsAreCountedFromOne()
    {
        StatusBar sb;
        QCOMPARE(sb.addPanel(StatusBar::Text, "Status: Ready"), 1);
        QCOMPARE(sb.addPanel(StatusBar::Date), 2);
        QCOMPARE(sb.addPanel(StatusBar::Time), 3);
        QCOMPARE(sb.panelCount(), 3);
        QCOMPARE(sb.panelText(1), QString("Status: Ready"));
        QCOMPARE(sb.panelStyle(2), StatusBar::Date);
        QVERIFY(sb.setPanelText(1, "Status: Opening"));
        QCOMPARE(sb.panelText(1), QString("Status: Opening"));
        QCOMPARE(sb.panelLabel(1)->text(), QString("Status: Opening"));
    }

    void numbersTheBarDoesNotHave_data()
    {
        QTest::addColumn<int>("panel");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -1;
        // The bar in the test has three panels, so 1 to 3 are valid and 4 is the first number past
        // the end.
        QTest::newRow("past the end") << 4;
    }
    void numbersTheBarDoesNotHave()
    {
        QFETCH(int, panel);
        StatusBar sb;
        sb.addPanel(StatusBar::Text, "one");
        sb.addPanel(StatusBar::Date);
        sb.addPanel(StatusBar::Time);
        QVERIFY(!sb.setPanelText(panel, "x"));
        QCOMPARE(sb.panelText(panel), QString());
        QCOMPARE(sb.panelLabel(panel), nullptr);
        // A refused number must not spill over into a panel that exists.
        QCOMPARE(sb.panelText(1), QString("one"));
    }

    void dateAndTimePanelsShowTheClock()
    {
        StatusBar sb;
        sb.addPanel(StatusBar::Text);
        sb.addPanel(StatusBar::Date);
        sb.addPanel(StatusBar::Time);
        QCOMPARE(sb.panelText(2), StatusBar::dateText());
        QCOMPARE(sb.panelText(3), StatusBar::timeText());
        QVERIFY(!sb.panelLabel(2)->text().isEmpty());
        // A date panel takes its text from the clock, so setPanelText returns false and leaves it
        // as it was.
        QVERIFY(!sb.setPanelText(2, "not a date"));
        QCOMPARE(sb.panelText(2), StatusBar::dateText());
    }

    void sitsInAMainWindow()
    {
        QMainWindow w;
        auto* sb = new StatusBar(&w);
        sb->setObjectName("sbStatusBar");
        // The window becomes the owner of the bar and deletes it, so the test does not.
        w.setStatusBar(sb);
        sb->addPanel(StatusBar::Text, "Status: Ready");
        QCOMPARE(w.findChild<StatusBar*>("sbStatusBar"), sb);
        QCOMPARE(w.statusBar(), sb);
    }
};

QTEST_MAIN(tst_StatusBar)
#include "tst_StatusBar.moc"
