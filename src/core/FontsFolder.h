#pragma once
// The folder where the program installs fonts for the user.
#include <QString>

// The user's own fonts folder of the platform (fontconfig reads
// $XDG_DATA_HOME/fonts, by default ~/.local/share/fonts), made when absent;
// without a trailing separator; empty text when it can't be named or made.
QString GetFontsFolder();
