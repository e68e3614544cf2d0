#pragma once
// The export of a reading pane, and the one message of a save that failed.
#include <QString>

class CommonDialog;
class RichTextBox;

class PaneExport {
public:
    // The save dialog with flags 6 (ask before overwriting, no read-only
    // box; the caller sets title, default extension, folder and filter);
    // by the chosen name's last four characters, lower-cased, ".doc",
    // ".wpd" and ".rtf" write the pane as RTF and ".txt" as plain text; any
    // other ending writes nothing and shows nothing, as does a cancel. A
    // file that could not be written is reported (`subject` names what was
    // saved, "The text" unless told). True when a file was written.
    static bool save(RichTextBox* pane, CommonDialog& dialog, const QString& subject = QString());
    // The exclamation box of a save to `path` that failed: what could not be
    // saved, the file and the reason ("The text could not be saved to ...").
    static void reportFailure(const QString& path, const QString& subject = QString());
    // The reason given in that box, read from the file system as it stands.
    static QString failureReason(const QString& path);
};
