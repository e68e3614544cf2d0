// The query window over the reader on a small Bible of our own (and the
// real KJV where installed): the list of a query, AND/OR and the scope, the
// preview and the way back to the main window, the saved query file, the
// exports, the settings put back on activation and written at unload, the
// layout file, and bad input.
#include "SearchFixture.h"
#include "core/Globals.h"
#include "core/frmEmail.h"
#include "core/objDatabase.h"
#include "platform/controls/KeyedSplitter.h"
#include "platform/controls/ListView.h"
#include "platform/controls/SplitterPane.h"
#include "platform/controls/StatusBar.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/AppPaths.h"
#include "support/ReadOnlyFile.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/MessageService.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/WindowActivation.h"
#include "reader/WindowRegistry.h"
#include "reader/frmMain.h"
#include "study/frmQuery.h"
#include "support/UserInput.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <QDir>
#include <QtTest>
#include <sqlite3.h>

namespace {
// Compared as a whole in nothingFound, while badTerms looks only for its opening words, so a
// change of wording in the window has to be followed in both places.
const QString kNoVerses =
    QStringLiteral("There were no verses matching your conditions. Try another word or another set of books.");
const QString kBadFormat = QStringLiteral("The save Bible query is a bad format.");

QString setting(const char* key)
{
    return GetSetting(QStringLiteral("query"), QLatin1String(key), QStringLiteral("<none>"));
}

// Column 2 of a row holds the verse ID. The IDs come out in row order, so comparing this list also
// checks the order of the rows and not just which verses were found.
QStringList listedIds(const frmQuery& q)
{
    QStringList out;
    for (int i = 0; i < q.lstQuery->itemCount(); ++i) out << ListView::subItem(q.lstQuery->itemAt(i), 2);
    return out;
}

// Shows a window and lets the window system's activation arrive, as it
// would before the user types.
void showWindow(QWidget& w)
{
    w.show();
    QCoreApplication::processEvents();
}

// The marker text for a file that can't be opened keeps a missing file from comparing equal to an
// empty one.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Opening for writing empties an existing file. The QFile closes on return and so flushes its
// buffer, which means the window under test can read the whole file straight afterwards.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
}  // namespace

// Qt Test runs init before and cleanup after each test function and each data row, so every row
// starts with a new fixture, an empty dialog log and no file to answer. State can't be carried
// from one row to the next through these members.
class tst_frmQuery : public QObject {
    Q_OBJECT
    std::unique_ptr<SearchFixture> fx;
    // Set from the fixture in init and cleared with it in cleanup, so it must not be kept or used
    // after fx is reset.
    frmMain* m = nullptr;
    // The kinds of the dialogs shown since init, in order, so a test can check both that a dialog
    // came up and when.
    QList<CommonDialog::Kind> dialogs;
    QString answerFile;  // the file the dialog answers; empty: cancel

