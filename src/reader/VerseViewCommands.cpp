#include "reader/VerseViewCommands.h"

#include "core/BibleVerses.h"
#include "core/Globals.h"
#include "core/PaneExport.h"
#include "core/objDatabase.h"
#include "platform/services/CommonDialog.h"
#include "platform/database/DbError.h"
#include "platform/services/MessageService.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/SettingsStore.h"
#include "reader/frmMain.h"



namespace {
// The box writes a new file beside the old one and renames it into place,
// so a failure leaves an earlier file as it was; the user is told.
void reportSave(const QString& name, bool saved)
{
    if (!saved) PaneExport::reportFailure(name, QStringLiteral("The verses"));
}
}  // namespace

VerseViewCommands::VerseViewCommands(frmMain& main) : m_main(main) {}

void VerseViewCommands::SaveVerses()
{
    CommonDialog& dialog = *m_main.dlgCommonDialog;
    dialog.Filter = QStringLiteral(
        "Microsoft Word (*.doc)|*.doc|WordPerfect (*.wpd)|*.wpd|Rich Text (*.rtf)|*.rtf|Plain Text (*.txt)|*.txt");
    dialog.Flags = cdlOFNOverwritePrompt | cdlOFNHideReadOnly;
    dialog.ShowSave();  // a cancel leaves the name empty

    const QString name = dialog.FileName;
    const QString ending = name.right(4).toLower();
    if (ending == QLatin1String(".doc") || ending == QLatin1String(".rtf")) {
        // A ".doc" file holds RTF too; word processors read it.
        reportSave(name, m_main.rtfMain->SaveFile(name, rtfRTF));
    } else if (ending == QLatin1String(".txt")) {
        reportSave(name, m_main.rtfMain->SaveFile(name, rtfText));
    } else {
        MsgBox(QStringLiteral("Please enter a value extension (.doc, .rtf, .txt)"), vbOKOnly);
    }
}

void VerseViewCommands::PrintVerses()
{
    CommonDialog& dialog = *m_main.dlgCommonDialog;
    dialog.Flags = cdlPDReturnDC | cdlPDNoPageNums;
    if (m_main.rtfMain->SelLength() > 0) dialog.Flags |= cdlPDSelection;
    // Nothing is printed after a cancel.
    if (!dialog.ShowPrinter()) return;
    m_main.rtfMain->SelPrint(dialog.printer());
}

void VerseViewCommands::FontStyle()
{
    CommonDialog& dialog = *m_main.dlgCommonDialog;
    dialog.FontName = gFontName;
    dialog.FontSize = gFontSize;
    dialog.Flags = cdlCFBoth;
    if (dialog.ShowFont()) {
        if (!dialog.FontName.trimmed().isEmpty()) gFontName = dialog.FontName;
        const int size = qRound(dialog.FontSize);
        if (size > 0) gFontSize = size;
    }
    reshowFromReader();
}

void VerseViewCommands::FontColor()
{
    CommonDialog& dialog = *m_main.dlgCommonDialog;
    dialog.Color = gFontColorLong;
    if (dialog.ShowColor()) gFontColorLong = qint32(dialog.Color & 0xffffff);
    SaveSetting(QStringLiteral("options"), QStringLiteral("fontcolorlong"), QString::number(gFontColorLong));
    reshowFromReader();
}

void VerseViewCommands::reshowFromReader()
{
    if (!gDatabase || !gBibleVerses) return;
    try {
        // Copies first: the query below moves the row they read.
        const int book = gDatabase->book().toInt();
        const int chapter = gDatabase->chapter().toInt();
        const int verse = gDatabase->Verse().toInt();
        m_main.showPage(gBibleVerses->GetVerse(1, *gDatabase, book, chapter, verse, 50), true);
    } catch (const DbError&) {
        // The pane keeps what it showed.
    }
}
