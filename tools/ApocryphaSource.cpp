/*
 * Collects the verses of fifteen books from numbered text files and two web pages into one list
 * sorted by book, chapter and verse. Text files go through a line parser, pages through an XML
 * reader that also hands back paragraphs without verse numbers. All bodies are then normalised and
 * run through a fixed table of repairs, in that order, because the repairs match exact text.
 * Anything unexpected in the input throws BuildError, so a partial list is not returned.
 */
#include "ApocryphaSource.h"

#include "BuildError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>

namespace {

// The index is the book number. The readers of verse files skip a book whose name is empty; book
// 11 is read from a page instead.
const char* const kVerseFiles[16] = {
    "",            "1_esdras.txt", "2_esdras.txt", "gkesther.txt", "1_mac.txt", "2_mac.txt",
    "tobit.txt",   "judith.txt",   "wisdom.txt",   "sirach.txt",   "baruch.txt", "",
    "susanna.txt", "azar.txt",     "man.txt",      "bel.txt",
};
constexpr int kJeremiah = 11;
constexpr int kSirach = 9;
constexpr int kManasseh = 14;
const QString kEpistlePage = QStringLiteral("BAR06.htm");
const QString kSirachPage = QStringLiteral("SIR01.htm");

QString readUtf8(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw BuildError(QStringLiteral("%1: cannot be read").arg(path));
    QString text = QString::fromUtf8(file.readAll());
    // A byte order mark left in front would hide the "[" that the verse parser demands at the
    // start of the first line.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

// The pointer leads into the list itself, so edits through it stick. Don't use it after the list
// has grown or been sorted.
SourceVerse* findVerse(SourceVerses& verses, int book, int chapter, int verse)
{
    for (SourceVerse& v : verses)
        if (v.book == book && v.chapter == chapter && v.verse == verse) return &v;
    return nullptr;
}

void sortByReference(SourceVerses& verses)
{
    std::stable_sort(verses.begin(), verses.end(), [](const SourceVerse& a, const SourceVerse& b) {
        return std::tie(a.book, a.chapter, a.verse) < std::tie(b.book, b.chapter, b.verse);
    });
}

}  // namespace

ApocryphaSource::ApocryphaSource(const QString& textFolder, const QString& pageFolder)
    : m_textFolder(textFolder), m_pageFolder(pageFolder)
{
}

QString ApocryphaSource::verseFileName(int book)
{
    // The range check guards the array. A number outside 1-15 gives an empty name, just like a
    // book without a verse file.
    return book >= 1 && book <= 15 ? QString::fromLatin1(kVerseFiles[book]) : QString();
}

QStringList ApocryphaSource::missingFiles() const
{
    // Gathers all absent paths, where read() would stop at the first one.
    QStringList missing;
    for (int book = 1; book <= 15; ++book) {
        const QString name = verseFileName(book);
        if (!name.isEmpty() && !QFileInfo(QDir(m_textFolder).filePath(name)).isFile())
            missing << QDir(m_textFolder).filePath(name);
    }
    for (const QString& page : {kEpistlePage, kSirachPage})
        if (!QFileInfo(QDir(m_pageFolder).filePath(page)).isFile()) missing << QDir(m_pageFolder).filePath(page);
    return missing;
}

QString ApocryphaSource::normalised(const QString& text)
{
    QString t = text;
    t.replace(QChar(0x2019), QLatin1Char('\''));
    // Without Unicode properties "\s" doesn't match a no-break space, so it must become a plain
    // blank before runs of blanks are collapsed.
    t.replace(QChar(0x00A0), QLatin1Char(' '));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    t.replace(blanks, QStringLiteral(" "));
    return t.trimmed();
}

SourceVerses ApocryphaSource::parseVerseFile(const QString& text, int book, const QString& fileName)
{
    static const QRegularExpression reference(QStringLiteral("\\[(\\d+):(\\d+)\\]"));
    // Keyed by reference: a verse given again keeps its last text.
    std::map<std::pair<int, int>, QString> byReference;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty()) continue;
        if (!line.startsWith(QLatin1Char('[')))
            throw BuildError(QStringLiteral("%1 line %2: not a numbered verse").arg(fileName).arg(n + 1));
        // Every "[c:v]" in the line starts a verse (a verse glued onto the one before).
        QRegularExpressionMatchIterator it = reference.globalMatch(line);
        QList<QRegularExpressionMatch> marks;
        while (it.hasNext()) marks << it.next();
        // A line such as "[12] text [1:2]" passes the test for "[" but has no reference at
        // position 0, so it is refused here.
        if (marks.isEmpty() || marks.first().capturedStart() != 0)
            throw BuildError(QStringLiteral("%1 line %2: not a numbered verse").arg(fileName).arg(n + 1));
        for (int i = 0; i < marks.size(); ++i) {
            const int from = marks[i].capturedEnd();
            // A body runs to the next mark or the line's end. In "[1:7] a [1:8] b" the first mark
            // ends at 5 and the second starts at 8, giving " a " for 1:7 and " b" for 1:8. The
            // blanks stay until read() normalises.
            const int to = i + 1 < marks.size() ? marks[i + 1].capturedStart() : line.size();
            const int chapter = marks[i].captured(1).toInt();
            const int verse = marks[i].captured(2).toInt();
            byReference[{chapter, verse}] = line.mid(from, to - from);
        }
    }
    SourceVerses verses;
    // The map yields its keys in order, so the verses come out by chapter and verse whatever their
    // order in the file.
    for (const auto& [ref, body] : byReference) verses.push_back({book, ref.first, ref.second, body});
    return verses;
}

