#pragma once
// Small "strongs.mdb", "easton.mdb" and "comment.mdb" files written by the
// tests, and the files the data builder made in the program's data folder
// (for the checks on real data).
#include <QList>
#include <QString>
#include <QVariant>

class WorksFixture {
public:
    struct Strong {
        QVariant word;  // null: an entry without a word
        int smallCode;
        QString description;
    };
    struct Article {
        QString name;
        QString description;
    };
    struct Chapter {
        int book;
        int chapter;
        QString comment;
    };
    // Each writes its table with ID 1, 2, ... in list order; the folder
    // must exist. True when all of it was written.
    static bool writeStrongs(const QString& path, const QList<Strong>& rows);
    static bool writeEaston(const QString& path, const QList<Article>& rows);
    static bool writeComment(const QString& path, const QList<Chapter>& rows);
    // A file that is no database at all.
    static bool writeDamaged(const QString& path);
    // A database without the work's table.
    static bool writeWithoutTable(const QString& path);

    // The built file in the program's data folder ($SCRIVELA_BIBLES_DIR or
    // ~/.local/share/scrivela/bibles), or empty when it is not there.
    // Call before TestEnv changes the folders.
    static QString builtFile(const QString& fileName);
    // Copies a file into a folder; false when it can't.
    static bool install(const QString& source, const QString& folder);
};
