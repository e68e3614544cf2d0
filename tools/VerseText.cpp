/*
 * Brings verse texts to plain form and carries highlight positions from one wording of a verse to
 * another. The finishing pass folds apostrophes, strips asterisks, then tests the result for
 * residue, writing the cleaned text back into each verse and counting as it goes. Moving a
 * highlight is separate work: it compares lowercased keys of both texts and maps the highlight's
 * first and last characters through what they have in common. No state is kept between calls.
 */
#include "VerseText.h"

#include <vector>

namespace {
constexpr QChar typographicApostrophe(u'\u2019');
constexpr QChar pilcrow(u'\u00b6');
constexpr QChar emphasisMark(u'*');
constexpr int residueExampleCount = 5;

bool isApostropheInWord(QStringView text, qsizetype i)
{
    return text[i] == typographicApostrophe && i > 0 && i + 1 < text.size() && text[i - 1].isLetter() &&
           text[i + 1].isLetter();
}

// `&name;`, `&#123;` or `&#x1F;`, as markup writes a character.
bool isEntityAt(QStringView text, qsizetype at)
{
    // The name may have up to 10 letters or digits and must end in a semicolon, so a bare "&" in
    // running text is not taken for an entity.
    qsizetype i = at + 1;
    if (i < text.size() && text[i] == u'#') {
        ++i;
        if (i < text.size() && (text[i] == u'x' || text[i] == u'X')) ++i;
    }
    const qsizetype first = i;
    while (i < text.size() && i - first < 10 && text[i].isLetterOrNumber()) ++i;
    return i > first && i < text.size() && text[i] == u';';
}

// The text a comparison of two versions of a verse goes by: case and the
// kind of apostrophe do not count. One character for one, so positions
// stay as they are.
QString comparisonKey(QStringView text)
{
    QString key(text.size(), Qt::Uninitialized);
    // Lowering each QChar by itself keeps the length; lowering a whole string may change it, and
    // indexes into the key would no longer fit the text.
    for (qsizetype i = 0; i < text.size(); ++i)
        key[i] = text[i] == typographicApostrophe ? QChar(u'\'') : text[i].toLower();
    return key;
}
}  // namespace

QString VerseText::foldApostrophes(QStringView text)
{
    QString out = text.toString();
    for (qsizetype i = 0; i < out.size(); ++i)
        if (isApostropheInWord(out, i)) out[i] = u'\'';
    return out;
}

QString VerseText::residue(QStringView text)
{
    if (text.isEmpty()) return QStringLiteral("an empty text");
    if (text.front().isSpace() || text.back().isSpace()) return QStringLiteral("a blank at an edge");
    // The first problem from the left is the one reported, so a verse with several still gives a
    // single reason.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\') return QStringLiteral("a backslash code");
        if (c == u'<' || c == u'>') return QStringLiteral("an angle bracket");
        if (c == emphasisMark) return QStringLiteral("an emphasis mark");
        if (c == u'&' && isEntityAt(text, i)) return QStringLiteral("an entity");
        if (c == u' ' && i + 1 < text.size() && text[i + 1] == u' ') return QStringLiteral("a doubled blank");
        if (c.isSpace() && c != u' ') return QStringLiteral("white space other than a blank");
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return QStringLiteral("a control character");
        if (c == pilcrow && (i + 1 >= text.size() || text[i + 1] != u' '))
            return QStringLiteral("a paragraph mark without its blank");
        if (isApostropheInWord(text, i)) return QStringLiteral("a typographic apostrophe inside a word");
    }
    return {};
}

QString VerseText::withoutEmphasisMarks(QStringView text)
{
    QString out = text.toString();
    out.remove(emphasisMark);
    return out;
}

