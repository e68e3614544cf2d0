/*
 * Turns RTF or plain text into the contents of a QTextDocument. Parser::run goes through RTF once,
 * front to back, and splits it into braces, control words, symbols and characters; their handlers
 * change the GroupState on top of a stack or pass characters to character(). From there they go to
 * the font table, the colour table or appendText, which gathers text of equal properties in m_run.
 * flushRun writes a run to the document and endParagraph closes a block. Formats are looked up as
 * runs are written, so the tables have to come before the text that uses them.
 */
#include "platform/richtext/RtfReader.h"

#include "platform/richtext/CodePage.h"
#include "platform/richtext/GreekFont.h"
#include "platform/services/Twips.h"

#include <QColor>
#include <QHash>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <vector>

namespace {

// Indexed by the byte minus 0x80, for bytes 0x80 to 0x9F; fromAnsi takes each other byte as the
// code of its character.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Deeper groups are counted but share the state of the deepest kept one,
// so hostile nesting costs no memory.
constexpr int kMaxDepth = 4096;
// Parameters are kept within these bounds before any use.
constexpr qint64 kMaxParam = 0x7FFFFFFF;
// charFormat gives the size 12 bits of its key, so this limit has to stay below 4096.
constexpr int kMaxHalfPoints = 3276;   // 1638 points
constexpr int kMaxIndentTwips = 31680; // 22 inches
// The names in kWords are shorter than this, so lookUp turns longer words away before searching.
constexpr int kMaxWordLength = 32;

// Where the characters of a group go: into the document, into the font name being read, or to the
// colour table, where just the semicolon counts.
enum class Dest : quint8 { Text, FontTable, ColourTable };

// Character properties of a group. font: the RTF font number, -1 for the
// default font; halfPoints 0: the document's default size; colour -1: the
// automatic colour.
struct CharState {
    int font = -1;
    int halfPoints = 0;
    int colour = -1;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    // appendText drops text with this set, so no run has it and charFormat leaves it out of its
    // key.
    bool hidden = false;
    bool operator==(const CharState&) const = default;
};

// first counts from left, not from the page edge, and may be negative for a hanging indent.
struct ParaState {
    int left = 0;   // twips
    int first = 0;
    int right = 0;
    bool operator==(const ParaState&) const = default;
};

// What "{" saves and "}" brings back: openGroup pushes a copy and closeGroup pops it, so a \b
// inside a group ends with that group.
struct GroupState {
    CharState ch;
    ParaState para;
    Dest dest = Dest::Text;
    int uc = 1;  // characters of fallback after \uN
};

// Spellings with the same effect here share a value: page and sect end a paragraph as par does,
// and uldb and ulwave underline as ul does. Skip stands for destinations whose whole group is
// dropped.
enum class Word {
    Unknown, Skip,
    B, I, Ul, UlNone, Strike, Cf, F, Fs, Plain,
    Par, Pard, Li, Fi, Ri, Line, Tab,
    Deff, Uc, U, FontTbl, ColorTbl, Red, Green, Blue, Bin,
    EmDash, EnDash, Bullet, LQuote, RQuote, LDblQuote, RDblQuote, EmSpace, EnSpace,
    AnsiCpg, Mac, Pc, Pca, FCharset, Cpg, V, Cell, Row,
};

struct WordEntry {
    const char* name;
    Word word;
};

// Sorted by name for the binary search.
constexpr WordEntry kWords[] = {
    {"annotation", Word::Skip}, {"ansicpg", Word::AnsiCpg}, {"author", Word::Skip}, {"b", Word::B},
    {"bin", Word::Bin}, {"bkmkend", Word::Skip}, {"bkmkstart", Word::Skip}, {"blue", Word::Blue},
    {"bullet", Word::Bullet}, {"cell", Word::Cell}, {"cf", Word::Cf}, {"colorschememapping", Word::Skip},
    {"colortbl", Word::ColorTbl}, {"cpg", Word::Cpg}, {"datastore", Word::Skip}, {"deff", Word::Deff},
    {"emdash", Word::EmDash}, {"emspace", Word::EmSpace}, {"endash", Word::EnDash},
    {"enspace", Word::EnSpace}, {"f", Word::F}, {"fcharset", Word::FCharset}, {"fi", Word::Fi},
    {"filetbl", Word::Skip}, {"fldinst", Word::Skip}, {"fonttbl", Word::FontTbl}, {"footer", Word::Skip},
    {"footerf", Word::Skip}, {"footerl", Word::Skip}, {"footerr", Word::Skip}, {"footnote", Word::Skip},
    {"fs", Word::Fs}, {"generator", Word::Skip}, {"green", Word::Green}, {"header", Word::Skip},
    {"headerf", Word::Skip}, {"headerl", Word::Skip}, {"headerr", Word::Skip}, {"i", Word::I},
    {"info", Word::Skip}, {"latentstyles", Word::Skip}, {"ldblquote", Word::LDblQuote}, {"li", Word::Li},
    {"line", Word::Line}, {"listoverridetable", Word::Skip}, {"listtable", Word::Skip},
    {"lquote", Word::LQuote}, {"mac", Word::Mac}, {"mmathPr", Word::Skip}, {"nestcell", Word::Cell},
    {"nestrow", Word::Row}, {"nonshppict", Word::Skip}, {"object", Word::Skip}, {"page", Word::Par},
    {"par", Word::Par}, {"pard", Word::Pard}, {"pc", Word::Pc}, {"pca", Word::Pca}, {"pict", Word::Skip},
    {"plain", Word::Plain}, {"pn", Word::Skip}, {"private", Word::Skip}, {"rdblquote", Word::RDblQuote},
    {"red", Word::Red}, {"revtbl", Word::Skip}, {"ri", Word::Ri}, {"row", Word::Row},
    {"rquote", Word::RQuote}, {"rsidtbl", Word::Skip}, {"rxe", Word::Skip}, {"sect", Word::Par},
    {"shp", Word::Skip}, {"strike", Word::Strike}, {"striked", Word::Strike}, {"stylesheet", Word::Skip},
    {"tab", Word::Tab}, {"tc", Word::Skip}, {"template", Word::Skip}, {"themedata", Word::Skip},
    {"title", Word::Skip}, {"txe", Word::Skip}, {"u", Word::U}, {"uc", Word::Uc}, {"ul", Word::Ul},
    {"uld", Word::Ul}, {"uldash", Word::Ul}, {"uldb", Word::Ul}, {"ulnone", Word::UlNone}, {"ulth", Word::Ul},
    {"ulw", Word::Ul}, {"ulwave", Word::Ul}, {"v", Word::V}, {"xe", Word::Skip}, {"xmlnstbl", Word::Skip},
};

// Compares by code unit, with the end of a string counting as 0, so a prefix comes first: "ul"
// before "uld". A new entry in kWords has to be placed by this order, in which capitals come
// before small letters, or lookUp may miss it.
int compareName(QStringView name, const char* entry)
{
    for (qsizetype i = 0;; ++i) {
        const char16_t a = i < name.size() ? name[i].unicode() : 0;
        const char16_t b = uchar(entry[i]);
        if (a != b) return a < b ? -1 : 1;
        if (!a) return 0;
    }
}

Word lookUp(QStringView name)
{
    if (name.size() > kMaxWordLength) return Word::Unknown;
    const WordEntry* lo = std::begin(kWords);
    const WordEntry* hi = std::end(kWords);
    while (lo < hi) {
        const WordEntry* mid = lo + (hi - lo) / 2;
        const int c = compareName(name, mid->name);
        if (c == 0) return mid->word;
        if (c < 0) hi = mid;
        else lo = mid + 1;
    }
    return Word::Unknown;
}

bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
// A character that is text as it stands: no RTF syntax, no line end, none
// of the characters appendText drops or treats apart.
bool isPlainText(QChar c)
{
    const char16_t u = c.unicode();
    return u >= 0x20 && u != u'{' && u != u'}' && u != u'\\' && u != 0x2029 && u != 0xFDD0 && u != 0xFDD1;
}
// The result -1 lets controlSymbol recognise a \' without two hex digits after it.
int hexValue(QChar c)
{
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    return -1;
}

struct FontEntry {
    QString name;
    bool greek = false;
    int codePage = 0;  // 0: the document's
};

// defined stays false for an entry without \red, \green or \blue, such as the empty first one of
// "{\colortbl;\red255...;}"; text in that entry keeps the automatic colour.
struct ColourEntry {
    int red = 0, green = 0, blue = 0;
    bool defined = false;
};

// Made for one run over one input. It keeps pointers into the text and a cursor into the document,
// so both have to outlive it.
class Parser {
public:
    Parser(QStringView rtf, QTextDocument* doc)
        : m_p(rtf.begin()), m_end(rtf.end()), m_cursor(doc), m_twipsPerPixel(Twips::perPixel())
    {
        m_stack.reserve(64);
        m_stack.push_back(GroupState{});  // outside the document's group
    }

