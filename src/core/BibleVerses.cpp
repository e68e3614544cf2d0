/*
 * Turns rows of verses into a rich-text document. GetVerse, GetVersesFromIDOnly and GetVersesSQL
 * differ in how they select the rows; each leaves its result in the caller's objDatabase and ends
 * in BuildVersesRTF, which walks that result to its end. For each row it writes the reference, the
 * text in one piece or in three split at the highlight, and the note, while appendMarked puts the
 * marks inside the pieces. Display settings are read from the globals during the build, so a later
 * change shows in the next one.
 */
#include "core/BibleVerses.h"

#include "core/Globals.h"
#include "core/RtfText.h"
#include "core/objDatabase.h"

#include <QStringView>
#include <algorithm>
#include "platform/services/SkipFailure.h"

namespace {

// One blank, 29 braces and the terminating zero make the 31 bytes checked below. GetRtfHeader
// leaves one group open, which takes one of these braces.
const QLatin1String kClosing(" }}}}}}}}}}}}}}}}}}}}}}}}}}}}}");   // a blank and 29 braces
static_assert(sizeof(" }}}}}}}}}}}}}}}}}}}}}}}}}}}}}") == 31);

QString indentText()
{
    // The negative first-line indent cancels the left one, so a verse's first line starts at 0 and
    // its wrapped lines at 90 twips.
    return gDisplayIndent == 1 ? QStringLiteral("\\li90\\fi-90") : QStringLiteral("\\li0\\fi-0");
}

QString bookName(int book)
{
    // An unreadable book number arrives as 0 and gets an empty name; the range check also keeps
    // other numbers inside the table.
    return book >= 1 && book <= kBookCount ? gBookNames[book] : QString();
}

}  // namespace

RgbColour ColorToRGB(qint32 colour)
{
    // The mask drops the top byte, so a negative number also gives three parts of 0 to 255. The
    // default text colour 10485760 is A00000 in hex: red 0, green 0, blue 160.
    const quint32 c = quint32(colour) & 0xFFFFFFu;
    return RgbColour{int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)};
}

QString GetRtfHeader()
{
    const RgbColour rgb = ColorToRGB(gFontColorLong);
    QString h;
    h.reserve(700);
    h += QLatin1String("{\\rtf1\\ansi\\deff0\\deftab720");
    h += QLatin1String("{\\fonttbl{\\f0\\fnil ");
    appendRtfText(h, gFontName.trimmed());
    h += QLatin1String(";}{\\f4\\fnil\\fprq2 DIDIradu;}}");
    h += QLatin1String("{\\colortbl\\red") + QString::number(rgb.red) + QLatin1String("\\green")
        + QString::number(rgb.green) + QLatin1String("\\blue") + QString::number(rgb.blue);
    // Entry 0 is the text colour written above, and colour numbers used elsewhere depend on this
    // order: 1 is black, 3 cyan, and 13 the dark red (128, 0, 0) of the inline notes.
    h += QLatin1String(";\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green255\\blue255;");
    h += QLatin1String(
        "\\red0\\green255\\blue0;\\red255\\green0\\blue255;\\red255\\green0\\blue0;\\red255\\green255\\blue0;"
        "\\red255\\green255\\blue255;\\red0\\green0\\blue128;\\red0\\green128\\blue128;\\red0\\green128\\blue0;"
        "\\red128\\green0\\blue128;\\red128\\green0\\blue0;\\red128\\green128\\blue0;");
    h += QLatin1String("\\red128\\green128\\blue128;\\red192\\green192\\blue192;}");
    // The size is given in half points, so 11 is written as 22; the 64-bit product can't overflow
    // for an int size.
    h += QLatin1String("\\f0\\fs") + QString::number(2 * qint64(gFontSize));
    return h;
}

BibleVerses::BibleVerses()
    : m_boldOn(QStringLiteral("\\b "))
    , m_boldOff(QStringLiteral(" \\b0"))
{
}

void BibleVerses::DefineSettings()
{
    m_prolog = GetRtfHeader();
}

QString BibleVerses::GetVersesFromIDOnly(objDatabase& MySet, qint32 ID, qint16 NumVersesToShow)
{
    // This result serves to find the book, chapter and verse of its first row; GetVerse then
    // replaces it with its own selection. The sum is widened so that an ID near the 32-bit limit
    // doesn't overflow.
    MySet.ExecuteSQL(QStringLiteral("select * from tblMain where id>=") + QString::number(ID)
                     + QStringLiteral(" and id <=") + QString::number(qint64(ID) + NumVersesToShow));
    const int book = MySet.book().toInt();
    const int chapter = MySet.chapter().toInt();
    const int verse = MySet.Verse().toInt();
    return GetVerse(1, MySet, book, chapter, verse, NumVersesToShow, 0, nullptr, 0, 0, 0);
}

