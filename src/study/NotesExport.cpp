/*
 * Builds the export text in memory and writes it in one go, reporting failure at opening, writing
 * or committing.
 */
#include "study/NotesExport.h"

#include <QSaveFile>

QString NotesExport::text(const QStringList& titles, const QStringList& texts)
{
    QString out;
    const QString crlf = QStringLiteral("\r\n");
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // value gives empty text past the list's end, so a note without a title still gets its
        // three lines.
        out += titles.value(i) + crlf;
        out += QStringLiteral("   ") + texts[i] + crlf;
        out += crlf;
    }
    return out;
}

bool NotesExport::write(const QString& path, const QStringList& titles, const QStringList& texts)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = text(titles, texts).toUtf8();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
