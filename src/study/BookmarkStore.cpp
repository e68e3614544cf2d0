/*
 * Keeps one connection with an editable result set on each of two tables, and a copy of their rows
 * in memory for the readers. open() fills both; PopulateRS() fills them again through readTables()
 * and, if that fails, once more after reconnect(). Each change first calls readyForChange(), then
 * works on the current row of a result set, so the copies in memory stay old until PopulateRS()
 * runs. Engine errors reach the caller of a change as DbError, and problemOf() or problemWith()
 * sorts them into what the user can be told.
 */
#include "study/BookmarkStore.h"

#include "core/NumericValue.h"
#include "platform/services/BusyPointer.h"
#include "platform/services/SkipFailure.h"

#include <QFile>

namespace {
const QString kGroups = QStringLiteral("tblGroups");
const QString kBookmarks = QStringLiteral("tblBookmarks");

// The engine passes the file's own words on: SQLite says "database is
// locked" (or "database table is locked") when another connection holds it.
bool isLockMessage(const QString& message)
{
    // The case is ignored, and the words may stand anywhere in a longer message.
    return message.contains(QLatin1String("database is locked"), Qt::CaseInsensitive) ||
           message.contains(QLatin1String("database table is locked"), Qt::CaseInsensitive);
}
}  // namespace

BookmarkStore::BookmarkStore() = default;

BookmarkStore::~BookmarkStore() { close(); }

// Every path but the last leaves through close() or starts from it, so a failed open leaves no
// half-open connection. An empty path gives Unreadable with no error text.
BookmarkStore::OpenStatus BookmarkStore::open(const QString& path)
{
    close();
    m_openError.clear();
    if (path.isEmpty()) return OpenStatus::Unreadable;
    try {
        m_workspace = std::make_unique<Workspace>(QString(), QStringLiteral("admin"), QString());
        m_db = m_workspace->OpenDatabase(path, false, false);
        // Checked before the result sets are opened, so a database of another kind gets its own
        // message instead of an engine error.
        if (!m_db->HasTableDef(kGroups) || !m_db->HasTableDef(kBookmarks)) {
            close();
            m_openError = QStringLiteral("The file holds no bookmark tables.");
            return OpenStatus::Unreadable;
        }
        // Asked before the lock is tried, so that a write-protected file is reported as ReadOnly
        // and not by whatever error the write lock would raise.
        if (m_db->ReadOnly()) {
            close();
            return OpenStatus::ReadOnly;
        }
        // Writable now? Another program writing the file holds its lock.
        m_db->Execute(QStringLiteral("begin immediate"));
        // "begin immediate" takes SQLite's write lock at once instead of at the first write;
        // nothing was changed, so the rollback only gives the lock back.
        m_db->Execute(QStringLiteral("rollback"));
        rsGroups = m_db->OpenRecordset(kGroups, dbOpenDynaset);
        rsBookmarks = m_db->OpenRecordset(kBookmarks, dbOpenDynaset);
        m_groups = readGroups(*rsGroups);
        m_bookmarks = readBookmarks(*rsBookmarks);
        // Reading left both sets past their last row; they go back to the first one, and an empty
        // set is left alone.
        if (!rsGroups->Eof()) rsGroups->MoveFirst();
        if (!rsBookmarks->Eof()) rsBookmarks->MoveFirst();
    } catch (const DbError& e) {
        close();
        m_openError = e.message();
        if (e.kind() == DbError::Kind::Busy || isLockMessage(e.message())) return OpenStatus::Locked;
        return OpenStatus::Unreadable;
    }
    // Set only on success: reconnect() takes a path that is not empty as a file that was opened
    // once and may be opened again.
    m_path = path;
    return OpenStatus::Opened;
}

// False also after a failed reconnect(), although path() still names the file then.
bool BookmarkStore::isOpen() const { return m_db && m_db->IsOpen(); }

// Goes from the inside out: result sets, database, workspace. Each step ignores its own failure so
// that the later ones still run. m_openError is kept, since open() calls this before it reports
// why it failed.
void BookmarkStore::close()
{
    for (auto* rs : {&rsBookmarks, &rsGroups}) {
        if (*rs) skipFailure([rs] { (*rs)->Close(); });
        rs->reset();
    }
    if (m_db) skipFailure([this] { m_db->Close(); });
    m_db.reset();
    if (m_workspace) skipFailure([this] { m_workspace->Close(); });
    m_workspace.reset();
    m_path.clear();
    m_groups.clear();
    m_bookmarks.clear();
    m_readError.clear();
}

