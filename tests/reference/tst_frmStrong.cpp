// The Strong's window on a small file (lists, retries, messages, the
// option buttons, placement) and on the built "strongs.mdb" when it is there.
#include "reference/frmStrong.h"

#include "WorksFixture.h"
#include "core/Globals.h"
#include "core/frmAddBibles.h"
#include "core/frmEmail.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/MessageService.h"
#include "platform/services/ModalRunner.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/WindowActivation.h"
#include "reference/ReadingToolBar.h"
#include "reference/objStrongs.h"
#include "support/TestEnv.h"
#include "support/UserInput.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {
// Shared by the retry test and compared as the whole prompt list, so a second box in the same
// search would also make the comparison differ.
const QString kNone = QStringLiteral("No close matches found.");
const QString kNumbers = QStringLiteral("Please enter only numbers when searching for Strong's numbers");
// A single word longer than the 50 characters the list shows of a word. With no blank to cut at,
// only that length limit can shorten its line.
const QString kLong = QStringLiteral("babcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefgh");  // 60, no blank

// Top to bottom, so a comparison with a QStringList checks order and number of lines together.
QStringList lines(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}
}  // namespace

// QtTest runs init() and cleanup() around each test function and each data row, so the rows share
// nothing but m_real. A test opens the window over the file that init() wrote, acts through the
// window's own controls, and reads back the box, list, pane and recorded messages. Whatever
// changes the file, the settings or the queued answers has to come before openWindow(), because
// the window decides in its constructor whether it can work.
class tst_frmStrong : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    QString m_real;  // the built file, or empty

    // The window looks for strongs.mdb here. The path hangs on m_env, so it is valid only between
    // init() and cleanup().
    QString biblesFolder() const { return m_env->cRoot() + QStringLiteral("/bibles"); }

    // Showing the window already runs a search for "a", so a test starts with 40 lines listed and
    // the pane filled, not with an empty window. A window that gave up is returned unshown, for
    // the tests that check gaveUp().
    std::unique_ptr<frmStrong> openWindow()
    {
        auto window = std::make_unique<frmStrong>();
        if (!window->gaveUp()) window->show();
        return window;
    }
    // Types a text and runs the find.
    static void search(frmStrong& w, const QString& text)
    {
        // The click runs the find before it returns, so the caller can compare results on the next
        // line without waiting.
        w.txtStrong->setText(text);
        w.cmdStrong->click();
    }
    // Swaps init()'s small file for the built one. It returns false with the small file still in
    // place when there is no built file, and it must run before openWindow().
    bool useReal()
    {
        if (m_real.isEmpty()) return false;
        QFile::remove(biblesFolder() + QStringLiteral("/strongs.mdb"));
        return WorksFixture::install(m_real, biblesFolder());
    }

