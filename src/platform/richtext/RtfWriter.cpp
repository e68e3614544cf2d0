/*
 * Turns a QTextDocument into RTF or plain text, and tidies finished RTF for a file. For RTF a
 * Writer walks the paragraphs and collects their text and control words in a body, while the fonts
 * and colours met on the way gather in two tables. The tables have to stand before the body in
 * RTF, so the header is put together last. Runs are written as differences from the run before, so
 * they must go out in document order. Balancing and conversion to bytes work on RTF text alone and
 * need no document.
 */
#include "platform/richtext/RtfWriter.h"

#include "platform/richtext/GreekFont.h"
#include "platform/services/Twips.h"

#include <QColor>
#include <QHash>
#include <QStringList>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <cmath>
#include <optional>

namespace {

void appendUnicodeEscape(QString& out, char16_t c)
{
    out += QLatin1String("\\u");
    out += QString::number(c > 32767 ? int(c) - 65536 : int(c));
    out += u'?';
}

// Text of a run, escaped for RTF.
void appendEscaped(QString& out, QStringView text)
{
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        switch (c) {
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'{': out += QLatin1String("\\{"); break;
        case u'}': out += QLatin1String("\\}"); break;
        // The space ends the control word and is swallowed by the reader; without it, following
        // letters would join the word.
        case u'\t': out += QLatin1String("\\tab "); break;
        case 0x2028: out += QLatin1String("\\line "); break;
        case 0x00A0: out += QLatin1String("\\~"); break;
        default:
            // Other control characters are dropped, since they have no meaning as RTF text.
            if (c < 0x20) break;
            if (c < 0x80) out += ch;
            else appendUnicodeEscape(out, c);
        }
    }
}

// The character formatting of one run as RTF expresses it: table indexes, and the size in half
// points.
struct RunState {
    int font = 0;
    int halfPoints = 0;
    int colour = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
};

// Holds the state of a single export. The body, tables and run state are not cleared by write(),
// so a new export needs a new Writer.
class Writer {
public:
    explicit Writer(const QTextDocument* doc) : m_doc(doc), m_twipsPerPixel(Twips::perPixel())
    {
        const QFont f = doc->defaultFont();
        // pointSizeF() is -1 for a font sized in pixels; 12 points then stand in.
        m_defaultSize = f.pointSizeF() > 0 ? f.pointSizeF() : 12.0;
        m_defaultBold = f.bold();
        m_defaultItalic = f.italic();
        // Must be the first font registered: the header's \deff0 and runs without a family both
        // rely on index 0.
        fontIndex(f.family());  // font 0, the default font
    }
    QString write(int from, int to);

private:
    int fontIndex(const QString& family);
    int colourIndex(const QTextCharFormat& format);
    void writeRun(const QTextCharFormat& format, QStringView text);
    int twips(qreal pixels) const { return int(std::lround(pixels * m_twipsPerPixel)); }

    const QTextDocument* m_doc;
    double m_twipsPerPixel;
    qreal m_defaultSize;
    bool m_defaultBold;
    bool m_defaultItalic;
    QStringList m_fonts;
    QHash<QString, int> m_fontIndex;  // lower-cased family -> index
    QList<QColor> m_colours;          // entries from 1 on
    QHash<QRgb, int> m_colourIndex;
    // Empty until the first run, which therefore states its formatting in full.
    std::optional<RunState> m_state;  // what the reader has been told so far
    QString m_body;
};

// Returns the index of a family, adding it when new. Families differing only in case share an
// entry, and the spelling met first goes into the font table.
int Writer::fontIndex(const QString& family)
{
    const QString key = family.toLower();
    auto it = m_fontIndex.constFind(key);
    if (it != m_fontIndex.constEnd()) return it.value();
    m_fonts.append(family);
    return *m_fontIndex.insert(key, int(m_fonts.size()) - 1);
}

// Entry 0 is the automatic colour and is not in m_colours, so the size after appending is the new
// index: the first colour gets 1. rgb() ignores opacity, so shades differing only in alpha share
// an entry.
int Writer::colourIndex(const QTextCharFormat& format)
{
    if (format.foreground().style() == Qt::NoBrush) return 0;  // automatic
    const QRgb rgb = format.foreground().color().rgb();
    auto it = m_colourIndex.constFind(rgb);
    if (it != m_colourIndex.constEnd()) return it.value();
    m_colours.append(QColor(rgb));
    return *m_colourIndex.insert(rgb, int(m_colours.size()));
}

