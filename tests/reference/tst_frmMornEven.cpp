/*
 * Tests the window that shows one numbered reading at a time, with verse and quote in txtId and
 * the commentary in rtfMain. Each test starts from an empty TestEnv and supplies the data itself,
 * either three small readings or the built file, because the window reads its file and saved
 * settings as it opens. Settings and files must therefore be in place before open() is called. The
 * tests then work the up and down buttons and the toolbar, and read results from the title, the
 * panes, the recorded messages and the settings stored on closing.
 */
#include "reference/frmMornEven.h"

#include "DictionaryFixture.h"
#include "core/frmAddBibles.h"
#include "core/frmEmail.h"
#include "platform/controls/StatusBar.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/SettingsStore.h"
#include "reader/ModalRunner.h"
#include "reference/ReadingToolBar.h"
#include "reference/UpDown.h"
#include "reference/objMornEven.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QtTest>

class tst_frmMornEven : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> m_env;

    // Shows the window without asking loaded(). Tests in which loading fails build frmMornEven
    // directly, so they can look at its state before any show().
    std::unique_ptr<frmMornEven> open()
    {
        auto window = std::make_unique<frmMornEven>();
        window->show();
        return window;
    }
    // Three readings, numbered 1 to 3.
    void writeSmallFile()
    {
        // Reading 2 has a null description, which gives bothEndsClamp() a reading without
        // commentary. The dates inside the descriptions are plain text; the window's position
        // comes from the ID.
        QVERIFY(DictionaryFixture::writeTable(
            *m_env, "morneven.mdb", "CREATE TABLE morneven (ID INTEGER PRIMARY KEY, quote TEXT, verseID TEXT, description TEXT)",
            "INSERT INTO morneven VALUES (?, ?, ?, ?)",
            {{1, "\"First.\"", "Genesis 1:1", "January 1st\r\n\r\nOne"},
             {2, "\"Second.\"", "Genesis 1:2", QVariant()},
             {3, "\"Third.\"", "Genesis 1:3", "January 2nd\r\n\r\nThree"}}));
    }
    // The title carries both the number of the reading and the total, so one comparison checks the
    // position and the count: caption(2, 3) ends in "[2 of 3]".
    static QString caption(int id, int of)
    {
        return QStringLiteral("Spurgeon's Morning and Evening Reader [%1 of %2]").arg(id).arg(of);
    }

