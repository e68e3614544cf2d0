#include "platform/services/WindowActivation.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QList>
#include <QWidget>

namespace {
// Follows the program's active top-level window for every watcher: which
// program window was active before the one now activated, and over which
// window each box or dialog was opened.
class ActivationTracker : public QObject {
public:
    static ActivationTracker& instance()
    {
        static ActivationTracker* tracker = [] {
            auto* t = new ActivationTracker;
            qApp->installEventFilter(t);
            QObject::connect(qApp, &QGuiApplication::applicationStateChanged, t, [t](Qt::ApplicationState state) {
                // Leaving for another program: the next return is none of ours.
                if (state != Qt::ApplicationActive) t->last = nullptr;
            });
            return t;
        }();
        return *tracker;
    }

    QList<WindowActivation*> watchers;
    QPointer<QWidget> last;   // the program window active last; null while another program is
    quint64 serial = 0;       // counts activations of program windows

    // A message box or a dialog shown modally. Modeless windows, dialogs
    // among them, are windows of the program in their own right.
    static bool isBox(const QWidget* w) { return w->isModal() || w->windowModality() != Qt::NonModal; }

    // True when `previous` is a box of `window`: opened over it, or its
    // child. A box is known by how it was shown when it became active
    // (a modal loop has ended by the time the window is active again).
    static bool ownedBy(const QWidget* previous, const QWidget* window)
    {
        if (!previous || !previous->property(kBox).toBool()) return false;
        const QWidget* parent = previous->parentWidget();
        if (parent && parent->window() == window) return true;
        const QVariant opener = previous->property(kOpener);
        return opener.isValid() && opener.value<QObject*>() == window;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::WindowActivate || !watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow()) return false;
        QWidget* previous = last;
        if (previous == window) return false;
        if (isBox(window)) {
            window->setProperty(kBox, true);
            if (!window->property(kOpener).isValid()) window->setProperty(kOpener, QVariant::fromValue<QObject*>(previous));
        }
        const quint64 before = serial;
        ++serial;
        last = window;
        if (!previous) return false;  // back from another program (or the first window)
        if (ownedBy(previous, window)) return false;
        const QList<WindowActivation*> copy = watchers;
        for (WindowActivation* w : copy)
            if (watchers.contains(w) && w->window() == window) w->activationFromWindow(before);
        return false;
    }

    static constexpr const char* kOpener = "scrivelaActivationOpener";
    static constexpr const char* kBox = "scrivelaActivationBox";
};
}  // namespace

WindowActivation::WindowActivation(QWidget* window) : QObject(window), m_window(window)
{
    ActivationTracker::instance().watchers.append(this);
    if (window) window->installEventFilter(this);
}

WindowActivation::~WindowActivation() { ActivationTracker::instance().watchers.removeAll(this); }

void WindowActivation::returnFrom(QWidget* window)
{
    const QList<WindowActivation*> copy = ActivationTracker::instance().watchers;
    for (WindowActivation* w : copy)
        if (w->window() == window) w->fire();
}

bool WindowActivation::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Show && !m_shown) {
        m_shown = true;
        m_serialAtShow = ActivationTracker::instance().serial;
        fire();
    }
    return false;
}

void WindowActivation::activationFromWindow(quint64 serialBefore)
{
    // The activation that goes with the first showing, when no other window
    // was active in between, is that showing, already signalled.
    if (!m_shown || serialBefore == m_serialAtShow) return;
    fire();
}

void WindowActivation::fire()
{
    ++m_count;
    emit activated();
}
