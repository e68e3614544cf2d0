/*
 * Reads an application's INI file whole into memory on first use and answers later reads from that
 * cache. GetSetting, SaveSetting and DeleteSetting go through load(), which calls parse() on a
 * cache miss; the last two change the cached copy and then have write() replace the whole file.
 * The escaping done for write() and the unescaping in parse() mirror each other, so a change to
 * one side needs its match on the other. Changes made to the file from outside stay unseen until
 * reload() or setFolder() empties the cache.
 */
#include "platform/services/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

#include <map>
#include <vector>

namespace {

struct Entry {
    QString key;  // as first written
    QString value;
};
struct Section {
    QString name;
    std::vector<Entry> entries;
};
struct IniFile {
    std::vector<Section> sections;
};

QString g_folder;
std::map<QString, IniFile> g_cache;  // by lower-case application name

// Keeps a value on one line of the file: a real line break becomes a backslash and a letter, and
// the backslash itself is doubled so that the two can be told apart when read.
QString escapeValue(const QString& v)
{
    QString out;
    out.reserve(v.size());
    for (QChar c : v) {
        if (c == QLatin1Char('\\')) out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n')) out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r')) out += QStringLiteral("\\r");
        else out += c;
    }
    return out;
}

QString unescapeValue(const QString& v)
{
    QString out;
    out.reserve(v.size());
    for (int i = 0; i < v.size(); ++i) {
        QChar c = v[i];
        // A backslash that ends the text has nothing to escape and is kept as it is.
        if (c == QLatin1Char('\\') && i + 1 < v.size()) {
            QChar n = v[++i];
            if (n == QLatin1Char('n')) out += QLatin1Char('\n');
            else if (n == QLatin1Char('r')) out += QLatin1Char('\r');
            else out += n;
        } else {
            out += c;
        }
    }
    return out;
}

// Keys are trimmed when read, so blanks at either end of a key (such as
// the update notice's " 1  0") and a leading ";" are written escaped.
QString escapeKey(const QString& k)
{
    // Must come first: run after the replacements below, it would double the backslashes they add.
    QString e = escapeValue(k);
    e.replace(QLatin1Char('='), QStringLiteral("\\="));
    e.replace(QLatin1Char('['), QStringLiteral("\\["));
    QString out;
    out.reserve(e.size() + 4);
    int lead = 0;
    while (lead < e.size() && (e[lead].isSpace() || (lead == 0 && e[lead] == QLatin1Char(';')))) {
        out += QLatin1Char('\\');
        out += e[lead++];
    }
    int trail = int(e.size());
    while (trail > lead && e[trail - 1].isSpace()) --trail;
    out += QStringView(e).mid(lead, trail - lead);
    for (int i = trail; i < e.size(); ++i) {
        out += QLatin1Char('\\');
        out += e[i];
    }
    return out;
}

// The key part of a line without the blanks around it; an escaped blank
// ("\ ") belongs to the key.
QString trimmedKey(const QString& k)
{
    int b = 0;
    while (b < k.size() && k[b].isSpace()) ++b;
    int e = int(k.size());
    while (e > b && k[e - 1].isSpace()) {
        // An odd run of backslashes means that the last one escapes the blank, so trimming ends
        // there. In an even run they escape each other: after "a\\" a blank is padding, after "a\"
        // it is part of the key.
        int slashes = 0;
        for (int i = e - 2; i >= b && k[i] == QLatin1Char('\\'); --i) ++slashes;
        if (slashes % 2) break;
        --e;
    }
    return k.mid(b, e - b);
}

IniFile parse(const QString& path)
{
    IniFile ini;
    QFile f(path);
    // A file that can't be opened, such as one not yet written, gives an empty set, and GetSetting
    // then returns its defaults.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return ini;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    Section* current = nullptr;
    while (!in.atEnd()) {
        QString line = in.readLine();
        QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char(';'))) continue;
        // A key that begins with "[" can't be taken for a section here, because escapeKey puts a
        // backslash before it.
        if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
            QString name = unescapeValue(t.mid(1, t.size() - 2));
            current = nullptr;
            // A section that turns up again, in whatever case, continues the earlier one, so names
            // stay unique in the list.
            for (auto& s : ini.sections)
                if (s.name.compare(name, Qt::CaseInsensitive) == 0) current = &s;
            if (!current) {
                ini.sections.push_back({name, {}});
                // Taken after push_back, which may move the sections and leave older pointers
                // dangling.
                current = &ini.sections.back();
            }
            continue;
        }
        // Finds the first "=" that isn't escaped by stepping over the character after each
        // backslash: "a\=b=c" splits into the key "a=b" and the value "c".
        int eq = -1;
        for (int i = 0; i < line.size(); ++i) {
            if (line[i] == QLatin1Char('\\')) { ++i; continue; }
            if (line[i] == QLatin1Char('=')) { eq = i; break; }
        }
        if (eq <= 0 || !current) continue;
        QString key = unescapeValue(trimmedKey(line.left(eq)));
        // Taken from the untrimmed line, so blanks around a value survive.
        QString value = unescapeValue(line.mid(eq + 1));
        bool found = false;
        for (auto& e : current->entries)
            if (e.key.compare(key, Qt::CaseInsensitive) == 0) { e.value = value; found = true; }
        if (!found) current->entries.push_back({key, value});
    }
    return ini;
}

