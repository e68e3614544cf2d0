#include "texts/TextsWindows.h"

#include "reader/WindowRegistry.h"
#include "texts/frmCatholic.h"
#include "texts/frmCompare.h"

// Registers the windows of the comparison and the Apocrypha with the main window's tools.
void registerCompareWindows()
{
    WindowRegistry::addWindow(QStringLiteral("ID_Compare2Bibles"), [](QWidget* owner) -> QWidget* {
        return new frmCompare(owner);
    });
    WindowRegistry::addWindow(QStringLiteral("ID_TheApocrypha"), [](QWidget* owner) -> QWidget* {
        return frmCatholic::create(owner);
    });
}
