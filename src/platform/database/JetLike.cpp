/*
 * Matches text against Jet like patterns without regard to case, and gives SQLite the result as
 * its like function and a collation. A pattern is compiled once into folded elements; if it holds
 * only characters and stars, it is also cut into literal pieces. Matching then takes one of two
 * ways: a search for the pieces in order, or a walk over the elements, on bytes for ASCII text and
 * on code points otherwise. Pattern and text must go through the same fold(), or equal letters
 * would stop matching. Matching changes nothing in the compiled object; its working buffers are
 * per thread.
 */
#include "platform/database/JetLike.h"

#include <QChar>
#include <array>
#include <cstdint>
#include <cstring>
#include <sqlite3.h>

namespace {

// Lower-case table for the ASCII fast lane of folding.
const std::array<unsigned char, 128>& asciiFold()
{
    // Built on the first call; the language makes that initialisation happen once even when
    // several threads arrive together.
    static const std::array<unsigned char, 128> table = [] {
        std::array<unsigned char, 128> t{};
        for (int c = 0; c < 128; ++c) t[c] = static_cast<unsigned char>((c >= 'A' && c <= 'Z') ? c + 32 : c);
        return t;
    }();
    return table;
}

// Decodes one UTF-8 sequence at text[i]; advances i. An invalid byte comes
// back as 0xDC00 + byte (kept distinct from every real character).
char32_t decodeAt(const unsigned char* text, int length, int& i)
{
    const unsigned char c = text[i];
    if (c < 0x80) {
        ++i;
        return c;
    }
    int extra = 0;
    char32_t cp = 0;
    // The lead byte's top bits tell how many bytes follow, and its low bits start the code point.
    // For 0xC3 0xA9, extra is 1 and cp starts at 3; the loop below then makes (3 << 6) | 0x29 =
    // 0xE9.
    if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        // A continuation byte without a lead, or a byte from 0xF8 up, comes here: 0xA9 alone gives
        // 0xDCA9.
        ++i;
        return 0xDC00 + c;
    }
    // The sequence would run past the end of the text. Just the lead byte is used up, and the
    // bytes after it are decoded by the next calls.
    if (i + extra >= length) {
        ++i;
        return 0xDC00 + c;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char cc = text[i + k];
        // Stepping over the lead byte alone keeps the byte that broke the sequence, which may be
        // an ordinary character.
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return 0xDC00 + c;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += extra + 1;
    return cp;
}

void appendUtf8(char32_t cp, std::string& out)
{
    // Undoes what decodeAt does to an invalid byte: 0xDCFF is written as the single byte 0xFF.
    // This test must come before the length tests, which would write three bytes for it.
    if (cp >= 0xDC80 && cp <= 0xDCFF) {  // an invalid byte kept as it was
        out.push_back(static_cast<char>(cp - 0xDC00));
    } else if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

char32_t fold(char32_t cp)
{
    if (cp < 0x80) return asciiFold()[cp];
    // Surrogate values are left alone, among them the codes decodeAt gives to invalid bytes, so
    // that appendUtf8 can still restore those bytes.
    if (cp >= 0xD800 && cp <= 0xDFFF) return cp;
    // This folding gives one code point for one, so a "?" in a pattern still stands for one
    // character of the folded text.
    return QChar::toCaseFolded(cp);
}

void decodeFolded(const char* text, int length, std::u32string& out)
{
    // The buffer is emptied, not replaced, so a caller that reuses it doesn't pay for its memory
    // on each value. decodeAt moves i on by at least one, which ends the loop.
    out.clear();
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    int i = 0;
    while (i < length) out.push_back(fold(decodeAt(p, length, i)));
}

void likeFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    // SQLite passes the pattern first: "x like p" arrives as like(p, x). A null on either side
    // gives null, as in other SQL comparisons.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // Null on the first row, and also when the pattern can change from row to row, as with one
    // read from a column; it is then compiled afresh.
    auto* pattern = static_cast<JetLike*>(sqlite3_get_auxdata(ctx, 0));
    bool fresh = false;
    if (!pattern) {
        // The text is fetched before its length, because fetching it may convert the value and so
        // change the byte count.
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
        const int length = sqlite3_value_bytes(argv[0]);
        pattern = new JetLike(text ? text : "", text ? length : 0);
        fresh = true;
    }
    // A bad pattern makes the whole statement fail with this message, which faultOf can later
    // recognise. The object is still handed to SQLite below, which frees it.
    if (!pattern->isValid()) {
        const QByteArray message = pattern->error().toUtf8();
        sqlite3_result_error(ctx, message.constData(), message.size());
    } else {
        const auto* value = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
        const int length = sqlite3_value_bytes(argv[1]);
        sqlite3_result_int(ctx, pattern->matches(value ? value : "", value ? length : 0) ? 1 : 0);
    }
    // Kept for the next row of the same statement while the pattern stays
    // the same; SQLite frees it (at once, if it cannot keep it).
    if (fresh) sqlite3_set_auxdata(ctx, 0, pattern, [](void* p) { delete static_cast<JetLike*>(p); });
}

int collateNoCase(void*, int aLength, const void* a, int bLength, const void* b)
{
    return JetLike::compareFolded(static_cast<const char*>(a), aLength, static_cast<const char*>(b), bLength);
}

}  // namespace

