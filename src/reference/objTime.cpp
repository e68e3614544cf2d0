/*
 * Answers time-line questions by reopening the result set on the matching entries and turning them
 * into text. GetItemFromID formats its single row itself, while the look-ups by event and by year
 * share listing, which reads from the current row to the end. The set stays narrowed to the last
 * look-up, past its last row after a listing.
 */
#include "reference/objTime.h"

#include "core/TextRoutines.h"
#include "platform/services/SkipFailure.h"
#include "reference/StoreText.h"

objTime::objTime()
{
    setMoveStyle(MoveStyle::Clamped);
    OpenStore();
}

void objTime::OpenStore()
{
    const QString path = locateUtils();
    if (path.isEmpty()) return;
    openStep(path, QStringLiteral("tbltime"), dbOpenSnapshot, false, true);
}

QString objTime::GetItemFromID(qint16 ID)
{
    ReopenRecordset(QStringLiteral("select Top 1 * from tblTime where id=") + QString::number(ID));
    if (m_rs->Eof()) return QString();
    // Id 575 is dated BC and id 576 AD.
    const QString era = ID >= kFirstAdId ? QStringLiteral(" AD") : QStringLiteral(" BC");
    return QStringLiteral("Date: ") + StoreText::field(*m_rs, "year") + era + QStringLiteral("\r\n\r\n") +
           StoreText::field(*m_rs, "event");
}

QString objTime::listing()
{
    QString text;
    while (!m_rs->Eof()) {
        // Stays false when the id is no number, and the entry is then dated AD.
        bool ok = false;
        const int id = StoreText::field(*m_rs, "id").toInt(&ok);
        const QString era = ok && id < kFirstAdId ? QStringLiteral("BC") : QStringLiteral("AD");
        text += QStringLiteral("Date: ") + StoreText::field(*m_rs, "year") + era + QStringLiteral("\r\n\r\n") +
                StoreText::field(*m_rs, "event") + QStringLiteral("\r\n----\r\n");
        m_rs->MoveNext();
    }
    return text;
}

QString objTime::GetItemFromEvent(const QString& TheEvent)
{
    try {
        // A doubled apostrophe stands for one inside the quoted text: "Noah's" is sent as
        // '*Noah''s*'.
        ReopenRecordset(QStringLiteral("select  * from tblTime where Event like '*") +
                        ReplaceText(TheEvent, QStringLiteral("'"), QStringLiteral("''")) + QStringLiteral("*'"));
    } catch (const DbError&) {
        return QString();  // a word the engine can't read as a pattern ("[") finds nothing
    }
    return listing();
}

QString objTime::GetItemFromYear(qint16 year)
{
    // Only the beginning has to match, so 10 also finds 100 and 1000. The year comes from a number
    // and can't hold a quote, so nothing is escaped.
    ReopenRecordset(QStringLiteral("select  * from tblTime where year like '") + QString::number(year) + QStringLiteral("*'"));
    return listing();
}
