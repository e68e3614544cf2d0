#pragma once
// The credits of the program's data sources, shown in the About box. The
// one place to change when the data sets change.
#include <QString>

class Credits {
public:
    // Heading of the section in the About box.
    static QString heading();
    // Plain text, one paragraph.
    static QString text();
};