    // "book:chapter:verse ..." as the IDs of those verses, in ID order.
    QString ids(const QString& verses) const
    {
        // The IDs are sorted as numbers, not as text, so that 10 comes after 9. Test data may
        // therefore name the verses in any order, while the window's list has to be in ID order to
        // match.
        QList<qint64> list;
        // The verses must be parted by exactly one space and each have three numbers. A doubled
        // space would give an empty piece, and p[1] would then be out of range.
        for (const QString& v : verses.split(QLatin1Char(' '))) {
            const QStringList p = v.split(QLatin1Char(':'));
            list << fx->idOf(p[0].toInt(), p[1].toInt(), p[2].toInt());
        }
        std::sort(list.begin(), list.end());
        QStringList out;
        for (qint64 id : list) out << QString::number(id);
        return out.join(QLatin1Char(' '));
    }
    // Sets all three terms and both joins on each call, so nothing of an earlier query stays
    // behind. A join is 0 for AND and 1 for OR. The scope isn't touched: the caller has to check
    // an optSearch button first. The click runs the search before it returns, so the list can be
    // read on the next line.
    void query(frmQuery& q, const QString& t1, const QString& t2 = {}, const QString& t3 = {}, int join1 = 0,
               int join2 = 0)
    {
        q.txtQuery[0]->setText(t1);
        q.txtQuery[1]->setText(t2);
        q.txtQuery[2]->setText(t3);
        q.cboAndOr[0]->setCurrentIndex(join1);
        q.cboAndOr[1]->setCurrentIndex(join2);
        q.cmdFind->click();
    }
    // The messages recorded since the last clear(), oldest first. A test that runs two queries and
    // cares only about the second has to clear in between.
    QStringList prompts() const { return fx->messages().prompts(); }
    // The name may hold a relative path such as "no/such/x.qry". Its bytes are taken as Latin-1,
    // so it has to be plain ASCII to come out right.
    QString docs(const char* name) const
    {
        return fx->reader().env().documentsFolder() + QLatin1Char('/') + QLatin1String(name);
    }

private slots:
    void init()
    {
        fx = std::make_unique<SearchFixture>();
        m = fx->start();
        QVERIFY(m);
        // Done after the start, so a message shown while the main window comes up doesn't count as
        // one of the test's own.
        fx->messages().clear();
        dialogs.clear();
        answerFile.clear();
        // Stands in for the user at every file and print dialog. The kind is noted before the
        // answer is given, so a cancelled dialog is logged too. The file name is read when the
        // dialog comes up, so a test can change answerFile between two calls.
        CommonDialog::setResponder([this](CommonDialog::Kind kind, CommonDialog& d) {
            dialogs << kind;
            // Printing is cancelled in every test, so nothing reaches a printer.
            if (kind == CommonDialog::Kind::Print) return false;
            d.FileName = answerFile;
            return !answerFile.isEmpty();
        });
    }
    void cleanup()
    {
        // The responder uses members of this object and goes first, so no dialog can reach it
        // while the fixture is taken down.
        CommonDialog::setResponder({});
        fx.reset();
        m = nullptr;
        // Windows closed with deleteLater wait for a DeferredDelete event. Delivering it here
        // keeps them from living on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void loadsAsDesigned()
    {
        frmQuery q;
        showWindow(q);
        QCOMPARE(q.windowTitle(), QStringLiteral("List Verses Matching Conditions (Query)"));
        QStringList keys, tips;
        for (QAction* a : q.Toolbar1->actions()) {
            keys << a->objectName();
            tips << a->toolTip();
        }
        // The object names are the keys that Toolbar1_ButtonClick takes, and the comparison fixes
        // their order as well.
        QCOMPARE(keys, (QStringList{"Open", "Save", "Print", "email", "Copy", "Paste", "Exit"}));
        QCOMPARE(tips.first(), QStringLiteral("Open Saved Query"));
        QCOMPARE(q.lstQuery->headerItem()->text(1),
                 QStringLiteral("Verse Text (Click to view here, Double click to return to main program)"));
        QCOMPARE(q.cboBook->count(), 66);
        // gBookNames counts from 1, as the Bible's books do: entry 1 is the first item of the
        // list, entry 43 is John.
        QCOMPARE(q.cboBook->currentText(), gBookNames[1]);
        QVERIFY(q.optSearch[3]->isChecked());
        QCOMPARE(q.cboAndOr[0]->currentText(), QStringLiteral("AND"));
        QCOMPARE(q.sbStatus->panelText(1), QStringLiteral("Status: Ready"));
        QCOMPARE(q.cmdFind->toolTip(), QStringLiteral("Supports Wildcards"));
        // The window searches through a database object of its own on the same file. A search on
        // the shared gDatabase would move the verse the reader stands on, which queries() checks.
        QVERIFY(q.QueryDatabase() != gDatabase);
        QCOMPARE(q.QueryDatabase()->Path(), gDatabase->Path());
    }

    // The terms, joins and scope as the list shows them.
    void queries_data()
    {
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<int>("join1");
        QTest::addColumn<int>("join2");
        // The index of the option button: 0 for Old, 1 for New, 2 for the whole Bible, 3 for the
        // book chosen in cboBook.
        QTest::addColumn<int>("scope");
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("expected");
        // Fixes how OR and the scope combine. John 3:16, found by "love", is expected although the
        // scope is 0, while John 3:17, which the next row lists for the whole Bible, is not. The
        // scope thus binds to the last term only.
        QTest::newRow("love OR hate within Old") << QStringList{"love", "hate", ""} << 1 << 0 << 0 << ""
                                                 << "1:1:3 1:2:1 2:1:1 19:1:1 43:3:16 2:1:2";
        // An empty second term drops out, and its join with it: the AND of join 1 has no effect,
        // and "love" and "hate" are joined by the OR of join 2.
        QTest::newRow("term 3 with term 2 empty") << QStringList{"love", "", "hate"} << 0 << 1 << 2 << ""
                                                  << "1:1:3 1:2:1 2:1:1 19:1:1 43:3:16 2:1:2 43:3:17";
        QTest::newRow("AND, New") << QStringList{"god", "world", ""} << 0 << 0 << 1 << ""
                                  << "43:3:16";
        QTest::newRow("only this book") << QStringList{"love", "", ""} << 0 << 0 << 3 << "Exodus"
                                        << "2:1:1";
        // The set stands for one character, so the pattern takes "gate" as well as "hate". In the
        // small Bible it lists three verses, as many as the plain "hate" does in the other tests.
        QTest::newRow("a set") << QStringList{"[gh]ate", "", ""} << 0 << 0 << 2 << ""
                               << "2:1:2 19:1:1 43:3:17";
    }
    void queries()
    {
        QFETCH(QStringList, terms);
        QFETCH(int, join1);
        QFETCH(int, join2);
        QFETCH(int, scope);
        QFETCH(QString, book);
        QFETCH(QString, expected);
        frmQuery q;
        showWindow(q);
        // Rows with an empty book leave the list on its first entry, since the choice matters only
        // for scope 3.
        if (!book.isEmpty()) q.cboBook->setCurrentIndex(q.cboBook->findText(book));
        q.optSearch[scope]->setChecked(true);
        // Taken before the search, to show afterwards that the reader's own database still stands
        // on the same verse.
        const qint64 position = gDatabase->ID().toLongLong();
        query(q, terms[0], terms[1], terms[2], join1, join2);
        QVERIFY2(prompts().isEmpty(), qPrintable(prompts().join(QLatin1Char('|'))));
        QCOMPARE(listedIds(q).join(QLatin1Char(' ')), ids(expected));
        // The expected count comes from the verses named in the row, so status and caption are
        // checked without a second number to keep up to date.
        const int n = int(expected.split(QLatin1Char(' ')).size());
        QCOMPARE(q.sbStatus->panelText(1), QStringLiteral("Status: Ready with %1 finds.").arg(n));
        QCOMPARE(q.windowTitle(), QStringLiteral("List Verses Matching Conditions (Query) [Found:%1]").arg(n));
        QCOMPARE(gDatabase->ID().toLongLong(), position);  // the reader didn't move
        QTreeWidgetItem* first = q.lstQuery->itemAt(0);
        const qint64 id = ListView::subItem(first, 2).toLongLong();
        // The window's own database object is moved to the first listed verse, and the row is
        // compared with what is stored there. For ID 3, Genesis 1:3, column 0 has to read "Genesis
        // 1:3" and column 1 the body unchanged.
        objDatabase& db = *q.QueryDatabase();
        db.ExecuteSQL(QStringLiteral("select * from tblMain where id=%1").arg(id));
        QCOMPARE(first->text(0), gBookNames[db.book().toInt()] + QLatin1Char(' ') + db.chapter().toString() +
                                     QLatin1Char(':') + db.Verse().toString());
        QCOMPARE(ListView::subItem(first, 1), db.Body().toString());
    }

    // Lord's finds nothing: the message, the list and the status stay.
    void nothingFound()
    {
        frmQuery q;
        showWindow(q);
        q.optSearch[2]->setChecked(true);
        // A search that finds three verses comes first, so that the list has something to keep
        // when the next one finds none.
        query(q, QStringLiteral("hate"));
        QCOMPARE(q.lstQuery->itemCount(), 3);
        query(q, QStringLiteral("Lord's"));
        QCOMPARE(prompts(), QStringList{kNoVerses});
        QCOMPARE(q.lstQuery->itemCount(), 3);
        QCOMPARE(q.sbStatus->panelText(1), QStringLiteral("Status: Searching..."));
        // The title is back to the bare caption: the "[Found:3]" of the first search is gone
        // although its three rows are still listed.
        QCOMPARE(q.windowTitle(), frmQuery::kCaption);
    }

    // No term, a pattern the engine refuses: a message, and the window
    // goes on working.
    void badTerms_data()
    {
        QTest::addColumn<QStringList>("terms");
        // Only a part of the message is given, because the engine's own complaint about a pattern
        // stands inside a longer text.
        QTest::addColumn<QString>("message");
        QTest::newRow("empty term 1") << QStringList{"", "love", ""} << "Please enter some text to search for.";
        QTest::newRow("bracket in term 1") << QStringList{"lo[ve", "", ""} << "has no closing \"]\"";
        QTest::newRow("bracket in term 3") << QStringList{"love", "", "[z-a]"} << "runs backwards";
        // The term consists of wildcards alone, yet the answer is the "no verses" message and not
        // the whole Bible.
        QTest::newRow("only pattern characters") << QStringList{"#*?", "", ""} << "There were no verses";
        QTest::newRow("huge term") << QStringList{QString(100000, QLatin1Char('x')), "", ""} << "There were no verses";
    }
    void badTerms()
    {
        QFETCH(QStringList, terms);
        QFETCH(QString, message);
        frmQuery q;
        showWindow(q);
        q.optSearch[2]->setChecked(true);
        query(q, terms[0], terms[1], terms[2]);
        // Exactly one message: a refused pattern must not be followed by a second box saying that
        // nothing was found.
        QCOMPARE(prompts().size(), 1);
        QVERIFY2(prompts().first().contains(message), qPrintable(prompts().first()));
        QCOMPARE(q.lstQuery->itemCount(), 0);
        // The window must have stayed usable after the bad term, so a plain query in the same
        // window has to fill the list again.
        fx->messages().clear();
        query(q, QStringLiteral("hate"));
        QCOMPARE(q.lstQuery->itemCount(), 3);
    }

    // A click previews the verse with three before it, the verse in bold
    // whatever its text; only that verse.
    void preview_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("verse");
        QTest::addColumn<QString>("first");
        // Only one verse comes before this one, so the preview has to start at the first verse of
        // the Bible instead of three back.
        QTest::newRow("ID 2, from Genesis 1:1") << "Book1 1:2 " << 1 << 1 << 2 << "Genesis 1:1";
        // Braces group text in RTF and would vanish from the preview if they weren't escaped. The
        // start is three verses back across a chapter: from Genesis 2:1 over 1:3 and 1:2 to 1:1.
        QTest::newRow("braces") << "{and}" << 1 << 2 << 1 << "Genesis 1:1";
        QTest::newRow("accent") << "señor" << 43 << 3 << 17 << "John 3:14";
    }
    void preview()
    {
        QFETCH(QString, term);
        QFETCH(int, book);
        QFETCH(int, chapter);
        QFETCH(int, verse);
        QFETCH(QString, first);
        frmQuery q;
        showWindow(q);
        q.optSearch[2]->setChecked(true);
        query(q, term);
        // Each term must find this one verse and no other, since the rest of the test takes row 0
        // as the verse named in the data.
        QCOMPARE(listedIds(q), QStringList{QString::number(fx->idOf(book, chapter, verse))});
        QTreeWidgetItem* item = q.lstQuery->itemAt(0);
        q.lstQuery_ItemClick(item);
        QCOMPARE(SearchFixture::firstReference(q.rtfQuery), first);
        const QString reference = item->text(0);
        // Bare references may be bold too and are sifted out: a run is dropped if it has a colon
        // and is at most one character longer than the reference. For "Genesis 2:1", 11 characters
        // long, that means runs of up to 12. What is left has to be one run holding the reference,
        // a space and the verse.
        QStringList verseRuns;
        for (const QString& run : SearchFixture::boldRuns(q.rtfQuery))
            if (run.size() > reference.size() + 1 || !run.contains(QLatin1Char(':'))) verseRuns << run;
        QCOMPARE(verseRuns, QStringList{reference + QLatin1Char(' ') + ListView::subItem(item, 1)});
    }

