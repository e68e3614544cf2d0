/*
 * Drives the time line window through its slider, its year and event searches, its toolbar and its
 * closing, and compares the text pane, the recorded messages, the settings and the written files.
 * Most tests install the built utils.mdb first, or skip, and only then open the window, since it
 * loads its data while being constructed. File dialogs and the mail window are answered by hooks
 * that a test sets before triggering a button and that cleanup() removes. The last test instead
 * opens the window with no usable file.
 */
#include "reference/frmTime.h"

#include "DictionaryFixture.h"
#include "core/frmEmail.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/Shell.h"
#include "reader/ModalRunner.h"
#include "reference/ReadingToolBar.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

namespace {
// The pane's text with the line breaks as given to it.
QString shown(RichTextBox* box) { return box->Text().replace("\r", "\r\n"); }
}  // namespace

class tst_frmTime : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> m_env;

    // Shows the window without asking loaded(), so it is meant for tests that have installed the
    // file beforehand.
    std::unique_ptr<frmTime> open()
    {
        auto window = std::make_unique<frmTime>();
        window->show();
        return window;
    }

private slots:
    void init() { m_env = std::make_unique<TestEnv>(); }
    void cleanup()
    {
        // The hooks refer to locals of the test that set them. Clearing them here also covers a
        // test that stopped early at a failed check.
        CommonDialog::setResponder({});
        ModalRunner::setHook({});
        m_env.reset();
    }

    void opensOnTheFirstEntry()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        auto w = open();
        QCOMPARE(w->windowTitle(), QStringLiteral("A Basic Time Line"));
        QCOMPARE(shown(w->rtfMain), QStringLiteral("Date: 4004 BC\r\n\r\nCreation of all things"));
        // The slider's value is the id of an entry, so it starts at 1 and not at 0.
        QCOMPARE(w->slide->minimum(), 1);
        QCOMPARE(w->slide->maximum(), 1499);
        QCOMPARE(w->slide->pageStep(), 5);
        for (const char* key : {"Save", "Print", "email", "Copy", "exit"}) QVERIFY2(w->Toolbar->button(key), key);
    }

    void theSliderShowsOneEntry_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("last BC entry") << 263 << "Date: 4 BC\r\n\r\nChildhood of Jesus";
        // The id right after the last BC entry has no entry. The pane must become empty, not go on
        // showing the one before.
        QTest::newRow("unused id") << 264 << "";
        QTest::newRow("first AD entry") << 576 << "Date: 9 AD\r\n\r\nJesus as a child in the Temple";
        QTest::newRow("maximum") << 1499 << "";
    }
    void theSliderShowsOneEntry()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        QFETCH(int, value);
        QFETCH(QString, expected);
        auto w = open();
        w->slide->setValue(value);
        QCOMPARE(shown(w->rtfMain), expected);
    }

    void enterRunsTheSearchOfItsBox()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        auto w = open();
        // The digits are matched at the start of the year: 30 finds 3075 and 3017. Each entry
        // found is followed by a line of dashes, even the last, and the year stands without a
        // blank before BC, unlike in the slider's text.
        QTest::keyClicks(w->txtDate, "30");
        QTest::keyClick(w->txtDate, Qt::Key_Return);
        QCOMPARE(shown(w->rtfMain), QStringLiteral("Date: 3075BC\r\n\r\nDeath of Adam\r\n----\r\n"
                                                   "Date: 3017BC\r\n\r\nEnoch taken up\r\n----\r\n"));
        QTest::keyClicks(w->txtEvent, "joseph's brothers");
        // Key_Enter is the keypad's key and Key_Return, used above, the main one; both must start
        // the search of the box they are pressed in.
        QTest::keyClick(w->txtEvent, Qt::Key_Enter);
        QVERIFY(w->rtfMain->Text().startsWith("Date: 1707BC"));
        // Two rules mean two entries found, as every entry ends with one.
        QCOMPARE(w->rtfMain->Text().count("----"), 2);
        QCOMPARE(w->slide->value(), 1);  // the searches leave the slider alone
    }

    void aYearThatIsNoUsableNumberDoesNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("searches");
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("words") << "abc" << false;
        QTest::newRow("too big") << "70000" << false;
        // 29.6 is rounded to 30 before the search, so it finds the same first entry as 30; cut off
        // to 29 it would not.
        QTest::newRow("fraction rounds") << "29.6" << true;
        QTest::newRow("blank around") << " 30 " << true;
    }
    void aYearThatIsNoUsableNumberDoesNothing()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        QFETCH(QString, typed);
        QFETCH(bool, searches);
        auto w = open();
        const QString before = w->rtfMain->Text();
        w->txtDate->setText(typed);
        w->cmdFindDate->click();
        if (searches)
            QVERIFY(w->rtfMain->Text().startsWith("Date: 3075BC"));
        else
            QCOMPARE(w->rtfMain->Text(), before);
        // Unusable years are passed over silently, whereas an empty event word brings a warning.
        QVERIFY(m_env->messages().boxes().empty());
    }

    void eventWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("start");
        QTest::newRow("open bracket: empty pane") << "[" << "";
        // The apostrophe must reach the search as a character of the word and not end the quoted
        // text in the query.
        QTest::newRow("apostrophe literal") << "nimrod's" << "Date: 1822BC\r\n\r\nNimrod's kingdom begins\r\n----";
        QTest::newRow("no such word") << "zzzz" << "";
        // The hash keeps its pattern meaning of one digit, so the first event with a digit in its
        // text is found.
        QTest::newRow("hash: a digit") << "#" << "Date: 1715BC\r\n\r\n7 years of plenty\r\n----";
    }
    void eventWords()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        QFETCH(QString, word);
        QFETCH(QString, start);
        auto w = open();
        w->txtEvent->setText(word);
        w->cmdFindEvent->click();
        QVERIFY2(shown(w->rtfMain).startsWith(start), qPrintable(w->rtfMain->Text()));
        // Every text starts with an empty string, so the check above proves nothing for those rows
        // and the pane has to be compared as a whole.
        if (start.isEmpty()) QCOMPARE(w->rtfMain->Text(), QString());
    }

    void anEmptyEventWordWarns()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        auto w = open();
        w->cmdFindEvent->click();
        QCOMPARE(m_env->messages().prompts(), QStringList{"Please enter key word to look up."});
        QCOMPARE(m_env->messages().boxes()[0].icon(), int(vbExclamation));
    }

    void placementIsKeptWhenClosedMaximisedAndSavedOtherwise()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        // At 15 twips a pixel, 9000 gives a width of 600. The later size of 700 by 500 is saved as
        // 10500 by 7500.
        SaveSetting("options", "tMainLeft", "1500");
        SaveSetting("options", "tMainTop", "1200");
        SaveSetting("options", "tMainWidth", "9000");
        SaveSetting("options", "tMainHeight", "7000");
        {
            // The inner block destroys the first window before the settings are read and the
            // second one opens, so the second starts from what was stored.
            auto w = open();
            QCOMPARE(w->width(), 600);  // 9000 twips at 96 DPI
            w->showMaximized();
            QVERIFY(w->isMaximized());
            w->close();
        }
        // The maximised width must not have replaced the stored one.
        QCOMPARE(GetSetting("options", "tMainWidth"), QStringLiteral("9000"));
        {
            auto w = open();
            w->showNormal();
            w->resize(700, 500);
            w->close();
        }
        QCOMPARE(GetSetting("options", "tMainWidth"), QStringLiteral("10500"));
        QCOMPARE(GetSetting("options", "tMainHeight"), QStringLiteral("7500"));
    }

    void minimisingKeepsTheControls()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        auto w = open();
        const QRect pane = w->rtfMain->geometry();
        w->showMinimized();
        // 10 by 10 is smaller than the controls' margins need; sizes worked out from it could turn
        // negative, and isValid() below would then fail.
        w->resize(10, 10);
        w->showNormal();
        QVERIFY(w->rtfMain->geometry().isValid());
        QVERIFY(pane.width() > 0);
    }

    void saveWritesThePaneByTheEnding_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("starts");
        QTest::newRow("rtf") << "entry.rtf" << "{\\rtf";
        // The ending is compared without regard to case, and .doc gets the same RTF content as
        // .rtf.
        QTest::newRow("doc, any case") << "entry.DOC" << "{\\rtf";
        QTest::newRow("txt") << "entry.txt" << "Date: 4004 BC\r\n\r\nCreation of all things";
        // An ending the window does not know writes no file and shows no message, while a folder
        // that does not exist brings one message naming the path.
        QTest::newRow("other ending") << "entry.htm" << "";
        QTest::newRow("missing folder") << "gone/entry.rtf" << "";
    }
    void saveWritesThePaneByTheEnding()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        QFETCH(QString, name);
        QFETCH(QString, starts);
        auto w = open();
        const QString path = m_env->documentsFolder() + "/" + name;
        // Starts at a value the dialog does not deliver, so the comparison below also shows that
        // the responder was called.
        int flags = -1;
        CommonDialog::setResponder([&](CommonDialog::Kind kind, CommonDialog& d) {
            if (kind != CommonDialog::Kind::Save) return false;
            flags = d.Flags;
            d.FileName = path;
            return true;
        });
        w->Toolbar->button("Save")->trigger();
        QCOMPARE(flags, 6);
        QFile file(path);
        // only a file that could not be written is told, once, by its name
        const bool told = name.startsWith(QLatin1String("gone/"));
        QCOMPARE(m_env->messages().prompts().size(), told ? 1 : 0);
        if (told) QVERIFY(m_env->messages().prompts().front().contains(path));
        if (starts.isEmpty()) {
            QVERIFY(!file.exists());
            // Nothing was written in these rows, so there is no content to read.
            return;
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(file.readAll()).startsWith(starts));
    }

    void printNeedsASelectionAndClearsOnlyTheSelection()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        auto w = open();
        bool asked = false;
        // Records that the print dialog was reached. Without a selection the message must come
        // first and the dialog not at all.
        CommonDialog::setResponder([&](CommonDialog::Kind kind, CommonDialog&) {
            asked = kind == CommonDialog::Kind::Print;
            return true;
        });
        w->Toolbar->button("Print")->trigger();
        QCOMPARE(m_env->messages().prompts(), QStringList{"Please highlight what you'd like to print."});
        QCOMPARE(m_env->messages().boxes()[0].icon(), int(vbInformation));
        QVERIFY(!asked);
        const QString text = w->rtfMain->Text();
        w->rtfMain->setSelStart(0);
        w->rtfMain->setSelLength(4);
        w->Toolbar->button("Print")->trigger();
        QVERIFY(asked);
        // Printing drops the selection but must leave the text itself in the pane.
        QCOMPARE(w->rtfMain->SelLength(), 0);
        QCOMPARE(w->rtfMain->Text(), text);
    }

    void copyAndEmail()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        auto w = open();
        // "Date: " takes positions 0 to 5, so four characters from position 6 are the year 4004.
        w->rtfMain->setSelStart(6);
        w->rtfMain->setSelLength(4);
        w->Toolbar->button("Copy")->trigger();
        QCOMPARE(Clipboard::GetText(), QStringLiteral("4004"));
        QString mailed;
        ModalRunner::setHook([&](QWidget* window) {
            if (auto* mail = qobject_cast<frmEmail*>(window)) mailed = mail->Message;
        });
        w->Toolbar->button("email")->trigger();
        // The mail takes the whole pane although four characters are still selected; Copy takes
        // just the selection.
        QCOMPARE(mailed, w->rtfMain->Text());
        w->Toolbar->button("exit")->trigger();
        QVERIFY(!w->isVisible());
    }

    void aMissingOrUnreadableFileClosesTheWindow()
    {
        // Both answers are queued before the window exists, because its constructor already shows
        // the messages.
        m_env->messages().answer(vbOK);
        m_env->messages().answer(vbNo);
        {
            frmTime w;
            QVERIFY(!w.loaded());
        }
        QVERIFY(DictionaryFixture::writeUtilsWithoutTables(*m_env));
        // Drops the first window's messages, so that entry 0 below belongs to the second one.
        m_env->messages().clear();
        frmTime w;
        QVERIFY(!w.loaded());
        // value(0) gives an empty string when no message came, so the check fails cleanly instead
        // of reading past the list.
        QVERIFY(m_env->messages().prompts().value(0).startsWith("The file UTILS.MDB can't be read"));
        // A caller may still call show() on a window that could not load; it must not stay on the
        // screen.
        w.show();
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(tst_frmTime)
#include "tst_frmTime.moc"
