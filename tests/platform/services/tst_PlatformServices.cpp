/*
 * Exercises the platform services: path mapping, message boxes, file dialogs, user files, colours,
 * twips and file listing. A test that creates a TestEnv gets folders of its own and scripted
 * message boxes; the box tests without one raise real QMessageBox windows and answer them through
 * a hook. Table-driven tests come in pairs: the _data method fills rows, and Qt Test runs the
 * method of the same name once per row, which fetches the columns by name. The box hook, the
 * dialog responder and the test dpi are static state shared by the whole process, so a test that
 * sets one clears it before it ends.
 */
#include "platform/services/AppPaths.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/FileSystem.h"
#include "platform/services/MessageService.h"
#include "platform/services/QuotedText.h"
#include "platform/services/Twips.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>
#include <QtTest>

namespace {
// What a real box was like when it was shown.
struct ShownBox {
    QString prompt;
    // Compared only as a pointer once the box has closed, so the window it names has to outlive
    // the check.
    QWidget* owner = nullptr;
    // The frame in screen coordinates, which is what a top-level window's frameGeometry() gives,
    // so it compares directly with the owner's frame.
    QRect geometry;
};

// Real boxes shown (not modal) and answered with a click on their first button.
class BoxWatch {
public:
    // The hook captures this, so the object must stay where it was built. The hook is one static
    // slot: a second watch alive at the same time would replace the first one's hook.
    BoxWatch()
    {
        MessageService::setBoxHook([this](QMessageBox& box) {
            // Copied before the click, because the click closes the box and its state is gone
            // afterwards.
            shown.push_back({box.text(), box.parentWidget(), box.frameGeometry()});
            QTest::mouseClick(box.buttons().front(), Qt::LeftButton);
        });
    }
    // Clearing the hook here also covers a failed check, since QCOMPARE and QVERIFY return from
    // the test method early.
    ~BoxWatch() { MessageService::setBoxHook({}); }
    std::vector<ShownBox> shown;
};

// The caller owns the window, which disappears with the pointer. Activation is only requested
// here; the window system grants it later, so a caller that depends on it has to wait for it.
std::unique_ptr<QWidget> programWindow(const QRect& geometry)
{
    auto w = std::make_unique<QWidget>();
    w->setGeometry(geometry);
    w->show();
    w->activateWindow();
    return w;
}
}  // namespace

