#include "reader/WindowRegistry.h"
#include "texts/TextsWindows.h"
#include "texts/frmGreek.h"

// Registers the windows of the Greek New Testament and the Greek lexicon with the main window's tools.
void registerGreekWindows()
{
    WindowRegistry::addWindow(QStringLiteral("ID_GreekNewTestament"),
                              [](QWidget* owner) -> QWidget* { return frmGreek::create(owner); });
}
