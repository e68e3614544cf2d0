/*
 * Looks names up in tbldictionary by how they begin, either by moving within the open result set
 * or by reopening it on the matching rows. Find keeps the set and moves its current row, which the
 * getters then read. GetSQLResult and GetDefinitionString narrow the set with a query, walk it to
 * its end and then reopen the whole table, so a row that Find made current is not kept across
 * them.
 */
#include "reference/objDictionary.h"

#include "core/TextRoutines.h"
#include "platform/controls/ListView.h"
#include "platform/services/BusyPointer.h"
#include "platform/services/SkipFailure.h"
#include "reference/StoreText.h"

namespace {
const QString kWholeTable = QStringLiteral("select * from tbldictionary");
}

objDictionary::objDictionary() { OpenStore(); }

void objDictionary::OpenStore()
{
    const QString path = locateUtils();
    if (path.isEmpty()) return;
    openStep(path, QStringLiteral("tblDictionary"), dbOpenSnapshot, false, true);
}

QString objDictionary::Find(QString& aName)
{
    // The name goes between single quotes in the criterion, where an apostrophe left in would end
    // the literal early.
    aName = ReplaceText(aName, QStringLiteral("'"), QString());
    if (!m_rs) return QString();
    try {
        m_rs->FindFirst(QStringLiteral("name like '") + aName + QStringLiteral("*'"));
    } catch (const DbError&) {
        return QString();  // a pattern the engine can't read finds nothing
    }
    return m_rs->NoMatch() ? QString() : QStringLiteral("ok");
}

void objDictionary::GetSQLResult(QString& word, ListView* lstDictionary)
{
    Busy busy;
    word = ReplaceText(word, QStringLiteral("'"), QString());
    // Becomes true once the query has run and the old items are gone. If it is still false after
    // the guarded block, the list may show an earlier result and is cleared below; a failure
    // during the filling keeps the rows already added.
    bool listed = false;
    skipFailure([&] {
        ReopenRecordset(QStringLiteral("select * from tbldictionary where name like '") + word + QStringLiteral("*'"));
        lstDictionary->clearItems();
        listed = true;
        lstDictionary->beginFill();
        while (!m_rs->Eof()) {
            // The row with id 12 gets the key "12x".
            lstDictionary->addItem(StoreText::field(*m_rs, "id") + QStringLiteral("x"), StoreText::field(*m_rs, "name"),
                                   {StoreText::field(*m_rs, "description")});
            m_rs->MoveNext();
        }
    });
    // A failure inside the loop skips the rest of the block, so an open fill is ended out here.
    if (lstDictionary->filling()) lstDictionary->endFill();
    if (!listed) skipFailure([&] { lstDictionary->clearItems(); });
    skipFailure([&] { ReopenRecordset(kWholeTable); });
}

void objDictionary::Moveprevious()
{
    if (!m_rs) throw DbError(QStringLiteral("No result set is open."));
    m_rs->MovePrevious();
    // Stepping back from the first row lands before it, where no field can be read; this returns
    // to the first row.
    if (m_rs->Bof()) m_rs->MoveFirst();
}

QString objDictionary::GetName() { return StoreText::fieldOrLast(m_rs.get(), "name"); }
QString objDictionary::GetDescription() { return StoreText::fieldOrLast(m_rs.get(), "description"); }
QString objDictionary::GetID() { return StoreText::fieldOrLast(m_rs.get(), "id"); }

QString objDictionary::GetDefinitionString(QString& word)
{
    Busy busy;
    word = ReplaceText(word, QStringLiteral("'"), QString());
    QString listing;
    skipFailure([&] {
        ReopenRecordset(QStringLiteral("select * from tbldictionary where name like '") + word + QStringLiteral("*'"));
        while (!m_rs->Eof()) {
            listing += StoreText::field(*m_rs, "name") + QStringLiteral("   ") + StoreText::field(*m_rs, "description") +
                       QStringLiteral("\r\n");
            m_rs->MoveNext();
        }
    });
    // A lone row with both fields empty adds three blanks and a line break, which stays under five
    // characters once trimmed and so reads as nothing found.
    if (StoreText::trimBlanks(listing).size() < 5) listing = QStringLiteral("None Found");
    const QString result = QStringLiteral("Definition for ") + word + QStringLiteral(":\r\n") + listing;
    // Guarded separately, so that a failing reopen does not cost the caller the finished text.
    skipFailure([&] { ReopenRecordset(kWholeTable); });
    return result;
}