// Rebuilds the file from the sections alone; comment lines were skipped by parse() and are not
// carried over.
void write(const QString& path, const IniFile& ini)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) return;
    QTextStream out(&f);
    out.setEncoding(QStringConverter::Utf8);
    for (const auto& s : ini.sections) {
        // A section whose last key was deleted disappears from the file.
        if (s.entries.empty()) continue;
        QString name = escapeValue(s.name);
        name.replace(QLatin1Char(']'), QStringLiteral("\\]"));
        out << '[' << name << "]\n";
        for (const auto& e : s.entries) out << escapeKey(e.key) << '=' << escapeValue(e.value) << '\n';
        out << '\n';
    }
    // The stream holds text back in its own buffer, which must reach the file before commit() puts
    // the new file in place of the old one. Until then the old file is untouched.
    out.flush();
    f.commit();
}

// The reference points into g_cache: it stays valid while other applications are loaded, but not
// past reload() or setFolder().
IniFile& load(const QString& app)
{
    QString k = app.toLower();
    auto it = g_cache.find(k);
    if (it == g_cache.end()) it = g_cache.emplace(k, parse(SettingsStore::fileFor(app))).first;
    return it->second;
}

}  // namespace

QString SettingsStore::appName()
{
    QString exe = QCoreApplication::applicationFilePath();
    if (exe.isEmpty()) return QStringLiteral("scrivela");
    return QFileInfo(exe).completeBaseName();
}

void SettingsStore::setFolder(const QString& f)
{
    g_folder = f;
    // What is cached was read from the previous folder.
    g_cache.clear();
}

QString SettingsStore::folder()
{
    if (!g_folder.isEmpty()) return g_folder;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString SettingsStore::fileFor(const QString& app)
{
    QString name = app.isEmpty() ? QStringLiteral("scrivela") : app;
    // Keeps the name a single file in the folder: "a/b" gives "a_b.ini".
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QDir(folder()).filePath(name + QStringLiteral(".ini"));
}

void SettingsStore::reload() { g_cache.clear(); }

QString SettingsStore::GetSetting(const QString& app, const QString& section, const QString& key,
                                  const QString& defaultValue)
{
    const IniFile& ini = load(app);
    for (const auto& s : ini.sections) {
        if (s.name.compare(section, Qt::CaseInsensitive) != 0) continue;
        for (const auto& e : s.entries)
            if (e.key.compare(key, Qt::CaseInsensitive) == 0) return e.value;
    }
    return defaultValue;
}

void SettingsStore::SaveSetting(const QString& app, const QString& section, const QString& key,
                                const QString& value)
{
    IniFile& ini = load(app);
    Section* sec = nullptr;
    for (auto& s : ini.sections)
        if (s.name.compare(section, Qt::CaseInsensitive) == 0) sec = &s;
    if (!sec) {
        ini.sections.push_back({section, {}});
        sec = &ini.sections.back();
    }
    bool found = false;
    for (auto& e : sec->entries)
        if (e.key.compare(key, Qt::CaseInsensitive) == 0) { e.value = value; found = true; }
    if (!found) sec->entries.push_back({key, value});
    write(fileFor(app), ini);
}

void SettingsStore::DeleteSetting(const QString& app, const QString& section, const QString& key)
{
    IniFile& ini = load(app);
    for (auto it = ini.sections.begin(); it != ini.sections.end(); ++it) {
        if (it->name.compare(section, Qt::CaseInsensitive) != 0) continue;
        // Without a key the whole section goes.
        if (key.isEmpty()) {
            ini.sections.erase(it);
        } else {
            auto& en = it->entries;
            for (auto e = en.begin(); e != en.end();) {
                if (e->key.compare(key, Qt::CaseInsensitive) == 0) e = en.erase(e);
                else ++e;
            }
        }
        // Needed after erase(), which invalidates the iterator; names are unique, so no second
        // match is lost.
        break;
    }
    write(fileFor(app), ini);
}

QString GetSetting(const QString& section, const QString& key, const QString& defaultValue)
{
    return SettingsStore::GetSetting(SettingsStore::appName(), section, key, defaultValue);
}

void SaveSetting(const QString& section, const QString& key, const QString& value)
{
    SettingsStore::SaveSetting(SettingsStore::appName(), section, key, value);
}
