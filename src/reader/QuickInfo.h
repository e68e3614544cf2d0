#pragma once
// The right-click look-ups' side of the reader: the text they look up (the
// verse pane's selection), the quick-info window that shows their answer,
// and the thesaurus command, which needs nothing beyond the reader.
#include <QString>

class QuickInfo {
public:
    // The verse pane's selected text; empty without a main window.
    static QString selectedText();
    // Loads frmMessage, gives rtfMessage the answer (plain text, or an RTF
    // document) and shows the window modally; returns when it has closed.
    static void show(const QString& answer, bool isRtf = false);
    // The main window's SetFocusBack, which a look-up runs after its window.
    static void setFocusBack();
    // "ID_mnuThesaurus": the thesaurus answer for the selected text in the
    // quick-info window (an empty one after the thesaurus's own message).
    static void registerThesaurus();
};