QString BibleVerses::GetVerse(int /*OutputType*/, objDatabase& MySet, int book, int chapter, int Verse,
                              qint16 NumVersesToShow, qint32 ShowDem, qint32* ForcevId, qint16 ForcevStart,
                              qint16 ForcevEnd, qint16 ForcevColor)
{
    const int count = NumVersesToShow == 0 ? 100 : NumVersesToShow;
    const QString chapterSql = QStringLiteral("select * from tblmain where book=") + QString::number(book)
        + QStringLiteral(" AND chapter=") + QString::number(chapter);
    if (Verse <= 0) {
        MySet.ExecuteSQL(chapterSql);
    } else {
        MySet.ExecuteSQL(QStringLiteral("select id from tblmain where book=") + QString::number(book)
                         + QStringLiteral(" AND chapter=") + QString::number(chapter)
                         + QStringLiteral(" and verse = ") + QString::number(Verse));
        qint64 id = 0;
        // Without a row, or with an ID that isn't a number, this stays false and the whole chapter
        // is selected instead.
        bool found = false;
        if (!MySet.Eof()) skipFailure([&] { id = MySet.ID().toLongLong(&found); });
        if (found) {
            // Both ends are included: ID 500 with a count of 4 asks for 500 to 504, five verses
            // where the IDs are consecutive.
            MySet.ExecuteSQL(QStringLiteral("select * from tblmain where id>=") + QString::number(id)
                             + QStringLiteral(" and id<=") + QString::number(id + count));
        } else {
            MySet.ExecuteSQL(chapterSql);
        }
    }
    return BuildVersesRTF(MySet, ShowDem, ForcevId, ForcevStart, ForcevEnd, ForcevColor);
}

QString BibleVerses::GetVersesSQL(objDatabase& MySet, const QString& SQL, qint32 ShowDem)
{
    MySet.ExecuteSQL(SQL);
    return BuildVersesRTF(MySet, ShowDem, nullptr, 0, 0, 0);
}

// Marks are counted from the start of the whole verse, not of the piece, so one list serves all
// three pieces of a highlighted verse. Each mark is clipped to the piece: with from 0, to 10 and a
// mark at 8 of length 5, characters 8 and 9 are marked here and 10 to 12 by the call for the next
// piece. Escaping comes after the cut, since escapes would shift the positions.
void BibleVerses::appendMarked(QString& out, QStringView text, qsizetype from, qsizetype to, int colour,
                               const QList<std::pair<qsizetype, qsizetype>>& marks) const
{
    qsizetype pos = from;
    for (const auto& [start, length] : marks) {
        // Starting no earlier than pos keeps overlapping marks from writing characters twice; it
        // is also why the marks must come in ascending order.
        const qsizetype a = std::max(start, pos);
        const qsizetype b = std::min(start + length, to);
        if (a >= b) continue;
        appendRtfText(out, text.mid(pos, a - pos));
        out += m_marks.open;
        appendRtfText(out, text.mid(a, b - a));
        out += m_marks.close;
        if (colour != 0) out += QLatin1String("\\cf") + QString::number(colour) + QLatin1Char(' ');
        pos = b;
    }
    if (to > pos) appendRtfText(out, text.mid(pos, to - pos));
}

