// The reference works on the built files (copied into a scratch data
// folder): the commentary search that finds nothing ahead, with and without
// a wildcard, beside SQLite's own LIKE scan of tblComment in the same run; Easton's look-up of every
// article; a Strong's miss with all its retries, and a hit with its list.
#include "core/Globals.h"
#include "platform/services/AppPaths.h"
#include "platform/services/MessageService.h"
#include "platform/services/SettingsStore.h"
#include "reference/frmStrong.h"
#include "reference/objCommentary.h"
#include "reference/objEaston.h"
#include "reference/objStrongs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {
QTemporaryDir& scratch()
{
    static QTemporaryDir dir;
    return dir;
}

QString builtFolder()
{
    QString folder = qEnvironmentVariable("SCRIVELA_BIBLES_DIR");
    if (folder.isEmpty()) {
        QString data = qEnvironmentVariable("XDG_DATA_HOME");
        if (data.isEmpty()) data = QDir::homePath() + QStringLiteral("/.local/share");
        folder = data + QStringLiteral("/scrivela/bibles");
    }
    return folder;
}

// The file copied into the scratch "c:\bibles\"; empty when it was never built.
QString installed(const QString& name)
{
    const QString target = scratch().path() + QStringLiteral("/c/bibles/") + name;
    if (QFile::exists(target)) return target;
    QDir().mkpath(scratch().path() + QStringLiteral("/c/bibles"));
    return QFile::copy(QDir(builtFolder()).filePath(name), target) ? target : QString();
}

const QString kNowhere = QStringLiteral("qqzzxxnowhere");

void BM_CommentFindNothingAhead(benchmark::State& state)
{
    if (installed(QStringLiteral("comment.mdb")).isEmpty()) return state.SkipWithError("comment.mdb has not been built");
    objCommentary store;
    for (auto _ : state) {
        store.Movefirst();
        store.Find(kNowhere, QStringLiteral("0"), true);
        benchmark::DoNotOptimize(store.ID);
    }
}
BENCHMARK(BM_CommentFindNothingAhead)->Unit(benchmark::kMillisecond);

// A new store's first search also folds every commentary once.
void BM_CommentFirstSearchOfNewStore(benchmark::State& state)
{
    if (installed(QStringLiteral("comment.mdb")).isEmpty()) return state.SkipWithError("comment.mdb has not been built");
    for (auto _ : state) {
        objCommentary store;
        store.Find(kNowhere, QStringLiteral("0"), true);
        benchmark::DoNotOptimize(store.ID);
    }
}
BENCHMARK(BM_CommentFirstSearchOfNewStore)->Unit(benchmark::kMillisecond);

// A text with a wildcard is matched by the engine's matcher over the
// folded copy, the whole table ahead of the first row.
const QString kNowhereWildcard = QStringLiteral("qqzz?xxnowhere");

void BM_CommentWildcardFindNothingAhead(benchmark::State& state)
{
    if (installed(QStringLiteral("comment.mdb")).isEmpty()) return state.SkipWithError("comment.mdb has not been built");
    objCommentary store;
    for (auto _ : state) {
        store.Find(kNowhereWildcard, QStringLiteral("0"), true);
        benchmark::DoNotOptimize(store.ID);
    }
}
BENCHMARK(BM_CommentWildcardFindNothingAhead)->Unit(benchmark::kMillisecond);

// The same backwards, from after the last commentary.
void BM_CommentWildcardFindNothingBehind(benchmark::State& state)
{
    if (installed(QStringLiteral("comment.mdb")).isEmpty()) return state.SkipWithError("comment.mdb has not been built");
    objCommentary store;
    for (auto _ : state) {
        store.Find(kNowhereWildcard, QStringLiteral("100000"), false);
        benchmark::DoNotOptimize(store.ID);
    }
}
BENCHMARK(BM_CommentWildcardFindNothingBehind)->Unit(benchmark::kMillisecond);

