/*
 * Reads 27 numbered text files and collects their verses in one list. readFolder() finds each
 * book's file by its number, and parseLine() reduces a line to its reference and words. A missing
 * file or a malformed line stops the whole read, so a Result covers the complete set of books.
 */
#include "GreekTextReader.h"

#include "BuildError.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace {
bool isNumber(QStringView token)
{
    if (token.isEmpty()) return false;
    for (QChar c : token)
        if (!c.isDigit()) return false;
    return true;
}
}  // namespace

// "01.02 Logos 3056 {N-NSM} hn" gives chapter 1, verse 2, the body "logos hn" and 2 words. On
// false, chapter and verse may have been overwritten already, so the caller must not use `line`.
bool GreekTextReader::parseLine(const QString& text, Line& line)
{
    const QString trimmed = text.trimmed();
    const qsizetype end = trimmed.indexOf(u' ');
    const QString reference = end < 0 ? trimmed : trimmed.left(end);
    const qsizetype dot = reference.indexOf(u'.');
    if (dot <= 0) return false;
    bool okChapter = false, okVerse = false;
    line.chapter = reference.left(dot).toInt(&okChapter);
    line.verse = reference.mid(dot + 1).toInt(&okVerse);
    if (!okChapter || !okVerse || line.chapter <= 0 || line.verse <= 0) return false;

    QStringList words;
    const QString rest = end < 0 ? QString() : trimmed.mid(end + 1);
    qsizetype i = 0;
    const qsizetype n = rest.size();
    while (i < n) {
        if (rest[i].isSpace()) {
            ++i;
            continue;
        }
        // Skipped up to the brace, because a blank inside the code would otherwise start a new
        // word. An unclosed brace drops the rest of the line.
        if (rest[i] == u'{') {  // a parsing code, blanks and all
            const qsizetype close = rest.indexOf(u'}', i);
            i = close < 0 ? n : close + 1;
            continue;
        }
        // A word also ends at "{", so a code written directly after it does not stick to it.
        qsizetype j = i;
        while (j < n && !rest[j].isSpace() && rest[j] != u'{') ++j;
        const QStringView token = QStringView(rest).mid(i, j - i);
        if (!isNumber(token)) words << token.toString().toLower();
        i = j;
    }
    line.words = int(words.size());
    line.body = words.join(u' ');
    return true;
}

GreekTextReader::Result GreekTextReader::readFolder(const QString& folder)
{
    Result result;
    const QDir dir(folder);
    for (int nn = 1; nn <= 27; ++nn) {
        // Two digits with a leading zero: book 1 looks for "01_*.BP5".
        const QString prefix = QStringLiteral("%1_").arg(nn, 2, 10, QLatin1Char('0'));
        const QStringList found = dir.entryList({prefix + QStringLiteral("*.BP5"), prefix + QStringLiteral("*.bp5")},
                                                QDir::Files, QDir::Name);
        if (found.isEmpty())
            throw BuildError(QStringLiteral("%1 is missing").arg(dir.filePath(prefix + QStringLiteral("*.BP5"))));
        // If several files share the prefix, the first by name is taken.
        const QString path = dir.filePath(found.first());
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) throw BuildError(QStringLiteral("%1 cannot be read").arg(path));
        // Latin-1 gives one character for each byte. A CR left at the end of a line goes when
        // parseLine() trims it.
        const QStringList lines = QString::fromLatin1(file.readAll()).split(u'\n');
        int lineNumber = 0;
        for (const QString& text : lines) {
            // Counted before blank lines are skipped, so the number in an error message matches
            // the file.
            ++lineNumber;
            if (text.trimmed().isEmpty()) continue;
            Line line;
            if (!parseLine(text, line))
                throw BuildError(QStringLiteral("%1, line %2: no verse (\"%3\")").arg(path).arg(lineNumber).arg(text.left(40)));
            if (line.body.isEmpty()) {
                ++result.emptyVerses;
                continue;
            }
            result.words += line.words;
            // Book 1 of the folder becomes 40 and book 27 becomes 66.
            result.verses.push_back({39 + nn, line.chapter, line.verse, line.body});
        }
    }
    return result;
}
