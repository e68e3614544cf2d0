// scrivela-mkdata-stories: builds "stories.mdb" from the gospel harmony of
// the shared data folder (harmony/harmonyData.js).
#include "BuildError.h"
#include "DataFolder.h"
#include "HarmonyReader.h"
#include "StoriesFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

// Exits with 2 on a wrong command line, with 1 when the harmony can't be read or the file can't be
// built, and with 0 when the file is done or its source is absent.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("scrivela-mkdata-stories"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Builds stories.mdb, the gospel stories of the story browser, from the gospel harmony "
        "(harmony/harmonyData.js of the shared data folder). An up-to-date file is left alone."));
    parser.addHelpOption();
    QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("The shared data folder."), QStringLiteral("folder"));
    QCommandLineOption outOption(QStringList{QStringLiteral("o"), QStringLiteral("out")},
                                 QStringLiteral("Folder for the data file (default: %1).").arg(DataFolder::bibles()),
                                 QStringLiteral("folder"));
    parser.addOptions({dataOption, outOption});
    QTextStream out(stdout), err(stderr);
    // The set-up passes the options of all the builders; those of the others
    // are not ours and are passed over.
    if (!parser.parse(app.arguments()) && parser.unknownOptionNames().isEmpty()) {
        // Reached when, for example, --data stands last without its value. After a foreign "--only
        // greek.mdb" the parser knows the option as unknown and takes "greek.mdb" for a positional
        // argument, which isn't read here.
        err << "scrivela-mkdata-stories: " << parser.errorText() << "\n";
        return 2;
    }
    // parse(), unlike process(), doesn't act on --help, so it is done by hand. It has to come
    // before the test for --data, or --help alone would end with status 2; showHelp ends the
    // program.
    if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);
    if (!parser.isSet(dataOption)) {
        err << "scrivela-mkdata-stories: --data <shared data folder> is needed\n";
        return 2;
    }
    const QString source = QDir(parser.value(dataOption)).filePath(QString::fromLatin1(StoriesFile::sourcePath));
    const QString folder = parser.isSet(outOption) ? QDir(parser.value(outOption)).absolutePath() : DataFolder::bibles();
    // isFile() is also false for a folder of that name, which is then reported as missing too.
    if (!QFileInfo(source).isFile()) {
        err << "scrivela-mkdata-stories: " << source << " is missing; stories.mdb is skipped\n";
        return 0;
    }
    try {
        QStringList notes;
        DataFile file = StoriesFile::dataFile(HarmonyReader::read(source), &notes);
        // Printed before build(), so the notes on the stories are shown even when the build then
        // fails.
        for (const QString& note : notes) out << "stories.mdb: " << note << "\n";
        DataFile::Result result = file.build(folder);
        const char* what = result.outcome == DataFile::Outcome::Created   ? "built"
                           : result.outcome == DataFile::Outcome::Updated ? "updated"
                                                                          : "up to date";
        out << result.path << ": " << what << "\n";
        // This note comes from build(), apart from the list of notes that dataFile() filled above.
        if (!result.note.isEmpty()) out << result.note << "\n";
    } catch (const BuildError& e) {
        err << "scrivela-mkdata-stories: stories.mdb was not built: " << e.message() << "\n";
        return 1;
    }
    return 0;
}
