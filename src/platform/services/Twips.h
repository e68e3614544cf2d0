#pragma once
// Positions and sizes in settings and layouts are twips (1440 per inch);
// the screen's logical DPI turns them into pixels, here and nowhere else.
#include <QRect>

class Twips {
public:
    static int toPixels(long twips);
    static long fromPixels(int pixels);
    // A control's place given in twips, in pixels; a width or height below
    // 0 counts as 0.
    static QRect rect(long left, long top, long width, long height);
    static double perPixel();           // 15 at 96 DPI
    static void setDpiForTests(double dpi);  // 0: the screen's own
};
