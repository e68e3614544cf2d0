#pragma once
// The one-time installation of the Greek font for the user: the Greek
// window and the Greek lexicon both run it, and whichever comes first does
// the work ("font"/"greek3" then holds "installed").
//
// The font file "Didiradu.ttf" (family "DIDIradu", made at build time beside
// the executable) is copied into the user's fonts folder when it isn't there
// yet; after the note to the user, fontconfig is refreshed for that folder
// and the font is added to the running program. The reading panes never need
// it (they draw the Greek letters themselves); it serves RTF that is saved or
// copied into other programs. Every step skips its own failure.
#include <QString>

class QWidget;

class GreekFontInstaller {
public:
    // "Didiradu.ttf"
    static QString fontFileName();
    // Runs the installation unless it ran before; `owner` is the window the
    // note belongs to.
    static void InstallGreekFont(QWidget* owner);
};
