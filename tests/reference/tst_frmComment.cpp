// The commentary window beside a running main window: it follows the
// reader's chapter on every activation, its tree, its forward search that
// wraps, print, e-mail, settings and layout file, and the bad-input cases.
#include "reference/frmComment.h"

#include "MainWindowFixture.h"
#include "WorksFixture.h"
#include "core/Globals.h"
#include "core/frmAddBibles.h"
#include "core/frmEmail.h"
#include "core/objDatabase.h"
#include "platform/controls/KeyedSplitter.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/CommonDialog.h"
#include "support/ReadOnlyFile.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/WindowActivation.h"
#include "reader/WindowRegistry.h"
#include "reader/frmMain.h"
#include "reference/ReadingToolBar.h"
#include "reference/ReferenceWindows.h"
#include "reference/objCommentary.h"
#include "support/UserInput.h"

#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>

namespace {
// Serves twice: openWindow() hands it to RunToolCommand and then asks WindowRegistry for the
// window under the same key. The apostrophe is part of the key, so the text must match to the
// letter.
const QString kTool = QStringLiteral("ID_MathewHenry'sCommentary");
// Shown in the commentary pane for a chapter that has no row, such as 1:4 in the fixture. The
// caption does not change with it.
const QString kNoComment = QStringLiteral("There is no comment for this chapter.");
// The one notice of a search that finds nothing further on; the window is at Genesis 1 afterwards.
const QString kNoMore = QStringLiteral("No more commentaries were found. You have been moved back to the start of the Bible");
}  // namespace

// Drives the commentary window through a real main window. init() writes a four-chapter
// comment.mdb into a new fixture, startReader() starts the reader on Genesis 1, and openWindow()
// runs the tool command and fetches the window from the registry. The tests then act on its tree,
// search box and toolbar, and read back pane texts, captions, settings and the recorded message
// boxes. Dialogs are answered by a CommonDialog responder, which must be set before the click that
// opens the dialog. The reader's place is shared through gDatabase, so a test can move it behind
// the window's back.
class tst_frmComment : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> fx;
    // Path of the built comment.mdb, looked up once for the whole run. An empty path makes
    // realFile() skip.
    QString m_real;

    // Same path that init() writes to. The bad-input test removes or overwrites this file between
    // starting the reader and opening the window.
    QString commentFile() const { return fx->biblesFolder() + QStringLiteral("/comment.mdb"); }
    // Returns null when the fixture Bible cannot be installed, so callers wrap it in QVERIFY. The
    // notices are marked as seen before the start, because tests compare the exact number of
    // message boxes and a start-up notice would add to it.
    frmMain* startReader()
    {
        if (!fx->installFixtureBible()) return nullptr;
        fx->markNoticesSeen();
        return fx->start();
    }
    // Needs startReader() first, since the command goes through the main window. The result is
    // null when no window stayed registered under the tool, which is how
    // missingOrUnreadableFileOpensNothing() sees a refused opening.
    frmComment* openWindow()
    {
        fx->main()->RunToolCommand(kTool);
        return qobject_cast<frmComment*>(WindowRegistry::openWindow(kTool));
    }
    // Moves the reader by running a chapter query on the shared database object, without telling
    // the commentary window. Tests follow it with simulateReturn(), because activation is where
    // the window takes up the reader's chapter.
    static void moveReader(int book, int chapter)
    {
        gDatabase->ExecuteSQL(QStringLiteral("select * from tblMain where book=%1 and chapter=%2").arg(book).arg(chapter));
    }
    // Uses the button and not a direct call, so the click handler is covered too. The search is
    // done when click() returns, and callers read the result at once.
    static void search(frmComment* w, const QString& text)
    {
        w->txtFind->setText(text);
        w->cmdFind->click();
    }

