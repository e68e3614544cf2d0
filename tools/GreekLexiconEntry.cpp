/*
 * Takes one dictionary entry in TEI markup apart by plain text searches, without an XML parser.
 * parse() cuts the entry at its first line break: the headword, transliteration and pronunciation
 * come from the part before it, the origin and definition from the rest. Markup is removed by
 * plainText() before splitUsage() divides what remains into senses and renderings, since that step
 * looks at punctuation.
 */
#include "GreekLexiconEntry.h"

#include <QRegularExpression>

namespace {
// The content of the first element that starts with `openTag` (up to its
// end tag `closeTag`); empty when there is none.
QString firstElement(QStringView xml, QStringView openTag, QStringView closeTag, qsizetype* endAt = nullptr)
{
    const qsizetype start = xml.indexOf(openTag);
    if (start < 0) return QString();
    // `openTag` may be just the beginning of a tag, such as "<pron", so the content starts after
    // the next ">". If there is none, indexOf() gives -1 and contentStart is 0, which the test
    // below turns into an empty result.
    const qsizetype contentStart = xml.indexOf(u'>', start) + 1;
    const qsizetype end = xml.indexOf(closeTag, contentStart);
    if (contentStart <= 0 || end < 0) return QString();
    if (endAt) *endAt = end + closeTag.size();
    return xml.mid(contentStart, end - contentStart).toString();
}

QString decodeEntities(QString text)
{
    if (!text.contains(u'&')) return text;
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    // The ampersand comes last: "&amp;lt;" has to end as "&lt;", and decoding it earlier would
    // turn it into "<".
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

QString simplified(const QString& text) { return text.simplified(); }

// Greek small letters alpha to omega and the Latin letters that stand for them.
constexpr char kLetters[] = "abgdezhqiklmncoprsstufxyw";  // α β γ δ ε ζ η θ ι κ λ μ ν ξ ο π ρ ς σ τ υ φ χ ψ ω
}  // namespace

// Both tests are needed, as an entry with a headword may contain the words "Not Used" in its text.
bool GreekLexiconEntry::isUnused(const QString& xml)
{
    return !xml.contains(QLatin1String("<orth")) && xml.contains(QLatin1String("Not Used"));
}

QString GreekLexiconEntry::headwordLetters(const QString& greek)
{
    // Form D splits an accented letter into the letter and its marks, so the loop can drop the
    // marks and look up what is left.
    const QString decomposed = greek.normalized(QString::NormalizationForm_D).toLower();
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        const char16_t u = c.unicode();
        // The range has 25 code points, final sigma included, and kLetters has one letter for
        // each. Gamma is U+03B3, offset 2, which gives "g".
        if (u >= 0x03B1 && u <= 0x03C9) out += QLatin1Char(kLetters[u - 0x03B1]);
        else if (u == 0x03DB) out += QLatin1String("st");  // stigma, the ligature of sigma and tau
        else if (u == 0x2010 || u == 0x2011) out += u'-';
        else out += c;
    }
    return out;
}

QString GreekLexiconEntry::plainText(QStringView xml)
{
    QString out;
    qsizetype i = 0;
    const qsizetype n = xml.size();
    while (i < n) {
        if (xml[i] != u'<') {
            const qsizetype next = xml.indexOf(u'<', i);
            const qsizetype stop = next < 0 ? n : next;
            out += xml.mid(i, stop - i);
            i = stop;
            continue;
        }
        const qsizetype close = xml.indexOf(u'>', i);
        // A "<" that is not closed ends the text.
        if (close < 0) break;
        const QStringView tag = xml.mid(i + 1, close - i - 1);
        i = close + 1;
        if (tag.startsWith(u"lb")) {
            out += u' ';
        } else if (tag.startsWith(u"orth") && !tag.contains(u"type=\"trans\"")) {
            // the Greek word itself and its Beta code: the transliteration stands for it
            const qsizetype end = xml.indexOf(u"</orth>", i);
            // 7 is the length of "</orth>"; without an end tag the rest of the text is skipped.
            i = end < 0 ? n : end + 7;
        }
    }
    // Entities are decoded after the tags are gone, so a "&lt;" in the text is not taken for the
    // start of a tag.
    return simplified(decodeEntities(out));
}

