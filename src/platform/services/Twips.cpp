/*
 * Converts through one factor, perPixel(), worked out anew on each call from the test DPI, else
 * the primary screen's, else 96.
 */
#include "platform/services/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace {
double g_dpi = 0;

double dpi()
{
    if (g_dpi > 0) return g_dpi;
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (QScreen* s = app->primaryScreen()) {
            double d = s->logicalDotsPerInch();
            if (d > 0) return d;
        }
    return 96.0;
}
}  // namespace

void Twips::setDpiForTests(double d) { g_dpi = d; }
double Twips::perPixel() { return 1440.0 / dpi(); }
int Twips::toPixels(long twips) { return int(std::lround(double(twips) / perPixel())); }
long Twips::fromPixels(int pixels) { return std::lround(double(pixels) * perPixel()); }

QRect Twips::rect(long left, long top, long width, long height)
{
    // Position and size are rounded separately: at 96 DPI, left 8 and width 8 give 1 pixel each,
    // though 16 twips together round to 1.
    return QRect(toPixels(left), toPixels(top), toPixels(width < 0 ? 0 : width), toPixels(height < 0 ? 0 : height));
}
