#include "platform/services/WindowActivation.h"

#include <QDialog>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>
#include <memory>

// Activation: the first showing and each return from another of the
// program's windows; not the return from the window's own box or dialog.
class tst_WindowActivation : public QObject {
    Q_OBJECT

    // Asks for the activation and lets the window system's events through
    // until it has arrived: a number of passes, however slow each one is.
    static void activate(QWidget* w)
    {
        w->activateWindow();
        for (int pass = 0; pass < 100 && QApplication::activeWindow() != w; ++pass)
            QCoreApplication::processEvents();
        QVERIFY(QApplication::activeWindow() == w);
    }

private slots:
    void firstShowingOnce()
    {
        QWidget w;
        auto* a = new WindowActivation(&w);
        QSignalSpy spy(a, &WindowActivation::activated);
        w.show();
        QCOMPARE(spy.count(), 1);  // while show() ran
        QCoreApplication::processEvents();
        activate(&w);
        QCOMPARE(spy.count(), 1);  // the activation that goes with the showing is the same
        w.hide();
        w.show();
        QCOMPARE(spy.count(), 1);
    }

    void returnFromAnotherWindow()
    {
        QWidget w, other;
        auto* a = new WindowActivation(&w);
        w.show();
        activate(&w);
        QCOMPARE(a->count(), 1);
        other.show();
        activate(&other);
        activate(&w);
        QCOMPARE(a->count(), 2);
        activate(&other);
        activate(&w);
        QCOMPARE(a->count(), 3);
    }

    void notFromItsOwnDialog()
    {
        QWidget w;
        auto* a = new WindowActivation(&w);
        w.show();
        activate(&w);
        // A modal dialog owned by the window, and a parentless box opened over it.
        auto owned = std::make_unique<QDialog>(&w);
        owned->setModal(true);
        owned->show();
        activate(owned.get());
        owned->hide();
        activate(&w);
        QCOMPARE(a->count(), 1);
        QDialog box;
        box.setModal(true);
        box.show();
        activate(&box);
        box.hide();
        activate(&w);
        QCOMPARE(a->count(), 1);
    }

    void modelessWindowsAreWindowsOfTheirOwn()
    {
        QWidget w;
        auto* a = new WindowActivation(&w);
        w.show();
        activate(&w);
        QDialog tool(&w);  // a modeless window the window opened
        tool.show();
        activate(&tool);
        activate(&w);
        QCOMPARE(a->count(), 2);
    }

    void boxOfAnotherWindowIsAnotherWindow()
    {
        QWidget w, other;
        auto* a = new WindowActivation(&w);
        w.show();
        other.show();
        activate(&other);
        QDialog box(&other);
        box.setModal(true);
        box.show();
        activate(&box);
        activate(&w);  // from the other window's box: a return from another window
        QCOMPARE(a->count(), 2);
    }

    void simulatedReturnAndRelease()
    {
        auto w = std::make_unique<QWidget>();
        auto* a = new WindowActivation(w.get());
        auto* b = new WindowActivation(w.get());
        QSignalSpy spyA(a, &WindowActivation::activated);
        QSignalSpy spyB(b, &WindowActivation::activated);
        WindowActivation::simulateReturn(w.get());
        QCOMPARE(spyA.count(), 1);
        QCOMPARE(spyB.count(), 1);
        QWidget other;
        WindowActivation::simulateReturn(&other);  // other windows' watchers only
        QCOMPARE(spyA.count(), 1);
        w.reset();  // the watchers go with their window
        WindowActivation::simulateReturn(&other);
    }
};

QTEST_MAIN(tst_WindowActivation)
#include "tst_WindowActivation.moc"
