/*
 * Asks for a file name, picks the format from its ending and has the pane write itself there. Only
 * a write that was tried and failed goes on to reportFailure, which puts the reason found by
 * failureReason into one message box; the other false results stay silent.
 */
#include "core/PaneExport.h"

#include "platform/richtext/RichTextBox.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/MessageService.h"

#include <QDir>
#include <QFileInfo>

bool PaneExport::save(RichTextBox* pane, CommonDialog& dialog, const QString& subject)
{
    dialog.Flags = cdlOFNOverwritePrompt | cdlOFNHideReadOnly;
    // Emptied so that a name left from an earlier use can't pass the check below.
    dialog.FileName.clear();
    if (!dialog.ShowSave() || dialog.FileName.isEmpty()) return false;
    const QString name = dialog.FileName;
    // "Notes.TXT" gives ".txt" and is written as text; "Notes.html" gives "html", which matches
    // nothing.
    const QString ending = name.right(4).toLower();
    int format = -1;
    if (ending == QLatin1String(".doc") || ending == QLatin1String(".wpd") || ending == QLatin1String(".rtf"))
        format = rtfRTF;
    else if (ending == QLatin1String(".txt"))
        format = rtfText;
    if (format < 0) return false;
    // The box writes a new file and renames it into place: a failure leaves
    // an earlier file as it was and no cut-off one.
    if (pane->SaveFile(name, format)) return true;
    reportFailure(name, subject);
    return false;
}

// Looks at the path after the failure, from the most specific cause to the least: the last
// sentence is advice for when neither folder check applies.
QString PaneExport::failureReason(const QString& path)
{
    const QFileInfo file(path);
    if (file.isDir()) return QStringLiteral("A folder of that name stands where the file should be.");
    const QString folder = file.absolutePath();
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("The folder \"%1\" does not exist.").arg(QDir::toNativeSeparators(folder));
    return QStringLiteral("Check that you may write there and that the disk is not full.");
}

void PaneExport::reportFailure(const QString& path, const QString& subject)
{
    const QString what = subject.isEmpty() ? QStringLiteral("The text") : subject;
    // One arg call fills all three places in a single pass, so a "%1" inside a file name is not
    // taken for a placeholder.
    MsgBox(QStringLiteral("%1 could not be saved to \"%2\". %3")
               .arg(what, QDir::toNativeSeparators(path), failureReason(path)),
           vbOKOnly + vbExclamation);
}
