#pragma once
// The notes manager's own writable connection to a Bible file: the verses
// of one page with their notes, and the saving of a page's notes in one
// transaction, so that a page is saved whole or not at all (a crash or a
// kill in the middle of a save leaves every note as it was before).
//
// Verse IDs are 64-bit here, as in the Bible store.
#include <QString>
#include <QVector>
#include <memory>

class Database;
class Recordset;
class Workspace;

class NotesPageStore {
public:
    // One verse of a page and its note (empty text when it has none).
    struct PageVerse {
        qint64 id = 0;
        int book = 0;
        int chapter = 0;
        int verse = 0;
        QString body;
        QString note;
    };
    // What a page save writes for one verse: the note as the user left it
    // (trimmed here; an empty note deletes the verse's note) and its title.
    struct PageNote {
        qint64 id = 0;
        QString note;
        QString title;
    };

    // Opens the file shared and writable in a workspace of its own; raises
    // DbError when it can't be opened.
    explicit NotesPageStore(const QString& path);
    // Closes the connection, ignoring errors.
    ~NotesPageStore();
    NotesPageStore(const NotesPageStore&) = delete;
    NotesPageStore& operator=(const NotesPageStore&) = delete;

    // The verses with IDs first to first + count - 1 that the file holds, in
    // ID order (fewer at the end of the Bible), each with its note. Raises
    // DbError when the verses can't be read.
    QVector<PageVerse> readPage(qint64 first, int count);
    // Replaces the notes of the given verses in one transaction: each verse's
    // note rows are deleted and, unless its trimmed note is empty, one row
    // (ID, Note, Title) is added. On any failure the transaction is rolled
    // back, so no note of the page changes, and DbError is raised.
    void savePage(const QVector<PageNote>& notes);
    // A note as it is stored: blanks and line ends around it removed.
    static QString storedNote(const QString& typed);
    // How long a store opened later waits for another program's lock on the
    // file before a read or a save fails (5 seconds unless told otherwise).
    static void setBusyTimeout(int milliseconds);

    // Closes the workspace, the database and both result sets, in that
    // order, ignoring errors. Further use raises DbError.
    void close();

private:
    std::unique_ptr<Workspace> m_workspace;
    std::shared_ptr<Database> m_db;
    std::shared_ptr<Recordset> rsMain;   // the page's verses
    std::shared_ptr<Recordset> rsNotes;  // the notes of the page's verses
};
