#pragma once
// Positions and sizes in settings and layouts are twips (1440 per inch);
// the screen's logical DPI turns them into pixels, here and nowhere else.
class Twips {
public:
    static int toPixels(long twips);
    static long fromPixels(int pixels);
    static double perPixel();           // 15 at 96 DPI
    static void setDpiForTests(double dpi);  // 0: the screen's own
};
