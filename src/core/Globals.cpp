/*
 * Defines state that the program's parts share and gives it its starting values. InitializeGlobals
 * makes the database and the verse formatter, reads the display settings from the store, and fills
 * the tables of add-ons, books and Apocrypha. The number and yes/no readers fall back to a default
 * when the stored text is unreadable, so a damaged setting doesn't stop the program. Other code,
 * such as BuildVersesRTF and FillBookTree, reads these variables directly, so the tables and
 * settings have to be filled before it runs.
 */
#include "core/Globals.h"

#include "core/BibleVerses.h"
#include "core/objDatabase.h"
#include "platform/services/BuildInfo.h"
#include "platform/services/SettingsStore.h"

#include <cmath>
#include <limits>
#include <optional>

frmMain* gMainForm = nullptr;
// InitializeGlobals owns this object and the verse formatter below: calling it again deletes and
// remakes both.
objDatabase* gDatabase = nullptr;
BibleVerses* gBibleVerses = nullptr;
// While this is true, BuildVersesRTF returns empty text.
bool gStartingUp = false;

// 1 puts notes under their verses, 2 collects them in a document of their own, and other values
// show none. The defaults from here to gFontColorLong are repeated in readDisplaySettings, and the
// two lists should stay equal.
int gShowNotes = 2;
QString gFontName = QStringLiteral("Times New Roman");
int gFontSize = 11;
int gFontColorNumber = 1;
qint16 gFontHighlightColorNumber = 3;
bool gShowHighLight = true;
int gDisplayIndent = 1;
QString gDisplayChapterVerse = QStringLiteral("1");
qint16 gVersesPerPage = 100;
bool gShowAllReference = false;
qint32 gFontColorLong = 10485760;

// Indexed by book number from 1 to kBookCount; entry 0 stays empty.
QString gBookNames[kBookCount + 1];
int gChapterCounts[kBookCount + 1] = {};
QString gAddOnNames[kAddOnSlots];
QString gAddOnURLs[kAddOnSlots];
QString gApocryphaTitles[kApocryphaSlots];
QString gApocryphaFirstChapter[kApocryphaSlots];
QString gApocryphaLastChapter[kApocryphaSlots];
QString gApocryphaShortNames[kApocryphaSlots];

FindSettingsRecord gFindSettings;
QString gStrongsSearchText;

QString gBibleFileNames[kBibleSlots];
QString gBibleTranslations[kBibleSlots];
QString gBibleURLs[kBibleSlots];

std::function<void(const QString&)> gMainStatusSink;

void SetMainStatusText(const QString& text)
{
    // Text sent while no sink is set is dropped.
    if (!gMainStatusSink) return;
    try {
        gMainStatusSink(text);
    } catch (...) {
        // the status bar is a courtesy; nothing depends on it
    }
}

