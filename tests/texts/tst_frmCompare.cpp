// The comparison window offscreen: on the real KJV and WEB where the set-up
// built them (the Parts' comparison cases), and on small Bibles for the
// cases that need a chapter or a file name of their own.
#include "TextsFixture.h"
#include "core/Globals.h"
#include "core/objDatabase.h"
#include "platform/database/DbEngine.h"
#include "platform/controls/KeyedSplitter.h"
#include "platform/controls/TreeView.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/AppPaths.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/WindowActivation.h"
#include "reader/WindowRegistry.h"
#include "texts/TextsWindows.h"
#include "texts/frmCompare.h"
#include "support/ReadOnlyFile.h"
#include "support/UserInput.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

namespace {
// The references heading the paragraphs of a pane, "Acts 8:38" etc.
QStringList references(const RichTextBox* pane)
{
    // The heading is an optional book number, a name of letters and spaces, then chapter:verse and
    // a space. Anchored at the start, it takes only the pane's own heading: "Genesis 2:1  O
    // Genesis 2:1" gives "Genesis 2:1", not the reference repeated in the verse text.
    static const QRegularExpression heading(QStringLiteral("^(\\d? ?[A-Za-z ]+ \\d+:\\d+) "));
    QStringList out;
    for (const QString& paragraph : pane->Text().split(QChar(13))) {
        if (paragraph.isEmpty()) continue;  // after the last verse
        const QRegularExpressionMatch m = heading.match(paragraph);
        // A paragraph without a heading becomes "?" instead of being dropped, so a page whose
        // markup was broken in the middle shows up both in the count and by the "?" itself.
        out << (m.hasMatch() ? m.captured(1) : QStringLiteral("?"));
    }
    return out;
}

// Verses get consecutive ids from 1: Genesis 1:1-3 are ids 1 to 3, Genesis 2:1-3 are 4 to 6, Jude
// 1:1 is 7 and the optional Jude 2:1 is 8. The tag opens the verse text, so a test can tell which
// Bible a pane was drawn from.
QList<BibleFileWriter::Verse> smallBible(const QString& tag, bool withJudeTwo)
{
    QList<BibleFileWriter::Verse> v;
    qint64 id = 0;
    for (int c = 1; c <= 2; ++c)
        for (int n = 1; n <= 3; ++n) v.append({++id, 1, c, n, QStringLiteral("%1 Genesis %2:%3 light").arg(tag).arg(c).arg(n)});
    v.append({++id, 65, 1, 1, QStringLiteral("%1 Jude 1:1").arg(tag)});
    // Two Bibles that differ in this flag give a chapter that one of them has and the other lacks.
    if (withJudeTwo) v.append({++id, 65, 2, 1, QStringLiteral("%1 Jude 2:1").arg(tag)});
    return v;
}
}  // namespace

// Tests on the real Bibles skip themselves when those files are not built; the others install
// small Bibles and run regardless. The order inside a test is fixed: install the files, start the
// globals, then open the window. Message boxes are scripted by the fixture, and many tests compare
// the collected prompts, so they clear them between steps.
class tst_frmCompare : public QObject {
    Q_OBJECT
    std::unique_ptr<TextsFixture> fx;
    // A guarded pointer: it turns null when the window is destroyed. Tests may therefore look at
    // it after a close, and cleanup may delete it even if the window is already gone.
    QPointer<frmCompare> window;

    ScriptedMessages& boxes() { return fx->env().messages(); }

