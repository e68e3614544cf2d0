/*
 * Drives the names dictionary window through typing, searching, listing, copying and closing, and
 * checks what its two lists show. Each test works in a fresh TestEnv, and those that need names
 * install the built utils.mdb into it before the window is created, or skip. Matches with their
 * meanings appear in lstDictionary, while boxDictionary holds the full run of names and feeds a
 * chosen one back into the first list. The expected counts and keys belong to that data file and
 * change with it. The last test creates the window without a usable file and expects it to stay
 * closed.
 */
#include "reference/frmDictionary.h"

#include "DictionaryFixture.h"
#include "platform/controls/ListView.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/Shell.h"
#include "reference/ReadingToolBar.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

// The windows are locals of the tests, so they are destroyed before cleanup drops the environment
// they were opened in.
class tst_frmDictionary : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> m_env;

    std::unique_ptr<frmDictionary> open()
    {
        auto window = std::make_unique<frmDictionary>();
        window->show();
        return window;
    }

private slots:
    // The typing tests count on the search-as-you-type option being on at the start, so a setting
    // saved by an earlier test must not reach them.
    void init() { m_env = std::make_unique<TestEnv>(); }
    void cleanup() { m_env.reset(); }

    void controlsAsDesigned()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        auto w = open();
        QCOMPARE(w->windowTitle(), QStringLiteral("Bible Names Dictionary"));
        QVERIFY(w->chkFind->isChecked());
        QCOMPARE(w->lstDictionary->headerItem()->text(0), QStringLiteral("Word"));
        QCOMPARE(w->lstDictionary->headerItem()->text(1), QStringLiteral("Description"));
        QVERIFY(w->Toolbar1->button("Copy") && w->Toolbar1->button("Exit"));
        // findChild goes by object name and gives null for a name no child has, so renaming a
        // control's object fails here with that name as the message.
        for (const char* name : {"famDictionary", "txtDictionary", "cmdDictionary", "chkFind", "lstDictionary",
                                 "cmdShowAll", "boxDictionary", "Toolbar1"})
            QVERIFY2(w->findChild<QWidget*>(name), name);
    }

    void typingListsTheNamesAsYouType()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        auto w = open();
        QTest::keyClicks(w->txtDictionary, "aa");
        QCOMPARE(DictionaryFixture::itemTexts(w->lstDictionary), QStringList{"Aaron"});
        QCOMPARE(ListView::subItem(w->lstDictionary->itemAt(0), 1), QStringLiteral("a teacher; lofty; mountain of strength"));
        // The key is a number followed by "x"; the first name of the table has 1x.
        QCOMPARE(ListView::itemKey(w->lstDictionary->itemAt(0)), QStringLiteral("1x"));
    }

    void backspaceRunsNoSearchTheNextKeyDoes()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        auto w = open();
        QTest::keyClicks(w->txtDictionary, "aa");
        QTest::keyClick(w->txtDictionary, Qt::Key_Backspace);
        QCOMPARE(w->txtDictionary->text(), QStringLiteral("a"));
        // The box already holds "a", but the list still shows the result for "aa", because
        // deleting starts no search. The next key searches for the whole word, "ab".
        QCOMPARE(DictionaryFixture::itemTexts(w->lstDictionary), QStringList{"Aaron"});
        QTest::keyClick(w->txtDictionary, Qt::Key_B);
        // Needed before the loop, which would pass on an empty list without checking anything.
        QVERIFY(DictionaryFixture::itemTexts(w->lstDictionary).size() > 1);
        for (const QString& name : DictionaryFixture::itemTexts(w->lstDictionary)) QVERIFY(name.startsWith("Ab", Qt::CaseInsensitive));
    }

    void enterSearchesWhenTheOptionIsOff()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        auto w = open();
        w->chkFind->setChecked(false);
        QTest::keyClicks(w->txtDictionary, "Abel");
        QCOMPARE(w->lstDictionary->itemCount(), 0);
        QTest::keyClick(w->txtDictionary, Qt::Key_Return);
        // The word is matched as a beginning, so the seven rows include longer names such as
        // Abel-beth-maachah.
        QCOMPARE(w->lstDictionary->itemCount(), 7);
        QVERIFY(w->isVisible());  // the key went to the search, not to the dialog
    }

    void anEmptyWordListsEveryName()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        auto w = open();
        // Setting the text sends no key events, so the button alone starts the search. Three
        // spaces count as an empty word and match every row.
        w->txtDictionary->setText("   ");
        w->cmdDictionary->click();
        QCOMPARE(w->lstDictionary->itemCount(), 2623);
    }

    // These characters have a meaning of their own in a like pattern, or end a quoted text. With
    // the option on, a search follows each key, so "[a*?#]'" is also tried in its unfinished
    // forms, beginning with a lone "[".
    void patternCharactersNeverCrash_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("star") << "*";
        QTest::newRow("question") << "?";
        QTest::newRow("hash") << "#";
        QTest::newRow("bracket") << "[";
        QTest::newRow("apostrophe") << "'";
        QTest::newRow("mixed") << "[a*?#]'";
    }
    void patternCharactersNeverCrash()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        QFETCH(QString, typed);
        auto w = open();
        QTest::keyClicks(w->txtDictionary, typed);
        QTest::keyClick(w->txtDictionary, Qt::Key_Return);
        QCOMPARE(w->txtDictionary->text(), typed);  // the box keeps what was typed
        w->cmdShowAll->click();
        QCOMPARE(w->boxDictionary->count(), 2624);  // the store is whole again
    }

    void showAllListsEveryNameAndAnInertEmptyEntry()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        auto w = open();
        w->cmdShowAll->click();
        // 2623 names and one empty entry after them, which therefore has index 2623.
        QCOMPARE(w->boxDictionary->count(), 2624);
        QCOMPARE(w->boxDictionary->item(0)->text(), QStringLiteral("Aaron"));
        QCOMPARE(w->boxDictionary->item(2623)->text(), QString());

        QTest::keyClicks(w->txtDictionary, "Abel");
        QCOMPARE(w->lstDictionary->itemCount(), 7);
        w->boxDictionary->setCurrentRow(2623);
        // setCurrentRow moves the selection without a click, so the handler is called directly.
        w->boxDictionary_Click();
        QCOMPARE(w->lstDictionary->itemCount(), 7);  // the empty entry changes nothing
    }

    void clickingAShownNameShowsTheFirstRowThatBeginsWithIt_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("meaning");
        QTest::newRow("first name of the table") << 0 << "1x" << "Aaron" << "a teacher; lofty; mountain of strength";
        // Index 13 is the fourteenth entry, yet the row shown has key 13x: the lookup goes by the
        // name's text and stops at the first row that begins with it.
        QTest::newRow("second Abel shows the first") << 13 << "13x" << "Abel" << "vanity; breath; vapor";
    }
    void clickingAShownNameShowsTheFirstRowThatBeginsWithIt()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        QFETCH(int, row);
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(QString, meaning);
        auto w = open();
        w->cmdShowAll->click();
        QCOMPARE(w->boxDictionary->item(row)->text(), name);
        // Item views take mouse events on their viewport, and visualItemRect is given in its
        // coordinates. The direct call below runs the handler a second time, and the count of one
        // shows that it replaces the list instead of adding to it.
        QTest::mouseClick(w->boxDictionary->viewport(), Qt::LeftButton, {},
                          w->boxDictionary->visualItemRect(w->boxDictionary->item(row)).center());
        w->boxDictionary->setCurrentRow(row);
        w->boxDictionary_Click();
        QCOMPARE(w->lstDictionary->itemCount(), 1);
        QCOMPARE(ListView::itemKey(w->lstDictionary->itemAt(0)), key);
        QCOMPARE(ListView::subItem(w->lstDictionary->itemAt(0), 0), name);
        QCOMPARE(ListView::subItem(w->lstDictionary->itemAt(0), 1), meaning);
    }

    void copyPutsTheSelectedNameOnTheClipboard()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        auto w = open();
        QTest::keyClicks(w->txtDictionary, "Abel");
        // A known text goes in first, so that the emptied clipboard can be told from one that was
        // never touched.
        Clipboard::SetText("before");
        w->Toolbar1->button("Copy")->trigger();
        QCOMPARE(Clipboard::GetText(), QString());  // nothing selected: emptied
        w->lstDictionary->setSelectedItem(w->lstDictionary->itemAt(2));
        w->Toolbar1->button("Copy")->trigger();
        QCOMPARE(Clipboard::GetText(), QStringLiteral("Abel-beth-maachah"));
    }

    void theOptionIsKeptAcrossOpenings()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        {
            // The inner block destroys the first window before the second opens, so the option can
            // only come from the saved setting.
            auto w = open();
            w->chkFind->setChecked(false);
            w->Toolbar1->button("Exit")->trigger();
            QVERIFY(!w->isVisible());
        }
        QCOMPARE(GetSetting("options", "namesdictionary"), QStringLiteral("0"));
        auto w = open();
        QVERIFY(!w->chkFind->isChecked());
        QTest::keyClicks(w->txtDictionary, "aa");
        // Checks that the restored option takes effect and is not merely shown in the check box.
        QCOMPARE(w->lstDictionary->itemCount(), 0);
    }

    void aMissingOrUnreadableFileClosesTheWindow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("firstPrompt");
        QTest::newRow("missing") << 0 << "The UTILS.MDB can't be found. Please reinstall the software.";
        QTest::newRow("damaged") << 1 << "The file UTILS.MDB can't be read";
        QTest::newRow("without its table") << 2 << "The file UTILS.MDB can't be read";
    }
    void aMissingOrUnreadableFileClosesTheWindow()
    {
        QFETCH(int, kind);
        QFETCH(QString, firstPrompt);
        // Kind 0 writes nothing, so the file is simply absent.
        if (kind == 1) QVERIFY(DictionaryFixture::writeDamaged(*m_env, "utils.mdb"));
        if (kind == 2) QVERIFY(DictionaryFixture::writeUtilsWithoutTables(*m_env));
        // Both answers are queued before the window exists, because its constructor raises the
        // boxes. They are used in this order.
        m_env->messages().answer(vbOK);
        m_env->messages().answer(vbNo);
        frmDictionary w;
        QVERIFY(!w.loaded());
        QVERIFY(!m_env->messages().boxes().empty());
        QVERIFY2(m_env->messages().boxes()[0].prompt.startsWith(firstPrompt), qPrintable(m_env->messages().boxes()[0].prompt));
        w.show();
        // show() is called on purpose: a window that failed to load must not appear even when
        // asked to.
        QVERIFY(!w.isVisible());
        w.cmdShowAll->click();  // nothing to do, nothing raised
        QCOMPARE(w.boxDictionary->count(), 0);
    }
};

QTEST_MAIN(tst_frmDictionary)
#include "tst_frmDictionary.moc"
