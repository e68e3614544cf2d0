#include "platform/controls/DefaultButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

DefaultButton::DefaultButton(QWidget* window, QPushButton* button) : QObject(window), m_window(window), m_button(button)
{
    // The key goes to the focused control first, and a text pane would keep
    // it: the window sees it before any of its controls.
    qApp->installEventFilter(this);
}

DefaultButton::~DefaultButton()
{
    if (qApp) qApp->removeEventFilter(this);
}

bool DefaultButton::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !m_window || !m_button) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    auto* receiver = static_cast<QWidget*>(watched);
    if (receiver->window() != m_window) return false;
    // The key also passes here on its way up from a control that left it.
    QWidget* control = m_window->focusWidget() ? m_window->focusWidget() : receiver;
    if (auto* other = qobject_cast<QPushButton*>(control); other && other != m_button) return false;
    if (!m_button->isDefault() || !m_button->isEnabled() || !m_button->isVisibleTo(m_window)) return false;
    m_button->click();
    return true;
}
