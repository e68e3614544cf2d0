/*
 * Keeps one flag for the wait cursor because Qt stacks override cursors: repeated show calls push
 * one, and the first restore removes it, even inside nested Busy guards.
 */
#include "platform/services/BusyPointer.h"

#include <QApplication>
#include <QCursor>

namespace {
bool g_busy = false;
}

void BusyPointer::show()
{
    if (g_busy) return;
    g_busy = true;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void BusyPointer::restore()
{
    if (!g_busy) return;
    g_busy = false;
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::restoreOverrideCursor();
}

bool BusyPointer::isBusy() { return g_busy; }
