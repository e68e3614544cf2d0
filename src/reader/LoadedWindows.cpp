/*
 * Collects windows through an event filter on the application, which sees each widget's Show
 * event, or through add() directly. The list holds QPointers, so a window deleted elsewhere turns
 * null instead of dangling; windows() skips such entries and add() removes them. unloadAllExcept()
 * walks a copy of the list backwards.
 */
#include "reader/LoadedWindows.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>

namespace {
// Menus, tool tips and the like are not windows of their own.
bool isProgramWindow(const QWidget* w)
{
    if (!w->isWindow()) return false;
    switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::Desktop:
    case Qt::SubWindow:
        return false;
    default:
        return true;
    }
}
}  // namespace

LoadedWindows::LoadedWindows(QObject* parent) : QObject(parent)
{
    if (qApp) qApp->installEventFilter(this);
}

LoadedWindows::~LoadedWindows()
{
    if (qApp) qApp->removeEventFilter(this);
}

void LoadedWindows::add(QWidget* window)
{
    if (!window) return;
    m_windows.erase(std::remove_if(m_windows.begin(), m_windows.end(), [](const QPointer<QWidget>& p) { return !p; }),
                    m_windows.end());
    for (const auto& p : m_windows)
        if (p == window) return;
    m_windows.emplace_back(window);
}

std::vector<QWidget*> LoadedWindows::windows() const
{
    std::vector<QWidget*> out;
    for (const auto& p : m_windows)
        if (p) out.push_back(p);
    return out;
}

bool LoadedWindows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (isProgramWindow(w)) add(w);
    }
    // The event is only observed and goes on to its window.
    return false;
}

bool LoadedWindows::unloadAllExcept(QWidget* keep)
{
    // Taken first: closing a window may show or load others.
    std::vector<QPointer<QWidget>> list = m_windows;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        QPointer<QWidget> w = *it;
        if (!w || w == keep) continue;
        const bool closed = w->close();
        // Counts as a refusal only if the window still exists and is visible; one that merely hid
        // itself doesn't stop the loop.
        if (w && !closed && w->isVisible()) return false;
        if (w && !w->isVisible() && !w->testAttribute(Qt::WA_DeleteOnClose) && !w->parentWidget()) w->deleteLater();
    }
    return true;
}
