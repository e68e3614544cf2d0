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
    bool isOpen() const;
    QString path() const { return m_path; }
    // Closes the result sets, the database and the workspace; never raises.
    void close();

    // Reopens both result sets on their tables, first row current; errors
    // are ignored (a set that can't be opened stays closed).
    void PopulateRS();
    // The rows of the result sets in the order they return them; a row
    // that can't be read is passed over.
    QList<Group> groups() const;
    QList<Bookmark> bookmarks() const;

    // Changes, each committed when it returns; a failure raises DbError and
    // changes nothing. The result sets are left as the change left them:
    // call PopulateRS afterwards.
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

private:
    static bool find(Recordset& rs, const QString& keyField, qint64 key);
    static Bookmark bookmarkRow(const Recordset& rs);  // the current row; raises DbError
    static void reopen(std::shared_ptr<Recordset>& rs, Database& db, const QString& table);

    QString m_path;
    std::unique_ptr<Workspace> m_workspace;
    std::shared_ptr<Database> m_db;
    std::shared_ptr<Recordset> rsBookmarks;
    std::shared_ptr<Recordset> rsGroups;
};
