// The find dialog over the reader on a small Bible of our own (and the real
// KJV where installed): the hit list and its steps, the history, scope and
// direction, its settings, the marks in the verse pane, bad search texts,
// and its closing, from inside and from outside.
#include "SearchFixture.h"
#include "core/BibleVerses.h"
#include "core/Globals.h"
#include "core/objDatabase.h"
#include "platform/database/DbEngine.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/SettingsStore.h"
#include "reader/WindowRegistry.h"
#include "reader/frmMain.h"
#include "study/frmFindVerse.h"
#include "study/frmQuery.h"
#include "support/UserInput.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <sqlite3.h>

namespace {
const QString kNoMore = QStringLiteral("There are no more verses. You may want to try: ");
const QString kNoneFound = QStringLiteral("There were no verses found matching your conditions.");

QString setting(const QString& key) { return GetSetting(QStringLiteral("find"), key, QStringLiteral("<none>")); }

// Verses whose text holds the word in any case, counted by SQLite itself.
int sqliteCount(const QString& path, const QString& word)
{
    sqlite3* db = nullptr;
    int count = -1;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = "select count(*) from tblMain where body like '%" + word.toUtf8() + "%'";
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            count = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return count;
}

QStringList comboItems(const QComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}
}  // namespace

class tst_frmFindVerse : public QObject {
    Q_OBJECT
    std::unique_ptr<SearchFixture> fx;
    frmMain* m = nullptr;

    // Types the text, picks the scope and presses Find Next.
    void find(frmFindVerse& d, const QString& text)
    {
        d.cboFind->setEditText(text);
        d.cmdNext->click();
    }
    QStringList prompts() const { return fx->messages().prompts(); }

private slots:
    void init()
    {
        gFindSettings = FindSettingsRecord();
        fx = std::make_unique<SearchFixture>();
        m = fx->start();
        QVERIFY(m);
        fx->messages().clear();
    }
    void cleanup()
    {
        fx.reset();
        m = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The designed dialog: captions, the sorted book list with the reader's
    // book chosen, and the scope of the settings' default.
    void loadsAsDesigned()
    {
        frmFindVerse d(m);
        QCOMPARE(d.windowTitle(), QStringLiteral("Find "));
        QCOMPARE(d.lblFind[0]->text(), QStringLiteral("Find What: "));
        QCOMPARE(d.cmdNext->text(), QStringLiteral("Find &Next"));
        QVERIFY(d.cmdNext->isDefault());
        QCOMPARE(d.cboBook->count(), 66);
        QStringList books = comboItems(d.cboBook), sorted = books;
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        QCOMPARE(books, sorted);
        QCOMPARE(d.cboBook->currentText(), gBookNames[1]);
        QVERIFY(d.optDirection[0]->isChecked());
        QVERIFY(d.optSearch[3]->isChecked());
        QCOMPARE(gFindSettings.SearchWhat, qint16(3));
        QVERIFY(d.SearchChanged);
        QVERIFY(d.cboFind->currentText().isEmpty());
    }

    // A rebuild with Down shows the second match; the history refill marks
    // the search changed, so the next press rebuilds and shows the second
    // again; then the third; a change of direction alone steps back.
    void stepsThroughTheHits()
    {
        frmFindVerse d(m);
        d.optSearch[2]->click();
        const qint64 second = fx->idOf(1, 2, 1), third = fx->idOf(2, 1, 1);

        find(d, QStringLiteral("love"));
        QCOMPARE(d.hitCount(), 5);
        QCOMPARE(d.currentHitId(), second);
        QCOMPARE(d.windowTitle(), QStringLiteral("Verses Found: 5"));
        QCOMPARE(SearchFixture::firstReference(m->rtfMain), QStringLiteral("Genesis 1:3"));  // one before
        QCOMPARE(gDatabase->ID().toLongLong(), second - 1);
        QCOMPARE(comboItems(d.cboFind), QStringList{QStringLiteral("love")});
        QVERIFY(d.SearchChanged);

        d.cmdNext->click();
        QCOMPARE(d.currentHitId(), second);
        QVERIFY(!d.SearchChanged);
        d.cmdNext->click();
        QCOMPARE(d.currentHitId(), third);
        QCOMPARE(d.windowTitle(), QStringLiteral("Searched for love"));

        d.optDirection[1]->click();
        QVERIFY(!d.SearchChanged);
        QCOMPARE(gFindSettings.Direction, qint16(1));
        d.cmdNext->click();
        QCOMPARE(d.currentHitId(), second);
        QVERIFY(prompts().isEmpty());
    }

    // Up after a rebuild, and Down over a single match: the no-more-verses
    // box, then the first (only) match; a match in Genesis 1:1 is shown
    // from Genesis 1:1.
    void endsOfTheList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("verse");
        QTest::addColumn<QString>("first");
        QTest::newRow("up after a rebuild") << "love" << 1 << 1 << 1 << 3 << "Genesis 1:2";
        QTest::newRow("one match, down, Genesis 1:1") << "beginning" << 0 << 1 << 1 << 1 << "Genesis 1:1";
    }
    void endsOfTheList()
    {
        QFETCH(QString, text);
        QFETCH(int, direction);
        QFETCH(int, book);
        QFETCH(int, chapter);
        QFETCH(int, verse);
        QFETCH(QString, first);
        frmFindVerse d(m);
        d.optSearch[2]->click();
        d.optDirection[direction]->click();
        find(d, text);
        QCOMPARE(prompts().size(), 1);
        QVERIFY(prompts().first().startsWith(kNoMore));
        QVERIFY(prompts().first().endsWith(QStringLiteral("*Changing the 'Search What' choice")));
        QCOMPARE(d.currentHitId(), fx->idOf(book, chapter, verse));
        QCOMPARE(SearchFixture::firstReference(m->rtfMain), first);
        QCOMPARE(d.windowTitle(), QStringLiteral("Find"));
    }