JetLike::JetLike(const char* pattern, int length)
{
    compile(pattern, length);
}

JetLike::JetLike(const QString& pattern)
{
    const QByteArray utf8 = pattern.toUtf8();
    compile(utf8.constData(), utf8.size());
}

// Works on the characters as written, before folding, so that a fault reports the user's own
// letters. "a*[0-9]" becomes the character a, a star and a set with one range. The first fault
// ends the parse.
JetLike::Parsed JetLike::parse(std::u32string_view pattern)
{
    Parsed out;
    std::vector<Element>& elements = out.elements;
    const size_t n = pattern.size();
    for (size_t i = 0; i < n; ++i) {
        const char32_t c = pattern[i];
        if (c == U'*') {
            // A run of stars counts as one, so two stars are never neighbours in the list. This
            // holds across an empty set too: "*[]*" gives a single star.
            if (elements.empty() || elements.back().kind != Kind::Star) elements.emplace_back(Kind::Star);
        } else if (c == U'?') {
            elements.emplace_back(Kind::One);
        } else if (c == U'#') {
            elements.emplace_back(Kind::Digit);
        } else if (c == U'[') {
            size_t j = i + 1;
            Element e(Kind::Set);
            // "!" negates only directly after the bracket; in "[a!]" it is an ordinary member.
            if (j < n && pattern[j] == U'!') {
                e.negated = true;
                ++j;
            }
            bool closed = false;
            while (j < n) {
                const char32_t lo = pattern[j];
                if (lo == U']') {
                    closed = true;
                    break;
                }
                char32_t hi = lo;
                // A "-" makes a range only between two characters. In "[a-]" and "[-a]" it is a
                // member like any other, since no end or no start stands beside it.
                if (j + 2 < n && pattern[j + 1] == U'-' && pattern[j + 2] != U']') {
                    hi = pattern[j + 2];
                    j += 3;
                } else {
                    j += 1;
                }
                // Only a written range such as "[z-a]" can fail this, as a single character has hi
                // equal to lo.
                if (hi < lo) {
                    out.fault = Fault::BackwardRange;
                    out.from = lo;
                    out.to = hi;
                    return out;
                }
                e.ranges.emplace_back(lo, hi);
            }
            if (!closed) {
                out.fault = Fault::UnclosedSet;
                return out;
            }
            // "[]" stands for no character at all.
            if (!e.ranges.empty()) elements.push_back(std::move(e));
            // Leaves i on the closing bracket; the loop's own step moves past it.
            i = j;
        } else {
            // Everything else stands for itself, including "_", "%" and a "]" with no bracket
            // open.
            elements.emplace_back(Kind::Char, c);
        }
    }
    return out;
}

