/*
 * Turns sections of key=value pairs into text and back, keeping the order of sections and keys.
 * toText puts the header first and escapes the values; fromText splits at line breaks, undoes the
 * escapes and gives nothing at the first bad line instead of a partial result. write and read add
 * the file access around these two. Lookups run from the front and respect case, so the first of
 * several equal keys counts.
 */
#include "platform/controls/SectionFile.h"

#include "platform/services/FileSystem.h"

#include <QStringList>

bool SectionFile::Section::has(const QString& key) const
{
    for (const auto& kv : values)
        if (kv.first == key) return true;
    return false;
}

QString SectionFile::Section::value(const QString& key, const QString& fallback) const
{
    for (const auto& kv : values)
        if (kv.first == key) return kv.second;
    return fallback;
}

void SectionFile::Section::set(const QString& key, const QString& value)
{
    for (auto& kv : values)
        if (kv.first == key) {
            kv.second = value;
            return;
        }
    values.append({key, value});
}

// The reference points into the list and holds only until another section is added, which may move
// the elements.
SectionFile::Section& SectionFile::addSection(const QString& name)
{
    sections.append(Section{name, {}});
    return sections.last();
}

QString SectionFile::escape(const QString& value)
{
    QString out;
    out.reserve(value.size());
    // A single pass, so a backslash added by one escape isn't escaped again. Line breaks have to
    // go because fromText splits the text at them before it looks at values.
    for (QChar c : value) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default: out += c;
        }
    }
    return out;
}

std::optional<QString> SectionFile::unescape(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != QLatin1Char('\\')) {
            out += c;
            continue;
        }
        // A backslash at the very end has nothing to escape and spoils the value, as does an
        // unknown letter below.
        if (++i >= value.size()) return std::nullopt;
        switch (value.at(i).unicode()) {
        case '\\': out += QLatin1Char('\\'); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case 't': out += QLatin1Char('\t'); break;
        default: return std::nullopt;
        }
    }
    return out;
}

namespace {
void writeValues(QString& out, const SectionFile::Section& s)
{
    for (const auto& kv : s.values) {
        out += kv.first;
        out += QLatin1Char('=');
        out += SectionFile::escape(kv.second);
        out += QLatin1Char('\n');
    }
}
}  // namespace

QString SectionFile::toText() const
{
    QString out;
    writeValues(out, header);
    for (const Section& s : sections) {
        out += QLatin1Char('\n');
        out += QLatin1Char('[') + s.name + QLatin1String("]\n");
        writeValues(out, s);
    }
    return out;
}

std::optional<SectionFile> SectionFile::fromText(const QString& text)
{
    SectionFile file;
    Section* current = &file.header;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        // Accepts lines that end in CR LF. escape writes a carriage return within a value as an
        // escape, so this one belongs to the line ending.
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) continue;
        if (trimmed.startsWith(QLatin1Char('['))) {
            // "[]" has 2 characters and is refused, having no room for a name.
            if (!trimmed.endsWith(QLatin1Char(']')) || trimmed.size() < 3) return std::nullopt;
            current = &file.addSection(trimmed.mid(1, trimmed.size() - 2).trimmed());
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // -1 means there is no "=", 0 that nothing stands before it. The first "=" separates, so
        // "a=b=c" gives the key a and the value b=c.
        if (eq <= 0) return std::nullopt;
        const QString key = line.left(eq).trimmed();
        if (key.isEmpty()) return std::nullopt;
        // Cut from the untrimmed line, so that blanks around the value survive.
        auto value = unescape(line.mid(eq + 1));
        if (!value) return std::nullopt;
        // Appended without a search, so a repeated key stays in the list and is written out again
        // by toText.
        current->values.append({key, *value});
    }
    return file;
}

bool SectionFile::write(const QString& path) const { return FileSystem::writeText(path, toText()); }

std::optional<SectionFile> SectionFile::read(const QString& path)
{
    bool ok = false;
    const QString text = FileSystem::readText(path, &ok);
    if (!ok) return std::nullopt;
    return fromText(text);
}
