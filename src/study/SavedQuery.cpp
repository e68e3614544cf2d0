/*
 * Turns a query into text lines and back. Saving joins what lines() gives into one byte string and
 * commits it as a whole. Loading takes two calls: readLines fetches the raw lines, then takeLines
 * fills the fields and returns a count from which the caller can tell whether the content made
 * sense. Both directions depend on the same field order.
 */
#include "study/SavedQuery.h"

#include "core/NumericValue.h"
#include "platform/richtext/RtfReader.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

QStringList SavedQuery::lines() const
{
    QStringList out;
    for (const QString& t : terms) out << t;
    for (int j : joins) out << QString::number(j);
    for (bool s : scope) out << (s ? QStringLiteral("True") : QStringLiteral("False"));
    return out;
}

bool SavedQuery::write(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QByteArray bytes;
    for (const QString& line : lines()) bytes += line.toUtf8() + "\r\n";
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool SavedQuery::readLines(const QString& path, QStringList& lines)
{
    lines.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // Checked before readAll, so that a huge file picked by mistake is never loaded.
    if (file.size() > kMaxFileSize) return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError()) text = RtfReader::fromAnsi(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    if (text.isEmpty()) return true;
    // CR LF, LF or CR end a line; a last line without its end still counts.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lines = text.split(QLatin1Char('\n'));
    // "a\nb\n" splits into "a", "b" and an empty piece after the last line end, which is no line
    // and is dropped.
    if (text.endsWith(QLatin1Char('\n'))) lines.removeLast();
    return true;
}

int SavedQuery::takeLines(const QStringList& lines)
{
    int field = 0;
    for (; field < kFieldCount; ++field) {
        if (field >= lines.size()) break;
        const QString& line = lines[field];
        if (field < 3) {
            terms[field] = line;
        } else if (field < 5) {
            const int index = wholeValue(line);
            // With "2" as the fourth line the result is 3: the terms are already replaced, while
            // joins and scope keep their values.
            if (index != 0 && index != 1) break;
            joins[field - 3] = index;
        } else {
            scope[field - 5] = line.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        }
    }
    return field;
}
