#pragma once
// The tool-bar commands of a reading pane shared by the reading windows:
// print of the selection, and the buttons of a plain reading pane (whose
// "Save" is the pane export of PaneExport).
#include <QString>

class CommonDialog;
class QWidget;
class RichTextBox;

class PaneCommands {
public:
    // With a selection: the print dialog, then the selection printed and
    // deselected (the text stays). Without one: the information box
    // `noSelection`. Failures end the command without a message.
    static void printSelection(RichTextBox* pane, CommonDialog& common, const QString& noSelection);
    // The reading pane's own buttons: "Save", "Print" (its box asks "Please
    // highlight what you'd like to print."), "email" (the pane's text) and
    // "exit" (closes the owner); false for any other key.
    static bool run(const QString& key, RichTextBox* pane, CommonDialog& common, QWidget* owner);
};
