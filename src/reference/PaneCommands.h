#pragma once
// The tool-bar commands of a reading pane shared by the reading windows:
// export through the save dialog and print of the selection.
#include <QString>

class CommonDialog;
class QWidget;
class RichTextBox;

class PaneCommands {
public:
    // The save dialog with flags 6 (ask before overwriting, no read-only
    // box); by the chosen name's last four characters, lower-cased, ".doc",
    // ".wpd" and ".rtf" write the pane as RTF and ".txt" as plain text; any
    // other ending writes nothing. A cancelled dialog or a failure ends the
    // command without a message.
    static void savePane(RichTextBox* pane, CommonDialog& common);
    // With a selection: the print dialog, then the selection printed and
    // deselected (the text stays). Without one: the information box
    // `noSelection`. Failures end the command without a message.
    static void printSelection(RichTextBox* pane, CommonDialog& common, const QString& noSelection);
    // The reading pane's own buttons: "Save", "Print" (its box asks "Please
    // highlight what you'd like to print."), "email" (the pane's text) and
    // "exit" (closes the owner); false for any other key.
    static bool run(const QString& key, RichTextBox* pane, CommonDialog& common, QWidget* owner);
};