    void run();

private:
    GroupState& state() { return m_stack.back(); }
    bool inDocument() const { return m_stack.size() > 1 || m_overflow > 0; }  // nothing shows outside its group
    void openGroup();
    bool closeGroup();  // false when the document's outer group closed
    bool skipGroup();   // drops the rest of the current group; result as closeGroup
    void controlWord(Word word, bool hasParam, int param);
    void controlSymbol(QChar c);
    void byte(uchar b);
    int codePage() const;
    void character(QChar c);
    void appendText(QChar c);
    void flushRun();
    void releaseHeldSigma(bool wordGoesOn);
    void endParagraph(bool last);
    void commitFont();
    void commitColour();
    const FontEntry* font(int number) const;
    const FontEntry* resolvedFont(const CharState& ch, int* number) const;
    QTextCharFormat charFormat(const CharState& ch);
    QTextBlockFormat blockFormat(const ParaState& para);

    const QChar* m_p;
    const QChar* m_end;
    QTextCursor m_cursor;
    double m_twipsPerPixel;
    std::vector<GroupState> m_stack;
    int m_overflow = 0;      // groups opened beyond kMaxDepth
    int m_skipFallback = 0;  // characters of a \uN fallback still to drop
    bool m_skipNow = false;  // the current group turned out to be a destination to skip
    bool m_groupStart = false;  // nothing but line ends since the last "{": a \* here marks a destination
    bool m_cellEnded = false;   // a table cell ended; the next text of its row starts after a tab
    int m_docCodePage = 1252;   // \ansicpgN, \mac, \pc, \pca
    int m_lead = -1;            // the lead byte of a two-byte character waiting for its trail byte
    int m_leadCodePage = 0;

