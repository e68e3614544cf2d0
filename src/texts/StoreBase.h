#pragma once
// The pattern every read-only text and reference store follows: its own
// workspace, its file opened shared and read-only, one current result set,
// the four moves, the reopen on an SQL text, the outcome of the last Find,
// and a release that closes everything without raising.
//
// A store class derives from StoreBase, opens its file with openStep (from
// its public OpenDatabase or its constructor), refreshes its row mirror in
// refreshRow (its Update or LoadFields), and reopens its result set with
// ReopenRecordset. Open and SQL errors are not trapped here: DbError goes to
// the caller.
#include "platform/database/DbEngine.h"

#include <QString>
#include <QVariant>
#include <memory>

class StoreBase {
public:
    enum class MoveStyle {
        Plain,    // moves past an end leave Eof()/Bof() true; refused moves raise DbError
        Clamped,  // Movenext/Moveprevious never leave the last/first row
    };

    StoreBase();
    virtual ~StoreBase();  // the terminate step: workspace, result set, database; never raises
    StoreBase(const StoreBase&) = delete;
    StoreBase& operator=(const StoreBase&) = delete;

    // True when the file was found and opened (only meaningful in stores
    // that open in their constructor or locate their own file).
    bool OpenStatus = true;
    // The RTF prolog of the stores that render RTF, set by setHeaderRtf().
    QString HeaderRTF;

    // The moves of the current result set, each followed by refreshRow().
    void Movefirst();
    void Movelast();
    void Movenext();      // Clamped: stays on the last row
    void Moveprevious();  // Clamped: stays on the first row

    // The result set's end and start flags; true when no result set is open.
    bool Eof() const;
    bool Bof() const;
    // The outcome of the last Find: null before the first, then true/false.
    QVariant Match() const { return m_match; }
    // The path given to the open step.
    QVariant Path() const { return m_path; }

    // The current result set (null when nothing was opened).
    Recordset* recordset() const { return m_rs.get(); }
    Database* database() const { return m_db.get(); }

protected:
    // The open step: keeps the path; with an empty path opens nothing. Else
    // creates the workspace, opens the file shared and read-only, opens
    // `table` as a result set of `type`, moves to the first row (or the last
    // when `atLast`) where there is one and runs refreshRow(). The hourglass
    // shows unless `quiet`. DbError goes to the caller.
    void openStep(const QString& path, const QString& table, RecordsetType type = dbOpenSnapshot,
                  bool atLast = false, bool quiet = false);
    // Reopens `rs` on an SQL text or table name as a dynaset (values bound to
    // `?` where given); moves to its first row when it has one, then runs
    // afterReopen(empty). DbError goes to the caller and leaves `rs` empty.
    void ReopenRecordset(std::shared_ptr<Recordset>& rs, const QString& SQL, const QVariantList& params = {});
    void ReopenRecordset(const QString& SQL, const QVariantList& params = {}) { ReopenRecordset(m_rs, SQL, params); }

    // The row mirror: copy the current row (Update) or renew the binding
    // (LoadFields). Must not raise.
    virtual void refreshRow() {}
    // After ReopenRecordset: by default nothing.
    virtual void afterReopen(bool empty) {}

    void setMoveStyle(MoveStyle style) { m_moveStyle = style; }
    void setMatch(bool found) { m_match = found; }
    void setHeaderRtf();  // HeaderRTF = GetRtfHeader()

    // The missing-add-on offer: a Yes/No question (question icon) with the
    // store's own wording; on Yes the add-ons window, modal (through the
    // modal runner tests answer) or modeless. Sets OpenStatus false.
    void offerAddOn(const QString& question, bool modal);
    // Locates "utils.mdb" with FindDataFile; when it is missing, warns "The
    // UTILS.MDB can't be found. Please reinstall the software.", offers the
    // home page, sets OpenStatus false and returns an empty text.
    QString locateUtils();

    std::unique_ptr<Workspace> m_workspace;
    std::shared_ptr<Database> m_db;
    std::shared_ptr<Recordset> m_rs;
    QString m_path;
    QVariant m_match;
    MoveStyle m_moveStyle = MoveStyle::Plain;
};
