/*
 * Tests a dictionary window over utils.mdb that lists words by their typed beginning and shows a
 * word's full entry. Text typed in txtDictionary goes through a search into lstDictionary, and a
 * row of that list fills txtFull; boxDictionary offers the whole word list as another way in. Keys
 * and button clicks are sent to the real widgets, while the click handlers of the two lists are
 * called directly once the selection is set. init() makes a new TestEnv for each test, and the
 * data file has to be in it before open().
 */
#include "reference/frmWordsDictionary.h"

#include "DictionaryFixture.h"
#include "core/frmEmail.h"
#include "platform/controls/ListView.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/Shell.h"
#include "reader/ModalRunner.h"
#include "reference/ReadingToolBar.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

class tst_frmWordsDictionary : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> m_env;

    std::unique_ptr<frmWordsDictionary> open()
    {
        auto window = std::make_unique<frmWordsDictionary>();
        window->show();
        return window;
    }

private slots:
    void init() { m_env = std::make_unique<TestEnv>(); }
    void cleanup()
    {
        ModalRunner::setHook({});
        m_env.reset();
    }

    void typingListsTheWordsAndShowsTheFirstEntry()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        auto w = open();
        QCOMPARE(w->windowTitle(), QStringLiteral("Bible-Specific Words Dictionary"));
        // The keys arrive one at a time and the list follows the typing, so the check sees the
        // result for "ch", not for "c".
        QTest::keyClicks(w->txtDictionary, "ch");
        QCOMPARE(DictionaryFixture::itemTexts(w->lstDictionary), (QStringList{"cherub", "cherubim", "choenix"}));
        QCOMPARE(w->lstDictionary->selectedItem(), w->lstDictionary->itemAt(0));
        QVERIFY(w->txtFull->toPlainText().startsWith("cherub: A cherub is a kind of angel"));
        QVERIFY(w->txtFull->toPlainText().contains("In context: Exodus 25:19  Make one cherub"));
    }

    void withTheOptionOffTheListStaysAndItsFirstEntryShows()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        auto w = open();
        QTest::keyClicks(w->txtDictionary, "ch");
        w->chkFind->setChecked(false);
        // Cleared so that the later check proves the key refilled the pane, even though the list
        // did not change.
        w->txtFull->clear();
        QTest::keyClicks(w->txtDictionary, "o");  // "cho" would list choenix alone
        QCOMPARE(DictionaryFixture::itemTexts(w->lstDictionary), (QStringList{"cherub", "cherubim", "choenix"}));
        QVERIFY(w->txtFull->toPlainText().startsWith("cherub: "));
        QTest::keyClick(w->txtDictionary, Qt::Key_Return);  // Enter still searches
        QCOMPARE(DictionaryFixture::itemTexts(w->lstDictionary), QStringList{"choenix"});
    }

    // Down moves the selection to choenix, but the entry shown is that of cherubim, which was
    // selected when the key arrived. A click, in contrast, shows the row selected at that moment.
    void downShowsTheItemSelectedBeforeTheKey()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        auto w = open();
        QTest::keyClicks(w->txtDictionary, "ch");
        w->lstDictionary->setSelectedItem(w->lstDictionary->itemAt(1));
        w->txtFull->clear();
        w->lstDictionary->setFocus();
        QTest::keyClick(w->lstDictionary, Qt::Key_Down);
        QCOMPARE(w->lstDictionary->selectedItem(), w->lstDictionary->itemAt(2));
        QVERIFY(w->txtFull->toPlainText().startsWith("cherubim: "));
        w->lstDictionary->setSelectedItem(w->lstDictionary->itemAt(2));
        w->lstDictionary_Click();
        QVERIFY(w->txtFull->toPlainText().startsWith("choenix: "));
    }

    void showAllAndItsBox()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        auto w = open();
        w->cmdShowAll->click();
        // The last of the 95 rows, index 94, is an empty one, used further down as the choice that
        // does nothing.
        QCOMPARE(w->boxDictionary->count(), 95);
        QCOMPARE(w->boxDictionary->item(94)->text(), QString());
        // a word inside a longer one: the first row that contains it
        const auto drachma = w->boxDictionary->findItems("drachma", Qt::MatchExactly);
        QCOMPARE(drachma.size(), 1);
        w->boxDictionary->setCurrentItem(drachma.first());
        w->boxDictionary_Click();
        QCOMPARE(DictionaryFixture::itemTexts(w->lstDictionary), QStringList{"didrachma"});
        QVERIFY(w->txtFull->toPlainText().startsWith("didrachma: "));
        // the empty entry changes nothing
        w->boxDictionary->setCurrentRow(94);
        w->boxDictionary_Click();
        QCOMPARE(DictionaryFixture::itemTexts(w->lstDictionary), QStringList{"didrachma"});
        w->cmdShowAll->click();  // after Find the whole table is read again
        QCOMPARE(w->boxDictionary->count(), 95);
    }

    // These characters have a meaning in a search pattern or in SQL text, and "[" alone is an
    // incomplete pattern. The search runs while typing and again on Enter; getting through both
    // with the typed text unaltered is the condition for passing.
    void patternCharactersNeverCrash_data()
    {
        QTest::addColumn<QString>("typed");
        for (const char* t : {"*", "?", "#", "[", "'", "[*?#'"}) QTest::newRow(t) << QString::fromLatin1(t);
    }
    void patternCharactersNeverCrash()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        QFETCH(QString, typed);
        auto w = open();
        QTest::keyClicks(w->txtDictionary, typed);
        QTest::keyClick(w->txtDictionary, Qt::Key_Return);
        QCOMPARE(w->txtDictionary->text(), typed);
    }

    void emailSendsTheFullEntryAndCopyTheWord()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        auto w = open();
        // "choe" leaves choenix as the entry both buttons work on: email takes the full entry,
        // Copy the word alone.
        QTest::keyClicks(w->txtDictionary, "choe");
        QString mailed;
        ModalRunner::setHook([&](QWidget* window) {
            if (auto* email = qobject_cast<frmEmail*>(window)) mailed = email->Message;
        });
        w->Toolbar1->button("email")->trigger();
        QVERIFY2(mailed.startsWith("choenix: A choenix is"), qPrintable(mailed));
        w->Toolbar1->button("Copy")->trigger();
        QCOMPARE(Clipboard::GetText(), QStringLiteral("choenix"));
    }

    void theOptionIsKeptAcrossOpenings()
    {
        INSTALL_REAL_OR_SKIP(*m_env, "utils.mdb");
        {
            // The block ends the first window before the second one opens, so the unticked box
            // there has to come from the stored "0".
            auto w = open();
            w->chkFind->setChecked(false);
            w->Toolbar1->button("Exit")->trigger();
        }
        QCOMPARE(GetSetting("options", "wordsdictionary"), QStringLiteral("0"));
        auto w = open();
        QVERIFY(!w->chkFind->isChecked());
    }

    void aMissingOrUnreadableFileClosesTheWindow()
    {
        // Answers for the two prompts of a missing file, queued because they come up while the
        // window is being constructed.
        m_env->messages().answer(vbOK);
        m_env->messages().answer(vbNo);
        {
            frmWordsDictionary w;
            QVERIFY(!w.loaded());
        }
        QVERIFY(DictionaryFixture::writeDamaged(*m_env, "utils.mdb"));
        // Drops the first window's prompts, so value(0) is the first one raised for the damaged
        // file; on an empty log it yields an empty string and the check fails.
        m_env->messages().clear();
        frmWordsDictionary w;
        QVERIFY(!w.loaded());
        QVERIFY(m_env->messages().prompts().value(0).startsWith("The file UTILS.MDB can't be read"));
    }
};

QTEST_MAIN(tst_frmWordsDictionary)
#include "tst_frmWordsDictionary.moc"
