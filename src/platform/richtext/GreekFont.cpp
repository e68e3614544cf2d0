/*
 * Converts text between Latin letters and the Greek letters they stand for in one particular font.
 * Both directions work letter by letter from one 26-entry table; its inverse is computed at
 * compile time, so the two can't drift apart. Characters without a counterpart pass through
 * unchanged.
 */
#include "platform/richtext/GreekFont.h"

#include <QTextCharFormat>
#include <array>

namespace {

// Greek letter for each Latin letter a-z; 0 where the font has no Greek
// letter (j, v). Capitals are the same letters 0x20 lower in both scripts.
constexpr char16_t kLower[26] = {
    u'α', u'β', u'ξ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι', 0,    u'κ', u'λ', u'μ',
    u'ν', u'ο', u'π', u'θ', u'ρ', u'σ', u'τ', u'υ', 0,    u'ω', u'χ', u'ψ', u'ζ',
};

constexpr char16_t kFirstGreek = 0x0391;  // Α
constexpr char16_t kLastGreek = 0x03C9;   // ω

// Latin letter for each code from Α to ω (0 where there is none).
constexpr std::array<char16_t, kLastGreek - kFirstGreek + 1> makeReverse()
{
    // 57 slots, zero-filled. For α (0x03B1) the small letter lands in slot 32 and the capital,
    // 0x20 lower, in slot 0.
    std::array<char16_t, kLastGreek - kFirstGreek + 1> r{};
    for (int i = 0; i < 26; ++i) {
        if (!kLower[i]) continue;
        r[kLower[i] - kFirstGreek] = char16_t(u'a' + i);
        r[kLower[i] - 0x20 - kFirstGreek] = char16_t(u'A' + i);
    }
    // Final sigma is not in kLower, so it needs its own entry; both small sigmas go back to s.
    r[u'ς' - kFirstGreek] = u's';
    return r;
}
constexpr auto kReverse = makeReverse();

}  // namespace

QString GreekFont::fontName() { return QStringLiteral("DIDIradu"); }

bool GreekFont::isGreekFont(const QString& family)
{
    return QStringView(family).trimmed().compare(u"DIDIradu", Qt::CaseInsensitive) == 0;
}

QChar GreekFont::toGreek(QChar latin, bool wordGoesOn)
{
    const char16_t c = latin.unicode();
    // Must precede the table lookup, which would give σ. In "logos" the last s has no letter after
    // it, so the result is "λογος".
    if (c == u's' && !wordGoesOn) return QChar(u'ς');
    if (c >= u'a' && c <= u'z') return kLower[c - u'a'] ? QChar(kLower[c - u'a']) : latin;
    if (c >= u'A' && c <= u'Z') return kLower[c - u'A'] ? QChar(char16_t(kLower[c - u'A'] - 0x20)) : latin;
    return latin;
}

QString GreekFont::toGreek(const QString& latin)
{
    QString out(latin.size(), Qt::Uninitialized);
    QChar* d = out.data();
    const qsizetype n = latin.size();
    for (qsizetype i = 0; i < n; ++i)
        d[i] = toGreek(latin[i], i + 1 < n && isLatinLetter(latin[i + 1]));
    return out;
}

QChar GreekFont::toLatin(QChar greek)
{
    const char16_t c = greek.unicode();
    // The range check guards the index. Accented letters such as ά (slot 27) have an empty slot
    // and stay as they are.
    if (c >= kFirstGreek && c <= kLastGreek && kReverse[c - kFirstGreek]) return QChar(kReverse[c - kFirstGreek]);
    return greek;
}

QString GreekFont::toLatin(const QString& greek)
{
    QString out = greek;
    for (QChar& c : out) c = toLatin(c);
    return out;
}

bool GreekFont::isGreekFormat(const QTextCharFormat& format) { return format.boolProperty(FormatProperty); }
