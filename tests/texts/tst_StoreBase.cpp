/*
 * Exercises the store base class through a small subclass that reads a three-verse file. The
 * subclass forwards to the base's opening, reopening and offering steps and counts what the base
 * calls back. Each test starts with a new environment and a newly written file, so moves and
 * failures in one test do not reach the next. Message boxes are answered in advance through the
 * environment's script, and modal windows are caught by a hook.
 */
#include "texts/StoreBase.h"

#include "core/Globals.h"
#include "core/frmAddBibles.h"
#include "reader/ModalRunner.h"
#include "support/BibleFileWriter.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QtTest>

namespace {
// A store over the verses of a small file: a copied row mirror (Body), and
// the counts of its refreshes.
class VerseStore : public StoreBase {
public:
    // Plain is the default here; a test that wants moves to stop at the ends passes Clamped.
    explicit VerseStore(MoveStyle style = MoveStyle::Plain) { setMoveStyle(style); }
    void OpenDatabase(const QString& path, bool atLast = false) { openStep(path, QStringLiteral("tblMain"), dbOpenSnapshot, atLast); }
    void reopen(const QString& sql, const QVariantList& params = {}) { ReopenRecordset(sql, params); }
    void offer(bool modal) { offerAddOn(QStringLiteral("The Test Free Plug-in is not installed. Would you like to automatically add it?"), modal); }
    QString utils() { return locateUtils(); }
    void find(bool found) { setMatch(found); }

    QString Body;
    int refreshes = 0;
    int emptyReopens = 0;

protected:
    // Copies the body only while the record set stands on a row. Without a record set, or at
    // either end, Body keeps its former text but the count still goes up. A DbError from reading
    // the field is swallowed, so a refresh does not turn a successful move into a failure.
    void refreshRow() override
    {
        ++refreshes;
        try {
            if (m_rs && !m_rs->Eof() && !m_rs->Bof()) Body = m_rs->Field(QStringLiteral("body")).toString();
        } catch (const DbError&) {
        }
    }
    // Refreshes even when no rows came back; the check in refreshRow() is what then leaves Body
    // untouched.
    void afterReopen(bool empty) override
    {
        if (empty) ++emptyReopens;
        refreshRow();
    }
};
}  // namespace

class tst_StoreBase : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    QString m_file;

