#pragma once
// The 66 books by their OSIS names ("Gen" ... "Rev"), numbered 1-66 in
// Protestant order; deuterocanonical and other books have no number.
#include <QStringView>

class BookNumbers {
public:
    // 1-66, or 0 for a name that is not one of the 66 books.
    static int fromOsis(QStringView osisName);
    static constexpr int count = 66;
};