class tst_PlatformServices : public QObject {
    Q_OBJECT
private slots:
    // A typed text in a message: whole up to 60 characters, else its first
    // 60 and "…", never cutting a character of two code units in half.
    void quotedTextIsBrief_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("quoted");
        const QString sixty(60, QLatin1Char('a'));
        const QString clef = QString::fromUcs4(U"\U0001D11E");  // two code units
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("sixty") << sixty << sixty;
        // One character over the limit: the "b" goes and the ellipsis comes on top of the 60, so
        // the result is 61 code units long.
        QTest::newRow("sixty-one") << sixty + "b" << sixty + QChar(0x2026);
        QTest::newRow("100,000") << QString(100000, QLatin1Char('x')) << QString(60, QLatin1Char('x')) + QChar(0x2026);
        // The clef takes code units 60 and 61, so a plain cut after 60 would leave half of it. The
        // whole character is dropped instead, leaving 59 letters and the ellipsis.
        QTest::newRow("pair across the cut") << QString(59, QLatin1Char('a')) + clef + "zz"
                                             << QString(59, QLatin1Char('a')) + QChar(0x2026);
    }
    void quotedTextIsBrief()
    {
        QFETCH(QString, text);
        QFETCH(QString, quoted);
        QCOMPARE(QuotedText::brief(text), quoted);
    }

    void folderMapping_data()
    {
        QTest::addColumn<QString>("oldPath");
        QTest::addColumn<QString>("under");   // which root
        // What follows the root in the result; a trailing separator in the old path is kept, and
        // one that was not there is not added.
        QTest::addColumn<QString>("rest");
        QTest::newRow("c bibles") << "c:\\bibles\\" << "c" << "/bibles/";
        QTest::newRow("d bibles") << "d:\\bibles" << "d" << "/bibles";
        // The drive letter matches in either case, while the rest of the path keeps its own case.
        QTest::newRow("upper C") << "C:\\Scrivela" << "c" << "/Scrivela";
        QTest::newRow("documents") << "c:\\my documents\\x.txt" << "documents" << "/x.txt";
        QTest::newRow("documents upper") << "C:\\My Documents" << "documents" << "";
        QTest::newRow("c root") << "c:\\" << "c" << "/";
        QTest::newRow("documents folder name only") << "c:\\my documents\\" << "documents" << "/";
        // The documents folder matches only as a whole path component. Comparing just the first
        // characters would send this path, and the file name in the next row, to the documents
        // root.
        QTest::newRow("longer name is no documents") << "c:\\my documentsX\\y.txt" << "c" << "/my documentsX/y.txt";
        QTest::newRow("documents as a file name") << "c:\\my documents.txt" << "c" << "/my documents.txt";
    }
    void folderMapping()
    {
        // Has to exist before map() is called, because the expected roots are the folders it sets
        // up.
        TestEnv env;
        QFETCH(QString, oldPath);
        QFETCH(QString, under);
        QFETCH(QString, rest);
        QString root = under == "c" ? env.cRoot() : under == "d" ? env.dRoot() : env.documentsFolder();
        QCOMPARE(AppPaths::map(oldPath), root + rest);
    }
    void otherPathsKeepTheirName()
    {
        TestEnv env;
        // A path with no drive letter gets no new root; only its backslashes become slashes.
        QCOMPARE(AppPaths::map("/tmp/a\\b"), QString("/tmp/a/b"));
        QCOMPARE(AppPaths::programFolder(), env.programFolder());
    }
    void scriptedMessagesRecordAndAnswer()
    {
        TestEnv env;
        // Queues a single answer. The first box uses it up, and the two boxes after it fall back
        // to their first button.
        env.messages().answer(vbNo);
        QCOMPARE(MsgBox("Add it?", vbYesNo + vbQuestion), int(vbNo));
        QCOMPARE(MsgBox("Done", vbInformation, "Title"), int(vbOK));  // queue empty: first button
        QCOMPARE(MsgBox("Sure?", vbYesNoCancel), int(vbYes));
        QCOMPARE(env.messages().boxes().size(), size_t(3));
        // One style number carries both the buttons and the icon; the record splits vbYesNo +
        // vbQuestion back into its two parts.
        QCOMPARE(env.messages().boxes()[0].icon(), int(vbQuestion));
        QCOMPARE(env.messages().boxes()[0].buttons(), int(vbYesNo));
        // The first call passed no title, so the default one is recorded.
        QCOMPARE(env.messages().boxes()[0].title, QString("Scrivela"));
        QCOMPARE(env.messages().boxes()[1].title, QString("Title"));
    }
    void realBoxShowsThePromptAsPlainText_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("buttons");
        // 0 means that the style asks for no default button.
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("icon");
        QTest::newRow("OK") << int(vbOKOnly) << int(QMessageBox::Ok) << 0 << int(QMessageBox::NoIcon);
        // vbDefaultButton2 counts along the style's own buttons: the second of Yes and No is No.
        QTest::newRow("yes no, second default") << int(vbYesNo + vbQuestion + vbDefaultButton2)
                                                << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::No)
                                                << int(QMessageBox::Question);
        QTest::newRow("yes no cancel") << int(vbYesNoCancel + vbExclamation)
                                       << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) << 0
                                       << int(QMessageBox::Warning);
        QTest::newRow("yes no cancel, third default")
            << int(vbYesNoCancel + vbExclamation + vbDefaultButton3)
            << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) << int(QMessageBox::Cancel)
            << int(QMessageBox::Warning);
        QTest::newRow("critical OK") << int(vbCritical + vbOKOnly) << int(QMessageBox::Ok) << 0
                                     << int(QMessageBox::Critical);
        QTest::newRow("retry cancel") << int(vbRetryCancel + vbInformation)
                                      << int(QMessageBox::Retry | QMessageBox::Cancel) << 0
                                      << int(QMessageBox::Information);
    }
    void realBoxShowsThePromptAsPlainText()
    {
        QFETCH(int, style);
        QFETCH(int, buttons);
        QFETCH(int, defaultButton);
        QFETCH(int, icon);
        // the box is set up but never shown
        QMessageBox box;
        MessageBoxRequest r;
        // Markup, an ampersand and a line break all have to arrive unchanged. With Qt's automatic
        // text format the tags would be taken as rich text and vanish from view.
        r.prompt = QStringLiteral("<b>Genesis</b> & <i>1:1</i>\nnot found");
        r.style = style;
        MessageService::prepare(box, r);
        QCOMPARE(box.textFormat(), Qt::PlainText);
        QCOMPARE(box.text(), r.prompt);
        QCOMPARE(int(box.standardButtons()), buttons);
        QCOMPARE(int(box.icon()), icon);
        // defaultButton() is null when none was set, which is turned into the table's 0.
        QCOMPARE(box.defaultButton() ? int(box.standardButton(box.defaultButton())) : 0, defaultButton);
        QVERIFY(!box.windowTitle().isEmpty());
        r.title = QStringLiteral("Own title");
        // Preparing the same box again must replace the default title checked just above.
        MessageService::prepare(box, r);
        QCOMPARE(box.windowTitle(), QStringLiteral("Own title"));
    }
    // A real box opens over the window it belongs to: the one passed in,
    // the active window, or the window active last when none is active
    // (as between two boxes in a row).
    void realBoxOpensOverItsWindow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("active window") << "active";
        QTest::newRow("window passed in") << "passed";
        QTest::newRow("two boxes in a row") << "two";
        QTest::newRow("none active after a dialog closed") << "none active";
    }
    void realBoxOpensOverItsWindow()
    {
        QFETCH(QString, how);
        // The windows lie apart: the left one's content ends at x = 319 and the right one's starts
        // at x = 420. A box centred on one therefore cannot pass as centred on the other.
        auto left = programWindow(QRect(20, 20, 300, 200));
        auto right = programWindow(QRect(420, 250, 360, 300));
        // Activation arrives asynchronously. Without the wait, the left window might still be the
        // active one when the first box looks for its owner.
        QVERIFY(QTest::qWaitForWindowActive(right.get()));
        BoxWatch watch;
        QWidget* owner = right.get();
        if (how == QLatin1String("active")) {
            MsgBox(QStringLiteral("One"), vbInformation);
        } else if (how == QLatin1String("passed")) {
            // A child widget is passed, not a window, and it sits in the window that is not
            // active. The box must find the field's top-level window and prefer it to the active
            // one.
            auto* field = new QLineEdit(left.get());
            MessageBoxRequest r;
            r.prompt = QStringLiteral("One");
            MessageService::show(r, field);
            owner = left.get();
        } else if (how == QLatin1String("two")) {
            MsgBox(QStringLiteral("One"), vbInformation);
            // Follows directly on the first box's closing, when activation may not have returned
            // to the program window; the owner must still be the right window.
            MsgBox(QStringLiteral("Two"), vbInformation);
        } else {
            {
                // The inner block destroys the dialog before the message is shown. The window
                // active last is then gone, and the box must go to the program window rather than
                // to a dead dialog.
                QDialog dialog(right.get());
                dialog.show();
                dialog.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&dialog));
            }
            // The window system has not handed the activation back yet.
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            QApplication::setActiveWindow(nullptr);
            QT_WARNING_POP
            QCOMPARE(QApplication::activeWindow(), nullptr);
            MsgBox(QStringLiteral("One"), vbInformation);
        }
        // Without this check, an empty list would skip the loop and none of its comparisons would
        // run.
        QVERIFY(!watch.shown.empty());
        for (const ShownBox& box : watch.shown) {
            QCOMPARE(box.owner, owner);
            // Only the centre has to lie inside the owner, so the box may be larger than the
            // window it belongs to.
            QVERIFY2(owner->frameGeometry().contains(box.geometry.center()),
                     qPrintable(box.prompt + QStringLiteral(" at %1,%2").arg(box.geometry.center().x()).arg(box.geometry.center().y())));
        }
        QCOMPARE(watch.shown.size(), how == QLatin1String("two") ? size_t(2) : size_t(1));
    }
    void realBoxAnswersTheButtonClicked()
    {
        // Clicks No instead of the first button, so the result shows that the answer follows the
        // click and is translated to the vb constant.
        MessageService::setBoxHook([](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::No), Qt::LeftButton); });
        QCOMPARE(MsgBox(QStringLiteral("Sure?"), vbYesNo + vbQuestion), int(vbNo));
        MessageService::setBoxHook({});
    }
    void dialogResponderAndCancel()
    {
        CommonDialog dlg;
        dlg.FileName = "old";
        // Takes the place of the dialog window: true means accepted, with the name left in
        // FileName, and false means cancelled.
        CommonDialog::setResponder([](CommonDialog::Kind k, CommonDialog& d) {
            if (k == CommonDialog::Kind::Save) { d.FileName = "/tmp/x.rtf"; return true; }
            return false;
        });
        QVERIFY(dlg.ShowSave());
        QCOMPARE(dlg.FileName, QString("/tmp/x.rtf"));
        QVERIFY(!dlg.ShowOpen());
        QCOMPARE(dlg.FileName, QString());  // a cancel reports an empty name
        CommonDialog::setResponder({});
    }
    // The name as typed goes through the responder as through the real
    // dialog, and gets the default extension there.
    void typedNameGetsTheDefaultExtension_data()
    {
        QTest::addColumn<QString>("typed");       // empty: cancelled
        QTest::addColumn<QString>("defaultExt");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no extension") << "/tmp/toppane" << "doc" << "/tmp/toppane.doc";
        QTest::newRow("default with its dot") << "/tmp/toppane" << ".doc" << "/tmp/toppane.doc";
        // A bare trailing dot counts as no extension, and the result has one dot, not two.
        QTest::newRow("a trailing dot") << "/tmp/toppane." << "doc" << "/tmp/toppane.doc";
        QTest::newRow("own extension kept") << "/tmp/toppane.txt" << "doc" << "/tmp/toppane.txt";
        QTest::newRow("unknown extension kept") << "/tmp/toppane.xyz" << "doc" << "/tmp/toppane.xyz";
        // The dot is looked for in the file name alone; searching the whole path would take
        // "folder/toppane" for an extension and add nothing.
        QTest::newRow("a dot in the folder only") << "/tmp/my.folder/toppane" << "doc" << "/tmp/my.folder/toppane.doc";
        QTest::newRow("no default extension") << "/tmp/toppane" << "" << "/tmp/toppane";
        QTest::newRow("cancelled") << "" << "doc" << "";
    }
    void typedNameGetsTheDefaultExtension()
    {
        QFETCH(QString, typed);
        QFETCH(QString, defaultExt);
        QFETCH(QString, saved);
        CommonDialog dlg;
        dlg.DefaultExt = defaultExt;
        CommonDialog::setResponder([typed](CommonDialog::Kind, CommonDialog& d) {
            d.FileName = typed;
            return !typed.isEmpty();
        });
        // saved is empty in the cancelled row only, so it also gives the expected return value.
        QCOMPARE(dlg.ShowSave(), !saved.isEmpty());
        QCOMPARE(dlg.FileName, saved);
        // An opened file is the one chosen, whatever its name.
        QCOMPARE(dlg.ShowOpen(), !typed.isEmpty());
        // DefaultExt is still "doc" here, yet "/tmp/toppane" stays as it is: the extension is
        // added on saving, not on opening.
        QCOMPARE(dlg.FileName, typed);
        CommonDialog::setResponder({});
    }
    // The real dialog, answered from its own event loop: it starts in an
    // existing folder with an empty name box, and the typed name gets the
    // default extension.
    void realSaveDialog_data()
    {
        QTest::addColumn<bool>("documentsThere");
        QTest::newRow("documents folder") << true;
        QTest::newRow("no documents folder") << false;
    }
    void realSaveDialog()
    {
        QFETCH(bool, documentsThere);
        TestEnv env;
        if (!documentsThere) QVERIFY(QDir(env.documentsFolder()).removeRecursively());
        // The expected start is worked out apart from InitDir, which goes through map() and its
        // fallback to the home folder.
        const QString start = documentsThere ? env.documentsFolder() : QDir::homePath();
        CommonDialog dlg;
        dlg.DefaultExt = "doc";
        dlg.Filter = "Microsoft Word (*.doc)|*.doc|Plain Text (*.txt)|*.txt";
        dlg.InitDir = AppPaths::map("c:\\my documents");
        // The "unset" mark tells an empty name box from one that was not found, since only a found
        // box overwrites it.
        QString startedIn, nameBox = "unset";
        // Queued before ShowSave(), which blocks until the dialog closes; the timer fires inside
        // the dialog's own event loop. Capturing by reference works because these locals outlive
        // that call.
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!shown) return;
            startedIn = shown->directory().absolutePath();
            // This is the object name of the name box inside Qt's own file dialog. A native system
            // dialog has no such child widget.
            if (auto* edit = shown->findChild<QLineEdit*>("fileNameEdit")) nameBox = edit->text();
            // The start folder and the name box have been read by now; changing them earlier would
            // spoil both readings.
            shown->setDirectory(env.cRoot());
            shown->selectFile("toppane");
            // accept() is protected in QFileDialog but public in QDialog, hence the cast. The call
            // is virtual, so QFileDialog's own version still runs.
            static_cast<QDialog*>(shown)->accept();  // as the Save button does
        });
        QVERIFY(dlg.ShowSave());
        QCOMPARE(startedIn, QDir(start).absolutePath());
        QCOMPARE(nameBox, QString());
        QCOMPARE(dlg.FileName, env.cRoot() + "/toppane.doc");
    }
    // Without a documents folder, "c:\my documents" and the dialogs' start
    // fall back to the home folder, which exists.
    void missingDocumentsFolderIsTheHomeFolder()
    {
        TestEnv env;
        QCOMPARE(AppPaths::documentsFolder(), env.documentsFolder());
        // a dialog with no folder of its own starts in the documents folder,
        // not in the process's working folder
        QCOMPARE(CommonDialog().startFolder(), env.documentsFolder());
        // Removed halfway through the test, so the checks below show that the folder is looked up
        // on each call and not remembered from the first.
        QVERIFY(QDir(env.documentsFolder()).removeRecursively());
        QCOMPARE(CommonDialog().startFolder(), QDir::homePath());
        QCOMPARE(AppPaths::documentsFolder(), QDir::homePath());
        QCOMPARE(AppPaths::map("c:\\my documents"), QDir::homePath());
        QVERIFY(QFileInfo(QDir::homePath()).isDir());
        CommonDialog dlg;
        dlg.InitDir = AppPaths::map("c:\\my documents");
        QCOMPARE(dlg.startFolder(), QDir::homePath());
        // A start folder that does not exist is passed over. The documents folder is gone as well,
        // so the home folder is what remains.
        dlg.InitDir = env.root() + "/gone";
        QCOMPARE(dlg.startFolder(), QDir::homePath());
        dlg.InitDir = env.cRoot();
        QCOMPARE(dlg.startFolder(), env.cRoot());
    }
    // The user's files are written in the user's data folder and read from
    // there first, then from the program folder.
    void userFilesLiveInTheDataFolder_data()
    {
        QTest::addColumn<bool>("inDataFolder");
        QTest::addColumn<bool>("inProgramFolder");
        QTest::addColumn<QString>("readFrom");   // "c" or "program"
        // With no file in either place, the path to read is still the one in the data folder, so
        // callers get a usable name and not an empty one.
        QTest::newRow("nowhere yet") << false << false << "c";
        QTest::newRow("the user's own") << true << false << "c";
        QTest::newRow("only one put in the program folder") << false << true << "program";
        QTest::newRow("the user's own before the program's") << true << true << "c";
    }
    void userFilesLiveInTheDataFolder()
    {
        QFETCH(bool, inDataFolder);
        QFETCH(bool, inProgramFolder);
        QFETCH(QString, readFrom);
        TestEnv env;
        // The contents do not matter to the checks, which compare paths; the file only has to
        // exist.
        if (inDataFolder) QVERIFY(FileSystem::writeText(env.cRoot() + "/main.txt", "own"));
        if (inProgramFolder) QVERIFY(FileSystem::writeText(env.programFolder() + "/main.txt", "program"));
        // The same in all four rows: the path for writing does not depend on which files exist.
        QCOMPARE(AppPaths::userFile("main.txt"), env.cRoot() + "/main.txt");
        const QString root = readFrom == "c" ? env.cRoot() : env.programFolder();
        QCOMPARE(AppPaths::readableUserFile("main.txt"), root + "/main.txt");
    }
    void userFileMakesTheDataFolder()
    {
        TestEnv env;
        QVERIFY(QDir(env.cRoot()).removeRecursively());
        // Asking for the path is enough to create the missing data folder again, so a caller can
        // write to it at once.
        QCOMPARE(AppPaths::userFile("query.txt"), env.cRoot() + "/query.txt");
        QVERIFY(QFileInfo(env.cRoot()).isDir());
        QVERIFY(QDir(env.programFolder()).isEmpty());
    }
    void colourNumbers()
    {
        // Red is in the lowest byte and blue in the highest of the three: 10485760 is 160 * 65536,
        // so blue is 160 and the others are 0.
        QCOMPARE(CommonDialog::toQColor(10485760), QColor(0, 0, 160));
        QCOMPARE(CommonDialog::fromQColor(QColor(1, 2, 3)), 1L + 2 * 256 + 3 * 65536);
    }
    void twipsAt96Dpi()
    {
        Twips::setDpiForTests(96);
        // An inch has 1440 twips, and 1440 / 96 = 15.
        QCOMPARE(Twips::perPixel(), 15.0);
        QCOMPARE(Twips::toPixels(1500), 100);
        QCOMPARE(Twips::fromPixels(100), 1500L);
        // Each value is divided by 15: 120 gives 8, 600 gives 40, 8655 gives 577 and 615 gives 41.
        QCOMPARE(Twips::rect(120, 600, 8655, 615), QRect(8, 40, 577, 41));
        // A negative position is kept, -25500 / 15 = -1700, but a negative width or height becomes
        // 0.
        QCOMPARE(Twips::rect(0, -25500, -30, -1), QRect(0, -1700, 0, 0));
        Twips::setDpiForTests(0);
    }
    void listingIsSortedAndFiltered()
    {
        TestEnv env;
        // Written out of order and in mixed case, so neither the sorting nor the case-blind filter
        // can pass by chance.
        for (QString n : {"b.mdb", "A.MDB", "c.txt", "a2.mdb"}) FileSystem::writeText(env.cRoot() + "/" + n, "x");
        // A folder whose name fits the pattern must not appear among the files.
        QDir().mkpath(env.cRoot() + "/dir.mdb");
        // "A.MDB" comes before "a2.mdb" because the dot sorts before the digit 2.
        QCOMPARE(FileSystem::listFiles(env.cRoot(), "*.mdb"), QStringList({"A.MDB", "a2.mdb", "b.mdb"}));
        QCOMPARE(FileSystem::fileSize(env.cRoot() + "/b.mdb"), qint64(1));
        // A missing file gives -1, which keeps it apart from an empty file of size 0.
        QCOMPARE(FileSystem::fileSize(env.cRoot() + "/none"), qint64(-1));
    }
};

// Supplies main() with a QApplication, which the widgets above need. The .moc include after it is
// required because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(tst_PlatformServices)
#include "tst_PlatformServices.moc"
