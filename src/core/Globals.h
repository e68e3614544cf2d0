#pragma once
// The program's shared state: the main window, the Bible store and the verse
// formatter, the display settings, the fixed tables (book names, chapter
// counts, add-on catalogue, Apocrypha books), the find dialog's remembered
// settings and the list of installed Bibles. InitializeGlobals fills them.
#include <QString>
#include <functional>

class frmMain;
class objDatabase;
class BibleVerses;

// ---- objects -------------------------------------------------------------
// The main window; it lives in the reader module, which sets this pointer.
extern frmMain* gMainForm;
// The Bible of the main window and the one verse formatter; both are created
// (and owned) by InitializeGlobals and live until the program ends.
extern objDatabase* gDatabase;
extern BibleVerses* gBibleVerses;
// True from the start of the program until just before the first chapter is
// shown; the formatter builds nothing meanwhile.
extern bool gStartingUp;

// ---- display settings (section "options") --------------------------------
extern int gShowNotes;                  // "shownotes": 1 inline, 2 notes pane, 3 off
extern QString gFontName;               // "FontName"
extern int gFontSize;                   // "FontSize", points (RTF sizes are twice it)
extern int gFontColorNumber;            // "FontColorNumber": colour-table index of the text
extern qint16 gFontHighlightColorNumber;// "FontHighlightColorNumber": 1-15
extern bool gShowHighLight;             // "ShowHighLight"
extern int gDisplayIndent;              // "DisplayIndent": 1 = hanging indent
extern QString gDisplayChapterVerse;    // "DisplayChapterVerse": kept and written back
extern qint16 gVersesPerPage;           // "VersesPerPage"
extern bool gShowAllReference;          // "ShowAllReference"
extern qint32 gFontColorLong;           // "FontColorLong": red + 256*green + 65536*blue

// ---- fixed tables --------------------------------------------------------
constexpr int kBookCount = 66;
extern QString gBookNames[kBookCount + 1];     // 1-66; "Psalm" is 19
extern int gChapterCounts[kBookCount + 1];     // 1-66

constexpr int kAddOnSlots = 51;                // 0-50, rows 0-18 filled
extern QString gAddOnNames[kAddOnSlots];
extern QString gAddOnURLs[kAddOnSlots];

constexpr int kApocryphaSlots = 16;            // 0-15, rows 1-15 filled
extern QString gApocryphaTitles[kApocryphaSlots];
extern QString gApocryphaFirstChapter[kApocryphaSlots];
extern QString gApocryphaLastChapter[kApocryphaSlots];
extern QString gApocryphaShortNames[kApocryphaSlots];

// ---- find dialog ---------------------------------------------------------
struct FindSettingsRecord {
    qint16 Direction = 0;
    qint16 SearchWhat = 2;
    QString History[11];   // entries 1-10 used
};
extern FindSettingsRecord gFindSettings;
extern QString gStrongsSearchText;   // nothing assigns it; stays empty

// ---- installed Bibles (filled by FindInstalledBibles) --------------------
constexpr int kBibleSlots = 32;                // 0-31
extern QString gBibleFileNames[kBibleSlots];
extern QString gBibleTranslations[kBibleSlots];
extern QString gBibleURLs[kBibleSlots];

// Creates gDatabase and gBibleVerses (replacing earlier ones), reads the
// display settings and fills the fixed tables. A stored setting that can't
// be read as its type takes its default.
void InitializeGlobals();

// ---- status text of the main window ----------------------------------------
// The main window registers a sink that writes the first panel of its status
// bar; without one SetMainStatusText does nothing. Failures are ignored.
extern std::function<void(const QString&)> gMainStatusSink;
void SetMainStatusText(const QString& text);
