#pragma once
// Switching the Bible of the main window: from the tool bar's Bible list
// ("ID_OpenBible") or through the chooser window. Either way the chosen
// Bible opens in gDatabase, its number becomes the start-up Bible
// ("Startupdatabase"/"database") and the reader stays at its book and
// chapter, shown whole.
class frmMain;
class Tool;

class BibleChooser {
public:
    explicit BibleChooser(frmMain& main);

    // The user's choice in a combo tool; acts only for "ID_OpenBible".
    // Selections made from code raise no event and never get here.
    void ChangeBibleFromCombo(Tool* tool);
    // The chooser window, modally; afterwards the reader's chapter is shown
    // whole from whatever Bible is then open.
    void OpenNewBible();

    // Opens Bible `index` of the installed-Bible list in gDatabase and
    // writes it as the start-up Bible. A file that is gone opens the
    // default Bible; one that can't be read as a Bible leaves the earlier
    // one open, says so and writes nothing (false). An index outside the
    // list does nothing (false). Either way the caption and the Bible list
    // then name the Bible that is open.
    static bool openBible(int index);
    // The caption and the Bible list set to the Bible open in gDatabase.
    static void showOpenBible();
    // Selects the Bible in the main window's Bible list without running the
    // list's handler; a number the list doesn't hold leaves it as it was.
    static void selectInBibleList(int index);

private:
    struct Position {
        int book = 1;
        int chapter = 1;
    };
    // The reader's book and chapter (Genesis 1 when there is no current row).
    static Position readerPosition();
    void showChapter(const Position& at);

    frmMain& m_main;
};
