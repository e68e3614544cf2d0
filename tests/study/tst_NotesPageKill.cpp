// Page saves survive a kill at any moment: a child process saves pages of
// notes in a loop and is killed (SIGKILL) at a random moment after it has
// told us that a save was complete, until 200 kills have fallen among its
// saves; after every kill the file passes SQLite's integrity check and every
// note is whole, either of its page's old save or of its new one, none lost.
// How fast the machine runs changes how long that takes, not what is checked.
//
// The same executable is the child: "tst_NotesPageKill --save-loop FILE".
#include "BibleFixture.h"
#include "study/NotesPageStore.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>
#include <csignal>
#include <cstdio>
#include <sqlite3.h>

namespace {
constexpr int kPages = 5;
constexpr int kPageSize = 40;
constexpr int kVerses = kPages * kPageSize;
constexpr int kKills = 200;         // kills that must fall after a completed save
constexpr int kMaxAttempts = 2000;  // a generous cap, should a child never get that far
constexpr int kWaitMs = 120000;     // for a child on a busy machine

// A note that tells its verse and its save, with a check sum over both;
// its length varies so that the saves move rows around in the file.
QString noteText(qint64 id, qint64 generation)
{
    const QString head = QStringLiteral("verse %1 save %2 ").arg(id).arg(generation)
                         + QString(int((id * 7 + generation * 13) % 300) + 20, QLatin1Char('x'));
    const QByteArray bytes = head.toUtf8();
    return head + QStringLiteral(" check %1").arg(qChecksum(bytes));
}

// The save a note belongs to, or -1 when it isn't whole or names another verse.
qint64 generationOf(qint64 id, const QString& note)
{
    static const QRegularExpression re(QStringLiteral("^verse (\\d+) save (\\d+) x+ check (\\d+)$"));
    const auto m = re.match(note);
    if (!m.hasMatch() || m.captured(1).toLongLong() != id) return -1;
    const QString head = note.left(note.lastIndexOf(QStringLiteral(" check ")));
    if (QString::number(qChecksum(head.toUtf8())) != m.captured(3)) return -1;
    return m.captured(2).toLongLong();
}

QVector<NotesPageStore::PageNote> pageNotes(int page, qint64 generation)
{
    QVector<NotesPageStore::PageNote> notes;
    for (int i = 0; i < kPageSize; ++i) {
        const qint64 id = page * kPageSize + i + 1;
        notes.append({id, noteText(id, generation), QStringLiteral("Verse %1").arg(id)});
    }
    return notes;
}

// The child: save page after page, each with the next save number; "saved"
// once the first of them is committed.
int saveLoop(const QString& path)
{
    try {
        NotesPageStore store(path);
        qint64 generation = 0;
        for (int page = 0; page < kPages; ++page)
            for (const NotesPageStore::PageVerse& v : store.readPage(page * kPageSize + 1, kPageSize))
                generation = std::max(generation, generationOf(v.id, v.note));
        for (bool first = true;; first = false) {
            ++generation;
            store.savePage(pageNotes(int(generation % kPages), generation));
            if (first) {
                std::fputs("saved\n", stdout);
                std::fflush(stdout);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

struct Check {
    QString problem;    // empty: the file is sound
    qint64 newest = 0;  // the highest save number found
};

// Opens the file as the next program would (rolling back a cut-off save)
// and checks it.
Check checkFile(const QString& path)
{
    Check c;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        c.problem = QStringLiteral("can't open");
        sqlite3_close(db);
        return c;
    }
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "pragma integrity_check", -1, &stmt, nullptr);
    if (sqlite3_step(stmt) != SQLITE_ROW
        || qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "ok") != 0)
        c.problem = QStringLiteral("integrity check failed");
    sqlite3_finalize(stmt);

    QVector<int> rowsOf(kVerses + 1, 0);
    QVector<qint64> pageGeneration(kPages, -1);
    sqlite3_prepare_v2(db, "select ID, Note from tblNotes", -1, &stmt, nullptr);
    while (c.problem.isEmpty() && sqlite3_step(stmt) == SQLITE_ROW) {
        const qint64 id = sqlite3_column_int64(stmt, 0);
        const QString note = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
        const qint64 generation = generationOf(id, note);
        if (id < 1 || id > kVerses) c.problem = QStringLiteral("a note on verse %1").arg(id);
        else if (generation < 0) c.problem = QStringLiteral("verse %1 has a torn note: %2").arg(id).arg(note);
        else {
            ++rowsOf[id];
            qint64& pageGen = pageGeneration[(id - 1) / kPageSize];
            if (pageGen >= 0 && pageGen != generation)
                c.problem = QStringLiteral("page %1 holds saves %2 and %3").arg((id - 1) / kPageSize).arg(pageGen).arg(generation);
            pageGen = generation;
            c.newest = std::max(c.newest, generation);
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    for (int id = 1; c.problem.isEmpty() && id <= kVerses; ++id)
        if (rowsOf[id] != 1) c.problem = QStringLiteral("verse %1 has %2 notes").arg(id).arg(rowsOf[id]);
    return c;
}
}  // namespace

class tst_NotesPageKill : public QObject {
    Q_OBJECT
private slots:
    void killedSavesLeaveEveryNoteOldOrNew();
};

void tst_NotesPageKill::killedSavesLeaveEveryNoteOldOrNew()
{
    TestEnv env;
    const QString path = BibleFixture::create(env.root() + QStringLiteral("/kjv.mdb"));
    QList<QVariantList> rows;
    for (qint64 id = 1; id <= kVerses; ++id) rows.append({id, noteText(id, 0), QStringLiteral("Verse %1").arg(id)});
    QVERIFY(BibleFixture::execBound(path, QStringLiteral("insert into tblNotes values (?, ?, ?)"), rows));
    QCOMPARE(checkFile(path).problem, QString());

    QRandomGenerator random(20261226);
    qint64 newest = 0;
    int counted = 0;  // kills after which more pages had been saved
    int attempts = 0;
    while (counted < kKills && attempts < kMaxAttempts) {
        ++attempts;
        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        child.setArguments({QStringLiteral("--save-loop"), path});
        child.start();
        QVERIFY2(child.waitForStarted(kWaitMs), "the child didn't start");
        // Its first save is complete; the kill falls somewhere among the next.
        QByteArray out;
        while (!out.contains("saved\n")) {
            QVERIFY2(child.waitForReadyRead(kWaitMs),
                     qPrintable(QString::fromLocal8Bit(child.readAllStandardError())));
            out += child.readAllStandardOutput();
        }
        QThread::usleep(random.bounded(0, 25000));
        QCOMPARE(child.state(), QProcess::Running);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(kWaitMs));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        const Check c = checkFile(path);
        QVERIFY2(c.problem.isEmpty(), qPrintable(QStringLiteral("after kill %1: %2").arg(attempts).arg(c.problem)));
        QVERIFY(c.newest >= newest);
        if (c.newest > newest) ++counted;
        newest = c.newest;
    }
    QVERIFY2(counted >= kKills,
             qPrintable(QStringLiteral("only %1 of %2 kills came after a save").arg(counted).arg(attempts)));
    qInfo("%d kills (%d counted), %lld pages saved in all", attempts, counted, newest);
}

int main(int argc, char** argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--save-loop") == 0) return saveLoop(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    tst_NotesPageKill test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_NotesPageKill.moc"