namespace {
// Shared by the messages of compile and the test in faultOf, so the two keep the same opening
// words.
const QString kInvalidPattern = QStringLiteral("Invalid like pattern \"");
}

// Recovers the fault from the message text, which is all that comes back through SQLite. The
// ending tested here must stay the same as that of the range message in compile; a pattern message
// with another ending counts as an unclosed set.
JetLike::Fault JetLike::faultOf(const QString& engineWords)
{
    if (!engineWords.contains(kInvalidPattern)) return Fault::None;
    return engineWords.endsWith(QLatin1String("runs backwards")) ? Fault::BackwardRange : Fault::UnclosedSet;
}

void JetLike::compile(const char* pattern, int length)
{
    std::u32string cps;
    {
        const auto* p = reinterpret_cast<const unsigned char*>(pattern);
        int i = 0;
        while (i < length) cps.push_back(decodeAt(p, length, i));
    }
    Parsed parsed = parse(cps);
    switch (parsed.fault) {
    case Fault::BackwardRange:
        // All three texts go into one arg() call, so a pattern that itself contains "%2" is shown
        // unchanged.
        m_error = (kInvalidPattern + QStringLiteral("%1\": the range %2-%3 runs backwards"))
                      .arg(QString::fromUtf8(pattern, length), QString::fromUcs4(&parsed.from, 1),
                           QString::fromUcs4(&parsed.to, 1));
        return;
    case Fault::UnclosedSet:
        m_error = (kInvalidPattern + QStringLiteral("%1\": \"[\" without \"]\"")).arg(QString::fromUtf8(pattern, length));
        return;
    case Fault::None: break;
    }
    m_elements = std::move(parsed.elements);
    // Compared folded: a letter as its folded self, a set with its ranges
    // folded as well.
    for (Element& e : m_elements) {
        if (e.kind == Kind::Char) {
            e.ch = fold(e.ch);
        } else if (e.kind == Kind::Set) {
            // The count is taken before the loop adds ranges, so added ones are not folded again.
            // The copy of lo and hi is needed too, because emplace_back may move the vector's
            // contents.
            const size_t written = e.ranges.size();
            for (size_t k = 0; k < written; ++k) {
                const auto [lo, hi] = e.ranges[k];
                const char32_t flo = fold(lo), fhi = fold(hi);
                // "[A-F]" keeps A-F and gains a-f, which is where the folded text's letters are
                // found. Ends whose folded forms run backwards, as z and a from "[Z-a]", add
                // nothing.
                if ((flo != lo || fhi != hi) && flo <= fhi) e.ranges.emplace_back(flo, fhi);
            }
        }
    }

    m_literalOnly = true;
    for (const Element& e : m_elements)
        if (e.kind != Kind::Char && e.kind != Kind::Star) m_literalOnly = false;
    if (!m_literalOnly) return;
    // The anchors say whether the text must begin or end with a piece: "ab*" is anchored at the
    // start only. An empty pattern is anchored at both ends and so matches only empty text.
    m_anchorStart = m_elements.empty() || m_elements.front().kind != Kind::Star;
    m_anchorEnd = m_elements.empty() || m_elements.back().kind != Kind::Star;
    std::string piece;
    for (const Element& e : m_elements) {
        if (e.kind == Kind::Star) {
            // The test skips the empty piece before a leading star. "a*bc*" gives the pieces "a"
            // and "bc"; "*" alone gives none.
            if (!piece.empty()) m_pieces.push_back(piece);
            piece.clear();
        } else {
            appendUtf8(e.ch, piece);
        }
    }
    if (!piece.empty()) m_pieces.push_back(piece);
}

