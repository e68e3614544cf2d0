/*
 * Runs a caller's SQL or a book and chapter lookup on tblMain, copies the current row into the
 * object's fields, and turns the result set into an RTF document. ExecuteSQL or FindBookChapter
 * chooses the rows; GetVerses then prints whatever set is open, from its current row to the end.
 */
#include "texts/objCompare.h"

#include "core/Globals.h"
#include "core/RtfText.h"
#include "platform/services/BusyPointer.h"

namespace {
// Reads one field of the current row; false when it can't be read or is null.
bool readField(Recordset* rs, const char* name, QVariant& value)
{
    if (!rs) return false;
    try {
        value = rs->Field(QLatin1String(name));
    } catch (const DbError&) {
        return false;
    }
    return !value.isNull();
}
}  // namespace

// A field that is null or can't be read keeps its former value, so after a lookup the members may
// still describe an earlier row.
void objCompare::Update()
{
    Recordset* rs = recordset();
    QVariant v;
    if (readField(rs, "ID", v)) ID = v.toString();
    if (readField(rs, "book", v)) book = qint16(v.toInt());
    if (readField(rs, "chapter", v)) chapter = qint16(v.toInt());
    if (readField(rs, "Verse", v)) Verse = v.toString();
    if (readField(rs, "Body", v)) Body = v.toString();
}

void objCompare::ExecuteSQL(const QString& SQL, const QVariantList& params)
{
    Busy busy;
    if (m_rs) {
        try {
            m_rs->Close();
        } catch (const DbError&) {
        }
    }
    ReopenRecordset(SQL, params);
    Update();
}

// The four unnamed arguments have no effect; the open result set alone decides what is printed.
QString objCompare::GetVerses(const QVariant&, const QVariant&, const QVariant&, const QVariant&,
                              const HitMarker& marker)
{
    // RTF counts font sizes in half points, so a gFontSize of 12 becomes \fs24.
    const QString sizePrefix = QLatin1String("\\plain\\f0\\fs") + QString::number(2 * qint64(gFontSize));
    const QString colour = QLatin1String("\\cf") + QString::number(gFontColorNumber);
    QString rows;
    Recordset* rs = recordset();
    if (rs && rs->IsOpen()) {
        rows.reserve(4096);
        try {
            while (!rs->Eof()) {
                rows += sizePrefix;
                // Each part of the line has its own try, and reads its fields before appending
                // anything. An unreadable book therefore loses only the name, and the walk still
                // reaches MoveNext.
                try {
                    const QVariant b = rs->Field(QStringLiteral("book"));
                    rows += QLatin1String("\\b ");
                    const int bookNumber = b.toInt();
                    appendRtfText(rows, bookNumber >= 1 && bookNumber <= kBookCount ? gBookNames[bookNumber] : QString());
                    rows += QLatin1Char(' ');
                } catch (const DbError&) {
                }
                try {
                    const QString c = rs->Field(QStringLiteral("chapter")).toString();
                    const QString v = rs->Field(QStringLiteral("verse")).toString();
                    rows += c + QLatin1Char(':') + v + QLatin1String(" \\b0 ");
                } catch (const DbError&) {
                }
                try {
                    const QString body = rs->Field(QStringLiteral("body")).toString();
                    rows += colour + QLatin1String("  \\plain\\f1 ");
                    marker.appendMarked(rows, body);
                    rows += QLatin1String("\\cf0\\f0\\par");
                } catch (const DbError&) {
                }
                rs->MoveNext();
            }
        } catch (const DbError&) {
        }
        // Going back to the first row lets a second call print the same verses again instead of
        // finding the set at its end.
        try {
            rs->MoveFirst();
        } catch (const DbError&) {
        }
    }
    return HeaderRTF + rows + QLatin1String("\\plain\\cf0}}}}}}}}}}}}}}}}}}}}}}");
}

bool objCompare::OpenDatabase(const QString& FileName)
{
    openStep(FileName, QStringLiteral("tblMain"), dbOpenSnapshot);
    // Set only after a successful opening; an empty name leaves HeaderRTF as it was.
    if (!FileName.isEmpty()) setHeaderRtf();
    return false;
}

// The returned string is always empty; the result is the reopened set and the fields that Update
// fills.
QString objCompare::FindBookChapter(const QString& book, const QString& chapter)
{
    ReopenRecordset(QStringLiteral("select * from tblmain where book=? and chapter=?"),
                    {book.trimmed(), chapter.trimmed()});
    Update();
    return QString();
}
