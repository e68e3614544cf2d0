/*
 * Carries a window's position and size between pixels on screen and twips in the settings. restore
 * and save use the same section and prefix, so each window needs its own prefix to keep its values
 * apart.
 */
#include "reference/WindowPlacement.h"

#include "core/NumericValue.h"
#include "platform/controls/CaptionFit.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/Twips.h"

#include <QWidget>
#include <algorithm>

namespace {
const QString kSection = QStringLiteral("options");

double setting(const QString& key, double fallback)
{
    // The fallback passes through text like a stored value. Twelve digits keep 1234567 as it is,
    // where the default six would give 1.23457e+06.
    return numericValue(GetSetting(kSection, key, QString::number(fallback, 'g', 12)));
}
}  // namespace

void WindowPlacement::restore(QWidget* window, const QString& prefix, double left, double top, double width,
                              double height)
{
    if (window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const long l = long(setting(prefix + QStringLiteral("MainLeft"), left));
    const long t = long(setting(prefix + QStringLiteral("Maintop"), top));
    const long w = long(setting(prefix + QStringLiteral("Mainwidth"), width));
    const long h = long(setting(prefix + QStringLiteral("Mainheight"), height));
    window->move(Twips::toPixels(l), Twips::toPixels(t));
    // The size is held to at least one pixel and the window's own minimum, whatever was stored.
    window->resize(std::max({1, Twips::toPixels(w), window->minimumWidth()}),
                   std::max({1, Twips::toPixels(h), window->minimumHeight()}));
}

void WindowPlacement::save(const QWidget* window, const QString& prefix)
{
    if (window->isMinimized() || window->isMaximized()) return;
    // x and y include the window frame, width and height do not, which matches move and resize in
    // restore.
    const long left = Twips::fromPixels(window->x()), top = Twips::fromPixels(window->y());
    const long width = Twips::fromPixels(window->width()), height = Twips::fromPixels(window->height());
    // Each value is tested alone, so one that fails keeps its earlier setting while the others
    // change. At 15 twips to the pixel, x = 6 gives 90 and is not saved; x = 7 gives 105 and is.
    if (left > 100) SaveSetting(kSection, prefix + QStringLiteral("MainLeft"), QString::number(left));
    if (top > 100) SaveSetting(kSection, prefix + QStringLiteral("MainTop"), QString::number(top));
    if (width > 1000) SaveSetting(kSection, prefix + QStringLiteral("MainWidth"), QString::number(width));
    if (height > 1000) SaveSetting(kSection, prefix + QStringLiteral("MainHeight"), QString::number(height));
}

void WindowPlacement::place(QWidget* control, long left, long top, long width, long height)
{
    CaptionFit::place(control, left, top, width, height);
}
