/*
 * Splits comma-separated text into records in one pass over its characters. Two flags steer it:
 * whether the position is inside quotes, and whether the current field has begun. readFile()
 * decodes a file and hands it to parse(); column() then finds a field's index from the header
 * record.
 */
#include "CsvReader.h"

#include "BuildError.h"

#include <QFile>

std::vector<QStringList> CsvReader::parse(const QString& input)
{
    QStringView text(input);
    if (text.startsWith(QChar(0xFEFF))) text = text.mid(1);
    std::vector<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false, fieldStarted = false;
    auto endField = [&] {
        record << field;
        field.clear();
        fieldStarted = false;
    };
    auto endRecord = [&] {
        endField();
        // A lone empty field is an empty line and is dropped, but a line holding just "," has two
        // empty fields and is kept.
        if (!(record.size() == 1 && record.first().isEmpty())) records.push_back(record);
        record.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == u'"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (c == u',') {
            endField();
        } else if (c == u'\n') {
            endRecord();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            // the LF ends the record
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    // Ends a last record that has no line break. After a final LF nothing is pending, so no extra
    // record appears.
    if (fieldStarted || !field.isEmpty() || !record.isEmpty()) endRecord();
    return records;
}

std::vector<QStringList> CsvReader::readFile(const QString& path)
{
    QFile file(path);
    if (!file.exists()) throw BuildError(QStringLiteral("%1 is missing").arg(path));
    if (!file.open(QIODevice::ReadOnly)) throw BuildError(QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString()));
    return parse(QString::fromUtf8(file.readAll()));
}

int CsvReader::column(const QStringList& header, const QString& name)
{
    for (int i = 0; i < header.size(); ++i)
        if (header[i].trimmed().compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}
