/*
 * Keeps one map from tool ID to what that tool opens, shared by the whole program through
 * entries(). Registration fills an entry with either a factory or an action, and open() later runs
 * whichever it finds. A window made by a factory is remembered in its entry while it lives, so a
 * second open() brings that window forward and makes no new one. An exception on the way ends in
 * one message, with the half-opened window taken away.
 */
#include "reader/WindowRegistry.h"

#include "platform/controls/ToolTable.h"
#include "platform/database/DbError.h"
#include "platform/services/MessageService.h"
#include "reader/MainToolSet.h"
#include "reader/ModalRunner.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <map>

namespace {
// At most one of factory and action is set, because addWindow and addAction each clear the other.
// The QPointer turns null by itself when the widget is deleted, so a closed window never leaves a
// dangling pointer here.
struct Entry {
    WindowRegistry::Factory factory;
    WindowRegistry::Action action;
    QPointer<QWidget> window;  // the one instance while it is open
};

std::map<QString, Entry>& entries()
{
    // Built on the first call, so a registration finds the map ready however early it runs.
    static std::map<QString, Entry> map;
    return map;
}

// The one message of a window that could not be opened: the tool the user
// chose and the reason, which names the file that failed.
void reportOpenFailure(const QString& toolId, const QString& reason)
{
    const ToolTable::Tool* tool = MainToolSet::table().tool(toolId);
    const QString name = tool ? ToolTable::stripAccessKey(tool->caption) : toolId;
    MsgBox(QStringLiteral("\"%1\" can't be opened.\n\n%2").arg(name, reason.trimmed()), vbExclamation);
}

// A window whose opening failed after it was made goes.
void forgetFailedWindow(const QString& toolId)
{
    auto it = entries().find(toolId);
    if (it == entries().end()) return;
    if (QWidget* w = it->second.window.data()) {
        // Hidden at once, but deleted only from the event loop, since the failure may have come
        // out of the window's own code.
        w->hide();
        w->deleteLater();
    }
    it->second.window = nullptr;
}

void bringToFront(QWidget* w)
{
    if (w->isMinimized()) w->showNormal();
    else w->show();
    w->raise();
    w->activateWindow();
}
}  // namespace

void WindowRegistry::addWindow(const QString& toolId, Factory factory)
{
    Entry& e = entries()[toolId];
    e.factory = std::move(factory);
    e.action = nullptr;
}

void WindowRegistry::addAction(const QString& toolId, Action action)
{
    Entry& e = entries()[toolId];
    e.factory = nullptr;
    e.action = std::move(action);
}

void WindowRegistry::remove(const QString& toolId) { entries().erase(toolId); }

bool WindowRegistry::has(const QString& toolId) { return entries().count(toolId) > 0; }

QStringList WindowRegistry::ids()
{
    QStringList out;
    for (const auto& entry : entries()) out << entry.first;
    return out;
}

QWidget* WindowRegistry::openWindow(const QString& toolId)
{
    auto it = entries().find(toolId);
    return it == entries().end() ? nullptr : it->second.window.data();
}

bool WindowRegistry::open(const QString& toolId, Show how, QWidget* mainWindow)
{
    auto it = entries().find(toolId);
    if (it == entries().end()) return false;
    try {
        if (it->second.action) {
            Action action = it->second.action;  // the action may register again
            action();
            return true;
        }
        if (!it->second.factory) return true;
        if (QWidget* open = openWindow(toolId)) {
            bringToFront(open);
            return true;
        }
        Factory factory = it->second.factory;
        QPointer<QWidget> w = factory(mainWindow);
        if (!w) return true;
        w->setAttribute(Qt::WA_DeleteOnClose);
        // Looked up afresh, because the factory may itself have changed the registrations and made
        // the earlier iterator stale.
        entries()[toolId].window = w;
        if (how == Show::LoadFirst) QApplication::processEvents();
        // The pending events just run may have closed and deleted the window; the QPointer then
        // reads null and there is nothing left to show.
        if (!w) return true;
        if (how == Show::Modal) {
            // A modal window's life ends when it closes.
            ModalRunner::run(w);
            entries()[toolId].window = nullptr;
        } else {
            bringToFront(w);
        }
    } catch (const DbError& e) {
        forgetFailedWindow(toolId);
        reportOpenFailure(toolId, e.message());
    } catch (const std::exception& e) {
        forgetFailedWindow(toolId);
        reportOpenFailure(toolId, QString::fromLocal8Bit(e.what()));
    }
    return true;
}
