/*
 * Fixes a dialog's size and position each time it is shown, before the base class handles the
 * event.
 */
#include "core/CentredDialog.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

CentredDialog::CentredDialog(QWidget* owner, bool toolWindow)
    : QDialog(owner, (toolWindow ? Qt::Tool : Qt::Dialog) | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint)
{
}

void CentredDialog::showEvent(QShowEvent* event)
{
    if (layout()) layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The final size must be known first, as the centring below uses the frame's width and height.
    adjustSize();
    QRect area;
    if (QWidget* owner = parentWidget()) area = owner->window()->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen()) area = screen->availableGeometry();
    if (area.isValid()) {
        QRect r = frameGeometry();
        r.moveCenter(area.center());
        move(r.topLeft());
    }
    QDialog::showEvent(event);
}