namespace {
// True when every byte is below 0x80 (read 32 and 8 at a time).
bool isAsciiText(const char* text, int length)
{
    int i = 0;
    for (; i + 32 <= length; i += 32) {
        // Copied with memcpy because the text may start at any address. One test on the four words
        // joined finds a high bit in any of the 32 bytes.
        std::uint64_t w[4];
        std::memcpy(w, text + i, 32);
        if ((w[0] | w[1] | w[2] | w[3]) & 0x8080808080808080ULL) return false;
    }
    for (; i + 8 <= length; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, text + i, 8);
        if (w & 0x8080808080808080ULL) return false;
    }
    for (; i < length; ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
    return true;
}

// Whether the folded piece stands at text[at] (ASCII text, folded on the way).
bool foldedAt(const unsigned char* text, size_t at, const std::string& piece)
{
    // The caller must see to it that the piece fits into the text at this place, and that the text
    // is ASCII, as the table has 128 entries.
    const auto& table = asciiFold();
    for (size_t k = 0; k < piece.size(); ++k)
        if (table[text[at + k]] != static_cast<unsigned char>(piece[k])) return false;
    return true;
}

// The first place at or after pos where the piece ends at or before end; npos when none.
size_t findFolded(const unsigned char* text, size_t pos, size_t end, const std::string& piece)
{
    if (piece.empty()) return pos;
    // Needs pos <= end, since the subtraction is unsigned. It also keeps the next one from
    // wrapping: with end 10 and a piece of 3 bytes, the last possible start is 7.
    if (end - pos < piece.size()) return std::string::npos;
    const unsigned char first = static_cast<unsigned char>(piece[0]);
    const size_t last = end - piece.size();
    // The piece is folded but the text is not, so a first letter has to be looked for in both
    // cases.
    if (first >= 'a' && first <= 'z') {
        // The next place of either case of the letter, each found by memchr.
        const unsigned char upper = static_cast<unsigned char>(first - 0x20);
        const size_t span = last - pos + 1;
        const unsigned char* stop = text + last + 1;
        auto next = [stop](const unsigned char* from, unsigned char c) {
            // After a hit at the last possible start, the search would begin at stop, where
            // nothing is left to look at.
            return from >= stop ? nullptr
                                : static_cast<const unsigned char*>(std::memchr(from, c, size_t(stop - from)));
        };
        const unsigned char* lo = static_cast<const unsigned char*>(std::memchr(text + pos, first, span));
        const unsigned char* up = static_cast<const unsigned char*>(std::memchr(text + pos, upper, span));
        while (lo || up) {
            // The earlier of the two hits is tried first and only that side moves on, so the place
            // returned is the leftmost one. matchLiteralAscii relies on this.
            const bool takeLo = lo && (!up || lo < up);
            const unsigned char* at = takeLo ? lo : up;
            const size_t i = size_t(at - text);
            if (foldedAt(text, i, piece)) return i;
            if (takeLo) lo = next(lo + 1, first);
            else up = next(up + 1, upper);
        }
        return std::string::npos;
    }
    // A first byte that is no lower-case letter has one form in ASCII text, so a single search is
    // enough.
    for (size_t i = pos; i <= last;) {
        const void* hit = std::memchr(text + i, first, last - i + 1);
        if (!hit) return std::string::npos;
        i = static_cast<size_t>(static_cast<const unsigned char*>(hit) - text);
        if (foldedAt(text, i, piece)) return i;
        ++i;
    }
    return std::string::npos;
}
}  // namespace

bool JetLike::matches(const QString& value) const
{
    const QByteArray utf8 = value.toUtf8();
    return matches(utf8.constData(), utf8.size());
}

bool JetLike::matches(const char* value, int length) const
{
    // A bad pattern matches nothing when called directly; likeFunction reports the error before it
    // gets this far.
    if (!isValid()) return false;
    if (m_literalOnly) {
        // ASCII text is folded byte by byte during the comparison, which saves copying it for each
        // row.
        if (isAsciiText(value, length))
            return matchLiteralAscii(reinterpret_cast<const unsigned char*>(value), static_cast<size_t>(length));
        thread_local std::string folded;
        foldUtf8(value, length, folded);
        return matchLiteral(folded);
    }
    return matchGeneral(value, length);
}

