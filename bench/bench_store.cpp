// A whole-chapter build of Psalm 119 (176 verses) in notes mode 2 with
// highlights on: once with empty note and highlight tables, once with
// 10,000 notes and 10,000 highlights (every verse of the chapter among them).
// The real "kjv.mdb", when installed, is measured too (on a copy).
#include "../tests/core/BibleFixture.h"
#include "core/BibleVerses.h"
#include "core/DataFiles.h"
#include "core/Globals.h"
#include "core/objDatabase.h"
#include "platform/services/SettingsStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kSideRows = 10000;

QTemporaryDir& scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// The Bible's shape: every chapter of every book, 26 verses each, Psalm 119
// with 176; verse texts of about 130 characters.
QList<FixtureChapter> bibleShape()
{
    QList<FixtureChapter> chapters;
    for (int b = 1; b <= kBookCount; ++b)
        for (int c = 1; c <= gChapterCounts[b]; ++c) chapters.append({b, c, b == 19 && c == 119 ? 176 : 26});
    return chapters;
}

qint64 verseCount()
{
    qint64 n = 0;
    for (const FixtureChapter& c : bibleShape()) n += c.verses;
    return n;
}

// The first ID of Psalm 119.
qint64 psalm119Start()
{
    qint64 id = 1;
    for (const FixtureChapter& c : bibleShape()) {
        if (c.book == 19 && c.chapter == 119) return id;
        id += c.verses;
    }
    return -1;
}

QString makeFixture(const QString& name, bool withUserRows)
{
    BibleFixture::Options o;
    o.bodyRepeat = 6;   // "Text of 19 119:5." six times: about 120 characters
    const QString path = BibleFixture::create(scratch().path() + QLatin1Char('/') + name, bibleShape(), o);
    if (!withUserRows) return path;
    const qint64 verses = verseCount();
    const qint64 first = psalm119Start();
    QList<QVariantList> notes, highlights;
    QList<qint64> ids;
    for (qint64 id = first; id < first + 176; ++id) ids << id;
    const qint64 rest = kSideRows - 176;
    for (qint64 i = 0; i < rest; ++i) {
        qint64 id = 1 + i * (verses - 200) / rest;
        if (id >= first) id += 176;   // past the chapter, which has all its rows already
        ids << id;
    }
    for (qint64 id : ids) {
        notes.append({id, QStringLiteral("A note of some length about verse %1, kept by the reader.").arg(id),
                      QStringLiteral("Verse %1").arg(id)});
        highlights.append({id, 5, 40, QStringLiteral("%1").arg(1 + id % 15)});
    }
    BibleFixture::execBound(path, QStringLiteral("insert into tblNotes values (?, ?, ?)"), notes);
    BibleFixture::execBound(path, QStringLiteral("insert into tblHighlight values (?, ?, ?, ?)"), highlights);
    return path;
}

void setUp()
{
    static bool done = false;
    if (done) return;
    done = true;
    SettingsStore::setFolder(scratch().path() + QStringLiteral("/settings"));
    InitializeGlobals();   // defaults: notes mode 2, highlights on
    gStartingUp = false;
}

void buildChapter(benchmark::State& state, const QString& path)
{
    objDatabase db;
    db.OpenDatabase(path);
    BibleVerses verses;
    qint64 bytes = 0;
    for (auto _ : state) {
        const QString doc = verses.GetVerse(1, db, 19, 119, 0);
        bytes = doc.size();
        benchmark::DoNotOptimize(doc);
    }
    state.counters["chars"] = double(bytes);
    state.counters["notesChars"] = double(verses.NotesRTF.size());
}

void BM_Psalm119_EmptyTables(benchmark::State& state)
{
    setUp();
    static const QString path = makeFixture(QStringLiteral("empty.mdb"), false);
    buildChapter(state, path);
}

void BM_Psalm119_10000NotesAndHighlights(benchmark::State& state)
{
    setUp();
    static const QString path = makeFixture(QStringLiteral("full.mdb"), true);
    buildChapter(state, path);
}

void BM_Psalm119_RealKjv(benchmark::State& state)
{
    setUp();
    static const QString path = [] {
        const QString installed = FindDataFile(QStringLiteral("kjv.mdb"));
        if (installed.isEmpty()) return QString();
        const QString copy = scratch().path() + QStringLiteral("/kjv.mdb");
        QFile::copy(installed, copy);
        return copy;
    }();
    if (path.isEmpty()) {
        state.SkipWithError("kjv.mdb is not installed");
        return;
    }
    buildChapter(state, path);
}

}  // namespace

BENCHMARK(BM_Psalm119_EmptyTables)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Psalm119_10000NotesAndHighlights)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Psalm119_RealKjv)->Unit(benchmark::kMicrosecond);
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