private slots:
    // Qt Test runs this before each test function, and again for each data row.
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        m_file = m_env->root() + "/store.mdb";
        BibleFileWriter::Bible bible;
        // The fields are ID, book, chapter, verse and body; the three rows share chapter 1:1 and
        // differ in verse number, which the reopening test selects on.
        bible.verses = {{1, 1, 1, 1, "first"}, {2, 1, 1, 2, "second"}, {3, 1, 1, 3, "third"}};
        QVERIFY(BibleFileWriter::write(m_file, bible));
    }
    void cleanup()
    {
        // The hook set in addOnOffer() refers to that function's local variables, so it must not
        // outlive the test.
        ModalRunner::setHook({});
        m_env.reset();
    }

    void opensReadOnlyOnFirstOrLastRow()
    {
        VerseStore first;
        first.OpenDatabase(m_file);
        QCOMPARE(first.Body, QStringLiteral("first"));
        QCOMPARE(first.Path().toString(), m_file);
        QVERIFY(first.database()->ReadOnly());
        // The file itself is writable; it is the store's way of opening it that makes the delete
        // fail.
        QVERIFY_THROWS_EXCEPTION(DbError, first.database()->Execute("delete from tblMain"));
        VerseStore last;
        last.OpenDatabase(m_file, true);
        QCOMPARE(last.Body, QStringLiteral("third"));
        // Two stores on one file move on their own.
        first.Movenext();
        QCOMPARE(first.Body, QStringLiteral("second"));
        QCOMPARE(last.Body, QStringLiteral("third"));
    }

    // Each case has its own block so that its store is destroyed, and its release exercised,
    // before the final check for message boxes.
    void nothingOpenedAndReleasedSafely()
    {
        {
            VerseStore none;
            none.OpenDatabase(QString());  // empty path: nothing opened, no message
            QVERIFY(none.Eof());
            QVERIFY(none.Bof());
            QVERIFY(!none.recordset());
            QVERIFY_THROWS_EXCEPTION(DbError, none.Movenext());
        }
        {
            VerseStore failed;  // a missing file raises to the caller; release raises nothing
            QVERIFY_THROWS_EXCEPTION(DbError, failed.OpenDatabase(m_env->root() + "/missing.mdb"));
            QVERIFY(!failed.recordset());
        }
        {
            VerseStore noTable;
            QFile junk(m_env->root() + "/notable.mdb");
            // Creates a valid database that has no tblMain, so the failure comes from the missing
            // table and not from opening the file. The QFile above merely carries the name and is
            // not opened.
            BibleFileWriter w(junk.fileName());
            QVERIFY(w.exec({"create table other(x)"}));
            QVERIFY_THROWS_EXCEPTION(DbError, noTable.OpenDatabase(junk.fileName()));
        }
        QVERIFY(m_env->messages().boxes().empty());
    }

    // Compares the two move styles at both ends of the file. A plain store may step once past an
    // end and raises on the next step in that direction; a clamped store returns to the nearest
    // row.
    void plainAndClampedMoves()
    {
        VerseStore plain;
        plain.OpenDatabase(m_file, true);
        plain.Movenext();
        QVERIFY(plain.Eof());
        QVERIFY_THROWS_EXCEPTION(DbError, plain.Movenext());  // already past the end
        plain.Movefirst();
        plain.Moveprevious();
        QVERIFY(plain.Bof());

        VerseStore clamped(StoreBase::MoveStyle::Clamped);
        clamped.OpenDatabase(m_file, true);
        clamped.Movenext();
        // The step past the last row was taken back, so the store still stands on "third" and is
        // not at its end.
        QVERIFY(!clamped.Eof());
        QCOMPARE(clamped.Body, QStringLiteral("third"));
        clamped.Movefirst();
        clamped.Moveprevious();
        QVERIFY(!clamped.Bof());
        QCOMPARE(clamped.Body, QStringLiteral("first"));
    }

    void reopenOnSql()
    {
        VerseStore store;
        store.OpenDatabase(m_file);
        // The bound 2 selects verses 2 and 3, and the mirror shows the first of them.
        store.reopen("select * from tblMain where verse >= ?", {2});
        QCOMPARE(store.Body, QStringLiteral("second"));
        // No rows: at its end, the copied mirror keeps the row before.
        store.reopen("select * from tblMain where body like '*none*'");
        QVERIFY(store.Eof());
        // One, not two: the earlier reopening returned rows and was not counted.
        QCOMPARE(store.emptyReopens, 1);
        QCOMPARE(store.Body, QStringLiteral("second"));
        // A refused statement goes to the caller and leaves no result set.
        QVERIFY_THROWS_EXCEPTION(DbError, store.reopen("select * from nosuchtable"));
        // The previous result set is dropped as well, although that reopening had succeeded. A
        // store without a record set counts as being at its end.
        QVERIFY(!store.recordset());
        QVERIFY(store.Eof());
    }

    // Three states are told apart: a null value before the first search, then false or true.
    void matchIsEmptyUntilTheFirstFind()
    {
        VerseStore store;
        QVERIFY(store.Match().isNull());
        store.find(false);
        QCOMPARE(store.Match(), QVariant(false));
        store.find(true);
        QCOMPARE(store.Match(), QVariant(true));
    }

    // The window is expected after a yes alone; the two "no" rows show that the modal flag does
    // not change this.
    void addOnOffer_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("modal");
        QTest::addColumn<bool>("windowShown");
        QTest::newRow("yes, modal") << int(vbYes) << true << true;
        QTest::newRow("no, modal") << int(vbNo) << true << false;
        QTest::newRow("no, modeless") << int(vbNo) << false << false;
    }
    void addOnOffer()
    {
        QFETCH(int, answer);
        QFETCH(bool, modal);
        QFETCH(bool, windowShown);
        InitializeGlobals();
        QStringList shown;
        // Notes the class name of each window passed to the modal runner, so the test can tell
        // whether the add-on window was asked for.
        ModalRunner::setHook([&](QWidget* w) { shown << w->metaObject()->className(); });
        m_env->messages().answer(answer);
        VerseStore store;
        store.offer(modal);
        // Holds for each row: accepting the offer does not make the store open.
        QVERIFY(!store.OpenStatus);
        QCOMPARE(m_env->messages().boxes().size(), size_t(1));
        const MessageBoxRequest& box = m_env->messages().boxes().front();
        QCOMPARE(box.icon(), int(vbQuestion));
        QCOMPARE(box.buttons(), int(vbYesNo));
        QCOMPARE(shown, windowShown ? QStringList{"frmAddBibles"} : QStringList{});
    }

    void utilsMissing()
    {
        // Answers are used in the order queued: OK goes to the missing-file message, No to the
        // question after it.
        m_env->messages().answer(vbOK);
        m_env->messages().answer(vbNo);  // the home-page question
        VerseStore store;
        QVERIFY(store.utils().isEmpty());
        QVERIFY(!store.OpenStatus);
        const QStringList prompts = m_env->messages().prompts();
        QCOMPARE(prompts.size(), 2);
        QCOMPARE(prompts[0], QStringLiteral("The UTILS.MDB can't be found. Please reinstall the software."));
        QCOMPARE(m_env->messages().boxes().front().icon(), int(vbExclamation));
        QVERIFY(prompts[1].contains("homepage"));
        // The home page was declined, so nothing may have been handed to the shell.
        QVERIFY(m_env->shellCalls().empty());

        // Found in the first data folder: its path, no message.
        m_env->messages().clear();
        // The environment makes the "c" folder without "bibles", and the copy below needs it.
        QDir().mkpath(m_env->cRoot() + "/bibles");
        // The content is that of the verse file: finding utils.mdb here depends on its name and
        // place, not on its tables.
        QVERIFY(QFile::copy(m_file, m_env->cRoot() + "/bibles/utils.mdb"));
        VerseStore found;
        QVERIFY(found.utils().endsWith("/bibles/utils.mdb"));
        QVERIFY(found.OpenStatus);
        QVERIFY(m_env->messages().boxes().empty());
    }
};

QTEST_MAIN(tst_StoreBase)
#include "tst_StoreBase.moc"