// The caller must pass text already folded by foldUtf8: the literal and ASCII ways below compare
// its bytes as they stand.
bool JetLike::matchesFolded(const char* folded, int length) const
{
    if (!isValid()) return false;
    if (m_literalOnly) return matchLiteral(std::string_view(folded, static_cast<size_t>(length)));
    if (isAsciiText(folded, length))
        return matchElements(reinterpret_cast<const unsigned char*>(folded), static_cast<size_t>(length));
    thread_local std::u32string text;
    decodeFolded(folded, length, text);
    return matchElements(text.data(), text.size());
}


bool JetLike::matchLiteralAscii(const unsigned char* text, size_t n) const
{
    const size_t count = m_pieces.size();
    // No pieces means an empty pattern, which wants empty text, or a lone star, which takes
    // anything.
    if (count == 0) return (m_anchorStart && m_anchorEnd) ? n == 0 : true;
    // One piece with both anchors means there was no star, as a star between characters would give
    // two pieces; so the whole text must equal it.
    if (count == 1 && m_anchorStart && m_anchorEnd) return n == m_pieces.front().size() && foldedAt(text, 0, m_pieces.front());
    size_t pos = 0;
    size_t end = n;
    size_t first = 0;
    size_t last = count;
    if (m_anchorStart) {
        const std::string& p = m_pieces.front();
        if (end < p.size() || !foldedAt(text, 0, p)) return false;
        pos = p.size();
        first = 1;
    }
    if (m_anchorEnd) {
        const std::string& p = m_pieces.back();
        // Measured from pos, so the last piece can't share characters with the first. For "ab*ba"
        // on "aba", pos is 2 and end 3: one byte is left for two, and the match fails.
        if (end - pos < p.size() || !foldedAt(text, end - p.size(), p)) return false;
        end -= p.size();
        last = count - 1;
    }
    // Taking the leftmost hit for each middle piece leaves the most room for the pieces after it,
    // so no earlier choice has to be undone.
    for (size_t k = first; k < last; ++k) {
        const std::string& p = m_pieces[k];
        const size_t hit = findFolded(text, pos, end, p);
        if (hit == std::string::npos) return false;
        pos = hit + p.size();
    }
    return true;
}

// The same steps as matchLiteralAscii, on text folded beforehand. Comparing bytes is enough here,
// because in valid UTF-8 a whole character can't be found starting in the middle of another.
bool JetLike::matchLiteral(std::string_view folded) const
{
    const size_t n = m_pieces.size();
    if (n == 0) return (m_anchorStart && m_anchorEnd) ? folded.empty() : true;
    if (n == 1 && m_anchorStart && m_anchorEnd) return folded == m_pieces.front();
    size_t pos = 0;
    size_t end = folded.size();
    size_t first = 0;
    size_t last = n;
    if (m_anchorStart) {
        const std::string& p = m_pieces.front();
        if (end < p.size() || std::memcmp(folded.data(), p.data(), p.size()) != 0) return false;
        pos = p.size();
        first = 1;
    }
    if (m_anchorEnd) {
        const std::string& p = m_pieces.back();
        if (end - pos < p.size() || std::memcmp(folded.data() + end - p.size(), p.data(), p.size()) != 0)
            return false;
        end -= p.size();
        last = n - 1;
    }
    for (size_t k = first; k < last; ++k) {
        const std::string& p = m_pieces[k];
        if (end - pos < p.size()) return false;
        const void* hit = memmem(folded.data() + pos, end - pos, p.data(), p.size());
        if (!hit) return false;
        pos = static_cast<size_t>(static_cast<const char*>(hit) - folded.data()) + p.size();
    }
    return true;
}