private slots:
    // Looked up once for the whole run; realFile() is the one test that needs it.
    void initTestCase() { m_real = WorksFixture::builtFile(QStringLiteral("strongs.mdb")); }
    void init()
    {
        // A new environment per row keeps messages and settings of one row out of the next.
        m_env = std::make_unique<TestEnv>();
        QDir().mkpath(biblesFolder());
        QList<WorksFixture::Strong> rows = {
            {QStringLiteral("ab"), 1, QStringLiteral("Hebrew H1: father")},
            {QStringLiteral("abcdefghijkl"), 2, QStringLiteral("Hebrew H2: twelve")},
            {QStringLiteral("abcdefghijklm"), 3, QStringLiteral("Hebrew H3: thirteen")},
            {QStringLiteral("el elohey yisrael"), 4, QStringLiteral("Hebrew H4: several words")},
            {kLong, 5, QStringLiteral("Hebrew H5: long")},
            {QStringLiteral("agape"), 26, QStringLiteral("Greek G26: love")},
            {QStringLiteral("abiy"), 26, QStringLiteral("Hebrew H26: Abi")},
        };
        // Adds c01 to c43 with the numbers 101 to 143. With the seven rows above that makes 50
        // entries, more than the 40 lines the list takes, and c43 is the very last one.
        for (int i = 1; i <= 43; ++i)
            rows.append({QStringLiteral("c%1").arg(i, 2, 10, QLatin1Char('0')), 100 + i, QStringLiteral("Hebrew H%1: c").arg(100 + i)});
        // When this fails in init(), QtTest does not run the test function, so no test meets a
        // half-written file.
        QVERIFY(WorksFixture::writeStrongs(biblesFolder() + QStringLiteral("/strongs.mdb"), rows));
    }
    // The windows are locals of the test functions and are already destroyed here, so none
    // outlives its environment.
    void cleanup() { m_env.reset(); }

    void firstShowingSearchesForA()
    {
        auto w = openWindow();
        QCOMPARE(w->txtStrong->text(), QStringLiteral("a"));
        // The pane holds bare "\r" as line breaks, hence "\r\r" and not "\r\n" in the expected
        // texts.
        QCOMPARE(w->txtDescription->Text(), QStringLiteral("ab  (Strong's Number: 1) \r\rHebrew H1: father"));
        const QStringList listed = lines(w->lstStrong);
        // 50 entries are in the file and the first one matches "a", so 40 is the list's limit and
        // not the end of the data.
        QCOMPARE(listed.size(), 40);
        // The numbers of words up to 12 characters start in one column.
        QCOMPARE(listed.mid(0, 6), (QStringList{
                                        "ab" + QString(11, ' ') + "[1]",
                                        "abcdefghijkl [2]",
                                        "abcdefghijklm  [3]",
                                        "el" + QString(11, ' ') + "[4]",
                                        kLong.left(50) + "  [5]",
                                        "agape" + QString(8, ' ') + "[26]",
                                    }));
        // The search made by showing the window must be silent; the other tests count on an empty
        // message record after openWindow().
        QVERIFY(m_env->messages().boxes().empty());
        QCOMPARE(w->windowTitle(), QStringLiteral("Strong's Bible Reference"));
        QCOMPARE(w->Toolbar1->keys(), (QStringList{"Print", "email", "Copy", "Paste", "Delete"}));
    }

    // The list runs on from the match through the file, whether or not the later words match. c42
    // is entry 49 of 50, so two lines remain instead of 40.
    void matchNearTheEndListsToTheLastEntry()
    {
        auto w = openWindow();
        search(*w, QStringLiteral("c42"));
        QCOMPARE(lines(w->lstStrong), (QStringList{"c42          [142]", "c43          [143]"}));
    }

    // The whole text, then its first five, four, three, two and one
    // characters; the box only when none of them matches.
    void retries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("firstLine");  // empty: nothing found
        QTest::newRow("found at once") << "agap" << "agape        [26]";
        // Shortened step by step: c43zz and c43z match nothing, c43 does, and the list starts at
        // the last entry.
        QTest::newRow("five characters") << "c43zzzz" << "c43          [143]";
        // elzzz, elzz and elz fail, then el matches "el elohey yisrael". The line shows just the
        // first word of that entry.
        QTest::newRow("two characters") << "elzzzzzz" << "el           [4]";
        QTest::newRow("one character") << "czzzzz" << "c01          [101]";
        // The long word contains a q, but not at its start, so this row also shows that a text is
        // matched from the beginning of a word.
        QTest::newRow("nothing") << "qqq" << "";
        // An open bracket begins a character set in a Like pattern. Left unclosed it must end in
        // the ordinary "nothing found", not in an error.
        QTest::newRow("unbalanced bracket") << "[" << "";
        QTest::newRow("quotes and braces") << "\"{}'" << "";
        // The characters keep their pattern meaning: anything, one character, one digit. The first
        // word with a digit after another character is c01.
        QTest::newRow("wildcards kept") << "*?#" << "c01          [101]";
        // Far beyond any integer type; in word mode it is plain text and must not be converted to
        // a number.
        QTest::newRow("twenty digits") << "12345678901234567890" << "";
    }
    void retries()
    {
        QFETCH(QString, text);
        QFETCH(QString, firstLine);
        // The opening search has filled list and pane, so an empty list below proves that the miss
        // cleared them.
        auto w = openWindow();
        search(*w, text);
        if (firstLine.isEmpty()) {
            // One box for the whole search, however many shortened texts were tried before giving
            // up.
            QCOMPARE(m_env->messages().prompts(), QStringList{kNone});
            QCOMPARE(m_env->messages().boxes().front().title, QStringLiteral("None Found"));
            QCOMPARE(w->lstStrong->count(), 0);
            QVERIFY(w->txtDescription->Text().startsWith(QStringLiteral("Nothing Found. Please make sure")));
        } else {
            QVERIFY(m_env->messages().boxes().empty());
            QCOMPARE(w->lstStrong->item(0)->text(), firstLine);
        }
    }

    // An empty text and a miss differ: both clear the list, but here the pane keeps the definition
    // it had, while a miss replaces it with advice.
    void emptyTextAsksForOne()
    {
        auto w = openWindow();
        const QString shown = w->txtDescription->Text();
        search(*w, QString());
        QCOMPARE(m_env->messages().prompts(), QStringList{"Please enter some a word to search for."});
        QCOMPARE(m_env->messages().boxes().front().title, QStringLiteral("Enter a Search Criteria"));
        QCOMPARE(w->lstStrong->count(), 0);
        QCOMPARE(w->txtDescription->Text(), shown);
    }

    // Number mode: the dictionary's letter, the message once for letters,
    // and a double-click that looks up its own line's dictionary.
    void numberMode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("prompts");
        // The Greek entry 26 stands first in the file, so finding "abiy" shows that a number
        // without a letter is looked up as Hebrew and not simply as the first 26.
        QTest::newRow("bare number: Hebrew") << "26" << "abiy  (Strong's Number: 26) \r\rHebrew H26: Abi" << QStringList{};
        QTest::newRow("G") << "G26" << "agape  (Strong's Number: 26) \r\rGreek G26: love" << QStringList{};
        QTest::newRow("h") << "h26" << "abiy  (Strong's Number: 26) \r\rHebrew H26: Abi" << QStringList{};
        // The pane already shows this entry from the opening search. What the row adds is the
        // prompt list: one message, although the text is a candidate for several retries.
        QTest::newRow("letters: the message once") << "agape" << "ab  (Strong's Number: 1) \r\rHebrew H1: father"
                                                   << QStringList{kNumbers};
        // Retries keep the letter: G2 is not in the file, G26 is not G2.
        QTest::newRow("retries keep the letter") << "G2699" << "agape  (Strong's Number: 26) \r\rGreek G26: love"
                                                 << QStringList{};
    }
    // For the last row the tries are G2699, G269 and G26. Had the letter been lost on the way, 26
    // would have found the Hebrew "abiy".
    void numberMode()
    {
        QFETCH(QString, text);
        QFETCH(QString, description);
        QFETCH(QStringList, prompts);
        auto w = openWindow();
        // The mode has to be set before the search, since the same text means a word in one mode
        // and a number in the other.
        w->optSearchWhat[0]->click();
        // QCOMPARE needs both sides to be of one type, hence the cast.
        QCOMPARE(w->searchType(), qint16(0));
        search(*w, text);
        QCOMPARE(w->txtDescription->Text(), description);
        QCOMPARE(m_env->messages().prompts(), prompts);
    }

    void doubleClickLooksUpTheLine_data()
    {
        // The type is an index into optSearchWhat: 0 searches by number, 1 by word.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("description");
        // The box receives just the first word, as shown in the line, and the search then finds
        // the full entry again from "el".
        QTest::newRow("word") << 1 << 3 << "el" << "el elohey yisrael  (Strong's Number: 4) \r\rHebrew H4: several words";
        // This line and the next row's both show [26], so the number alone can't tell them apart;
        // the letter put into the box must come from the entry behind the line.
        QTest::newRow("number, Greek line") << 0 << 5 << "G26" << "agape  (Strong's Number: 26) \r\rGreek G26: love";
        QTest::newRow("number, Hebrew line") << 0 << 6 << "H26" << "abiy  (Strong's Number: 26) \r\rHebrew H26: Abi";
    }
    void doubleClickLooksUpTheLine()
    {
        QFETCH(int, type);
        QFETCH(int, line);
        QFETCH(QString, typed);
        QFETCH(QString, description);
        auto w = openWindow();
        // Changing the option leaves the list as it is, so the line number still refers to the
        // opening list.
        w->optSearchWhat[type]->click();
        w->lstStrong->setCurrentRow(line);
        // Calls the handler directly instead of sending mouse events. It works on the current row,
        // which must therefore be set first.
        w->lstStrong_DblClick();
        QCOMPARE(w->txtStrong->text(), typed);
        QCOMPARE(w->txtDescription->Text(), description);
        QVERIFY(m_env->messages().boxes().empty());
    }

    void doubleClickWithoutLineDoesNothing()
    {
        auto w = openWindow();
        // Row -1 means no current line. The handler must return before it reads one, leaving box
        // and pane alone.
        w->lstStrong->setCurrentRow(-1);
        const QString shown = w->txtDescription->Text();
        w->lstStrong_DblClick();
        QCOMPARE(w->txtDescription->Text(), shown);
        QCOMPARE(w->txtStrong->text(), QStringLiteral("a"));
    }

    // Every activation searches "a" by word again; the option shown stays.
    void activationResetsTheSearch()
    {
        auto w = openWindow();
        // Moves every part away from its starting state: the mode to number, the box to G26 and
        // the list to the Greek entry.
        w->optSearchWhat[0]->click();
        search(*w, QStringLiteral("G26"));
        WindowActivation::simulateReturn(w.get());
        // The mode in use and the option button can differ after a return: the search is by word
        // while button 0 still looks chosen. Code that needs the mode must ask searchType(), not
        // the buttons.
        QCOMPARE(w->searchType(), qint16(1));
        QVERIFY(w->optSearchWhat[0]->isChecked());
        QCOMPARE(w->txtStrong->text(), QStringLiteral("a"));
        QCOMPARE(w->lstStrong->item(0)->text(), "ab" + QString(11, ' ') + "[1]");
        // An "a" searched in number mode would have brought the message about numbers, so silence
        // confirms the word search.
        QVERIFY(m_env->messages().boxes().empty());
    }

    // The window's own box is no activation: after "No close matches found."
    // the window does not search for "a" at once; a return from another of
    // the program's windows does.
    void ownMessageBoxIsNoActivation()
    {
        auto w = openWindow();
        // Makes the window active to begin with, so that the steps below are real changes of the
        // active window.
        QApplication::setActiveWindow(w.get());
        // Answers the message by opening a real box owned by the window and handing activation
        // there and back, all while the search is still running, which is how an actual message
        // box behaves.
        MessageService::setResponder([&w](const MessageBoxRequest&) {
            QMessageBox box(w.get());
            box.show();
            QApplication::setActiveWindow(&box);
            box.close();
            QApplication::setActiveWindow(w.get());
            return int(vbOK);
        });
        search(*w, QStringLiteral("qqq"));
        // The responder refers to the local w and must be gone before w is destroyed.
        MessageService::setResponder({});
        // A search for "a" set off by the closing box would have left 40 lines and "a" in the
        // search box.
        QCOMPARE(w->lstStrong->count(), 0);
        QCOMPARE(w->txtStrong->text(), QStringLiteral("qqq"));

        // A top-level widget without a parent, unlike the box above, so coming back from it counts
        // as an activation.
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QApplication::setActiveWindow(w.get());
        QCOMPARE(w->txtStrong->text(), QStringLiteral("a"));
        QCOMPARE(w->lstStrong->count(), 40);
    }

    // A return to the window places it from the settings, but a maximised
    // window stays maximised; either way the search starts again.
    void returnKeepsAMaximisedWindow_data()
    {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("normal") << false;
        QTest::newRow("maximised") << true;
    }
    void returnKeepsAMaximisedWindow()
    {
        QFETCH(bool, maximised);
        // 96 DPI makes 15 twips a pixel, so 1500 gives x = 100 and 1800 gives y = 120.
        SaveSetting(QStringLiteral("options"), QStringLiteral("sMainLeft"), QStringLiteral("1500"));
        SaveSetting(QStringLiteral("options"), QStringLiteral("sMainTop"), QStringLiteral("1800"));
        auto w = openWindow();
        QApplication::setActiveWindow(w.get());
        QCOMPARE(w->pos(), QPoint(100, 120));  // 1500 and 1800 twips at 96 DPI
        // The normal window is moved off its saved place, otherwise the check after the return
        // would hold even if nothing had been placed again.
        if (maximised)
            w->showMaximized();
        else
            w->move(300, 300);
        search(*w, QStringLiteral("agape"));

        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QApplication::setActiveWindow(w.get());
        QCOMPARE(w->txtStrong->text(), QStringLiteral("a"));
        QCOMPARE(w->isMaximized(), maximised);
        if (!maximised) QCOMPARE(w->pos(), QPoint(100, 120));
    }

    // Coming back from the e-mail window is a return to the window, as from
    // any other of the program's windows: the search starts again.
    void returnFromTheEmailWindow()
    {
        auto w = openWindow();
        search(*w, QStringLiteral("agape"));
        QString mailed;
        // The hook must be in place before the button is triggered, because the mail window opens
        // and closes within that call. It copies the message first and then rejects the window to
        // end it.
        ModalRunner::setHook([&mailed](QWidget* window) {
            if (auto* mail = qobject_cast<frmEmail*>(window)) {
                mailed = mail->Message;
                mail->reject();
            }
        });
        w->Toolbar1->button(QStringLiteral("email"))->trigger();
        // The hook writes to the local string, so it is removed before the function ends.
        ModalRunner::setHook({});
        // The message was taken from the "agape" search, before the return replaced it with the
        // search for "a".
        QVERIFY(mailed.startsWith(QStringLiteral("agape")));
        QCOMPARE(w->txtStrong->text(), QStringLiteral("a"));
        QCOMPARE(w->lstStrong->item(0)->text(), "ab" + QString(11, ' ') + "[1]");
    }

    // Enter anywhere in the window runs the find through the default
    // button: in the search box, in the list and in the definition pane.
    void enterAnywhereFinds_data()
    {
        // The names are handed to pressEnterIn(), which is given the control to press Enter in by
        // this text.
        QTest::addColumn<QString>("focus");
        QTest::newRow("search box") << "txtStrong";
        QTest::newRow("list") << "lstStrong";
        QTest::newRow("definition pane") << "txtDescription";
    }
    void enterAnywhereFinds()
    {
        QFETCH(QString, focus);
        auto w = openWindow();
        // Keyboard focus is dependable only once the window is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        UserInput::typeOver(w->txtStrong, QStringLiteral("agape"));
        // In the definition pane the key must get through to the default button instead of being
        // used up by the text control.
        QVERIFY(UserInput::pressEnterIn(w.get(), focus));
        QCOMPARE(w->txtDescription->Text(), QStringLiteral("agape  (Strong's Number: 26) \r\rGreek G26: love"));
        QCOMPARE(w->lstStrong->item(0)->text(), "agape" + QString(8, ' ') + "[26]");
        QVERIFY(m_env->messages().boxes().empty());
    }

    void placement_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("normal") << "normal";
        QTest::newRow("maximised") << "max";
        QTest::newRow("minimised") << "min";
    }
    void placement()
    {
        QFETCH(QString, state);
        SaveSetting(QStringLiteral("options"), QStringLiteral("sMainLeft"), QStringLiteral("1500"));
        // 9000 twips make 600 pixels; the resize to 700 pixels below would be saved as 700 * 15 =
        // 10500.
        SaveSetting(QStringLiteral("options"), QStringLiteral("sMainWidth"), QStringLiteral("9000"));
        auto w = openWindow();
        QCOMPARE(w->width(), 600);  // 9000 twips at 96 DPI
        w->resize(700, 500);
        if (state == QLatin1String("max")) w->showMaximized();
        if (state == QLatin1String("min")) w->showMinimized();
        // Closing is what saves the placement. A maximised or minimised window must leave the
        // stored width alone, or its screen-filling or icon size would come back as the normal
        // one.
        w->close();
        // Read with a small w, although saved above as sMainWidth: the rows that expect 9000 rely
        // on setting names being matched without regard to case.
        const QString width = GetSetting(QStringLiteral("options"), QStringLiteral("sMainwidth"));
        QCOMPARE(width, state == QLatin1String("normal") ? QStringLiteral("10500") : QStringLiteral("9000"));
    }

    void missingFileOffersTheAddOn_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(vbYes);
        QTest::newRow("no") << int(vbNo);
    }
    void missingFileOffersTheAddOn()
    {
        QFETCH(int, answer);
        QVERIFY(QFile::remove(biblesFolder() + QStringLiteral("/strongs.mdb")));
        // Queued ahead, because the question is asked while the window is being constructed.
        m_env->messages().answer(answer);
        auto w = openWindow();
        QVERIFY(w->gaveUp());
        QCOMPARE(m_env->messages().prompts(),
                 QStringList{"Strong's Numbers FREE Plug-in is not installed. Would you like to automatically add it?"});
        QCOMPARE(m_env->messages().boxes().front().style, int(vbYesNo + vbQuestion));
        // The add-on window is not handed to the test, so it is searched for among the program's
        // visible top-level windows.
        QWidget* addOns = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<frmAddBibles*>(top) && top->isVisible()) addOns = top;
        QCOMPARE(addOns != nullptr, answer == vbYes);
        // It does not belong to w and would otherwise stay open into the next row.
        if (addOns) addOns->close();
    }

    void unreadableFileIsNamedAndTheWindowCloses_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::newRow("damaged") << true;
        QTest::newRow("without tblmain") << false;
    }
    void unreadableFileIsNamedAndTheWindowCloses()
    {
        QFETCH(bool, damaged);
        const QString path = biblesFolder() + QStringLiteral("/strongs.mdb");
        // Replaces init()'s good file, so the window finds a file but can't use it, unlike the
        // test above where there is none.
        QVERIFY(damaged ? WorksFixture::writeDamaged(path) : WorksFixture::writeWithoutTable(path));
        auto w = openWindow();
        QVERIFY(w->gaveUp());
        // One message and no follow-up question: the offer to add the plug-in is for a missing
        // file.
        QCOMPARE(m_env->messages().boxes().size(), size_t(1));
        // The message shows the path with the platform's own separators, so the expected path is
        // converted too.
        QVERIFY(m_env->messages().prompts().front().contains(QDir::toNativeSeparators(path)));
    }

    // The built file: the first showing, the Greek entry by word, by number
    // and by a number-mode double-click on its line.
    void realFile()
    {
        if (!useReal()) QSKIP("strongs.mdb has not been built into the data folder");
        auto w = openWindow();
        QCOMPARE(w->lstStrong->count(), 40);
        QVERIFY(w->store()->word().toString().isEmpty() == false);
        // The built file's capitalisation is not fixed here, so the first line is compared without
        // regard to case.
        QVERIFY(lines(w->lstStrong).front().startsWith(QLatin1Char('a'), Qt::CaseInsensitive));

        search(*w, QStringLiteral("agape"));
        QVERIFY(w->txtDescription->Text().startsWith(QStringLiteral("agape  (Strong's Number: 26) \r\rGreek G26: ")));
        w->optSearchWhat[0]->click();
        search(*w, QStringLiteral("G26"));
        QVERIFY(w->txtDescription->Text().startsWith(QStringLiteral("agape  (Strong's Number: 26) \r\rGreek G26: ")));

        w->optSearchWhat[1]->click();
        search(*w, QStringLiteral("agape"));
        w->optSearchWhat[0]->click();
        w->lstStrong->setCurrentRow(0);
        w->lstStrong_DblClick();
        QCOMPARE(w->txtStrong->text(), QStringLiteral("G26"));
        QVERIFY(w->txtDescription->Text().contains(QStringLiteral("Greek G26: ")));

        search(*w, QStringLiteral("love"));
        // Compares all prompts since the test began, so it also shows that the searches before
        // this one raised none.
        QCOMPARE(m_env->messages().prompts(), QStringList{kNumbers});
    }
};

// The class with Q_OBJECT is defined in this .cpp and not in a header, so its moc output has to be
// included after it.
QTEST_MAIN(tst_frmStrong)
#include "tst_frmStrong.moc"
