// The Greek New Testament window: what it shows on activation and from the
// tree, the search with its marks, export, printing, the font installation
// and a missing or unreadable "greek.mdb".
#include "GreekFixture.h"
#include "reader/CommandsFixture.h"
#include "support/UserInput.h"

#include "core/Globals.h"
#include "core/frmAddBibles.h"
#include "core/frmNotify.h"
#include "core/objDatabase.h"
#include "platform/controls/KeyedSplitter.h"
#include "platform/controls/StatusBar.h"
#include "platform/controls/TreeView.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/CommonDialog.h"
#include "support/ReadOnlyFile.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/Shell.h"
#include "platform/services/WindowActivation.h"
#include "reader/ModalRunner.h"
#include "reader/WindowRegistry.h"
#include "reader/frmMain.h"
#include "support/TestEnv.h"
#include "platform/richtext/GreekFont.h"
#include "texts/GreekLineEdit.h"
#include "texts/TextsWindows.h"
#include "texts/clsGreekLexicon.h"
#include "texts/frmGreek.h"
#include "texts/objGreek.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>

namespace {
// Compared whole with the recorded prompt, so wording and spelling here must stay exactly what the
// window shows. It stands both for a search past the last hit and for a word that is nowhere in
// the text.
const char* const kNoMore =
    "No more occurances of that Greek word were found. Please try another word, or move back to the beginning of "
    "the Bible to search from the beginning.";
// Expected once per user, from whichever comes first, the window or the lexicon, and ahead of the
// question about the missing plug-in.
const char* const kFontNote =
    "Important Note: I have to add the Greek and Hebrew fonts to your system. When a few windows appear, just close "
    "them. They are doing all the work for you :)";

// The default "0" keeps a setting that was never written apart from "installed".
QString fontSetting() { return GetSetting(QStringLiteral("font"), QStringLiteral("greek3"), QStringLiteral("0")); }
}  // namespace

// Drives the Greek window through the reader's own command and checks what it shows, stores and
// asks. Qt Test runs init() and cleanup() around every test function and every data row, so each
// case has its own folders, settings, three small Bibles and a small "greek.mdb". A test calls
// start(), then openWindow(), and acts on the window's public controls. Message boxes are recorded
// by the environment and read back with prompts(). Anything a test wants changed in the files or
// settings that opening depends on has to be in place before openWindow().
class tst_frmGreek : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    // Declared after m_env, so even without cleanup() the reader would be destroyed before the
    // environment it works in.
    std::unique_ptr<frmMain> m_main;
    QString m_greekFile;

    // Starts the reader on book:chapter; the font counts as installed
    // unless a test says otherwise.
    void start(int book, int chapter, bool fontInstalled = true)
    {
        // With this setting in place, opening the window raises no font note. Tests that expect an
        // empty prompt list depend on that.
        if (fontInstalled) SaveSetting(QStringLiteral("font"), QStringLiteral("greek3"), QStringLiteral("installed"));
        m_main = CommandsFixture::startReader(1, book, chapter);
    }
    frmGreek* openWindow()
    {
        // Goes through the reader's command instead of building the window, then looks it up under
        // the same id. The result is null when the window declined to open, which missingFile()
        // and unreadableFile() check for.
        m_main->RunToolCommand(QStringLiteral("ID_GreekNewTestament"));
        return qobject_cast<frmGreek*>(WindowRegistry::openWindow(QStringLiteral("ID_GreekNewTestament")));
    }
    // The pane's lines, without the empty one after the last paragraph mark.
    static QStringList lines(const RichTextBox* box)
    {
        // Paragraphs are separated by "\r", so "a\rb\r" splits into "a", "b" and "", and dropping
        // the last leaves 2 lines. The size check keeps the one empty string of an empty pane, so
        // first() stays valid on the result.
        QStringList all = box->Text().split(u'\r');
        if (all.size() > 1 && all.last().isEmpty()) all.removeLast();
        return all;
    }
    // Counts the control words that open a mark, in just this order and with the closing blank. A
    // change in how the window writes its marks has to be made here as well, or every count drops
    // to 0.
    static int marks(const RichTextBox* box) { return int(box->TextRTF().count(QStringLiteral("\\b\\ul\\red "))); }
    void find(frmGreek* w, const QString& text)
    {
        // The text is given in Latin letters, the form the search settings use too. click() runs
        // the search before it returns, so callers can check the panes straight away.
        w->txtFind->setLatinText(text);
        w->cmdFind->click();
    }
    bool addOnsShown() const
    {
        // The add-on window is opened by the program and no pointer to it reaches the test, so it
        // is looked for among all top-level windows. One that exists but is hidden does not count.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmAddBibles*>(w) && w->isVisible()) return true;
        return false;
    }