    // Tables.
    int m_defaultFont = 0;
    QHash<int, FontEntry> m_fonts;
    int m_fontNumber = -1;  // the entry being read in the font table
    QString m_fontName;
    int m_fontCodePage = 0;
    std::vector<ColourEntry> m_colours;
    ColourEntry m_colour;

    // The run of text waiting to go into the document and its properties;
    // a Greek s at its end is held back until the next character tells
    // whether the word goes on (σ) or ends (ς).
    QString m_run;
    CharState m_runState;
    bool m_runGreek = false;
    bool m_held = false;
    QTextCharFormat m_heldFormat;
    ParaState m_blockPara;  // the properties the current block was given

    // Formats built so far, by the key made in charFormat. The last key and format are kept apart
    // as well, since neighbouring runs often repeat them.
    QHash<quint64, QTextCharFormat> m_charFormats;
    // No real key has all bits set, because the size stops at kMaxHalfPoints, so the first call
    // can't match by chance.
    quint64 m_lastKey = ~quint64(0);
    QTextCharFormat m_lastFormat;
    // Left and right margins are clamped to 0 or more, so this start value equals no real
    // paragraph.
    ParaState m_lastPara{-1, -1, -1};
    QTextBlockFormat m_lastBlockFormat;
};

void Parser::run()
{
    // Joins all insertions into one change of the document instead of one for each run and
    // paragraph.
    m_cursor.beginEditBlock();
    bool open = true;
    while (open && m_p < m_end) {
        const QChar c = *m_p++;
        // The mark holds for the next token alone, so it is taken and cleared here; line ends put
        // it back because they don't count as tokens.
        const bool groupStart = m_groupStart;
        m_groupStart = false;
        // A pending lead byte takes only the byte right after it.
        if (m_lead >= 0 && !(c == u'\\' && m_p < m_end && *m_p == u'\'')) {
            const int lead = m_lead;
            m_lead = -1;
            // The trail byte may stand as a raw character instead of \'hh. A brace, a backslash or
            // anything outside 0x20 to 0x7F can't be one here: the lead byte is dropped and c is
            // handled in its own right.
            if (c.unicode() >= 0x20 && c.unicode() < 0x80 && c != u'{' && c != u'}' && c != u'\\') {
                const QString text = CodePage::pairToText(m_leadCodePage, uchar(lead), uchar(c.unicode()));
                for (QChar t : text) character(t);
                continue;
            }
        }
        switch (c.unicode()) {
        case u'{':
            openGroup();
            m_groupStart = true;
            break;
        case u'}':
            open = closeGroup();
            break;
        case u'\r':
        case u'\n':
            m_groupStart = groupStart;
            break;
        case u'\\': {
            if (m_p >= m_end) break;  // a backslash at the very end
            if (!isAsciiLetter(*m_p)) {
                if (*m_p == u'*') {
                    // Only "{\*" marks an ignorable destination; elsewhere it means nothing.
                    ++m_p;
                    if (groupStart) m_skipNow = true;
                    break;
                }
                controlSymbol(*m_p++);
                break;
            }
            const QChar* start = m_p;
            while (m_p < m_end && isAsciiLetter(*m_p)) ++m_p;
            const Word word = lookUp(QStringView(start, m_p - start));
            bool hasParam = false;
            bool negative = false;
            qint64 value = 0;
            // A minus belongs to the word just when a digit follows; otherwise it is left as text.
            if (m_p + 1 < m_end && *m_p == u'-' && isDigit(m_p[1])) {
                negative = true;
                ++m_p;
            }
            while (m_p < m_end && isDigit(*m_p)) {
                hasParam = true;
                // Capping after each digit keeps the product well inside 64 bits, and the result
                // fits an int with either sign.
                value = std::min<qint64>(value * 10 + (m_p->unicode() - u'0'), kMaxParam);
                ++m_p;
            }
            if (m_p < m_end && *m_p == u' ') ++m_p;  // the delimiter
            const int param = int(negative ? -value : value);
            // The data may hold braces and backslashes, so it is jumped over rather than read as
            // tokens. A negative count moves nothing, and a count beyond the input stops at its
            // end.
            if (word == Word::Bin) {
                // Binary data: the next param characters are not RTF.
                m_p += std::min<qint64>(std::max(param, 0), m_end - m_p);
                break;
            }
            controlWord(word, hasParam, param);
            break;
        }
        default:
            character(c);
            // The text that follows in the same state joins the run at once.
            if (m_skipFallback == 0 && !m_held && !m_run.isEmpty() && state().dest == Dest::Text && inDocument()
                && state().ch == m_runState) {
                // character has just checked c in full and left a run with the current properties,
                // so plain characters after it would take the same path. The first one that isn't
                // plain goes back to the loop.
                const QChar* start = m_p;
                while (m_p < m_end && isPlainText(*m_p)) ++m_p;
                if (m_p > start) m_run.append(start, m_p - start);
            }
        }
        // Done after the whole token is read: controlWord just sets the mark, and skipGroup goes
        // on from m_p, which now stands behind the word and its delimiter.
        if (m_skipNow) {
            m_skipNow = false;
            open = skipGroup();
        }
    }
    // At the document's closing brace its group is still on the stack, so the last paragraph gets
    // that group's indents. Input that breaks off early ends here too, with the text read so far.
    endParagraph(true);
    m_cursor.endEditBlock();
}

void Parser::openGroup()
{
    m_skipFallback = 0;
    if (m_stack.size() >= size_t(kMaxDepth)) {
        ++m_overflow;
        return;
    }
    m_stack.push_back(m_stack.back());
}

bool Parser::closeGroup()
{
    m_skipFallback = 0;
    // Groups beyond kMaxDepth are the innermost ones, so they close first, and no state is popped
    // for them.
    if (m_overflow > 0) {
        --m_overflow;
        return true;
    }
    if (m_stack.size() == 1) return true;   // a surplus brace
    if (m_stack.size() == 2) return false;  // the document ends; its state stays for the last paragraph
    // Enters a font whose name lacks its semicolon, as in "{\f0 Arial}". After "{\f0 Arial;}" the
    // name is already empty and nothing happens.
    if (state().dest == Dest::FontTable) commitFont();
    m_stack.pop_back();
    return true;
}

bool Parser::skipGroup()
{
    if (m_stack.size() == 1 && m_overflow == 0) return true;  // outside the document: nothing to drop
    // The group's own "{" was read earlier, so the count starts at 1 and the matching "}" brings
    // it to 0.
    int depth = 1;
    while (m_p < m_end) {
        const QChar c = *m_p++;
        if (c == u'{') {
            ++depth;
        } else if (c == u'}') {
            // The skipped group still has its state on the stack, or its count in m_overflow, and
            // closeGroup takes that off. The result is false when the group was the document
            // itself.
            if (--depth == 0) return closeGroup();
        } else if (c == u'\\' && m_p < m_end) {
            if (!isAsciiLetter(*m_p)) {
                ++m_p;  // \{ \} \\ and the other symbols
                continue;
            }
            const QChar* start = m_p;
            while (m_p < m_end && isAsciiLetter(*m_p)) ++m_p;
            // Even in a dropped group, \bin data has to be jumped over, since a brace inside it
            // would upset the depth count. The numbers of other words are read and ignored.
            const bool bin = QStringView(start, m_p - start) == u"bin";
            qint64 value = 0;
            while (m_p < m_end && isDigit(*m_p)) value = std::min<qint64>(value * 10 + (m_p++->unicode() - u'0'), kMaxParam);
            if (m_p < m_end && *m_p == u' ') ++m_p;
            if (bin) m_p += std::min<qint64>(value, m_end - m_p);
        }
    }
    return false;  // the input ends inside the group
}

void Parser::controlWord(Word word, bool hasParam, int param)
{
    if (m_skipFallback > 0) {  // a control word of a \uN fallback counts as one character
        --m_skipFallback;
        return;
    }
    GroupState& s = state();
    // For switches: \b and \b1 turn bold on, \b0 turns it off.
    const bool on = !hasParam || param != 0;
    switch (word) {
    case Word::Unknown:
        break;
    case Word::Skip:
        m_skipNow = true;
        break;
    case Word::FontTbl:
        s.dest = Dest::FontTable;
        break;
    case Word::ColorTbl:
        s.dest = Dest::ColourTable;
        break;
    case Word::F:
        if (s.dest == Dest::FontTable) {
            // Entries may follow each other without braces, so a new \f also closes the entry
            // before it, if that has a name.
            commitFont();
            m_fontNumber = param;
            m_fontCodePage = 0;
        } else {
            s.ch.font = param;
        }
        break;
    case Word::Red:
    case Word::Green:
    case Word::Blue:
        if (s.dest == Dest::ColourTable) {
            // Clamped because QColor takes components from 0 to 255.
            const int v = std::clamp(param, 0, 255);
            (word == Word::Red ? m_colour.red : word == Word::Green ? m_colour.green : m_colour.blue) = v;
            m_colour.defined = true;
        }
        break;
    case Word::Deff:
        m_defaultFont = param;
        break;
    case Word::AnsiCpg:
        if (hasParam && param > 0) m_docCodePage = param;
        break;
    case Word::Mac:
        m_docCodePage = 10000;
        break;
    case Word::Pc:
        m_docCodePage = 437;
        break;
    case Word::Pca:
        m_docCodePage = 850;
        break;
    case Word::FCharset:
        if (s.dest == Dest::FontTable && hasParam) {
            // A result of 0 leaves the entry's code page as it was; an entry that ends with none
            // uses the document's.
            const int cp = CodePage::forCharset(param);
            if (cp) m_fontCodePage = cp;
        }
        break;
    case Word::Cpg:
        if (s.dest == Dest::FontTable && hasParam && param > 0) m_fontCodePage = param;
        break;
    case Word::V:
        s.ch.hidden = on;
        break;
    case Word::Cell:
        // The tab is noted, not written: appendText adds it when more text follows and \row
        // cancels it. So "a\cell b\cell\row" gives a, a tab, b and a paragraph end, with no tab
        // after b.
        if (s.dest == Dest::Text) m_cellEnded = true;
        break;
    case Word::Row:
        if (s.dest == Dest::Text && inDocument()) {
            m_cellEnded = false;
            endParagraph(false);
        }
        break;
    case Word::Uc:
        s.uc = hasParam ? std::clamp(param, 0, 16) : 1;
        break;
    case Word::U: {
        const int fallback = s.uc;
        int code = param < 0 ? param + 65536 : param;  // written as a signed 16-bit number
        if (code < 0 || code > 0xFFFF) code = 0xFFFD;
        character(QChar(char16_t(code)));
        m_skipFallback = fallback;
        break;
    }
    case Word::B:
        s.ch.bold = on;
        break;
    case Word::I:
        s.ch.italic = on;
        break;
    case Word::Ul:
        s.ch.underline = on;
        break;
    case Word::UlNone:
        s.ch.underline = false;
        break;
    case Word::Strike:
        s.ch.strike = on;
        break;
    case Word::Cf:
        s.ch.colour = hasParam ? param : 0;
        break;
    case Word::Fs:
        // RTF gives sizes in half points: \fs28 is 14 points. Without a usable number the size is
        // 24, that is 12 points.
        s.ch.halfPoints = hasParam && param > 0 ? std::clamp(param, 2, kMaxHalfPoints) : 24;
        break;
    case Word::Plain:
        // Resets font, size and colour to their defaults and clears the switches, hidden among
        // them.
        s.ch = CharState{};
        break;
    case Word::Par:
        if (s.dest == Dest::Text && inDocument()) endParagraph(false);
        break;
    case Word::Pard:
        // The indents change here, but the block gets them in endParagraph, so the values in force
        // at \par hold for the whole paragraph.
        s.para = ParaState{};
        break;
    case Word::Li:
        s.para.left = std::clamp(param, 0, kMaxIndentTwips);
        break;
    case Word::Fi:
        s.para.first = std::clamp(param, -kMaxIndentTwips, kMaxIndentTwips);
        break;
    case Word::Ri:
        s.para.right = std::clamp(param, 0, kMaxIndentTwips);
        break;
    case Word::Line:
        // A line separator breaks the line within the block, so the paragraph and its indents go
        // on.
        if (s.dest == Dest::Text) character(QChar::LineSeparator);
        break;
    case Word::Tab:
        if (s.dest == Dest::Text) character(u'\t');
        break;
    case Word::EmDash: character(u'\u2014'); break;
    case Word::EnDash: character(u'\u2013'); break;
    case Word::Bullet: character(u'\u2022'); break;
    case Word::LQuote: character(u'\u2018'); break;
    case Word::RQuote: character(u'\u2019'); break;
    case Word::LDblQuote: character(u'\u201C'); break;
    case Word::RDblQuote: character(u'\u201D'); break;
    case Word::EmSpace: character(u'\u2003'); break;
    case Word::EnSpace: character(u'\u2002'); break;
    case Word::Bin:
        break;  // handled by the tokenizer
    }
}

void Parser::controlSymbol(QChar c)
{
    switch (c.unicode()) {
    case u'\'': {
        // The second digit is looked at just when the first is valid and another character is
        // left, so a \' at the end of the input reads nothing beyond it.
        const int hi = m_p < m_end ? hexValue(m_p[0]) : -1;
        const int lo = hi >= 0 && m_p + 1 < m_end ? hexValue(m_p[1]) : -1;
        if (hi < 0 || lo < 0) {
            if (hi >= 0) ++m_p;  // a cut \'h: drop it
            break;
        }
        m_p += 2;
        byte(uchar(hi * 16 + lo));
        break;
    }
    case u'\\':
    case u'{':
    case u'}':
        character(c);
        break;
    case u'~':
        character(QChar::Nbsp);
        break;
    case u'_':
        character(u'\u2011');
        break;
    case u'\r':
    case u'\n':
        // A backslash right before a line end means the same as \par, unless it is part of a
        // fallback.
        if (m_skipFallback > 0) --m_skipFallback;
        else if (state().dest == Dest::Text && inDocument()) endParagraph(false);
        break;
    default:  // \- \: \| and symbols we don't know
        if (m_skipFallback > 0) --m_skipFallback;
    }
}

// A byte of \'hh, in the code page of the current font or the document.
void Parser::byte(uchar b)
{
    if (m_skipFallback > 0) {  // part of a \uN fallback
        --m_skipFallback;
        return;
    }
    const int cp = codePage();
    if (m_lead >= 0) {
        const int lead = m_lead;
        m_lead = -1;
        // Uses the code page noted with the lead byte, since the two bytes are one character
        // whatever the state says by now.
        const QString text = CodePage::pairToText(m_leadCodePage, uchar(lead), b);
        for (QChar t : text) character(t);
        return;
    }
    // Nothing is shown yet: the byte waits in m_lead for the next one, and run drops it if no
    // fitting byte follows directly.
    if (CodePage::isDoubleByte(cp) && CodePage::isLeadByte(cp, b)) {
        m_lead = b;
        m_leadCodePage = cp;
        return;
    }
    character(cp == 1252 ? RtfReader::fromAnsi(b) : CodePage::byteToChar(cp, b));
}

int Parser::codePage() const
{
    // A font name is read in the code page its own entry has given so far, for instance by an
    // \fcharset before the name.
    if (m_stack.back().dest == Dest::FontTable) return m_fontCodePage ? m_fontCodePage : m_docCodePage;
    const FontEntry* f = resolvedFont(m_stack.back().ch, nullptr);
    return f && f->codePage ? f->codePage : m_docCodePage;
}

void Parser::character(QChar c)
{
    // All shown characters pass here, so counting down at this point drops fallback whether it is
    // a raw character, an escaped brace or a \~.
    if (m_skipFallback > 0) {
        --m_skipFallback;
        return;
    }
    switch (state().dest) {
    case Dest::Text:
        if (inDocument()) appendText(c);
        break;
    case Dest::FontTable:
        // The limit of 256 below keeps a table without semicolons from growing one name without
        // end.
        if (c == u';') commitFont();
        else if (m_fontName.size() < 256) m_fontName.append(c);
        break;
    case Dest::ColourTable:
        if (c == u';') commitColour();
        break;
    }
}

void Parser::appendText(QChar c)
{
    // Stray control characters are dropped; the tab is the one below 0x20 that stays.
    if (c.unicode() < 0x20 && c != u'\t') return;
    // Characters the document itself keeps for paragraph and frame ends.
    if (c == QChar::ParagraphSeparator) {
        endParagraph(false);
        return;
    }
    if (c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1) return;
    const CharState& ch = state().ch;
    if (ch.hidden) return;
    if (m_cellEnded) {
        // Cleared before the nested call, which would otherwise call itself again without end.
        m_cellEnded = false;
        appendText(u'\t');
    }
    // A run has one format throughout, so a change of properties writes out the old run first. The
    // Greek mark is worked out once for each run.
    if (m_run.isEmpty() || !(ch == m_runState)) {
        flushRun();
        m_runState = ch;
        const FontEntry* f = resolvedFont(ch, nullptr);
        m_runGreek = f && f->greek;
    }
    // A held s exists just while m_run is empty. It comes before c in the text, so it has to reach
    // the document before c starts the new run.
    if (m_held) releaseHeldSigma(m_runGreek && GreekFont::isLatinLetter(c));
    m_run.append(c);
}

void Parser::flushRun()
{
    if (m_run.isEmpty()) return;
    const QTextCharFormat format = charFormat(m_runState);
    if (m_runGreek) {
        const qsizetype n = m_run.size();
        // Read before the loop, while m_run is still in Latin letters. Of these, just the small s
        // has two Greek forms.
        const bool hold = m_run[n - 1] == u's';
        // Goes forward and converts in place, so the letter at i + 1 is still Latin when position
        // i asks about it.
        for (qsizetype i = 0; i < n; ++i)
            m_run[i] = GreekFont::toGreek(m_run[i], i + 1 < n && GreekFont::isLatinLetter(m_run[i + 1]));
        if (hold) {
            m_run.chop(1);
            m_held = true;
            m_heldFormat = format;
        }
    }
    // Empty here when the run was a lone s, which is now held.
    if (!m_run.isEmpty()) m_cursor.insertText(m_run, format);
    m_run.clear();
}

// The sigma keeps the format of its own run. In Greek text, an s before a bold k comes out as a
// plain σ, and an s before a blank as ς.
void Parser::releaseHeldSigma(bool wordGoesOn)
{
    m_held = false;
    m_cursor.insertText(QString(QChar(wordGoesOn ? u'σ' : u'ς')), m_heldFormat);
}

void Parser::endParagraph(bool last)
{
    // Flushing can leave a held s behind, so the release has to follow it; at a paragraph's end
    // the word ends too, which gives ς.
    flushRun();
    if (m_held) releaseHeldSigma(false);
    const ParaState para = state().para;
    // The block was made with the indents of the paragraph before it, held in m_blockPara, and is
    // changed just when they differ from those now in force.
    if (!(para == m_blockPara)) m_cursor.setBlockFormat(blockFormat(para));
    if (last) return;
    // The new block starts with the current indents and character format, so an empty paragraph
    // also has the height of the current font size.
    m_cursor.insertBlock(blockFormat(para), charFormat(state().ch));
    m_blockPara = para;
}

// Ends a font entry that has a name (a group inside an entry, such as its
// \*\panose, ends without one and leaves the entry open).
void Parser::commitFont()
{
    const QString name = m_fontName.trimmed();
    if (name.isEmpty()) return;
    // Without an \fN before it a name has no number to be found by and is dropped. A number
    // declared twice keeps the later entry.
    if (m_fontNumber >= 0) m_fonts.insert(m_fontNumber, FontEntry{name, GreekFont::isGreekFont(name), m_fontCodePage});
    m_fontNumber = -1;
    m_fontName.clear();
    m_fontCodePage = 0;
}

void Parser::commitColour()
{
    // The limit keeps a colour's index plus 1 within the 16 bits it has in charFormat's key.
    // Entries past it are dropped, and text asking for them gets the automatic colour.
    if (m_colours.size() < 32767) m_colours.push_back(m_colour);
    m_colour = ColourEntry{};
}

const FontEntry* Parser::font(int number) const
{
    auto it = m_fonts.constFind(number);
    return it == m_fonts.constEnd() ? nullptr : &it.value();
}

// The font of a run: its own number when the table declares it, otherwise
// the default font.
const FontEntry* Parser::resolvedFont(const CharState& ch, int* number) const
{
    int n = ch.font >= 0 ? ch.font : m_defaultFont;
    const FontEntry* f = font(n);
    // n changes along with f, so the number handed back is that of the font really used. If the
    // default isn't in the table either, the result is null and the number -1.
    if (!f) f = font(n = m_defaultFont);
    if (number) *number = f ? n : -1;
    return f;
}

QTextCharFormat Parser::charFormat(const CharState& ch)
{
    int number = -1;
    const FontEntry* f = resolvedFont(ch, &number);
    // An index outside the table and an entry without components both become -1, so they share the
    // format of the automatic colour.
    const int colour = ch.colour >= 0 && size_t(ch.colour) < m_colours.size() && m_colours[ch.colour].defined ? ch.colour : -1;
    // Packs what decides the format into separate bits: font number from bit 32, size from 20,
    // colour plus 1 from 4, and the four switches in bits 0 to 3. A property added to the format
    // needs its own bits here, or runs that differ in it would share one format.
    const quint64 key = (quint64(quint32(number)) << 32) | (quint64(ch.halfPoints & 0xFFF) << 20)
                        | (quint64((colour + 1) & 0xFFFF) << 4) | (ch.bold ? 1u : 0u) | (ch.italic ? 2u : 0u)
                        | (ch.underline ? 4u : 0u) | (ch.strike ? 8u : 0u);
    if (key == m_lastKey) return m_lastFormat;
    auto it = m_charFormats.constFind(key);
    if (it == m_charFormats.constEnd()) {
        QTextCharFormat format;
        if (f && f->greek) {
            // Greek letters are shown in the default font.
            format.setProperty(GreekFont::FormatProperty, true);
            // When the default font is itself the Greek one, no family is set and the document's
            // default font applies.
            const FontEntry* d = font(m_defaultFont);
            if (d && !d->greek) format.setFontFamilies(QStringList{d->name});
        } else if (f) {
            format.setFontFamilies(QStringList{f->name});
        }
        // Size 0 sets nothing, so such text follows the document's default size.
        if (ch.halfPoints > 0) format.setFontPointSize(ch.halfPoints / 2.0);
        format.setFontWeight(ch.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(ch.italic);
        format.setFontUnderline(ch.underline);
        format.setFontStrikeOut(ch.strike);
        if (colour >= 0) {
            const ColourEntry& e = m_colours[colour];
            format.setForeground(QColor(e.red, e.green, e.blue));
        }
        it = m_charFormats.insert(key, format);
    }
    m_lastKey = key;
    m_lastFormat = it.value();
    return m_lastFormat;
}

QTextBlockFormat Parser::blockFormat(const ParaState& para)
{
    if (para == m_lastPara) return m_lastBlockFormat;
    QTextBlockFormat format;
    // With left 720 and first -1440 this gives -720, so the first line starts at the page edge and
    // not outside it.
    const int first = std::max(para.first, -para.left);  // no further left than the page
    // At 15 twips to a pixel, a left indent of 720 gives a margin of 48 pixels.
    format.setLeftMargin(para.left / m_twipsPerPixel);
    format.setRightMargin(para.right / m_twipsPerPixel);
    format.setTextIndent(first / m_twipsPerPixel);
    m_lastPara = para;
    m_lastBlockFormat = format;
    return format;
}

}  // namespace

void RtfReader::read(QStringView rtf, QTextDocument* doc)
{
    // The parser starts out assuming one empty block without indents, which is what clear leaves.
    doc->clear();
    Parser(rtf, doc).run();
}

void RtfReader::readPlainText(QStringView text, QTextDocument* doc, bool greek)
{
    doc->clear();
    QString t;
    t.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // The pair \r\n counts as one paragraph end, so "a\r\n\r\nb" gives one empty paragraph
        // between a and b.
        if (c == u'\r') {
            t.append(u'\n');
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        } else if (c == u'\v') {
            // Becomes a line break inside its paragraph, as \line does in RTF.
            t.append(QChar::LineSeparator);
        } else if (c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1) {
            continue;  // the document's own frame marks
        } else {
            t.append(c);
        }
    }
    QTextCharFormat format;
    if (greek) {
        format.setProperty(GreekFont::FormatProperty, true);
        // Converted after the line ends are in place: these aren't letters, so an s at the end of
        // a line becomes ς.
        t = GreekFont::toGreek(t);
    }
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    // insertText starts a new block at each \n. Empty text leaves the single empty block of a
    // cleared document.
    cursor.insertText(t, format);
    cursor.endEditBlock();
}

bool RtfReader::isRtf(QStringView text)
{
    // Blanks before the brace are allowed; the parser shows nothing outside the document's group,
    // so they don't turn into text.
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace()) ++i;
    return text.mid(i).startsWith(u"{\\rtf");
}

QChar RtfReader::fromAnsi(uchar byte)
{
    return byte >= 0x80 && byte < 0xA0 ? QChar(kCp1252High[byte - 0x80]) : QChar(char16_t(byte));
}

QString RtfReader::fromAnsi(const QByteArray& bytes)
{
    // The buffer starts uninitialised, and the loop fills each place, one character for one byte.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) d[i] = fromAnsi(uchar(bytes[i]));
    return out;
}