// Expects c folded, like the elements it is compared with.
bool JetLike::elementMatches(const Element& e, char32_t c)
{
    switch (e.kind) {
    case Kind::Char: return e.ch == c;
    case Kind::One: return true;
    case Kind::Digit: return c >= U'0' && c <= U'9';
    case Kind::Set: {
        bool in = false;
        for (const auto& r : e.ranges)
            if (c >= r.first && c <= r.second) {
                in = true;
                break;
            }
        // For "[!abc]" and "d", in is false and negated true, so the set matches.
        return in != e.negated;
    }
    case Kind::Star: return false;
    }
    return false;
}

bool JetLike::matchGeneral(const char* value, int length) const
{
    thread_local std::string folded;
    // In pure ASCII a byte is a character, so the folded bytes can be walked directly. Other text
    // is decoded, so that "?" takes one character and not one byte of it.
    if (foldUtf8(value, length, folded))
        return matchElements(reinterpret_cast<const unsigned char*>(folded.data()), folded.size());
    thread_local std::u32string text;
    decodeFolded(value, length, text);
    return matchElements(text.data(), text.size());
}

// Wildcard matching with a return to the last star on a mismatch.
template <typename Char>
bool JetLike::matchElements(const Char* text, size_t n) const
{
    const size_t m = m_elements.size();
    size_t i = 0, p = 0;
    // starP is the last star met, SIZE_MAX while there is none; starI is where in the text the
    // characters after that star are being tried.
    size_t starP = SIZE_MAX, starI = 0;
    // After a star, the pattern's first character (the k-th element on,
    // every element before it standing for one character) can only match
    // where the text holds it: the places before that are passed over at
    // once (each of them would fail on it and go back to the star).
    const auto skipToChar = [&]() {
        size_t k = 0;
        while (p + k < m && m_elements[p + k].kind != Kind::Star && m_elements[p + k].kind != Kind::Char) ++k;
        // True here means that there is no place to skip to: no plain character comes before the
        // next star, or the text is too short. The main loop then decides.
        if (p + k >= m || m_elements[p + k].kind != Kind::Char || i + k >= n) return true;
        const char32_t c = m_elements[p + k].ch;
        size_t at = i + k;
        if constexpr (sizeof(Char) == 1) {
            // memchr looks at the low byte only, so without this test U+0161 would be searched for
            // as 0x61, the letter "a".
            if (c >= 0x80) return false;  // an ASCII text never holds it
            const void* hit = std::memchr(text + at, static_cast<int>(c), n - at);
            if (!hit) return false;
            at = static_cast<size_t>(static_cast<const Char*>(hit) - text);
        } else {
            while (at < n && static_cast<char32_t>(text[at]) != c) ++at;
            if (at == n) return false;
        }
        // Steps back over the k elements before the character. For "*?b" on "xxab", k is 1, "b" is
        // found at 3, and matching resumes at 2. starI moves along, so a later mismatch doesn't
        // return to the places skipped.
        i = at - k;
        starI = i;
        return true;
    };
    while (i < n) {
        if (p < m && m_elements[p].kind == Kind::Star) {
            // The star takes no characters at first. If the pattern's next plain character is
            // nowhere in the remaining text, no longer star can help either, and the match fails
            // at once.
            starP = p++;
            starI = i;
            if (!skipToChar()) return false;
        } else if (p < m && elementMatches(m_elements[p], static_cast<char32_t>(text[i]))) {
            ++i;
            ++p;
        } else if (starP != SIZE_MAX) {
            // On a mismatch the last star takes one character more and the elements after it start
            // again. Going back to an earlier star is not needed, as that would only leave less
            // text for the rest.
            p = starP + 1;
            i = ++starI;
            if (!skipToChar()) return false;
        } else {
            return false;
        }
    }
    while (p < m && m_elements[p].kind == Kind::Star) ++p;
    // The text is used up; stars left at the end of the pattern match nothing, while any other
    // element left means failure.
    return p == m;
}

