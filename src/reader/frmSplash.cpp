/*
 * Builds a frameless window of fixed size, filled by one picture drawn to that same size, and
 * centres it on the primary screen.
 */
#include "reader/frmSplash.h"

#include "platform/services/Twips.h"
#include "reader/ProgramIcon.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    const QSize size(Twips::toPixels(5865), Twips::toPixels(1710));
    setFixedSize(size);
    pic = new QLabel(this);
    pic->setObjectName(QStringLiteral("pic"));
    pic->setGeometry(0, 0, size.width(), size.height());
    pic->setPixmap(ProgramIcon::splash(size));
    // Without a screen the window keeps its default position; geometry() is the whole screen, task
    // bar included.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(0, 0), size);
        r.moveCenter(screen->geometry().center());
        move(r.topLeft());
    }
}