QString BibleVerses::BuildVersesRTF(objDatabase& MySet, qint32 ShowDem, qint32* ForcevId, qint16 ForcevStart,
                                    qint16 ForcevEnd, qint16 ForcevColor)
{
    // During startup nothing is touched: the selection stays where it is, and NotesRTF and a
    // forced highlight are kept.
    if (gStartingUp) return QString();
    DefineSettings();

    // The plain control resets character formatting, so font and size are stated again for each
    // verse.
    const QString sizePrefix = QStringLiteral("\\plain\\f0\\fs") + QString::number(2 * qint64(gFontSize));
    int mode = ShowDem;
    if (mode != 1 && mode != 2) mode = gShowAllReference ? 1 : 2;
    bool referenced = false;

    NotesRTF.clear();
    const QString indent = indentText();
    const bool highlights = gShowHighLight;
    const int notesMode = gShowNotes;

    QString body;
    body.reserve(32 * 1024);
    QString notes;
    QString text, noteText, noteTitle;
    QVariant start, end;

    while (!MySet.Eof()) {
        // the row
        text.clear();
        int book = 0, chapter = 0, verse = 0;
        qint64 id = 0;
        // Each field is read by itself, so one that fails leaves its default while the rest of the
        // row is still shown.
        skipFailure([&] { text = MySet.Body().toString(); });
        skipFailure([&] { book = MySet.book().toInt(); });
        skipFailure([&] { chapter = MySet.chapter().toInt(); });
        skipFailure([&] { verse = MySet.Verse().toInt(); });
        skipFailure([&] { id = MySet.ID().toLongLong(); });

        // its highlight: stored, or forced once
        qint64 hlStart = 0, hlEnd = 0;
        qint16 hlColour = 0;
        if (highlights) {
            // These two live across rows, so they are reset to keep one verse's highlight from
            // carrying over to the next.
            start = 0;
            end = 0;
            MySet.FindColor(id, start, end, hlColour);
            hlStart = start.toLongLong();
            hlEnd = end.toLongLong();
            // The forced highlight replaces a stored one. This sits inside the highlights test, so
            // with highlights switched off the caller's ID is not used up.
            if (ForcevId && *ForcevId > 0 && *ForcevId == id) {
                hlStart = ForcevStart;
                hlEnd = ForcevEnd;
                hlColour = ForcevColor;
                *ForcevId = 0;
            }
        }

        // In mode 2 a new chapter gets its full reference again: from Genesis 1:30 on, the
        // references read Genesis 1:30, 31, Genesis 2:1, 2.
        if (verse == 1) referenced = false;

        // the reference
        if (mode == 1) {
            body += sizePrefix;
            body += QLatin1Char(' ');
        } else {
            body += sizePrefix;
        }
        body += m_boldOn;
        if (mode == 1 || !referenced) {
            appendRtfText(body, bookName(book));
            body += QLatin1Char(' ');
            body += QString::number(chapter);
            body += QLatin1Char(':');
        }
        body += QString::number(verse);
        body += m_boldOff;
        body += QLatin1Char(' ');

        // the text, split at the highlight before it is escaped
        body += QLatin1String("\\cf0 ");
        const qint64 length = text.size();
        const QStringView t(text);
        QList<std::pair<qsizetype, qsizetype>> marks;
        if (m_marks.find) marks = m_marks.find(id, text);
        // Positions count from 1 and the end is exclusive: 5 and 9 colour characters 5 to 8, and
        // an end of length + 1 takes in the last character. A start of 0 or a range outside the
        // text shows the verse without a highlight.
        if (hlStart > 0 && hlEnd >= hlStart && hlEnd <= length + 1) {
            appendMarked(body, t, 0, hlStart - 1, 0, marks);
            body += QLatin1String("\\cf") + QString::number(hlColour) + QLatin1Char(' ');
            appendMarked(body, t, hlStart - 1, hlEnd - 1, hlColour, marks);
            body += QLatin1String("\\cf0 ");
            appendMarked(body, t, hlEnd - 1, length, 0, marks);
        } else {
            appendMarked(body, t, 0, length, 0, marks);
        }
        referenced = true;

        // its note
        bool inlineNote = false;
        if (notesMode == 1) {
            const QString n = MySet.FindNote(id);
            if (!n.isEmpty()) {
                body += QLatin1String("\\par\\b\\cf13\\fi0  ");
                appendRtfText(body, n);
                body += QLatin1String("\\cf0\\par ");
                body += indent;
                inlineNote = true;
            }
        } else if (notesMode == 2) {
            if (MySet.noteFor(id, noteText, noteTitle)) {
                notes += m_boldOn;
                appendRtfText(notes, noteTitle);
                notes += m_boldOff;
                notes += QLatin1String("\\cf0 ");
                appendRtfText(notes, noteText);
                notes += QLatin1String("\\par\\cf1 ");
            }
        }
        // An inline note has already ended its paragraph, so another break here would leave an
        // empty line.
        if (!inlineNote) body += QLatin1String(" \\par");

        MySet.Movenext();
    }

    // The loop has run past the last row. With no rows at all, a failing move must not lose the
    // document.
    skipFailure([&] { MySet.Movefirst(); });
    MySet.Update();

    QString doc;
    doc.reserve(m_prolog.size() + indent.size() + body.size() + 48);
    doc += m_prolog;
    doc += indent;
    doc += QLatin1String(" \\plain\\cf0");
    doc += body;
    doc += kClosing;

    // Mode 2 gives a complete document even when no verse has a note, so NotesRTF is then not
    // empty text.
    if (notesMode == 2) {
        NotesRTF.reserve(m_prolog.size() + notes.size() + indent.size() + 48);
        NotesRTF += m_prolog;
        NotesRTF += notes;
        NotesRTF += indent;
        NotesRTF += QLatin1String(" \\plain\\cf0");
        NotesRTF += kClosing;
    }
    return doc;
}
