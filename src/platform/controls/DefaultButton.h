#pragma once
// A window's default button, for windows that are no dialogs: Enter
// anywhere in the window (the search box, a list, a text pane) presses the
// button, as long as it is the default (QPushButton::isDefault), visible and
// enabled. Enter on another push button is that button's own; Enter in a
// popup (a list's drop-down) stays there.
//
//     new DefaultButton(this, cmdFind);
//
// The watcher is the window's child and ends with it.
#include <QObject>
#include <QPointer>

class QPushButton;
class QWidget;

class DefaultButton : public QObject {
    Q_OBJECT
public:
    DefaultButton(QWidget* window, QPushButton* button);
    ~DefaultButton() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
    QPointer<QPushButton> m_button;
};
