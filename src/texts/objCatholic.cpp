/*
 * Builds RTF documents from the verse table by reopening one shared result set on a new SQL text
 * for each request and walking its rows. Find locates a hit, remembers its ID for the next call
 * and hands the verse to GetVerses; Query walks its matches itself. Both routes turn rows into
 * text through appendCurrent and appendVerseLine, and finish with the header and closing text
 * around the lines. OpenDatabase must come first, because it sets that header and opens the table.
 * Each request replaces the previous rows, so values needed later have to be copied out
 * beforehand.
 */
#include "texts/objCatholic.h"

#include "core/Globals.h"
#include "core/RtfText.h"
#include "platform/services/BusyPointer.h"
#include "platform/services/MessageService.h"

#include <optional>

namespace {
QString likeAnywhere(const QString& text) { return QLatin1Char('*') + text + QLatin1Char('*'); }
}  // namespace

// Only the body goes through the marker, so a search for a book name or number marks nothing in
// the reference. A book number outside 1 to kApocryphaSlots - 1 gives an empty name instead of
// reading past the table.
void objCatholic::appendVerseLine(QString& out, int book, const QString& chapter, const QString& verse,
                                  const QString& body, const HitMarker& marker)
{
    out += QLatin1String("\\plain\\b ");
    appendRtfText(out, book >= 1 && book < kApocryphaSlots ? gApocryphaShortNames[book] : QString());
    out += QLatin1Char(' ') + chapter + QLatin1Char(':') + verse + QLatin1String(" \\b0 \\cf0 ");
    marker.appendMarked(out, body);
    out += QLatin1String("\\cf0\\f0\\par");
}

void objCatholic::appendCurrent(QString& out, const HitMarker& marker)
{
    Recordset* rs = recordset();
    // The fields' places, looked up once per result set.
    if (m_fieldsOf != rs) {
        m_fieldsOf = rs;
        m_fieldIndex.clear();
        for (const char* name : {"book", "chapter", "verse", "body"}) {
            int index = -1;
            for (int i = 0; i < rs->FieldCount(); ++i)
                if (rs->FieldName(i).compare(QLatin1String(name), Qt::CaseInsensitive) == 0) index = i;
            if (index < 0)
                throw DbError(DbError::Kind::NoField, m_path, QStringLiteral("tblMain has no field %1").arg(QLatin1String(name)));
            m_fieldIndex.append(index);
        }
    }
    appendVerseLine(out, rs->Field(m_fieldIndex[0]).toInt(), rs->Field(m_fieldIndex[1]).toString(),
                    rs->Field(m_fieldIndex[2]).toString(), rs->Field(m_fieldIndex[3]).toString(), marker);
}

// Errors on closing are dropped because the callers reopen straight away. With the old set closed,
// a failed reopen can't pass off its rows as the new answer.
void objCatholic::closeResultSet()
{
    if (!m_rs) return;
    try {
        m_rs->Close();
    } catch (const DbError&) {
    }
}

// The caller has to test the result set afterwards, since a failure shows only there.
void objCatholic::reopenIgnoringErrors(const QString& SQL, const QVariantList& params)
{
    try {
        ReopenRecordset(SQL, params);
    } catch (const DbError&) {
    }
}

bool objCatholic::OpenDatabase(const QString& FileName)
{
    setHeaderRtf();
    openStep(FileName, QStringLiteral("tblMain"), dbOpenDynaset, true);
    return false;
}

QString objCatholic::GetVerses(qint16 book, qint16 chapter, qint16 Verse, const HitMarker& marker)
{
    QString lines;
    closeResultSet();
    reopenIgnoringErrors(QStringLiteral("select * from tblMain where book=%1 and chapter=%2").arg(book).arg(chapter));
    if (!m_rs || !m_rs->IsOpen() || m_rs->Eof())
        reopenIgnoringErrors(QStringLiteral("select * from tblMain where book=%1").arg(book));

    if (Verse <= 0) {
        Recordset* rs = recordset();
        if (!rs || !rs->IsOpen()) throw DbError(DbError::Kind::NoTable, m_path, QStringLiteral("tblMain: no result set"));
        // The first row always; then the rows of the same chapter. A book
        // that doesn't exist raises here.
        appendCurrent(lines, marker);
        // After the fall back to the whole book, the first row is usually of another chapter.
        // Asking for a missing chapter 99 gives that one row, because the next row's chapter isn't
        // 99 and the loop ends at once.
        const int wanted = chapter;
        rs->MoveNext();
        while (!rs->Eof() && rs->Field(QStringLiteral("chapter")).toInt() == wanted) {
            appendCurrent(lines, marker);
            rs->MoveNext();
        }
        // Steps back from the end so that a row stays current.
        if (rs->Eof()) {
            try {
                rs->MoveLast();
            } catch (const DbError&) {
            }
        }
    } else {
        ReopenRecordset(QStringLiteral("Select * from tblmain where book=%1 and chapter=%2 and verse=%3")
                            .arg(book).arg(chapter).arg(Verse));
        int v = 0;
        if (!m_rs->Eof()) v = m_rs->Field(QStringLiteral("ID")).toInt();
        // The window runs by ID, so it can cross into the next chapter or book. With v = 200 it
        // covers IDs 200 to 250, which may be 51 rows; the loop below stops at 50.
        ReopenRecordset(QStringLiteral("select * from tblMain where id >= %1 and id <= %2").arg(v).arg(v + 50));
        if (m_rs->Eof()) {
            MsgBox(QStringLiteral("Unable to get the Book, chapter, verse requested."), vbOKOnly);
            return QStringLiteral("error");
        }
        // A DbError during the walk ends it, and the lines gathered so far are still returned.
        try {
            for (int n = 0; n < 50 && !m_rs->Eof(); ++n) {
                appendCurrent(lines, marker);
                m_rs->MoveNext();
            }
            if (m_rs->Eof()) m_rs->MoveLast();
        } catch (const DbError&) {
        }
    }
    return HeaderRTF + lines + closingText();
}

