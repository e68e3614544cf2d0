/*
 * Shows the window and blocks until it is done, by one of three routes: the hook, a dialog's own
 * exec, or a local event loop for other windows. LoopEnder and the destroyed signal end that loop.
 */
#include "platform/services/ModalRunner.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace {
ModalRunner::Hook g_hook;

// Ends a modal loop when the watched window is hidden or closed.
class LoopEnder : public QObject {
public:
    LoopEnder(QWidget* window, QEventLoop* loop) : m_loop(loop) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide || event->type() == QEvent::Close) m_loop->quit();
        return false;
    }

private:
    QEventLoop* m_loop;
};
}  // namespace

void ModalRunner::setHook(Hook hook) { g_hook = std::move(hook); }
bool ModalRunner::hasHook() { return static_cast<bool>(g_hook); }

void ModalRunner::run(QWidget* window)
{
    if (!window) return;
    // The window may be deleted while the hook or the loop runs; the guard then turns null and the
    // later calls are skipped.
    QPointer<QWidget> guard(window);
    if (g_hook) {
        window->show();
        g_hook(window);
        if (guard && guard->isVisible()) guard->close();
        return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->exec();
        return;
    }
    window->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    // Declared after the loop, so it is destroyed first and never holds a pointer to a dead loop.
    LoopEnder ender(window, &loop);
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->show();
    // A window that hid itself while being shown has already called quit, which does nothing
    // before exec; without this test the loop would wait for an event that is past.
    if (guard && guard->isVisible()) loop.exec();
    if (guard) guard->setWindowModality(Qt::NonModal);
}