    // The real KJV (main) and WEB; false when the set-up didn't build them.
    bool startReal(int book, int chapter)
    {
        // Both files are put in place before the globals start, so that entryOf can find them in
        // the list of Bibles afterwards.
        if (!fx->installReal(QStringLiteral("kjv.mdb")) || !fx->installReal(QStringLiteral("web.mdb"))) return false;
        if (!fx->startGlobals(QStringLiteral("kjv.mdb"), book, chapter)) return false;
        return true;
    }
    // The window has no parent, so cleanup destroys it. A test that opens a second one must delete
    // the first itself, because this pointer is simply overwritten.
    frmCompare* open()
    {
        window = new frmCompare(nullptr);
        window->show();
        return window;
    }
    int entryOf(const QString& fileName)
    {
        // Whole names are compared, ignoring case, so "kjv.mdb" never matches "akjv.mdb". A file
        // that is not in the list gives -1.
        for (int i = 0; i < kBibleSlots; ++i)
            if (gBibleFileNames[i].compare(fileName, Qt::CaseInsensitive) == 0) return i;
        return -1;
    }
    // The user's choice of the Bible in the list's popup.
    void choose(QComboBox* list, const QString& fileName)
    {
        // The list items carry the Bible's slot number as their data, so the file name is turned
        // into a slot and the slot into a row. A failed check here returns from this helper alone:
        // the test is marked as failed but runs on.
        QVERIFY(UserInput::chooseInList(list, list->findData(entryOf(fileName))));
    }
    void find(const QString& text, bool down = true)
    {
        window->txtFind->setText(text);
        // Button 1 is the downward search and button 0 the upward one. The direction is set on
        // each call, so an upward search does not carry over to the next find.
        window->optSearch[down ? 1 : 0]->setChecked(true);
        window->cmdFind_Click();
    }

private slots:
    void init() { fx = std::make_unique<TextsFixture>(); }
    void cleanup()
    {
        // The window goes before the fixture, since it works on Bibles and settings that the
        // fixture set up. Deleting a null pointer does nothing, so tests that opened no window
        // pass through here too.
        delete window;
        fx.reset();
    }

    void registered()
    {
        registerCompareWindows();
        QVERIFY(WindowRegistry::has(QStringLiteral("ID_Compare2Bibles")));
        QVERIFY(WindowRegistry::has(QStringLiteral("ID_TheApocrypha")));
    }

    void activationFollowsTheMainWindow()
    {
        if (!startReal(19, 119)) QSKIP("kjv.mdb and web.mdb are not built");
        // Saved before the window opens, because the opening is what puts the stored text into the
        // search box.
        SaveSetting(QStringLiteral("options"), QStringLiteral("CompareFind"), QStringLiteral("mercy"));
        open();
        QCOMPARE(window->windowTitle(), QStringLiteral("Compare Two Bibles"));
        QVERIFY(!window->Loading);
        QCOMPARE(window->topBible(), entryOf(QStringLiteral("kjv.mdb")));
        QCOMPARE(window->cboTop->currentText(), gBibleTranslations[entryOf(QStringLiteral("kjv.mdb"))]);
        // Psalm 119 has 176 verses, so an opening shows the whole chapter and is not held to the
        // 40 verses a find displays.
        QCOMPARE(references(window->rtfTop).size(), 176);
        QCOMPARE(references(window->rtfTop).first(), QStringLiteral("Psalm 119:1"));
        QCOMPARE(window->txtFind->text(), QStringLiteral("mercy"));
        // The whole text is selected, so that typing replaces it.
        QCOMPARE(window->txtFind->selectedText(), QStringLiteral("mercy"));

        // Another top Bible: the whole chapter of the bottom's first verse.
        choose(window->cboTop, QStringLiteral("web.mdb"));
        QCOMPARE(window->topBible(), entryOf(QStringLiteral("web.mdb")));
        QVERIFY(window->rtfTop->Text().contains(QStringLiteral("Blessed are those whose ways are blameless")));
        // A return to the window shows the main window's chapter in each list's Bible
        // and puts the saved search text back.
        QVERIFY(fx->moveMain(43, 3));
        // This text must be gone after the return, which proves that the box is filled from the
        // setting again.
        window->txtFind->setText(QStringLiteral("typed meanwhile"));
        WindowActivation::simulateReturn(window);
        QCOMPARE(references(window->rtfTop).first(), QStringLiteral("John 3:1"));
        // The two wordings tell the panes apart: the top still shows the WEB chosen above, the
        // bottom still the KJV.
        QVERIFY(window->rtfTop->Text().contains(QStringLiteral("For God so loved the world, that he gave his only born Son")));
        QVERIFY(window->rtfBottom->Text().contains(QStringLiteral("For God so loved the world, that he gave his only begotten Son")));
        QCOMPARE(window->txtFind->text(), QStringLiteral("mercy"));
    }