// Writes the folded text to out and returns whether the input was pure ASCII. The output may
// differ in length from the input, since a folded letter can need another number of bytes.
bool JetLike::foldUtf8(const char* text, int length, std::string& out)
{
    bool ascii = true;
    out.clear();
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    const auto& table = asciiFold();
    int i = 0;
    // Eight ASCII bytes at a time: each of "A" to "Z" gets its 0x20 bit.
    // No byte is 0x80 or above, so the additions carry into no other byte.
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    // Given the full length at once, so the loop can store whole words without growing the string;
    // the resize after it cuts off what was not written.
    out.resize(static_cast<size_t>(length));
    char* words = out.data();
    while (i + 8 <= length) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        if (w & kHigh) break;
        // Adding 0x3F sets the high bit of bytes from "A" up, adding 0x25 that of bytes past "Z".
        // The two differ only for "A" to "Z", and 0x80 >> 2 is the 0x20 wanted. "C" (0x43) gives
        // 0x82 and 0x68, so it becomes 0x63; "a" gives 0xA0 and 0x86 and stays.
        const std::uint64_t fromA = w + (0x80 - 'A') * kOnes;
        const std::uint64_t pastZ = w + (0x80 - 'Z' - 1) * kOnes;
        w |= ((fromA ^ pastZ) & kHigh) >> 2;
        std::memcpy(words + i, &w, 8);
        i += 8;
    }
    out.resize(static_cast<size_t>(i));
    // Handles the tail shorter than eight bytes and everything from the first word with a
    // non-ASCII byte on, switching between ASCII runs and single decoded characters.
    while (i < length) {
        const int runStart = i;
        while (i < length && p[i] < 0x80) ++i;
        if (i > runStart) {
            const size_t old = out.size();
            out.resize(old + static_cast<size_t>(i - runStart));
            char* d = out.data() + old;
            for (int k = runStart; k < i; ++k) *d++ = static_cast<char>(table[p[k]]);
        }
        if (i < length) {
            ascii = false;
            const int start = i;
            const char32_t cp = decodeAt(p, length, i);
            const char32_t f = fold(cp);
            // A character that folding leaves alone is copied in its original bytes, so invalid
            // ones come through unchanged.
            if (f == cp)
                out.append(text + start, static_cast<size_t>(i - start));
            else
                appendUtf8(f, out);
        }
    }
    return ascii;
}

int JetLike::compareFolded(const char* a, int aLength, const char* b, int bLength)
{
    // Two buffers, because both folded texts are needed at the same time.
    thread_local std::string fa, fb;
    foldUtf8(a, aLength, fa);
    foldUtf8(b, bLength, fb);
    const size_t common = std::min(fa.size(), fb.size());
    const int c = common ? std::memcmp(fa.data(), fb.data(), common) : 0;
    if (c != 0) return c;
    // When one text is the start of the other, the shorter sorts first: "ab" comes before "ABC".
    return fa.size() < fb.size() ? -1 : (fa.size() > fb.size() ? 1 : 0);
}

bool JetLike::registerWith(sqlite3* db)
{
    // Deterministic tells SQLite that equal arguments give equal results, so it may reuse a result
    // instead of calling again.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    // Takes the place of SQLite's own two-argument like, which the LIKE operator calls. The form
    // with ESCAPE has three arguments and is not replaced.
    if (sqlite3_create_function_v2(db, "like", 2, flags, nullptr, &likeFunction, nullptr, nullptr, nullptr)
        != SQLITE_OK)
        return false;
    // Like the function, the collation belongs to this one connection, so each connection whose
    // statements name it has to be registered.
    return sqlite3_create_collation_v2(db, "JETNOCASE", SQLITE_UTF8, nullptr, &collateNoCase, nullptr)
           == SQLITE_OK;
}
