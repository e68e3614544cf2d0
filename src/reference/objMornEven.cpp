/*
 * Opens the readings table and hands out the fields of the current reading as text. FindID and the
 * inherited clamped moves choose which reading that is, and the four getters share one guarded
 * read. readingCount queries the database through a recordset of its own, so counting doesn't move
 * the current reading.
 */
#include "reference/objMornEven.h"

#include "core/DataFiles.h"
#include "reference/StoreText.h"

objMornEven::objMornEven()
{
    setMoveStyle(MoveStyle::Clamped);
    OpenStatus = true;
    const QString path = FindDataFile(QStringLiteral("morneven.mdb"));
    if (!path.isEmpty())
        OpenStore(path);
    else
        offerAddOn(QStringLiteral("The Spurgeon's Commentary (Free Plug-in) is not installed. Would you like to "
                                  "automatically add it?"),
                   false);
}

void objMornEven::OpenStore(const QString& path) { openStep(path, QStringLiteral("morneven"), dbOpenSnapshot, false, true); }

QString objMornEven::field(const char* name)
{
    if (!m_rs || m_rs->Eof() || m_rs->Bof()) return QString();
    return StoreText::field(*m_rs, name);
}

QString objMornEven::GetQuote() { return field("quote"); }
QString objMornEven::GetDescription() { return field("description"); }
QString objMornEven::GetVerseName() { return field("verseID"); }
QString objMornEven::GetID() { return field("ID"); }

void objMornEven::FindID(const QString& ID)
{
    if (!m_rs) return;
    bool ok = false;
    // The text is parsed and written out again, so nothing but a whole number reaches the
    // criterion: " 012 " becomes "id = 12".
    const qlonglong number = ID.trimmed().toLongLong(&ok);
    if (ok) {
        m_rs->FindFirst(QStringLiteral("id = ") + QString::number(number));
        if (!m_rs->NoMatch()) return;
    }
    // Eof and Bof together mean the set has no rows, and then there is no first reading to move
    // to.
    if (!m_rs->Eof() || !m_rs->Bof()) m_rs->MoveFirst();
}

int objMornEven::readingCount()
{
    if (!m_db) return 0;
    try {
        auto rs = m_db->OpenRecordset(QStringLiteral("select count(*) as n from morneven"), dbOpenSnapshot);
        // A count query gives one row even for an empty table, so no end check is needed here.
        return rs->Field(0).toInt();
    } catch (const DbError&) {
        return 0;
    }
}
