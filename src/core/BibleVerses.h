#pragma once
// The verse formatter: selects verses through an objDatabase and builds one
// RTF document of them (bold references, stored or forced highlights, notes
// inline or collected in NotesRTF). Selecting verses moves the given store:
// afterwards its current row is the first verse shown.
#include <QList>
#include <QString>
#include <functional>
#include <utility>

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

    // Marks inside the verse texts of the builds made while a MarksScope
    // lives (the find dialog's hits, the query preview's matching verse):
    // for a verse's ID and plain text, the stretches (start, length, in
    // order) to put between open and close. Only the verse's own characters
    // are marked, escaped as the rest of its text; a highlight's colour is
    // restored after each mark.
    struct VerseMarks {
        std::function<QList<std::pair<qsizetype, qsizetype>>(qint64 id, const QString& text)> find;
        QString open;
        QString close;
    };
    // Sets the marks for the builds while it lives.
    class MarksScope {
    public:
        MarksScope(BibleVerses& verses, VerseMarks marks) : m_verses(verses) { m_verses.m_marks = std::move(marks); }
        ~MarksScope() { m_verses.m_marks = VerseMarks(); }
        MarksScope(const MarksScope&) = delete;
        MarksScope& operator=(const MarksScope&) = delete;

    private:
        BibleVerses& m_verses;
    };

private:
    // Appends text[from, to) in colour (0 the text colour) with its marks.
    void appendMarked(QString& out, QStringView text, qsizetype from, qsizetype to, int colour,
                      const QList<std::pair<qsizetype, qsizetype>>& marks) const;

    QString BuildVersesRTF(objDatabase& MySet, qint32 ShowDem, qint32* ForcevId, qint16 ForcevStart,
                           qint16 ForcevEnd, qint16 ForcevColor);

    QString m_boldOn;
    QString m_boldOff;
    QString m_prolog;
    VerseMarks m_marks;
};
