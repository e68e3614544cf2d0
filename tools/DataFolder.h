#pragma once
// The folder the program looks in first for its data files ("c:\bibles\"):
// <user data folder>/scrivela/bibles, i.e. $XDG_DATA_HOME/scrivela/bibles
// or ~/.local/share/scrivela/bibles.
#include <QString>

class DataFolder {
public:
    static QString bibles();
    // The smallest Bible file the program lists among the installed Bibles.
    static constexpr qint64 bibleSizeFloor = 5350000;
};
