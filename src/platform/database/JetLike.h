#pragma once
// Jet's `like`: "*" any run of characters, "?" one character, "#" one digit,
// "[abc]", "[!abc]" and "[a-f]" a set; every other character stands for
// itself ("_" and "%" too). Matching ignores case, also beyond ASCII
// ("É" matches "é"). A pattern is compiled once; patterns made only of
// literal text and "*" ("*lit*", "lit*", "*lit", "lit", "*a*b*") take a
// fast path that folds the value once and searches substrings.
//
// registerWith() installs it on a connection as SQLite's `like` (so
// "X like P" uses it) together with the collation JETNOCASE, which compares
// texts without regard to case the same way.
#include <QString>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

class JetLike {
public:
    // The parts a pattern is made of. Runs of stars are one star; a set
    // holds its ranges ("a" alone is a-a), and "[]" is no part at all.
    enum class Kind { Char, One, Digit, Set, Star };
    struct Element {
        Element(Kind k, char32_t c = 0) : kind(k), ch(c) {}
        Kind kind;
        char32_t ch;                                        // Char
        std::vector<std::pair<char32_t, char32_t>> ranges;  // Set
        bool negated = false;                               // Set
    };
    // Why the engine refuses a pattern: a "[" without its "]", or a range in
    // brackets whose first character is above its last.
    enum class Fault { None, UnclosedSet, BackwardRange };
    struct Parsed {
        std::vector<Element> elements;
        Fault fault = Fault::None;
        char32_t from = 0, to = 0;  // BackwardRange: the range as written
    };
    // Reads a pattern into its parts, its characters as written (matching
    // folds them); reading stops at the first fault.
    static Parsed parse(std::u32string_view pattern);
    // The fault an error text of the engine's like names; Fault::None for
    // any other text.
    static Fault faultOf(const QString& engineWords);

    // `pattern` is UTF-8.
    JetLike(const char* pattern, int length);
    explicit JetLike(const QString& pattern);

    bool isValid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    // `value` is UTF-8; invalid pattern never matches.
    bool matches(const char* value, int length) const;
    bool matches(const QString& value) const;
    // What matches() gives for a value that foldUtf8 has already folded
    // (folding a folded text changes nothing), without folding it again.
    bool matchesFolded(const char* folded, int length) const;
    // True when the compiled pattern takes the literal fast path.
    bool isLiteralPattern() const { return m_literalOnly; }

    // Simple (one to one) case folding of UTF-8 text into `out`; invalid
    // bytes are kept as they are. True when the text is all ASCII.
    static bool foldUtf8(const char* text, int length, std::string& out);
    // Three-way comparison of two UTF-8 texts without regard to case.
    static int compareFolded(const char* a, int aLength, const char* b, int bLength);

    // Installs `like` (two arguments) and the collation JETNOCASE.
    static bool registerWith(sqlite3* db);

private:
    void compile(const char* pattern, int length);
    bool matchGeneral(const char* value, int length) const;
    template <typename Char>
    bool matchElements(const Char* text, size_t n) const;
    bool matchLiteral(std::string_view folded) const;
    // The same on a value of ASCII letters and signs alone, folded as it is
    // compared (no copy of the value is made).
    bool matchLiteralAscii(const unsigned char* text, size_t n) const;
    static bool elementMatches(const Element& e, char32_t c);

    QString m_error;
    std::vector<Element> m_elements;
    // Fast path: the literal pieces between stars, folded UTF-8.
    bool m_literalOnly = false;
    bool m_anchorStart = true;
    bool m_anchorEnd = true;
    std::vector<std::string> m_pieces;
};
