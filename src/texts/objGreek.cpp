/*
 * Reads the Greek verses from tblMain, one chapter at a time, and searches them. Moving the store
 * follows one path: an SQL text reopens the result set, then Update copies the row it stands on
 * into the public members, which keep their values when there is no row. GetVerses builds on
 * FindBookChapter and walks the result set to its end. Find starts from the copied ID, or from
 * m_searchAfter when FindID ran past the last verse.
 */
#include "texts/objGreek.h"

#include "core/Globals.h"
#include "core/RtfText.h"
#include "platform/services/SkipFailure.h"

namespace {
QString numberText(const QString& text, const char* what)
{
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    if (!ok) throw DbError(QStringLiteral("The %1 \"%2\" is no number.").arg(QLatin1String(what), text));
    // Writing the number anew keeps other text out of the SQL: " 07 " becomes "7", while an empty
    // text has already raised DbError.
    return QString::number(n);
}
}  // namespace

bool objGreek::OpenDatabase(const QString& FileName)
{
    m_searchAfter = -1;
    m_path = FileName;
    setHeaderRtf();
    openStep(FileName, QStringLiteral("tblMain"), dbOpenSnapshot);
    return false;
}

void objGreek::Update()
{
    if (!m_rs) return;
    // Each field has its own skipFailure, so one that fails does not keep the others from being
    // copied.
    skipFailure([&] { ID = m_rs->Field(QStringLiteral("ID")).toString(); });
    skipFailure([&] {
        const QVariant v = m_rs->Field(QStringLiteral("book"));
        if (!v.isNull()) book = qint16(v.toInt());
    });
    skipFailure([&] {
        const QVariant v = m_rs->Field(QStringLiteral("chapter"));
        if (!v.isNull()) chapter = qint16(v.toInt());
    });
    skipFailure([&] {
        const QVariant v = m_rs->Field(QStringLiteral("Verse"));
        if (!v.isNull()) Verse = v.toString();
    });
    skipFailure([&] {
        const QVariant v = m_rs->Field(QStringLiteral("Body"));
        if (!v.isNull()) Body = v.toString();
    });
}

QString objGreek::FindBookChapter(const QString& book, const QString& chapter)
{
    m_searchAfter = -1;
    ReopenRecordset(QStringLiteral("select * from tblMain where book=") + numberText(book, "book")
                    + QStringLiteral(" and chapter=") + numberText(chapter, "chapter"));
    Update();
    const QString kept = Body;
    if (!Eof()) m_rs->MoveFirst();
    return kept;
}

QString objGreek::FindID(const QString& id)
{
    const QString after = numberText(id, "ID");
    ReopenRecordset(QStringLiteral("select * from tblMain where id>") + after);
    // When no verse follows, the members still hold an earlier row, so the bound itself is kept
    // for Find to start from.
    m_searchAfter = Eof() ? after.toLongLong() : -1;
    Update();
    return QString();
}

QString objGreek::GetVerses(int bookNumber, int chapterNumber)
{
    // The size is doubled in 64 bits, since a large gFontSize would overflow an int.
    const QString size = QStringLiteral("\\plain\\f1\\fs") + QString::number(2 * qint64(gFontSize));
    FindBookChapter(QString::number(bookNumber), QString::number(chapterNumber));
    QString body;
    body.reserve(64 * 1024);
    const QString colour = QString::number(gFontColorNumber);
    while (m_rs && !m_rs->Eof()) {
        const int b = m_rs->Field(QStringLiteral("book")).toInt();
        body += size;
        body += QLatin1String("\\b ");
        appendRtfText(body, b >= 1 && b <= kBookCount ? gBookNames[b] : QString());
        body += u' ';
        body += m_rs->Field(QStringLiteral("chapter")).toString();
        body += u':';
        body += m_rs->Field(QStringLiteral("verse")).toString();
        body += QLatin1String(" \\b0 \\cf");
        body += colour;
        body += QLatin1String("  \\plain\\f4 ");
        appendRtfText(body, m_rs->Field(QStringLiteral("body")).toString());
        body += QLatin1String("\\cf0\\f0\\par");
        m_rs->MoveNext();
    }
    return HeaderRTF + body + QStringLiteral("\\plain\\cf0") + QString(22, u'}');
}

bool objGreek::Find(const QString& FindText)
{
    Update();
    const qint16 startBook = book;
    const qint16 startChapter = chapter;
    // From the current verse on; after a run past the last verse, from there.
    const qint64 after = m_searchAfter >= 0 ? m_searchAfter : ID.toLongLong() - 1;
    QString text = FindText.trimmed();
    // Quotes are doubled so that the text stays inside its SQL literal: a'b becomes a''b.
    text.replace(u'\'', QLatin1String("''"));
    // The bound is one below the current ID, so the current verse is searched too: at ID 5 the
    // condition is id > 4.
    ReopenRecordset(QStringLiteral("select * from tblMain where id > ") + QString::number(after)
                    + QStringLiteral(" and body like '*") + text + QStringLiteral("*'"));
    Update();
    if (Eof()) {
        FindBookChapter(QString::number(startBook), QString::number(startChapter));
        setMatch(false);
        return false;
    }
    const QString hit = m_rs->Field(QStringLiteral("ID")).toString();
    // The result set so far holds hits only. Reopening the whole table and seeking the saved ID
    // lets the caller move on to the neighbouring verses.
    ReopenRecordset(QStringLiteral("tblMain"));
    m_rs->FindFirst(QStringLiteral("id=") + hit);
    Update();
    m_searchAfter = -1;
    setMatch(true);
    return true;
}
