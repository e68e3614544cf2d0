#include "OsisText.h"

namespace {

// Stand for a word break left by removed markup until the text is done:
// structural markup, and an element dropped with its content.
constexpr QChar softBreak(u'\x1f');
constexpr QChar dropBreak(u'\x1e');

constexpr QChar pilcrow(u'\u00b6');

// The divine name is printed in capitals wherever the source marks it,
// whatever markup encloses it; a possessive ending ("LORD’s") keeps its case.
class DivineName {
public:
    void open()
    {
        ++m_depth;
        m_afterApostrophe = false;
    }
    void close()
    {
        if (m_depth > 0) --m_depth;
    }
    QChar shape(QChar c)
    {
        if (m_depth == 0) return c;
        if (c == u'\'' || c == u'\u2019') {
            m_afterApostrophe = true;
            return c;
        }
        if (!c.isLetter()) {
            m_afterApostrophe = false;
            return c;
        }
        return m_afterApostrophe ? c : c.toUpper();
    }

private:
    int m_depth = 0;
    bool m_afterApostrophe = false;
};

// A character code of the USFM markup some modules keep inside their OSIS
// text: "\nd " opens the divine name, "\nd*" closes it, "\+nd" the same
// nested. The codes go; a blank after an opening code belongs to it.
struct CharacterCode {
    QStringView name;      // empty: not a code, the backslash is text
    bool closing = false;
    qsizetype end = 0;     // the position after the code
};

CharacterCode parseCharacterCode(QStringView s, qsizetype pos)
{
    CharacterCode code;
    qsizetype i = pos + 1;
    if (i < s.size() && s[i] == u'+') ++i;
    const qsizetype first = i;
    while (i < s.size() && s[i].unicode() < 128 && s[i].isLetter()) ++i;
    if (i == first) return code;
    code.name = s.mid(first, i - first);
    while (i < s.size() && s[i].isDigit()) ++i;  // a level, as in "\q2"
    if (i < s.size() && s[i] == u'*') {
        code.closing = true;
        ++i;
    } else if (i < s.size() && s[i] == u' ') {
        ++i;
    }
    code.end = i;
    return code;
}

bool isDroppedElement(QStringView name)
{
    return name == u"note" || name == u"title" || name == u"speaker";
}

// Markup around words that must not separate them from their punctuation.
bool isInlineElement(QStringView name)
{
    static const char16_t* const names[] = {
        u"w", u"transChange", u"q", u"divineName", u"seg", u"foreign", u"hi", u"name", u"rdg",
        u"inscription", u"catchWord", u"reference", u"abbr", u"mentioned", u"date", u"index",
    };
    for (const char16_t* n : names)
        if (name == QStringView(n)) return true;
    return false;
}

struct Tag {
    QStringView name;
    bool closing = false;
    bool selfClosing = false;
    QStringView text;  // the whole tag without its angle brackets
};

// The tag that starts at `pos` (a '<'); `end` gets the position after its '>'.
Tag parseTag(QStringView s, qsizetype pos, qsizetype* end)
{
    Tag tag;
    qsizetype i = pos + 1;
    QChar quote;
    while (i < s.size()) {
        QChar c = s[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            break;
        }
        ++i;
    }
    *end = i < s.size() ? i + 1 : s.size();
    QStringView inner = s.mid(pos + 1, i - pos - 1);
    tag.text = inner;
    if (inner.startsWith(u'/')) {
        tag.closing = true;
        inner = inner.mid(1);
    }
    if (inner.endsWith(u'/')) {
        tag.selfClosing = true;
        inner.chop(1);
    }
    qsizetype n = 0;
    while (n < inner.size() && !inner[n].isSpace()) ++n;
    tag.name = inner.left(n);
    return tag;
}

QStringView attribute(QStringView tagText, QStringView name)
{
    qsizetype from = 0;
    while (true) {
        qsizetype at = tagText.indexOf(name, from);
        if (at < 0) return {};
        qsizetype eq = at + name.size();
        bool startsWord = at > 0 && tagText[at - 1].isSpace();
        if (startsWord && eq + 1 < tagText.size() && tagText[eq] == u'=' &&
            (tagText[eq + 1] == u'"' || tagText[eq + 1] == u'\'')) {
            QChar quote = tagText[eq + 1];
            qsizetype close = tagText.indexOf(quote, eq + 2);
            if (close < 0) return {};
            return tagText.mid(eq + 2, close - eq - 2);
        }
        from = at + 1;
    }
}

// The end of a book division (<div ... eID="..." type="book"/>) or the
// start of a glossary: the verse text stops here.
bool endsTheText(const Tag& tag)
{
    if (tag.name != u"div") return false;
    QStringView type = attribute(tag.text, u"type");
    if (type == u"book") return !attribute(tag.text, u"eID").isEmpty() || tag.closing;
    return type == u"glossary";
}

// Appends the entity at `pos` (an '&') decoded; returns the position after it.
qsizetype appendEntity(QStringView s, qsizetype pos, QString& out)
{
    qsizetype semi = s.indexOf(u';', pos);
    if (semi < 0 || semi - pos > 10) {
        out += u'&';
        return pos + 1;
    }
    QStringView name = s.mid(pos + 1, semi - pos - 1);
    if (name == u"amp") out += u'&';
    else if (name == u"lt") out += u'<';
    else if (name == u"gt") out += u'>';
    else if (name == u"quot") out += u'"';
    else if (name == u"apos") out += u'\'';
    else if (name.startsWith(u'#')) {
        bool ok = false;
        uint code = name.startsWith(u"#x") || name.startsWith(u"#X") ? name.mid(2).toUInt(&ok, 16)
                                                                      : name.mid(1).toUInt(&ok, 10);
        if (!ok || code == 0 || code > 0x10FFFF) {
            out += s.mid(pos, semi - pos + 1);
        } else {
            char32_t c = code;
            out += QString::fromUcs4(&c, 1);
        }
    } else {
        out += s.mid(pos, semi - pos + 1);  // not one of XML's own: leave it as written
    }
    return semi + 1;
}

bool closesPunctuation(QChar c)
{
    return QStringView(u",.;:!?)]}\u2019\u201d\u00bb\u2026").contains(c);
}

bool opensPunctuation(QChar c)
{
    return QStringView(u"([{\u201c\u2018\u00ab\u00bf\u00a1").contains(c);
}

}  // namespace