private slots:
    // Runs once, before any fixture exists. The work windows have to be registered before the
    // first RunToolCommand, or the tool would have nothing to open.
    void initTestCase()
    {
        m_real = WorksFixture::builtFile(QStringLiteral("comment.mdb"));
        registerWorkWindows();
    }
    // Runs before each test and each data row, so no row sees settings or files of another. The
    // texts are chosen for the searches: "light" is in 1:1, 1:2 and 2:1 but not in 1:3, "serpent"
    // is in 1:3 alone, and 1:4 has no commentary.
    void init()
    {
        fx = std::make_unique<MainWindowFixture>();
        // The folder has to exist before the database file can be created in it.
        QDir().mkpath(fx->biblesFolder());
        QVERIFY(WorksFixture::writeComment(fx->biblesFolder() + QStringLiteral("/comment.mdb"),
                                           {
                                               {1, 1, QStringLiteral("Genesis one: light.")},
                                               {1, 2, QStringLiteral("Eden's light.")},
                                               {1, 3, QStringLiteral("The serpent.")},
                                               {2, 1, QStringLiteral("Exodus: the LIGHT of Moses.")},
                                           }));
    }
    void cleanup()
    {
        // The responders capture locals of the test by reference, so none may outlive the test
        // that set it.
        CommonDialog::setResponder({});
        // A window left open is deleted while the main window and its environment still exist;
        // only then is the fixture taken down. Tests that never opened one get null here.
        if (QWidget* w = WindowRegistry::openWindow(kTool)) delete w;
        fx.reset();
    }

    // Opening alone must fill both panes and the caption, with no click and no message box.
    void opensOnTheReadersChapter()
    {
        QVERIFY(startReader());
        frmComment* w = openWindow();
        QVERIFY(w);
        // The pane text is the chapter heading, a carriage return as paragraph break, then the
        // commentary. The two spaces before the chapter number belong to the expected text.
        QCOMPARE(w->rtfMain->Text(), QStringLiteral("Genesis Chapter  1\rGenesis one: light."));
        QCOMPARE(w->windowTitle(), QStringLiteral("Bible Commentary: Genesis Chapter  1"));
        // The chapter's first verse and gVersesPerPage verses on, into the next chapters.
        const QString verses = w->rtfVerses->Text();
        QVERIFY2(verses.contains(QStringLiteral("Book1 1:1 text")), qPrintable(verses.left(200)));
        QVERIFY(verses.contains(QStringLiteral("Book1 2:1 text")));
        // The commentary pane is one point larger than the global font size.
        QCOMPARE(w->rtfMain->font().pointSizeF(), double(gFontSize + 1));
        QCOMPARE(w->Toolbar1->keys(), (QStringList{"Save", "Print", "email", "Copy", "Paste", "Delete"}));
        QVERIFY(fx->env().messages().boxes().empty());
    }

    // Chapter nodes have keys of the form "book:chapter", so "1:3" is Genesis 3. Book and
    // testament nodes have keys without a colon and must leave the window as it is.
    void treeClick_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");     // empty: unchanged
        QTest::addColumn<QString>("caption");  // empty: unchanged
        QTest::newRow("chapter") << "1:3" << "Genesis Chapter  3\rThe serpent." << "Bible Commentary: Genesis Chapter  3";
        // The one row where the panes part ways: the commentary is replaced by the notice, while
        // caption and verses stay on the chapter shown before.
        QTest::newRow("chapter without commentary") << "1:4" << kNoComment << "";
        QTest::newRow("book node") << "X2" << "" << "";
        QTest::newRow("testament node") << "Root1" << "" << "";
    }
    // An empty expected value stands for "as before", so the state is read ahead of the click and
    // compared with itself afterwards.
    void treeClick()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        QVERIFY(startReader());
        frmComment* w = openWindow();
        QVERIFY(w);
        const QString before = w->rtfMain->Text(), title = w->windowTitle(), verses = w->rtfVerses->Text();
        w->Tree_NodeClick(key);
        QCOMPARE(w->rtfMain->Text(), text.isEmpty() ? before : text);
        QCOMPARE(w->windowTitle(), caption.isEmpty() ? title : caption);
        // Verses are compared only where the caption stays. For "1:3" they may change, and this
        // test makes no claim about them.
        if (caption.isEmpty()) QCOMPARE(w->rtfVerses->Text(), verses);
    }

    // Each search starts after the commentary shown; past the last match the
    // store's notice, then the first commentary.
    void searchWalksOnAndWraps()
    {
        QVERIFY(startReader());
        frmComment* w = openWindow();
        QVERIFY(w);
        QStringList captions, selected;
        // The window opens on 1:1, so the first search starts behind it and finds 1:2. The second
        // passes over 1:3 and finds "LIGHT" in 2:1, which shows that case is ignored. The third
        // finds nothing after 2:1, gives the notice and lands on 1:1, where the word is selected
        // as well.
        for (int i = 0; i < 3; ++i) {
            search(w, QStringLiteral("light"));
            captions << w->windowTitle();
            selected << w->rtfMain->SelText();
        }
        QCOMPARE(captions, (QStringList{"Bible Commentary: Genesis Chapter  2", "Bible Commentary: Exodus Chapter  1",
                                        "Bible Commentary: Genesis Chapter  1"}));
        QCOMPARE(selected, (QStringList{"light", "LIGHT", "light"}));
        // The whole list is compared: the notice comes once in three searches, and the two plain
        // hits say nothing.
        QCOMPARE(fx->env().messages().prompts(), QStringList{kNoMore});
    }

    // Enter anywhere in the window runs the search through the default
    // button: in the search box, the tree and either pane.
    void enterAnywhereSearches_data()
    {
        // The values name the child widgets that get the focus before Enter is pressed.
        QTest::addColumn<QString>("focus");
        QTest::newRow("search box") << "txtFind";
        QTest::newRow("tree") << "Tree";
        QTest::newRow("verse pane") << "rtfVerses";
        QTest::newRow("commentary pane") << "rtfMain";
    }
    void enterAnywhereSearches()
    {
        QFETCH(QString, focus);
        QVERIFY(startReader());
        frmComment* w = openWindow();
        QVERIFY(w);
        // Focus and key events need a window that is really on screen, so the test waits for it
        // before typing.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        UserInput::typeOver(w->txtFind, QStringLiteral("serpent"));
        QVERIFY(UserInput::pressEnterIn(w, focus));
        QCOMPARE(w->windowTitle(), QStringLiteral("Bible Commentary: Genesis Chapter  3"));
        QCOMPARE(w->rtfMain->SelText(), QStringLiteral("serpent"));
        // Also catches an Enter handled twice: "serpent" is only in 1:3, so a second search would
        // wrap and leave a notice.
        QVERIFY(fx->env().messages().prompts().isEmpty());
    }

    // Both texts are refused before the window moves. A lone "[" opens a character list in a like
    // pattern and is invalid without its "]".
    void searchRefusals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("empty") << "" << "Please enter some text to search for.";
        QTest::newRow("unbalanced bracket") << "[light" << "a \"[\" must be closed with \"]\"";
    }
    void searchRefusals()
    {
        QFETCH(QString, text);
        QFETCH(QString, prompt);
        QVERIFY(startReader());
        frmComment* w = openWindow();
        QVERIFY(w);
        // Leaves the opening chapter first, so that a refusal which reset the window to the
        // reader's chapter would show up in the caption.
        w->Tree_NodeClick(QStringLiteral("1:2"));
        search(w, text);
        // boxes().size() is a size_t, and QCOMPARE wants the same type on both sides.
        QCOMPARE(fx->env().messages().boxes().size(), size_t(1));
        QVERIFY(fx->env().messages().prompts().front().contains(prompt));
        QCOMPARE(fx->env().messages().boxes().front().icon(), int(vbInformation));
        // The window as it was; the next search goes on from there.
        QCOMPARE(w->windowTitle(), QStringLiteral("Bible Commentary: Genesis Chapter  2"));
        // Shows that the search position survived as well. From 1:2 the next "light" is in 2:1;
        // from the start it would have been 1:2 again.
        search(w, QStringLiteral("light"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Bible Commentary: Exodus Chapter  1"));
    }

    // Each print appends a product line to the text in the pane, and the line stays there. Two
    // prints therefore leave two lines; the first is set off from the commentary by an empty
    // paragraph.
    void printTwiceAddsTwoProductLines()
    {
        QVERIFY(startReader());
        frmComment* w = openWindow();
        QVERIFY(w);
        const QString pdf = fx->env().root() + QStringLiteral("/print.pdf");
        int prints = 0;
        // Stands in for the user: it points the printer at a PDF file in the test's own folder and
        // returns true for OK. Any other kind of dialog is declined.
        CommonDialog::setResponder([&](CommonDialog::Kind kind, CommonDialog& dialog) {
            if (kind != CommonDialog::Kind::Print) return false;
            ++prints;
            dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog.printer()->setOutputFileName(pdf);
            return true;
        });
        w->Toolbar1->click(QStringLiteral("Print"));
        w->Toolbar1->click(QStringLiteral("Print"));
        // The second print writes to the same PDF, so the file alone cannot tell one print from
        // two; the counter does.
        QCOMPARE(prints, 2);
        QVERIFY(QFileInfo(pdf).size() > 0);
        const QString text = w->rtfMain->Text();
        QCOMPARE(text.count(QStringLiteral("\rScrivela ")), 2);
        QVERIFY(text.startsWith(QStringLiteral("Genesis Chapter  1\rGenesis one: light.\r\rScrivela ")));
        // No text may remain selected in the pane after printing.
        QCOMPARE(w->rtfMain->SelLength(), 0);
    }

    // The return from the e-mail window is an activation: the reader's
    // chapter comes back, and the search text from the setting.
    void returnShowsTheReadersChapterAgain()
    {
        QVERIFY(startReader());
        frmComment* w = openWindow();
        QVERIFY(w);
        w->Tree_NodeClick(QStringLiteral("2:1"));
        QString mailed;
        // The hook runs when the modal e-mail window comes up and is the place to read its
        // message, before control returns to the commentary window.
        fx->onModal = [&mailed](QWidget* window) {
            if (auto* mail = qobject_cast<frmEmail*>(window)) mailed = mail->Message;
        };
        w->Toolbar1->click(QStringLiteral("email"));
        QCOMPARE(fx->modalWindows, QStringList{"frmEmail"});
        // The message holds the chapter picked in the tree, 2:1, although the caption is back on
        // Genesis 1 by now: the text was taken before the return reset the window.
        QCOMPARE(mailed, QStringLiteral("Exodus Chapter  1\rExodus: the LIGHT of Moses."));
        QCOMPARE(w->windowTitle(), QStringLiteral("Bible Commentary: Genesis Chapter  1"));
        // Any other return to the window does the same.
        w->txtFind->setText(QStringLiteral("typed"));
        // The setting differs from the text typed just above, so the check below can tell which of
        // the two wins on activation.
        SaveSetting(QStringLiteral("options"), QStringLiteral("CommentFind"), QStringLiteral("saved"));
        moveReader(1, 3);
        WindowActivation::simulateReturn(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Bible Commentary: Genesis Chapter  3"));
        QCOMPARE(w->txtFind->text(), QStringLiteral("saved"));
        // A reader's chapter without commentary changes the commentary pane only.
        moveReader(1, 4);
        // 1:4 has no row, so the notice replaces the commentary while the caption still names
        // chapter 3 from the activation before.
        WindowActivation::simulateReturn(w);
        QCOMPARE(w->rtfMain->Text(), kNoComment);
        QCOMPARE(w->windowTitle(), QStringLiteral("Bible Commentary: Genesis Chapter  3"));
    }

    // The rectangle shared with the comparison window, the search text and
    // the layout file are written when the window closes.
    void closingSavesSettingsAndLayout()
    {
        QVERIFY(startReader());
        // The program folder is only read.
        ReadOnlyFile locked(fx->env().programFolder());
        // Settings hold twips, 15 to the pixel here: 9000 opens the window 600 pixels wide, and
        // 720 pixels are saved as 10800.
        SaveSetting(QStringLiteral("options"), QStringLiteral("cMainWidth"), QStringLiteral("9000"));
        frmComment* w = openWindow();
        QVERIFY(w);
        QCOMPARE(w->width(), 600);
        w->resize(720, 480);
        w->txtFind->setText(QStringLiteral("grace"));
        QVERIFY(w->splitter->pane(0)->setTwipsWidth(2000));
        // Read back instead of assuming 2000, as the pane may settle on a slightly different
        // width; the reopened window is compared with the width it really had.
        const long paneWidth = w->splitter->pane(0)->twipsWidth();
        w->close();
        // Read with a key in lower case although it was stored as "cMainWidth", so the lookup must
        // ignore case.
        QCOMPARE(GetSetting(QStringLiteral("options"), QStringLiteral("cmainwidth")), QStringLiteral("10800"));
        QCOMPARE(GetSetting(QStringLiteral("options"), QStringLiteral("CommentFind")), QStringLiteral("grace"));
        QCOMPARE(frmComment::layoutFile(), fx->env().cRoot() + QStringLiteral("/comment.txt"));
        QVERIFY(QFileInfo::exists(frmComment::layoutFile()));
        QVERIFY(QDir(fx->env().programFolder()).isEmpty());
        // Deferred deletes wait for the event loop, which the test never returns to. Running them
        // here destroys the closed window, so the next openWindow() builds a new one from the
        // saved state.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmComment* again = openWindow();
        QVERIFY(again);
        QCOMPARE(again->width(), 720);
        QCOMPARE(again->txtFind->text(), QStringLiteral("grace"));
        // The tolerance of 30 twips is two pixels, for the rounding between twips and pixels.
        QVERIFY(qAbs(again->splitter->pane(0)->twipsWidth() - paneWidth) <= 30);
    }

    // Checks what the window sets on the dialog before showing it, and that a .wpd name is written
    // as rich text.
    void saveDialogProperties()
    {
        QVERIFY(startReader());
        frmComment* w = openWindow();
        QVERIFY(w);
        const QString path = fx->env().root() + QStringLiteral("/comment.wpd");
        QString title, filter, ext, folder;
        int flags = 0;
        // The properties are only copied here and compared after the click. A failing QCOMPARE
        // does a bare return, which would not compile in a lambda that returns bool.
        CommonDialog::setResponder([&](CommonDialog::Kind, CommonDialog& d) {
            title = d.DialogTitle, filter = d.Filter, ext = d.DefaultExt, folder = d.InitDir, flags = d.Flags;
            d.FileName = path;
            return true;
        });
        w->Toolbar1->click(QStringLiteral("Save"));
        QCOMPARE(title, QStringLiteral("Save As (Export)"));
        QCOMPARE(ext, QStringLiteral("doc"));
        QCOMPARE(folder, fx->env().documentsFolder());
        QCOMPARE(filter, QStringLiteral("Microsoft Word (*.doc)|*.doc|Plain Text (*.txt)|*.txt|WordPerfect (*.wpd)|*.wpd|"
                                        "Rich Text (*.rtf)|*.rtf"));
        QCOMPARE(flags, 6);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("{\\rtf"));
        QVERIFY(fx->env().messages().prompts().isEmpty());
    }

    // A bare name gets the dialog's "doc"; a folder in the file's place is
    // told once, naming the file.
    void saveAsTyped()
    {
        QVERIFY(startReader());
        frmComment* w = openWindow();
        QVERIFY(w);
        const QString root = fx->env().root();
        // Captured by reference, so assigning a new path further down changes the answer for the
        // second save without setting a new responder.
        QString typed = root + QStringLiteral("/henry");
        CommonDialog::setResponder([&](CommonDialog::Kind, CommonDialog& d) {
            d.FileName = typed;
            return true;
        });
        w->Toolbar1->click(QStringLiteral("Save"));
        // "henry" has no extension and becomes "henry.doc"; no file may appear under the bare
        // name.
        QVERIFY(QFileInfo(root + QStringLiteral("/henry.doc")).size() > 0);
        QVERIFY(!QFileInfo::exists(typed));
        QVERIFY(fx->env().messages().prompts().isEmpty());
        typed = root + QStringLiteral("/taken.rtf");
        // Makes a folder with the name of the target file, a write failure that works the same on
        // any platform.
        QVERIFY(QDir().mkpath(typed));
        w->Toolbar1->click(QStringLiteral("Save"));
        CommonDialog::setResponder({});
        QCOMPARE(fx->env().messages().prompts().size(), 1);
        QVERIFY(fx->env().messages().prompts().front().contains(typed));
        // The failed save must leave the folder in place, not replace it with a file.
        QVERIFY(QFileInfo(typed).isDir());
    }

    // No Bible open: the commentary shows, the verses stay empty.
    void withoutBibleTheVersesStayEmpty()
    {
        QVERIFY(startReader());
        // A database object on which no Bible was ever opened. The window reads the global
        // pointer, so the pointer is swapped and later put back.
        objDatabase none;
        objDatabase* reader = gDatabase;
        gDatabase = &none;
        {
            // Built directly, not through the main window, and in its own block, so that it is
            // destroyed before the reader's database is put back.
            frmComment w;
            QVERIFY(!w.gaveUp());
            w.show();
            QCOMPARE(w.rtfMain->Text(), QStringLiteral("Genesis Chapter  1\rGenesis one: light."));
            QCOMPARE(w.rtfVerses->Text(), QString());
        }
        gDatabase = reader;
    }

    // Whatever is wrong with the file, there is one box and no window. Only a missing file brings
    // an offer; for an unreadable one it is enough that the message names comment.mdb.
    void missingOrUnreadableFileOpensNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QStringList>("modal");
        const QString offer = QStringLiteral(
            "The Matthew Henry Commentary Free Plug-in is not installed. Would you like to automatically add it?");
        QTest::newRow("missing, yes") << "missing" << int(vbYes) << offer << QStringList{"frmAddBibles"};
        QTest::newRow("missing, no") << "missing" << int(vbNo) << offer << QStringList{};
        QTest::newRow("damaged") << "damaged" << int(vbOK) << "comment.mdb" << QStringList{};
        QTest::newRow("without its table") << "table" << int(vbOK) << "comment.mdb" << QStringList{};
    }
    void missingOrUnreadableFileOpensNothing()
    {
        QFETCH(QString, file);
        QFETCH(int, answer);
        QFETCH(QString, prompt);
        QFETCH(QStringList, modal);
        QVERIFY(startReader());
        // The file is spoiled after the reader has started and before the window is asked for, so
        // that the failure belongs to the window's own opening.
        if (file == QLatin1String("missing")) QVERIFY(QFile::remove(commentFile()));
        if (file == QLatin1String("damaged")) QVERIFY(WorksFixture::writeDamaged(commentFile()));
        if (file == QLatin1String("table")) QVERIFY(WorksFixture::writeWithoutTable(commentFile()));
        // The answer must be in place before openWindow(), because the box comes up inside that
        // call.
        fx->env().messages().answer(answer);
        QVERIFY(!openWindow());
        QCOMPARE(fx->env().messages().boxes().size(), size_t(1));
        QVERIFY(fx->env().messages().prompts().front().contains(prompt));
        // Only "yes" to the offer leads to the add window. The hook adds no file, so even then the
        // commentary window does not open.
        QCOMPARE(fx->modalWindows, modal);
    }

    // The main window's tools open the three windows, one instance each.
    void toolsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("window");
        QTest::newRow("Strong's") << "ID_Strong'sReference" << "frmStrong";
        QTest::newRow("Easton's") << "ID_Easton'sDictionary" << "frmEaston";
        QTest::newRow("commentary") << kTool << "frmComment";
    }
    void toolsOpenTheirWindows()
    {
        QFETCH(QString, tool);
        QFETCH(QString, window);
        // init() writes only comment.mdb; the other two windows need their own files before their
        // tool is run.
        QVERIFY(WorksFixture::writeStrongs(fx->biblesFolder() + QStringLiteral("/strongs.mdb"),
                                           {{QStringLiteral("ab"), 1, QStringLiteral("Hebrew H1: father")}}));
        QVERIFY(WorksFixture::writeEaston(fx->biblesFolder() + QStringLiteral("/easton.mdb"),
                                          {{QStringLiteral("Aaron"), QStringLiteral("The eldest son.")}}));
        QVERIFY(startReader());
        fx->main()->RunToolCommand(tool);
        QWidget* opened = WindowRegistry::openWindow(tool);
        QVERIFY(opened);
        QCOMPARE(QString::fromLatin1(opened->metaObject()->className()), window);
        QVERIFY(opened->isVisible());
        // A second run of the same tool must bring back the same object, not a second window.
        fx->main()->RunToolCommand(tool);
        QCOMPARE(WindowRegistry::openWindow(tool), opened);
        QVERIFY(fx->env().messages().boxes().empty());
        // cleanup() deletes only the commentary window, so the Strong's and Easton's windows have
        // to go here, while the fixture still exists.
        delete opened;
    }

    // The same window on the full text, where a commentary has several paragraphs and headings. It
    // runs only where the file has been built.
    void realFile()
    {
        if (m_real.isEmpty()) QSKIP("comment.mdb has not been built into the data folder");
        QVERIFY(WorksFixture::install(m_real, fx->biblesFolder()));
        QVERIFY(startReader());
        frmComment* w = openWindow();
        QVERIFY(w);
        const QString text = w->rtfMain->Text();
        QVERIFY(text.startsWith(QStringLiteral("Genesis Chapter  1\rGenesis is a name taken from the Greek")));
        QVERIFY(text.contains(QStringLiteral("\rVerses 1-2\r")));
        QVERIFY(text.contains(QStringLiteral("\rGod creates heaven and earth. (1-2)\r")));
        w->Tree_NodeClick(QStringLiteral("3:19"));
        QVERIFY(w->rtfMain->Text().contains(QStringLiteral("ceremonial precepts")));
        // The search starts behind 3:19 and no later chapter has the phrase, so it ends with the
        // notice and Genesis 1.
        search(w, QStringLiteral("ceremonial precepts in this chapter"));
        QCOMPARE(fx->env().messages().prompts(), QStringList{kNoMore});
        QCOMPARE(w->windowTitle(), QStringLiteral("Bible Commentary: Genesis Chapter  1"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(tst_frmComment)
#include "tst_frmComment.moc"