namespace {

// A stored number: the trimmed text read as a whole number, or a decimal
// number rounded to the nearest whole one. Anything else is unreadable.
std::optional<qint64> storedNumber(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    // Whole numbers are tried first because a double can't hold all 64-bit integers exactly.
    const qint64 whole = t.toLongLong(&ok);
    if (ok) return whole;
    const double d = t.toDouble(&ok);
    // Halves round away from zero: 11.5 gives 12 and -2.5 gives -3. The limit lies below 2 to the
    // power 53, up to which doubles hold whole numbers exactly, and far inside the range of
    // llround; the finite test turns away infinity and NaN.
    if (ok && std::isfinite(d) && std::fabs(d) < 9e15) return static_cast<qint64>(std::llround(d));
    return std::nullopt;
}

template <typename T>
T readNumber(const char* key, T fallback)
{
    // The default handed over is the fallback as text, so it comes back through the same parsing
    // as a stored value.
    const QString stored = GetSetting(QStringLiteral("options"), QLatin1String(key), QString::number(fallback));
    const auto n = storedNumber(stored);
    // A number outside the range of T is refused, not wrapped: 40000 for a qint16, whose largest
    // value is 32767, gives the fallback.
    if (!n || *n < std::numeric_limits<T>::min() || *n > std::numeric_limits<T>::max()) return fallback;
    return static_cast<T>(*n);
}

bool readBool(const char* key, bool fallback)
{
    const QString stored = GetSetting(QStringLiteral("options"), QLatin1String(key),
                                      fallback ? QStringLiteral("True") : QStringLiteral("False"))
                               .trimmed();
    // Case doesn't matter, but other spellings, such as 1 or yes, count as unreadable and give the
    // fallback.
    if (stored.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (stored.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    return fallback;
}

QString readText(const char* key, const QString& fallback)
{
    // Text is passed on untrimmed; GetRtfHeader trims the font name itself.
    return GetSetting(QStringLiteral("options"), QLatin1String(key), fallback);
}

void readDisplaySettings()
{
    // The number checks go no further than the type's range. A shownotes of 7 is kept, and
    // BuildVersesRTF then shows no notes.
    gShowNotes = readNumber<int>("shownotes", 2);
    gFontName = readText("FontName", QStringLiteral("Times New Roman"));
    gFontSize = readNumber<int>("FontSize", 11);
    gFontColorNumber = readNumber<int>("FontColorNumber", 1);
    gFontHighlightColorNumber = readNumber<qint16>("FontHighlightColorNumber", 3);
    gShowHighLight = readBool("ShowHighLight", true);
    gDisplayIndent = readNumber<int>("DisplayIndent", 1);
    gDisplayChapterVerse = readText("DisplayChapterVerse", QStringLiteral("1"));
    gVersesPerPage = readNumber<qint16>("VersesPerPage", 100);
    gShowAllReference = readBool("ShowAllReference", false);
    gFontColorLong = readNumber<qint32>("FontColorLong", 10485760);
}

void fillAddOnCatalogue()
{
    struct Row { const char* name; const char* page; };
    // Accented letters are written as UTF-8 bytes. The French name is split into two literals
    // because the hex escape would otherwise take in the letter a that follows. gAddOnNames and
    // gAddOnURLs need at least as many slots as there are rows.
    static const Row rows[] = {
        {"ASB - American Standard Bible", "nasb.htm"},
        {"ASV - American Standard Version", "rsv.htm"},
        {"KJV - King James Version", "kjv.htm"},
        {"MKJV - A Modern King James Version", "mkjv.htm"},
        {"Darby's Modern Translation", "darby.htm"},
        {"YLT - Young's Literal Translation", "ylt.htm"},
        {"Latin - Vulgate", "latin.htm"},
        {"Espa\xc3\xb1ol - (Spanish Modern)", "spanish.htm"},
        {"Fran\xc3\xa7" "ais (French LSG)", "french.htm"},
        {"Deutsch (German Elberfelder)", "german.htm"},
        {"Hollands (Dutch SVV)", "dutchsvv.htm"},
        {"Hollands (Dutch LEI)", "dutchlei.htm"},
        {"Strong's Numbers", "strongs.htm"},
        {"Mathew Henry's Commentary", "comment.htm"},
        {"Easton's", "concordance.htm"},
        {"Spurgeon's Commentary", "morneven.htm"},
        {"Greek New Testament", "greek.htm"},
        {"The Apocrypha", "apocrypha.htm"},
        {"Spurgeon's M/E Reader", "morneven.htm"},
    };
    const QString base = BuildInfo::makerSite() + QStringLiteral("/scrivela/plugins/");
    int i = 0;
    for (const Row& r : rows) {
        // Decoding as UTF-8 matches those bytes; read as Latin-1, each accented letter would
        // become two characters.
        gAddOnNames[i] = QString::fromUtf8(r.name);
        gAddOnURLs[i] = base + QLatin1String(r.page);
        ++i;
    }
}

void fillBooks()
{
    struct Book { const char* name; int chapters; };
    // A row's place sets the book number: Genesis is 1, Matthew 40, Revelation 66. FillBookTree
    // splits the testaments after 39 and relies on the chapter totals, so order and numbers can't
    // be changed here alone.
    static const Book books[kBookCount] = {
        {"Genesis", 50}, {"Exodus", 40}, {"Leviticus", 27}, {"Numbers", 36}, {"Deuteronomy", 34},
        {"Joshua", 24}, {"Judges", 21}, {"Ruth", 4}, {"Samuel I", 31}, {"Samuel II", 24},
        {"Kings I", 22}, {"Kings II", 25}, {"Chronicles I", 29}, {"Chronicles II", 36}, {"Ezra", 10},
        {"Nehemiah", 13}, {"Esther", 10}, {"Job", 42}, {"Psalm", 150}, {"Proverbs", 31},
        {"Ecclesiastes", 12}, {"Song of Solomon", 8}, {"Isaiah", 66}, {"Jeremiah", 52},
        {"Lamentations", 5}, {"Ezekiel", 48}, {"Daniel", 12}, {"Hosea", 14}, {"Joel", 3},
        {"Amos", 9}, {"Obadiah", 1}, {"Jonah", 4}, {"Micah", 7}, {"Nahum", 3}, {"Habakkuk", 3},
        {"Zephaniah", 3}, {"Haggai", 2}, {"Zechariah", 14}, {"Malachi", 4},
        {"Matthew", 28}, {"Mark", 16}, {"Luke", 24}, {"John", 21}, {"Acts", 28}, {"Romans", 16},
        {"Corinthians I", 16}, {"Corinthians II", 13}, {"Galatians", 6}, {"Ephesians", 6},
        {"Philippians", 4}, {"Colossians", 4}, {"Thessalonians I", 5}, {"Thessalonians II", 3},
        {"Timothy I", 6}, {"Timothy II", 4}, {"Titus", 3}, {"Philemon", 1}, {"Hebrews", 13},
        {"James", 5}, {"Peter I", 5}, {"Peter II", 3}, {"John I", 5}, {"John II", 1},
        {"John III", 1}, {"Jude", 1}, {"Revelation", 22},
    };
    for (int b = 1; b <= kBookCount; ++b) {
        gBookNames[b] = QLatin1String(books[b - 1].name);
        gChapterCounts[b] = books[b - 1].chapters;
    }
}

void fillApocrypha()
{
    struct Row { const char* title; const char* first; const char* last; const char* shortName; };
    // Chapters are kept as text and need not start at 1: the additions to Esther run from 10 to
    // 16, and Jeremiah is chapter 6 alone.
    static const Row rows[kApocryphaSlots - 1] = {
        {"The First Book of Esdras", "1", "9", "I Esdras"},
        {"The Second Book of Esdras [sometimes Fourth Book of Ezra]", "1", "16", "II Esdras "},
        {"The Greek Additions to Esther", "10", "16", "The Rest of Esther"},
        {"The First Book of the Maccabees", "1", "16", "I Maccabees"},
        {"The Second Book of the Maccabees", "1", "15", "II Maccabees"},
        {"The Book of Tobit", "1", "14", "Tobit"},
        {"The Book of Judith", "1", "16", "Judith"},
        {"The Wisdom of Solomon", "1", "19", "Wisdom"},
        {"The Book of Sirach (or Ecclesiasticus)", "1", "51", "Sirach"},
        {"The Book of Baruch", "1", "5", "Baruch"},
        {"The Epistle (or letter) of Jeremiah", "6", "6", "Jeremiah"},
        {"The Book of Susanna (in Daniel)", "1", "1", "Susanna"},
        {"The Prayer of Azariah", "1", "1", "Azariah"},
        {"The Prayer of Manasseh", "1", "1", "Manasseh"},
        {"Bel and the Dragon (in Daniel)", "1", "1", "Bel"},
    };
    // Slot 0 stays empty: row 0 goes to slot 1, so the numbering starts at 1 as it does for the
    // books.
    for (int b = 1; b < kApocryphaSlots; ++b) {
        const Row& r = rows[b - 1];
        gApocryphaTitles[b] = QLatin1String(r.title);
        gApocryphaFirstChapter[b] = QLatin1String(r.first);
        gApocryphaLastChapter[b] = QLatin1String(r.last);
        gApocryphaShortNames[b] = QLatin1String(r.shortName);
    }
}

}  // namespace

void InitializeGlobals()
{
    // Deleting a null pointer does nothing, so the first call needs no test. After a later call,
    // pointers kept from before are invalid.
    delete gBibleVerses;
    delete gDatabase;
    gDatabase = new objDatabase;
    gBibleVerses = new BibleVerses;

    readDisplaySettings();

    gFindSettings.Direction = 0;
    gFindSettings.SearchWhat = 2;
    // A repeated call therefore drops the search history as well.
    for (QString& h : gFindSettings.History) h.clear();

    fillAddOnCatalogue();
    fillBooks();
    fillApocrypha();
}
