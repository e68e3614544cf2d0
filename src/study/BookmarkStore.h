#pragma once
// The user's bookmarks and their topic groups in "utils.mdb": tblGroups
// (GroupID, Description) and tblBookmarks (bookmarkID, GroupIDLink,
// description, book, chapter, verse). One workspace, the file opened shared
// and writable, and an editable result set on each table, reopened after
// every change (PopulateRS).
//
// Every change is one transaction, committed before the call returns; a
// change that fails raises DbError and leaves the file as it was. Deleting
// a group deletes its bookmarks in the same transaction, so no bookmark is
// left behind without its group.
#include "platform/database/DbEngine.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

class BookmarkStore {
public:
    enum class OpenStatus {
        Opened,
        Unreadable,  // missing, not a database, or without the two tables
        ReadOnly,    // write-protected: nothing could be saved
        Locked,      // another program holds the file
    };
    // Why a change failed, for the message the user sees.
    enum class Problem { ReadOnly, Locked, Other };

    struct Group {
        qint64 id = 0;
        QString description;
    };
    struct Bookmark {
        qint64 id = 0;
        qint64 groupId = 0;
        QString description;
        int book = 0;
        int chapter = 0;
        int verse = 0;
    };

    BookmarkStore();
    ~BookmarkStore();
    BookmarkStore(const BookmarkStore&) = delete;
    BookmarkStore& operator=(const BookmarkStore&) = delete;

    // Opens the file at path; anything but Opened leaves the store closed.
    // Makes sure the file can be written now (a write lock is taken and
    // given back at once).
    OpenStatus open(const QString& path);
    // Why the last open failed, as the engine says it; empty when the file
    // was opened or not found at all.
    QString openError() const { return m_openError; }
    bool isOpen() const;
    QString path() const { return m_path; }
    // Closes the result sets, the database and the workspace; never raises.
    void close();

    // Reopens both result sets on their tables and reads their rows; errors
    // are ignored. A file that can't be read now (another program is writing
    // it, a refused change left it to be recovered) keeps the rows read last,
    // which are what the file holds: a refused change changed nothing. A
    // connection that a refused change left unusable is made again.
    void PopulateRS();
    // The rows read by the last PopulateRS that could read the file, in the
    // order the result sets return them; a row that can't be read is passed
    // over.
    QList<Group> groups() const { return m_groups; }
    QList<Bookmark> bookmarks() const { return m_bookmarks; }

    // Changes, each committed when it returns; a failure raises DbError and
    // changes nothing, and the next change is tried afresh (on a new
    // connection where the last one can't write). The result sets are left
    // as the change left them: call PopulateRS afterwards.
    void addGroup(const QString& description);
    void addBookmark(qint64 groupId, const QString& description, int book, int chapter, int verse);
    // False when there is no such row.
    bool renameGroup(qint64 groupId, const QString& description);
    bool renameBookmark(qint64 bookmarkId, const QString& description);
    bool deleteBookmark(qint64 bookmarkId);
    // The group and all its bookmarks, in one transaction.
    bool deleteGroup(qint64 groupId);

    // The bookmark's row, found in the bookmark result set.
    std::optional<Bookmark> findBookmark(qint64 bookmarkId) const;

    static Problem problemOf(const DbError& error);
    // The same for a change to this store's file, which also counts as
    // read-only when the file can't be opened for writing now (a file made
    // write-protected while open fails with a plain I/O error).
    Problem problemWith(const DbError& error) const;

private:
    static bool find(Recordset& rs, const QString& keyField, qint64 key);
    static Bookmark bookmarkRow(const Recordset& rs);  // the current row; raises DbError
    static QList<Group> readGroups(Recordset& rs);        // raises DbError
    static QList<Bookmark> readBookmarks(Recordset& rs);  // raises DbError
    // Opens both sets afresh and reads them; false, with nothing changed,
    // when the file can't be read now.
    bool readTables();
    // The file opened again on a new connection; false when it can't be.
    bool reconnect();
    // Before a change: sets that are open on a connection that can write.
    void readyForChange();
    QString notOpenReason() const;

    QString m_path;
    std::unique_ptr<Workspace> m_workspace;
    std::shared_ptr<Database> m_db;
    std::shared_ptr<Recordset> rsBookmarks;
    std::shared_ptr<Recordset> rsGroups;
    QList<Group> m_groups;
    QList<Bookmark> m_bookmarks;
    QString m_readError;  // why the file could not be read or opened again last
    QString m_openError;
};
