/*
 * Reads and saves one page of verses at a time over a connection that the object owns from
 * constructor to close(). readPage() fetches the verses of an ID range, then matches the notes of
 * the same range to them in memory. savePage() takes the edited notes back and replaces them with
 * one delete and one insert inside a transaction. Result sets are closed as soon as they are read,
 * so none stays open between the calls.
 */
#include "study/NotesPageStore.h"

#include "core/NumericValue.h"
#include "platform/database/DbEngine.h"
#include "platform/services/SkipFailure.h"

#include <QHash>
#include <algorithm>

namespace {
// Shared by all stores but read only in the constructor, so a change doesn't reach a store that is
// already open.
int g_busyTimeoutMs = 5000;

// A number as text with a blank before it when it isn't negative.
QString signedText(qint64 n) { return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n); }

// The direct conversion to 64 bits comes first; numericValue is used only for values that QVariant
// can't convert, such as null or text that is no whole number.
qint64 idValue(const QVariant& v)
{
    bool ok = false;
    const qint64 id = v.toLongLong(&ok);
    return ok ? id : qint64(numericValue(v));
}
}  // namespace

NotesPageStore::NotesPageStore(const QString& path)
    : m_workspace(std::make_unique<Workspace>(QString(), QStringLiteral("admin"), QString()))
{
    m_workspace->setBusyTimeout(g_busyTimeoutMs);
    m_db = m_workspace->OpenDatabase(path, false, false);
}

void NotesPageStore::setBusyTimeout(int milliseconds) { g_busyTimeoutMs = std::max(0, milliseconds); }

NotesPageStore::~NotesPageStore() { close(); }

QVector<NotesPageStore::PageVerse> NotesPageStore::readPage(qint64 first, int count)
{
    if (!m_db) throw DbError(QStringLiteral("The notes connection is closed."));
    // The end is exclusive: first 101 and count 50 give 151, so IDs 101 to 150 are asked for.
    const qint64 end = first + count;
    if (rsMain) skipFailure([&] { rsMain->Close(); });
    rsMain = m_db->OpenRecordset(QStringLiteral("select * from tblMain where id >= ") + QString::number(first)
                                     + QStringLiteral(" and id < ") + signedText(end),
                                 dbOpenDynaset);
    QVector<PageVerse> page;
    page.reserve(count);
    // Maps a verse ID to its index in the page, because IDs may have gaps: with 101 and 103 in the
    // file, 103 is at index 1, not 2.
    QHash<qint64, int> boxOf;
    for (; !rsMain->Eof() && page.size() < count; rsMain->MoveNext()) {
        PageVerse v;
        v.id = idValue(rsMain->Field(QStringLiteral("ID")));
        v.book = wholeValue(rsMain->Field(QStringLiteral("book")));
        v.chapter = wholeValue(rsMain->Field(QStringLiteral("chapter")));
        v.verse = wholeValue(rsMain->Field(QStringLiteral("verse")));
        v.body = rsMain->Field(QStringLiteral("body")).toString();
        boxOf.insert(v.id, int(page.size()));
        page.append(v);
    }
    // Everything is read: the set holds no lock on the file while the user types.
    skipFailure([&] { rsMain->Close(); });
    if (page.isEmpty()) return page;

    // The notes of the page's verses in one query; a verse's first row counts.
    if (rsNotes) skipFailure([&] { rsNotes->Close(); });
    rsNotes = m_db->OpenRecordset(QStringLiteral("select * from tblNotes where id >= ") + QString::number(first)
                                      + QStringLiteral(" and id < ") + signedText(end),
                                  dbOpenSnapshot);
    // Kept apart from the note text, so that a first row with an empty note still counts and a
    // later row can't replace it.
    QVector<bool> seen(page.size(), false);
    for (; !rsNotes->Eof(); rsNotes->MoveNext()) {
        const auto it = boxOf.constFind(idValue(rsNotes->Field(QStringLiteral("ID"))));
        if (it == boxOf.constEnd() || seen[*it]) continue;
        seen[*it] = true;
        page[*it].note = rsNotes->Field(QStringLiteral("Note")).toString();
    }
    skipFailure([&] { rsNotes->Close(); });
    return page;
}

QString NotesPageStore::storedNote(const QString& typed) { return typed.trimmed(); }

void NotesPageStore::savePage(const QVector<PageNote>& notes)
{
    if (!m_db) throw DbError(QStringLiteral("The notes connection is closed."));
    // The page's result sets read nothing more; close them so no reader of
    // this connection stands in the transaction's way.
    if (rsNotes) skipFailure([&] { rsNotes->Close(); });
    if (notes.isEmpty()) return;
    // Two statements for the page: its notes deleted, its new notes added.
    QString ids;
    // Values are bound to placeholders, so quotes in a note can't break the statement. Three
    // verses of which the second has a blank note give "?, ?, ?" for the delete, but two groups
    // "(?, ?, ?)" with six values for the insert.
    QVariantList idValues;
    QString rows;
    QVariantList rowValues;
    for (const PageNote& n : notes) {
        ids += idValues.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        idValues << n.id;
        const QString note = storedNote(n.note);
        if (note.isEmpty()) continue;
        rows += rowValues.isEmpty() ? QStringLiteral("(?, ?, ?)") : QStringLiteral(", (?, ?, ?)");
        rowValues << n.id << note << n.title;
    }
    m_db->Execute(QStringLiteral("begin immediate"));
    try {
        m_db->Execute(QStringLiteral("delete from tblNotes where ID in (") + ids + QLatin1Char(')'), idValues);
        // When every note is empty there is nothing to insert, and "values" without a row would be
        // a syntax error; the delete alone then does the work.
        if (!rowValues.isEmpty())
            m_db->Execute(QStringLiteral("insert into tblNotes (ID, Note, Title) values ") + rows, rowValues);
        m_db->Execute(QStringLiteral("commit"));
    } catch (...) {
        skipFailure([&] { m_db->Execute(QStringLiteral("rollback")); });
        throw;
    }
}

// May be called again, as the destructor does after an explicit close: the pointers are null by
// then and each step is skipped.
void NotesPageStore::close()
{
    skipFailure([&] { if (m_workspace) m_workspace->Close(); });
    skipFailure([&] { if (m_db) m_db->Close(); });
    skipFailure([&] { if (rsNotes) rsNotes->Close(); });
    skipFailure([&] { if (rsMain) rsMain->Close(); });
    rsNotes.reset();
    rsMain.reset();
    m_db.reset();
    m_workspace.reset();
}
