/*
 * Turns lexicon entries in markup into rows of plain text for a table of Strong's numbers. rows()
 * cuts each entry into script, transliteration, pronunciation and definition while the tags are
 * still there to find them by, mends the quirks of the Hebrew entries, and joins the parts into a
 * description. dataFile() then numbers the Hebrew and Greek rows in one run, so the ID stays
 * unique where both languages share a number.
 */
#include "StrongsFile.h"

#include <QRegularExpression>
#include <set>

namespace {
const QString crlf = QStringLiteral("\r\n");

bool hasHebrewLetters(const QString& text)
{
    // The range holds the letters alef to tav, final forms included; vowel points and accents
    // alone do not count.
    for (QChar c : text)
        if (c.unicode() >= 0x05D0 && c.unicode() <= 0x05EA) return true;
    return false;
}

QString firstCapture(const QString& text, const QRegularExpression& re)
{
    const auto m = re.match(text);
    return m.hasMatch() ? m.captured(1) : QString();
}
}  // namespace

QString StrongsFile::plainText(const QString& markup)
{
    static const QRegularExpression lineBreak(QStringLiteral("<lb\\s*/>"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QString text = markup;
    // Line breaks must become blanks before the tags go, or "one<lb/>two" would run together as
    // "onetwo".
    text.replace(lineBreak, QStringLiteral(" "));
    text.remove(tag);
    // Entities are decoded after the tags are removed, so an escaped "<" is not taken for markup.
    // "&amp;" comes last: "&amp;lt;" ends as "&lt;" and is not decoded twice.
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    text.replace(blanks, QStringLiteral(" "));
    return text.trimmed();
}

QString StrongsFile::plainWord(const QString& transliteration)
{
    static const QString signs = QStringLiteral("'`\u2018\u2019\u201B\u02BC\u02BD\u02BE\u02BF\u02B9\u02BB");
    QString out;
    // Decomposition splits "ś" into "s" and a combining acute; the loop drops the mark and keeps
    // the letter.
    const QString decomposed = transliteration.normalized(QString::NormalizationForm_D);
    for (QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing || signs.contains(c)) continue;
        out += c;
    }
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    out.replace(blanks, QStringLiteral(" "));
    return out.trimmed();
}

QString StrongsFile::bracesToCommas(const QString& text)
{
    static const QRegularExpression braced(QStringLiteral("\\{([^{}]*)\\}"));
    QString out = text;
    // "({one}) stout" first becomes "(one,) stout", then "(one), stout". The loop repeats because
    // a comma may have to pass several closing brackets, one at each round.
    out.replace(braced, QStringLiteral("\\1,"));
    // The comma belongs after the bracket that closes round the phrase.
    while (out.contains(QStringLiteral(",)"))) out.replace(QStringLiteral(",)"), QStringLiteral("),"));
    // Where the text has punctuation of its own, the added comma gives way: "{basin}, cup" became
    // "basin,, cup" and is now "basin, cup".
    static const QRegularExpression doubled(QStringLiteral(",\\s*([,.;:])"));
    out.replace(doubled, QStringLiteral("\\1"));
    out = out.trimmed();
    // A phrase in braces at the very end leaves a comma with nothing after it.
    if (out.endsWith(QLatin1Char(','))) out.chop(1);
    return out;
}

std::vector<StrongsFile::Row> StrongsFile::rows(const std::vector<SwordLexicon::Entry>& entries, bool hebrew)
{
    // Only the tag without attributes holds the word in its own script; the typed ones have
    // patterns of their own. The lazy match stops at the first closing tag, and the dot option
    // lets an element span lines.
    static const QRegularExpression scriptRe(QStringLiteral("<orth>(.*?)</orth>"),
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression transRe(QStringLiteral("<orth[^>]*type=\"trans\"[^>]*>(.*?)</orth>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression pronRe(QStringLiteral("<pron[^>]*>(.*?)</pron>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression writingRe(QStringLiteral("<orth[^>]*type=\"writing\"[^>]*>.*?</orth>"),
                                              QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression leadingItalic(QStringLiteral("^\\s*(?:<lb\\s*/>)?\\s*<def>\\s*<hi rend=\"italic\">(.*?)</hi>"),
                                                  QRegularExpression::DotMatchesEverythingOption);

    std::vector<Row> out;
    std::set<int> seen;
    for (const SwordLexicon::Entry& entry : entries) {
        bool ok = false;
        const int number = entry.key.trimmed().toInt(&ok);
        // Keys that are not positive numbers are skipped, and the first entry of a number wins.
        // "00157" and "157" count as the same number.
        if (!ok || number <= 0 || !seen.insert(number).second) continue;
        QString markup = entry.text;
        // This runs before any part is cut out, so all parts are mended, and only for Hebrew,
        // since "ώ" is a genuine letter in Greek entries.
        if (hebrew) markup.replace(QChar(0x03CE), QChar(0x015B));  // "ώ" stands for "ś"
        const int pronEnd = markup.indexOf(QStringLiteral("</pron>"));
        // The definition is what follows the first pronunciation; 7 is the length of "</pron>". An
        // entry without one is taken whole.
        QString definition = pronEnd >= 0 ? markup.mid(pronEnd + 7) : markup;
        definition.remove(writingRe);
        // Both tests are needed: an entry that has a word is kept even if its definition reads
        // "Not Used".
        if (plainText(definition) == QStringLiteral("Not Used") && !markup.contains(QStringLiteral("<orth"))) continue;

        const QString script = plainText(firstCapture(markup, scriptRe));
        QString trans = plainText(firstCapture(markup, transRe));
        QString pron = plainText(firstCapture(markup, pronRe));
        if (hebrew && hasHebrewLetters(trans)) {
            // The transliteration slipped into the pronunciation, and the
            // pronunciation into the head of the definition.
            trans = pron;
            const auto m = leadingItalic.match(definition);
            if (m.hasMatch()) {
                pron = plainText(m.captured(1));
                definition = QStringLiteral("<def>") + definition.mid(m.capturedEnd(0));
            } else {
                // The old value has just become the transliteration and would otherwise appear
                // twice.
                pron.clear();
            }
        }
        QString def = plainText(definition);
        if (hebrew) {
            // Braces are replaced only after the fields have been put in their places, so a moved
            // transliteration or pronunciation is treated too.
            trans = bracesToCommas(trans);
            pron = bracesToCommas(pron);
            def = bracesToCommas(def);
        }
        Row row;
        row.smallCode = number;
        row.word = plainWord(trans);
        QString head = (hebrew ? QStringLiteral("Hebrew H%1: ") : QStringLiteral("Greek G%1: ")).arg(number);
        QStringList parts;
        // Empty parts are left out, which avoids doubled blanks and an empty "()" in the heading.
        if (!script.isEmpty()) parts << script;
        if (!trans.isEmpty()) parts << trans;
        if (!pron.isEmpty()) parts << QStringLiteral("(") + pron + QStringLiteral(")");
        row.description = head + parts.join(QLatin1Char(' ')) + crlf + def;
        out.push_back(std::move(row));
    }
    return out;
}

DataFile StrongsFile::dataFile(const std::vector<Row>& hebrewRows, const std::vector<Row>& greekRows)
{
    BuiltTable table;
    table.name = QStringLiteral("tblmain");
    table.create = QStringLiteral("CREATE TABLE tblmain (ID INTEGER PRIMARY KEY, word TEXT, SmallCode INTEGER, Description TEXT)");
    // The index is not unique because the same number can occur once in Hebrew and once in Greek.
    table.indexes << QStringLiteral("CREATE INDEX idxStrongsSmallCode ON tblmain (SmallCode)");
    int id = 0;
    for (const auto* part : {&hebrewRows, &greekRows})
        for (const Row& row : *part) table.rows.push_back({++id, row.word, row.smallCode, row.description});
    DataFile file(QStringLiteral("strongs.mdb"));
    file.addBuiltTable(std::move(table));
    return file;
}
