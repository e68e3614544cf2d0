// The Easton's window on a small file (the notice and the retries, the
// list, save and print) and on the built "easton.mdb" when it is there.
#include "reference/frmEaston.h"

#include "WorksFixture.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/MessageService.h"
#include "platform/services/SettingsStore.h"
#include "reference/ReadingToolBar.h"
#include "reference/objEaston.h"
#include "reader/ModalRunner.h"
#include "support/TestEnv.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>

namespace {
// The second notice, given when the shortened forms of the text find nothing either. The list is
// empty afterwards.
const QString kNone = QStringLiteral("No close matches found.");

// Builds the first notice exactly as the window words it, so tests can compare whole prompts.
QString notFound(const QString& text)
{
    // A text of exactly 60 characters is quoted whole; one of 61 is cut to 60 plus the ellipsis.
    const QString quoted = text.size() > 60 ? text.left(60) + QChar(0x2026) : text;  // 60 characters, then "…"
    return "'" + quoted + "' was not found.\r\rA list of close matches will be displayed.";
}

// Returns the names in row order, so comparisons cover the order of the list as well as its
// content.
QStringList names(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}
}  // namespace

// Drives the Easton's window on its own, without a main window. init() makes a TestEnv and writes
// 58 articles into its easton.mdb; openWindow() builds the window, which reads that file, and
// search() types and clicks. The tests then compare the article pane, the list and the prompts
// recorded by the environment. Windows are held by the test function, so they are gone before
// cleanup() takes the environment away.
class tst_frmEaston : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    // Path of the built easton.mdb; when it is empty, realFile() skips.
    QString m_real;

    // Lies under the environment's root, so it is valid only between init() and cleanup().
    QString biblesFolder() const { return m_env->cRoot() + QStringLiteral("/bibles"); }
    // Returns the window even when it gave up on its file, only not shown, so that a test can ask
    // gaveUp(). The caller owns it.
    std::unique_ptr<frmEaston> openWindow()
    {
        auto window = std::make_unique<frmEaston>();
        if (!window->gaveUp()) window->show();
        return window;
    }
    // Goes through the button, as a user would; article, list and prompts are up to date when it
    // returns.
    static void search(frmEaston& w, const QString& text)
    {
        w.txtEaston->setText(text);
        w.cmdEaston->click();
    }

