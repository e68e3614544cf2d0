#pragma once
#include <QString>
#include <stdexcept>

// The one error type of the database engine and the platform layer. Callers
// that ignore failures step by step catch this around the one step only.
//
// An error of the engine carries what a user is shown and what the log
// keeps apart: message() is the plain text for a box (the file and a reason
// a user can act on, such as "the file is damaged"), never the SQL text nor
// the engine's own words; detail() holds those, for the log, where the
// engine wrote them when it raised the error. An error made from a text
// alone (DbError(text)) is that text, of the kind Other.
class DbError : public std::runtime_error {
public:
    enum class Kind {
        Other,         // a text of the caller's own
        Missing,       // the file does not exist
        Unreadable,    // the file can't be opened (a folder, no permission)
        Empty,         // a file of zero bytes
        Foreign,       // an Access (Jet) file
        NotADatabase,  // any other file that is no database
        Damaged,       // a database whose pages can't be read
        ReadOnly,      // written through a read-only connection or to a read-only file
        Busy,          // another connection holds the file's write lock
        DiskFull,
        DiskError,     // the system could not read or write the file
        NoTable,       // a table the statement names is not in the file
        NoField,       // a field the program reads is not in the table
        BadPattern,    // a search text the engine's like refuses
        Refused,       // the file's own rules refused a change
        Closed,        // used after the database or result set was closed
        Internal,      // a request of the program the engine can't carry out
    };

    explicit DbError(const QString& message);
    // `reason` replaces the kind's own reason where it is given.
    DbError(Kind kind, const QString& fileName, const QString& detail, const QString& reason = QString());

    Kind kind() const { return m_kind; }
    // The text for the user: the reason and the file's name.
    QString message() const;
    // The plain reason alone, e.g. "the file is damaged", for a window that
    // names the file in its own words.
    QString reason() const { return m_reason; }
    // The file as the program named it (its path, in the system's form);
    // empty when no file is concerned.
    QString fileName() const { return m_fileName; }
    // For the log: the statement and the engine's own words.
    QString detail() const { return m_detail; }

    // The reason given for a kind.
    static QString reasonFor(Kind kind);
    // Writes the error (file, reason and detail) to the log, standard error.
    void log() const;

private:
    Kind m_kind;
    QString m_reason;
    QString m_fileName;
    QString m_detail;
};