    // A text already in the history in other letters changes nothing; the
    // eleventh text drops the oldest; unload writes this run's ten.
    void history()
    {
        {
            frmFindVerse d(m);
            d.optSearch[2]->click();
            find(d, QStringLiteral("love"));
            find(d, QStringLiteral("hate"));
            find(d, QStringLiteral("LOVE"));
            QCOMPARE(comboItems(d.cboFind), (QStringList{"hate", "love"}));
            QCOMPARE(gFindSettings.History[1], QStringLiteral("hate"));
            for (int i = 1; i <= 9; ++i) find(d, QStringLiteral("word%1").arg(i));
            QCOMPARE(d.cboFind->count(), 10);
            QCOMPARE(d.cboFind->itemText(0), QStringLiteral("word9"));
            QCOMPARE(d.cboFind->itemText(9), QStringLiteral("hate"));  // love dropped
        }
        QCOMPARE(setting("1"), QStringLiteral("word9"));
        QCOMPARE(setting("9"), QStringLiteral("word1"));
        QCOMPARE(setting("10"), QStringLiteral("hate"));
        QCOMPARE(setting("11"), QStringLiteral("<none>"));
        QCOMPARE(setting("direction"), QStringLiteral("0"));
        QCOMPARE(setting("searchwhat"), QStringLiteral("2"));
    }

    // After a restart: the saved texts, direction and scope; the first new
    // text leaves only this run's texts in the list.
    void settingsAtLoad()
    {
        SaveSetting(QStringLiteral("find"), QStringLiteral("1"), QStringLiteral("grace"));
        SaveSetting(QStringLiteral("find"), QStringLiteral("2"), QStringLiteral("light"));
        SaveSetting(QStringLiteral("find"), QStringLiteral("direction"), QStringLiteral("1"));
        SaveSetting(QStringLiteral("find"), QStringLiteral("searchwhat"), QStringLiteral("0"));
        frmFindVerse d(m);
        QCOMPARE(comboItems(d.cboFind), (QStringList{"grace", "light"}));
        QCOMPARE(d.cboFind->currentText(), QStringLiteral("grace"));
        QVERIFY(d.optDirection[1]->isChecked());
        QVERIFY(d.optSearch[0]->isChecked());
        QCOMPARE(gFindSettings.Direction, qint16(1));
        QCOMPARE(gFindSettings.SearchWhat, qint16(0));
        d.optSearch[2]->click();
        find(d, QStringLiteral("hate"));
        QCOMPARE(comboItems(d.cboFind), QStringList{QStringLiteral("hate")});
    }