    // The preview follows the user's choice of a verse only: a click, also
    // on the verse previewed last, or a key that moves to a verse. A loaded
    // document stays while the list is refilled and takes the focus.
    void previewFollowsTheUsersChoice()
    {
        frmQuery q;
        showWindow(q);
        QVERIFY(QTest::qWaitForWindowExposed(&q));
        q.optSearch[2]->setChecked(true);
        query(q, QStringLiteral("hate"));
        QCOMPARE(q.lstQuery->itemCount(), 3);
        // The loaded text serves as a marker. A preview, wanted or not, replaces it, so its
        // presence shows that none has taken place since the file was loaded.
        const QString loaded = QStringLiteral("loaded text");
        answerFile = docs("loaded.rtf");
        QVERIFY(writeBytes(answerFile, "{\\rtf1\\ansi loaded text}"));
        // The listed verses whose text the preview shows in bold.
        auto previewed = [&q] {
            QList<int> rows;
            const QStringList runs = SearchFixture::boldRuns(q.rtfQuery);
            for (int row = 0; row < q.lstQuery->itemCount(); ++row) {
                QTreeWidgetItem* item = q.lstQuery->itemAt(row);
                if (runs.contains(item->text(0) + QLatin1Char(' ') + ListView::subItem(item, 1))) rows << row;
            }
            return rows;
        };
        // The one row expected in bold. Comparing whole lists also fails when a second listed
        // verse is bold.
        auto verse = [](int row) { return QList<int>{row}; };

        // Refilled and then given the focus by Tab: the loaded text stays.
        q.OpenVerses();
        QCOMPARE(q.rtfQuery->Text().trimmed(), loaded);
        // Runs the same query again, so the list is emptied and refilled while the marker text is
        // in the preview.
        q.cmdFind->click();
        // Looks backwards for the nearest visible widget that takes the focus by Tab, so that a
        // single Tab from there lands in the list. Hidden widgets and those without Tab focus stay
        // in the chain and have to be stepped over. The loop also ends if it comes round to the
        // list itself.
        QWidget* before = q.lstQuery->previousInFocusChain();
        while (before != q.lstQuery && !(before->focusPolicy() & Qt::TabFocus && before->isVisible()))
            before = before->previousInFocusChain();
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(q.lstQuery));
        QCOMPARE(q.rtfQuery->Text().trimmed(), loaded);

