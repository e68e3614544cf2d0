#pragma once
// Window activation as the program means it: a window's first showing, or a
// return to it from another of the program's windows. Two returns are not
// activations although the window system reports them as such: the return
// from the window's own message box, dialog or other transient window, and
// the return from another program.
//
//     auto* activation = new WindowActivation(this);
//     connect(activation, &WindowActivation::activated, this, &frmX::Form_Activate);
//
// The first showing is signalled while show() runs (the window is visible
// by then), so a test sees its effect as soon as show() returns.
#include <QObject>
#include <QPointer>

class QWidget;

class WindowActivation : public QObject {
    Q_OBJECT
public:
    // Watches `window` (a top-level widget); the watcher is its child and is
    // deleted with it.
    explicit WindowActivation(QWidget* window);
    ~WindowActivation() override;

    QWidget* window() const { return m_window; }
    // How often activated() was emitted.
    int count() const { return m_count; }

    // A return to `window` from another of the program's windows that was
    // shown modally over it (the e-mail window), which the window system
    // reports like the return from one of the window's own boxes: every
    // watcher of that window emits activated().
    static void returnFrom(QWidget* window);
    // For tests: what a return to `window` from another of the program's
    // windows does.
    static void simulateReturn(QWidget* window) { returnFrom(window); }

signals:
    void activated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fire();

public:
    // Called by the program-wide tracker when the window is activated after
    // another of the program's windows (not one of its own boxes).
    void activationFromWindow(quint64 serialBefore);

private:
    quint64 m_serialAtShow = 0;

    QPointer<QWidget> m_window;
    bool m_shown = false;
    int m_count = 0;
};
