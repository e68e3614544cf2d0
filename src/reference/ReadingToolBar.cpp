/*
 * Keeps each button as an action whose objectName is its key, so look-up, listing and simulated
 * clicks all work from the tool bar's action list. Real and simulated clicks both end in
 * buttonClick.
 */
#include "reference/ReadingToolBar.h"

#include "platform/controls/ImageList.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

ReadingToolBar::ReadingToolBar(QWidget* parent) : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(16, 16));
}

QAction* ReadingToolBar::addButton(const QString& key, const QString& image, const QString& toolTip)
{
    QAction* action = addAction(ImageList::programImage(image), key);
    action->setObjectName(key);
    action->setToolTip(toolTip.isEmpty() ? key : toolTip);
    // The key is captured by value because the caller's string may be gone by the time of a click.
    connect(action, &QAction::triggered, this, [this, key] { emit buttonClick(key); });
    return action;
}

void ReadingToolBar::addPaneButtons(const QString& emailToolTip)
{
    addButton(QStringLiteral("Save"), QStringLiteral("save"));
    addButton(QStringLiteral("Print"), QStringLiteral("print"));
    addButton(QStringLiteral("email"), QStringLiteral("email"), emailToolTip);
    addButton(QStringLiteral("Copy"), QStringLiteral("copy"));
    addButton(QStringLiteral("exit"), QStringLiteral("exit"), QStringLiteral("Exit"));
}

QAction* ReadingToolBar::button(const QString& key) const
{
    // If two buttons share a key, the first one added is found.
    for (QAction* action : actions())
        if (action->objectName() == key) return action;
    return nullptr;
}

QStringList ReadingToolBar::keys() const
{
    QStringList out;
    for (QAction* action : actions())
        if (!action->objectName().isEmpty()) out << action->objectName();
    return out;
}

void ReadingToolBar::click(const QString& key)
{
    if (QAction* action = button(key)) action->trigger();
}

void ReadingToolBar::sendShortcut(QWidget* target, Qt::Key key)
{
    if (!target) return;
    // Ctrl+C and Ctrl+V carry the control characters 3 and 22, the letters' places in the
    // alphabet.
    const QString text = QString(QChar(key == Qt::Key_C ? 3 : key == Qt::Key_V ? 22 : 0));
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::ControlModifier, text);
    // sendEvent delivers at once and takes no ownership, so events on the stack will do. The
    // release matters too: in a DictionaryWindow's text box it starts the look-up of pasted text.
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}
