#include "reader/WindowRegistry.h"
#include "study/StudyWindows.h"
#include "study/frmAddNotes.h"
#include "study/frmNotesSearch.h"

// Registers the windows of the notes manager and the notes search with the main window's tools.
// The dispatcher opens the notes manager modeless and the notes search modally.
void registerNotesWindows()
{
    WindowRegistry::addWindow(QStringLiteral("ID_Add/EditNotes"),
                              [](QWidget* owner) -> QWidget* { return new frmAddNotes(owner); });
    WindowRegistry::addWindow(QStringLiteral("ID_SearchNotes"),
                              [](QWidget* owner) -> QWidget* { return new frmNotesSearch(owner); });
}
