// scrivela-mkdata-works: builds "strongs.mdb", "easton.mdb" and
// "comment.mdb" from Debian's SWORD modules StrongsHebrew, StrongsGreek and
// MHCC and from the open data set's easton/Easton.csv.
#include "BuildError.h"
#include "CommentFile.h"
#include "DataFolder.h"
#include "EastonFile.h"
#include "StrongsFile.h"
#include "SwordCommentary.h"
#include "SwordLexicon.h"
#include "SwordModules.h"
#include "SwordReader.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <functional>

namespace {
// The work is deferred in `make` rather than done while the list is built, so that whatever it
// throws is raised inside the loop of main and costs that one file only.
struct Job {
    QString fileName;
    std::function<DataFile(QString* counts)> make;  // raises BuildError; sets `counts`
};

// A source that is not installed: named, and its file skipped.
struct Missing {
    // Thrown by value and unrelated to BuildError, so that main can tell a source that is absent
    // from one that could not be used: the first leaves the exit status at 0, the second makes it
    // 1.
    QString what;
};

// Gives the common stem of the module's files, without an extension: for a stem "/x/strongs" the
// file looked for is "/x/strongs.idx". The empty path is tested first, since ".idx" alone would be
// looked up in the current folder. Throws Missing, so a caller never gets an empty stem.
QString lexiconBase(const QString& module, const QString& package)
{
    const QString path = SwordModules::dataPath(module);
    if (path.isEmpty() || !QFileInfo::exists(path + QStringLiteral(".idx")))
        throw Missing{QStringLiteral("the SWORD module %1 (Debian package %2)").arg(module, package)};
    return path;
}
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("scrivela-mkdata-works"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Builds Scrivela's strongs.mdb, easton.mdb and comment.mdb from Debian's sword-dict-strongs-hebrew, "
        "sword-dict-strongs-greek and sword-comm-mhcc and from easton/Easton.csv of the shared data folder. "
        "Files that are up to date are left alone."));
    parser.addHelpOption();
    QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("The shared data folder (holds easton/Easton.csv)."),
                                  QStringLiteral("folder"));
    QCommandLineOption outOption(QStringList{QStringLiteral("o"), QStringLiteral("out")},
                                 QStringLiteral("Folder for the data files (default: %1).").arg(DataFolder::bibles()),
                                 QStringLiteral("folder"));
    parser.addOptions({dataOption, outOption});
    // Ends the program itself on --help, an unknown option or a missing value, so the lines below
    // see only a well-formed command line.
    parser.process(app);
    const QString outFolder = parser.isSet(outOption) ? QDir(parser.value(outOption)).absolutePath() : DataFolder::bibles();
    const QString dataFolder = parser.value(dataOption);

    // The jobs run in this order and don't depend on each other. Each one reads its sources, sets
    // `counts` for the report and returns the DataFile without knowing the output folder, which
    // main hands to build().
    const std::vector<Job> jobs = {
        {QStringLiteral("strongs.mdb"),
         [](QString* counts) {
             // Both modules are located before either is read, so when the Greek one is absent the
             // job stops without having parsed the Hebrew one.
             const QString hebrewBase = lexiconBase(QStringLiteral("StrongsHebrew"), QStringLiteral("sword-dict-strongs-hebrew"));
             const QString greekBase = lexiconBase(QStringLiteral("StrongsGreek"), QStringLiteral("sword-dict-strongs-greek"));
             const auto hebrew = StrongsFile::rows(SwordLexicon::read(hebrewBase), true);
             const auto greek = StrongsFile::rows(SwordLexicon::read(greekBase), false);
             *counts = QStringLiteral("%1 Hebrew and %2 Greek entries").arg(hebrew.size()).arg(greek.size());
             return StrongsFile::dataFile(hebrew, greek);
         }},
        {QStringLiteral("easton.mdb"),
         [&dataFolder](QString* counts) {
             const QString path = QDir(dataFolder).filePath(QStringLiteral("easton/Easton.csv"));
             QFile file(path);
             // The test for an empty folder comes first: without --data the path would be
             // relative, and an Easton.csv below the current folder would be picked up by
             // accident.
             if (dataFolder.isEmpty() || !file.open(QIODevice::ReadOnly))
                 throw Missing{QStringLiteral("%1 (give the shared data folder with --data)").arg(QDir::toNativeSeparators(path))};
             const auto rows = EastonFile::rows(file.readAll());
             *counts = QStringLiteral("%1 articles").arg(rows.size());
             return EastonFile::dataFile(rows);
         }},
        {QStringLiteral("comment.mdb"),
         [](QString* counts) {
             // For this module dataPath is used as a folder that holds the files, where the
             // lexicons use it as a file stem; hence the slash before "ot.bzv".
             const QString folder = SwordModules::dataPath(QStringLiteral("MHCC"));
             if (folder.isEmpty() || !QFileInfo::exists(folder + QStringLiteral("/ot.bzv")))
                 throw Missing{QStringLiteral("the SWORD module MHCC (Debian package sword-comm-mhcc)")};
             const auto rows = CommentFile::rows(SwordCommentary::read(folder, QStringLiteral("ot")),
                                                 SwordCommentary::read(folder, QStringLiteral("nt")),
                                                 &SwordReader::kjvVerseCount);
             *counts = QStringLiteral("%1 chapters").arg(rows.size());
             return CommentFile::dataFile(rows);
         }},
    };

    QTextStream out(stdout), err(stderr);
    // Indexed by the number of DataFile::Outcome, so the texts must keep the order of that enum; a
    // fourth value there would read past the end of the array.
    static const char* const outcomes[] = {"built", "updated", "up to date"};
    int status = 0;
    for (const Job& job : jobs) {
        QElapsedTimer timer;
        timer.start();
        try {
            QString counts;
            const DataFile file = job.make(&counts);
            const DataFile::Result result = file.build(outFolder);
            out << job.fileName << ": " << outcomes[int(result.outcome)] << ", " << counts << ", "
                << QFileInfo(result.path).size() << " bytes, " << timer.elapsed() << " ms" << Qt::endl;
            if (!result.note.isEmpty()) err << job.fileName << ": note: " << result.note << Qt::endl;
        } catch (const Missing& missing) {
            err << job.fileName << ": skipped, not installed: " << missing.what << Qt::endl;
        } catch (const BuildError& e) {
            err << job.fileName << ": FAILED: " << e.message() << Qt::endl;
            // The loop goes on with the remaining files, and a later success doesn't reset the
            // status.
            status = 1;
        }
    }
    return status;
}
