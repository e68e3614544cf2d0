/*
 * Helpers that windows share for filling a toolbar, checking a search text, passing on Ctrl
 * shortcuts and keeping their placement. The functions hold no state between calls: what lasts is
 * in the toolbar's actions and in section "options" of the settings. restorePlacement and
 * savePlacement form a pair that must get the same prefix; both keep twips in the settings and
 * turn to pixels only at the window.
 */
#include "texts/ReadingPaneTools.h"

#include "core/NumericValue.h"
#include "platform/controls/ImageList.h"
#include "platform/database/LikePattern.h"
#include "platform/services/MessageService.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/Twips.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QToolBar>
#include <QWidget>

namespace ReadingPaneTools {

void addButtons(QToolBar* bar, std::initializer_list<Button> buttons, const std::function<void(const QString&)>& onClick)
{
    ImageList images;
    for (const Button& b : buttons) {
        const QString key = QString::fromLatin1(b.key);
        images.addProgramImage(QString::fromLatin1(b.image));
        QAction* action = bar->addAction(images.icon(QString::fromLatin1(b.image)), QString::fromLatin1(b.tip));
        action->setObjectName(key);
        action->setToolTip(QString::fromLatin1(b.tip));
        action->setData(key);
        // The lambda holds its own copies of the callback and the key, so both outlive this call;
        // with the bar as context, the connection ends when the bar is destroyed.
        QObject::connect(action, &QAction::triggered, bar, [onClick, key] { onClick(key); });
    }
}

// Tells the user the pattern's problem itself, so a caller only has to stop on false.
bool acceptsSearchText(const QString& text)
{
    const LikePattern pattern(text);
    if (!pattern.isValid()) MsgBox(pattern.problem(), vbExclamation);
    return pattern.isValid();
}

void sendControlKey(int key)
{
    QWidget* target = QApplication::focusWidget();
    if (!target) return;
    // sendEvent delivers before it returns and takes no ownership, so the events can live on the
    // stack.
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::ControlModifier);
    QApplication::sendEvent(target, &release);
}

void restorePlacement(QWidget* window, const QString& prefix, double screenShare)
{
    const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableSize() : QSize(1024, 768);
    const QString section = QStringLiteral("options");
    const double left = numericValue(GetSetting(section, prefix + QLatin1String("Left"), QStringLiteral("500")));
    const double top = numericValue(GetSetting(section, prefix + QLatin1String("Top"), QStringLiteral("500")));
    const long defaultWidth = long(Twips::fromPixels(screen.width()) * screenShare);
    const long defaultHeight = long(Twips::fromPixels(screen.height()) * screenShare);
    const double width = numericValue(GetSetting(section, prefix + QLatin1String("Width"), QString::number(defaultWidth)));
    const double height = numericValue(GetSetting(section, prefix + QLatin1String("Height"), QString::number(defaultHeight)));
    window->move(Twips::toPixels(long(left)), Twips::toPixels(long(top)));
    // The floor of 200 by 150 pixels keeps the window usable when a stored size is zero or tiny.
    window->resize(std::max(Twips::toPixels(long(width)), 200), std::max(Twips::toPixels(long(height)), 150));
}

void savePlacement(QWidget* window, const QString& prefix)
{
    if (window->isMinimized() || window->isMaximized()) return;
    const QString section = QStringLiteral("options");
    const QRect g = window->geometry();
    // x() and y() include the frame, as move() does, while the size from geometry() leaves it out,
    // as resize() does.
    const long left = Twips::fromPixels(window->x());
    const long top = Twips::fromPixels(window->y());
    const long width = Twips::fromPixels(g.width());
    const long height = Twips::fromPixels(g.height());
    // Each value is tested alone: with left 80 and top 600, only "Top" is written and the earlier
    // "Left" stays.
    if (left > 100) SaveSetting(section, prefix + QLatin1String("Left"), QString::number(left));
    if (top > 100) SaveSetting(section, prefix + QLatin1String("Top"), QString::number(top));
    if (width > 1000) SaveSetting(section, prefix + QLatin1String("Width"), QString::number(width));
    if (height > 1000) SaveSetting(section, prefix + QLatin1String("Height"), QString::number(height));
}

}  // namespace ReadingPaneTools
