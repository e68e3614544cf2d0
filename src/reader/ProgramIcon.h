#pragma once
// The program's own pictures: its icon and the splash picture, drawn from
// the SVG files of the reader's resources.
#include <QIcon>
#include <QPixmap>
#include <QSize>

class ProgramIcon {
public:
    // The program's icon in the usual sizes (window icon, About box).
    static QIcon icon();
    // The icon drawn at one size.
    static QPixmap pixmap(int size);
    // The splash picture drawn at the given size.
    static QPixmap splash(const QSize& size);
};
