#pragma once
// The folders the program knows by their old drive-letter names, mapped onto
// this platform:
//   "c:\"               -> the user's data folder (~/.local/share/scrivela)
//   "d:\"               -> the system-wide data folder (/usr/share/scrivela)
//   the program folder  -> the folder of the executable
//   "c:\my documents"   -> the user's documents folder, or the home folder
//                          where that folder does not exist
// Tests point every one of them at temporary folders.
#include <QString>

class AppPaths {
public:
    static QString cRoot();
    static QString dRoot();
    static QString programFolder();   // without a trailing separator
    static QString documentsFolder();
    // The user's data home ($XDG_DATA_HOME or ~/.local/share), which holds
    // the user's own fonts folder.
    static QString dataHome();

    // The program only reads its own folder. The files it keeps for the
    // user (window layouts and the like) are written in the user's data
    // folder: userFile is where to write `name` (the folder is made when
    // missing); readableUserFile is where to read it: the user's data
    // folder, else a copy the user put in the program folder, else the
    // path userFile gives (which may not exist yet).
    static QString userFile(const QString& name);
    static QString readableUserFile(const QString& name);

    static void setCRoot(const QString& folder);
    static void setDRoot(const QString& folder);
    static void setProgramFolder(const QString& folder);
    static void setDocumentsFolder(const QString& folder);
    static void setDataHome(const QString& folder);
    // Back to the platform's own folders.
    static void reset();

    // Maps a path written the old way ("c:\bibles\", "d:\vorn",
    // "c:\my documents\x.txt") to a path of this platform; other paths only
    // have their backslashes turned into slashes.
    static QString map(const QString& path);
};
