/*
 * Turns the JSON list of devotional readings into a one-table data file. dataFile reads the source
 * and hands its bytes to fromJson, which checks each reading, splits it into quote, reference and
 * text, then sorts and numbers the rows. The text helpers run once per reading, and mendText comes
 * last, on the finished strings. The first bad reading raises BuildError, so a partial table is
 * never returned.
 */
#include "MornEvenFile.h"

#include "BuildError.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <tuple>

QString MornEvenFile::sourceFile() { return QStringLiteral("morneven/spurgeon.json"); }

QString MornEvenFile::mendText(QString text)
{
    // Windows-1252 punctuation that reached the source as C1 characters.
    static const struct {
        char16_t c1;
        char16_t meant;
    } c1[] = {{0x97, 0x2014}, {0x96, 0x2013}, {0x93, 0x201C}, {0x94, 0x201D}, {0x92, 0x2019}, {0x91, 0x2018}};
    for (const auto& m : c1) text.replace(QChar(m.c1), QChar(m.meant));
    // Without Unicode properties \w matches ASCII letters, digits and the underscore only: "Lord
    // ?" becomes "Lord?", but a blank after a closing quotation mark stays.
    static const QRegularExpression blankBeforeMark(QStringLiteral("(\\w) ([?!])"));
    text.replace(blankBeforeMark, QStringLiteral("\\1\\2"));
    text.replace(QLatin1String("Song of Songs"), QLatin1String("Song of Solomon"));
    return text;
}

namespace {
// The source wraps its prose with single line feeds and ends the lines of
// the hymn stanzas the same way; a paragraph with a line longer than a
// stanza's is prose, and its lines are joined. A wrap after a dash joins
// without a blank, as the source writes its dashes.
constexpr qsizetype longestVerseLine = 90;

// One line above the limit makes the whole paragraph prose; with none, the paragraph comes back
// untouched, line breaks included. In prose, "of" and "grace" on two lines give "of grace", while
// "love--" and "divine" give "love--divine".
QString joinedWraps(const QString& paragraph)
{
    const QStringList lines = paragraph.split(u'\n');
    const bool prose = std::any_of(lines.begin(), lines.end(),
                                   [](const QString& line) { return line.trimmed().size() > longestVerseLine; });
    if (!prose) return paragraph;
    QString joined;
    for (const QString& line : lines) {
        const QString part = line.trimmed();
        if (part.isEmpty()) continue;
        if (!joined.isEmpty() && !joined.endsWith(u'-')) joined += u' ';
        joined += part;
    }
    return joined;
}

// Existing CR LF pairs are folded to LF first; otherwise the second replacement would turn them
// into CR CR LF.
QString crlfLines(const QString& text)
{
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(u'\n', QLatin1String("\r\n"));
    return out;
}
}  // namespace

BuiltTable MornEvenFile::fromJson(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (doc.isNull()) throw BuildError(QStringLiteral("%1 is no JSON: %2").arg(sourceFile(), error.errorString()));
    if (!doc.isArray()) throw BuildError(QStringLiteral("%1 is not a list of readings").arg(sourceFile()));

    struct Reading {
        int month, day, evening;
        QString quote, verse, description;
    };
    std::vector<Reading> readings;
    static const QRegularExpression paragraphBreak(QStringLiteral("\n{2,}"));
    int n = 0;
    for (const QJsonValue& value : doc.array()) {
        ++n;
        // An item that is no object gives an empty one here, so it fails the check below like a
        // reading without its fields.
        const QJsonObject o = value.toObject();
        const QString date = o.value(QLatin1String("date")).toString();
        const QString time = o.value(QLatin1String("time")).toString();
        const QString keyverse = o.value(QLatin1String("keyverse")).toString();
        QString body = o.value(QLatin1String("body")).toString();
        const QStringList monthDay = date.split(u'-');
        bool monthOk = false, dayOk = false;
        // value() gives an empty text for a part that is absent, which toInt rejects; "12-25"
        // gives month 12 and day 25.
        const int month = monthDay.value(0).toInt(&monthOk), day = monthDay.value(1).toInt(&dayOk);
        // The last em dash parts the quote from its reference, so a dash within the quote stays
        // part of the quote.
        const qsizetype dash = keyverse.lastIndexOf(QChar(0x2014));
        if (!monthOk || !dayOk || monthDay.size() != 2 || (time != QLatin1String("am") && time != QLatin1String("pm")) ||
            dash < 0 || body.isEmpty())
            throw BuildError(QStringLiteral("%1: reading %2 lacks its date, time, key verse or body").arg(sourceFile()).arg(n));

        // The heading's end and the paragraph breaks are both found by bare line feeds, so this
        // has to come before them.
        body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        const qsizetype headingEnd = body.indexOf(u'\n');
        const QString heading = (headingEnd < 0 ? body : body.left(headingEnd)).trimmed();
        QString reading = headingEnd < 0 ? QString() : body.mid(headingEnd + 1);
        // the key verse comes again below the heading
        if (reading.startsWith(keyverse)) reading = reading.mid(keyverse.size());
        // Removes the line feeds left where the key verse stood, which would otherwise split off
        // an empty first paragraph.
        reading = reading.trimmed();
        QStringList paragraphs = reading.split(paragraphBreak);
        for (QString& paragraph : paragraphs) paragraph = joinedWraps(paragraph);
        reading = paragraphs.join(QStringLiteral("\n\n"));
        const QString description = crlfLines(heading + QStringLiteral("\n\n") + reading);
        // Evening counts as 1 and morning as 0, which puts the morning first when sorting.
        readings.push_back({month, day, time == QLatin1String("pm") ? 1 : 0, mendText(keyverse.left(dash).trimmed()),
                            mendText(keyverse.mid(dash + 1).trimmed()), mendText(description)});
    }
    if (readings.empty()) throw BuildError(QStringLiteral("%1 holds no readings").arg(sourceFile()));
    // Readings with the same date and time keep their source order, so the ids are the same on
    // every build.
    std::stable_sort(readings.begin(), readings.end(), [](const Reading& a, const Reading& b) {
        return std::tie(a.month, a.day, a.evening) < std::tie(b.month, b.day, b.evening);
    });

    BuiltTable table;
    table.name = QStringLiteral("morneven");
    table.create = QStringLiteral("CREATE TABLE morneven (ID INTEGER PRIMARY KEY, quote TEXT, verseID TEXT, description TEXT)");
    qint64 id = 0;
    // Ids follow the sorted order from 1, and the values must stay in the column order of the
    // CREATE statement.
    for (const Reading& r : readings) table.rows.push_back({++id, r.quote, r.verse, r.description});
    return table;
}

DataFile MornEvenFile::dataFile(const QString& sharedDataFolder)
{
    const QString path = QDir(sharedDataFolder).filePath(sourceFile());
    QFile file(path);
    if (!file.exists()) throw BuildError(QStringLiteral("%1 is missing").arg(path));
    if (!file.open(QIODevice::ReadOnly)) throw BuildError(QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString()));
    DataFile data(QStringLiteral("morneven.mdb"));
    data.addBuiltTable(fromJson(file.readAll()));
    return data;
}
