/*
 * Runs the life cycle shared by the stores: openStep builds workspace, database and result set,
 * the moves change the current row, and the destructor closes all three. openStep and the four
 * moves end in refreshRow, the hook by which a derived store follows the current row.
 * ReopenRecordset ends in afterReopen instead and does not call refreshRow. A missing data file is
 * handled apart, by offerAddOn and locateUtils, which set OpenStatus to false.
 */
#include "texts/StoreBase.h"

#include "core/BibleVerses.h"
#include "core/DataFiles.h"
#include "core/Globals.h"
#include "core/WebLinks.h"
#include "core/frmAddBibles.h"
#include "platform/services/BusyPointer.h"
#include "platform/services/MessageService.h"
#include "reader/ModalRunner.h"

#include <QApplication>

StoreBase::StoreBase() = default;

StoreBase::~StoreBase()
{
    // Workspace, result set, database, in that order; nothing may escape.
    try {
        // Closed in a try block of its own, as are the other two: an exception leaving a
        // destructor ends the program, and one failing close must not skip the next.
        if (m_workspace) m_workspace->Close();
    } catch (...) {
    }
    try {
        if (m_rs) m_rs->Close();
    } catch (...) {
    }
    try {
        if (m_db) m_db->Close();
    } catch (...) {
    }
    m_rs.reset();
    m_db.reset();
    m_workspace.reset();
}

void StoreBase::openStep(const QString& path, const QString& table, RecordsetType type, bool atLast, bool quiet)
{
    m_path = path;
    if (path.isEmpty()) return;
    if (!quiet) BusyPointer::show();
    // Gives the pointer back on every way out of openStep, also when opening the file or the table
    // throws DbError.
    struct Restore {
        bool on;
        ~Restore()
        {
            if (on) BusyPointer::restore();
        }
    } restore{!quiet};
    m_workspace = std::make_unique<Workspace>(QString(), QStringLiteral("admin"), QString());
    m_db = m_workspace->OpenDatabase(path, false, true);
    m_rs = m_db->OpenRecordset(table, type);
    // Eof and Bof are both true when there are no rows. No move is tried then, and refreshRow runs
    // without a current row.
    if (!m_rs->Eof() || !m_rs->Bof()) {
        if (atLast)
            m_rs->MoveLast();
        else
            m_rs->MoveFirst();
    }
    refreshRow();
}

void StoreBase::ReopenRecordset(std::shared_ptr<Recordset>& rs, const QString& SQL, const QVariantList& params)
{
    Busy busy;
    if (rs) {
        try {
            rs->Close();
        } catch (...) {
        }
    }
    // Emptied before the next throw can happen, so a failed reopen leaves no old rows behind.
    rs.reset();
    if (!m_db) throw DbError(DbError::Kind::Closed, m_path, QStringLiteral("no database is open for \"%1\"").arg(SQL));
    rs = params.isEmpty() ? m_db->OpenRecordset(SQL, dbOpenDynaset) : m_db->OpenRecordset(SQL, params, dbOpenDynaset);
    const bool empty = rs->Eof() && rs->Bof();
    if (!empty) rs->MoveFirst();
    afterReopen(empty);
}

void StoreBase::Movefirst()
{
    if (!m_rs) throw DbError(QStringLiteral("No result set is open."));
    m_rs->MoveFirst();
    refreshRow();
}

void StoreBase::Movelast()
{
    if (!m_rs) throw DbError(QStringLiteral("No result set is open."));
    m_rs->MoveLast();
    refreshRow();
}

void StoreBase::Movenext()
{
    if (!m_rs) throw DbError(QStringLiteral("No result set is open."));
    m_rs->MoveNext();
    // Stepping on from the last row sets Eof; going back to that row lets refreshRow read a real
    // one.
    if (m_moveStyle == MoveStyle::Clamped && m_rs->Eof()) m_rs->MoveLast();
    refreshRow();
}

void StoreBase::Moveprevious()
{
    if (!m_rs) throw DbError(QStringLiteral("No result set is open."));
    m_rs->MovePrevious();
    if (m_moveStyle == MoveStyle::Clamped && m_rs->Bof()) m_rs->MoveFirst();
    refreshRow();
}

bool StoreBase::Eof() const { return !m_rs || !m_rs->IsOpen() || m_rs->Eof(); }
bool StoreBase::Bof() const { return !m_rs || !m_rs->IsOpen() || m_rs->Bof(); }

void StoreBase::setHeaderRtf() { HeaderRTF = GetRtfHeader(); }

void StoreBase::offerAddOn(const QString& question, bool modal)
{
    OpenStatus = false;
    if (MsgBox(question, vbYesNo + vbQuestion) != vbYes) return;
    if (modal) {
        auto* window = new frmAddBibles(QApplication::activeWindow());
        // The window frees itself when closed, so nothing here keeps or deletes the pointer.
        window->setAttribute(Qt::WA_DeleteOnClose);
        ModalRunner::run(window);
    } else {
        frmAddBibles::showAddOns(nullptr, false);
    }
}

QString StoreBase::locateUtils()
{
    const QString path = FindDataFile(QStringLiteral("utils.mdb"));
    if (path.isEmpty()) {
        MsgBox(QStringLiteral("The UTILS.MDB can't be found. Please reinstall the software."), vbOKOnly + vbExclamation);
        OpenStatus = false;
        AskVisitHomepage();
    }
    return path;
}
