/*
 * Maps a tool-bar key to an action on the pane, with the dialog object and owner supplied by the
 * caller. Printing goes through printSelection, which needs a selection before it opens the print
 * dialog.
 */
#include "reference/PaneCommands.h"

#include "core/PaneExport.h"
#include "core/WebLinks.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/MessageService.h"

#include <QWidget>

void PaneCommands::printSelection(RichTextBox* pane, CommonDialog& common, const QString& noSelection)
{
    try {
        if (pane->SelLength() == 0) {
            MsgBox(noSelection, vbInformation);
            return;
        }
        if (!common.ShowPrinter()) return;
        pane->SelPrint(common.printer());
        // the selection is cleared, the text stays
        pane->setSelStart(pane->SelStart());
    } catch (const std::exception&) {
    }
}

bool PaneCommands::run(const QString& key, RichTextBox* pane, CommonDialog& common, QWidget* owner)
{
    if (key == QLatin1String("Save"))
        PaneExport::save(pane, common);
    else if (key == QLatin1String("Print"))
        printSelection(pane, common, QStringLiteral("Please highlight what you'd like to print."));
    else if (key == QLatin1String("email"))
        SendEmail(pane->Text(), owner);
    else if (key == QLatin1String("exit"))
        owner->close();
    else
        return false;
    // True means the key was recognised, not that the action succeeded: a cancelled print dialog
    // also ends here.
    return true;
}