// "to love:--(be-)love(-ed). Compare G1." gives the usage "(be-)love(-ed)" and the definition "to
// love. Compare G1.": the colon before the dashes goes, and the remark after the list is joined to
// the senses.
void GreekLexiconEntry::splitUsage(const QString& text, QString& definition, QString& usage)
{
    const qsizetype dashes = text.lastIndexOf(QLatin1String("--"));
    if (dashes < 0) {
        definition = text.trimmed();
        usage.clear();
        return;
    }
    QString before = text.left(dashes).trimmed();
    while (!before.isEmpty() && (before.endsWith(u':') || before.endsWith(u';') || before.endsWith(u',')))
        before = before.left(before.size() - 1).trimmed();
    while (before.startsWith(u'-')) before = before.mid(1).trimmed();

    const QString after = text.mid(dashes + 2);
    qsizetype stop = -1;
    for (qsizetype j = 0; j < after.size(); ++j) {
        if (after[j] != u'.') continue;
        if (j + 1 == after.size() || after.mid(j + 1).trimmed().isEmpty()) {
            stop = j;
            break;
        }
        // In "i.e. a" the first stop is followed by a letter and the second by a blank and a small
        // letter, so neither ends the list.
        if (after[j + 1] == u' ' && j + 2 < after.size() && !after[j + 2].isLower()) {
            stop = j;
            break;
        }
    }
    const QString remark = stop < 0 ? QString() : after.mid(stop + 1).trimmed();
    usage = (stop < 0 ? after : after.left(stop)).trimmed();
    if (remark.isEmpty()) definition = before;
    else if (before.isEmpty()) definition = remark;
    else definition = before + QStringLiteral(". ") + remark;
}

GreekLexiconEntry GreekLexiconEntry::parse(int strong, const QString& xml)
{
    GreekLexiconEntry e;
    e.strong = strong;
    const qsizetype headerEnd = xml.indexOf(QLatin1String("<lb/>"));
    const QStringView header = headerEnd < 0 ? QStringView(xml) : QStringView(xml).left(headerEnd);
    const QStringView rest = headerEnd < 0 ? QStringView() : QStringView(xml).mid(headerEnd);

    // The bare "<orth>" matches the Greek headword, because the transliteration's tag carries
    // attributes.
    e.greek = headwordLetters(simplified(decodeEntities(firstElement(header, u"<orth>", u"</orth>"))));
    e.word = simplified(decodeEntities(firstElement(header, u"<orth rend=\"bold\" type=\"trans\">", u"</orth>")));
    if (e.word.isEmpty()) {
        // Accepts a transliteration tag whose attributes are written in another way: from the
        // attribute it steps back to the "<" that opens the tag.
        const qsizetype at = header.indexOf(u"type=\"trans\"");
        if (at >= 0) e.word = simplified(decodeEntities(firstElement(header.mid(header.lastIndexOf(u'<', at)), u"<orth", u"</orth>")));
    }
    e.sound = simplified(decodeEntities(firstElement(header, u"<pron", u"</pron>")));

    QString defPart;
    const qsizetype orig = rest.indexOf(u"<orig>");
    if (orig >= 0) {
        qsizetype origEnd = -1;
        e.wordorigin = plainText(firstElement(rest.mid(orig), u"<orig>", u"</orig>", &origEnd));
        // origEnd counts from `orig`, not from the start of `rest`, hence the sum. The blank keeps
        // the words on both sides of the origin apart.
        defPart = rest.left(orig).toString() + u' ' + (origEnd < 0 ? QString() : rest.mid(orig + origEnd).toString());
    } else {
        const qsizetype def = rest.indexOf(u"<def>");
        if (def >= 0) {
            // Without an <orig> element, what stands before <def> is taken as the origin.
            e.wordorigin = plainText(rest.left(def));
            defPart = rest.mid(def).toString();
        } else {
            defPart = rest.toString();
        }
    }
    splitUsage(plainText(defPart), e.definition, e.wordusage);
    return e;
}