SourceVerses ApocryphaSource::parsePage(const QString& html, int book, int chapter, const QString& fileName,
                                        QStringList* leading)
{
    // The page is well-formed XML once its document type is dropped.
    QString xml = html;
    static const QRegularExpression doctype(QStringLiteral("<!DOCTYPE[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    xml.remove(doctype);
    QXmlStreamReader reader(xml);

    SourceVerses verses;
    int paragraphDepth = 0;  // > 0 inside a div class "p"
    int depth = 0;
    bool inNumber = false;
    QString number, paragraphText;
    bool paragraphHasVerse = false;
    auto classOf = [&reader] { return reader.attributes().value(QLatin1String("class")).toString(); };

    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            const QString name = reader.name().toString();
            if (paragraphDepth == 0 && name == QLatin1String("div") && classOf() == QLatin1String("p")) {
                // Remembers the level of the paragraph's own div. With html at 1, body at 2 and
                // the div at 3, a nested element closes at 4 and only the div's end tag matches 3.
                // That test must therefore come before depth is lowered.
                paragraphDepth = depth;
                paragraphText.clear();
                paragraphHasVerse = false;
            } else if (paragraphDepth > 0 && name == QLatin1String("span") && classOf() == QLatin1String("verse")) {
                inNumber = true;
                number.clear();
            }
        } else if (reader.isEndElement()) {
            // The first span to close ends the number, so a number span must hold no other span.
            if (inNumber && reader.name() == QLatin1String("span")) {
                inNumber = false;
                bool ok = false;
                const int verse = normalised(number).toInt(&ok);
                if (!ok || verse <= 0)
                    throw BuildError(QStringLiteral("%1: verse number \"%2\" is not a number").arg(fileName, number));
                // The verse starts empty; the text that follows in the same paragraph is appended
                // to it.
                verses.push_back({book, chapter, verse, QString()});
                paragraphHasVerse = true;
            } else if (depth == paragraphDepth) {
                // Blank paragraphs are handed over too, as empty strings, and the caller has to
                // drop them.
                if (!paragraphHasVerse && leading) leading->append(normalised(paragraphText));
                paragraphDepth = 0;
            }
            --depth;
        } else if (reader.isCharacters()) {
            if (inNumber) number += reader.text();
            else if (paragraphDepth > 0) {
                // The flag guarantees that a verse exists, so back() is valid. Text before a
                // paragraph's first number is kept apart and doesn't join the previous verse.
                if (paragraphHasVerse) verses.back().body += reader.text();
                else paragraphText += reader.text();
            }
        }
    }
    // The loop also ends on a parse error, so the verses may be incomplete until this check has
    // passed.
    if (reader.hasError())
        throw BuildError(QStringLiteral("%1: not a readable page (%2, line %3)")
                             .arg(fileName, reader.errorString())
                             .arg(reader.lineNumber()));
    // Done once the bodies are whole: the text arrives in pieces, and trimming each piece would
    // glue words together.
    for (SourceVerse& v : verses) v.body = normalised(v.body);
    return verses;
}

