/*
 * Saves a pane under a name chosen in the dialog, with the format taken from the ending. Once a
 * known ending is found, the result is whatever SaveFile reports, so a failed write can give false
 * too.
 */
#include "reference/PaneExport.h"

#include "platform/richtext/RichTextBox.h"
#include "platform/services/CommonDialog.h"

bool PaneExport::save(RichTextBox* pane, CommonDialog& dialog)
{
    dialog.Flags = cdlOFNOverwritePrompt | cdlOFNHideReadOnly;  // 6
    dialog.FileName.clear();
    if (!dialog.ShowSave() || dialog.FileName.isEmpty()) return false;
    const QString ending = dialog.FileName.right(4).toLower();
    if (ending == QLatin1String(".doc") || ending == QLatin1String(".wpd") || ending == QLatin1String(".rtf"))
        return pane->SaveFile(dialog.FileName, rtfRTF);
    if (ending == QLatin1String(".txt")) return pane->SaveFile(dialog.FileName, rtfText);
    return false;
}
