/*
 * Repeats a search with ever shorter beginnings of the text until the caller's function reports a
 * hit, and words the message for an unreadable file.
 */
#include "reference/WorkSearch.h"

#include <QDir>

bool WorkSearch::findWithRetries(const QString& text, const std::function<bool(const QString&)>& find)
{
    return find(text) || retryCuts(text, find);
}

bool WorkSearch::retryCuts(const QString& text, const std::function<bool(const QString&)>& find)
{
    QString tried = text;
    for (int length = 5; length >= 1; --length) {
        const QString part = text.left(length);
        // For "ark" the cuts to 5, 4 and 3 equal the text and are skipped, leaving "ar" and "a";
        // an empty text makes no call.
        if (part == tried) continue;
        tried = part;
        if (find(part)) return true;
    }
    return false;
}

QString WorkSearch::unreadableMessage(const QString& path, const QString& detail)
{
    return QStringLiteral("The file %1 cannot be read (%2). Please add it again from the add-ons page.")
        .arg(QDir::toNativeSeparators(path), detail);
}