QString objCatholic::Find(qint16 book, const QString& Searchstr, qint32 Direction)
{
    closeResultSet();
    const QString pattern = likeAnywhere(Searchstr);
    const bool up = Direction != 2;
    if (LastFoundID == 0) {
        if (book == 0)
            ReopenRecordset(QStringLiteral("select * from tblMain where body like ?"), {pattern});
        else
            ReopenRecordset(QStringLiteral("select * from tblMain where book=? and body like ?"), {int(book), pattern});
    } else {
        // With LastFoundID 120, Direction 2 asks for id>120 and takes the first row; any other
        // direction asks for id<120 and takes the last.
        QString sql = QStringLiteral("select * from tblMain where id%1? and body like ?").arg(up ? QLatin1Char('<') : QLatin1Char('>'));
        QVariantList params{int(LastFoundID), pattern};
        if (book != 0) {
            sql += QLatin1String(" and book=?");
            params << int(book);
        }
        ReopenRecordset(sql, params);
        // Rows come in ascending ID order: the nearest earlier hit is the last.
        if (up && !m_rs->Eof()) m_rs->MoveLast();
    }
    // LastFoundID is left alone here, so a later search still starts from the last hit.
    if (m_rs->Eof()) return QStringLiteral("ERROR");

    LastFoundID = qint16(m_rs->Field(QStringLiteral("ID")).toInt());
    // The place is copied into locals because GetVerses replaces this result set.
    const qint16 hitBook = qint16(m_rs->Field(QStringLiteral("book")).toInt());
    const qint16 hitChapter = qint16(m_rs->Field(QStringLiteral("chapter")).toInt());
    const qint16 hitVerse = qint16(m_rs->Field(QStringLiteral("verse")).toInt());
    return GetVerses(hitBook, hitChapter, hitVerse,
                     HitMarker(Searchstr, QStringLiteral("\\b "), QStringLiteral("\\b0 ")));
}

QString objCatholic::Query(qint16 book, const QString& Text1, const QString& Text2, const QString& Text3, bool Bool1,
                           bool Bool2)
{
    std::optional<Busy> busy(std::in_place);
    QString sql = QStringLiteral("Select * from tblmain where ");
    // Values are bound by position, so each one must be appended in the same order as its "?".
    QVariantList params;
    if (!Text1.isEmpty()) {
        sql += QLatin1String(" (body like ?) ");
        params << likeAnywhere(Text1);
    }
    if (!Text2.isEmpty()) {
        sql += Bool1 ? QLatin1String(" and (body  like ?) ") : QLatin1String(" or (body like ?) ");
        params << likeAnywhere(Text2);
    }
    if (!Text3.isEmpty()) {
        sql += Bool2 ? QLatin1String(" and (body like ?) ") : QLatin1String(" or (body like ?) ");
        params << likeAnywhere(Text3);
    }
    // AND binds tighter than OR: two terms joined by OR with book 5 match the first term in any
    // book, the second in book 5 only.
    if (book != 0) {
        sql += QLatin1String(" and (book=?)");
        params << int(book);
    }
    closeResultSet();
    ReopenRecordset(sql, params);
    if (m_rs->Eof()) {
        // Ends the busy state before the message box waits for the user.
        busy.reset();
        MsgBox(QStringLiteral("There were no verses containing that text."), vbInformation);
        return QString();
    }
    const HitMarker marker(QStringList{Text1, Text2, Text3}, QStringLiteral("\\b "), QStringLiteral("\\b0 "));
    QString lines;
    lines.reserve(1 << 20);
    while (!m_rs->Eof()) {
        appendCurrent(lines, marker);
        m_rs->MoveNext();
    }
    return HeaderRTF + lines + closingText();
}
