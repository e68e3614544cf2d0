/*
 * Turns an error's kind, file and reason into the user's text and writes the log line. The same
 * compose() serves what(), fixed at construction, and message(), built from the stored fields on
 * each call, so the two agree. The detail is kept out of both and appears in the log alone.
 */
#include "platform/database/DbError.h"

#include <QDebug>
#include <QDir>

namespace {
// The user's text: a caller's own text as it is; else the file and the reason.
QString compose(DbError::Kind kind, QString reason, const QString& fileName)
{
    if (kind == DbError::Kind::Other) return reason;
    if (fileName.isEmpty()) {
        // Without a file the reason becomes a sentence of its own: "the file is damaged" gives
        // "The file is damaged."
        if (!reason.isEmpty()) reason[0] = reason[0].toUpper();
        return reason + u'.';
    }
    // Both values go into one arg() call, so a file name that contains "%2" is not taken for a
    // placeholder.
    return QStringLiteral("\"%1\": %2.").arg(fileName, reason);
}
}  // namespace

DbError::DbError(const QString& message)
    : std::runtime_error(message.toStdString()), m_kind(Kind::Other), m_reason(message)
{
}

// The base class is built before the members, so the reason and the native path are worked out
// from the parameters again instead of being read from m_reason and m_fileName.
DbError::DbError(Kind kind, const QString& fileName, const QString& detail, const QString& reason)
    : std::runtime_error(compose(kind, reason.isEmpty() ? reasonFor(kind) : reason,
                                 QDir::toNativeSeparators(fileName))
                             .toStdString())
    , m_kind(kind)
    , m_reason(reason.isEmpty() ? reasonFor(kind) : reason)
    , m_fileName(QDir::toNativeSeparators(fileName))
    , m_detail(detail)
{
}

QString DbError::message() const
{
    return compose(m_kind, m_reason, m_fileName);
}

QString DbError::reasonFor(Kind kind)
{
    switch (kind) {
    case Kind::Other: break;
    case Kind::Missing: return QStringLiteral("the file does not exist");
    case Kind::Unreadable: return QStringLiteral("the file can't be opened");
    case Kind::Empty: return QStringLiteral("the file is empty");
    case Kind::Foreign:
        return QStringLiteral("the file is an Access (Jet) database, which must be converted before this program "
                              "can read it");
    case Kind::NotADatabase: return QStringLiteral("the file is not a database");
    case Kind::Damaged: return QStringLiteral("the file is damaged");
    case Kind::ReadOnly: return QStringLiteral("the file is read-only");
    case Kind::Busy: return QStringLiteral("another program is writing to the file");
    case Kind::DiskFull: return QStringLiteral("the disk is full");
    case Kind::DiskError: return QStringLiteral("the disk could not read or write the file");
    case Kind::NoTable: return QStringLiteral("a table is missing");
    case Kind::NoField: return QStringLiteral("a field is missing");
    case Kind::BadPattern: return QStringLiteral("the search text can't be used");
    case Kind::Refused: return QStringLiteral("the file refused the change");
    case Kind::Closed: return QStringLiteral("the file has been closed");
    case Kind::Internal: return QStringLiteral("the program's request could not be carried out");
    }
    // Reached for Other, which has no standard reason; its text comes from the caller.
    return QString();
}

void DbError::log() const
{
    // noquote() keeps qWarning from wrapping the text in quotes and escaping those around the file
    // name.
    if (m_detail.isEmpty())
        qWarning().noquote() << QStringLiteral("Database error: %1").arg(message());
    else
        qWarning().noquote() << QStringLiteral("Database error: %1 [%2]").arg(message(), m_detail);
}
