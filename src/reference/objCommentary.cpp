/*
 * Reads and searches the chapter commentaries through one result set, m_rs, which the look-ups
 * reopen on a narrower selection or on the whole table. After a reopen, afterReopen brings the
 * public members into line with the new row, and Find relies on this to see whether it has a
 * match. GetComment and Find go back to the whole table when they are done, while FindBookChapter
 * stays on its chapter.
 */
#include "reference/objCommentary.h"

#include "core/DataFiles.h"
#include "core/Globals.h"
#include "core/NumericValue.h"
#include "platform/database/JetLike.h"
#include "platform/services/MessageService.h"
#include "platform/services/QuotedText.h"
#include "reference/SearchPattern.h"
#include "reference/TableFind.h"

objCommentary::objCommentary()
{
    OpenStatus = true;
    const QString path = FindDataFile(QStringLiteral("comment.mdb"));
    if (!path.isEmpty()) {
        OpenStore(path);
    } else {
        offerAddOn(QStringLiteral("The Matthew Henry Commentary Free Plug-in is not installed. Would you like to "
                                  "automatically add it?"),
                   true);
    }
}

void objCommentary::OpenStore(const QString& path)
{
    openStep(path, QStringLiteral("tblComment"), dbOpenSnapshot, /*atLast=*/true);
}

void objCommentary::Movefirst()
{
    // Eof and Bof are true together only for an empty result set. Past the last row only Eof is
    // true, and a plain move is enough.
    if (m_rs && m_rs->IsOpen() && m_rs->Eof() && m_rs->Bof()) ReopenRecordset(QStringLiteral("tblComment"));
    StoreBase::Movefirst();
}

void objCommentary::Update()
{
    if (!m_rs) return;
    // Each field has its own try, so one that can't be read does not keep the others from being
    // copied.
    const auto read = [this](const char* field, auto&& store) {
        try {
            if (!m_rs->IsOpen() || m_rs->Eof() || m_rs->Bof()) return;
            const QVariant value = m_rs->Field(QLatin1String(field));
            if (!value.isNull()) store(value);
        } catch (const DbError&) {
        }
    };
    read("ID", [this](const QVariant& v) { ID = v.toString(); });
    read("book", [this](const QVariant& v) { book = qint16(v.toInt()); });
    read("chapter", [this](const QVariant& v) { chapter = qint16(v.toInt()); });
    read("Comment", [this](const QVariant& v) { Comment = v.toString(); });
}

void objCommentary::afterReopen(bool empty)
{
    // Only Comment is emptied; ID, book and chapter still hold the row before. Test Comment, not
    // ID, to learn whether a reopen selected anything.
    if (empty)
        Comment.clear();
    else
        Update();
}

QString objCommentary::FindBookChapter(const QString& book, const QString& chapter)
{
    // The texts are numbers given by the caller; written back as numbers
    // they cannot change the statement.
    ReopenRecordset(QStringLiteral("select * from tblcomment where book=%1 and chapter=%2")
                        .arg(wholeValue(book))
                        .arg(wholeValue(chapter)));
    // Without a row this changes nothing, so the Comment emptied by the reopen is what the caller
    // gets.
    Update();
    return Comment;
}

QString objCommentary::GetComment(qint16 book, qint16 chapter)
{
    QString result = QStringLiteral("There is no comment for this chapter.");
    try {
        ReopenRecordset(QStringLiteral("select * from tblComment where book=%1 and chapter=%2").arg(book).arg(chapter));
        if (!m_rs->Eof()) {
            QString text;
            // A text that can't be read still gives the heading, with nothing below it.
            try {
                text = m_rs->Field(QStringLiteral("comment")).toString();
            } catch (const DbError&) {
            }
            // Book numbers count from 1 and index gBookNames directly; one outside 1 to kBookCount
            // gives an empty name instead of a read past the names.
            const QString name = book >= 1 && book <= kBookCount ? gBookNames[book] : QString();
            result = QStringLiteral("Commentary for ") + name + QLatin1Char(' ') + QString::number(chapter)
                     + QStringLiteral("\r\n\r\n") + text;
        }
    } catch (const DbError&) {
    }
    // Runs after a failure too, and in its own try so that the result is still returned. The
    // members are then no longer those of the chapter asked for; use the returned text.
    try {
        ReopenRecordset(QStringLiteral("tblComment"));
    } catch (const DbError&) {
    }
    return result;
}

bool objCommentary::Find(const QString& FindText, const QString& IDx, bool Direction)
{
    const QString pattern = SearchPattern::contains(FindText);
    if (!SearchPattern::isValid(pattern))
        throw DbError(QStringLiteral("The search text \"%1\" is not a valid pattern.").arg(QuotedText::brief(FindText.trimmed())));
    const qint64 from = qint64(numericValue(IDx));

    // Emptied first because Update skips a null, and an old text left here would pass for a match
    // below.
    Comment.clear();
    const QString text = FindText.trimmed();
    // The same rows the like query selects, found in the folded copy; the
    // result set is then the matched commentary alone. Backwards, the match
    // is the nearest earlier commentary.
    const qint64 match = FoldedColumn::isPlain(text) ? m_folded.nearestContaining(*m_db, text, from, Direction)
                                                     : m_folded.nearestMatching(*m_db, JetLike(pattern), from, Direction);
    ReopenRecordset(QStringLiteral("select * from tblComment where ID = ") + QString::number(match));
    // Kept now, since reopening the whole table overwrites ID with that of another row.
    const QString remembered = ID;
    const bool matched = !Comment.isEmpty();
    if (!matched) {
        MsgBox(QStringLiteral("No more commentaries were found. You have been moved back to the start of the Bible"));
        ReopenRecordset(QStringLiteral("tblcomment"));
        setMatch(true);
        // True here does not mean a hit: the search ran out and the first commentary is current.
        return true;
    }
    ReopenRecordset(QStringLiteral("tblcomment"));
    // Forward "id >=" lands on the match; backward the match itself.
    const qint64 number = qint64(numericValue(remembered));
    // With 57 remembered, forward looks for "id >=57" and backward for "id =57".
    const bool found = TableFind::findFirst(*m_db, *m_rs, QStringLiteral("tblComment"),
                                            (Direction ? QStringLiteral("id >=") : QStringLiteral("id =")) + QString::number(number));
    if (!found) {
        m_rs->MoveFirst();
        setMatch(false);
        return false;
    }
    // findFirst moves only the result set, so the members must be copied again.
    Update();
    setMatch(true);
    return true;
}

