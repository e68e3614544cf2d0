#pragma once
// The verse highlighter of the main window: the selected stretch of one
// verse in the verse pane is stored as that verse's highlight (one per
// verse, in the current highlighter colour gFontHighlightColorNumber) and
// the page is shown again with the new highlight in place.
#include <QString>

class frmMain;

class VerseHighlighter {
public:
    explicit VerseHighlighter(frmMain& main);

    // Highlights the selected text of rtfMain.
    void HighLighter();
    // Highlights from the caret to the end of the verse's line.
    void HighlightTillEndofVerse();

    // The verse of the page that the selected text belongs to: the first
    // row of gDatabase's result set, from its current row on, whose body
    // holds the text (compared literally, without regard to case). It
    // becomes the current row; start is the 1-based place of the text's
    // first occurrence in that body. False, at the end of the rows, when no
    // verse holds it.
    static bool findVerse(const QString& text, int& start);

private:
    frmMain& m_main;
};
