/*
 * Builds a small Bible file, opens gDatabase on it and gives tests ways to change and inspect its
 * notes. Writes go through a separate engine connection, while notesIn reads the file directly
 * with SQLite, so a test sees what is stored rather than what the program holds in memory.
 * refuseWrites keeps its obstacle in a member until allowWrites or the destructor removes it.
 */
#include "NotesFixture.h"
#include "support/ReadOnlyFile.h"

#include "core/BibleVerses.h"
#include "core/Globals.h"
#include "core/objDatabase.h"
#include "platform/database/DbEngine.h"

#include <QDebug>

#include <QDir>
#include <QFile>
#include <sqlite3.h>

// The globals must be initialised before gDatabase is used, and the file must exist before it is
// opened.
NotesFixture::NotesFixture(const QList<FixtureChapter>& chapters)
{
    const QString folder = env.cRoot() + QStringLiteral("/bibles");
    QDir().mkpath(folder);
    path = BibleFixture::create(folder + QStringLiteral("/kjv.mdb"), chapters);
    InitializeGlobals();
    gStartingUp = false;
    gDatabase->OpenDatabase(path);
}

NotesFixture::~NotesFixture()
{
    allowWrites();
    // The Bible's connection goes before the folders do.
    InitializeGlobals();
}

// Runs the statement once per row of values. The default argument is one empty row, so plain SQL
// runs once, whereas an empty list runs nothing and still returns true.
bool NotesFixture::exec(const QString& sql, const QList<QVariantList>& rows)
{
    try {
        Workspace ws;
        auto db = ws.OpenDatabase(path, false, false);
        for (const QVariantList& row : rows) db->Execute(sql, row);
        db->Close();
        ws.Close();
    } catch (const DbError& e) {
        qWarning() << e.message();
        return false;
    }
    return true;
}

bool NotesFixture::addNotes(const QList<NoteRow>& notes)
{
    QList<QVariantList> rows;
    for (const NoteRow& n : notes) rows.append({n.id, n.note, n.title});
    const bool ok = exec(QStringLiteral("insert into tblNotes (ID, Note, Title) values (?, ?, ?)"), rows);
    // The rows came in through another connection, so gDatabase's own note records are refreshed.
    gDatabase->RefreshNoteRS();
    return ok;
}

QList<NoteRow> NotesFixture::notesIn(const QString& file)
{
    QList<NoteRow> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, and it must still be closed.
        sqlite3_close(db);
        return out;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "select ID, Note, Title from tblNotes order by rowid", -1, &stmt, nullptr) == SQLITE_OK)
        while (sqlite3_step(stmt) == SQLITE_ROW)
            out.append({sqlite3_column_int64(stmt, 0),
                        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1))),
                        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)))});
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return out;
}

QList<NoteRow> NotesFixture::notes() const { return notesIn(path); }

QList<NoteRow> NotesFixture::notesOf(qint64 id) const
{
    QList<NoteRow> out;
    for (const NoteRow& n : notes())
        if (n.id == id) out.append(n);
    return out;
}

void NotesFixture::moveReader(int book, int chapter, int verse)
{
    gBibleVerses->GetVerse(1, *gDatabase, book, chapter, verse, gVersesPerPage);
}

// Any earlier obstacle is lifted first, so two never overlap. A value other than "read-only" takes
// the lock.
bool NotesFixture::refuseWrites(const QString& how)
{
    allowWrites();
    if (how == QLatin1String("read-only")) {
        m_readOnly = std::make_unique<ReadOnlyFile>(path);
        return !m_readOnly->writable();
    }
    try {
        Workspace ws;
        ws.setBusyTimeout(0);
        m_lock = ws.OpenDatabase(path, false, false);
        m_lock->Execute(QStringLiteral("begin immediate"));
        m_lock->Execute(QStringLiteral("insert into tblNotes (ID, Note, Title) values (999, 'not committed', 'x')"));
    } catch (const DbError& e) {
        qWarning() << e.message();
        m_lock.reset();
        return false;
    }
    return true;
}

// Harmless when nothing is held. Errors are swallowed because one escaping the destructor would
// end the program.
void NotesFixture::allowWrites()
{
    // The other connection goes with its change rolled back.
    if (m_lock) {
        try {
            m_lock->Execute(QStringLiteral("rollback"));
            m_lock->Close();
        } catch (const DbError&) {
        }
    }
    m_lock.reset();
    m_readOnly.reset();
}
