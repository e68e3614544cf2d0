#pragma once
// File and folder services: tests, sizes, listings and text files.
#include <QString>
#include <QStringList>

class FileSystem {
public:
    static bool fileExists(const QString& path);   // an ordinary file
    static bool folderExists(const QString& path);
    static qint64 fileSize(const QString& path);    // -1 when missing
    // Ordinary files of a folder matching a wildcard ("*.mdb", without regard
    // to case), sorted by file name so the order is the same everywhere.
    static QStringList listFiles(const QString& folder, const QString& pattern);
    // Text files in UTF-8; read gives empty text when the file can't be read.
    static QString readText(const QString& path, bool* ok = nullptr);
    static bool writeText(const QString& path, const QString& text);
    static bool ensureFolder(const QString& path);
};
