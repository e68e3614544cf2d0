#pragma once
// The verse formatter: selects verses through an objDatabase and builds one
// RTF document of them (bold references, stored or forced highlights, notes
// inline or collected in NotesRTF). Selecting verses moves the given store:
// afterwards its current row is the first verse shown.
#include <QString>

class objDatabase;

// A colour number split into its parts (red bits 0-7, green 8-15, blue 16-23).
struct RgbColour {
    int red = 0;
    int green = 0;
    int blue = 0;
};
RgbColour ColorToRGB(qint32 colour);

// The RTF prolog of every rich-text document: font table (font 0 the user's
// font, font 4 "DIDIradu"), colour table (entry 0 the text colour, then 16
// fixed colours) and the font size. The outer group is left open.
QString GetRtfHeader();

class BibleVerses {
public:
    BibleVerses();

    // The notes document of the last build in notes mode 2; empty otherwise.
    QString NotesRTF;

    // The verse with that ID and NumVersesToShow verses after it (100 for 0).
    // Raises DbError when the file has no verse with that ID.
    QString GetVersesFromIDOnly(objDatabase& MySet, qint32 ID, qint16 NumVersesToShow = 0);
    // Verse 0 or less: the whole chapter. Otherwise the verse and
    // NumVersesToShow (0: 100) verses after it, running on into the next
    // chapters; a verse the chapter lacks gives the whole chapter.
    // ShowDem 1: full reference before every verse; 2: before the first
    // verse and every verse 1; else by gShowAllReference. A forced highlight
    // (ForcevId > 0) is applied once and *ForcevId is then set to 0.
    QString GetVerse(int OutputType, objDatabase& MySet, int book, int chapter = 0, int Verse = 0,
                     qint16 NumVersesToShow = 0, qint32 ShowDem = 0, qint32* ForcevId = nullptr,
                     qint16 ForcevStart = 0, qint16 ForcevEnd = 0, qint16 ForcevColor = 0);
    // Any query on tblMain, without a forced highlight.
    QString GetVersesSQL(objDatabase& MySet, const QString& SQL, qint32 ShowDem);
    // Refreshes the prolog from the current display settings.
    void DefineSettings();

private:
    QString BuildVersesRTF(objDatabase& MySet, qint32 ShowDem, qint32* ForcevId, qint16 ForcevStart,
                           qint16 ForcevEnd, qint16 ForcevColor);

    QString m_boldOn;
    QString m_boldOff;
    QString m_prolog;
};
