#include "platform/controls/DropDownToolButton.h"

#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionToolButton>

DropDownToolButton::DropDownToolButton(QWidget* parent) : QToolButton(parent)
{
    setPopupMode(QToolButton::MenuButtonPopup);
    setAutoRaise(true);
    // An empty menu makes the style draw the arrow; it is never shown, the
    // arrow's press is reported instead.
    setMenu(new QMenu(this));
}

QRect DropDownToolButton::arrowRect() const
{
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    return style()->subControlRect(QStyle::CC_ToolButton, &opt, QStyle::SC_ToolButtonMenu, this);
}

void DropDownToolButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QRect arrow = arrowRect();
        if (arrow.isValid() && arrow.contains(event->position().toPoint())) {
            event->accept();
            emit arrowPressed(mapToGlobal(rect().bottomLeft()));
            return;
        }
    }
    QToolButton::mousePressEvent(event);
}
