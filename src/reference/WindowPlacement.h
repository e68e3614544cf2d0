#pragma once
// A resizable window's placement in twips under its own keys of section
// "options" (prefix + "MainLeft", "MainTop", "MainWidth", "MainHeight"):
// restored with defaults when the window opens (a minimised or maximised
// window keeps its state and is not moved); saved when it closes only when
// it is neither minimised nor maximised, Left and Top only above 100 and
// Width and Height only above 1000.
#include <QString>

class QWidget;

class WindowPlacement {
public:
    static void restore(QWidget* window, const QString& prefix, double left, double top, double width, double height);
    static void save(const QWidget* window, const QString& prefix);
    // Puts a control at a place given in twips.
    static void place(QWidget* control, long left, long top, long width, long height);
};
