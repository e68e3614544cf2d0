/*
 * Renders the program's SVG resources into pixmaps of the size asked for; every picture goes
 * through one function, which first makes sure the resources are registered.
 */
#include "reader/ProgramIcon.h"

#include <QPainter>
#include <QSvgRenderer>

// Outside any namespace: the macro declares the resource's initialiser.
static void initResources()
{
    static bool done = false;
    if (!done) {
        Q_INIT_RESOURCE(reader);
        done = true;
    }
}

namespace {

QPixmap render(const QString& resource, const QSize& size)
{
    initResources();
    QPixmap pm(size);
    // A new QPixmap starts with undefined pixels; cleared first, it comes back fully transparent
    // when the SVG can't be loaded.
    pm.fill(Qt::transparent);
    QSvgRenderer svg(resource);
    if (svg.isValid()) {
        QPainter p(&pm);
        svg.render(&p);
    }
    return pm;
}
}  // namespace

QPixmap ProgramIcon::pixmap(int size) { return render(QStringLiteral(":/scrivela/scrivela.svg"), QSize(size, size)); }

QIcon ProgramIcon::icon()
{
    static QIcon cached;
    if (cached.isNull())
        for (int size : {16, 24, 32, 48, 64, 128}) cached.addPixmap(pixmap(size));
    return cached;
}

QPixmap ProgramIcon::splash(const QSize& size) { return render(QStringLiteral(":/scrivela/splash.svg"), size); }