    // "Only This Book" with Exodus: the book's one match; choosing a book
    // selects the scope.
    void onlyThisBook()
    {
        frmFindVerse d(m);
        d.optSearch[0]->click();
        d.cboBook->setCurrentIndex(d.cboBook->findText(QStringLiteral("Exodus")));
        QVERIFY(d.optSearch[3]->isChecked());
        find(d, QStringLiteral("love"));
        QCOMPARE(d.hitCount(), 1);
        QCOMPARE(d.currentHitId(), fx->idOf(2, 1, 1));
        d.optSearch[1]->click();
        QVERIFY(d.SearchChanged);
        find(d, QStringLiteral("love"));
        QCOMPARE(d.hitCount(), 1);
        QCOMPARE(d.currentHitId(), fx->idOf(43, 3, 16));
    }

    // Hits are marked in the verses' own letters, every occurrence that the
    // search matched; the text reads as it does unmarked; an apostrophe
    // finds its verse.
    void marksInThePage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("hits");
        QTest::newRow("lord, every case") << "lord" << QStringList{"Lord"};
        QTest::newRow("apostrophe") << "Lord's" << QStringList{"Lord's"};
        QTest::newRow("par") << "par" << QStringList{"par"};
        QTest::newRow("LOVE") << "LOVE" << QStringList{"love"};
    }
    void marksInThePage()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, hits);
        frmFindVerse d(m);
        d.cboBook->setCurrentIndex(d.cboBook->findText(QStringLiteral("Exodus")));
        d.optDirection[1]->click();  // up: the first match
        find(d, text);
        QCOMPARE(d.currentHitId(), fx->idOf(2, 1, text == QLatin1String("par") ? 2 : 1));
        QCOMPARE(SearchFixture::hitRuns(m->rtfMain), hits);
        RichTextBox plain;
        plain.setTextRTF(gBibleVerses->GetVersesFromIDOnly(*gDatabase, qint32(d.currentHitId() - 1), gVersesPerPage));
        QCOMPARE(m->rtfMain->Text(), plain.Text());
    }

    // Nothing found: the message, then the verses of the reader's book.
    void noMatch()
    {
        m->rtfMain->setTextRTF(gBibleVerses->GetVerse(1, *gDatabase, 19, 1, 0, gVersesPerPage));
        frmFindVerse d(m);
        d.optSearch[2]->click();
        find(d, QStringLiteral("zebra"));
        QCOMPARE(prompts(), QStringList{kNoneFound});
        QCOMPARE(d.currentHitId(), fx->idOf(19, 1, 2));
        QCOMPARE(d.windowTitle(), QStringLiteral("Find"));
        QCOMPARE(gFindSettings.History[1], QStringLiteral("zebra"));
    }

    // No text, a pattern the engine refuses, a term of only pattern
    // characters: a message or a result, and the dialog goes on working.
    void badInput_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");  // part of the one box shown; empty: none
        QTest::addColumn<int>("hits");
        QTest::newRow("empty") << ""
                               << "Please enter some text to search for." << 0;
        QTest::newRow("unbalanced bracket") << "lo[ve"
                                            << "has no closing \"]\"" << 0;
        QTest::newRow("backward range") << "[z-a]"
                                        << "runs backwards" << 0;
        QTest::newRow("only pattern characters") << "*?*"
                                                 << "" << 0;
        QTest::newRow("pattern matching nothing") << "q#q" << kNoneFound << 0;
        QTest::newRow("huge text") << QString(100000, QLatin1Char('x')) << kNoneFound << 0;
        // Quoted by its first 60 characters: the box stays small.
        QTest::newRow("huge text with a bracket")
            << QLatin1Char('[') + QString(99999, QLatin1Char('x'))
            << QStringLiteral("The search text \"[") + QString(59, QLatin1Char('x')) + QChar(0x2026) + "\" can't be used"
            << 0;
    }
    void badInput()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(int, hits);
        frmFindVerse d(m);
        d.optSearch[2]->click();
        const QString before = m->rtfMain->Text();
        find(d, text);
        if (message.isEmpty()) {
            QVERIFY(prompts().isEmpty());
            QVERIFY(d.hitCount() > 1000 || hits > 0);
        } else {
            QCOMPARE(prompts().size(), 1);
            QVERIFY2(prompts().first().contains(message), qPrintable(prompts().first()));
            if (message != kNoneFound) {
                QCOMPARE(m->rtfMain->Text(), before);
                QCOMPARE(gFindSettings.History[1], QString());
            }
        }
        fx->messages().clear();
        find(d, QStringLiteral("beginning"));
        QCOMPARE(d.currentHitId(), qint64(1));
    }

    // Enter in the text box is Find Next.
    void enterFinds()
    {
        frmFindVerse d(m);
        d.optSearch[2]->click();
        d.show();
        d.cboFind->setEditText(QStringLiteral("love"));
        QTest::keyClick(d.cboFind->lineEdit(), Qt::Key_Return);
        QCOMPARE(d.currentHitId(), fx->idOf(1, 2, 1));
        QCOMPARE(d.cboFind->count(), 1);  // Enter doesn't add to the list itself
    }

    // What is typed is what is searched: a remembered text that begins with
    // the typed one is not filled in, nor one in other letters put in its
    // place; Enter searches the typed text at once.
    void enterSearchesWhatIsTyped_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("typed");
        QTest::newRow("prefix of a wildcard text") << "lo*th" << "lo";
        QTest::newRow("prefix of a longer word") << "Lord's" << "Lord";
        QTest::newRow("remembered in other letters") << "love" << "LOVE";
    }
    void enterSearchesWhatIsTyped()
    {
        QFETCH(QString, remembered);
        QFETCH(QString, typed);
        SaveSetting(QStringLiteral("find"), QStringLiteral("1"), remembered);
        SaveSetting(QStringLiteral("find"), QStringLiteral("2"), QStringLiteral("light"));
        SaveSetting(QStringLiteral("find"), QStringLiteral("searchwhat"), QStringLiteral("2"));
        frmFindVerse d(m);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.cboFind->currentText(), remembered);
        UserInput::typeOver(d.cboFind->lineEdit(), typed);
        QTest::keyClick(d.cboFind, Qt::Key_Return);

        const int expected = sqliteCount(fx->biblePath(), typed);
        QVERIFY(expected > 0);
        QCOMPARE(d.cboFind->currentText(), typed);
        QCOMPARE(d.hitCount(), expected);
        QCOMPARE(d.windowTitle(), QStringLiteral("Verses Found: %1").arg(expected));
        QCOMPARE(gFindSettings.History[1], typed);
        QVERIFY(prompts().isEmpty());
    }

    // The Bible file removed while the dialog is open: no crash.
    // Another program writing the Bible file: the search is refused with
    // the file and the reason, in plain words, and the dialog goes on.
    void fileHeldByAnotherProgram()
    {
        frmFindVerse d(m);
        d.optSearch[2]->click();
        {
            Workspace other;
            auto holder = other.OpenDatabase(fx->biblePath());
            holder->Execute(QStringLiteral("begin exclusive"));
            holder->Execute(QStringLiteral("delete from tblNotes"));
            find(d, QStringLiteral("love"));
            holder->Execute(QStringLiteral("rollback"));
        }
        QCOMPARE(prompts().size(), 1);
        const QString prompt = prompts().first();
        QVERIFY2(prompt.startsWith(QStringLiteral("The search could not be run.")) && prompt.contains(fx->biblePath())
                     && prompt.contains(QStringLiteral("another program is writing to the file")),
                 qPrintable(prompt));
        for (const char* internal : {"select", "tblMain", "database (", "locked", "like"})
            QVERIFY2(!prompt.contains(QLatin1String(internal), Qt::CaseInsensitive), qPrintable(prompt));
        fx->messages().clear();
        find(d, QStringLiteral("beginning"));
        QCOMPARE(d.currentHitId(), qint64(1));
    }

    void bibleRemoved()
    {
        frmFindVerse d(m);
        d.optSearch[2]->click();
        QVERIFY(QFile::remove(fx->biblePath()));
        find(d, QStringLiteral("love"));
        QVERIFY(d.hitCount() > 0 || !prompts().isEmpty());
        find(d, QStringLiteral("hate"));
        QVERIFY(d.hitCount() > 0 || !prompts().isEmpty());
        QVERIFY(!d.isUnloaded());
    }

    // However it is closed (Close, Esc, the close box, another window
    // through the registry), it saves its settings once and goes away.
    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close button") << "button";
        QTest::newRow("escape") << "escape";
        QTest::newRow("from outside") << "outside";
    }
    void closing()
    {
        QFETCH(QString, how);
        QPointer<QWidget> shown;
        fx->reader().onModal = [&](QWidget* w) {
            auto* d = qobject_cast<frmFindVerse*>(w);
            QVERIFY(d);
            shown = d;
            QCOMPARE(WindowRegistry::openWindow(QStringLiteral("ID_SearchVerses")), w);
            d->optDirection[1]->click();
            d->optSearch[0]->click();
            if (how == QLatin1String("button"))
                d->cmdCancel->click();
            else if (how == QLatin1String("escape"))
                QTest::keyClick(d, Qt::Key_Escape);
            else
                WindowRegistry::openWindow(QStringLiteral("ID_SearchVerses"))->close();
            QVERIFY(d->isUnloaded());
            QVERIFY(!d->isVisible());
        };
        m->RunToolCommand(QStringLiteral("ID_SearchVerses"));
        QCOMPARE(fx->reader().modalWindows, QStringList{QStringLiteral("frmFindVerse")});
        QCOMPARE(setting("direction"), QStringLiteral("1"));
        QCOMPARE(setting("searchwhat"), QStringLiteral("0"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shown);
        QVERIFY(!WindowRegistry::openWindow(QStringLiteral("ID_SearchVerses")));
    }

    // Run a Query closes the dialog and opens the query window.
    void runQuery()
    {
        fx->reader().onModal = [](QWidget* w) { qobject_cast<frmFindVerse*>(w)->cmdQuery->click(); };
        m->RunToolCommand(QStringLiteral("ID_SearchVerses"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!WindowRegistry::openWindow(QStringLiteral("ID_SearchVerses")));
        auto* q = qobject_cast<frmQuery*>(WindowRegistry::openWindow(QStringLiteral("ID_Query")));
        QVERIFY(q);
        QVERIFY(q->isVisible());
        q->close();
    }

    // The real KJV: "par" marks only verse letters, the page reads as
    // unmarked, and the hit list holds what SQLite itself finds.
    void realKjv()
    {
        fx.reset();
        fx = std::make_unique<SearchFixture>();
        m = fx->startRealKjv();
        if (!m) QSKIP("the real kjv.mdb is not installed (scripts/build-data.sh makes it)");
        frmFindVerse d(m);
        d.optSearch[2]->click();
        for (const char* word : {"par", "love", "f0"}) {
            d.cboFind->setEditText(QLatin1String(word));
            d.optDirection[0]->click();
            d.cmdNext->click();
            const int expected = sqliteCount(fx->biblePath(), QLatin1String(word));
            if (expected == 0) {
                QVERIFY(prompts().contains(kNoneFound));
                continue;
            }
            QCOMPARE(d.hitCount(), expected);
            const QStringList hits = SearchFixture::hitRuns(m->rtfMain);
            QVERIFY2(!hits.isEmpty(), word);
            for (const QString& hit : hits) QCOMPARE(hit.toLower(), QString::fromLatin1(word));
            RichTextBox plain;
            plain.setTextRTF(
                gBibleVerses->GetVersesFromIDOnly(*gDatabase, qint32(d.currentHitId() - 1), gVersesPerPage));
            QCOMPARE(m->rtfMain->Text(), plain.Text());
            QVERIFY(!m->rtfMain->Text().contains(QLatin1Char('\\')));
        }
    }
};

QTEST_MAIN(tst_frmFindVerse)
#include "tst_frmFindVerse.moc"
