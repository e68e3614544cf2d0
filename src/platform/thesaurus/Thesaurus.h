#pragma once
// The installed thesaurus: a MyThes index (".idx") and data file (".dat"),
// by default the English one of the system (package mythes-en-us). The data
// is opened on first use and kept open; tests point it at files of their own.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Thesaurus {
public:
    struct Sense {
        QString partOfSpeech;  // as in the data without brackets: "noun", "verb", "adj", "adv"; may be empty
        QStringList terms;     // as in the data, e.g. "passion", "emotion (generic term)"
    };

    // The senses stored under key (the index's own spelling: lower case);
    // an empty list when the word is not in the thesaurus; nullopt when no
    // thesaurus data can be opened.
    static std::optional<std::vector<Sense>> lookup(const QString& key);

    // Name of what must be installed for the English thesaurus.
    static QString packageName() { return QStringLiteral("mythes-en-us"); }

    // Data files to use; empty names: the installed English thesaurus again.
    static void setDataFiles(const QString& indexFile, const QString& dataFile);
    // The installed English thesaurus files, or empty texts when not found.
    static std::pair<QString, QString> installedDataFiles();
    // How often data files were opened (for tests).
    static int openCount();
};
