/*
 * Reads a harmony of the Gospels from a JavaScript object literal without running any JavaScript.
 * Parser turns the text into a tree of Value, accepting only strings, lists and objects, and
 * reports syntax errors with line and column. HarmonyReader::parse() then checks that the tree is
 * an object of sections, each a list of stories with known keys, and copies it into the result.
 * Both stages throw BuildError at the first problem, so no partial result is returned.
 */
#include "HarmonyReader.h"

#include "BuildError.h"

#include <QFile>
#include <utility>

namespace {

// A value of the literal: text, list or object (keys in source order).
struct Value {
    // Tells which of the three fields below is filled; the other two stay empty.
    enum Kind { Text, List, Object } kind = Text;
    QString text;
    std::vector<Value> items;
    std::vector<std::pair<QString, Value>> members;
};

class Parser {
public:
    Parser(const QString& text, const QString& name) : m_text(text), m_name(name) {}

    // Takes the whole text as one literal: after it, one semicolon and blanks may follow, and
    // anything else is an error.
    Value document()
    {
        skipBlanks();
        // The module's one statement: "export const <name> =" may stand
        // before the literal.
        if (peekWord() == QLatin1String("export")) {
            expectWord(QStringLiteral("export"));
            expectWord(QStringLiteral("const"));
            identifier();
            expect(QLatin1Char('='));
        }
        Value v = value();
        skipBlanks();
        if (!atEnd() && peek() == QLatin1Char(';')) {
            ++m_pos;
            skipBlanks();
        }
        if (!atEnd()) fail(QStringLiteral("text after the object literal"));
        return v;
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    // At the end this gives a null character, which matches none of the characters the parser
    // looks for, so callers can compare without testing atEnd() first.
    QChar peek() const { return atEnd() ? QChar() : m_text.at(m_pos); }

    // The position is worked out only when needed, by counting from the start of the text. Both
    // numbers begin at 1: in "a", line break, "bx" the x is at 2:2.
    [[noreturn]] void fail(const QString& what) const
    {
        int line = 1, column = 1;
        for (int i = 0; i < m_pos && i < m_text.size(); ++i) {
            if (m_text.at(i) == QLatin1Char('\n')) {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        // Shows at most 12 characters, cut at the line's end, so the message stays on one line.
        QString found = atEnd() ? QStringLiteral("the end of the file")
                                : QStringLiteral("'%1'").arg(m_text.mid(m_pos, 12).split(QLatin1Char('\n')).first());
        throw BuildError(QStringLiteral("%1:%2:%3: not a plain object literal: %4 (found %5)")
                             .arg(m_name)
                             .arg(line)
                             .arg(column)
                             .arg(what, found));
    }

    // A byte order mark counts as a blank. Comments do not, so a "//" in the source is refused.
    void skipBlanks()
    {
        while (!atEnd()) {
            QChar c = peek();
            if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')
                || c == QChar(0xFEFF))
                ++m_pos;
            else
                break;
        }
    }

    static bool identifierStart(QChar c) { return c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char('$'); }
    static bool identifierPart(QChar c) { return identifierStart(c) || c.isDigit(); }

    // Looks ahead without moving m_pos and gives an empty text when no name character is there. It
    // takes the whole word, so "exports" is not mistaken for "export".
    QString peekWord() const
    {
        int end = m_pos;
        while (end < m_text.size() && identifierPart(m_text.at(end))) ++end;
        return m_text.mid(m_pos, end - m_pos);
    }

    // A digit may be part of a name but not begin it; peekWord() does not check this, so it is
    // tested here.
    QString identifier()
    {
        skipBlanks();
        if (atEnd() || !identifierStart(peek())) fail(QStringLiteral("a name was expected"));
        QString word = peekWord();
        m_pos += int(word.size());
        return word;
    }

    void expectWord(const QString& word)
    {
        if (identifier() != word) {
            m_pos -= int(word.size());
            fail(QStringLiteral("'%1' was expected").arg(word));
        }
    }

    void expect(QChar c)
    {
        skipBlanks();
        if (peek() != c) fail(QStringLiteral("'%1' was expected").arg(c));
        ++m_pos;
    }

    // Expects m_pos to be on the opening quote and leaves it after the closing one. The other kind
    // of quote needs no escape inside: "it's" is read as it stands.
    QString string()
    {
        QChar quote = peek();
        ++m_pos;
        QString out;
        while (true) {
            if (atEnd()) fail(QStringLiteral("a string is not closed"));
            QChar c = peek();
            if (c == quote) {
                ++m_pos;
                return out;
            }
            if (c == QLatin1Char('\n')) fail(QStringLiteral("a string runs over the end of its line"));
            if (c == QLatin1Char('\\')) {
                ++m_pos;
                // A backslash at the very end of the text yields the null character here and fails
                // like an unknown escape.
                QChar e = peek();
                if (e == QLatin1Char('\\') || e == QLatin1Char('\'') || e == QLatin1Char('"')) out += e;
                else if (e == QLatin1Char('n')) out += QLatin1Char('\n');
                else if (e == QLatin1Char('t')) out += QLatin1Char('\t');
                else fail(QStringLiteral("an escape other than \\\\, \\', \\\", \\n or \\t"));
                ++m_pos;
                continue;
            }
            out += c;
            ++m_pos;
        }
    }

    // Calls itself for list items and member values, so the nesting may go to whatever depth the
    // stack allows. Numbers, true, false and null are refused, because a value must begin with a
    // quote, "[" or "{".
    Value value()
    {
        skipBlanks();
        Value v;
        QChar c = peek();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            v.kind = Value::Text;
            v.text = string();
        } else if (c == QLatin1Char('[')) {
            v.kind = Value::List;
            ++m_pos;
            while (true) {
                // The closing bracket is looked for before an item, so an empty list and a comma
                // after the last item are accepted. In "[,]" value() meets the comma and fails.
                skipBlanks();
                if (peek() == QLatin1Char(']')) {
                    ++m_pos;
                    break;
                }
                v.items.push_back(value());
                skipBlanks();
                if (peek() == QLatin1Char(',')) ++m_pos;
                else if (peek() != QLatin1Char(']')) fail(QStringLiteral("',' or ']' was expected"));
            }
        } else if (c == QLatin1Char('{')) {
            v.kind = Value::Object;
            ++m_pos;
            while (true) {
                skipBlanks();
                if (peek() == QLatin1Char('}')) {
                    ++m_pos;
                    break;
                }
                QString key;
                if (peek() == QLatin1Char('\'') || peek() == QLatin1Char('"')) key = string();
                else if (identifierStart(peek())) key = identifier();
                else fail(QStringLiteral("a key was expected"));
                // JavaScript would let the later of two equal keys win and lose the first one's
                // text, so a repeat is an error here. The members are kept in a vector, not a map,
                // to preserve the source order.
                for (const auto& member : v.members)
                    if (member.first == key) fail(QStringLiteral("the key '%1' is given twice").arg(key));
                expect(QLatin1Char(':'));
                v.members.emplace_back(key, value());
                skipBlanks();
                if (peek() == QLatin1Char(',')) ++m_pos;
                else if (peek() != QLatin1Char('}')) fail(QStringLiteral("',' or '}' was expected"));
            }
        } else {
            fail(QStringLiteral("a string, '[' or '{' was expected"));
        }
        return v;
    }

    // A reference, not a copy: the text must outlive the parser.
    const QString& m_text;
    QString m_name;
    // Index of the next character not yet read.
    int m_pos = 0;
};

// Names the section instead of a line, because a Value does not keep its place in the text.
[[noreturn]] void wrongShape(const QString& name, const QString& what)
{
    throw BuildError(QStringLiteral("%1: %2").arg(name, what));
}

}  // namespace

std::vector<HarmonySection> HarmonyReader::parse(const QString& text, const QString& sourceName)
{
    // The temporary parser is gone after this line; the tree it returns has its own copies of the
    // texts.
    Value root = Parser(text, sourceName).document();
    if (root.kind != Value::Object) wrongShape(sourceName, QStringLiteral("the literal is not an object of sections"));

    std::vector<HarmonySection> sections;
    for (const auto& [sectionTitle, list] : root.members) {
        if (list.kind != Value::List)
            wrongShape(sourceName, QStringLiteral("section '%1' is not a list of stories").arg(sectionTitle));
        // An empty list gives a section without stories, which is kept.
        HarmonySection section;
        section.title = sectionTitle.trimmed();
        for (const Value& entry : list.items) {
            if (entry.kind != Value::Object)
                wrongShape(sourceName, QStringLiteral("section '%1' holds something that is not a story").arg(sectionTitle));
            HarmonyStory story;
            bool hasTitle = false;
            // An unknown key is an error, so a misspelt "mathew" stops the build instead of losing
            // its reference. A Gospel that is not named keeps the default of its HarmonyStory
            // field.
            for (const auto& [key, field] : entry.members) {
                if (field.kind != Value::Text)
                    wrongShape(sourceName, QStringLiteral("section '%1': the value of '%2' is not a string").arg(sectionTitle, key));
                if (key == QLatin1String("title")) {
                    story.title = field.text.trimmed();
                    hasTitle = true;
                } else if (key == QLatin1String("matthew")) story.matthew = field.text;
                else if (key == QLatin1String("mark")) story.mark = field.text;
                else if (key == QLatin1String("luke")) story.luke = field.text;
                else if (key == QLatin1String("john")) story.john = field.text;
                else wrongShape(sourceName, QStringLiteral("section '%1': unknown key '%2'").arg(sectionTitle, key));
            }
            // The title was trimmed above, so one made of blanks fails as well.
            if (!hasTitle || story.title.isEmpty())
                wrongShape(sourceName, QStringLiteral("section '%1': a story without a title").arg(sectionTitle));
            section.stories.push_back(std::move(story));
        }
        sections.push_back(std::move(section));
    }
    return sections;
}

// The path also serves as the source name, so errors found while parsing begin with it.
std::vector<HarmonySection> HarmonyReader::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw BuildError(QStringLiteral("%1: cannot be read (%2)").arg(path, file.errorString()));
    return parse(QString::fromUtf8(file.readAll()), path);
}
