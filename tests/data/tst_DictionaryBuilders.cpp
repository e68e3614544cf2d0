// The builders as the set-up runs them: the reference tables of utils.mdb
// from scrivela-mkdata --data, morneven.mdb from scrivela-mkdata-dictionaries;
// a missing source is named and skipped, a second run rebuilds nothing.
#include "DbQuery.h"

#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

namespace {
// What one program run left behind. The code stays -1 until the process has ended, so a program
// that never started can't pass for one that exited with 0.
struct Run {
    int code = -1;
    QString out, err;
};

Run run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // Returned as it stands when the wait fails, for instance because the program could not be
    // started: code -1 and no output, which the callers' checks then report.
    Run r;
    // However long a busy machine takes: the test's own time limit is the cap.
    if (!p.waitForFinished(-1)) return r;
    r.code = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Gives the full path of a built tool, or an empty string when there is no executable file of that
// name. Each caller decides what the empty string means: a skip or a failure.
QString tool(const char* name)
{
    const QString path = QStringLiteral(SCRIVELA_BINARY_DIR "/tools/") + QLatin1String(name);
    return QFileInfo(path).isExecutable() ? path : QString();
}

const QString kShared = QStringLiteral(SCRIVELA_SOURCE_DIR "/../shared/data");
}  // namespace

class tst_DictionaryBuilders : public QObject {
    Q_OBJECT
private slots:
    void utilsTablesFromTheSharedData()
    {
        const QString mkdata = tool("scrivela-mkdata");
        if (mkdata.isEmpty()) QSKIP("scrivela-mkdata was not built (no SWORD library)");
        if (!QFileInfo::exists(kShared + "/hitchcock")) QSKIP("the shared data folder is not at hand");
        TestEnv env;
        const QString out = env.root() + "/out";
        // Both runs share these arguments. The second must look into the same output folder, or it
        // would find no earlier file to call up to date.
        const QStringList args{"--only", "utils.mdb", "--data", kShared, "--out", out};
        const Run first = run(mkdata, args);
        QCOMPARE(first.code, 0);
        QVERIFY2(first.out.contains("utils.mdb: built") && first.out.contains("2623 names") &&
                     first.out.contains("395 time-line events"),
                 qPrintable(first.out + first.err));
        const Run second = run(mkdata, args);
        QVERIFY2(second.out.contains("utils.mdb: up to date"), qPrintable(second.out + second.err));
        // Opened after both runs, so the counts also show that the second run left the tables
        // whole.
        DbQuery db(out + "/utils.mdb");
        QCOMPARE(db.number("select count(*) from tblDictionary"), 2623);
        QCOMPARE(db.number("select count(*) from tblTime"), 395);
    }

    void missingSourcesAreNamedAndSkipped()
    {
        const QString mkdata = tool("scrivela-mkdata");
        if (mkdata.isEmpty()) QSKIP("scrivela-mkdata was not built (no SWORD library)");
        TestEnv env;
        const QString out = env.root() + "/out", empty = env.root() + "/empty";
        // The folder exists but holds nothing, so it is the source files that are missing and not
        // the folder itself.
        QDir().mkpath(empty);
        const Run r = run(mkdata, {"--only", "utils.mdb", "--data", empty, "--out", out});
        QCOMPARE(r.code, 0);  // utils.mdb itself is built
        QVERIFY2(r.err.contains("tblDictionary skipped") && r.err.contains("HitchcocksBibleNamesDictionary.csv"), qPrintable(r.err));
        QVERIFY2(r.err.contains("tblTime skipped") && r.err.contains("Events.csv"), qPrintable(r.err));
        DbQuery db(out + "/utils.mdb");
        // Tables that need none of the missing sources are still made. The query counts names: 2
        // means both are there, and 0 in the next check means neither is.
        QCOMPARE(db.number("select count(*) from sqlite_master where name in ('tblGroups', 'tblBookmarks')"), 2);
        QCOMPARE(db.number("select count(*) from sqlite_master where name in ('tblDictionary', 'tblTime')"), 0);
    }

    void readingsFileAndItsMissingSource()
    {
        const QString builder = tool("scrivela-mkdata-dictionaries");
        // Unlike scrivela-mkdata, this builder is expected in every build, so its absence fails
        // the test instead of skipping it.
        QVERIFY(!builder.isEmpty());
        TestEnv env;
        const QString out = env.root() + "/out", empty = env.root() + "/empty";
        QDir().mkpath(empty);
        const Run missing = run(builder, {"--data", empty, "--out", out});
        QCOMPARE(missing.code, 0);
        QVERIFY2(missing.err.contains("morneven.mdb: skipped") && missing.err.contains("spurgeon.json"), qPrintable(missing.err));
        // A skipped file must not leave an empty database behind.
        QVERIFY(!QFile::exists(out + "/morneven.mdb"));
        // Placed after the missing-source half, which needs no shared data and so runs everywhere.
        if (!QFileInfo::exists(kShared + "/morneven/spurgeon.json")) QSKIP("the shared data folder is not at hand");
        QVERIFY(run(builder, {"--data", kShared, "--out", out}).out.contains("morneven.mdb: built"));
        QVERIFY(run(builder, {"--data", kShared, "--out", out}).out.contains("morneven.mdb: up to date"));
        // With --only naming another file, this builder has nothing to do and must print nothing
        // on standard output.
        QVERIFY(run(builder, {"--data", kShared, "--out", out, "--only", "kjv.mdb"}).out.isEmpty());
        DbQuery db(out + "/morneven.mdb");
        QCOMPARE(db.number("select count(*) from morneven"), 732);
    }
};

QTEST_MAIN(tst_DictionaryBuilders)
#include "tst_DictionaryBuilders.moc"
