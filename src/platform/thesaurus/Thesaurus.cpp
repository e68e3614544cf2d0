/*
 * Looks words up in a MyThes thesaurus and returns each stored sense as its terms plus a bare part
 * of speech. One process-wide State holds the chosen file names, the open MyThes object and its
 * text encoding. A lookup first goes through ensureOpen(), which picks the file pair and reopens
 * only when that pair has changed, then encodes the key, asks MyThes and decodes the answer into
 * Qt strings.
 */
#include "platform/thesaurus/Thesaurus.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cstdio>  // mythes.hxx uses FILE without including it
#include <memory>
#include <mythes.hxx>

namespace {
struct State {
    QString overrideIndex, overrideData;  // set by setDataFiles
    QString openIndex, openData;          // the pair behind `thes`
    std::unique_ptr<MyThes> thes;
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    int opens = 0;
};

State& state()
{
    static State s;
    return s;
}

bool isReadableFile(const QString& path)
{
    QFileInfo fi(path);
    return !path.isEmpty() && fi.isFile() && fi.isReadable();
}

// Opens the current pair unless it is open already; false when it can't.
bool ensureOpen()
{
    State& s = state();
    QString idx = s.overrideIndex, dat = s.overrideData;
    if (idx.isEmpty() || dat.isEmpty()) std::tie(idx, dat) = Thesaurus::installedDataFiles();
    // Without an override the installed pair is searched for again at each call, so a changed
    // installation is noticed; the pair is compared by name only and stays open when it matches.
    if (s.thes && idx == s.openIndex && dat == s.openData) return true;

    s.thes.reset();
    s.openIndex.clear();
    s.openData.clear();
    // MyThes reports a missing file on stderr only; test first so nothing is printed.
    if (!isReadableFile(idx) || !isReadableFile(dat)) return false;
    // Counted before the index proves usable, so an attempt that ends at a missing encoding counts
    // too.
    ++s.opens;
    auto thes = std::make_unique<MyThes>(QFile::encodeName(idx).constData(), QFile::encodeName(dat).constData());
    const char* enc = thes->get_th_encoding();
    if (!enc) return false;  // unreadable index
    auto e = QStringConverter::encodingForName(enc);
    s.encoding = e ? *e : QStringConverter::Latin1;
    s.thes = std::move(thes);
    s.openIndex = idx;
    s.openData = dat;
    return true;
}
}  // namespace

void Thesaurus::setDataFiles(const QString& indexFile, const QString& dataFile)
{
    State& s = state();
    s.overrideIndex = indexFile;
    s.overrideData = dataFile;
}

std::pair<QString, QString> Thesaurus::installedDataFiles()
{
    QStringList folders;
    for (const QString& base : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << base + QStringLiteral("/mythes") << base + QStringLiteral("/myspell/dicts");
    folders << QStringLiteral("/usr/share/mythes") << QStringLiteral("/usr/share/myspell/dicts");
    folders.removeDuplicates();
    for (const QString& folder : folders) {
        // The folder decides before the name: a th_en_US in an earlier folder wins over a
        // th_en_US_v2 in a later one.
        for (const char* name : {"th_en_US_v2", "th_en_US"}) {
            const QString stem = QDir(folder).filePath(QString::fromLatin1(name));
            const QString idx = stem + QStringLiteral(".idx"), dat = stem + QStringLiteral(".dat");
            if (isReadableFile(idx) && isReadableFile(dat)) return {idx, dat};
        }
    }
    return {};
}

int Thesaurus::openCount() { return state().opens; }

std::optional<std::vector<Thesaurus::Sense>> Thesaurus::lookup(const QString& key)
{
    if (!ensureOpen()) return std::nullopt;
    State& s = state();
    std::vector<Sense> senses;
    QStringEncoder encode(s.encoding);
    const QByteArray k = encode(key);
    // The limit is in encoded bytes, not characters; an empty or overlong key is answered like a
    // word that isn't found.
    if (k.isEmpty() || k.size() >= MAX_WD_LEN) return senses;

    mentry* entries = nullptr;
    const int n = s.thes->Lookup(k.constData(), int(k.size()), &entries);
    QStringDecoder decode(s.encoding);
    for (int i = 0; i < n; ++i) {
        const mentry& m = entries[i];
        Sense sense;
        for (int j = 0; j < m.count; ++j) sense.terms << decode(QByteArray(m.psyns[j]));
        // The definition is the part of speech, a blank and the first term.
        QString defn = m.defn ? decode(QByteArray(m.defn)) : QString();
        // With "(noun) passion" and the first term "passion", the chop leaves "(noun) ", trimming
        // gives "(noun)" and taking off the brackets "noun"; without the trim the closing bracket
        // wouldn't be last.
        if (!sense.terms.isEmpty() && defn.endsWith(sense.terms.first()))
            defn.chop(sense.terms.first().size());
        defn = defn.trimmed();
        if (defn.startsWith(QLatin1Char('(')) && defn.endsWith(QLatin1Char(')'))) defn = defn.mid(1, defn.size() - 2);
        sense.partOfSpeech = defn.trimmed();
        senses.push_back(std::move(sense));
    }
    // Frees what the decoded copies above were made from, so it must come after the loop.
    if (entries) s.thes->CleanUpAfterLookup(&entries, n);
    return senses;
}