private slots:
    // Runs once, before the first init(), and is not undone by cleanup(), so the registration
    // serves all tests.
    void initTestCase() { registerGreekWindows(); }
    void init()
    {
        // Comes first because the Bibles and the Greek file are written into this environment's
        // folders.
        m_env = std::make_unique<TestEnv>();
        QVERIFY(CommandsFixture::writeThreeBibles(*m_env));
        m_greekFile = CommandsFixture::biblesFolder(*m_env) + QStringLiteral("/greek.mdb");
        QVERIFY(GreekFixture::write(m_greekFile));
    }
    void cleanup()
    {
        // The responders set in save() and printNeedsASelection() hold references to local
        // variables of those tests. Left in place, the next dialog would call into variables that
        // are gone.
        CommonDialog::setResponder({});
        // The registry gives null when the test closed the window itself or never got one.
        if (QWidget* w = WindowRegistry::openWindow(QStringLiteral("ID_GreekNewTestament"))) delete w;
        // topLevelWidgets() returns its own list, so deleting a window does not disturb the loop.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmAddBibles*>(w)) delete w;
        // The reader goes before the environment, whose folders hold the Bibles it was started on.
        m_main.reset();
        m_env.reset();
    }

    void controls()
    {
        start(1, 1);
        frmGreek* w = openWindow();
        QVERIFY(w);
        QCOMPARE(w->fraTools->title(), QStringLiteral("Search Greek Text / Lexicon"));
        QCOMPARE(w->cmdFind->text(), QStringLiteral("&Find Text"));
        QVERIFY(w->cmdFind->isDefault());
        QCOMPARE(w->txtFind->font().families().first(), QStringLiteral("DIDIradu"));
        QCOMPARE(w->txtFind->font().pointSize(), 12);
        QCOMPARE(w->StatusBar1->panelText(1), QStringLiteral("Select a chapter to view it"));
        QCOMPARE(w->tree->toolTip(), QStringLiteral("Double Click to select"));
        QStringList keys;
        // The names are compared as one list, so order and number of the buttons count too; a
        // separator would show up as an extra entry.
        for (QAction* a : w->Toolbar1->actions()) keys << a->objectName();
        QCOMPARE(keys, (QStringList{"Save", "Print", "Copy", "Paste", "Delete"}));
        // The button's name is "Save"; asking for "save" also checks that the lookup ignores case.
        QCOMPARE(w->button("save")->toolTip(), QStringLiteral("Save Greek Text"));
        QCOMPARE(w->button("Delete")->toolTip(), QStringLiteral("Exit"));
        // The tree: books 40-66 without testament nodes, their chapters.
        QCOMPARE(w->tree->topLevelItemCount(), 27);
        // The tree's keys have two forms: "X" and the book number for a book, "book:chapter" for a
        // chapter. The tests below click nodes by these keys.
        QCOMPARE(w->tree->text(QStringLiteral("X40")), QStringLiteral("Matthew"));
        QCOMPARE(w->tree->text(QStringLiteral("66:22")), QStringLiteral("22"));
        // Counts nodes on both levels: 27 books and the 260 chapters of the New Testament, 287 in
        // all.
        QCOMPARE(w->tree->count(), 27 + 260);
        // The casts bring both sides to the same pointer type, which QCOMPARE demands.
        QCOMPARE(w->splitter->pane(0)->control(), static_cast<QWidget*>(w->tree));
        QCOMPARE(w->splitter->pane(1)->control(), static_cast<QWidget*>(w->rtfMain));
        QCOMPARE(w->splitter->pane(2)->control(), static_cast<QWidget*>(w->rtfNormal));
    }

    void opensOnChapterOneOfTheReadersBook_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("Genesis: Matthew 1") << 1 << 1 << "Greek New Testament:  Matthew Chapter  1"
                                            << "Matthew 1:1  biblos genesews ihsou xristou";
        QTest::newRow("John 5: John 1") << 43 << 5 << "Greek New Testament:  John Chapter  1"
                                        << "John 1:1  en arxh hn o logos";
    }
    // Two rules meet here. A reader's book below 40 has no Greek and falls back to Matthew, and
    // the chapter becomes 1 whatever was open: Genesis 1 gives 40:1, John 5 gives 43:1.
    void opensOnChapterOneOfTheReadersBook()
    {
        QFETCH(int, book);
        QFETCH(int, chapter);
        QFETCH(QString, caption);
        QFETCH(QString, firstLine);
        start(book, chapter);
        frmGreek* w = openWindow();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(lines(w->rtfMain).first(), firstLine);
        // The English beside it starts at the chapter's first verse and runs
        // on for 100 verses more; the reader is moved there.
        QVERIFY(w->rtfNormal->Text().contains(QStringLiteral("KJV verse text %1.1.1").arg(book < 40 ? 40 : book)));
        QCOMPARE(gDatabase->book().toInt(), book < 40 ? 40 : book);
        QCOMPARE(gDatabase->chapter().toInt(), 1);
        QCOMPARE(gDatabase->Verse().toInt(), 1);
    }

    // A chapter without Greek is no failure on opening: the window appears and the pane itself
    // carries the sentence. Only a missing or unreadable file keeps the window from opening.
    void bookWithoutGreek()
    {
        start(41, 2);  // the fixture has no Mark
        frmGreek* w = openWindow();
        QVERIFY(w);
        QCOMPARE(w->rtfMain->Text(), QStringLiteral("There is no Greek for this chapter."));
    }

    void noBibleOpen()
    {
        // The globals without a Bible opened in gDatabase.
        SaveSetting(QStringLiteral("font"), QStringLiteral("greek3"), QStringLiteral("installed"));
        // start() is not used, so no reader exists and m_main stays null. That is why the window
        // is created directly below instead of through openWindow(), and why this test owns it.
        InitializeGlobals();
        gStartingUp = false;
        std::unique_ptr<frmGreek> w(frmGreek::create(nullptr));
        QVERIFY(w);
        w->show();
        QCOMPARE(w->windowTitle(), QStringLiteral("Greek New Testament:  Matthew Chapter  1"));
        QCOMPARE(lines(w->rtfMain).size(), 3);
        QCOMPARE(w->rtfNormal->Text(), QString());
        // Without a Bible a click still has to change the Greek and the caption, while the English
        // pane stays empty and no message appears.
        emit w->tree->nodeClicked(QStringLiteral("43:1"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Greek New Testament:  John Chapter  1"));
        QCOMPARE(w->rtfNormal->Text(), QString());
        QVERIFY(m_env->messages().prompts().isEmpty());
    }

    void treeClickMovesTheReader()
    {
        start(1, 1);
        frmGreek* w = openWindow();
        // Emitting the tree's signal stands in for the mouse click.
        emit w->tree->nodeClicked(QStringLiteral("45:8"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Greek New Testament:  Romans Chapter  8"));
        QCOMPARE(lines(w->rtfMain).size(), 2);
        QCOMPARE(gDatabase->book().toInt(), 45);
        QCOMPARE(gDatabase->chapter().toInt(), 8);
        QCOMPARE(gDatabase->Verse().toInt(), 1);
        // Traced in the fixture's numbering: chapter 8 is the last of book 45 and gives 30 verses,
        // 46.1 and 46.2 bring that to 90, and 46.3.1 to 46.3.11 make 101. The English therefore
        // runs on across the end of the book.
        const QString english = w->rtfNormal->Text();
        QVERIFY(english.contains(QStringLiteral("KJV verse text 45.8.1")));
        QVERIFY(english.contains(QStringLiteral("KJV verse text 46.3.11")));  // 101 verses: chapters of 30, books of 8
        QVERIFY(!english.contains(QStringLiteral("KJV verse text 46.3.12")));
        // A book node, and a chapter the file lacks, change nothing.
        emit w->tree->nodeClicked(QStringLiteral("X45"));
        emit w->tree->nodeClicked(QStringLiteral("41:1"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Greek New Testament:  Romans Chapter  8"));
        QCOMPARE(gDatabase->chapter().toInt(), 8);
        // Closing the program keeps Romans 8 as the start-up chapter.
        SaveSetting(QStringLiteral("notified"), NotifiedVersionKey(), QStringLiteral("yes"));
        // With the notice marked as seen and modal windows handed to a hook that does nothing,
        // close() can finish without waiting for a person. The hook is taken off right after,
        // since cleanup() does not do it.
        ModalRunner::setHook([](QWidget*) {});
        m_main->close();
        ModalRunner::setHook({});
        // The reader was started on 1:1, so 45 and 8 can only come from the click in the Greek
        // window.
        QCOMPARE(GetSetting(QStringLiteral("StartupBook"), QStringLiteral("database")), QStringLiteral("45"));
        QCOMPARE(GetSetting(QStringLiteral("StartupChapter"), QStringLiteral("database")), QStringLiteral("8"));
    }

    void returnResetsChapterAndSearchText()
    {
        // Stored before the window opens, because the search box is filled from this setting on
        // activation.
        SaveSetting(QStringLiteral("options"), QStringLiteral("GreekFind"), QStringLiteral("arxh"));
        start(43, 5);
        frmGreek* w = openWindow();
        QCOMPARE(w->txtFind->latinText(), QStringLiteral("arxh"));
        // The whole text is selected, so the first key typed replaces it. Both sides are the Greek
        // letters shown, not the Latin ones stored.
        QCOMPARE(w->txtFind->selectedText(), w->txtFind->text());
        // Moves the reader from John to Matthew, so the return below must lead to Matthew 1 and
        // not to John 1, where the window opened.
        emit w->tree->nodeClicked(QStringLiteral("40:2"));
        // This text is never stored, so coming back to the window replaces it with the saved
        // "arxh".
        w->txtFind->setLatinText(QStringLiteral("typed since"));
        WindowActivation::simulateReturn(w);
        // Chapter 1 of the reader's book, which the window itself moved to Matthew.
        QCOMPARE(w->windowTitle(), QStringLiteral("Greek New Testament:  Matthew Chapter  1"));
        QCOMPARE(w->txtFind->latinText(), QStringLiteral("arxh"));
        // Its own message box is no activation.
        find(w, QStringLiteral("zzz"));
        QCOMPARE(w->txtFind->latinText(), QStringLiteral("zzz"));
    }

    // Enter anywhere in the window runs the search through the default
    // button: the search box, the book tree and both text panes.
    void enterAnywhereSearches_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("search box") << "txtFind";
        QTest::newRow("tree") << "tree";
        QTest::newRow("Greek pane") << "rtfMain";
        QTest::newRow("English pane") << "rtfNormal";
    }
    // The first hit is in Matthew 1, the chapter already shown, so the selection is what proves
    // that the search ran. The caption proves it ran once: a second run would have gone on to
    // Matthew 2.
    void enterAnywhereSearches()
    {
        QFETCH(QString, focus);
        start(1, 1);
        frmGreek* w = openWindow();
        // The window has to be on screen before keys are sent to its controls.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->txtFind->setLatinText(QStringLiteral("logos"));
        QVERIFY(UserInput::pressEnterIn(w, focus));
        QCOMPARE(w->windowTitle(), QStringLiteral("Greek New Testament:  Matthew Chapter  1"));
        QCOMPARE(w->rtfMain->SelText().toLower(), QStringLiteral("logos"));
        QVERIFY(m_env->messages().prompts().isEmpty());
    }

    void searchWalksThroughTheHits()
    {
        start(1, 1);
        frmGreek* w = openWindow();
        // The rows are in the order the search reaches them. "line" is the paragraph of the hit
        // counted from 0, and "marks" is the number of marked words in the whole chapter shown.
        const struct {
            const char* caption;
            int line;
            int marks;
        } hits[] = {
            {"Matthew Chapter  1", 1, 1},
            {"Matthew Chapter  2", 1, 2},  // "LOGOS" too: case does not matter
            {"John Chapter  1", 0, 1},
            {"Revelation Chapter  22", 1, 1},
        };
        for (const auto& hit : hits) {
            // Each click goes on from the hit before it, so the rows cannot be reordered or run
            // singly. Matthew 2 is a single stop although two words are marked there: the next
            // click leads to John 1.
            find(w, QStringLiteral("logos"));
            QCOMPARE(w->windowTitle(), QStringLiteral("Greek New Testament:  ") + QLatin1String(hit.caption));
            QCOMPARE(marks(w->rtfMain), hit.marks);
            // The selection is the hit in the verse found.
            const QStringList all = lines(w->rtfMain);
            int lineStart = 0;
            for (int i = 0; i < hit.line; ++i) lineStart += int(all[i].size()) + 1;
            QCOMPARE(w->rtfMain->SelText().toLower(), QStringLiteral("logos"));
            // Strictly greater, because a line opens with its reference, such as "Matthew 1:1  ",
            // and the hit has to lie behind it.
            QVERIFY(w->rtfMain->SelStart() > lineStart);
            QVERIFY(w->rtfMain->SelStart() < lineStart + all[hit.line].size());
        }
        QVERIFY(m_env->messages().prompts().isEmpty());
        // After the hit in the last verse: nothing more, the panes as they were.
        const QString shown = w->rtfMain->TextRTF();
        // The copy taken above includes the marks of the last hit, so a search that finds nothing
        // more must neither redraw the pane nor clear them.
        find(w, QStringLiteral("logos"));
        QCOMPARE(m_env->messages().prompts(), QStringList{kNoMore});
        QCOMPARE(w->rtfMain->TextRTF(), shown);
        QCOMPARE(w->windowTitle(), QStringLiteral("Greek New Testament:  Revelation Chapter  22"));
    }

    void marksOnlyInTheGreek_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("marks");
        QTest::addColumn<int>("lines");
        // "at" of "Matthew" and "ar" of "\par" stay as they are.
        QTest::newRow("at") << "40:1" << "AT" << 1 << 3;
        QTest::newRow("ar") << "45:8" << "ar" << 2 << 2;
    }
    // The line count guards the paragraph marks. If the search put its marks into the RTF source,
    // "ar" would split the "\par" commands and the lines would run together.
    void marksOnlyInTheGreek()
    {
        QFETCH(QString, node);
        QFETCH(QString, text);
        QFETCH(int, marks);
        QFETCH(int, lines);
        start(1, 1);
        frmGreek* w = openWindow();
        // Brings up the chapter to be searched first, so the hit is expected in this one.
        emit w->tree->nodeClicked(node);
        find(w, text);
        // The local variables "marks" and "lines" hide the helpers of the same name, so the
        // helpers need the class name in front.
        QCOMPARE(tst_frmGreek::marks(w->rtfMain), marks);
        QCOMPARE(tst_frmGreek::lines(w->rtfMain).size(), lines);
        QVERIFY(w->rtfMain->Text().startsWith(node == "40:1" ? QStringLiteral("Matthew 1:1  ") : QStringLiteral("Romans 8:1  ")));
        // "AT" was typed and the text found may be in small letters, so both sides are lowered.
        QCOMPARE(w->rtfMain->SelText().toLower(), text.toLower());
    }

    void searchTextThatIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << "Please enter some text to search for.";
        QTest::newRow("blanks") << "   " << "Please enter some text to search for.";
        QTest::newRow("open bracket")
            << "ar[x" << "The search text has a \"[\" without its closing \"]\". Please close the set of letters with \"]\", or remove the \"[\".";
        QTest::newRow("miss") << "zzz" << kNoMore;
    }
    // Three rows are turned down before any search, while "miss" looks through the text to its
    // end. All four must show exactly one message and leave both panes untouched.
    void searchTextThatIsRefused()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        start(1, 1);
        frmGreek* w = openWindow();
        const QString shown = w->rtfMain->TextRTF();
        const QString english = w->rtfNormal->Text();
        find(w, text);
        QCOMPARE(m_env->messages().prompts(), QStringList{message});
        QCOMPARE(w->rtfMain->TextRTF(), shown);
        QCOMPARE(w->rtfNormal->Text(), english);
        // The store is still on Matthew 1: a search from there finds 1:2.
        m_env->messages().clear();
        // For the "miss" row this matters most. Had the position stayed at the end of the text,
        // this search would finish with the "no more" message instead of stopping in Matthew 1.
        find(w, QStringLiteral("isaak"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Greek New Testament:  Matthew Chapter  1"));
        QVERIFY(m_env->messages().prompts().isEmpty());
    }

    // The extension alone decides the format, in capitals or small letters: "txt" gives plain
    // text, while "doc", "wpd" and "rtf" all give Rich Text. Without an extension ".doc" is added.
    // For one that is not in the filter, as with "pdf", nothing is written and no message is
    // shown.
    void save_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");  // "rtf", "text" or ""
        QTest::addColumn<QString>("saved");    // the file written, by its name
        QTest::newRow("doc") << "x.doc" << "rtf" << "x.doc";
        QTest::newRow("typed without extension") << "x" << "rtf" << "x.doc";
        QTest::newRow("wpd") << "x.wpd" << "rtf" << "x.wpd";
        QTest::newRow("RTF") << "x.RTF" << "rtf" << "x.RTF";
        QTest::newRow("TXT") << "x.TXT" << "text" << "x.TXT";
        QTest::newRow("pdf") << "x.pdf" << "" << "";
        QTest::newRow("missing folder") << "gone/x.txt" << "" << "";
        QTest::newRow("cancelled") << "" << "" << "";
    }
    void save()
    {
        QFETCH(QString, name);
        QFETCH(QString, written);
        QFETCH(QString, saved);
        start(1, 1);
        frmGreek* w = openWindow();
        const QString path = name.isEmpty() ? QString() : m_env->documentsFolder() + u'/' + name;
        CommonDialog seen;
        // Takes the place of the file dialog. What the window asked for is copied into "seen"
        // before a file name is filled in, and returning false means the user cancelled, as the
        // empty name does.
        CommonDialog::setResponder([&](CommonDialog::Kind kind, CommonDialog& d) {
            if (kind != CommonDialog::Kind::Save) return false;
            seen.DialogTitle = d.DialogTitle;
            seen.DefaultExt = d.DefaultExt;
            seen.Filter = d.Filter;
            seen.Flags = d.Flags;
            d.FileName = path;
            return !path.isEmpty();
        });
        w->button(QStringLiteral("Save"))->trigger();
        QCOMPARE(seen.DialogTitle, QStringLiteral("Save Greek Text As (Export)"));
        QCOMPARE(seen.DefaultExt, QStringLiteral("doc"));
        QCOMPARE(seen.Filter, QStringLiteral("Microsoft Word (*.doc)|*.doc|Plain Text (*.txt)|*.txt|WordPerfect (*.wpd)|*.wpd|Rich Text (*.rtf)|*.rtf"));
        QCOMPARE(seen.Flags, 6);
        // Only this row expects a message, so it is checked apart and leaves before the check that
        // there are none.
        if (name.startsWith(QLatin1String("gone/"))) {
            // said once, naming the file; nothing written
            QCOMPARE(m_env->messages().prompts().size(), 1);
            QVERIFY(m_env->messages().prompts().front().contains(path));
            QVERIFY(!QFileInfo::exists(path));
            return;
        }
        QVERIFY(m_env->messages().prompts().isEmpty());
        // Lists the whole folder with hidden files, so a second file fails the test too, such as a
        // plain "x" beside "x.doc".
        QCOMPARE(QDir(m_env->documentsFolder()).entryList(QDir::Files | QDir::Hidden),
                 saved.isEmpty() ? QStringList() : QStringList{saved});
        if (written.isEmpty()) return;
        const QString file = m_env->documentsFolder() + u'/' + saved;
        QFile f(file);
        // Opened without the Text flag, so line ends arrive as they were written and the "\r\n"
        // below can be checked.
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString content = QString::fromUtf8(f.readAll());
        if (written == QLatin1String("rtf")) {
            QVERIFY(content.startsWith(QStringLiteral("{\\rtf")));
            QVERIFY(content.contains(QStringLiteral("biblos genesews")));
        } else {
            // The pane separates its paragraphs with "\r" alone; the plain text file needs "\r\n".
            QVERIFY(content.startsWith(QStringLiteral("Matthew 1:1  biblos genesews ihsou xristou\r\n")));
            QVERIFY(!content.contains(QStringLiteral("KJV")));  // only the Greek pane
        }
    }

    void printNeedsASelection()
    {
        start(1, 1);
        frmGreek* w = openWindow();
        int dialogs = 0;
        // Counts the print dialogs and declines each one, so nothing reaches a printer.
        CommonDialog::setResponder([&](CommonDialog::Kind kind, CommonDialog&) {
            if (kind == CommonDialog::Kind::Print) ++dialogs;
            return false;
        });
        w->button(QStringLiteral("Print"))->trigger();
        QCOMPARE(m_env->messages().prompts(), QStringList{"Please highlight what you'd like to print (Either one)."});
        QCOMPARE(dialogs, 0);
        // A selection in the English pane is enough, even with none in the Greek one.
        w->rtfNormal->setSelStart(0);
        w->rtfNormal->setSelLength(5);
        w->button(QStringLiteral("Print"))->trigger();
        QCOMPARE(dialogs, 1);
        // Still the one message from the first try: with a selection the window goes straight to
        // the dialog.
        QCOMPARE(m_env->messages().prompts().size(), 1);
    }

    void copyAndPasteGoToTheFocusedControl()
    {
        start(1, 1);
        frmGreek* w = openWindow();
        w->activateWindow();
        // Copy and Paste work on the control with the focus, and a control gets the focus only
        // while its window is active.
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->rtfMain->setFocus();
        // "Matthew 1:1  " is 13 characters long, so the selection starts right behind the
        // reference.
        w->rtfMain->setSelStart(13);
        w->rtfMain->setSelLength(6);  // "biblos", shown in Greek
        // Emptied first, so that "biblos" can only have come from the Copy button.
        Clipboard::SetText(QString());
        w->button(QStringLiteral("Copy"))->trigger();
        // The clipboard gets the Latin letters behind the Greek display. Pasted into the search
        // box they turn into Greek again, with a final sigma at the end of the word.
        QCOMPARE(Clipboard::GetText(), QStringLiteral("biblos"));
        w->txtFind->setFocus();
        w->txtFind->clear();
        w->button(QStringLiteral("Paste"))->trigger();
        QCOMPARE(w->txtFind->latinText(), QStringLiteral("biblos"));
        QCOMPARE(w->txtFind->text(), QString::fromUtf8("βιβλος"));
    }

    void greekTypedInLatinKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("word") << "logos" << QString::fromUtf8("λογος");
        QTest::newRow("two words") << "Iesous kai" << QString::fromUtf8("Ιεσους και");
        // Letters without a Greek counterpart stay as typed. The "s" becomes a final sigma because
        // no letter follows it; a digit ends the word just as a blank does.
        QTest::newRow("letters without Greek, digits") << "jvs1" << QString::fromUtf8("jvς1");
    }
    void greekTypedInLatinKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        // The box is tested by itself, without window, reader or database.
        GreekLineEdit box;
        box.show();
        QTest::keyClicks(&box, keys);
        QCOMPARE(box.text(), shown);
        QCOMPARE(box.latinText(), keys);
        // Typing on inside a word turns its final sigma back.
        if (keys == QLatin1String("logos")) {
            // Position 4 lies between "λογο" and "ς". The new "s" has a letter after it and
            // becomes "σ", while the old one still ends the word and stays "ς".
            box.setCursorPosition(4);
            QTest::keyClicks(&box, QStringLiteral("s"));
            QCOMPARE(box.text(), QString::fromUtf8("λογοσς"));
        }
    }

    // Ctrl+Z in the search box takes back what was typed, Greek letters and
    // final sigma included, down to the text the box was given.
    void undoInTheSearchBox_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("endThenA");  // then End and "a": the word goes on
        QTest::addColumn<QString>("afterUndo");
        // The word typed in one go is one undo step, so a single Ctrl+Z empties the box.
        QTest::newRow("typed word") << "" << "logos" << false << "";
        QTest::newRow("after the saved text") << "kai " << "logos" << false << QString::fromUtf8("και ");
        QTest::newRow("final sigma goes on") << "" << "logos" << true << QString::fromUtf8("λογος");
    }
    void undoInTheSearchBox()
    {
        QFETCH(QString, given);
        QFETCH(QString, typed);
        QFETCH(bool, endThenA);
        QFETCH(QString, afterUndo);
        start(1, 1);
        frmGreek* w = openWindow();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Text set this way is the floor for undo: with "kai " given and "logos" typed, Ctrl+Z
        // stops at "και " and does not empty the box.
        w->txtFind->setLatinText(given);
        w->txtFind->setFocus();
        QTest::keyClick(w->txtFind, Qt::Key_End);
        QTest::keyClicks(w->txtFind, typed);
        QCOMPARE(w->txtFind->latinText(), given + typed);
        QString before = w->txtFind->text();
        if (endThenA) {
            // Moving the cursor away and back ends the run of typing, so the "a" becomes a step of
            // its own. Undo then takes back only that letter, and the sigma must return to its
            // final form: "λογοσα" becomes "λογος".
            QTest::keyClick(w->txtFind, Qt::Key_Home);
            QTest::keyClick(w->txtFind, Qt::Key_End);
            QTest::keyClicks(w->txtFind, QStringLiteral("a"));
            QCOMPARE(w->txtFind->text(), QString::fromUtf8("λογοσα"));
            before = w->txtFind->text();
        }
        QTest::keyClick(w->txtFind, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->txtFind->text(), afterUndo);
        // The Latin text has to follow the undo as well, since that is the form used for searching
        // and saving.
        QCOMPARE(w->txtFind->latinText(), GreekFont::toLatin(afterUndo));
        // And Ctrl+Shift+Z puts it back.
        QTest::keyClick(w->txtFind, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w->txtFind->text(), before);
    }

    void unloadSavesSearchTextAndLayout()
    {
        start(1, 1);
        // The program folder is only read.
        ReadOnlyFile locked(m_env->programFolder());
        frmGreek* w = openWindow();
        w->txtFind->setLatinText(QStringLiteral("logos"));
        w->move(300, 300);
        w->resize(700, 500);
        // The button named "Delete" is the one labelled "Exit". It closes the window, which stores
        // the search text and the layout, so w is not touched afterwards.
        w->button(QStringLiteral("Delete"))->trigger();
        QCOMPARE(GetSetting(QStringLiteral("options"), QStringLiteral("GreekFind")), QStringLiteral("logos"));
        QVERIFY(QFile::exists(m_env->cRoot() + QStringLiteral("/greek.txt")));
        QVERIFY(QDir(m_env->programFolder()).isEmpty());
        // The window is 700 pixels wide, yet the stored width must exceed 1000: the setting is not
        // in pixels.
        QVERIFY(GetSetting(QStringLiteral("options"), QStringLiteral("gMainWidth")).toLong() > 1000);
        QVERIFY(GetSetting(QStringLiteral("options"), QStringLiteral("gMaintop")).toLong() > 100);
    }

    void missingFile_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(vbYes);
        QTest::newRow("no") << int(vbNo);
    }
    void missingFile()
    {
        QFETCH(int, answer);
        QFile::remove(m_greekFile);
        start(1, 1, false);
        // Answers are used in the order they are queued, the first for the font note and the
        // second for the add-on question.
        m_env->messages().answer(vbOK);
        m_env->messages().answer(answer);
        QVERIFY(!openWindow());
        // The font note comes first, before the add-on question.
        QCOMPARE(m_env->messages().prompts(),
                 (QStringList{kFontNote, "The Greek FREE Plug-in is not installed. Would you like to automatically add it?"}));
        // The last box is the question, which needs Yes and No buttons.
        QCOMPARE(m_env->messages().boxes().back().style, int(vbYesNo + vbQuestion));
        QCOMPARE(addOnsShown(), answer == vbYes);
        // The font counts as installed even though the window did not open, so the note is not
        // repeated next time.
        QCOMPARE(fontSetting(), QStringLiteral("installed"));
    }

    void unreadableFile_data()
    {
        QTest::addColumn<bool>("database");
        QTest::newRow("without tblMain") << true;
        QTest::newRow("no database") << false;
    }
    // A file that is there but cannot be used is treated differently from a missing one: a single
    // message names its full path and no plug-in is offered.
    void unreadableFile()
    {
        QFETCH(bool, database);
        if (database) {
            QVERIFY(GreekFixture::write(m_greekFile, {false, true}));
        } else {
            QFile f(m_greekFile);
            // Truncate empties the fixture's database first, so none of it is left behind the new
            // text.
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("not a database");
        }
        start(1, 1);
        QVERIFY(!openWindow());
        QCOMPARE(m_env->messages().prompts().size(), 1);
        QVERIFY(m_env->messages().prompts().first().contains(QDir::toNativeSeparators(m_greekFile)));
        QVERIFY(!addOnsShown());
    }

    void fontInstalledOncePerUser_data()
    {
        QTest::addColumn<bool>("windowFirst");
        QTest::newRow("window first") << true;
        QTest::newRow("lexicon first") << false;
    }
    void fontInstalledOncePerUser()
    {
        QFETCH(bool, windowFirst);
        {
            // A file under this name is all the installation needs here; its content is never
            // looked at as a font.
            QFile font(m_env->programFolder() + QStringLiteral("/Didiradu.ttf"));
            QVERIFY(font.open(QIODevice::WriteOnly));
            font.write("not really a font");
        }
        start(1, 1, false);
        const QString installed = m_env->dataHome() + QStringLiteral("/fonts/Didiradu.ttf");
        // QVERIFY leaves only the lambda when it fails. The test is marked as failed, but the
        // checks after the call still run.
        auto openAndCloseWindow = [&] {
            frmGreek* w = openWindow();
            QVERIFY(w);
            w->close();
        };
        // Creating a lexicon object is enough to start the installation; no word has to be looked
        // up. The object is gone again at the end of the statement.
        if (windowFirst) openAndCloseWindow();
        else clsGreekLexicon lexicon;
        QCOMPARE(m_env->messages().prompts(), QStringList{kFontNote});
        QCOMPARE(m_env->messages().boxes().front().style, int(vbOKOnly + vbInformation));
        QVERIFY(QFile::exists(installed));
        QCOMPARE(fontSetting(), QStringLiteral("installed"));
        bool refreshed = false;
        // Looks through all recorded calls, so others before or after it do not matter. fc-cache
        // makes the system notice the copied font.
        for (const auto& call : m_env->shellCalls())
            if (call.first == QLatin1String("program") && call.second == QLatin1String("fc-cache")) refreshed = true;
        QVERIFY(refreshed);
        // The other one skips it.
        if (windowFirst) clsGreekLexicon lexicon;
        else openAndCloseWindow();
        QCOMPARE(m_env->messages().prompts().size(), 1);
    }

    void fontNotCopiedWithoutAFontsFolder()
    {
        // A file where the user's data home should be: no fonts folder can be made.
        {
            // Being closed at the end of the block, the file is on disk before the reader starts.
            QFile blocker(m_env->dataHome());
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        {
            QFile font(m_env->programFolder() + QStringLiteral("/Didiradu.ttf"));
            QVERIFY(font.open(QIODevice::WriteOnly));
            font.write("font");
        }
        start(1, 1, false);
        frmGreek* w = openWindow();
        QVERIFY(w);
        QCOMPARE(m_env->messages().prompts(), QStringList{kFontNote});
        // Nothing was copied, so the font cache must not be refreshed either. The window still
        // opens, and the setting below is written all the same, so a failed copy is not tried
        // again at each start.
        QVERIFY(m_env->shellCalls().empty());
        QCOMPARE(fontSetting(), QStringLiteral("installed"));
        QVERIFY(QFileInfo(m_env->dataHome()).isFile());
    }

    // The real Greek New Testament and lexicon beside the real KJV.
    void realData()
    {
        const QString folder = CommandsFixture::biblesFolder(*m_env);
        // Replaces the small fixture files from init(). Where the real databases have not been
        // built, the test is skipped and does not fail.
        if (!CommandsFixture::copyRealBible(QStringLiteral("greek.mdb"), folder)
            || !CommandsFixture::copyRealBible(QStringLiteral("kjv.mdb"), folder))
            QSKIP("greek.mdb or kjv.mdb has not been built");
        start(1, 1);
        frmGreek* w = openWindow();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Greek New Testament:  Matthew Chapter  1"));
        // Matthew 1 has 25 verses, one line each.
        QCOMPARE(lines(w->rtfMain).size(), 25);
        QVERIFY(w->rtfNormal->Text().startsWith(QStringLiteral("Matthew 1:1")));
        const struct {
            const char* caption;
            const char* verse;
        } hits[] = {{"Matthew Chapter  5", "Matthew 5:37  "}, {"Matthew Chapter  28", "Matthew 28:15  "}};
        for (const auto& hit : hits) {
            find(w, QStringLiteral("logos"));
            QCOMPARE(w->windowTitle(), QStringLiteral("Greek New Testament:  ") + QLatin1String(hit.caption));
            QCOMPARE(w->rtfMain->SelText(), QStringLiteral("logos"));
            const QString text = w->rtfMain->Text();
            // Goes back from the hit to the "\r" before it; the verse starts one character later.
            // In the first line there is none, so lastIndexOf() gives -1 and the start becomes 0.
            const int lineStart = int(text.lastIndexOf(u'\r', w->rtfMain->SelStart())) + 1;
            QVERIFY(text.mid(lineStart).startsWith(QLatin1String(hit.verse)));
        }
        // The searches above ended in Matthew 28, so the position is put back to chapter 1 first.
        emit w->tree->nodeClicked(QStringLiteral("40:1"));
        find(w, QStringLiteral("ar"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Greek New Testament:  Matthew Chapter  1"));
        QCOMPARE(marks(w->rtfMain), 23);
        QCOMPARE(lines(w->rtfMain).size(), 25);
        QVERIFY(m_env->messages().prompts().isEmpty());
        const QString shown = w->rtfMain->TextRTF();
        // The pane still carries the 23 marks of "ar", and the miss must leave them as they are.
        find(w, QStringLiteral("zzzq"));
        QCOMPARE(m_env->messages().prompts(), QStringList{kNoMore});
        QCOMPARE(w->rtfMain->TextRTF(), shown);

        // Covers a plain word, a capital, a possessive with its apostrophe and an entry of two
        // words.
        const struct {
            const char* word;
            const char* strong;
        } lookUps[] = {{"love", "25"}, {"Alpha", "1"}, {"Lord's", "2960"}, {"lead captive", "162"}};
        for (const auto& l : lookUps) {
            // A new object for each word, so a number left over from the word before cannot pass
            // the check.
            clsGreekLexicon lexicon;
            const QString rtf = lexicon.PopupGreek(QLatin1String(l.word));
            QCOMPARE(lexicon.strong.toString(), QLatin1String(l.strong));
            // Both halves together demand exactly 27 closing braces at the end; one too many or
            // too few would unbalance the RTF.
            QVERIFY(rtf.endsWith(QString(27, u'}')) && !rtf.endsWith(QString(28, u'}')));
            QVERIFY(!rtf.contains(u'<'));
            if (QLatin1String(l.strong) == QLatin1String("162")) {
                const QString definition = rtf.mid(rtf.indexOf(QStringLiteral("Definition(s):")));
                QCOMPARE(definition.count(QStringLiteral("\\par")), 1);  // the one after the heading
                QVERIFY(definition.contains(QStringLiteral("(like G163)")));
            }
        }
        clsGreekLexicon none;
        // A word without an entry gives this plain sentence, not RTF.
        QCOMPARE(none.PopupGreek(QStringLiteral("zzz")), QStringLiteral("None Found"));
    }
};

// Supplies main() and the application object. The .moc file is included below because the class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_frmGreek)
#include "tst_frmGreek.moc"
