#pragma once
// Locating the program's data files and listing the installed Bibles.
#include <QString>
#include <QStringList>

// The nine data folders in the order they are tried, mapped onto this
// platform ("c:\bibles\", "d:\bibles", "c:\bible\", "d:\bible", the program
// folder, "c:\vorn", "d:\vorn", "c:\scrivela", "d:\scrivela").
QStringList dataFolders();

// Cuts FileName to its file-name part (written back into the caller's
// variable), then returns the full path of the first data folder that holds
// a file of that name, or empty text.
QString FindDataFile(QString& FileName);
// The same for a name the caller doesn't keep.
QString FindDataFile(const QString& FileName);
// True when the file at path can be opened for reading right now (a folder,
// a missing or unreadable file and an empty path give false).
bool CanOpenFile(const QString& path);

// Files smaller than this are not taken for Bibles.
constexpr qint64 kMinimumBibleFileSize = 5350000;
bool isBibleSizedFile(qint64 size);

// Finds "kjv.mdb" and fills gBibleFileNames, gBibleTranslations and
// gBibleURLs from every Bible file of its folder, in file-name order. Without
// "kjv.mdb" it shows the message and the home-page offer and returns false:
// the program must then end at once.
bool FindInstalledBibles();
// What a window that works on the main window's Bible says while none is open.
QString NoBibleOpenText();
// Why the standard Bible "kjv.mdb" that FindInstalledBibles found is not in
// the installed-Bible list (a plain reason: it can't be read, it is too
// small...), or empty text when it is listed.
QString StandardBibleProblem();
// Why the file at path can't be used as a Bible: the reason its opening or
// reading fails, or that it is cut short; empty text when it can be used.
QString BibleFileProblem(const QString& path);
// The number of the installed Bible whose file `path` names (its file name,
// without regard to case), or -1.
int InstalledBibleIndex(const QString& path);
// "Scrivela " and the translation of the installed Bible at `path`; the
// program's name alone when the file is none of them.
QString BibleCaption(const QString& path);