private slots:
    // No data file is written here, which is what the test for a missing file depends on.
    void init() { m_env = std::make_unique<TestEnv>(); }
    // The dialog responder and the modal hook capture locals of the test that set them, so they
    // are removed before another test can trigger them.
    void cleanup()
    {
        CommonDialog::setResponder({});
        ModalRunner::setHook({});
        m_env.reset();
    }

    void firstOpeningShowsReadingOneOfTheCountedTotal()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "morneven.mdb");
        auto w = open();
        QCOMPARE(w->windowTitle(), caption(1, 732));
        // The verse and its quote share one line, separated by two blanks.
        QCOMPARE(w->txtId->toPlainText(),
                 QStringLiteral("Joshua 5:12  \"They did eat of the fruit of the land of Canaan that year.\""));
        QVERIFY(w->rtfMain->Text().startsWith(QStringLiteral("January 1st\u2014Morning Reading\r\rIsrael's weary wanderings")));
        QCOMPARE(w->status->panelText(1), QStringLiteral("Read a new quote and commentary on it each morning and evening"));
    }

    void reopensOnTheReadingShownWhenItClosed()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "morneven.mdb");
        // Stored before the window opens, since the starting reading is taken from the settings at
        // that time.
        SaveSetting("options", "mornevenID", "39");
        {
            auto w = open();
            QCOMPARE(w->windowTitle(), caption(39, 732));
            w->UpDown1->upButton()->click();
            QCOMPARE(w->windowTitle(), caption(40, 732));
            QVERIFY(w->txtId->toPlainText().startsWith("Psalm 119:37  "));
            // The "exit" button must close the window in the same way as close(), storing the
            // number shown: 39 was loaded, one step up made it 40.
            w->Toolbar->button("exit")->trigger();
        }
        QCOMPARE(GetSetting("options", "mornevenID"), QStringLiteral("40"));
        auto w = open();
        QCOMPARE(w->windowTitle(), caption(40, 732));
    }

    // Only the number of an existing reading is accepted. "99" lies beyond the three readings,
    // "2.5" must not be rounded or cut to 2, and the SQL text must not reach the query: reading 1
    // of 3 still appears, so the table is intact.
    void aSavedNumberThatIsUnusableGivesTheFirstReading_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::newRow("words") << "forty";
        QTest::newRow("SQL") << "1 or 1=1; drop table morneven";
        QTest::newRow("no such reading") << "99";
        QTest::newRow("empty") << "";
        QTest::newRow("fraction") << "2.5";
    }
    void aSavedNumberThatIsUnusableGivesTheFirstReading()
    {
        writeSmallFile();
        QFETCH(QString, saved);
        SaveSetting("options", "mornevenID", saved);
        auto w = open();
        QVERIFY(w->loaded());
        QCOMPARE(w->windowTitle(), caption(1, 3));
    }

    // One step down from reading 1 stays at 1, and a step up from 3 stays at 3. There is no
    // wrapping round.
    void bothEndsClamp()
    {
        writeSmallFile();
        auto w = open();
        w->UpDown1->downButton()->click();
        QCOMPARE(w->windowTitle(), caption(1, 3));
        w->UpDown1->upButton()->click();
        QCOMPARE(w->windowTitle(), caption(2, 3));
        // The null description must clear the pane; otherwise the commentary of reading 1 would
        // stay under the title of reading 2.
        QCOMPARE(w->rtfMain->Text(), QString());  // a reading without commentary
        w->UpDown1->upButton()->click();
        // The click before this one moved from 2 to 3, so this one pushes against the upper end.
        w->UpDown1->upButton()->click();
        QCOMPARE(w->windowTitle(), caption(3, 3));
        QCOMPARE(w->txtId->toPlainText(), QStringLiteral("Genesis 1:3  \"Third.\""));
    }

    void minimisingWorks()
    {
        writeSmallFile();
        auto w = open();
        // Measured before minimising, as the size that the tiny resize below must leave alone.
        const QSize pane = w->rtfMain->size();
        w->showMinimized();
        w->resize(20, 20);  // too small: the panes keep their size
        QCOMPARE(w->rtfMain->size(), pane);
        w->showNormal();
        w->close();
    }

    // The file holds the contents of rtfMain. "First." and "Genesis" belong to the quote and verse
    // in txtId, so finding either one would mean that the wrong pane had been saved.
    void saveWritesTheCommentaryOnly()
    {
        writeSmallFile();
        auto w = open();
        const QString path = m_env->documentsFolder() + "/reading.rtf";
        CommonDialog::setResponder([&](CommonDialog::Kind kind, CommonDialog& d) {
            if (kind != CommonDialog::Kind::Save) return false;
            d.FileName = path;
            return true;
        });
        w->Toolbar->button("Save")->trigger();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString rtf = QString::fromUtf8(file.readAll());
        QVERIFY(rtf.startsWith("{\\rtf"));
        QVERIFY(rtf.contains("One"));
        QVERIFY(!rtf.contains("First."));
        QVERIFY(!rtf.contains("Genesis"));
    }

    void printAndEmailUseTheCommentary()
    {
        writeSmallFile();
        auto w = open();
        // Nothing is selected, so printing stops at the message.
        w->Toolbar->button("Print")->trigger();
        QCOMPARE(m_env->messages().prompts(), QStringList{"Please highlight what you'd like to print."});
        QString mailed;
        // The hook receives the window that would be run modally. The message is copied out here
        // because the mail window need not exist after the click, and the cast ignores any other
        // window.
        ModalRunner::setHook([&](QWidget* window) {
            if (auto* mail = qobject_cast<frmEmail*>(window)) mailed = mail->Message;
        });
        w->Toolbar->button("email")->trigger();
        QCOMPARE(mailed, w->rtfMain->Text());
    }

    void copySendsCtrlCToTheFocusedControl()
    {
        writeSmallFile();
        auto w = open();
        w->activateWindow();
        // Copy acts on the control that has the focus, so the test means nothing where the
        // platform can't activate a window or give it focus.
        if (!QTest::qWaitForWindowActive(w.get())) QSKIP("the platform activates no window");
        w->rtfMain->setFocus();
        if (QApplication::focusWidget() != w->rtfMain) QSKIP("the platform gives no focus to the window");
        w->rtfMain->setSelStart(0);
        // The commentary starts with "January 1st", so seven characters make "January".
        w->rtfMain->setSelLength(7);
        w->Toolbar->button("Copy")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("January"));
    }

    void placementIsRestoredAndSaved()
    {
        writeSmallFile();
        SaveSetting("options", "meMainLeft", "1500");
        SaveSetting("options", "meMainTop", "1500");
        SaveSetting("options", "meMainWidth", "9000");
        SaveSetting("options", "meMainHeight", "6000");
        {
            auto w = open();
            // 15 twips make a pixel at 96 DPI: 9000 / 15 = 600 and 6000 / 15 = 400. On closing the
            // sum runs the other way, 640 * 15 = 9600 and 420 * 15 = 6300.
            QCOMPARE(w->size(), QSize(600, 400));
            w->resize(640, 420);
            w->close();
        }
        QCOMPARE(GetSetting("options", "meMainWidth"), QStringLiteral("9600"));
        QCOMPARE(GetSetting("options", "meMainHeight"), QStringLiteral("6300"));
    }

    void aMissingFileMakesTheAddOnOffer()
    {
        // The offer appears inside the constructor, so the answer has to be ready before the
        // window is declared.
        m_env->messages().answer(vbNo);
        frmMornEven w;
        QVERIFY(!w.loaded());
        QCOMPARE(m_env->messages().prompts(),
                 QStringList{"The Spurgeon's Commentary (Free Plug-in) is not installed. Would you like to automatically add it?"});
        QCOMPARE(m_env->messages().boxes()[0].icon(), int(vbQuestion));
        w.show();
        // A window that failed to load must refuse to appear, even when its owner calls show().
        QVERIFY(!w.isVisible());
        w.close();  // saves nothing, raises nothing
        // The default "unset" comes back only if the setting was never written. That tells
        // "nothing saved" from an empty value.
        QCOMPARE(GetSetting("options", "mornevenID", "unset"), QStringLiteral("unset"));
    }

    void anUnreadableFileIsNamedAndTheWindowCloses_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::newRow("damaged") << true;
        QTest::newRow("without its table") << false;
    }
    void anUnreadableFileIsNamedAndTheWindowCloses()
    {
        QFETCH(bool, damaged);
        // Two ways to fail: a file that is not a readable database, and a sound database without
        // the table morneven. Both must end in the same message and an unloaded window.
        if (damaged)
            QVERIFY(DictionaryFixture::writeDamaged(*m_env, "morneven.mdb"));
        else
            QVERIFY(DictionaryFixture::writeTable(*m_env, "morneven.mdb", "CREATE TABLE other (x TEXT)",
                                                  "INSERT INTO other VALUES (?)", {{"x"}}));
        frmMornEven w;
        QVERIFY(!w.loaded());
        // value(0) gives an empty string when there is no message, so the check fails cleanly
        // instead of reading past the end of the list.
        QVERIFY(m_env->messages().prompts().value(0).startsWith("The file MORNEVEN.MDB can't be read"));
    }
};

// The moc output included below supplies the meta-object for the Q_OBJECT class in this .cpp.
QTEST_MAIN(tst_frmMornEven)
#include "tst_frmMornEven.moc"
