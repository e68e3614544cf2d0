#include "reference/WindowPlacement.h"

#include "core/NumericValue.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/Twips.h"

#include <QWidget>
#include <algorithm>

namespace {
const QString kSection = QStringLiteral("options");

long setting(const QString& key, const QString& defaultValue)
{
    return long(numericValue(GetSetting(kSection, key, defaultValue)));
}
}  // namespace

void WindowPlacement::restore(QWidget* window, const QString& prefix, const Defaults& defaults)
{
    const long left = setting(prefix + QStringLiteral("Left"), defaults.left);
    const long top = setting(prefix + QStringLiteral("top"), defaults.top);
    const long width = setting(prefix + QStringLiteral("width"), defaults.width);
    const long height = setting(prefix + QStringLiteral("height"), defaults.height);
    window->setWindowState(window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    window->move(Twips::toPixels(left), Twips::toPixels(top));
    window->resize(std::max(Twips::toPixels(width), window->minimumWidth()),
                   std::max(Twips::toPixels(height), window->minimumHeight()));
}

void WindowPlacement::save(const QWidget* window, const QString& prefix)
{
    if (window->isMinimized() || window->isMaximized()) return;
    const long left = Twips::fromPixels(window->frameGeometry().x());
    const long top = Twips::fromPixels(window->frameGeometry().y());
    const long width = Twips::fromPixels(window->width());
    const long height = Twips::fromPixels(window->height());
    if (left > 100) SaveSetting(kSection, prefix + QStringLiteral("Left"), QString::number(left));
    if (top > 100) SaveSetting(kSection, prefix + QStringLiteral("Top"), QString::number(top));
    if (width > 1000) SaveSetting(kSection, prefix + QStringLiteral("Width"), QString::number(width));
    if (height > 1000) SaveSetting(kSection, prefix + QStringLiteral("Height"), QString::number(height));
}
