// The main window's tools open the dictionaries, the time line and the
// readings through the window registry; what the names and the words
// dictionary share, driven by keys and clicks.
#include "DictionaryFixture.h"
#include "MainWindowFixture.h"
#include "platform/controls/ListView.h"
#include "platform/services/SettingsStore.h"
#include "reader/WindowRegistry.h"
#include "reader/frmMain.h"
#include "reference/ReadingToolBar.h"
#include "reference/ReferenceWindows.h"
#include "reference/frmDictionary.h"
#include "reference/frmWordsDictionary.h"
#include "support/UserInput.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {
// The names ("names") or the words dictionary, shown.
DictionaryWindow* openDictionary(const QString& which)
{
    DictionaryWindow* w = nullptr;
    // Any text other than "names" gives the words dictionary. The caller owns the new window: the
    // tests below either hold it in a unique_ptr or delete it themselves.
    if (which == QLatin1String("names"))
        w = new frmDictionary;
    else
        w = new frmWordsDictionary;
    w->show();
    return w;
}

// The key under "options" where closingKeepsTheOption looks for the saved check box state; it must
// match the key the window itself writes.
QString optionKey(const QString& which)
{
    return which == QLatin1String("names") ? QStringLiteral("namesdictionary") : QStringLiteral("wordsdictionary");
}

// What the window shows of its chosen entry: the found list, and the full entry of the words.
QStringList shown(const DictionaryWindow* w)
{
    QStringList out = DictionaryFixture::itemTexts(w->lstDictionary);
    // A window with no child named "txtFull" adds nothing here, so the same comparison of lists
    // works for both dictionaries.
    if (auto* full = w->findChild<QPlainTextEdit*>(QStringLiteral("txtFull"))) out << full->toPlainText();
    return out;
}
}  // namespace

class tst_DictionaryWindows : public QObject {
    Q_OBJECT
    std::unique_ptr<MainWindowFixture> fx;

private slots:
    // Qt Test runs init and cleanup around each data row, not just each test function, so every
    // row starts with a new fixture.
    void init()
    {
        fx = std::make_unique<MainWindowFixture>();
        // Called again for each row in the same process, so registering must bear repetition.
        registerDictionaryWindows();
    }
    // By now the test function has returned, so windows held in its local unique_ptr are destroyed
    // before the fixture is.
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
        // INSTALL_REAL_OR_SKIP pastes the file name into string literals at compile time, so it
        // can't take a name that comes from a data row.
        if (!DictionaryFixture::installReal(fx->env(), file)) QSKIP("the data file has not been built");
        fx->markNoticesSeen();
        frmMain* m = fx->start();
        QVERIFY(m);
        QVERIFY(WindowRegistry::has(tool));
        m->RunToolCommand(tool);
        QWidget* window = WindowRegistry::openWindow(tool);
        QVERIFY(window);
        // The registry hands back a plain QWidget; the meta-object gives the name of its real
        // class, which shows that the tool opened the right window.
        QCOMPARE(QString::fromLatin1(window->metaObject()->className()), windowClass);
        QVERIFY(window->isVisible());
        m->RunToolCommand(tool);  // one instance
        QCOMPARE(WindowRegistry::openWindow(tool), window);
        window->close();
        // Retries while events are processed, as the registry entry may go only after close() has
        // returned.
        QTRY_VERIFY(!WindowRegistry::openWindow(tool));
    }

    // However a dictionary closes, it keeps its option, and opens with it.
    void closingKeepsTheOption_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("how");
        // Two dictionaries by three ways of closing make six rows, with names such as "names,
        // close box".
        for (const char* which : {"names", "words"})
            for (const char* how : {"Exit", "close box", "Esc"})
                QTest::addRow("%s, %s", which, how) << which << how;
    }
    void closingKeepsTheOption()
    {
        QFETCH(QString, which);
        QFETCH(QString, how);
        INSTALL_REAL_OR_SKIP(fx->env(), "utils.mdb");
        // The QPointer turns null if the window is destroyed elsewhere, so the delete below can't
        // free it twice.
        QPointer<DictionaryWindow> w = openDictionary(which);
        QVERIFY(w->loaded());
        QVERIFY(w->chkFind->isChecked());
        // Clicks near the left edge at half height, (8, 10) for a box 20 high, because a QCheckBox
        // ignores clicks beyond its indicator and text.
        QTest::mouseClick(w->chkFind, Qt::LeftButton, {}, QPoint(8, w->chkFind->height() / 2));
        QVERIFY(!w->chkFind->isChecked());
        if (how == QLatin1String("Exit"))
            w->Toolbar1->button(QStringLiteral("Exit"))->trigger();
        else if (how == QLatin1String("close box"))
            w->close();
        else
            QTest::keyClick(w->txtDictionary, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        // The first window is gone before the second opens, so the unticked box can only come back
        // through the saved setting, stored as the text "0".
        delete w;
        QCOMPARE(GetSetting(QStringLiteral("options"), optionKey(which)), QStringLiteral("0"));
        std::unique_ptr<DictionaryWindow> again(openDictionary(which));
        QVERIFY(!again->chkFind->isChecked());
    }

    // In the Show All list an entry reached by the arrow keys shows as a
    // click on it shows it.
    void showAllFollowsTheArrowKeys_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("names") << "names";
        QTest::newRow("words") << "words";
    }
    void showAllFollowsTheArrowKeys()
    {
        QFETCH(QString, which);
        INSTALL_REAL_OR_SKIP(fx->env(), "utils.mdb");
        std::unique_ptr<DictionaryWindow> w(openDictionary(which));
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTest::mouseClick(w->cmdShowAll, Qt::LeftButton);
        QListWidget* box = w->boxDictionary;
        // The loop below needs rows 0 to 2 to exist.
        QVERIFY(box->count() > 3);
        QList<QStringList> clicked;
        // What each click shows is kept as the expected result for the arrow keys.
        for (int row = 0; row < 3; ++row) {
            QVERIFY(UserInput::clickItem(box, box->item(row)));
            clicked << shown(w.get());
            QVERIFY(!clicked.last().isEmpty());
        }
        // If both entries showed the same, the key checks could pass without the display following
        // the selection.
        QVERIFY(clicked[0] != clicked[1]);
        // The loop ended on row 2, so this goes back to row 0; Down, Down, Up then visits rows 1,
        // 2 and 1.
        QVERIFY(UserInput::clickItem(box, box->item(0)));
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(shown(w.get()), clicked[1]);
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(shown(w.get()), clicked[2]);
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(shown(w.get()), clicked[1]);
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
        // Only the Bible is installed, not the tool's own data file.
        QVERIFY(fx->installFixtureBible());
        fx->markNoticesSeen();
        frmMain* m = fx->start();
        QVERIFY(m);
        // Drops the boxes recorded during start-up, so the last check counts only those the tool
        // raises. The answers are queued beforehand because the boxes come up inside
        // RunToolCommand.
        fx->env().messages().clear();
        fx->env().messages().answer(vbOK);
        fx->env().messages().answer(vbNo);
        m->RunToolCommand(tool);
        QVERIFY(!WindowRegistry::openWindow(tool));
        QVERIFY(!fx->env().messages().boxes().empty());
    }
};

// Supplies main() with a QApplication, which the widgets need; the moc file is included after it
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_DictionaryWindows)
#include "tst_DictionaryWindows.moc"
