// scrivela-mkdata-apocrypha: builds "Apocrypha.mdb" from the KJV Apocrypha
// in the shared data folder (apocrypha/scrollmapper-book_sources and
// apocrypha/ebible-kjv-supplement).
#include "ApocryphaFile.h"
#include "ApocryphaSource.h"
#include "BuildError.h"
#include "DataFolder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>

// Exits with 2 when --data is not given, with 1 when reading or building raises BuildError, and
// with 0 otherwise, which includes the case that source files are absent and nothing is built.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("scrivela-mkdata-apocrypha"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Builds Scrivela's Apocrypha.mdb from the KJV Apocrypha in the shared data folder. "
        "A file that is up to date is left alone."));
    parser.addHelpOption();
    QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("The shared data folder (holding apocrypha/)."),
                                  QStringLiteral("folder"));
    QCommandLineOption outOption(QStringList{QStringLiteral("o"), QStringLiteral("out")},
                                 QStringLiteral("Folder for the data file (default: %1).").arg(DataFolder::bibles()),
                                 QStringLiteral("folder"));
    parser.addOptions({dataOption, outOption});
    parser.process(app);

    // Both streams buffer their text, and "\n" doesn't flush them; they are flushed when they are
    // destroyed, which each return from here on brings about.
    QTextStream out(stdout), err(stderr);
    if (!parser.isSet(dataOption)) {
        err << "scrivela-mkdata-apocrypha: --data is required\n";
        return 2;
    }
    const QDir data(parser.value(dataOption));
    const QString outFolder = parser.isSet(outOption) ? QDir(parser.value(outOption)).absolutePath() : DataFolder::bibles();

    ApocryphaSource source(data.filePath(QStringLiteral("apocrypha/scrollmapper-book_sources")),
                           data.filePath(QStringLiteral("apocrypha/ebible-kjv-supplement")));
    // Asked before read(), so that absent files end as a skip with status 0, while trouble met in
    // reading them ends as a failure with status 1. The whole list is reported, so that a user can
    // supply all the files at once.
    const QStringList missing = source.missingFiles();
    if (!missing.isEmpty()) {
        for (const QString& file : missing) err << "scrivela-mkdata-apocrypha: source missing: " << file << "\n";
        err << "scrivela-mkdata-apocrypha: Apocrypha.mdb skipped\n";
        return 0;
    }
    try {
        QElapsedTimer timer;
        // Started before read(), so the time reported covers both the reading of the sources and
        // the build.
        timer.start();
        const SourceVerses verses = source.read();
        const DataFile::Result result = ApocryphaFile::dataFile(verses).build(outFolder);
        // Compares with the names of the outcomes, so the order of the enum doesn't matter here;
        // whatever is neither Created nor Updated is shown as "up to date".
        const char* what = result.outcome == DataFile::Outcome::Created   ? "built"
                           : result.outcome == DataFile::Outcome::Updated ? "updated"
                                                                          : "up to date";
        // The size is asked of the file on disk after build() has returned, so it is right for a
        // file that was left alone as well.
        out << "Apocrypha.mdb: " << what << ", " << verses.size() << " verses, "
            << QFileInfo(result.path).size() << " bytes, " << timer.elapsed() << " ms (" << result.path << ")\n";
        if (!result.note.isEmpty()) out << "  " << result.note << "\n";
        return 0;
    } catch (const BuildError& e) {
        err << "scrivela-mkdata-apocrypha: " << e.message() << "\n";
        return 1;
    }
}
