/*
 * Turns the sections of a gospel harmony into the rows of tblStories and packs them with the
 * table's SQL into a data file. rows() numbers sections and stories in one run; each gospel
 * reference is first looked up among the repairs and otherwise goes to convertReference(). That
 * method parses both ends, checks them against the KJV's verse counts and splits the range at
 * chapter ends. A reference that fails raises BuildError, to which rows() adds the story's title.
 */
#include "StoriesFile.h"

#include "BuildError.h"

#include <QRegularExpression>
#include <array>

namespace {

// The KJV's verses per chapter of Matthew, Mark, Luke and John.
const std::array<std::vector<int>, 4>& gospelVerses()
{
    // Indexed by book - 40, then chapter - 1: verses[0][4] is 48, for Matthew 5. Besides
    // validating references, these counts decide where a range over several chapters is cut.
    static const std::array<std::vector<int>, 4> verses = {{
        {25, 23, 17, 25, 48, 34, 29, 34, 38, 42, 30, 50, 58, 36, 39, 28, 27, 35, 30, 34, 46, 46, 39, 51, 46, 75, 66, 20},
        {45, 28, 35, 41, 43, 56, 37, 38, 50, 52, 33, 44, 37, 72, 47, 20},
        {80, 52, 38, 44, 39, 49, 50, 56, 62, 42, 54, 59, 35, 35, 32, 31, 37, 43, 48, 47, 38, 71, 56, 53},
        {51, 25, 36, 54, 47, 71, 53, 59, 41, 42, 57, 50, 38, 31, 27, 33, 26, 40, 42, 31, 25},
    }};
    return verses;
}

// Both arrays are indexed by book - 40 and must keep the order of the gospels.
const char* const kCodes[4] = {"MAT", "MRK", "LUK", "JHN"};
const char* const kColumns[4] = {"Matthew", "Mark", "Luke", "John"};

// A fault of the source and what stands in its place (null: the gospel does
// not tell the story).
struct Repair {
    // Title, book and trimmed reference must all match exactly for a repair to apply, so a changed
    // source falls through to the normal conversion.
    const char* story;
    int book;
    const char* source;
    const char* replacement;  // nullptr: null
};
// Replacements are written in the output grammar, not the source's, because they bypass
// convertReference().
const Repair kRepairs[] = {
    // A reversed range: the call of the fishermen is Luke 5:1-11.
    {"Andrew and Simon, James and John called", 42, "LUK.5.1-LUK.4.11", "5.1-11"},
    // A comma where a range over two chapters is meant.
    {"Accusation and condemnation", 43, "JHN.18.29, JHN.19.16", "18.29-40;19.1-16"},
    // There is no Mark 9:51; Luke 9:51-56 is the journey, not the centurion's servant again.
    {"Journey to Jerusalem", 41, "MRK.9.51", nullptr},
    {"Journey to Jerusalem", 42, "LUK.7.1-LUK.7.10", "9.51-56"},
    // Luke 12:2-9, not the sign of Jonah again.
    {"What to fear", 42, "LUK.11.29-LUK.11.32", "12.2-9"},
};

struct Place {
    int chapter = 0;
    int verse = 0;
};

Place parsePlace(const QString& text, int book, const QString& reference)
{
    // At most three digits per number keep toInt() from overflowing. The caller must have checked
    // that `book` is 40-43, since the messages and the comparison index the arrays with it.
    static const QRegularExpression re(QStringLiteral("^([A-Z]{3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    QRegularExpressionMatch m = re.match(text.trimmed());
    if (!m.hasMatch())
        throw BuildError(QStringLiteral("the reference '%1' is not of the form %2.chapter.verse[-%2.chapter.verse]")
                             .arg(reference, QLatin1String(kCodes[book - 40])));
    if (m.captured(1) != QLatin1String(kCodes[book - 40]))
        throw BuildError(QStringLiteral("the reference '%1' in the %2 column names another book")
                             .arg(reference, QLatin1String(kColumns[book - 40])));
    Place p{m.captured(2).toInt(), m.captured(3).toInt()};
    // An unknown chapter has 0 verses, so this one test covers it too: Matthew 29:1 fails because
    // 1 > 0.
    if (p.verse < 1 || p.verse > StoriesFile::kjvVerses(book, p.chapter))
        throw BuildError(QStringLiteral("the reference '%1': %2 %3:%4 is not in the KJV")
                             .arg(reference, QLatin1String(kColumns[book - 40]))
                             .arg(p.chapter)
                             .arg(p.verse));
    return p;
}

// Checks a list of the file's grammar against the KJV (for the repairs).
void checkList(const QString& list, int book, const QString& story)
{
    // Each item is one chapter with a verse or a range: "18.29-40;19.1-16" is tested as John 18 up
    // to verse 40 and John 19 up to verse 16.
    for (const QString& item : list.split(QLatin1Char(';'))) {
        static const QRegularExpression re(QStringLiteral("^(\\d+)\\.(\\d+)(?:-(\\d+))?$"));
        QRegularExpressionMatch m = re.match(item);
        int chapter = m.captured(1).toInt();
        int first = m.captured(2).toInt();
        int last = m.captured(3).isEmpty() ? first : m.captured(3).toInt();
        // Without a match the captures are empty and the numbers 0, so they can be read before the
        // match is tested.
        if (!m.hasMatch() || first < 1 || last < first || last > StoriesFile::kjvVerses(book, chapter))
            throw BuildError(QStringLiteral("the repair '%1' of '%2' is not a passage of the KJV").arg(list, story));
    }
}

}  // namespace

int StoriesFile::kjvVerses(int book, int chapter)
{
    // Unknown books and chapters give 0 instead of raising, which the callers use as a limit that
    // no verse can meet.
    if (book < 40 || book > 43) return 0;
    const std::vector<int>& chapters = gospelVerses()[book - 40];
    return chapter >= 1 && chapter <= int(chapters.size()) ? chapters[chapter - 1] : 0;
}

QVariant StoriesFile::convertReference(const QString& reference, int book)
{
    if (book < 40 || book > 43) throw BuildError(QStringLiteral("book %1 is not a gospel").arg(book));
    const QString text = reference.trimmed();
    // No reference means that the gospel does not tell the story; the null value becomes NULL in
    // the table.
    if (text.isEmpty()) return QVariant();
    const QStringList ends = text.split(QLatin1Char('-'));
    if (ends.size() > 2) throw BuildError(QStringLiteral("the reference '%1' has more than one '-'").arg(reference));
    const Place from = parsePlace(ends.first(), book, reference);
    // A single verse serves as both ends, so the loop below needs no case of its own for it.
    const Place to = ends.size() == 2 ? parsePlace(ends.last(), book, reference) : from;
    if (to.chapter < from.chapter || (to.chapter == from.chapter && to.verse < from.verse))
        throw BuildError(QStringLiteral("the reference '%1' ends before it starts").arg(reference));

    QStringList items;
    // The first chapter starts at the given verse, the last ends at the given verse, and chapters
    // between run whole. "MRK.8.34-MRK.9.1" gives "8.34-38;9.1", as Mark 8 has 38 verses and a
    // range of one verse is written without a dash.
    for (int chapter = from.chapter; chapter <= to.chapter; ++chapter) {
        int first = chapter == from.chapter ? from.verse : 1;
        int last = chapter == to.chapter ? to.verse : kjvVerses(book, chapter);
        items << (first == last ? QStringLiteral("%1.%2").arg(chapter).arg(first)
                                : QStringLiteral("%1.%2-%3").arg(chapter).arg(first).arg(last));
    }
    return items.join(QLatin1Char(';'));
}

std::vector<QVariantList> StoriesFile::rows(const std::vector<HarmonySection>& sections, QStringList* notes)
{
    // One flag for each repair, so that those which never matched can be reported at the end.
    std::vector<bool> used(std::size(kRepairs), false);
    std::vector<QVariantList> out;
    int id = 0;
    int group = 0;
    for (const HarmonySection& section : sections) {
        ++group;
        // A section takes an id of its own: with two stories, the first section fills ids 1-3, all
        // with grpID 1, and the next section starts at id 4 with grpID 2.
        out.push_back({++id, section.title, QStringLiteral("group"), group, QVariant(), QVariant(), QVariant(), QVariant()});
        for (const HarmonyStory& story : section.stories) {
            QVariantList row{++id, story.title, QStringLiteral("story"), group};
            // The order matters twice: position i gives the book number 40 + i and the place of
            // the value in the row.
            const QVariant* columns[4] = {&story.matthew, &story.mark, &story.luke, &story.john};
            for (int i = 0; i < 4; ++i) {
                const int book = 40 + i;
                const QString source = columns[i]->toString();
                bool repaired = false;
                // Repairs come before the conversion because some faulty references would raise
                // there, while others, such as "LUK.7.1-LUK.7.10", are valid passages and would
                // pass unnoticed.
                for (size_t r = 0; r < std::size(kRepairs); ++r) {
                    const Repair& repair = kRepairs[r];
                    if (repair.book != book || story.title != QString::fromUtf8(repair.story)
                        || source.trimmed() != QLatin1String(repair.source))
                        continue;
                    QVariant value = repair.replacement ? QVariant(QString::fromLatin1(repair.replacement)) : QVariant();
                    // The replacement is stored as it stands, so a slip in the repair table has to
                    // fail the build here.
                    if (!value.isNull()) checkList(value.toString(), book, story.title);
                    row << value;
                    used[r] = true;
                    repaired = true;
                    if (notes)
                        *notes << QStringLiteral("repaired '%1', %2: %3 -> %4")
                                      .arg(story.title, QLatin1String(kColumns[i]), source,
                                           value.isNull() ? QStringLiteral("none") : value.toString());
                    break;
                }
                // The value is already in the row; converting as well would add a second one and
                // shift the gospels after it.
                if (repaired) continue;
                try {
                    row << convertReference(source, book);
                } catch (const BuildError& e) {
                    // convertReference() knows only the reference; the title tells the reader of
                    // the message where to look.
                    throw BuildError(QStringLiteral("story '%1': %2").arg(story.title, e.message()));
                }
            }
            out.push_back(row);
        }
    }
    if (notes) {
        // An unused repair is only noted and does not fail the build, since the references have
        // then been checked the normal way.
        for (size_t r = 0; r < std::size(kRepairs); ++r)
            if (!used[r])
                *notes << QStringLiteral("the repair of '%1' (%2) was not needed: the source has changed")
                              .arg(QString::fromUtf8(kRepairs[r].story), QLatin1String(kRepairs[r].source));
    }
    return out;
}

DataFile StoriesFile::dataFile(const std::vector<HarmonySection>& sections, QStringList* notes)
{
    DataFile file(QStringLiteral("stories.mdb"));
    BuiltTable table;
    table.name = QStringLiteral("tblStories");
    // The column order is that of the values in rows(): id, title, kind, group, then the four
    // gospels.
    table.create = QStringLiteral(
        "CREATE TABLE tblStories (id INTEGER PRIMARY KEY, title TEXT NOT NULL, grp TEXT NOT NULL, grpID INTEGER NOT NULL, "
        "Matthew TEXT, Mark TEXT, Luke TEXT, John TEXT)");
    table.indexes = {QStringLiteral("CREATE INDEX idxStoriesGroup ON tblStories (grpID)")};
    table.rows = rows(sections, notes);
    file.addBuiltTable(std::move(table));
    return file;
}
