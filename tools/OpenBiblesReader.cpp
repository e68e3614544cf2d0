/*
 * Flattens a Bible's nested JSON of books, chapters and verses into one list of verses in document
 * order. read loads the file and passes its path to parse as the name for messages; parse walks
 * the three levels through asList, which hides whether a level holds one element or several.
 * Single verses that can't be placed are passed over, but a source that yields none raises
 * BuildError.
 */
#include "OpenBiblesReader.h"

#include "BookNumbers.h"
#include "BuildError.h"
#include "OsisText.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// A list, or the one element that stands for a list of one.
QJsonArray asList(const QJsonValue& value)
{
    if (value.isArray()) return value.toArray();
    if (value.isObject()) return QJsonArray{value};
    // A missing level becomes an empty list, so its loop just runs zero times.
    return {};
}
}  // namespace

SourceVerses OpenBiblesReader::read(const QString& jsonPath)
{
    QFile file(jsonPath);
    if (!file.open(QIODevice::ReadOnly)) throw BuildError(QStringLiteral("%1: cannot read: %2").arg(jsonPath, file.errorString()));
    return parse(file.readAll(), jsonPath);
}

SourceVerses OpenBiblesReader::parse(const QByteArray& json, const QString& name)
{
    QJsonParseError error{};
    QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (doc.isNull()) throw BuildError(QStringLiteral("%1: not JSON: %2").arg(name, error.errorString()));
    // A missing key gives an empty object or an undefined value, so the one check below catches a
    // gap at any level of this path.
    QJsonValue books = doc.object().value(QLatin1String("osis")).toObject().value(QLatin1String("osisText")).toObject().value(QLatin1String("div"));
    if (!books.isArray() && !books.isObject()) throw BuildError(QStringLiteral("%1: no osis.osisText.div").arg(name));

    SourceVerses verses;
    verses.reserve(31200);
    for (const QJsonValue& book : asList(books)) {
        for (const QJsonValue& chapter : asList(book.toObject().value(QLatin1String("chapter")))) {
            for (const QJsonValue& verse : asList(chapter.toObject().value(QLatin1String("verse")))) {
                QJsonObject v = verse.toObject();
                QStringList id = v.value(QLatin1String("-osisID")).toString().split(u'.');
                // "Gen.1.1" splits into three parts; a missing id gives one empty part and is
                // skipped.
                if (id.size() != 3) continue;
                SourceVerse sv;
                sv.book = BookNumbers::fromOsis(id[0]);
                sv.chapter = id[1].toInt();
                sv.verse = id[2].toInt();
                sv.body = OsisText::collapseBlanks(v.value(QLatin1String("text")).toString());
                // Books without a positive number are left out.
                if (sv.book > 0) verses.push_back(std::move(sv));
            }
        }
    }
    if (verses.empty()) throw BuildError(QStringLiteral("%1: no verses").arg(name));
    return verses;
}
