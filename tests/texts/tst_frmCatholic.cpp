// The Apocrypha window offscreen: on the real "Apocrypha.mdb" where the
// set-up built it, and on small or broken files for loading and bad input.
#include "TextsFixture.h"
#include "core/Globals.h"
#include "core/frmAddBibles.h"
#include "platform/controls/KeyedSplitter.h"
#include "platform/controls/StatusBar.h"
#include "platform/controls/TreeView.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/SettingsStore.h"
#include "support/UserInput.h"
#include "texts/frmCatholic.h"
#include "support/ReadOnlyFile.h"

#include <QAction>
#include <QDir>
#include <QToolBar>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

namespace {
// The reference at the head of each paragraph in the pane, in order. A paragraph without one gives
// "?", so a caller can tell a broken page by looking for that sign; empty paragraphs are left out.
QStringList references(const RichTextBox* pane)
{
    // One or more words, then chapter:verse and a space, at the paragraph's start only. "The Rest
    // of Esther 10:4 ..." gives "The Rest of Esther 10:4"; a second space before the number is let
    // through.
    static const QRegularExpression heading(QStringLiteral("^((?:[A-Za-z]+ )+ ?\\d+:\\d+) "));
    QStringList out;
    for (const QString& paragraph : pane->Text().split(QChar(13))) {
        if (paragraph.isEmpty()) continue;
        const QRegularExpressionMatch m = heading.match(paragraph);
        out << (m.hasMatch() ? m.captured(1) : QStringLiteral("?"));
    }
    return out;
}

// The ten places of the word list as the settings hold them, in key order: index 0 is the newest
// word, index 9 the next to drop out.
QStringList rememberedWords()
{
    QStringList words;
    for (int k = 0; k < 10; ++k) words << GetSetting(QStringLiteral("Catholic"), QString::number(k));
    return words;
}
}  // namespace

// Tests that rely on the real text go through openReal() and are skipped where it gives false; the
// others write a few verses of their own and need nothing built. Both kinds get their window from
// frmCatholic::create(), which returns null when the file can't be used.
class tst_frmCatholic : public QObject {
    Q_OBJECT
    std::unique_ptr<TextsFixture> fx;
    // Turns null by itself if the window is deleted on closing, so the delete in cleanup() is
    // right in either case.
    QPointer<frmCatholic> window;

