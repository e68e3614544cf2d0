#pragma once
// The reading windows' "Save": the save dialog (ask before overwriting,
// hide the read-only box), then by the last four characters of the chosen
// name, lower-cased, ".doc", ".wpd" and ".rtf" write the pane as RTF and
// ".txt" as plain text; any other ending writes nothing and shows nothing.
class CommonDialog;
class RichTextBox;

class PaneExport {
public:
    // False when the dialog was cancelled or nothing was written.
    static bool save(RichTextBox* pane, CommonDialog& dialog);
};