VerseText::Report VerseText::finish(SourceVerses& verses)
{
    Report report;
    for (SourceVerse& v : verses) {
        const QString folded = foldApostrophes(v.body);
        // Folding replaces one character by one, so both strings can be compared index by index.
        // This must come before the asterisks are removed, which shifts positions.
        for (qsizetype i = 0; i < folded.size(); ++i)
            if (folded[i] != v.body[i]) ++report.apostrophesFolded;
        v.body = withoutEmphasisMarks(folded);
        report.emphasisMarksRemoved += int(folded.size() - v.body.size());
        const QString wrong = residue(v.body);
        if (wrong.isEmpty()) continue;
        // Every faulty verse is counted, but examples stop at residueExampleCount.
        if (++report.residueVerses <= residueExampleCount)
            report.residueExamples << QStringLiteral("%1:%2:%3 %4").arg(v.book).arg(v.chapter).arg(v.verse).arg(wrong);
    }
    return report;
}

bool VerseText::movedHighlight(QStringView oldText, QStringView newText, int& start, int& end)
{
    const qsizetype oldLength = oldText.size(), newLength = newText.size();
    if (start < 1 || end <= start || end - 1 > oldLength) return false;  // not a highlight of this text
    const QString before = comparisonKey(oldText), after = comparisonKey(newText);
    if (before == after) return true;

    // `before` cannot be empty here, since the range check above needs at least one highlighted
    // character.
    const qsizetype at = after.indexOf(before);
    if (at >= 0) {
        start += int(at);
        end += int(at);
        return true;
    }

    // The unchanged head and tail; what lies between them changed.
    qsizetype head = 0;
    while (head < oldLength && head < newLength && before[head] == after[head]) ++head;
    qsizetype tail = 0;
    // Stopping at `head` keeps the tail from claiming characters the head already matched, which
    // repeated letters would otherwise allow.
    while (tail < oldLength - head && tail < newLength - head &&
           before[oldLength - 1 - tail] == after[newLength - 1 - tail])
        ++tail;
    const qsizetype shift = newLength - oldLength;
    const qsizetype oldMiddleEnd = oldLength - tail, newMiddleEnd = newLength - tail;
    // 0-based indexes of the first and the last highlighted character.
    qsizetype first = -1, last = -1;

    // Where the new middle is the old one with characters taken out, each
    // old character of the middle has its place in the new text, or none.
    std::vector<qsizetype> kept;  // by old index - head; -1: taken out
    kept.reserve(size_t(oldMiddleEnd - head));
    qsizetype j = head;
    // From "shall *ye* abide" to "shall ye abide" the middles are "*ye*" and "ye", and `kept`
    // becomes -1, 6, 7, -1.
    for (qsizetype i = head; i < oldMiddleEnd; ++i) {
        const bool matches = j < newMiddleEnd && before[i] == after[j];
        kept.push_back(matches ? j++ : -1);
    }
    // All of the new middle was found in order within the old one; an empty new middle, a plain
    // deletion, also lands here.
    if (j == newMiddleEnd) {
        auto place = [&](qsizetype i) { return i < head ? i : i >= oldMiddleEnd ? i + shift : kept[size_t(i - head)]; };
        // Both ends move inward past removed characters: a highlight of "*ye*" (7 to 11) becomes 7
        // to 9.
        for (qsizetype i = start - 1; i <= end - 2 && first < 0; ++i) first = place(i);
        for (qsizetype i = end - 2; i >= start - 1 && last < 0; --i) last = place(i);
        if (first < 0) return false;  // every highlighted character was taken out
    } else {
        auto moved = [&](qsizetype i, qsizetype inTheMiddle) {
            if (i < head) return i;
            if (i >= oldMiddleEnd) return i + shift;
            return inTheMiddle;
        };
        // With "he went up" changed to "he walked up", a highlight of "went" (4 to 8) becomes 4 to
        // 10 and covers "walked".
        first = moved(start - 1, head);
        last = moved(end - 2, newMiddleEnd - 1);
    }
    if (last < first) return false;
    start = int(first + 1);
    end = int(last + 2);
    return true;
}