        // The keyboard picks a verse; a click on the verse previewed last shows it again.
        q.lstQuery->setCurrentItem(q.lstQuery->itemAt(0));
        QCOMPARE(q.rtfQuery->Text().trimmed(), loaded);
        QTest::keyClick(q.lstQuery, Qt::Key_Down);
        QCOMPARE(previewed(), verse(1));
        // Puts the marker text back while row 1 stays current. The click below doesn't change the
        // current row, so a preview tied only to that change would miss it.
        q.OpenVerses();
        QCOMPARE(q.rtfQuery->Text().trimmed(), loaded);
        QVERIFY(UserInput::clickItem(q.lstQuery, q.lstQuery->itemAt(1)));
        QCOMPARE(previewed(), verse(1));
        QVERIFY(UserInput::clickItem(q.lstQuery, q.lstQuery->itemAt(0)));
        QCOMPARE(previewed(), verse(0));
        QTest::keyClick(q.lstQuery, Qt::Key_End);
        QCOMPARE(previewed(), verse(2));
        // A double-click would have closed the window, as toTheMainWindow shows, so this proves
        // that the clicks above were taken as single ones.
        QVERIFY(q.isVisible());
        QVERIFY(prompts().isEmpty());
    }

    // A double-click shows the verse in the main window, moves the reader
    // there and closes the query window; the notes pane keeps its text.
    void toTheMainWindow()
    {
        // Made on the heap because WA_DeleteOnClose has the window delete itself, which must not
        // happen to one on the stack. The QPointer turns null once it is gone.
        auto* q = new frmQuery;
        q->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<frmQuery> guard(q);
        showWindow(*q);
        q->optSearch[2]->setChecked(true);
        query(*q, QStringLiteral("loved"));
        // lstQuery_DblClick takes no item, so the row has to be selected first.
        q->lstQuery->setSelectedItem(q->lstQuery->itemAt(0));
        const QString notes = m->rtfNote->Text();
        q->lstQuery_DblClick();
        QCOMPARE(SearchFixture::firstReference(m->rtfMain), QStringLiteral("John 3:16"));
        QCOMPARE(gDatabase->ID().toLongLong(), fx->idOf(43, 3, 16));
        QCOMPARE(m->rtfNote->Text(), notes);
        // Closing only asks for the deletion. The event is delivered here by hand, and only then
        // can the pointer be checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);
    }

    // Save and load: the nine lines, and the same state and search back.
    void savedQueryRoundTrip()
    {
        frmQuery q;
        showWindow(q);
        q.optSearch[2]->setChecked(true);
        query(q, QStringLiteral("a"));
        // Saving with an empty preview ends in a message, as openSavePrint shows, so a verse is
        // previewed first.
        q.lstQuery_ItemClick(q.lstQuery->itemAt(0));
        answerFile = docs("a.qry");
        q.SaveVerses();
        // The lines are the three terms, the two joins as list indexes and the four scope buttons
        // as True or False, each ended by CR LF. Here the third of the four is True, for
        // optSearch[2].
        QCOMPARE(readBytes(answerFile), QByteArray("a\r\n\r\n\r\n0\r\n0\r\nFalse\r\nFalse\r\nTrue\r\nFalse\r\n"));

        const int listed = q.lstQuery->itemCount();
        // Terms, scope and list are all changed, so that whatever matches afterwards must have
        // come from the file. The refilled list shows that loading also runs the search.
        q.cmdClear->click();
        q.optSearch[0]->setChecked(true);
        q.lstQuery->clearItems();
        q.OpenVerses();
        QCOMPARE(dialogs, (QList<CommonDialog::Kind>{CommonDialog::Kind::Save, CommonDialog::Kind::Open}));
        QCOMPARE(q.txtQuery[0]->text(), QStringLiteral("a"));
        QVERIFY(q.txtQuery[1]->text().isEmpty());
        QVERIFY(q.optSearch[2]->isChecked());
        QCOMPARE(q.lstQuery->itemCount(), listed);
        QVERIFY(prompts().isEmpty());
    }

    // Files that are not whole saved queries.
    void badQueryFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("term1");
        QTest::addColumn<int>("join1");
        QTest::addColumn<int>("scope");  // the option selected after loading
        QTest::addColumn<bool>("searched");
        // The last line is missing. What was read before the end is kept, so the term, the OR and
        // scope 1 are set, but no search is run.
        QTest::newRow("eight lines") << QByteArray("love\r\nhate\r\n\r\n1\r\n0\r\nFalse\r\nTrue\r\nFalse\r\n") << "love"
                                     << 1 << 1 << false;
        // A join can only be 0 or 1. At the 7 the loading stops: the term is already in, the join
        // stays 0, and the scope stays at its default of 3 although a later line says True for
        // option 0.
        QTest::newRow("garbage join") << QByteArray("love\r\n\r\n\r\n7\r\n0\r\nTrue\r\nFalse\r\nFalse\r\nFalse\r\n")
                                      << "love" << 0 << 3 << false;
        QTest::newRow("empty file") << QByteArray() << "" << 0 << 3 << false;
        // The length is given because the first byte is zero, which would otherwise end the text
        // at once.
        QTest::newRow("binary") << QByteArray("\x00\x01\xff\xfe", 4) << QString::fromLatin1("\x00\x01\xff\xfe", 4) << 0
                                << 3 << false;
        // Byte F1 is ñ in Windows-1252 and isn't valid UTF-8 here. The file is whole, so this row
        // alone is searched, and the accent has to survive for the term to find its verse.
        QTest::newRow("1252 file") << QByteArray("se\xf1or\r\n\r\n\r\n0\r\n0\r\nFalse\r\nFalse\r\nTrue\r\nFalse\r\n")
                                   << "señor" << 0 << 2 << true;
    }
    void badQueryFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, term1);
        QFETCH(int, join1);
        QFETCH(int, scope);
        QFETCH(bool, searched);
        frmQuery q;
        showWindow(q);
        answerFile = docs("bad.qry");
        QVERIFY(writeBytes(answerFile, bytes));
        q.OpenVerses();
        QCOMPARE(q.txtQuery[0]->text(), term1);
        QCOMPARE(q.cboAndOr[0]->currentIndex(), join1);
        QVERIFY(q.optSearch[scope]->isChecked());
        QCOMPARE(q.lstQuery->itemCount() > 0, searched);
        QCOMPARE(prompts(), searched ? QStringList{} : QStringList{kBadFormat});
        // A file that is refused must be left byte for byte as it was.
        QCOMPARE(readBytes(answerFile), bytes);  // nothing written
    }

    // The messages of open, save and print, and what is written.
    void openSavePrint_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("preview");
        // For print rows this is no file name: "select" asks for the text to be selected first,
        // and empty leaves it unselected.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("written");  // the file written, or empty
        QTest::newRow("open other kind") << "open" << false << "x.txt"
                                         << "Only QRY or RTF files can be loaded. They contain your saved query."
                                         << "";
        QTest::newRow("open rtf") << "open" << false << "x.rtf"
                                  << ""
                                  << "";
        QTest::newRow("save empty preview") << "save" << false << "x.rtf"
                                            << "Please first search for some text. There is nothing to save."
                                            << "";
        QTest::newRow("save other kind") << "save" << true << "x.pdf"
                                         << "Please enter a value extension (.doc, .rtf, .txt, .qry)"
                                         << "";
        QTest::newRow("save rtf") << "save" << true << "x.rtf"
                                  << ""
                                  << "x.rtf";
        // The extension is recognised in any case and the name is kept as typed. Like .rtf, a .doc
        // holds RTF, which the check of the first bytes confirms.
        QTest::newRow("save doc") << "save" << true << "x.DOC"
                                  << ""
                                  << "x.DOC";
        QTest::newRow("save without extension") << "save" << true << "x"
                                                << ""
                                                << "x.doc";
        QTest::newRow("save txt") << "save" << true << "x.txt"
                                  << ""
                                  << "x.txt";
        QTest::newRow("save qry to a missing folder") << "save" << true << "no/such/x.qry"
                                                      << "Unable to save Query."
                                                      << "";
        // %1 stands for the documents folder
        QTest::newRow("save rtf to a missing folder")
            << "save" << true << "no/such/x.rtf"
            << "The verses could not be saved to \"%1/no/such/x.rtf\". The folder \"%1/no/such\" does not exist."
            << "";
        QTest::newRow("save txt where a folder stands") << "save" << true << "taken.txt"
            << "The verses could not be saved to \"%1/taken.txt\". A folder of that name stands where the file should be."
            << "";
        QTest::newRow("print empty preview") << "print" << false << ""
                                             << "Please first search for some text. There is nothing to print."
                                             << "";
        QTest::newRow("print without selection")
            << "print" << true << ""
            << "Please highlight what you'd like to print (Press CTRL+A to highlight all)."
            << "";
        // The text is selected, so the print dialog does come up. The responder cancels it, and
        // that must pass without a message.
        QTest::newRow("print cancelled") << "print" << true << "select"
                                         << ""
                                         << "";
    }
    void openSavePrint()
    {
        QFETCH(QString, action);
        QFETCH(bool, preview);
        QFETCH(QString, file);
        QFETCH(QString, message);
        QFETCH(QString, written);
        frmQuery q;
        showWindow(q);
        q.optSearch[2]->setChecked(true);
        if (preview) {
            query(q, QStringLiteral("señor"));
            q.lstQuery_ItemClick(q.lstQuery->itemAt(0));
        }
        answerFile = file.isEmpty() || file == QLatin1String("select") ? QString() : docs(file.toUtf8().constData());
        if (action == QLatin1String("open")) {
            // Both open rows get the same valid RTF, so the .txt is refused for its extension and
            // not for its content, and the preview has to stay empty.
            QVERIFY(writeBytes(answerFile, "{\\rtf1\\ansi {\\b loaded} text}"));
            q.OpenVerses();
            QCOMPARE(q.rtfQuery->Text(),
                     file.endsWith(QLatin1String(".rtf")) ? QStringLiteral("loaded text") : QString());
        } else if (action == QLatin1String("save")) {
            // Makes a folder with the name of a file, for the row that saves to taken.txt. The
            // other save rows use other names and aren't affected.
            QVERIFY(QDir().mkpath(docs("taken.txt")));
            q.SaveVerses();
        } else {
            if (file == QLatin1String("select")) q.rtfQuery->selectAll();
            q.PrintVerses();
            // Printing must leave the selection as it found it, also when the dialog is cancelled.
            QCOMPARE(q.rtfQuery->SelLength() > 0, file == QLatin1String("select"));
        }
        const QString folder = fx->reader().env().documentsFolder();
        // arg fills in every %1 of the text, so the folder may stand in it twice. It is called
        // only when there is a %1, because Qt warns when there is none to replace.
        QCOMPARE(prompts(), message.isEmpty() ? QStringList{} : QStringList{message.contains(QLatin1String("%1")) ? message.arg(folder) : message});
        if (!written.isEmpty()) {
            const QByteArray bytes = readBytes(docs(written.toUtf8().constData()));
            // Text files are written as UTF-8, and the accent proves it. Every other saved kind
            // has to begin as RTF.
            if (written.endsWith(QLatin1String(".txt")))
                QVERIFY(QString::fromUtf8(bytes).contains(QStringLiteral("señor")));
            else
                QVERIFY(bytes.startsWith("{\\rtf1"));
        }
    }

    // Every activation puts back the saved terms, joins and scope; closing
    // writes them and the layout file, which the next window loads.
    void settingsAndLayout()
    {
        // The rest of the keys are left unset, so the window mixes saved and default values.
        // "Book" holds the index of the scope button, not a book number: 1 stands for
        // optSearch[1].
        SaveSetting(QStringLiteral("query"), QStringLiteral("text0"), QStringLiteral("grace"));
        SaveSetting(QStringLiteral("query"), QStringLiteral("andor1"), QStringLiteral("1"));
        SaveSetting(QStringLiteral("query"), QStringLiteral("Book"), QStringLiteral("1"));
        // The program folder is only read.
        ReadOnlyFile locked(AppPaths::programFolder());
        // Declared outside the block, since the height has to outlive the first window and be
        // compared with that of the second.
        long paneHeight = 0;
        {
            frmQuery q;
            showWindow(q);
            QCOMPARE(q.txtQuery[0]->text(), QStringLiteral("grace"));
            QCOMPARE(q.txtQuery[0]->selectedText(), QStringLiteral("grace"));
            QCOMPARE(q.cboAndOr[1]->currentText(), QStringLiteral("OR"));
            QVERIFY(q.optSearch[1]->isChecked());
            q.txtQuery[0]->setText(QStringLiteral("edited"));
            q.optSearch[0]->setChecked(true);
            // The edits made just above are lost on purpose: coming back to the window loads the
            // stored values again. This is also why text0 is still "grace" after closing.
            WindowActivation::simulateReturn(&q);
            QCOMPARE(q.txtQuery[0]->text(), QStringLiteral("grace"));
            QVERIFY(q.optSearch[1]->isChecked());

            q.txtQuery[1]->setText(QStringLiteral("señor"));
            q.cboAndOr[0]->setCurrentIndex(1);
            q.optSearch[2]->setChecked(true);
            QVERIFY(q.splitter->pane(0)->setTwipsHeight(1500));
            // Read back instead of assuming 1500, as the pane may settle on a slightly different
            // height.
            paneHeight = q.splitter->pane(0)->twipsHeight();
            q.cmdClose->click();
            QVERIFY(q.isUnloaded());
        }
        QCOMPARE(setting("text0"), QStringLiteral("grace"));
        QCOMPARE(setting("text1"), QStringLiteral("señor"));
        QCOMPARE(setting("text2"), QString());
        QCOMPARE(setting("andor0"), QStringLiteral("1"));
        QCOMPARE(setting("andor1"), QStringLiteral("1"));
        QCOMPARE(setting("Book"), QStringLiteral("2"));
        QVERIFY(QFile::exists(AppPaths::cRoot() + QStringLiteral("/query.txt")));
        // The layout file has to go under cRoot, and nothing may appear in the program folder,
        // neither now nor when the second window loads it.
        QVERIFY(QDir(AppPaths::programFolder()).isEmpty());

        frmQuery again;
        showWindow(again);
        // A twip is 1/1440 inch, so at 96 dots per inch 30 twips are two pixels, enough for the
        // rounding between the two units.
        QVERIFY(qAbs(again.splitter->pane(0)->twipsHeight() - paneHeight) <= 30);
        QCOMPARE(again.splitter->pane(0)->control(), static_cast<QWidget*>(again.lstQuery));
        QCOMPARE(again.splitter->pane(1)->control(), static_cast<QWidget*>(again.rtfQuery));
        QVERIFY(QDir(AppPaths::programFolder()).isEmpty());
    }

    // Opened by the main window's tool; closed by its Exit button (key
    // compared without case), Esc, or another window through the registry.
    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("exit button") << "exit";
        QTest::newRow("escape") << "escape";
        QTest::newRow("from outside") << "outside";
    }
    void closing()
    {
        QFETCH(QString, how);
        m->RunToolCommand(QStringLiteral("ID_Query"));
        QPointer<frmQuery> q = qobject_cast<frmQuery*>(WindowRegistry::openWindow(QStringLiteral("ID_Query")));
        QVERIFY(q);
        QVERIFY(q->isVisible());
        QVERIFY(!q->parentWidget());
        // Asking for the tool a second time must bring up the same window, not a second one.
        m->RunToolCommand(QStringLiteral("ID_Query"));  // one instance
        QCOMPARE(WindowRegistry::openWindow(QStringLiteral("ID_Query")), q.data());
        q->txtQuery[0]->setText(QStringLiteral("closing"));
        if (how == QLatin1String("exit"))
            q->Toolbar1_ButtonClick(QStringLiteral("EXIT"));
        else if (how == QLatin1String("escape"))
            QTest::keyClick(q->txtQuery[0], Qt::Key_Escape);
        else
            WindowRegistry::openWindow(QStringLiteral("ID_Query"))->close();
        // Checked for all three ways of closing: whichever is taken, the term typed last has to be
        // stored before the window is deleted.
        QCOMPARE(setting("text0"), QStringLiteral("closing"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!q);
    }

    // Closing the main window unloads the query window, which saves its
    // terms and its layout.
    void exitSequence()
    {
        m->RunToolCommand(QStringLiteral("ID_Query"));
        QPointer<frmQuery> q = qobject_cast<frmQuery*>(WindowRegistry::openWindow(QStringLiteral("ID_Query")));
        QVERIFY(q);
        q->txtQuery[2]->setText(QStringLiteral("at exit"));
        // Removed so that the file found after closing must have been written by that closing, not
        // by an earlier window.
        QFile::remove(AppPaths::cRoot() + QStringLiteral("/query.txt"));
        m->close();
        QCOMPARE(setting("text2"), QStringLiteral("at exit"));
        QVERIFY(QFile::exists(AppPaths::cRoot() + QStringLiteral("/query.txt")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!q);
    }

    // Enter in a term runs the query; "email" hands the preview on.
    void keysAndTools()
    {
        frmQuery q;
        showWindow(q);
        q.optSearch[2]->setChecked(true);
        q.txtQuery[0]->setText(QStringLiteral("hate"));
        QTest::keyClick(q.txtQuery[0], Qt::Key_Return);
        QCOMPARE(q.lstQuery->itemCount(), 3);
        q.lstQuery_ItemClick(q.lstQuery->itemAt(0));
        QString mailed;
        // The e-mail window goes through the modal runner, which the test answers.
        fx->reader().onModal = [&mailed](QWidget* w) {
            if (auto* e = qobject_cast<frmEmail*>(w)) {
                // Read before reject, while the e-mail window is still open. Rejecting it ends the
                // modal run, so the button click below can return.
                mailed = e->Message;
                e->reject();
            }
        };
        q.Toolbar1_ButtonClick(QStringLiteral("email"));
        // The handler holds a reference to the local variable mailed, so it is taken off before
        // the function ends.
        fx->reader().onModal = {};
        QCOMPARE(mailed, q.rtfQuery->Text());
        QVERIFY(mailed.contains(QStringLiteral("hate")));
    }

    // "Copy" and "Paste" act on the control that has the focus.
    void copyPaste()
    {
        frmQuery q;
        showWindow(q);
        q.activateWindow();
        // Copy and Paste go by the focus widget, and there is none without an active window, so
        // the test is skipped where a window can't become active.
        if (!QTest::qWaitForWindowActive(&q)) QSKIP("the window system doesn't activate windows here");
        q.optSearch[2]->setChecked(true);
        query(q, QStringLiteral("loved"));
        q.lstQuery_ItemClick(q.lstQuery->itemAt(0));
        q.rtfQuery->setFocus();
        q.rtfQuery->selectAll();
        // Emptied first, so that text left over from before can't pass for the copied verse.
        QApplication::clipboard()->clear();
        q.Toolbar1_ButtonClick(QStringLiteral("copy"));
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("For God so loved the world.")));
        q.txtQuery[2]->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("pasted"));
        q.Toolbar1_ButtonClick(QStringLiteral("Paste"));
        QCOMPARE(q.txtQuery[2]->text(), QStringLiteral("pasted"));
    }

    // The return from the window's own "no verses" box is no activation:
    // the terms typed stay (a real box, closed as the user would).
    void boxReturnKeepsTerms()
    {
        frmQuery q;
        showWindow(q);
        q.activateWindow();
        if (!QTest::qWaitForWindowActive(&q)) QSKIP("the window system doesn't activate windows here");
        // Without a responder the message comes up as a real box. That is needed here, since only
        // a real box takes the activation away from the window and gives it back.
        MessageService::setResponder({});
        QString shown;
        // Looks for the box on every pass of the event loop until it is
        // there, however long the search takes to show it.
        QTimer closer;
        closer.setInterval(0);
        // The click on cmdFind doesn't return until the box is closed, but the box runs an event
        // loop of its own in which this timer still fires. The timer therefore has to be started
        // before the click. It stops before closing the box, so that it acts once only.
        connect(&closer, &QTimer::timeout, [&shown, &closer] {
            if (auto* box = QApplication::activeModalWidget()) {
                shown = box->metaObject()->className();
                closer.stop();
                box->close();
            }
        });
        closer.start();
        q.optSearch[2]->setChecked(true);
        q.txtQuery[0]->setText(QStringLiteral("Lord's"));
        q.cmdFind->click();
        // the window system gives the window back its activation
        q.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&q));
        QCOMPARE(shown, QStringLiteral("QMessageBox"));
        // Had the return counted as an activation, the stored term and scope would have replaced
        // these, as they do in settingsAndLayout.
        QCOMPARE(q.txtQuery[0]->text(), QStringLiteral("Lord's"));
        QVERIFY(q.optSearch[2]->isChecked());
    }

    // The Bible file removed while the window is open: a result or a
    // message, no crash.
    void bibleRemoved()
    {
        frmQuery q;
        showWindow(q);
        q.optSearch[2]->setChecked(true);
        QVERIFY(QFile::remove(fx->biblePath()));
        query(q, QStringLiteral("hate"));
        // Both outcomes are allowed, because it depends on the system and on what is already open
        // whether a removed file can still be read.
        QVERIFY(q.lstQuery->itemCount() == 3 || !prompts().isEmpty());
        if (q.lstQuery->itemCount() > 0) q.lstQuery_ItemClick(q.lstQuery->itemAt(0));
    }

    // The real KJV: every verse with "the", as SQLite counts them.
    void realKjv()
    {
        // Drops the fixture from init before the next one is made. Assigning directly would build
        // the second while the first still exists.
        fx.reset();
        fx = std::make_unique<SearchFixture>();
        m = fx->startRealKjv();
        if (!m) QSKIP("the real kjv.mdb is not installed (scripts/build-data.sh makes it)");
        frmQuery q;
        showWindow(q);
        q.optSearch[2]->setChecked(true);
        query(q, QStringLiteral("the"));
        sqlite3* db = nullptr;
        // Stays at -1 if the statement can't be prepared or gives no row, and the check against
        // 23000 then fails instead of comparing with a wrong count.
        int count = -1;
        QCOMPARE(sqlite3_open_v2(fx->biblePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        // The count comes from a separate read-only connection, independent of the search code.
        // LIKE ignores the case of ASCII letters and also matches inside words such as "them", so
        // the query window has to do both to reach the same number.
        if (sqlite3_prepare_v2(db, "select count(*) from tblMain where body like '%the%'", -1, &st, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            count = sqlite3_column_int(st, 0);
        // The statement has to go before the connection, which SQLite won't close while one is
        // open. Finalizing a null statement does nothing, so this also holds when preparing
        // failed.
        sqlite3_finalize(st);
        sqlite3_close(db);
        QVERIFY(count > 23000);
        QCOMPARE(q.lstQuery->itemCount(), count);
        q.optSearch[0]->setChecked(true);
        query(q, QStringLiteral("love"), QStringLiteral("hate"), QString(), 1);
        // Checks that every listed verse has one of the two words, in any case. It doesn't show
        // that no verse was missed.
        for (int i = 0; i < q.lstQuery->itemCount(); ++i) {
            const QString body = ListView::subItem(q.lstQuery->itemAt(i), 1).toLower();
            QVERIFY(body.contains(QStringLiteral("love")) || body.contains(QStringLiteral("hate")));
        }
    }
};

// Supplies main with a QApplication, which the windows need. The class is declared in a .cpp file,
// so its moc output has to be included at the end, after the class.
QTEST_MAIN(tst_frmQuery)
#include "tst_frmQuery.moc"