// The new sets and rows are built in local variables and take the place of the members only when
// both tables have been read. A failure on the second table therefore can't pair new groups with
// old bookmarks.
bool BookmarkStore::readTables()
{
    if (!m_db) return false;
    std::shared_ptr<Recordset> groups, bookmarks;
    try {
        groups = m_db->OpenRecordset(kGroups, dbOpenDynaset);
        bookmarks = m_db->OpenRecordset(kBookmarks, dbOpenDynaset);
        QList<Group> groupRows = readGroups(*groups);
        QList<Bookmark> bookmarkRows = readBookmarks(*bookmarks);
        for (auto* rs : {&rsBookmarks, &rsGroups})
            if (*rs) skipFailure([rs] { (*rs)->Close(); });
        rsGroups = std::move(groups);
        rsBookmarks = std::move(bookmarks);
        m_groups = std::move(groupRows);
        m_bookmarks = std::move(bookmarkRows);
        m_readError.clear();
        // The rows are already stored, so a failed move to the first row must not turn the result
        // into a failure.
        skipFailure([this] {
            if (!rsGroups->Eof()) rsGroups->MoveFirst();
            if (!rsBookmarks->Eof()) rsBookmarks->MoveFirst();
        });
        return true;
    } catch (const DbError& e) {
        m_readError = e.message();
        for (auto* rs : {&groups, &bookmarks})
            if (*rs) skipFailure([rs] { (*rs)->Close(); });
        return false;
    }
}

// Unlike close(), this keeps m_path and the rows read last, so the lists can still be shown if the
// file won't open. Both result sets are gone afterwards, whatever the result, so callers follow a
// success with readTables().
bool BookmarkStore::reconnect()
{
    if (m_path.isEmpty()) return false;
    for (auto* rs : {&rsBookmarks, &rsGroups}) {
        if (*rs) skipFailure([rs] { (*rs)->Close(); });
        rs->reset();
    }
    if (m_db) skipFailure([this] { m_db->Close(); });
    m_db.reset();
    try {
        if (!m_workspace) m_workspace = std::make_unique<Workspace>(QString(), QStringLiteral("admin"), QString());
        m_db = m_workspace->OpenDatabase(m_path, false, false);
    } catch (const DbError& e) {
        m_readError = e.message();
        m_db.reset();
        return false;
    }
    return true;
}

void BookmarkStore::PopulateRS()
{
    // Without a connection but with a path, an earlier reconnect() failed, and it is worth trying
    // again; without either, no file was opened.
    if (!m_db && m_path.isEmpty()) return;
    Busy busy;
    if (readTables()) return;
    if (reconnect()) readTables();
}

QString BookmarkStore::notOpenReason() const
{
    // Why the file could not be read again, when that is known.
    return m_readError.isEmpty() ? QStringLiteral("utils.mdb is not open") : m_readError;
}

// Raises nothing itself. When the connection can't be made again or the tables can't be read, the
// result sets stay null, and each change tests for that and raises DbError with notOpenReason().
void BookmarkStore::readyForChange()
{
    const bool usable = m_db && m_db->IsOpen() && !m_db->ReadOnly() && rsGroups && rsGroups->IsOpen() && rsBookmarks
                        && rsBookmarks->IsOpen();
    if (usable) return;
    if (reconnect()) readTables();
}

QList<BookmarkStore::Group> BookmarkStore::readGroups(Recordset& rs)
{
    QList<Group> out;
    if (rs.Bof() && rs.Eof()) return out;
    rs.MoveFirst();
    while (!rs.Eof()) {
        // The row is appended last, so one that fails halfway is left out whole. MoveNext stands
        // outside, so the loop goes on after a bad row, while a failure to move reaches the
        // caller.
        skipFailure([&] {
            Group g;
            g.id = qint64(numericValue(rs.Field(QStringLiteral("GroupID"))));
            g.description = rs.Field(QStringLiteral("Description")).toString();
            out.append(g);
        });
        rs.MoveNext();
    }
    return out;
}

QList<BookmarkStore::Bookmark> BookmarkStore::readBookmarks(Recordset& rs)
{
    QList<Bookmark> out;
    if (rs.Bof() && rs.Eof()) return out;
    rs.MoveFirst();
    while (!rs.Eof()) {
        skipFailure([&] { out.append(bookmarkRow(rs)); });
        rs.MoveNext();
    }
    return out;
}

// No GroupID is set or returned here; the new group's id is known once PopulateRS() has read the
// table again.
void BookmarkStore::addGroup(const QString& description)
{
    readyForChange();
    if (!rsGroups) throw DbError(notOpenReason());
    rsGroups->AddNew();
    rsGroups->SetField(QStringLiteral("Description"), description);
    rsGroups->Update();
}

void BookmarkStore::addBookmark(qint64 groupId, const QString& description, int book, int chapter, int verse)
{
    readyForChange();
    if (!rsBookmarks) throw DbError(notOpenReason());
    // Whole numbers written as decimal text, read back as values.
    rsBookmarks->AddNew();
    rsBookmarks->SetField(QStringLiteral("GroupIDLink"), QString::number(groupId));
    rsBookmarks->SetField(QStringLiteral("description"), description);
    rsBookmarks->SetField(QStringLiteral("book"), QString::number(book));
    rsBookmarks->SetField(QStringLiteral("chapter"), QString::number(chapter));
    rsBookmarks->SetField(QStringLiteral("verse"), QString::number(verse));
    rsBookmarks->Update();
}

