#pragma once
// The windows and look-ups that the main window's tools open, keyed by the
// tool's ID. A window registers its factory once (its module's registration
// function does so at start-up); the dispatcher then opens it the way the
// tool asks for, keeping one instance: a window that is already open is
// shown and activated again. A tool with nothing registered does nothing.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

class WindowRegistry {
public:
    enum class Show {
        Modeless,   // shown without blocking the main window
        Modal,      // shown modally, owned by the main window
        LoadFirst,  // created, pending window events run, then shown modeless
    };
    // Creates the window; the owner is the main window (a modeless window
    // may do without it). A window that gives up while loading (its
    // add-on file is missing, say) makes the factory return null, and then
    // nothing is shown. The window is deleted when it closes.
    using Factory = std::function<QWidget*(QWidget* owner)>;
    using Action = std::function<void()>;

    // Registers (or replaces) the window of a tool.
    static void addWindow(const QString& toolId, Factory factory);
    // Registers (or replaces) a look-up or other action of a tool that opens
    // its window itself (the right-click look-ups, the thesaurus).
    static void addAction(const QString& toolId, Action action);
    static void remove(const QString& toolId);
    static bool has(const QString& toolId);
    // The IDs registered, windows and actions, sorted.
    static QStringList ids();

    // Opens the tool's window as asked, or runs its action; false when
    // nothing is registered for it. A window that fails while opening (a
    // file it needs can't be read) gets one message naming the tool and the
    // reason; nothing is left open. A window that gives up by itself has
    // said why and gets none.
    static bool open(const QString& toolId, Show how, QWidget* mainWindow);
    // The tool's window while it is open, or null.
    static QWidget* openWindow(const QString& toolId);
};