// Works out the run's full formatting, then writes control words only for what changed since the
// last run. Going from plain to bold, for instance, adds just "\b " before the text.
void Writer::writeRun(const QTextCharFormat& format, QStringView text)
{
    RunState s;
    const bool greek = GreekFont::isGreekFormat(format);
    if (greek) {
        s.font = fontIndex(GreekFont::fontName());
    } else {
        const QStringList families = format.fontFamilies().toStringList();
        s.font = families.isEmpty() || families.first().isEmpty() ? 0 : fontIndex(families.first());
    }
    const qreal size = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : m_defaultSize;
    // \fs counts half points, so 10.5 points become 21.
    s.halfPoints = int(std::lround(size * 2));
    s.colour = colourIndex(format);
    // Properties the run doesn't set come from the default font, because the RTF reader knows
    // nothing of that font's weight or slant.
    s.bold = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() >= QFont::DemiBold : m_defaultBold;
    s.italic = format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : m_defaultItalic;
    s.underline = format.fontUnderline();
    s.strike = format.fontStrikeOut();

    const qsizetype before = m_body.size();
    const bool all = !m_state;
    const RunState old = m_state.value_or(RunState{});
    auto flag = [&](bool now, bool was, const char* on, const char* off) {
        if (all || now != was) m_body += QLatin1String(now ? on : off);
    };
    if (all || s.font != old.font) m_body += QLatin1String("\\f") + QString::number(s.font);
    if (all || s.halfPoints != old.halfPoints) m_body += QLatin1String("\\fs") + QString::number(s.halfPoints);
    if (all || s.colour != old.colour) m_body += QLatin1String("\\cf") + QString::number(s.colour);
    flag(s.bold, old.bold, "\\b", "\\b0");
    flag(s.italic, old.italic, "\\i", "\\i0");
    flag(s.underline, old.underline, "\\ul", "\\ulnone");
    flag(s.strike, old.strike, "\\strike", "\\strike0");
    // Ends the last control word, so that text starting with a digit isn't read as its number.
    // When no word was written, a space would show up as text.
    if (m_body.size() != before) m_body += u' ';
    // Stays valid across paragraphs, as \pard resets paragraph formatting but not character
    // formatting.
    m_state = s;
    appendEscaped(m_body, greek ? QStringView(GreekFont::toLatin(text.toString())) : text);
}

QString Writer::write(int from, int to)
{
    const int end = m_doc->characterCount() - 1;  // past the last character
    // The upper bound is settled first, because from is then clamped against it.
    if (to < 0 || to > end) to = end;
    from = std::clamp(from, 0, to);

    for (QTextBlock block = m_doc->findBlock(from); block.isValid(); block = block.next()) {
        const int start = block.position();
        const int stop = start + block.length() - 1;  // the paragraph's end
        // A range ending right at the start of a paragraph takes in the break before it but not
        // the paragraph itself. An empty range there still writes the paragraph's indents.
        if (start > to || (start == to && start != from)) break;
        const QTextBlockFormat bf = block.blockFormat();
        m_body += QLatin1String("\\pard");
        const int left = twips(bf.leftMargin());
        const int first = twips(bf.textIndent());
        const int right = twips(bf.rightMargin());
        // Zero indents can be left out because \pard has just reset them.
        if (left) m_body += QLatin1String("\\li") + QString::number(left);
        if (first) m_body += QLatin1String("\\fi") + QString::number(first);
        if (right) m_body += QLatin1String("\\ri") + QString::number(right);
        m_body += u' ';
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Clips the fragment to the range: one at position 5 with length 10, cut to 8..12,
            // yields 4 characters from offset 3.
            const int fs = std::max(fragment.position(), from);
            const int fe = std::min(fragment.position() + fragment.length(), to);
            if (fs >= fe) continue;
            writeRun(fragment.charFormat(), QStringView(fragment.text()).mid(fs - fragment.position(), fe - fs));
        }
        // The range stops before this paragraph's separator, so no \par is due.
        if (stop >= to) break;
        m_body += QLatin1String("\\par\n");
    }

    QString out = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl");
    for (int i = 0; i < m_fonts.size(); ++i) {
        QString name = m_fonts[i];
        // A semicolon ends the name in a font table entry.
        name.remove(u';');
        out += QLatin1String("{\\f") + QString::number(i) + QLatin1String("\\fnil ");
        appendEscaped(out, name);
        out += QLatin1String(";}");
    }
    // The lone semicolon is the empty entry 0, the automatic colour.
    out += QLatin1String("}{\\colortbl ;");
    for (const QColor& c : m_colours)
        out += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue());
    out += QLatin1String("}\n");
    out += m_body;
    out += QLatin1String("}\n");
    return out;
}

}  // namespace

QString RtfWriter::write(const QTextDocument* doc, int from, int to) { return Writer(doc).write(from, to); }

// Replaces characters one for one and adds one separator between paragraphs, which keeps string
// indexes equal to document positions.
QString RtfWriter::plainText(const QTextDocument* doc)
{
    QString out;
    out.reserve(doc->characterCount());
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        if (block != doc->begin()) out += u'\r';
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const qsizetype at = out.size();
            out += fragment.text();
            const bool greek = GreekFont::isGreekFormat(fragment.charFormat());
            for (qsizetype i = at; i < out.size(); ++i) {
                // Tested before the Greek case, so a line break inside a Greek run still becomes a
                // vertical tab.
                if (out[i] == QChar::LineSeparator) out[i] = u'\v';
                else if (greek) out[i] = GreekFont::toLatin(out[i]);
            }
        }
    }
    return out;
}

// Counts braces up to the one closing the first group: "{a}}" gives "{a}", and "{a{b" gives
// "{a{b}}". Text with no opening brace comes back unchanged.
QString RtfWriter::balanced(QStringView rtf)
{
    int depth = 0;
    bool opened = false;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const QChar c = rtf[i];
        if (c == u'\\') {
            // Skipping the character after a backslash keeps escaped braces out of the count.
            ++i;  // \{ \} \\ and the first letter of a word
        } else if (c == u'{') {
            ++depth;
            opened = true;
        } else if (c == u'}' && depth > 0) {
            if (--depth == 0) return rtf.left(i + 1).toString();
        }
    }
    QString out = rtf.toString();
    if (opened) out += QString(depth, u'}');
    return out;
}

QByteArray RtfWriter::toFileBytes(QStringView rtf)
{
    QByteArray out;
    out.reserve(rtf.size());
    QString escape;
    for (QChar ch : rtf) {
        if (ch.unicode() < 0x80) {
            out += char(ch.unicode());
        } else {
            escape.clear();
            appendUnicodeEscape(escape, ch.unicode());
            out += escape.toLatin1();
        }
    }
    return out;
}