// Moves the set to the row it finds, and the callers' Edit, Delete or field reads then act on that
// row. For "groupid" and 7 the condition is "groupid = 7". An empty set is answered without a
// search.
bool BookmarkStore::find(Recordset& rs, const QString& keyField, qint64 key)
{
    if (rs.Bof() && rs.Eof()) return false;
    rs.FindFirst(keyField + QStringLiteral(" = ") + QString::number(key));
    return !rs.NoMatch();
}

bool BookmarkStore::renameGroup(qint64 groupId, const QString& description)
{
    readyForChange();
    if (!rsGroups) throw DbError(notOpenReason());
    if (!find(*rsGroups, QStringLiteral("groupid"), groupId)) return false;
    rsGroups->Edit();
    rsGroups->SetField(QStringLiteral("Description"), description);
    rsGroups->Update();
    return true;
}

bool BookmarkStore::renameBookmark(qint64 bookmarkId, const QString& description)
{
    readyForChange();
    if (!rsBookmarks) throw DbError(notOpenReason());
    if (!find(*rsBookmarks, QStringLiteral("bookmarkid"), bookmarkId)) return false;
    rsBookmarks->Edit();
    rsBookmarks->SetField(QStringLiteral("description"), description);
    rsBookmarks->Update();
    return true;
}

bool BookmarkStore::deleteBookmark(qint64 bookmarkId)
{
    readyForChange();
    if (!rsBookmarks) throw DbError(notOpenReason());
    if (!find(*rsBookmarks, QStringLiteral("bookmarkid"), bookmarkId)) return false;
    rsBookmarks->Delete();
    return true;
}

// A missing group returns false before the transaction begins. "begin immediate" stands outside
// the try, so a lock that can't be had raises without a rollback of a transaction that never
// started.
bool BookmarkStore::deleteGroup(qint64 groupId)
{
    readyForChange();
    if (!m_db || !rsGroups) throw DbError(notOpenReason());
    if (!find(*rsGroups, QStringLiteral("groupid"), groupId)) return false;
    m_db->Execute(QStringLiteral("begin immediate"));
    try {
        rsGroups->Delete();
        m_db->Execute(QStringLiteral("delete from tblBookmarks where GroupIDLink = ?"), {groupId});
        m_db->Execute(QStringLiteral("commit"));
    } catch (const DbError&) {
        // A failing rollback is ignored so that the caller gets the error that stopped the
        // deletion.
        skipFailure([this] { m_db->Execute(QStringLiteral("rollback")); });
        throw;
    }
    return true;
}

// Searches the open result set, not the rows in memory, and moves its current row although the
// method is const. It does not reconnect: without a set the answer is empty.
std::optional<BookmarkStore::Bookmark> BookmarkStore::findBookmark(qint64 bookmarkId) const
{
    if (!rsBookmarks || !find(*rsBookmarks, QStringLiteral("bookmarkid"), bookmarkId)) return std::nullopt;
    return bookmarkRow(*rsBookmarks);
}

BookmarkStore::Bookmark BookmarkStore::bookmarkRow(const Recordset& rs)
{
    Bookmark b;
    b.id = qint64(numericValue(rs.Field(QStringLiteral("bookmarkID"))));
    b.groupId = qint64(numericValue(rs.Field(QStringLiteral("GroupIDLink"))));
    b.description = rs.Field(QStringLiteral("description")).toString();
    b.book = wholeValue(rs.Field(QStringLiteral("book")));
    b.chapter = wholeValue(rs.Field(QStringLiteral("chapter")));
    b.verse = wholeValue(rs.Field(QStringLiteral("verse")));
    return b;
}

// The error's kind decides first and its text only after that, for errors that carry just the
// engine's words, such as SQLite's "attempt to write a readonly database".
BookmarkStore::Problem BookmarkStore::problemOf(const DbError& error)
{
    if (error.kind() == DbError::Kind::ReadOnly) return Problem::ReadOnly;
    if (error.kind() == DbError::Kind::Busy) return Problem::Locked;
    const QString message = error.message();
    if (message.contains(QLatin1String("read-only"), Qt::CaseInsensitive) ||
        message.contains(QLatin1String("readonly database"), Qt::CaseInsensitive))
        return Problem::ReadOnly;
    if (isLockMessage(message)) return Problem::Locked;
    return Problem::Other;
}

BookmarkStore::Problem BookmarkStore::problemWith(const DbError& error) const
{
    const Problem problem = problemOf(error);
    if (problem != Problem::Other || m_path.isEmpty()) return problem;
    QFile file(m_path);
    // Opening with ReadWrite doesn't cut the file off, but would create a missing one, hence the
    // test for existence first.
    if (file.exists() && !file.open(QIODevice::ReadWrite)) return Problem::ReadOnly;
    return problem;
}
