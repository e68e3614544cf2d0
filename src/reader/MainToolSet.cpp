/*
 * Holds the main window's standard tools, menus and bars as two constant arrays and turns them
 * into one ToolTable. build() copies the rows of kTools and then those of kBars into the table;
 * table() runs it once and keeps the result. That one table goes two ways: fill() hands it to a
 * tool bar as its design, and writeGoodConfig() writes it as text to good.cfg, so the two agree.
 * Menus and bars name their tools by id only, so renaming an id means changing it in every list
 * that uses it.
 */
#include "reader/MainToolSet.h"

#include "platform/controls/ActiveToolBar.h"
#include "platform/services/FileSystem.h"

#include <QDir>

namespace {

// One row per tool. An empty description repeats the caption (without its
// access key); menus list their items, "|" for a separator.
struct Row {
    // Key by which menus, bars and other code find the tool: BibleChooser looks up ID_OpenBible,
    // for one, and would no longer find its list under another id.
    const char* id;
    const char* caption;
    // nullptr and "" differ: nullptr makes build() repeat the caption, while "" leaves the
    // description empty, as for ID_File.
    const char* description;
    ToolKind kind;
    const char* category;
    // Image name, or nullptr for a tool without one, whose image then keeps the table's default.
    const char* image;
    // Ids separated by blanks, so an id can't contain one; slashes and apostrophes do occur, as in
    // ID_Add/EditNotes. nullptr for everything but menus.
    const char* items;
};

constexpr ToolKind B = ToolKind::Button;
constexpr ToolKind M = ToolKind::Menu;

// Row order becomes the order of table.tools, but a menu may name a tool whose row comes later,
// since build() stores ids without looking them up: ID_Notes lists ID_ViewNotes, itself a menu,
// before that row. For the same reason a misspelt id passes build() unnoticed. Long item lists are
// joined from several literals, and the blank at the end of a piece is needed: without it
// ID_WordsDictionary and ID_Morneven would fuse into one unknown id. A new highlighter colour
// needs both its own row and a place in ID_ColorPopupMenu's list.
const Row kTools[] = {
    // File
    {"ID_OpenNewBible", "&Open New Bible...", "Open a New Bible", B, "File", "open", nullptr},
    {"ID_AddNewBible", "Add New Bible or Tool", nullptr, B, "File", "addbible", nullptr},
    {"ID_SaveVerses", "&Save Verses...", "Save (Export) Verses", B, "File", "save", nullptr},
    {"ID_Print", "&Print...", "Print", B, "File", "print", nullptr},
    {"ID_Email", "Email this to a Friend", "Email this to a friend", B, "File", "email", nullptr},
    {"ID_Exit", "E&xit", nullptr, B, "File", "exit", nullptr},
    // Edit
    {"ID_Copy", "&Copy", nullptr, B, "Edit", "copy", nullptr},
    {"ID_Paste", "Paste", nullptr, B, "Edit", "paste", nullptr},
    {"ID_SelectAll", "Select &All", nullptr, B, "Edit", nullptr, nullptr},
    {"ID_FontStyle", "Font Style", "Font Format", B, "Edit", "font", nullptr},
    {"ID_FontColor", "Font Color", "Font Color", B, "Edit", "fontcolor", nullptr},
    {"ID_HighlightTillEndofVerse", "Highlight Till End of Verse", "Highlight the verse and apply the current color", B,
     "Edit", nullptr, nullptr},
    {"ID_VerseHighlighter", "Verse Highlighter", "Verse Highlighter", ToolKind::DropDownButton, "Edit", "highlighter",
     nullptr},
    {"ID_CustomizeToolbar", "Customize Toolbar", "Customize the Toolbar", B, "Edit", nullptr, nullptr},
    {"ID_RestoreToolbar", "Restore Toolbar", "Restore the Toolbar Settings", B, "Edit", nullptr, nullptr},
    // Search
    {"ID_SearchVerses", "Search &Verses", "Search for Verses", B, "Search", "search", nullptr},
    {"ID_Query", "&Query Verses", "Query: List a Set of Verses Matching a Condition", B, "Search", "query", nullptr},
    // Navigation
    {"ID_NextBook", "Next Book", "Next Book", B, "Navigation", "nextbook", nullptr},
    {"ID_PreviousBook", "Previous Book", "Previous Book", B, "Navigation", "prevbook", nullptr},
    {"ID_NextChapter", "Next Chapter", "Next Chapter", B, "Navigation", "nextchapter", nullptr},
    {"ID_PreviousChapter", "Previous Chapter", "Previous Chapter", B, "Navigation", "prevchapter", nullptr},
    {"ID_PreviousVerse", "Previous Verse", "Previous Verse", B, "Navigation", "prevverse", nullptr},
    {"ID_NextVerse", "Next Verse", "Next Verse", B, "Navigation", "nextverse", nullptr},
    {"ID_OpenBible", "Open Bible", "Open a New Bible", ToolKind::ComboBox, "Navigation", nullptr, nullptr},
    // Notes
    {"ID_ViewNoteswithVerses", "View Notes with Verses", nullptr, ToolKind::StateButton, "Notes", "noteswithverses",
     nullptr},
    {"ID_ViewNotesinPreviewPane", "View Notes in PreviewPane", "View Notes in the Preview Pane", ToolKind::StateButton,
     "Notes", "notespreview", nullptr},
    {"ID_ViewNotesOFF", "View Notes OFF", "View Notes Off", ToolKind::StateButton, "Notes", "notesoff", nullptr},
    {"ID_SearchNotes", "Search Notes", nullptr, B, "Notes", "searchnotes", nullptr},
    {"ID_Add/EditNotes", "Add/Edit Notes", nullptr, B, "Notes", "editnotes", nullptr},
    // Tools
    {"ID_Bookmark/TopicOrganizer", "Bookmark / Topic Organizer", "Bookmark and Topic Organizer", B, "Tools",
     "organizer", nullptr},
    {"ID_Easton'sDictionary", "Easton's Bible Encyclopedia", nullptr, B, "Tools", "encyclopedia", nullptr},
    {"ID_Dictionary", "Bible Names Dictionary", nullptr, B, "Tools", "names", nullptr},
    {"ID_WordsDictionary", "Bible Words Dictionary", "Bible Word Dictionary", B, "Tools", "words", nullptr},
    {"ID_MathewHenry'sCommentary", "Mathew Henry's Commentary", nullptr, B, "Tools", "commentary", nullptr},
    {"ID_Strong'sReference", "Strong's Reference", nullptr, B, "Tools", "strongs", nullptr},
    {"ID_stories", "Gospel Stories", nullptr, B, "Tools", "stories", nullptr},
    {"ID_Morneven", "Spurgeon's Morn and Eve Reader", "Spurgeon's Morning and Evening Reader", B, "Tools", "morneven",
     nullptr},
    {"ID_GreekNewTestament", "&Greek New Testament", "Greek New Testament", B, "Tools", "greek", nullptr},
    {"ID_GreekLexicon", "Greek Lexicon", nullptr, B, "Tools", nullptr, nullptr},
    {"ID_Time", "Time Line", nullptr, B, "Tools", "timeline", nullptr},
    {"ID_Compare2Bibles", "&Compare 2 Bibles", "Compare Two Bibles", B, "Tools", "compare", nullptr},
    {"ID_TheApocrypha", "The &Apocrypha", nullptr, B, "Tools", "apocrypha", nullptr},
    // Help
    {"ID_Contents", "&Contents", "Help Contents", B, "Help", "help", nullptr},
    {"ID_HomePage", "HomePage", "Visit Our Homepage", B, "Help", "home", nullptr},
    {"ID_OrderCD", "&Order CD", "Order CD", B, "Help", nullptr, nullptr},
    {"ID_TechSupport", "&Tech Support", nullptr, B, "Help", nullptr, nullptr},
    {"ID_ContactUs", "Contact Us", nullptr, B, "Help", nullptr, nullptr},
    {"ID_EMailMeWhenUpdatesCome", "EMail Me When Updates Come", nullptr, B, "Help", nullptr, nullptr},
    {"ID_Videos", "Video Tutorials and Help", "How To Videos", B, "Help", nullptr, nullptr},
    {"ID_About", "&About", nullptr, B, "Help", "about", nullptr},
    // Highlighter colours: the number at the end is the colour's index
    {"ID_Black1", "Black", nullptr, B, "Highlighter Colors", nullptr, nullptr},
    {"ID_Blue2", "Blue", nullptr, B, "Highlighter Colors", nullptr, nullptr},
    {"ID_Cyan3", "Cyan", nullptr, B, "Highlighter Colors", nullptr, nullptr},
    {"ID_Green4", "Green", nullptr, B, "Highlighter Colors", nullptr, nullptr},
    {"ID_LightPurple5", "Light Purple", nullptr, B, "Highlighter Colors", nullptr, nullptr},
    {"ID_LightRed6", "Light Red", nullptr, B, "Highlighter Colors", nullptr, nullptr},
    {"ID_Yellow7", "Yellow", nullptr, B, "Highlighter Colors", nullptr, nullptr},
    {"ID_White8", "White", nullptr, B, "Highlighter Colors", nullptr, nullptr},
    {"ID_DarkBlue9", "Dark Blue", nullptr, B, "Highlighter Colors", nullptr, nullptr},
    {"ID_DarkGreen10", "Dark Green", nullptr, B, "Highlighter Colors", nullptr, nullptr},
    {"ID_MidGreen11", "Mid Green", nullptr, B, "Highlighter Colors", nullptr, nullptr},
    {"ID_DarkPurple12", "Dark Purple", nullptr, B, "Highlighter Colors", nullptr, nullptr},
    {"ID_DarkRed13", "Dark Red", nullptr, B, "Highlighter Colors", nullptr, nullptr},
    {"ID_Brown14", "Brown", nullptr, B, "Highlighter Colors", nullptr, nullptr},
    {"ID_Grey15", "Grey", nullptr, B, "Highlighter Colors", nullptr, nullptr},
    // Look-ups on the verse text
    {"ID_Cancel", "Cancel", nullptr, B, "Look-ups", nullptr, nullptr},
    {"ID_mnuEastons", "Look up in Easton's Encyclopedia", "Easton's Encyclopedia", B, "Look-ups", nullptr, nullptr},
    {"ID_mnuNames", "Look up in Names Dictionary", nullptr, B, "Look-ups", nullptr, nullptr},
    {"ID_mnuBibleWordsDictionary", "Look up in Bible Words Dictionary", "Bible Words Dictionary", B, "Look-ups",
     nullptr, nullptr},
    {"ID_mnuCommentary", "View Matthew's Chapter Commentary", "View Commentary", B, "Look-ups", nullptr, nullptr},
    {"ID_mnuThesaurus", "Look up in English Thesaurus", nullptr, B, "Look-ups", nullptr, nullptr},
    // Menus and popup menus (menus have no description unless given)
    {"ID_File", "&File", "", M, "Menus", nullptr,
     "ID_OpenNewBible ID_AddNewBible ID_SaveVerses | ID_Email | ID_Print | ID_Exit"},
    {"ID_Edit", "&Edit", "", M, "Menus", nullptr,
     "ID_Copy ID_Paste ID_SelectAll ID_HighlightTillEndofVerse ID_VerseHighlighter | ID_CustomizeToolbar | "
     "ID_SearchVerses"},
    {"ID_Notes", "&Notes", "", M, "Menus", nullptr, "ID_ViewNotes ID_SearchNotes ID_Add/EditNotes"},
    {"ID_ViewNotes", "&View Notes", "View Notes Choices", M, "Menus", nullptr,
     "ID_ViewNotesOFF ID_ViewNoteswithVerses ID_ViewNotesinPreviewPane"},
    {"ID_SearchMenu", "&Search", "", M, "Menus", nullptr,
     "ID_SearchVerses ID_Query ID_GreekNewTestament ID_TheApocrypha | ID_SearchNotes"},
    {"ID_Tools", "&Tools", "", M, "Menus", nullptr,
     "ID_Bookmark/TopicOrganizer | ID_Strong'sReference ID_Easton'sDictionary ID_Dictionary ID_WordsDictionary "
     "ID_Morneven ID_MathewHenry'sCommentary ID_stories ID_GreekNewTestament ID_GreekLexicon ID_Compare2Bibles "
     "ID_TheApocrypha ID_Time"},
    {"ID_Help", "&Help", "", M, "Menus", nullptr, "ID_Contents | ID_Web ID_EMailMeWhenUpdatesCome | ID_About"},
    {"ID_Web", "Our Web Site", "Our Web Pages", M, "Menus", nullptr,
     "ID_HomePage ID_OrderCD | ID_TechSupport ID_ContactUs"},
    {"ID_ColorPopupMenu", "ColorPopupMenu", "", M, "Menus", nullptr,
     "ID_Black1 ID_Blue2 ID_Cyan3 ID_Green4 ID_LightPurple5 ID_LightRed6 ID_Yellow7 ID_White8 ID_DarkBlue9 "
     "ID_DarkGreen10 ID_MidGreen11 ID_DarkPurple12 ID_DarkRed13 ID_Brown14 ID_Grey15"},
    {"ID_MainPopUp", "MainPopUp", "", M, "Menus", nullptr,
     "ID_Cancel | ID_mnuEastons ID_mnuNames ID_mnuBibleWordsDictionary ID_mnuCommentary ID_mnuThesaurus "
     "ID_GreekLexicon | ID_Copy"},
};

// Bars in the order they enter table.bars. The two flags are positional, menuBar first: "true,
// false" marks MenuBar as the menu bar, and "false, true" gives Notes its line break. A tool may
// be listed more than once, as ID_Copy is on Standard, in ID_Edit and in ID_MainPopUp, while its
// caption and image stay in its one kTools row.
const struct {
    const char* name;
    const char* items;
    bool menuBar;
    bool lineBreak;
} kBars[] = {
    {"Standard",
     "ID_OpenNewBible ID_AddNewBible ID_SaveVerses ID_Print | ID_Email ID_HomePage | ID_Copy ID_Paste | "
     "ID_FontStyle ID_FontColor ID_VerseHighlighter",
     false, false},
    {"Search", "ID_SearchVerses ID_Query", false, false},
    {"Bible Navigation",
     "ID_NextBook ID_PreviousBook | ID_NextChapter ID_PreviousChapter | ID_PreviousVerse ID_NextVerse | ID_OpenBible",
     false, false},
    {"MenuBar", "ID_File ID_Edit ID_Notes ID_SearchMenu ID_Tools ID_Help ID_ColorPopupMenu", true, false},
    {"Notes", "ID_ViewNoteswithVerses ID_ViewNotesinPreviewPane ID_ViewNotesOFF | ID_SearchNotes ID_Add/EditNotes",
     false, true},
    {"Tools",
     "ID_Bookmark/TopicOrganizer | ID_Easton'sDictionary ID_Dictionary ID_WordsDictionary | "
     "ID_MathewHenry'sCommentary ID_Strong'sReference ID_stories ID_Morneven ID_GreekNewTestament ID_Time "
     "ID_Compare2Bibles ID_TheApocrypha",
     false, false},
};

// Reads only the constant arrays and returns a fresh table by value; callers go through table() so
// that the work is done once.
ToolTable build()
{
    ToolTable table;
    for (const Row& r : kTools) {
        ToolTable::Tool t;
        t.id = QString::fromUtf8(r.id);
        // Must be set before the description, which may be derived from it. The caption itself
        // keeps its access key: ID_Exit has the caption "E&xit" and the description "Exit".
        t.caption = QString::fromUtf8(r.caption);
        t.kind = r.kind;
        // Tools repeat their caption as description unless one is given;
        // menus have one only where given.
        t.description = r.description ? QString::fromUtf8(r.description)
                                      : ToolTable::stripAccessKey(t.caption);
        t.category = QString::fromUtf8(r.category);
        if (r.image) t.image = QString::fromUtf8(r.image);
        // Filled for menus only, the rows that have a list; "ID_HomePage ID_OrderCD |
        // ID_TechSupport ID_ContactUs" gives ID_Web four tools with a separator after the second.
        if (r.items) t.items = ToolTable::splitItems(QString::fromUtf8(r.items));
        // The kind alone decides the group, not the category: the three note view buttons are the
        // only StateButtons in kTools, and one added for another purpose would land in their group
        // as well.
        if (r.kind == ToolKind::StateButton) t.group = QStringLiteral("Notes");
        table.tools << t;
    }
    for (const auto& b : kBars) {
        ToolTable::Bar bar;
        bar.name = QString::fromUtf8(b.name);
        bar.items = ToolTable::splitItems(QString::fromUtf8(b.items));
        bar.menuBar = b.menuBar;
        bar.lineBreak = b.lineBreak;
        table.bars << bar;
    }
    return table;
}
}  // namespace

const ToolTable& MainToolSet::table()
{
    // A local static is built at the first call, even with several threads calling, and lives
    // until the program ends, so the reference returned stays valid for callers that keep it.
    static const ToolTable t = build();
    return t;
}

// Gives the tool bar the same table that writeGoodConfig() writes; a change to kTools or kBars
// reaches both, but a good.cfg written earlier keeps the old state until it is written again.
void MainToolSet::fill(ActiveToolBar& toolbar) { toolbar.setDesign(table()); }

// Used here for the path and by GoodConfigTool for its error message, so the name is changed in
// one place.
QString MainToolSet::goodConfigName() { return QStringLiteral("good.cfg"); }

bool MainToolSet::writeGoodConfig(const QString& folder)
{
    // The name is appended to the folder, so "build" gives "build/good.cfg"; a relative folder
    // counts from the current directory. The result of writeText() is passed on unchanged, and
    // GoodConfigTool turns false into exit code 1.
    return FileSystem::writeText(QDir(folder).filePath(goodConfigName()), table().toText());
}
