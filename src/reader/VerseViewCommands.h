#pragma once
// Save, print, font and colour of the main window's verse pane, through
// the window's common dialog (dlgCommonDialog).
class frmMain;

class VerseViewCommands {
public:
    explicit VerseViewCommands(frmMain& main);

    // Saves the pane: RTF for ".doc" and ".rtf", plain text for ".txt";
    // anything else, and a cancelled dialog, only shows a message.
    void SaveVerses();
    // Prints the selection, or the whole pane when nothing is selected;
    // a cancelled print dialog prints nothing.
    void PrintVerses();
    // The verse font (name and size), then the verses again from the
    // reader's position.
    void FontStyle();
    // The verse text colour, written to the settings at once, then the
    // verses again from the reader's position.
    void FontColor();

private:
    // The reader's verse and the 50 after it, into the panes.
    void reshowFromReader();

    frmMain& m_main;
};
