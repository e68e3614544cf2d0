// The main window's tools open the dictionaries, the time line and the
// readings through the window registry.
#include "DictionaryFixture.h"
#include "MainWindowFixture.h"
#include "reader/WindowRegistry.h"
#include "reader/frmMain.h"
#include "reference/ReferenceWindows.h"

#include <QtTest>

// Runs tool commands through a real main window and looks up the result in the window registry by
// the same tool ID. One test covers opening, reuse and closing; the other covers a tool whose data
// file was not installed.
class tst_DictionaryWindows : public QObject {
    Q_OBJECT
    std::unique_ptr<MainWindowFixture> fx;

private slots:
    void init()
    {
        fx = std::make_unique<MainWindowFixture>();
        // The main window finds these windows through the registry, so they are registered before
        // any test starts it.
        registerDictionaryWindows();
    }
    void cleanup() { fx.reset(); }

    void theToolsOpenOneWindowEach_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<QString>("file");
        QTest::newRow("names") << "ID_Dictionary" << "frmDictionary" << "utils.mdb";
        QTest::newRow("words") << "ID_WordsDictionary" << "frmWordsDictionary" << "utils.mdb";
        QTest::newRow("time line") << "ID_Time" << "frmTime" << "utils.mdb";
        QTest::newRow("readings") << "ID_Morneven" << "frmMornEven" << "morneven.mdb";
    }
    void theToolsOpenOneWindowEach()
    {
        QFETCH(QString, tool);
        QFETCH(QString, windowClass);
        QFETCH(QString, file);
        QVERIFY(fx->installFixtureBible());
        // INSTALL_REAL_OR_SKIP joins string literals and cannot take a name from a data row, so
        // the copy and the skip are written out. The file must be in place before the tool runs.
        if (!DictionaryFixture::installReal(fx->env(), file)) QSKIP("the data file has not been built");
        fx->markNoticesSeen();
        frmMain* m = fx->start();
        QVERIFY(m);
        QVERIFY(WindowRegistry::has(tool));
        m->RunToolCommand(tool);
        QWidget* window = WindowRegistry::openWindow(tool);
        QVERIFY(window);
        QCOMPARE(QString::fromLatin1(window->metaObject()->className()), windowClass);
        QVERIFY(window->isVisible());
        // The second command must lead to the same object; a new window would give another
        // pointer.
        m->RunToolCommand(tool);  // one instance
        QCOMPARE(WindowRegistry::openWindow(tool), window);
        window->close();
        // The entry may disappear only once the event loop has run after close(), hence the wait.
        QTRY_VERIFY(!WindowRegistry::openWindow(tool));
    }

    void aToolWhoseFileIsMissingOpensNothing_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::newRow("names") << "ID_Dictionary";
        QTest::newRow("readings") << "ID_Morneven";
    }
    void aToolWhoseFileIsMissingOpensNothing()
    {
        QFETCH(QString, tool);
        QVERIFY(fx->installFixtureBible());
        fx->markNoticesSeen();
        frmMain* m = fx->start();
        QVERIFY(m);
        // Boxes from start-up are dropped, so the final check counts those raised by the tool.
        fx->env().messages().clear();
        // Answers are queued before the command because its boxes come up while it runs: OK for
        // the first, No for a second one.
        fx->env().messages().answer(vbOK);
        fx->env().messages().answer(vbNo);
        m->RunToolCommand(tool);
        QVERIFY(!WindowRegistry::openWindow(tool));
        // Opening nothing is not enough: the user must also have been told.
        QVERIFY(!fx->env().messages().boxes().empty());
    }
};

QTEST_MAIN(tst_DictionaryWindows)
#include "tst_DictionaryWindows.moc"