// Expects normalised bodies, since the texts sought contain single plain blanks.
void ApocryphaSource::repair(SourceVerses& verses)
{
    struct Fix { int book, chapter, verse; const char* from; const char* to; };
    // The typos and stray signs of the verse files, each found exactly once.
    static const Fix fixes[] = {
        {2, 1, 1, "the sou of Sadoc", "the son of Sadoc"},
        {7, 10, 1, "and bad made", "and had made"},
        {8, 2, 22, "they kn ew them", "they knew them"},
        {15, 1, 18, "opened the dour,", "opened the door,"},
        {4, 1, 7, "reigned twelves years", "reigned twelve years"},
        {13, 1, 46, "0 ye dews", "O ye dews"},
        {9, 33, 24, "for a servant. .", "for a servant."},
        {13, 1, 35, "bless ye the Lord :", "bless ye the Lord:"},
        {13, 1, 36, "bless ye the Lord :", "bless ye the Lord:"},
        {15, 1, 27, "burst in sunder :", "burst in sunder:"},
        // The stray letters before the glued-on verse 8.
        {kManasseh, 1, 7, "that am a sinner: cb", "that am a sinner:"},
    };
    for (const Fix& f : fixes) {
        SourceVerse* v = findVerse(verses, f.book, f.chapter, f.verse);
        const QString from = QString::fromUtf8(f.from);
        // A source that has changed, or is already corrected, stops the build here instead of
        // being passed over silently.
        if (!v || v->body.count(from) != 1)
            throw BuildError(QStringLiteral("book %1 %2:%3: the text to repair (\"%4\") is not there once")
                                 .arg(f.book).arg(f.chapter).arg(f.verse).arg(from));
        v->body.replace(from, QString::fromUtf8(f.to));
    }

    // Sirach 44:23 is merged into 44:22.
    SourceVerse* merged = findVerse(verses, kSirach, 44, 22);
    const QString seam = QStringLiteral(", And made");
    // Verse 44:23 must not exist yet, or the split below would give that reference twice.
    if (!merged || merged->body.count(seam) != 1 || findVerse(verses, kSirach, 44, 23))
        throw BuildError(QStringLiteral("Sirach 44:22: the merged verse 23 is not there"));
    const int cut = merged->body.indexOf(seam);
    const QString tail = merged->body.mid(cut + 2);
    // The comma stays with verse 22 and the blank after it is dropped. For "kept, And made" cut is
    // 4: left(5) gives "kept," and mid(6) gives "And made".
    merged->body = merged->body.left(cut + 1);
    // The append comes after the last use of merged, as growing the list may move its elements.
    // The sort at the end puts the verse in its place.
    verses.push_back({kSirach, 44, 23, tail});

    // What is left of the damaged repeat of Sirach 17:2-20:9 must be gone.
    for (const SourceVerse& v : verses)
        if (v.body.contains(QLatin1String("t,1);")))
            throw BuildError(QStringLiteral("book %1 %2:%3: damaged text left").arg(v.book).arg(v.chapter).arg(v.verse));
    sortByReference(verses);
}

SourceVerses ApocryphaSource::read() const
{
    SourceVerses all;
    for (int book = 1; book <= 15; ++book) {
        const QString name = verseFileName(book);
        if (name.isEmpty()) continue;
        const QString path = QDir(m_textFolder).filePath(name);
        SourceVerses verses = parseVerseFile(readUtf8(path), book, path);
        if (verses.empty()) throw BuildError(QStringLiteral("%1: no verses").arg(path));
        for (SourceVerse& v : verses) all.push_back(std::move(v));
    }

    const QString epistlePath = QDir(m_pageFolder).filePath(kEpistlePage);
    SourceVerses epistle = parsePage(readUtf8(epistlePath), kJeremiah, 6, epistlePath);
    // Verses must run 1, 2, 3 without a gap, repeat or empty body. An empty list passes this loop,
    // hence the separate check after it.
    for (int i = 0; i < int(epistle.size()); ++i)
        if (epistle[i].verse != i + 1 || epistle[i].body.isEmpty())
            throw BuildError(QStringLiteral("%1: verse %2 is missing or empty").arg(epistlePath).arg(i + 1));
    if (epistle.empty()) throw BuildError(QStringLiteral("%1: no verses").arg(epistlePath));
    for (SourceVerse& v : epistle) all.push_back(std::move(v));

    const QString sirachPath = QDir(m_pageFolder).filePath(kSirachPage);
    QStringList prologue;
    // Only the unnumbered paragraphs are wanted; the page's verses are discarded because Sirach's
    // text comes from its verse file.
    parsePage(readUtf8(sirachPath), kSirach, 1, sirachPath, &prologue);
    prologue.removeAll(QString());
    if (prologue.size() != 2)
        throw BuildError(QStringLiteral("%1: the Prologue's two paragraphs are not there").arg(sirachPath));

    // The verse files' bodies are cleaned here for the first time, and this must precede repair().
    // For the epistle a second pass changes nothing.
    for (SourceVerse& v : all) v.body = normalised(v.body);
    repair(all);
    if (findVerse(all, kSirach, 1, 0)) throw BuildError(QStringLiteral("Sirach 1:0 is given twice"));
    // The Prologue becomes verse 0 of chapter 1, so the sort places it directly before 1:1.
    all.push_back({kSirach, 1, 0, prologue.join(QLatin1Char(' '))});
    sortByReference(all);
    return all;
}