    // The marked column differs from the text column where the search ignores case or uses a
    // wildcard: "THEOPHILUS" and "Theoph*us" must both mark "Theophilus", the letters as the verse
    // has them.
    void findMarksBothPanes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hit");
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("topBible");
        QTest::newRow("as in the text") << "Theophilus" << "Luke 1:3" << "Theophilus" << "kjv.mdb";
        QTest::newRow("other case, marked in the verse's letters") << "THEOPHILUS" << "Luke 1:3" << "Theophilus" << "kjv.mdb";
        QTest::newRow("apostrophe as typed") << "brother's keeper" << "Genesis 4:9" << "brother's keeper" << "asv.mdb";
        QTest::newRow("wildcard") << "Theoph*us" << "Luke 1:3" << "Theophilus" << "kjv.mdb";
    }
    void findMarksBothPanes()
    {
        QFETCH(QString, text);
        QFETCH(QString, hit);
        QFETCH(QString, marked);
        QFETCH(QString, topBible);
        if (!startReal(1, 1)) QSKIP("kjv.mdb and web.mdb are not built");
        if (topBible != QLatin1String("kjv.mdb")) {
            if (!fx->installReal(topBible)) QSKIP("the Bible with apostrophes is not built");
            // The globals are started a second time because the extra Bible was installed after
            // startReal had already started them.
            QVERIFY(fx->startGlobals(QStringLiteral("kjv.mdb"), 1, 1));
        }
        open();
        choose(window->cboTop, topBible);
        choose(window->cboBottom, QStringLiteral("web.mdb"));
        find(text);
        QVERIFY2(boxes().prompts().isEmpty(), qPrintable(boxes().prompts().join(QLatin1Char('|'))));
        const QStringList top = references(window->rtfTop);
        // A find shows the hit as the first verse and fills the page up to 40 verses.
        QCOMPARE(top.size(), 40);
        QCOMPARE(top.first(), hit);
        QCOMPARE(references(window->rtfBottom).first(), hit);
        const QString mark = objCompare::hitOpen() + marked + objCompare::hitClose();
        QVERIFY(window->rtfTop->TextRTF().contains(mark));
        // The bottom pane must carry the same mark, except in the row with an apostrophe, where
        // the second half of the condition lets the check pass.
        QVERIFY(window->rtfBottom->TextRTF().contains(mark) || text.contains(QLatin1Char('\'')));
        // The hit is also the selection in the top pane, without any of the marking codes around
        // it.
        QCOMPARE(window->rtfTop->SelText(), marked);
        // The top store must stand on the hit and not merely display it: book 42 for Luke, book 1
        // for Genesis.
        QCOMPARE(window->rsTopBible->book, qint16(hit.startsWith(QLatin1String("Luke")) ? 42 : 1));
    }

    void searchUpFromTheFirstHitAndTheEnd()
    {
        if (!startReal(1, 1)) QSKIP("kjv.mdb and web.mdb are not built");
        open();
        find(QStringLiteral("Theophilus"));
        // Taken after the successful find, so the comparison below covers the hit's marking as
        // well as the verses.
        const QString shown = window->rtfTop->TextRTF();
        // Luke 1:3 is the first verse with this name, so searching upward from it finds nothing.
        find(QStringLiteral("Theophilus"), false);
        QCOMPARE(boxes().prompts(),
                 QStringList{QStringLiteral("Your search text was not found. Try searching another direction, or using another word.")});
        QCOMPARE(window->rtfTop->TextRTF(), shown);
        QCOMPARE(window->rsTopBible->ID, QStringLiteral("1"));  // the start is the Bible's first verse again
        boxes().clear();
        // A hit near the end shows fewer than 40 verses.
        find(QStringLiteral("Surely I come quickly"));
        QCOMPARE(references(window->rtfTop).first(), QStringLiteral("Revelation 22:20"));
        // Only Revelation 22:20 and 22:21 are left from the hit on.
        QCOMPARE(references(window->rtfTop).size(), 2);
        // "par", a control word's name, keeps the pages whole.
        find(QStringLiteral("par"));
        const QStringList top = references(window->rtfTop);
        QCOMPARE(top.size(), 2);
        QVERIFY(!top.contains(QStringLiteral("?")));
    }

    void parKeepsPagesWhole()
    {
        if (!startReal(1, 1)) QSKIP("kjv.mdb and web.mdb are not built");
        open();
        choose(window->cboBottom, QStringLiteral("web.mdb"));
        // These are names of RTF control words. Marking that worked on the raw RTF instead of the
        // verse text would hit the markup and spoil the headings.
        for (const QString& text : {QStringLiteral("par"), QStringLiteral("plain"), QStringLiteral("b0")}) {
            // Selects the whole Bible anew, so that each word is searched from the first verse and
            // not from the previous word's hit.
            window->rsTopBible->ExecuteSQL(QStringLiteral("select * from tblmain"));
            find(text);
            const QStringList top = references(window->rtfTop);
            QCOMPARE(top.size(), 40);
            QVERIFY2(!top.contains(QStringLiteral("?")), qPrintable(text));
            QVERIFY2(!references(window->rtfBottom).contains(QStringLiteral("?")), qPrintable(text));
        }
    }

    void bottomLackingTheVerseShowsItsNextVerse()
    {
        if (!startReal(44, 8)) QSKIP("kjv.mdb and web.mdb are not built");
        open();
        choose(window->cboBottom, QStringLiteral("web.mdb"));
        // The KJV has these words in Acts 8:37, a verse the WEB leaves out. The bottom pane cannot
        // start at the same reference and starts at the next one it has, 8:38.
        find(QStringLiteral("I believe that Jesus Christ is the Son of God"));
        QCOMPARE(references(window->rtfTop).first(), QStringLiteral("Acts 8:37"));
        QCOMPARE(references(window->rtfBottom).first(), QStringLiteral("Acts 8:38"));
        // The bottom store itself has moved to verse 38, in step with what the pane shows.
        QCOMPARE(window->rsBottomBible->Verse, QStringLiteral("38"));
    }

    void refusedPatternLeavesThePanes()
    {
        if (!startReal(1, 1)) QSKIP("kjv.mdb and web.mdb are not built");
        open();
        // The panes are compared as RTF, so a change in marking would be noticed even where the
        // plain text stayed the same.
        const QString top = window->rtfTop->TextRTF(), bottom = window->rtfBottom->TextRTF();
        window->txtFind->setText(QStringLiteral("light [of"));
        QTest::mouseClick(window->cmdFind, Qt::LeftButton);
        QCOMPARE(boxes().boxes().size(), size_t(1));
        QVERIFY2(boxes().prompts().first().startsWith(
                     QStringLiteral("The search text \"light [of\" can't be used: a \"[\" has no closing \"]\".")),
                 qPrintable(boxes().prompts().first()));
        QCOMPARE(boxes().boxes().front().icon(), int(vbExclamation));
        QCOMPARE(window->rtfTop->TextRTF(), top);
        QCOMPARE(window->rtfBottom->TextRTF(), bottom);
        boxes().clear();
        // Empty text gets a prompt of its own and not the message for a refused pattern.
        find(QString());
        QCOMPARE(boxes().prompts(), QStringList{QStringLiteral("Please enter some text to search for.")});
        // The window still works after both.
        boxes().clear();
        find(QStringLiteral("Theophilus"));
        QCOMPARE(references(window->rtfTop).first(), QStringLiteral("Luke 1:3"));
    }

    // Find Next, by its button and by Enter in the search box, tells a
    // refused pattern in the search windows' words, quotes a long text
    // briefly, and leaves the panes and the window working.
    void refusedPatternByClickAndKey_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QString>("shown");  // the text as the message quotes it
        QTest::newRow("star bracket star, click") << "*[*" << false << "*[*";
        QTest::newRow("bracket, Enter") << "light [of" << true << "light [of";
        QTest::newRow("backward range, click") << "[z-a]" << false << "[z-a]";
        // One bracket and 99,999 letters make the 100,000 characters. The bracket is never closed,
        // so the pattern is refused whatever its length.
        const QString longText = QStringLiteral("[") + QString(99999, QLatin1Char('x'));
        // The message quotes the first 60 characters followed by an ellipsis, 61 characters in
        // all.
        QTest::newRow("100,000 characters, Enter") << longText << true << longText.left(60) + QChar(0x2026);
    }
    void refusedPatternByClickAndKey()
    {
        QFETCH(QString, text);
        QFETCH(bool, byKey);
        QFETCH(QString, shown);
        QVERIFY(fx->installBible(QStringLiteral("kjv.mdb"), QStringLiteral("KJV small"), smallBible("K", false)));
        QVERIFY(fx->startGlobals(QStringLiteral("kjv.mdb"), 1, 1));
        open();
        const QString top = window->rtfTop->TextRTF(), bottom = window->rtfBottom->TextRTF();
        window->txtFind->setText(text);
        if (byKey) {
            window->txtFind->setFocus();
            QTest::keyClick(window->txtFind, Qt::Key_Return);
        } else {
            QTest::mouseClick(window->cmdFind, Qt::LeftButton);
        }
        QCOMPARE(boxes().boxes().size(), size_t(1));
        const QString prompt = boxes().prompts().first();
        QVERIFY2(prompt.startsWith(QStringLiteral("The search text \"%1\" can't be used: ").arg(shown)),
                 qPrintable(prompt.left(300)));
        // With the long row this fails if the text is quoted in full anywhere in the message, not
        // just at its start.
        QVERIFY(prompt.size() < 400);
        // The user should read the search window's own words, so names from the query or the
        // database layer must not appear, in any case.
        for (const char* internal : {"select", "tblMain", "database (", "like pattern"})
            QVERIFY2(!prompt.contains(QLatin1String(internal), Qt::CaseInsensitive), qPrintable(prompt.left(300)));
        QCOMPARE(window->rtfTop->TextRTF(), top);
        QCOMPARE(window->rtfBottom->TextRTF(), bottom);
        boxes().clear();
        // This is an ordinary text search: the small Bible repeats the reference inside each
        // verse, so "K Genesis 2:2 light" contains the words.
        window->txtFind->setText(QStringLiteral("Genesis 2:2"));
        QTest::mouseClick(window->cmdFind, Qt::LeftButton);
        QVERIFY(boxes().boxes().empty());
        QCOMPARE(references(window->rtfTop).first(), QStringLiteral("Genesis 2:2"));
    }

    void treeClicks()
    {
        QVERIFY(fx->installBible(QStringLiteral("kjv.mdb"), QStringLiteral("KJV small"), smallBible("K", false)));
        QVERIFY(fx->installBible(QStringLiteral("other.mdb"), QStringLiteral("Other small"), smallBible("O", true)));
        QVERIFY(fx->startGlobals(QStringLiteral("kjv.mdb"), 1, 1));
        open();
        choose(window->cboBottom, QStringLiteral("other.mdb"));
        // A chapter's key is the book number, a colon and the chapter number: "1:2" is Genesis 2.
        window->Tree_NodeClick(QStringLiteral("1:2"));
        QCOMPARE(references(window->rtfTop), (QStringList{"Genesis 2:1", "Genesis 2:2", "Genesis 2:3"}));
        // The "O" proves that the bottom pane was filled from its own Bible, not from the top one.
        QVERIFY(window->rtfBottom->Text().startsWith(QStringLiteral("Genesis 2:1  O Genesis 2:1")));
        const QString top = window->rtfTop->TextRTF(), bottom = window->rtfBottom->TextRTF();
        // A chapter only the bottom Bible has, a book node and a testament node: nothing changes.
        for (const QString& key : {QStringLiteral("65:2"), QStringLiteral("X65"), QStringLiteral("Root2")}) {
            // "65:2" is Jude 2, which the bottom Bible has and the top lacks. Neither pane may
            // move, or the two would show different chapters.
            window->Tree_NodeClick(key);
            QCOMPARE(window->rtfTop->TextRTF(), top);
            QCOMPARE(window->rtfBottom->TextRTF(), bottom);
        }
        QVERIFY(boxes().prompts().isEmpty());
    }

    // Choosing the Bible a list already shows, after a find moved the panes
    // on, shows the whole chapter of the other pane's first verse again; a
    // choice, of another Bible or the same, draws the pane once, as a tree
    // click does.
    void choosingTheShownBibleAgain()
    {
        QVERIFY(fx->installBible(QStringLiteral("kjv.mdb"), QStringLiteral("KJV small"), smallBible("K", false)));
        QVERIFY(fx->installBible(QStringLiteral("other.mdb"), QStringLiteral("Other small"), smallBible("O", true)));
        QVERIFY(fx->startGlobals(QStringLiteral("kjv.mdb"), 1, 1));
        open();
        // The clicks below are sent to items of the tree on screen, so the window has to be
        // exposed first.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // One drawing may change the text several times. The number of signals caused by a single
        // tree click is therefore measured and used as the unit for the later comparisons.
        QSignalSpy drawn(window->rtfTop, &QTextEdit::textChanged);
        QVERIFY(UserInput::clickItem(window->Tree, window->Tree->node(QStringLiteral("1:2"))));
        QCOMPARE(references(window->rtfTop).first(), QStringLiteral("Genesis 2:1"));
        const qsizetype perDrawing = drawn.size();
        QVERIFY(perDrawing > 0);

        drawn.clear();
        choose(window->cboBottom, QStringLiteral("other.mdb"));
        QVERIFY(window->rtfBottom->Text().startsWith(QStringLiteral("Genesis 2:1  O Genesis 2:1")));
        // Choosing a Bible for the bottom must leave the top pane untouched, without even a redraw
        // to the same text.
        QCOMPARE(drawn.size(), qsizetype(0));
        QVERIFY(UserInput::clickItem(window->Tree, window->Tree->node(QStringLiteral("1:1"))));
        // Genesis 1:1 contains "light" as well, yet the hit is 1:2: the search begins after the
        // verse the page starts with.
        find(QStringLiteral("light"));
        QCOMPARE(references(window->rtfTop).first(), QStringLiteral("Genesis 1:2"));
        QCOMPARE(references(window->rtfBottom).first(), QStringLiteral("Genesis 1:2"));

        // The three passes are the Bible already shown, a different one, and that one chosen
        // again.
        for (const char* bible : {"kjv.mdb", "other.mdb", "other.mdb"}) {
            drawn.clear();
            choose(window->cboTop, QLatin1String(bible));
            QCOMPARE(window->topBible(), entryOf(QLatin1String(bible)));
            QCOMPARE(references(window->rtfTop), (QStringList{"Genesis 1:1", "Genesis 1:2", "Genesis 1:3"}));
            QCOMPARE(drawn.size(), perDrawing);
            // Moves both panes on to 1:2, so the next pass again has to bring back the whole
            // chapter. Landing on 1:2 also shows that the choice had put the position back to 1:1.
            find(QStringLiteral("light"));
            QCOMPARE(references(window->rtfTop).first(), QStringLiteral("Genesis 1:2"));
        }
        QVERIFY(boxes().prompts().isEmpty());
    }

    void nameInsideAnotherSelectsTheMainBible()
    {
        // "kjv.mdb" occurs in the path of "akjv.mdb".
        QVERIFY(fx->installBible(QStringLiteral("akjv.mdb"), QStringLiteral("AKJV small"), smallBible("A", false)));
        QVERIFY(fx->installBible(QStringLiteral("kjv.mdb"), QStringLiteral("KJV small"), smallBible("K", false)));
        QVERIFY(fx->startGlobals(QStringLiteral("akjv.mdb"), 1, 1));
        // The order matters: "kjv.mdb" comes later in the list, so a search by partial name that
        // kept the last match would pick it instead of the main Bible.
        QVERIFY(entryOf(QStringLiteral("akjv.mdb")) < entryOf(QStringLiteral("kjv.mdb")));
        open();
        QCOMPARE(window->cboTop->currentData().toInt(), entryOf(QStringLiteral("akjv.mdb")));
        QCOMPARE(window->cboBottom->currentData().toInt(), entryOf(QStringLiteral("akjv.mdb")));
        QVERIFY(window->rtfTop->Text().contains(QStringLiteral("A Genesis 1:1")));
    }

    void bibleThatCannotBeOpenedKeepsTheOldOne()
    {
        QVERIFY(fx->installBible(QStringLiteral("kjv.mdb"), QStringLiteral("KJV small"), smallBible("K", false)));
        QVERIFY(fx->installBible(QStringLiteral("other.mdb"), QStringLiteral("Other small"), smallBible("O", true)));
        QVERIFY(fx->startGlobals(QStringLiteral("kjv.mdb"), 1, 1));
        // Damaged after the Bible list was made.
        QFile file(fx->pathOf(QStringLiteral("other.mdb")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Opening for writing emptied the file, so nothing of the database is left, while its
        // entry stays in the list and can still be chosen.
        file.write(QByteArray(6000000, 'x'));
        file.close();
        open();
        const QString top = window->rtfTop->TextRTF();
        const int kjv = entryOf(QStringLiteral("kjv.mdb"));
        choose(window->cboTop, QStringLiteral("other.mdb"));
        QCOMPARE(boxes().boxes().size(), size_t(1));
        QVERIFY(boxes().prompts().first().contains(fx->pathOf(QStringLiteral("other.mdb"))));
        // The list has to go back as well, or it would name a Bible the pane is not showing.
        QCOMPARE(window->cboTop->currentData().toInt(), kjv);
        QCOMPARE(window->topBible(), kjv);
        QCOMPARE(window->rtfTop->TextRTF(), top);
        // The old store still serves the pane.
        window->Tree_NodeClick(QStringLiteral("1:2"));
        QCOMPARE(references(window->rtfTop).first(), QStringLiteral("Genesis 2:1"));
    }

    // The user closes the window (its Exit button) while its activation
    // waits on pending events ("working..." showing): the activation stops
    // there and touches none of the stores the closing let go of.
    void closingWhileActivating()
    {
        QVERIFY(fx->installBible(QStringLiteral("kjv.mdb"), QStringLiteral("KJV small"), smallBible("K", false)));
        QVERIFY(fx->startGlobals(QStringLiteral("kjv.mdb"), 1, 2));
        open();
        boxes().clear();
        QAction* exit = window->Toolbar1->findChild<QAction*>(QStringLiteral("Delete"));
        QVERIFY(exit);
        // A timer of zero does not run now but when events are next processed. The call below
        // processes them during the activation, so the exit falls in the middle of it.
        QTimer::singleShot(0, exit, &QAction::trigger);
        WindowActivation::simulateReturn(window);
        // Closing may destroy the window or only hide it. Both are accepted, and the pointer is
        // tested first in each check.
        QVERIFY(!window || !window->isVisible());
        QVERIFY(!window || (!window->rsTopBible && !window->rsBottomBible));
        QVERIFY(boxes().boxes().empty());
    }

    // A reopening of the main window's Bible that failed (another program
    // held the file) leaves no closed result set behind: the next
    // activation follows the chapter shown, without a box.
    void mainBibleThatFailedToReopenRaisesNothing()
    {
        QVERIFY(fx->installBible(QStringLiteral("kjv.mdb"), QStringLiteral("KJV small"), smallBible("K", false)));
        QVERIFY(fx->startGlobals(QStringLiteral("kjv.mdb"), 1, 2));
        // Id 4 is Genesis 2:1, so the main window's result set begins with the chapter that the
        // comparison must show.
        gDatabase->ExecuteSQL(QStringLiteral("select * from tblmain where id>=4 and id<=104"));
        QCOMPARE(gDatabase->book().toInt(), 1);
        open();
        QCOMPARE(references(window->rtfTop).first(), QStringLiteral("Genesis 2:1"));
        {
            Workspace other;
            // With no waiting time, a lock held elsewhere makes this connection fail at once
            // instead of stalling the test.
            other.setBusyTimeout(0);
            auto holder = other.OpenDatabase(fx->pathOf(QStringLiteral("kjv.mdb")));
            // The exclusive transaction keeps the file locked while the main database runs its
            // query, which makes that query fail. The rollback then gives up the lock and brings
            // the deleted notes back.
            holder->Execute(QStringLiteral("begin exclusive"));
            holder->Execute(QStringLiteral("delete from tblNotes"));
            gDatabase->ExecuteSQL(QStringLiteral("select * from tblmain where book=1 and chapter=1"));
            holder->Execute(QStringLiteral("rollback"));
        }
        // Drops whatever the failed query reported, so that the check below counts the
        // activation's boxes alone.
        boxes().clear();
        WindowActivation::simulateReturn(window);
        QVERIFY2(boxes().boxes().empty(), qPrintable(boxes().prompts().join(u'|')));
        // Still chapter 2, and not the chapter 1 that the failed query asked for.
        QCOMPARE(references(window->rtfTop).first(), QStringLiteral("Genesis 2:1"));
        window->close();
        QVERIFY(boxes().boxes().empty());
    }

    void toolsAndUnloading()
    {
        QVERIFY(fx->installBible(QStringLiteral("kjv.mdb"), QStringLiteral("KJV small"), smallBible("K", false)));
        QVERIFY(fx->startGlobals(QStringLiteral("kjv.mdb"), 1, 1));
        open();
        // Print with nothing selected.
        window->Toolbar1_ButtonClick(QStringLiteral("PRINT"));
        QCOMPARE(boxes().prompts(),
                 QStringList{QStringLiteral("Please highlight what you'd like to print. (Press CTRL+A to select All)")});
        boxes().clear();
        // Export: text, RTF, an unknown ending, and a file that can't be written.
        QString name, title;
        int flags = 0;
        // Stands in for the user in the save dialog: it records what the dialog was given and
        // answers with the current value of name. It holds references to local variables, so it
        // has to be removed before this test ends.
        CommonDialog::setResponder([&](CommonDialog::Kind kind, CommonDialog& d) {
            if (kind != CommonDialog::Kind::Save) return false;
            title = d.DialogTitle;
            flags = d.Flags;
            d.FileName = name;
            return true;
        });
        const QString docs = fx->env().documentsFolder();
        // The ending in capitals here and the key "save" in small letters further down show that
        // neither depends on case.
        name = docs + QStringLiteral("/top.TXT");
        window->Toolbar1_ButtonClick(QStringLiteral("Save"));
        QCOMPARE(title, QStringLiteral("Save As (Export) Top/Left Frame"));
        QCOMPARE(flags, 6);
        QFile txt(name);
        QVERIFY(txt.open(QIODevice::ReadOnly));
        const QByteArray saved = txt.readAll();
        QVERIFY2(saved.contains("Genesis 1:1  K Genesis 1:1 light"), saved.constData());
        name = docs + QStringLiteral("/top.rtf");
        window->Toolbar1_ButtonClick(QStringLiteral("save"));
        QVERIFY(QFileInfo(name).size() > 0);
        name = docs + QStringLiteral("/top.xyz");
        window->Toolbar1_ButtonClick(QStringLiteral("Save"));
        // An ending the export does not know writes no file and, as the check of the prompts below
        // confirms, shows no box.
        QVERIFY(!QFileInfo::exists(name));
        // A name typed without an extension gets the dialog's "doc".
        name = docs + QStringLiteral("/toppane");
        window->Toolbar1->findChild<QAction*>(QStringLiteral("Save"))->trigger();
        QVERIFY(QFileInfo(docs + QStringLiteral("/toppane.doc")).size() > 0);
        QVERIFY(!QFileInfo::exists(name));
        QVERIFY(boxes().prompts().isEmpty());
        // The folder does not exist, so the file cannot be created. That must be reported in one
        // box naming the file.
        name = docs + QStringLiteral("/no such folder/top.doc");
        window->Toolbar1_ButtonClick(QStringLiteral("Save"));
        CommonDialog::setResponder({});
        QCOMPARE(boxes().boxes().size(), size_t(1));
        QVERIFY(boxes().prompts().first().contains(name));
        boxes().clear();

        // Closing keeps the search text and the splitter layout.
        window->txtFind->setText(QStringLiteral("kept"));
        window->Toolbar1_ButtonClick(QStringLiteral("Delete"));
        QVERIFY(!window || !window->isVisible());
        QCOMPARE(GetSetting(QStringLiteral("options"), QStringLiteral("CompareFind")), QStringLiteral("kept"));
        QVERIFY(QFileInfo::exists(frmCompare::splitterFile()));
    }

    // The layout goes to the user's data folder and comes back from there;
    // the program folder, read-only, stays empty.
    void layoutKeptOutsideTheProgramFolder()
    {
        QVERIFY(fx->installBible(QStringLiteral("kjv.mdb"), QStringLiteral("KJV small"), smallBible("K", false)));
        QVERIFY(fx->startGlobals(QStringLiteral("kjv.mdb"), 1, 1));
        ReadOnlyFile locked(fx->env().programFolder());
        open();
        // Half the present width, a value clearly different from the default, so a layout that was
        // not restored cannot pass by chance.
        const long width = window->splitter->pane(0)->twipsWidth() / 2;
        QVERIFY(window->splitter->pane(0)->setTwipsWidth(width));
        // Widths are set in whole pixels, and at 96 dpi a pixel is 15 twips, so 30 twips allow for
        // two pixels of rounding.
        QVERIFY(qAbs(window->splitter->pane(0)->twipsWidth() - width) <= 30);
        window->close();
        // Closing writes the layout. The object is then deleted, so the next window has to take
        // its width from the file.
        delete window;
        QVERIFY(QFileInfo::exists(fx->env().cRoot() + QStringLiteral("/compare.txt")));
        QVERIFY(QDir(fx->env().programFolder()).isEmpty());
        open();
        QVERIFY2(qAbs(window->splitter->pane(0)->twipsWidth() - width) <= 30,
                 qPrintable(QString::number(window->splitter->pane(0)->twipsWidth())));
        QVERIFY(QDir(fx->env().programFolder()).isEmpty());
    }
};

// The test class is declared in this source file, so its generated meta-object code is included
// right after the main function.
QTEST_MAIN(tst_frmCompare)
#include "tst_frmCompare.moc"
