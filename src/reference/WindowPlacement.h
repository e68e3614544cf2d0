#pragma once
// A reading window's saved rectangle: Left, Top, Width and Height in twips
// under "<prefix>Left" ... in section "options", as the text of the number.
#include <QString>

class QWidget;

class WindowPlacement {
public:
    struct Defaults {
        QString left, top, width, height;  // texts, as the settings hold them
    };
    // Places the window from the settings (defaults where a key is absent).
    static void restore(QWidget* window, const QString& prefix, const Defaults& defaults);
    // Saves the rectangle unless the window is minimised or maximised: Left
    // and Top only when above 100, Width and Height only when above 1000.
    static void save(const QWidget* window, const QString& prefix);
};