    ScriptedMessages& boxes() { return fx->env().messages(); }
    // True only with the real file copied in and a window made from it. The copy has to come
    // first, because create() looks for the file.
    bool openReal()
    {
        if (!fx->installReal(QStringLiteral("Apocrypha.mdb"))) return false;
        window = frmCatholic::create(nullptr);
        if (window) window->show();
        return window;
    }
    // Runs one search with the book, word and direction set just before it. Book is a row of the
    // book list, 0 being "<Search All>". The search goes on from the verse the pane shows, so the
    // result depends on the calls made before.
    void find(const QString& word, bool down = true, int book = 0)
    {
        window->cboBook->setCurrentIndex(book);
        window->cboSearch->setEditText(word);
        window->optDirection[down ? 0 : 1]->setChecked(true);
        window->cmdSimpleFind_Click();
    }
    // Nothing of the window was written: no query terms, no placement, no layout.
    void verifyNothingWritten()
    {
        // The default "unset" tells a key that was never stored from one stored as empty text,
        // which would count as written.
        for (const char* key : {"text0", "text1", "text2", "andor0", "andor1"})
            QCOMPARE(GetSetting(QStringLiteral("APquery"), QLatin1String(key), QStringLiteral("unset")), QStringLiteral("unset"));
        QCOMPARE(GetSetting(QStringLiteral("options"), QStringLiteral("apMainLeft"), QStringLiteral("unset")), QStringLiteral("unset"));
        QVERIFY(!QFileInfo::exists(frmCatholic::splitterFile()));
    }

private slots:
    void init()
    {
        fx = std::make_unique<TextsFixture>();
        // The globals are filled after the fixture is made, so that its private folders and
        // settings are already in place.
        InitializeGlobals();
    }
    void cleanup()
    {
        delete window;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmAddBibles*>(w)) delete w;
        // The fixture goes last, because the windows deleted above were working on its folders and
        // settings.
        fx.reset();
    }

    void missingAddOn_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("No") << int(vbNo);
        QTest::newRow("Yes") << int(vbYes);
    }
    // No Apocrypha.mdb is installed here, so create() asks its question and returns null with
    // either answer; Yes also leaves the add-on window open. Comparing the whole list of prompts
    // proves that it asks just once.
    void missingAddOn()
    {
        QFETCH(int, answer);
        // Scripted before create(), which shows the box and needs the answer while it runs.
        boxes().answer(answer);
        window = frmCatholic::create(nullptr);
        QVERIFY(!window);
        QCOMPARE(boxes().prompts(), QStringList{QStringLiteral(
                                        "The Apocrypha Free Plug-in is not installed. Would you like to automatically add it?")});
        QCOMPARE(boxes().boxes().front().style, int(vbYesNo + vbQuestion));
        bool addOns = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmAddBibles*>(w) && w->isVisible()) addOns = true;
        QCOMPARE(addOns, answer == vbYes);
        verifyNothingWritten();
    }

    void unreadableFile_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::newRow("damaged") << true;
        QTest::newRow("without tblMain") << false;
    }
    // Two files that exist but can't be used: 4096 equal bytes, which lack the header SQLite looks
    // for, and a sound database holding only some other table. Either must end in a single message
    // naming the file, without the question about the missing plug-in.
    void unreadableFile()
    {
        QFETCH(bool, damaged);
        const QString path = fx->pathOf(QStringLiteral("Apocrypha.mdb"));
        if (damaged) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, '\x01'));
        } else {
            // The block ends the writer's life before create() opens the same file.
            BibleFileWriter writer(path);
            QVERIFY(writer.exec({QStringLiteral("create table other (ID integer)")}));
        }
        window = frmCatholic::create(nullptr);
        QVERIFY(!window);
        QCOMPARE(boxes().boxes().size(), size_t(1));
        QVERIFY(boxes().prompts().first().contains(path));
        verifyNothingWritten();
    }

    // What the window shows before the user does anything. The settings are saved first, because
    // the window reads them while it is being made.
    void opening()
    {
        SaveSetting(QStringLiteral("Catholic"), QStringLiteral("0"), QStringLiteral("newest"));
        SaveSetting(QStringLiteral("Catholic"), QStringLiteral("1"), QStringLiteral("older"));
        SaveSetting(QStringLiteral("APquery"), QStringLiteral("text1"), QStringLiteral("kept"));
        // The joining word is stored as its row in the list: "1" is OR. The other one isn't stored
        // and comes up as AND, row 0.
        SaveSetting(QStringLiteral("APquery"), QStringLiteral("andor1"), QStringLiteral("1"));
        if (!openReal()) QSKIP("Apocrypha.mdb is not built");
        QCOMPARE(window->windowTitle(), QStringLiteral("The Apocrypha"));
        const QStringList shown = references(window->rtfQuery);
        QCOMPARE(shown.first(), QStringLiteral("I Esdras 1:1"));
        QCOMPARE(shown.size(), 58);
        QCOMPARE(window->cboSearch->currentText(), QStringLiteral("newest"));
        QCOMPARE(window->cboSearch->count(), 2);
        // Fifteen books and the "<Search All>" row in front of them, which is why a book's row
        // equals its number.
        QCOMPARE(window->cboBook->count(), 16);
        QCOMPARE(window->cboBook->currentText(), QStringLiteral("<Search All>"));
        QCOMPARE(window->txtQuery[1]->text(), QStringLiteral("kept"));
        QCOMPARE(window->cboAndOr[1]->currentText(), QStringLiteral("OR"));
        QCOMPARE(window->cboAndOr[0]->currentText(), QStringLiteral("AND"));
        // The 15 book nodes, then the chapters of each book in book order, from 9 in book 1 to the
        // last five books with one each: 188 nodes.
        QCOMPARE(window->tree->count(), 15 + 9 + 16 + 7 + 16 + 15 + 14 + 16 + 19 + 51 + 5 + 1 + 1 + 1 + 1 + 1);
    }

    void treeAndBookList_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("first");
        // Keys have two forms. "3x" is the node of book 3; "12x3" is a chapter, with the chapter
        // number first and the book second. Book 3 begins at chapter 10, verse 4, so a book node
        // must show the first chapter there is, not chapter 1.
        QTest::newRow("book node of book 3") << "3x" << "The Rest of Esther 10:4";
        QTest::newRow("chapter node") << "12x3" << "The Rest of Esther 12:1";
        // This book's only chapter is numbered 6, so a single chapter can't be taken for chapter
        // 1.
        QTest::newRow("the Epistle's one chapter") << "6x11" << "Jeremiah 6:1";
        // The Prologue is verse 0, which a lower limit of 1 would lose.
        QTest::newRow("Sirach 1 with its Prologue") << "1x9" << "Sirach 1:0";
    }
    // Whatever node is clicked first, row 3 of the list must then lead to book 3. In the first
    // data row the tree has already shown that chapter, so there the choice changes nothing.
    void treeAndBookList()
    {
        QFETCH(QString, key);
        QFETCH(QString, first);
        if (!openReal()) QSKIP("Apocrypha.mdb is not built");
        window->tree_NodeClick(key);
        QCOMPARE(references(window->rtfQuery).first(), first);
        // The book list: the book's first chapter; "<Search All>" leaves the pane.
        QVERIFY(UserInput::chooseInList(window->cboBook, 3));
        QCOMPARE(references(window->rtfQuery).first(), QStringLiteral("The Rest of Esther 10:4"));
        QVERIFY(UserInput::chooseInList(window->cboBook, 0));
        QCOMPARE(references(window->rtfQuery).first(), QStringLiteral("The Rest of Esther 10:4"));
        QVERIFY(boxes().prompts().isEmpty());
    }

    // The book already shown in the list, chosen again after the tree
    // moved elsewhere, shows its first chapter again; a choice draws the
    // pane once, as a tree click does.
    void choosingTheShownBookAgain()
    {
        // The fields are ID, book, chapter, verse and body. Book 1 has two chapters so that the
        // tree can leave chapter 1 without leaving the book.
        QVERIFY(fx->installApocrypha({
            {1, 1, 1, 1, QStringLiteral("first chapter")},
            {2, 1, 2, 1, QStringLiteral("second chapter")},
            {3, 2, 1, 1, QStringLiteral("the other book")},
        }));
        window = frmCatholic::create(nullptr);
        QVERIFY(window);
        window->show();
        // The clicks below go to where the items are drawn, so the window has to be on screen and
        // laid out first.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // One drawing may change the text more than once. The number of signals after a tree click
        // is therefore taken as the measure, and a choice in the list has to give the same number.
        QSignalSpy drawn(window->rtfQuery, &QTextEdit::textChanged);

        QVERIFY(UserInput::clickItem(window->tree, window->tree->node(QStringLiteral("2x1"))));
        QCOMPARE(references(window->rtfQuery), QStringList{QStringLiteral("I Esdras 2:1")});
        const qsizetype perDrawing = drawn.size();
        QVERIFY(perDrawing > 0);

        // The second pass chooses the same row again. That need not change the list's current row,
        // so a window listening only for row changes would leave the pane on chapter 2.
        for (int pass = 0; pass < 2; ++pass) {
            // Drops the signals of the tree click before, so that only the choice is counted.
            drawn.clear();
            QVERIFY(UserInput::chooseInList(window->cboBook, 1));
            QCOMPARE(references(window->rtfQuery), QStringList{QStringLiteral("I Esdras 1:1")});
            QCOMPARE(drawn.size(), perDrawing);
            QVERIFY(UserInput::clickItem(window->tree, window->tree->node(QStringLiteral("2x1"))));
            QCOMPARE(references(window->rtfQuery), QStringList{QStringLiteral("I Esdras 2:1")});
        }
        QVERIFY(boxes().prompts().isEmpty());
    }

    // The word typed is the word searched: a remembered word that begins
    // with it is not filled in.
    void findSearchesWhatIsTyped()
    {
        QVERIFY(fx->installApocrypha({
            {1, 1, 1, 1, QStringLiteral("the one verse")},
            {2, 1, 2, 1, QStringLiteral("another")},
        }));
        // "onerous" begins with "one" and is in neither verse. Were the typed word completed to
        // it, the search would end in a message instead of at 1:1.
        SaveSetting(QStringLiteral("Catholic"), QStringLiteral("0"), QStringLiteral("onerous"));
        window = frmCatholic::create(nullptr);
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->cboSearch->currentText(), QStringLiteral("onerous"));
        // Typed key by key, because a text box completes a word on key presses and not when its
        // text is set by a call.
        UserInput::typeOver(window->cboSearch->lineEdit(), QStringLiteral("one"));
        QTest::mouseClick(window->cmdSimpleFind, Qt::LeftButton);
        QVERIFY2(boxes().prompts().isEmpty(), qPrintable(boxes().prompts().join(QLatin1Char('|'))));
        QCOMPARE(references(window->rtfQuery).first(), QStringLiteral("I Esdras 1:1"));
        QCOMPARE(window->cboSearch->currentText(), QStringLiteral("one"));
        // The new word takes place 0 and the one remembered before moves to 1.
        QCOMPARE(rememberedWords().mid(0, 2), (QStringList{"one", "onerous"}));
    }

    void findAndTheWordList()
    {
        // Fills all ten places, w0 to w9 with "tobias" instead of w5, so that a new word has to
        // push one out.
        for (int k = 0; k < 10; ++k)
            SaveSetting(QStringLiteral("Catholic"), QString::number(k), k == 5 ? QStringLiteral("tobias") : QStringLiteral("w%1").arg(k));
        if (!openReal()) QSKIP("Apocrypha.mdb is not built");
        // A word already remembered (in other case) keeps its place.
        find(QStringLiteral("TOBIAS"));
        QVERIFY(boxes().prompts().isEmpty());
        QCOMPARE(rememberedWords().at(5), QStringLiteral("tobias"));
        QCOMPARE(rememberedWords().at(0), QStringLiteral("w0"));
        // The list's own spelling replaces the capitals that were typed.
        QCOMPARE(window->cboSearch->currentText(), QStringLiteral("tobias"));
        boxes().clear();
        // Three hits down, then up: the second.
        QStringList hits;
        // Each search starts after the verse the last one found, so three calls give three
        // different verses. From 1:17 the search upwards then returns to 1:10.
        for (int i = 0; i < 3; ++i) {
            find(QStringLiteral("Nineve"));
            hits << references(window->rtfQuery).first();
        }
        QCOMPARE(hits, (QStringList{"Tobit 1:3", "Tobit 1:10", "Tobit 1:17"}));
        find(QStringLiteral("Nineve"), false);
        QCOMPARE(references(window->rtfQuery).first(), QStringLiteral("Tobit 1:10"));
        QVERIFY(window->rtfQuery->TextRTF().contains(QStringLiteral("\\b Nineve\\b0 ")));
        QCOMPARE(window->sbStatus->panelText(1), QStringLiteral("Status: Ready"));
        // The new word went to the head; the oldest dropped.
        const QStringList words = rememberedWords();
        QCOMPARE(words.first(), QStringLiteral("Nineve"));
        // "w9" stood in the last place and falls out when "Nineve" comes in at the head; "w8"
        // moves from 8 to 9.
        QCOMPARE(words.last(), QStringLiteral("w8"));
        // Four searches for the same word must add it once only.
        QCOMPARE(words.count(QStringLiteral("Nineve")), 1);
        QVERIFY(boxes().prompts().isEmpty());
        // Nothing more in that direction: the message; the pane keeps its text.
        const QString pane = window->rtfQuery->TextRTF();
        // The pane stands at Tobit 1:10, so the first call still finds 1:3. Only the second has
        // nothing before it, hence a single message.
        find(QStringLiteral("Nineve"), false);
        find(QStringLiteral("Nineve"), false);
        QCOMPARE(boxes().prompts(),
                 QStringList{QStringLiteral("Couldn't find any (more) verses in that direction in the book(s) with that word.\r\n\r\n"
                                            "Try another switching books, or using a new search word, or changing the direction of the search.")});
        QVERIFY(window->rtfQuery->TextRTF() != pane);  // the first of the two went to Tobit 1:3
        QCOMPARE(references(window->rtfQuery).first(), QStringLiteral("Tobit 1:3"));
        boxes().clear();
        find(QString());
        QCOMPARE(boxes().prompts(), QStringList{QStringLiteral("Please enter some text to search for.")});
    }

    void query()
    {
        if (!openReal()) QSKIP("Apocrypha.mdb is not built");
        window->txtQuery[0]->setText(QStringLiteral("the"));
        window->cmdFind_Click();
        // The number of verses in the real file that match "the", one paragraph for each. The next
        // check makes sure that every one of them begins with a reference.
        QCOMPARE(references(window->rtfQuery).size(), 5109);
        QVERIFY(!references(window->rtfQuery).contains(QStringLiteral("?")));
        // The term is bold wherever it occurs, in any case, and only in bodies.
        const QString rtf = window->rtfQuery->TextRTF();
        QVERIFY(rtf.contains(QStringLiteral("\\b the\\b0 ")));
        QVERIFY(rtf.contains(QStringLiteral("\\b The\\b0 ")));
        // The page must still be a whole RTF document, with the store's header in front of the
        // verses.
        QVERIFY(rtf.startsWith(window->store->HeaderRTF));
        // A wildcard term: found, and marked as it matched.
        window->txtQuery[0]->setText(QStringLiteral("Nine?e"));
        // Row 6 is Tobit. Once the book is set here it also limits the queries further down.
        window->cboBook->setCurrentIndex(6);
        window->cmdFind_Click();
        // The "?" stands for one character, so the bold text has to be the word found in the
        // verse, "Nineve", and not the pattern.
        QVERIFY(window->rtfQuery->TextRTF().contains(QStringLiteral("\\b Nineve\\b0 ")));
        // The filter keeps the references to Tobit; an unchanged count means that no other book
        // came through.
        QVERIFY(references(window->rtfQuery).filter(QStringLiteral("Tobit")).size() == references(window->rtfQuery).size());
        QVERIFY(boxes().prompts().isEmpty());
        // Nothing found: the store's message, the pane as it was.
        const QString pane = window->rtfQuery->TextRTF();
        window->txtQuery[0]->setText(QStringLiteral("zzqqzz"));
        window->cmdFind_Click();
        QCOMPARE(boxes().prompts(), QStringList{QStringLiteral("There were no verses containing that text.")});
        QCOMPARE(window->rtfQuery->TextRTF(), pane);
        boxes().clear();
        // After Clear the first box is empty, and a query can't run without it, so the next Find
        // must ask for text.
        window->cmdClear_Click();
        QVERIFY(window->txtQuery[0]->text().isEmpty());
        window->cmdFind_Click();
        QCOMPARE(boxes().prompts(), QStringList{QStringLiteral("Please enter some text to search for in at least the first text box.")});
    }

    // The Save button with the name as the user types it: a bare name gets
    // the dialog's "doc"; a file that can't be written is said once, naming
    // it; an unknown ending writes nothing and says nothing.
    void saveAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("told");
        QTest::newRow("no extension") << "toppane" << "toppane.doc" << false;
        QTest::newRow("text") << "toppane.txt" << "toppane.txt" << false;
        QTest::newRow("unknown extension") << "toppane.abc" << "" << false;
        QTest::newRow("missing folder") << "gone/toppane" << "" << true;
    }
    void saveAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(bool, told);
        QVERIFY(fx->installApocrypha({{1, 1, 1, 1, QStringLiteral("In the beginning of the book")}}));
        window = frmCatholic::create(nullptr);
        QVERIFY(window);
        window->show();
        const QString docs = fx->env().documentsFolder();
        // Takes the place of the file dialog: it fills in the typed name and returns true for a
        // save dialog, as a user pressing Save would.
        CommonDialog::setResponder([&](CommonDialog::Kind kind, CommonDialog& d) {
            d.FileName = docs + u'/' + typed;
            return kind == CommonDialog::Kind::Save;
        });
        window->Toolbar1->findChild<QAction*>(QStringLiteral("Save"))->trigger();
        // Taken away at once, because the lambda refers to local variables of this function.
        CommonDialog::setResponder({});
        // The whole folder is compared, hidden files included, so a temporary file left behind
        // fails the test too.
        QCOMPARE(QDir(docs).entryList(QDir::Files | QDir::Hidden), written.isEmpty() ? QStringList() : QStringList{written});
        if (!written.isEmpty()) QVERIFY(QFileInfo(docs + u'/' + written).size() > 0);
        QCOMPARE(boxes().prompts().size(), told ? 1 : 0);
        // The ending is added before writing is tried, so the message names "gone/toppane.doc"
        // although "gone/toppane" was typed.
        if (told) QVERIFY2(boxes().prompts().front().contains(docs + QStringLiteral("/gone/toppane.doc")), qPrintable(boxes().prompts().front()));
    }
    // Without a documents folder the dialog starts in the home folder, the
    // name box empty.
    void saveStartsInAFolderThatExists()
    {
        QVERIFY(QDir(fx->env().documentsFolder()).removeRecursively());
        QVERIFY(fx->installApocrypha({{1, 1, 1, 1, QStringLiteral("In the beginning of the book")}}));
        window = frmCatholic::create(nullptr);
        QVERIFY(window);
        window->show();
        // Starting from "unset" makes the empty name below prove two things: that the dialog was
        // opened, and that its name box was empty.
        QString folder, name = QStringLiteral("unset");
        CommonDialog::setResponder([&](CommonDialog::Kind, CommonDialog& d) {
            folder = d.InitDir;
            name = d.FileName;
            // False is a cancelled dialog, which must save nothing and give no message.
            return false;
        });
        window->Toolbar1->findChild<QAction*>(QStringLiteral("Save"))->trigger();
        CommonDialog::setResponder({});
        QCOMPARE(folder, QDir::homePath());
        QCOMPARE(name, QString());
        QVERIFY(boxes().prompts().isEmpty());
    }
    // The layout goes to the user's data folder and comes back from there;
    // the program folder, read-only, stays empty.
    void layoutKeptOutsideTheProgramFolder()
    {
        QVERIFY(fx->installApocrypha({{1, 1, 1, 1, QStringLiteral("In the beginning of the book")}}));
        // Lasts to the end of this function, also when a check fails and returns early. The folder
        // is thus writable again before cleanup() has the fixture removed.
        ReadOnlyFile locked(fx->env().programFolder());
        window = frmCatholic::create(nullptr);
        QVERIFY(window);
        window->show();
        // At 96 dpi a pixel is 15 twips, so 600 makes the pane 40 pixels wider, and the 30 allowed
        // below are two pixels of room for rounding.
        const long width = window->splitter->pane(0)->twipsWidth() + 600;
        window->splitter->pane(0)->setTwipsWidth(width);
        QVERIFY(qAbs(window->splitter->pane(0)->twipsWidth() - width) <= 30);
        window->close();
        // The first window must be gone before the second is made, so that the width can only come
        // back from what was stored.
        delete window;
        QVERIFY(QFileInfo::exists(fx->env().cRoot() + QStringLiteral("/catholic.txt")));
        QVERIFY(QDir(fx->env().programFolder()).isEmpty());
        window = frmCatholic::create(nullptr);
        QVERIFY(window);
        window->show();
        QVERIFY2(qAbs(window->splitter->pane(0)->twipsWidth() - width) <= 30,
                 qPrintable(QString::number(window->splitter->pane(0)->twipsWidth())));
        QVERIFY(QDir(fx->env().programFolder()).isEmpty());
    }

    void refusedPatternAndSigns()
    {
        // The bodies hold signs with a meaning elsewhere: braces and "\b0" belong to RTF, and "["
        // opens a character list in a search pattern.
        QVERIFY(fx->installApocrypha({
            {1, 1, 1, 1, QStringLiteral("In the beginning of the {par} book")},
            {2, 1, 1, 2, QStringLiteral("a second verse with \\b0 in it")},
            {3, 1, 2, 1, QStringLiteral("a [bracket here")},
        }));
        window = frmCatholic::create(nullptr);
        QVERIFY(window);
        window->show();
        const QString pane = window->rtfQuery->TextRTF();
        // Find Next and Find, each by its button, tell the refused pattern
        // in the search windows' words.
        window->cboSearch->setEditText(QStringLiteral("[bra"));
        QTest::mouseClick(window->cmdSimpleFind, Qt::LeftButton);
        window->txtQuery[0]->setText(QStringLiteral("a"));
        // The first term is good and the second is not, so the check has to reach beyond the first
        // box and quote the term at fault.
        window->txtQuery[1]->setText(QStringLiteral("[bra"));
        QTest::mouseClick(window->cmdFind, Qt::LeftButton);
        QCOMPARE(boxes().boxes().size(), size_t(2));
        for (const QString& prompt : boxes().prompts()) {
            QVERIFY2(prompt.startsWith(QStringLiteral("The search text \"[bra\" can't be used: a \"[\" has no closing \"]\".")),
                     qPrintable(prompt));
            // The message speaks to the user, so nothing of the SQL statement, the table's name or
            // the database's own error text may show in it.
            for (const char* internal : {"select", "tblMain", "database (", "like pattern"})
                QVERIFY2(!prompt.contains(QLatin1String(internal), Qt::CaseInsensitive), qPrintable(prompt));
        }
        QCOMPARE(boxes().boxes().front().icon(), int(vbExclamation));
        // Emptied, or the refused pattern would still be part of the searches that follow.
        window->txtQuery[1]->clear();
        // Two refused searches must leave the pane exactly as it was, and the status line must not
        // stay on a search in progress.
        QCOMPARE(window->rtfQuery->TextRTF(), pane);
        QCOMPARE(window->sbStatus->panelText(1), QStringLiteral("Status: Ready"));
        boxes().clear();
        // Signs and control-word names find only themselves; the page stays whole.
        for (const QString& text : {QStringLiteral("{par}"), QStringLiteral("\\b0"), QStringLiteral("par")}) {
            window->txtQuery[0]->setText(text);
            window->cmdFind_Click();
            // A brace or backslash put into the page as it stands would be read as RTF and could
            // split or swallow text. A paragraph without its reference, "?", would show that.
            QVERIFY2(!references(window->rtfQuery).contains(QStringLiteral("?")), qPrintable(text));
        }
        window->txtQuery[0]->setText(QStringLiteral("\\b0"));
        window->cmdFind_Click();
        // Only verse 1:2 has "\b0" in its body. The bold marks of the page use the same letters,
        // so a search over the marked text would find more.
        QCOMPARE(references(window->rtfQuery), QStringList{QStringLiteral("I Esdras 1:2")});
        // Text() is the plain text, where the sign has to appear spelled out, as the reader sees
        // it.
        QVERIFY(window->rtfQuery->Text().contains(QStringLiteral("a second verse with \\b0 in it")));
        QVERIFY(boxes().prompts().isEmpty());
    }

    void escapeClosesAndKeepsTheQuery()
    {
        if (!openReal()) QSKIP("Apocrypha.mdb is not built");
        window->txtQuery[0]->setText(QStringLiteral("one"));
        window->txtQuery[2]->setText(QStringLiteral("three"));
        window->cboAndOr[0]->setCurrentIndex(1);
        QTest::keyClick(window, Qt::Key_Escape);
        // A null pointer means that closing also deleted the window; a window that still exists
        // has to be hidden.
        QVERIFY(!window || !window->isVisible());
        QCOMPARE(GetSetting(QStringLiteral("APquery"), QStringLiteral("text0")), QStringLiteral("one"));
        // The empty middle box stays empty: the third term isn't moved up to fill the gap.
        QCOMPARE(GetSetting(QStringLiteral("APquery"), QStringLiteral("text1")), QString());
        QCOMPARE(GetSetting(QStringLiteral("APquery"), QStringLiteral("text2")), QStringLiteral("three"));
        QCOMPARE(GetSetting(QStringLiteral("APquery"), QStringLiteral("andor0")), QStringLiteral("1"));
        QCOMPARE(GetSetting(QStringLiteral("APquery"), QStringLiteral("andor1")), QStringLiteral("0"));
        // The counterpart of verifyNothingWritten(): a window that did open stores its layout on
        // closing.
        QVERIFY(QFileInfo::exists(frmCatholic::splitterFile()));
    }
};

// Supplies main() with the QApplication that widgets need. The include after it brings in the code
// moc generates, which is necessary because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_frmCatholic)
#include "tst_frmCatholic.moc"
