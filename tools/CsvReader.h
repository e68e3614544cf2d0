#pragma once
// Comma-separated records as the open data sets write them: a byte-order
// mark at the start is dropped, fields may be quoted ("" inside a quoted
// field is one quote mark, line breaks inside one are kept), records end
// with LF or CR LF.
#include <QString>
#include <QStringList>
#include <vector>

class CsvReader {
public:
    // Every record of `text`, the header line included; empty lines are
    // passed over.
    static std::vector<QStringList> parse(const QString& text);
    // The records of a UTF-8 file; raises BuildError naming the file when it
    // is missing or unreadable.
    static std::vector<QStringList> readFile(const QString& path);
    // The column of `name` in a header record, -1 when it has none.
    static int column(const QStringList& header, const QString& name);
};
