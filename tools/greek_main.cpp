// scrivela-mkdata-greek: builds "greek.mdb", the Greek New Testament of the
// Byzantine Majority Text (tblMain) and Strong's Greek dictionary
// (greek_lexicon), from the open data set and Debian's
// sword-dict-strongs-greek. Without either source the file is not built
// (and one already there is left as it is): it is only ever replaced whole.
#include "BuildError.h"
#include "DataFolder.h"
#include "GreekFile.h"
#include "GreekLexiconReader.h"
#include "GreekTextReader.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

// Reads the text, then the dictionary, and builds only when both are in hand. A BuildError from
// either reader is reported as a skip with status 0; only one raised while the file is made or
// built gives status 1.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("scrivela-mkdata-greek"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Builds greek.mdb: the Greek New Testament (Byzantine Majority Text, from the shared data folder) "
        "and Strong's Greek dictionary (the SWORD module of Debian's sword-dict-strongs-greek). "
        "A file that is up to date is left alone."));
    parser.addHelpOption();
    QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("The shared data folder (holds greek/)."),
                                  QStringLiteral("folder"));
    QCommandLineOption outOption(QStringList{QStringLiteral("o"), QStringLiteral("out")},
                                 QStringLiteral("Folder for greek.mdb (default: %1).").arg(DataFolder::bibles()),
                                 QStringLiteral("folder"));
    parser.addOptions({dataOption, outOption});
    parser.process(app);

    QTextStream out(stdout), err(stderr);
    const QString outFolder = parser.isSet(outOption) ? QDir(parser.value(outOption)).absolutePath() : DataFolder::bibles();
    // Without --data, or with an empty value, the current folder stands in for the data folder.
    // With "--data /srv/d" the text is looked for in "/srv/d/greek/source/Strongs".
    const QString textFolder =
        QDir(parser.value(dataOption).isEmpty() ? QStringLiteral(".") : parser.value(dataOption))
            .filePath(QStringLiteral("greek/source/Strongs"));

    QElapsedTimer timer;
    timer.start();
    // Declared outside the try blocks because each source has a block of its own, which lets the
    // message name the source concerned, and both results are needed after those blocks.
    GreekTextReader::Result text;
    GreekLexiconReader::Result lexicon;
    try {
        text = GreekTextReader::readFolder(textFolder);
    } catch (const BuildError& e) {
        err << "greek.mdb: skipped: " << e.message()
            << " (source: the Byzantine Majority Text in the shared data folder, greek/source/Strongs)" << Qt::endl;
        return 0;  // an add-on: the program runs without it
    }
    try {
        // Reached only once the text has been read, so when both sources are absent just the text
        // is reported.
        lexicon = GreekLexiconReader::read();
    } catch (const BuildError& e) {
        err << "greek.mdb: skipped: " << e.message() << " (source: the Debian package sword-dict-strongs-greek)"
            << Qt::endl;
        return 0;
    }
    try {
        const DataFile::Result result = GreekFile::dataFile(text.verses, lexicon.entries).build(outFolder);
        // Indexed by the number of DataFile::Outcome below, so the order of the texts must follow
        // that enum.
        static const char* const outcomes[] = {"built", "updated", "up to date"};
        // A fixed locale makes the report the same on every machine, with thousands grouped the
        // English way: 140000 is printed as "140,000".
        const QLocale english(QLocale::English);
        out << "greek.mdb: " << outcomes[int(result.outcome)] << ", " << text.verses.size() << " verses ("
            << english.toString(text.words) << " words, " << text.emptyVerses << " empty verses left out), "
            << lexicon.entries.size() << " lexicon entries (" << lexicon.unused << " \"Not Used\" left out), "
            << english.toString(QFileInfo(result.path).size()) << " bytes, " << timer.elapsed() << " ms" << Qt::endl;
        // Notes go to stderr, which keeps stdout to the one line of the report.
        if (!result.note.isEmpty()) err << "greek.mdb: note: " << result.note << Qt::endl;
    } catch (const BuildError& e) {
        err << "greek.mdb: FAILED: " << e.message() << Qt::endl;
        return 1;
    }
    return 0;
}
