#include "core/objDatabase.h"

#include "core/DataFiles.h"
#include "core/Globals.h"
#include "platform/services/SkipFailure.h"
#include "platform/services/BusyPointer.h"
#include "platform/services/MessageService.h"

#include <sqlite3.h>

namespace {

// Indexed by Member: Update() looks up the name at position m for m_bind[m], so the order here
// must follow that enumeration.
const char* const kMemberFields[] = {"ID", "book", "chapter", "Verse", "Body"};

void closeQuietly(const std::shared_ptr<Recordset>& rs)
{
    // A set that was never opened is accepted, and a failing Close() must not keep the callers
    // from releasing or reopening the rest.
    if (rs) skipFailure([&] { rs->Close(); });
}

int fieldIndex(const Recordset& rs, const QString& name)
{
    const int n = rs.FieldCount();
    for (int i = 0; i < n; ++i)
        if (rs.FieldName(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// A verse id as stored (an integer, or a number written as text).
bool idOf(const QVariant& v, qint64& id)
{
    if (v.isNull()) return false;
    bool ok = false;
    id = v.toLongLong(&ok);
    // Text such as "7.0" is no integer to toLongLong() and takes the way through double, giving 7;
    // "7.5" differs from its whole part and is refused.
    if (!ok) {
        const double d = v.toDouble(&ok);
        if (!ok || d != double(qint64(d))) return false;
        id = qint64(d);
    }
    return true;
}

Recordset& openSet(const std::shared_ptr<Recordset>& rs)
{
    if (!rs) throw DbError(QStringLiteral("No result set is open."));
    return *rs;
}

QString numberText(const QVariant& v)
{
    // The value passes through an integer before it enters an SQL statement, so text that is not a
    // number arrives there as 0.
    return QString::number(v.toLongLong());
}

}  // namespace

objDatabase::objDatabase() = default;

objDatabase::~objDatabase()
{
    releaseAll();
}

void objDatabase::close()
{
    releaseAll();
    mvarPath.clear();
}

void objDatabase::releaseAll()
{
    // Works on a partly filled or empty object too, as the destructor needs. The result sets are
    // closed before the database they belong to.
    if (m_workspace) skipFailure([&] { m_workspace->Close(); });
    closeQuietly(rstRecordset);
    closeQuietly(rsColor);
    closeQuietly(rsNote);
    if (m_db) skipFailure([&] { m_db->Close(); });
    m_workspace.reset();
    rstRecordset.reset();
    rsColor.reset();
    rsNote.reset();
    m_db.reset();
    // Bindings share ownership of their result set and would otherwise keep the old one alive.
    for (Binding& b : m_bind) b = Binding();
    m_notes.clear();
    m_previousNotes.clear();
    m_colors.clear();
    m_colorsUsable = false;
    // Without a known signature, the next refresh has to build the indexes anew.
    m_noteSig = Signature();
    m_colorSig = Signature();
}

// ---- current row -------------------------------------------------------

QVariant objDatabase::read(Member m) const
{
    const Binding& b = m_bind[m];
    // Reading before Update() has found the column is reported as an error instead of yielding an
    // empty value.
    if (!b.rs) throw DbError(QStringLiteral("The field \"%1\" is not bound to a result set.").arg(QLatin1String(kMemberFields[m])));
    return b.rs->Field(b.field);
}

QVariant objDatabase::ID() const { return read(MemberID); }
QVariant objDatabase::book() const { return read(MemberBook); }
QVariant objDatabase::chapter() const { return read(MemberChapter); }
QVariant objDatabase::Verse() const { return read(MemberVerse); }
QVariant objDatabase::Body() const { return read(MemberBody); }

void objDatabase::Update()
{
    const std::shared_ptr<Recordset> rs = rstRecordset;
    if (!rs) {
        for (Binding& b : m_bind) b = Binding();
        return;
    }
    bool allBound = true;
    for (const Binding& b : m_bind) allBound = allBound && b.rs == rs;
    if (allBound) return;   // already bound to this result set
    try {
        if (!rs->IsOpen()) return;
        for (int m = 0; m < MemberCount; ++m) {
            const int index = fieldIndex(*rs, QLatin1String(kMemberFields[m]));
            if (index >= 0) m_bind[m] = Binding{rs, index};
        }
    } catch (const std::exception&) {
    }
}

// ---- result sets -------------------------------------------------------

void objDatabase::ReopenRecordset(std::shared_ptr<Recordset>& rs, const QString& SQL)
{
    Busy busy;
    closeQuietly(rs);
    // Nothing keeps a closed set: a reopening that fails leaves none, and
    // the current row's fields are bound to none.
    rs.reset();
    if (!m_db) throw DbError(QStringLiteral("No Bible file is open."));
    rs = m_db->OpenRecordset(SQL, dbOpenDynaset);
    if (!rs->Eof()) rs->MoveFirst();
}

bool objDatabase::QueryBCV(const QVariant& book, const QVariant& chapter, const QVariant& ID, qint16 HowMany)
{
    QString sql;
    // HowMany chooses the query: from 1 upwards verses are selected by ID, and book and chapter
    // are ignored; at 0 or below one chapter is read and ID is ignored. The members are not
    // rebound here, so the caller has to run Update() afterwards.
    if (HowMany >= 1) {
        sql = QStringLiteral("Select * from tblMain where ID > ") + numberText(ID) + QStringLiteral(" AND ID < ")
            + QString::number(ID.toLongLong() + HowMany);
    } else {
        sql = QStringLiteral("Select * from tblMain where book=") + numberText(book)
            + QStringLiteral(" and chapter = ") + numberText(chapter);
    }
    ReopenRecordset(rstRecordset, sql);
    bool found = true;
    if (rstRecordset->Eof()) {
        MsgBox(QStringLiteral("You are at the end of the Bible"), vbOKOnly);
        // Falls back to the last chapter of the 66 books, so that there are still verses to show;
        // the result false tells the caller that they are not the ones asked for.
        ReopenRecordset(rstRecordset, QStringLiteral("select *from tblMain where book = 66 and chapter = 22"));
        found = false;
    }
    if (!rstRecordset->Eof()) rstRecordset->MoveFirst();
    return found;
}

void objDatabase::Movelast()
{
    // Throws if no result set exists. The Update() that follows matters when a query has replaced
    // the set since the last binding.
    openSet(rstRecordset).MoveLast();
    Update();
}

void objDatabase::Movefirst()
{
    openSet(rstRecordset).MoveFirst();
    Update();
}

void objDatabase::Moveprevious()
{
    openSet(rstRecordset).MovePrevious();
    Update();
}

void objDatabase::Movenext()
{
    openSet(rstRecordset).MoveNext();
    Update();
}

void objDatabase::ExecuteSQL(const QString& SQL)
{
    // A failing statement is not reported; the old set is closed by then, so Eof() answers true.
    skipFailure([&] { ReopenRecordset(rstRecordset, SQL); });
    Update();
    RefreshColorRS();
    RefreshNoteRS();
}

void objDatabase::OpenDatabase(const QString& FileName, const QString& /*SQL*/)
{
    QString name = FileName.isEmpty() ? QStringLiteral("kjv.mdb") : FileName;
    // A name that can't be opened as given is looked up among the data files.
    if (!CanOpenFile(name)) name = FindDataFile(name);
    const QString previousPath = mvarPath;
    mvarPath = name;
    {
        Busy busy;
        if (mvarPath.isEmpty()) return;

        // The new connection is made aside and replaces the old one only
        // once the file has shown itself to hold verses, so a file that
        // can't be opened leaves the earlier connection (and its Path) as
        // they were.
        auto workspace = std::make_unique<Workspace>(QString(), QStringLiteral("admin"), QString());
        std::shared_ptr<Database> db;
        std::shared_ptr<Recordset> verses;
        try {
            db = workspace->OpenDatabase(mvarPath, false, false);
            verses = db->OpenRecordset(QStringLiteral("tblmain"), dbOpenDynaset);
            if (!verses->Eof()) verses->MoveFirst();
        } catch (...) {
            // Releases in reverse order of opening, and only what had been opened, before the
            // error goes on to the caller.
            closeQuietly(verses);
            if (db) skipFailure([&] { db->Close(); });
            skipFailure([&] { workspace->Close(); });
            mvarPath = previousPath;
            throw;
        }

        const QString path = mvarPath;
        releaseAll();
        mvarPath = path;
        m_workspace = std::move(workspace);
        m_db = std::move(db);
        rstRecordset = std::move(verses);

        // HowMany 0 selects by chapter: book 1, chapter 1 replaces the set over the whole table
        // that served as the test.
        QueryBCV(1, 1, 1, 0);
        Update();
        // Failures of these two calls reach the caller, unlike those inside the refreshes below.
        // The new connection is already in place by then.
        rsNote = m_db->OpenRecordset(QStringLiteral("tblNotes"), dbOpenDynaset);
        rsColor = m_db->OpenRecordset(QStringLiteral("tblHighlight"), dbOpenDynaset);
        RefreshColorRS();
        RefreshNoteRS();
    }
    SetMainStatusText(QStringLiteral("Status: Ready"));
}

// ---- notes and highlights ------------------------------------------------

objDatabase::Signature objDatabase::currentSignature() const
{
    Signature sig;
    sqlite3* h = m_db ? m_db->handle() : nullptr;
    if (!h) return sig;
    sqlite3_stmt* stmt = nullptr;
    // data_version reveals commits by other connections but not those of this one, which is why
    // the connection's own change count is added below.
    if (sqlite3_prepare_v2(h, "PRAGMA data_version", -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW)
        sig.dataVersion = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    if (sig.dataVersion < 0) return Signature();   // unknown: always rebuild
    sig.ownChanges = sqlite3_total_changes64(h);
    return sig;
}

void objDatabase::refreshSideSet(std::shared_ptr<Recordset>& rs, Signature& openedAt, const QString& source,
                                 void (objDatabase::*clearIndex)(), void (objDatabase::*buildIndex)())
{
    const Signature sig = currentSignature();
    const bool unchanged = sig.dataVersion >= 0 && sig == openedAt && rs && rs->IsOpen();
    if (unchanged) {
        // Nothing was written since the set was opened: going back to its
        // first row is all a reopening would change.
        skipFailure([&] { if (!rs->Eof() || !rs->Bof()) rs->MoveFirst(); });
        return;
    }
    closeQuietly(rs);
    rs.reset();  // a reopening that fails leaves no closed set behind
    (this->*clearIndex)();
    openedAt = Signature();
    try {
        if (!m_db) return;
        rs = m_db->OpenRecordset(source, dbOpenDynaset);
        if (!rs->Eof()) rs->MoveFirst();
        (this->*buildIndex)();
        openedAt = sig;
    } catch (const std::exception&) {
    }
}

void objDatabase::clearNoteIndex()
{
    // Kept aside until the next build, which takes over the unchanged notes.
    m_previousNotes = std::move(m_notes);
    // A moved-from hash has no guaranteed content, so it is emptied explicitly; lookups find no
    // notes until the build is done.
    m_notes = {};
}

void objDatabase::clearColorIndex()
{
    m_colors.clear();
    m_colorsUsable = false;
}

void objDatabase::RefreshColorRS()
{
    refreshSideSet(rsColor, m_colorSig, QStringLiteral("select * from tblHighlight order by ID"),
                   &objDatabase::clearColorIndex, &objDatabase::buildColorIndex);
}

void objDatabase::RefreshNoteRS()
{
    refreshSideSet(rsNote, m_noteSig, QStringLiteral("tblNotes"), &objDatabase::clearNoteIndex,
                   &objDatabase::buildNoteIndex);
}

// The indexes hold, per verse id, the first row that a search from the
// first row of the side set would find.
void objDatabase::buildNoteIndex()
{
    // Read straight from the file: with thousands of notes the engine's row
    // objects cost more than the notes themselves, and the notes manager
    // refreshes the index on every page move. The rows and their order are
    // those of the table's result set (ascending ID, ties in table order).
    sqlite3* h = m_db ? m_db->handle() : nullptr;
    if (!h) return;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(h, "SELECT * FROM tblNotes ORDER BY ID, rowid", -1, &stmt, nullptr) != SQLITE_OK) {
        // Copied before the statement is finalized, as later SQLite calls may overwrite the
        // message.
        const QString message = QString::fromUtf8(sqlite3_errmsg(h));
        sqlite3_finalize(stmt);
        throw DbError(message);
    }
    const int columns = sqlite3_column_count(stmt);
    // ID and title are found by name, whereas the note text is taken from the second column
    // whatever its name.
    int idField = -1;
    int titleField = -1;
    for (int i = 0; i < columns; ++i) {
        const QString name = QString::fromUtf8(sqlite3_column_name(stmt, i));
        if (idField < 0 && name.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0) idField = i;
        if (titleField < 0 && name.compare(QLatin1String("Title"), Qt::CaseInsensitive) == 0) titleField = i;
    }
    auto view = [stmt](int column) {
        // The view points into SQLite's own memory and holds only until the next step, so whatever
        // is kept must be copied. The text has to be fetched before its byte count; NULL gives an
        // empty view.
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return QUtf8StringView(p, p ? sqlite3_column_bytes(stmt, column) : 0);
    };
    // The last index is brought up to date where it stands: a note that is
    // unchanged keeps its strings and its place in the hash, and only the
    // verses whose rows are gone are removed at the end.
    m_notes = std::move(m_previousNotes);
    m_previousNotes = {};
    // Each row read is stamped with this number. If the last build left verses 10, 11 and 12 and
    // the table now has 10, 10 and 12, the second 10 already bears the stamp and is skipped; found
    // ends at 2 against 3 entries, and 11 is removed for its old stamp.
    const quint32 build = ++m_noteBuild;
    qsizetype found = 0;
    auto take = [&view](QString& text, int column) {
        const QUtf8StringView v = view(column);
        if (!QAnyStringView::equal(text, v)) text = v.toString();
    };
    while (idField >= 0 && sqlite3_step(stmt) == SQLITE_ROW) {
        qint64 id = 0;
        switch (sqlite3_column_type(stmt, idField)) {
        case SQLITE_INTEGER: id = sqlite3_column_int64(stmt, idField); break;
        case SQLITE_FLOAT:
            if (!idOf(QVariant(sqlite3_column_double(stmt, idField)), id)) continue;
            break;
        case SQLITE_TEXT:
            if (!idOf(QVariant(view(idField).toString()), id)) continue;
            break;
        default: continue;  // no verse
        }
        auto it = m_notes.find(id);
        if (it == m_notes.end()) {
            NoteRow row;
            if (columns > 1) row.note = view(1).toString();
            if (titleField >= 0) row.title = view(titleField).toString();
            it = m_notes.insert(id, std::move(row));
        } else {
            if (it->build == build) continue;  // the verse's first row counts
            if (columns > 1) take(it->note, 1);
            else it->note = QString();
            if (titleField >= 0) take(it->title, titleField);
            else it->title = QString();
        }
        it->build = build;
        ++found;
    }
    if (found != m_notes.size()) m_notes.removeIf([build](const auto& entry) { return entry.value().build != build; });
    sqlite3_finalize(stmt);
}

void objDatabase::buildColorIndex()
{
    // A separate set is read through, so rsColor stays on the first row where the refresh has put
    // it.
    auto rs = m_db->OpenRecordset(QStringLiteral("select * from tblHighlight order by ID"), dbOpenForwardOnly);
    const int idField = fieldIndex(*rs, QStringLiteral("ID"));
    for (; !rs->Eof(); rs->MoveNext()) {
        // Any row at all counts, even one without a usable id; FindColor() uses this to tell an
        // empty table from a verse without a highlight.
        m_colorsUsable = true;
        qint64 id = 0;
        if (idField < 0 || !idOf(rs->Field(idField), id) || m_colors.contains(id)) continue;
        ColorRow row;
        try {
            row.start = rs->Field(1);
            row.end = rs->Field(2);
            bool ok = false;
            const QVariant c = rs->Field(3);
            // The limits allow for the rounding that follows: 32767.4 becomes 32767, while 32767.5
            // would become 32768 and no longer fit into qint16.
            const double colour = c.toDouble(&ok);
            // a colour number that isn't a 16-bit whole number can't be read
            if (!ok || c.isNull() || colour < -32768.5 || colour >= 32767.5) row.readable = false;
            else row.colour = qint16(qRound(colour));
        } catch (const std::exception&) {
            row.readable = false;
        }
        // Unreadable rows are stored as well, so that a later row of the same verse does not take
        // their place.
        m_colors.insert(id, row);
    }
}

QString objDatabase::FindNote(qint64 ID)
{
    const auto it = m_notes.constFind(ID);
    if (it == m_notes.constEnd()) return QString();
    // The brackets tell an empty note, "[]", from a missing one, which gives an empty string.
    return QLatin1Char('[') + it->note + QLatin1Char(']');
}

bool objDatabase::noteFor(qint64 ID, QString& note, QString& title) const
{
    const auto it = m_notes.constFind(ID);
    // Without a note both output strings keep the caller's values.
    if (it == m_notes.constEnd()) return false;
    note = it->note;
    title = it->title;
    return true;
}

void objDatabase::FindColor(qint64 ID, QVariant& vStart, QVariant& vEnd, qint16& vColor)
{
    if (!m_colorsUsable) {
        vStart = 0;
        vEnd = 0;
        vColor = 0;
        return;
    }
    vStart = 0;
    const auto it = m_colors.constFind(ID);
    // Only vStart is set for a verse without a highlight; vEnd and vColor keep what the caller
    // passed in.
    if (it == m_colors.constEnd()) return;
    if (!it->readable) {
        vEnd = 0;
        vColor = 0;
        return;
    }
    vStart = it->start;
    vEnd = it->end;
    vColor = it->colour;
}

bool objDatabase::HighlightColorExecuteSQL(qint64 cID, int cStart, int cEnd, const QString& cColor, QString* why)
{
    const QString criterion = QStringLiteral("id=") + QString::number(cID);
    QString failure;
    // Keeps the first reason a step failed for, and goes on.
    auto step = [&](auto&& run) {
        try {
            run();
        } catch (const DbError& e) {
            if (failure.isEmpty()) failure = e.message();
        } catch (const std::exception& e) {
            if (failure.isEmpty()) failure = QString::fromLocal8Bit(e.what());
        }
    };
    // The old highlight is replaced in one transaction: when the new row
    // can't be saved, the old one stays instead of being lost.
    bool inTransaction = false;
    step([&] {
        if (!m_db) throw DbError(QStringLiteral("No Bible file is open."));
        m_db->Execute(QStringLiteral("begin immediate"));
        inTransaction = true;
    });
    bool saved = false;
    bool found = false;
    if (inTransaction) {
        step([&] {
            // A set the last refresh couldn't reopen: opened here, so its
            // failure is the file's own reason.
            if (!rsColor) rsColor = m_db->OpenRecordset(QStringLiteral("select * from tblHighlight order by ID"), dbOpenDynaset);
            openSet(rsColor).FindFirst(criterion);
            found = !rsColor->NoMatch();
        });
        if (found) {
            skipFailure([&] { rsColor->Delete(); });
            skipFailure([&] { rsColor->MoveFirst(); });
        }
        step([&] {
            openSet(rsColor).AddNew();
            rsColor->SetField(QStringLiteral("ID"), cID);
            rsColor->SetField(QStringLiteral("start"), cStart);
            rsColor->SetField(QStringLiteral("End"), cEnd);
            rsColor->SetField(QStringLiteral("Colour"), cColor);
            rsColor->Update();
            saved = true;
        });
        if (saved) {
            step([&] { m_db->Execute(QStringLiteral("commit")); });
            if (!failure.isEmpty()) saved = false;
        }
        if (!saved) skipFailure([&] { m_db->Execute(QStringLiteral("rollback")); });
    }
    RefreshColorRS();
    if (!saved && why) *why = failure.isEmpty() ? QStringLiteral("The Bible file refused the change.") : failure;
    return saved;
}

bool objDatabase::Eof() const
{
    try {
        // Having no open set counts as the end, so loops over the verses simply stop; Bof() throws
        // in the same situation.
        if (!rstRecordset || !rstRecordset->IsOpen()) return true;
        return rstRecordset->Eof();
    } catch (const std::exception&) {
        return true;
    }
}

bool objDatabase::Bof() const
{
    if (!rstRecordset || !rstRecordset->IsOpen()) throw DbError(QStringLiteral("No verses are selected."));
    return rstRecordset->Bof();
}