private slots:
    // Looked up once, before any TestEnv exists.
    void initTestCase() { m_real = WorksFixture::builtFile(QStringLiteral("easton.mdb")); }
    // Writes three names that begin with "A" and 55 that begin with "Bethel", more than the 50 the
    // list takes. "X" begins no name, which the failing searches rely on.
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        QDir().mkpath(biblesFolder());
        QList<WorksFixture::Article> rows = {
            {QStringLiteral("Aaron"), QStringLiteral("The eldest son.")},
            {QStringLiteral("Abba"), QStringLiteral("Father.")},
            {QStringLiteral("Abraham"), QStringLiteral("Father of a multitude.")},
        };
        // The number is padded to two digits so that name order is number order; without the zero,
        // "Bethel 10" would sort before "Bethel 2".
        for (int i = 1; i <= 55; ++i) rows.append({QStringLiteral("Bethel %1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Place.")});
        QVERIFY(WorksFixture::writeEaston(biblesFolder() + QStringLiteral("/easton.mdb"), rows));
    }
    void cleanup()
    {
        // The responders capture locals of the test by reference and must not outlive it.
        CommonDialog::setResponder({});
        ModalRunner::setHook({});
        m_env.reset();
    }

    // The window opens with the first article and a full list. From Aaron, 50 of the 58 names fit,
    // so the list ends at "Bethel 47".
    void opensOnA()
    {
        auto w = openWindow();
        QCOMPARE(w->txtDescription->Text(), QStringLiteral("Aaron: \rThe eldest son."));
        const QStringList listed = names(w->lstEaston);
        QCOMPARE(listed.size(), 50);
        QCOMPARE(listed.mid(0, 4), (QStringList{"Aaron", "Abba", "Abraham", "Bethel 01"}));
        QVERIFY(m_env->messages().boxes().empty());
        QCOMPARE(w->Toolbar1->keys(), (QStringList{"Save", "Print", "email", "Copy", "Paste", "Delete"}));
    }

    // A text that begins no name is told once and then tried again shortened. "Bethelite" finds
    // Bethel 01 by its first five characters, "Bethe"; "Azariah" fails with "Azari" and finds
    // Aaron by "A". When one character fails too, the second notice follows.
    void populate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("prompts");
        QTest::addColumn<QString>("article");  // empty: the one shown before stays
        QTest::addColumn<QStringList>("first");
        QTest::newRow("found") << "abr" << QStringList{} << "Abraham: \rFather of a multitude." << QStringList{"Abraham", "Bethel 01"};
        QTest::newRow("prefix of five") << "Bethelite" << QStringList{notFound("Bethelite")} << "Bethel 01: \rPlace."
                                        << QStringList{"Bethel 01"};
        QTest::newRow("prefix of one") << "Azariah" << QStringList{notFound("Azariah")} << "Aaron: \rThe eldest son."
                                       << QStringList{"Aaron"};
        QTest::newRow("one character, none") << "X" << QStringList{notFound("X"), kNone} << "" << QStringList{};
        // The bracket and quote rows use characters with a meaning in patterns or SQL; they must
        // count as plain text that finds nothing.
        QTest::newRow("unbalanced bracket") << "[" << QStringList{notFound("["), kNone} << "" << QStringList{};
        QTest::newRow("quotes") << "\"'" << QStringList{notFound("\"'"), kNone} << "" << QStringList{};
        const QString longText(100000, QLatin1Char('X'));
        QTest::newRow("100,000 characters, quoted briefly") << longText << QStringList{notFound(longText), kNone} << ""
                                                           << QStringList{};
    }
    void populate()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, prompts);
        QFETCH(QString, article);
        QFETCH(QStringList, first);
        auto w = openWindow();
        // Puts a known article in the pane first, so "stays" can be checked. This search succeeds
        // without a notice, so the prompts below come from the second search alone.
        search(*w, QStringLiteral("Abba"));
        search(*w, text);
        QCOMPARE(m_env->messages().prompts(), prompts);
        if (!prompts.isEmpty()) QCOMPARE(m_env->messages().boxes().front().title, QStringLiteral("Close Matches"));
        QCOMPARE(w->txtDescription->Text(), article.isEmpty() ? QStringLiteral("Abba: \rFather.") : article);
        // Only the first rows are compared, as many as the data row gives.
        QCOMPARE(names(w->lstEaston).mid(0, first.size()), first);
        // With no expected names the comparison above is between two empty lists and always holds,
        // so the emptiness of the list is checked by count.
        if (first.isEmpty()) QCOMPARE(w->lstEaston->count(), 0);
    }

    // The real boxes of a search that finds nothing open over the window,
    // the second as well as the first.
    void boxesOpenOverTheWindow()
    {
        auto w = openWindow();
        w->setGeometry(300, 200, 420, 320);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // With the responder removed, a real QMessageBox opens for each notice.
        MessageService::setResponder({});
        QStringList titles;
        // Called for each real box: it checks the parent and the place, then clicks OK. Without
        // the click the box would wait for a user and the test would hang.
        MessageService::setBoxHook([&](QMessageBox& box) {
            titles << box.windowTitle();
            QCOMPARE(box.parentWidget(), w.get());
            QVERIFY(w->frameGeometry().contains(box.frameGeometry().center()));
            QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
        });
        search(*w, QStringLiteral("X"));
        // The hook refers to locals of this test, so it is removed before they go.
        MessageService::setBoxHook({});
        QCOMPARE(titles, (QStringList{"Close Matches", "None Found"}));
    }

    // The list starts at the match and runs to the last article. From "Bethel 53" that is three
    // rows; it does not fill up to 50 from the beginning.
    void matchNearTheEndListsToTheLastArticle()
    {
        auto w = openWindow();
        search(*w, QStringLiteral("Bethel 53"));
        QCOMPARE(names(w->lstEaston), (QStringList{"Bethel 53", "Bethel 54", "Bethel 55"}));
    }

    // Empty text is refused before any lookup, so the list keeps the 50 rows from the opening.
    void emptyTextChangesNothing()
    {
        auto w = openWindow();
        search(*w, QString());
        QCOMPARE(m_env->messages().prompts(), QStringList{"Please enter some a word to search for."});
        QCOMPARE(w->lstEaston->count(), 50);
    }

    // Enter anywhere in the window runs the find through the default button:
    // in the search box, in the list and in the article pane.
    void enterAnywhereFinds_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("search box") << "txtEaston";
        QTest::newRow("list") << "lstEaston";
        QTest::newRow("article pane") << "txtDescription";
    }
    void enterAnywhereFinds()
    {
        QFETCH(QString, focus);
        auto w = openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        UserInput::typeOver(w->txtEaston, QStringLiteral("abr"));
        // Typing alone must not search: the list still starts with Aaron. The change checked below
        // therefore comes from Enter.
        QCOMPARE(names(w->lstEaston).front(), QStringLiteral("Aaron"));
        QVERIFY(UserInput::pressEnterIn(w.get(), focus));
        QCOMPARE(w->txtDescription->Text(), QStringLiteral("Abraham: \rFather of a multitude."));
        QCOMPARE(names(w->lstEaston).mid(0, 2), (QStringList{"Abraham", "Bethel 01"}));
        QVERIFY(m_env->messages().boxes().empty());
    }

    // Row 2 is Abraham, counted from 0. The double click copies the name to the search box and
    // looks it up, so the list then begins at that name.
    void doubleClickLooksTheNameUp()
    {
        auto w = openWindow();
        w->lstEaston->setCurrentRow(2);
        w->lstEaston_DblClick();
        QCOMPARE(w->txtEaston->text(), QStringLiteral("Abraham"));
        QCOMPARE(names(w->lstEaston).front(), QStringLiteral("Abraham"));
    }

    // The extension picks the format, whatever its case: .wpd and .DOC give rich text, .txt plain
    // text. An unknown extension writes nothing and says nothing; only the missing folder brings a
    // message.
    void save_data()
    {
        QTest::addColumn<QString>("name");  // empty: cancelled
        QTest::addColumn<QString>("written");  // "rtf", "text" or "" for no file
        QTest::newRow(".wpd") << "article.wpd" << "rtf";
        QTest::newRow(".DOC") << "article.DOC" << "rtf";
        QTest::newRow(".txt") << "article.txt" << "text";
        QTest::newRow(".xyz") << "article.xyz" << "";
        QTest::newRow("cancelled") << "" << "";
        QTest::newRow("missing folder") << "gone/article.rtf" << "";
    }
    void save()
    {
        QFETCH(QString, name);
        QFETCH(QString, written);
        const QString path = name.isEmpty() ? QString() : m_env->root() + QLatin1Char('/') + name;
        int flags = -1;
        // An empty path plays the user who cancels: the responder returns false, as the dialog
        // would.
        CommonDialog::setResponder([&](CommonDialog::Kind kind, CommonDialog& dialog) {
            if (kind != CommonDialog::Kind::Save) return false;
            flags = dialog.Flags;
            dialog.FileName = path;
            return !path.isEmpty();
        });
        auto w = openWindow();
        w->Toolbar1->click(QStringLiteral("Save"));
        // The variable starts at -1, so this also proves that the Save dialog came up, in the
        // cancelled row too.
        QCOMPARE(flags, 6);
        // only a file that could not be written is told, once, by its name
        if (name.startsWith(QLatin1String("gone/"))) {
            QCOMPARE(m_env->messages().prompts().size(), 1);
            QVERIFY(m_env->messages().prompts().front().contains(path));
        } else {
            QVERIFY(m_env->messages().boxes().empty());
        }
        QCOMPARE(!path.isEmpty() && QFile::exists(path), !written.isEmpty());
        if (written.isEmpty()) return;
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.startsWith("{\\rtf"), written == QLatin1String("rtf"));
        // Plain text gets "\r\n" line ends where the pane uses a single "\r".
        if (written == QLatin1String("text")) QVERIFY(bytes.startsWith("Aaron: \r\nThe eldest son."));
    }

    // Unlike the commentary window, this one prints only a selection.
    void print_data()
    {
        QTest::addColumn<bool>("selection");
        QTest::newRow("nothing selected") << false;
        QTest::newRow("selection") << true;
    }
    void print()
    {
        QFETCH(bool, selection);
        const QString pdf = m_env->root() + QStringLiteral("/print.pdf");
        QList<CommonDialog::Kind> kinds;
        CommonDialog::setResponder([&](CommonDialog::Kind kind, CommonDialog& dialog) {
            kinds << kind;
            dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog.printer()->setOutputFileName(pdf);
            return true;
        });
        auto w = openWindow();
        if (selection) {
            // Selects the first five characters, "Aaron".
            w->txtDescription->setSelStart(0);
            w->txtDescription->setSelLength(5);
        }
        w->Toolbar1->click(QStringLiteral("Print"));
        if (!selection) {
            // Without a selection the window asks for one and never opens the print dialog, hence
            // the empty list of kinds.
            QCOMPARE(m_env->messages().prompts(),
                     QStringList{"Please highlight what you'd like to print. (Press CTRL+A to highlight all)."});
            QVERIFY(kinds.isEmpty());
            return;
        }
        QCOMPARE(kinds, QList<CommonDialog::Kind>{CommonDialog::Kind::Print});
        QVERIFY(QFileInfo(pdf).size() > 0);
        // The selection is dropped once it has been printed.
        QCOMPARE(w->txtDescription->SelLength(), 0);
    }

    // Widths are saved in twips, 15 to the pixel: 700 pixels give 10500. Closing while maximised
    // must leave that value alone, so that the next window opens at its normal size.
    void placementIsKeptWhenMaximised()
    {
        auto w = openWindow();
        w->resize(700, 500);
        w->close();
        QCOMPARE(GetSetting(QStringLiteral("options"), QStringLiteral("eMainWidth")), QStringLiteral("10500"));
        auto again = openWindow();
        QCOMPARE(again->width(), 700);
        again->showMaximized();
        again->close();
        QCOMPARE(GetSetting(QStringLiteral("options"), QStringLiteral("eMainWidth")), QStringLiteral("10500"));
    }

    void missingOrUnreadableFileClosesTheWindow_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("missing") << "missing" << "The Easton Bible Encyclopedia Free Plug-in is not installed. Would you like to automatically add it?";
        QTest::newRow("damaged") << "damaged" << "easton.mdb";
        QTest::newRow("without its table") << "table" << "easton.mdb";
    }
    // The file is spoiled before the window is built, as the constructor is where it is read. The
    // window object still exists afterwards, but reports that it gave up after a single box.
    void missingOrUnreadableFileClosesTheWindow()
    {
        QFETCH(QString, file);
        QFETCH(QString, prompt);
        const QString path = biblesFolder() + QStringLiteral("/easton.mdb");
        if (file == QLatin1String("missing")) QVERIFY(QFile::remove(path));
        if (file == QLatin1String("damaged")) QVERIFY(WorksFixture::writeDamaged(path));
        if (file == QLatin1String("table")) QVERIFY(WorksFixture::writeWithoutTable(path));
        // Declines the offer to add the file; it has to be set before the window is built, because
        // the box opens during that call.
        m_env->messages().answer(vbNo);
        auto w = openWindow();
        QVERIFY(w->gaveUp());
        QCOMPARE(m_env->messages().boxes().size(), size_t(1));
        QVERIFY2(m_env->messages().prompts().front().contains(prompt), qPrintable(m_env->messages().prompts().front()));
    }

    void realFile()
    {
        if (m_real.isEmpty()) QSKIP("easton.mdb has not been built into the data folder");
        // Takes the small fixture file away, so that the window can only be reading the built one.
        QFile::remove(biblesFolder() + QStringLiteral("/easton.mdb"));
        QVERIFY(WorksFixture::install(m_real, biblesFolder()));
        auto w = openWindow();
        QCOMPARE(w->lstEaston->count(), 50);
        QVERIFY(w->store()->name().toString().size() > 0);
        QCOMPARE(names(w->lstEaston).front(), QStringLiteral("A"));
        // No name begins with "Abrahamx", so there is one notice; the retry with "Abrah" then
        // finds an article whose name begins with Abraham.
        search(*w, QStringLiteral("Abrahamx"));
        QCOMPARE(m_env->messages().prompts(), QStringList{notFound("Abrahamx")});
        QVERIFY(w->txtDescription->Text().startsWith(QStringLiteral("Abraham")));
        // Prompts pile up over the test, so they are cleared to compare those of the next search
        // alone.
        m_env->messages().clear();
        search(*w, QStringLiteral("X"));
        QCOMPARE(m_env->messages().prompts(), (QStringList{notFound("X"), kNone}));
        QCOMPARE(w->lstEaston->count(), 0);
        m_env->messages().clear();
        // The apostrophe must reach the query as plain text; the name is found by its beginning,
        // "Lord's day".
        search(*w, QStringLiteral("Lord's"));
        QVERIFY(m_env->messages().boxes().empty());
        QVERIFY(w->txtDescription->Text().startsWith(QStringLiteral("Lord's day: ")));
    }
};

// Creates the QApplication the widgets need and runs the private slots. The moc include that
// follows belongs to the Q_OBJECT class defined above.
QTEST_MAIN(tst_frmEaston)
#include "tst_frmEaston.moc"
