// The two tools as the main window's dispatcher opens them.
#include "MainWindowFixture.h"
#include "core/Globals.h"
#include "platform/richtext/RichTextBox.h"
#include "reader/WindowRegistry.h"
#include "reader/frmMain.h"
#include "support/BibleFileWriter.h"
#include "texts/TextsWindows.h"
#include "texts/frmCatholic.h"
#include "texts/frmCompare.h"

#include <QtTest>

class tst_CompareTools : public QObject {
    Q_OBJECT
private slots:
    // Follows one main window through both tools: a comparison window that is reused, then an
    // add-on that is first missing and later present.
    void toolsOpenTheirWindowsOnce()
    {
        MainWindowFixture fx;
        QVERIFY(fx.installFixtureBible());
        fx.markNoticesSeen();
        frmMain* main = fx.start();
        QVERIFY(main);
        registerCompareWindows();

        main->RunToolCommand(QStringLiteral("ID_Compare2Bibles"));
        auto* compare = qobject_cast<frmCompare*>(WindowRegistry::openWindow(QStringLiteral("ID_Compare2Bibles")));
        QVERIFY(compare);
        QVERIFY(compare->isVisible());
        QVERIFY(compare->rtfTop->Text().startsWith(QStringLiteral("Genesis 1:1")));
        QVERIFY(compare->rtfBottom->Text().startsWith(QStringLiteral("Genesis 1:1")));
        main->RunToolCommand(QStringLiteral("ID_Compare2Bibles"));
        // The same pointer shows that the second command found the open window and did not make
        // another.
        QCOMPARE(WindowRegistry::openWindow(QStringLiteral("ID_Compare2Bibles")), compare);

        // Without the add-on: the offer, no window.
        fx.env().messages().answer(vbNo);
        // The vbNo queued above is taken by the offer raised inside this call, so it has to be
        // queued beforehand.
        main->RunToolCommand(QStringLiteral("ID_TheApocrypha"));
        QVERIFY(!WindowRegistry::openWindow(QStringLiteral("ID_TheApocrypha")));
        QVERIFY(fx.env().messages().prompts().last().startsWith(QStringLiteral("The Apocrypha Free Plug-in is not installed.")));

        BibleFileWriter::Bible apocrypha;
        // ID 1 at book 1, chapter 1, verse 1; its text is looked for in the window below.
        apocrypha.verses = {{1, 1, 1, 1, QStringLiteral("First verse of I Esdras")}};
        apocrypha.withNotes = apocrypha.withHighlights = false;
        // Written while the main window is already running: the next command has to look at the
        // disk again, since the same command found no file a moment ago.
        QVERIFY(BibleFileWriter::write(fx.biblesFolder() + QStringLiteral("/Apocrypha.mdb"), apocrypha));
        main->RunToolCommand(QStringLiteral("ID_TheApocrypha"));
        auto* catholic = qobject_cast<frmCatholic*>(WindowRegistry::openWindow(QStringLiteral("ID_TheApocrypha")));
        QVERIFY(catholic);
        QVERIFY(catholic->rtfQuery->Text().contains(QStringLiteral("First verse of I Esdras")));
        // Both windows are closed while the fixture, with its folders and globals, still exists.
        compare->close();
        catholic->close();
    }
};

QTEST_MAIN(tst_CompareTools)
#include "tst_CompareTools.moc"