// A text that begins with a wildcard: no letter to look for after the star.
void BM_CommentLeadingWildcardFindNothingAhead(benchmark::State& state)
{
    if (installed(QStringLiteral("comment.mdb")).isEmpty()) return state.SkipWithError("comment.mdb has not been built");
    objCommentary store;
    for (auto _ : state) {
        store.Find(QStringLiteral("?qqzzxxnowhere"), QStringLiteral("0"), true);
        benchmark::DoNotOptimize(store.ID);
    }
}
BENCHMARK(BM_CommentLeadingWildcardFindNothingAhead)->Unit(benchmark::kMillisecond);

// SQLite's own LIKE over the table, for the text without a wildcard and
// with one ("_" is its "?").
void sqliteLikeScan(benchmark::State& state, const QByteArray& likePattern)
{
    const QString path = installed(QStringLiteral("comment.mdb"));
    if (path.isEmpty()) return state.SkipWithError("comment.mdb has not been built");
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const QByteArray sql = "select * from tblComment where ID > 0 and Comment like '" + likePattern + "'";
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
        int rows = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) ++rows;
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(rows);
    }
    sqlite3_close(db);
}
void BM_SqliteLikeScanOfTblComment(benchmark::State& state)
{
    sqliteLikeScan(state, "%" + kNowhere.toUtf8() + "%");
}
void BM_SqliteLikeScanOfTblCommentWildcard(benchmark::State& state)
{
    sqliteLikeScan(state, "%" + QString(kNowhereWildcard).replace(QLatin1Char('?'), QLatin1Char('_')).toUtf8() + "%");
}
BENCHMARK(BM_SqliteLikeScanOfTblComment)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteLikeScanOfTblCommentWildcard)->Unit(benchmark::kMillisecond);

void BM_EastonDefinitionOfEverything(benchmark::State& state)
{
    if (installed(QStringLiteral("easton.mdb")).isEmpty()) return state.SkipWithError("easton.mdb has not been built");
    objEaston store;
    for (auto _ : state) benchmark::DoNotOptimize(store.GetDefinitionString(QString()).size());
}
BENCHMARK(BM_EastonDefinitionOfEverything)->Unit(benchmark::kMillisecond);

// The window's find: the whole text and its five cuts, or a hit and its 40 lines.
void strongsFind(benchmark::State& state, const QString& text)
{
    if (installed(QStringLiteral("strongs.mdb")).isEmpty()) return state.SkipWithError("strongs.mdb has not been built");
    frmStrong window;
    window.show();
    for (auto _ : state) {
        window.txtStrong->setText(text);
        window.cmdStrong->click();
        benchmark::DoNotOptimize(window.lstStrong->count());
    }
}
void BM_StrongsMissWithRetries(benchmark::State& state) { strongsFind(state, QStringLiteral("qqqqqq")); }
void BM_StrongsHitWithList(benchmark::State& state) { strongsFind(state, QStringLiteral("agape")); }
BENCHMARK(BM_StrongsMissWithRetries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StrongsHitWithList)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SettingsStore::setFolder(scratch().path() + QStringLiteral("/settings"));
    AppPaths::setCRoot(scratch().path() + QStringLiteral("/c"));
    AppPaths::setDRoot(scratch().path() + QStringLiteral("/d"));
    AppPaths::setProgramFolder(scratch().path() + QStringLiteral("/program"));
    InitializeGlobals();
    MessageService::setResponder([](const MessageBoxRequest&) { return int(vbOK); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
namespace {
void BM_StrongsStoreFind(benchmark::State& state, const QString& text)
{
    const QString path = installed(QStringLiteral("strongs.mdb"));
    objStrongs store;
    store.OpenDatabase(path);
    for (auto _ : state) benchmark::DoNotOptimize(store.Find(1, text));
}
BENCHMARK_CAPTURE(BM_StrongsStoreFind, miss, QStringLiteral("qqqqqq"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StrongsStoreFind, q, QStringLiteral("q"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StrongsStoreFind, agape, QStringLiteral("agape"))->Unit(benchmark::kMillisecond);
}