QString OsisText::plainText(QStringView osis)
{
    QString raw;
    raw.reserve(osis.size());
    int dropDepth = 0;
    DivineName divine;
    qsizetype i = 0;
    while (i < osis.size()) {
        QChar c = osis[i];
        if (c == u'<') {
            qsizetype end = 0;
            Tag tag = parseTag(osis, i, &end);
            i = end;
            if (endsTheText(tag)) break;
            if (isDroppedElement(tag.name)) {
                if (tag.selfClosing) {
                    // an empty note or a title milestone
                } else if (tag.closing) {
                    if (dropDepth > 0) --dropDepth;
                } else {
                    ++dropDepth;
                }
                raw += dropBreak;
            } else if (dropDepth == 0 && tag.name == u"divineName") {
                if (!tag.selfClosing) tag.closing ? divine.close() : divine.open();
            } else if (dropDepth == 0 && !isInlineElement(tag.name)) {
                raw += softBreak;
            }
            continue;
        }
        if (dropDepth > 0) {
            ++i;
            continue;
        }
        if (c == u'\\') {
            CharacterCode code = parseCharacterCode(osis, i);
            if (!code.name.isEmpty()) {
                if (code.name == u"nd") code.closing ? divine.close() : divine.open();
                i = code.end;
                continue;
            }
        }
        if (c == u'&') {
            const qsizetype from = raw.size();
            i = appendEntity(osis, i, raw);
            for (qsizetype k = from; k < raw.size(); ++k) raw[k] = divine.shape(raw[k]);
            continue;
        }
        if (c == pilcrow) {
            raw += pilcrow;
            raw += u' ';  // the mark stands before its paragraph's first word
            ++i;
            continue;
        }
        raw += divine.shape(c);
        ++i;
    }

    // Word breaks: a blank where text would otherwise run together, none
    // where a dropped note stood before punctuation.
    QString out;
    out.reserve(raw.size());
    auto isGap = [](QChar c) { return c == softBreak || c == dropBreak || c.isSpace(); };
    for (qsizetype k = 0; k < raw.size();) {
        if (!isGap(raw[k])) {
            out += raw[k++];
            continue;
        }
        bool space = false, dropped = false;
        while (k < raw.size() && isGap(raw[k])) {
            space = space || raw[k].isSpace();
            dropped = dropped || raw[k] == dropBreak;
            ++k;
        }
        if (out.isEmpty() || k >= raw.size()) continue;
        const QChar before = out.back(), after = raw[k];
        if (dropped && closesPunctuation(after)) continue;
        if (space || (!closesPunctuation(after) && !opensPunctuation(before))) out += u' ';
    }
    return out;
}

QString OsisText::collapseBlanks(QStringView text)
{
    QString out;
    out.reserve(text.size());
    bool blank = false;
    for (QChar c : text) {
        if (c.isSpace()) {
            blank = !out.isEmpty();
            continue;
        }
        if (blank) out += u' ';
        blank = false;
        out += c;
    }
    return out;
}
