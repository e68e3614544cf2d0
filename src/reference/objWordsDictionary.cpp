/*
 * Looks words up in three ways, each by reopening the one result set that the getters read from.
 * Find selects the words containing a text and leaves those rows open for the getters and the
 * moves. GetSQLResult lists the words beginning with a text and then returns to the whole table.
 * GetDefinitionString selects one exact word and leaves the set on it, so a caller that wants to
 * walk all words afterwards has to call Refreshrs.
 */
#include "reference/objWordsDictionary.h"

#include "core/TextRoutines.h"
#include "platform/controls/ListView.h"
#include "platform/services/BusyPointer.h"
#include "platform/services/SkipFailure.h"
#include "reference/StoreText.h"

objWordsDictionary::objWordsDictionary() { OpenStore(); }

void objWordsDictionary::OpenStore()
{
    const QString path = locateUtils();
    if (path.isEmpty()) return;
    openStep(path, QStringLiteral("tblwordsdictionary"), dbOpenSnapshot, false, true);
}

bool objWordsDictionary::Find(QString& aWord)
{
    aWord = ReplaceText(aWord, QStringLiteral("'"), QString());
    try {
        // The wildcard on both sides matches inside a word too: "love" also finds "beloved".
        ReopenRecordset(QStringLiteral("select * from tblWordsDictionary where word like '*") + aWord + QStringLiteral("*'"));
        return !m_rs->Eof();
    } catch (const std::exception&) {
        // Catches every standard exception, not just database errors, and reports it as nothing
        // found.
        return false;
    }
}

QString objWordsDictionary::GetWord() { return StoreText::fieldOrLast(m_rs.get(), "word"); }
QString objWordsDictionary::GetVerse() { return StoreText::fieldOrLast(m_rs.get(), "verse"); }
QString objWordsDictionary::GetMeaning() { return StoreText::fieldOrLast(m_rs.get(), "meaning"); }
QString objWordsDictionary::GetReference() { return StoreText::fieldOrLast(m_rs.get(), "reference"); }
QString objWordsDictionary::GetID() { return StoreText::fieldOrLast(m_rs.get(), "id"); }

void objWordsDictionary::GetSQLResult(QString& word, ListView* lstDictionary)
{
    Busy busy;
    word = ReplaceText(word, QStringLiteral("'"), QString());
    // Tells a query that failed, after which the old items must still be cleared, from a failure
    // during the filling, which keeps the rows added so far.
    bool listed = false;
    skipFailure([&] {
        // The blanks are stripped for the query alone; the caller's variable loses its apostrophes
        // but keeps its blanks.
        ReopenRecordset(QStringLiteral("select * from tblwordsdictionary where word like  '") + word.trimmed() +
                        QStringLiteral("*';"));
        lstDictionary->clearItems();
        listed = true;
        lstDictionary->beginFill();
        while (!m_rs->Eof()) {
            // The row with id 7 gets the key "7x".
            lstDictionary->addItem(StoreText::field(*m_rs, "id") + QStringLiteral("x"), StoreText::field(*m_rs, "word"),
                                   {StoreText::field(*m_rs, "meaning")});
            m_rs->MoveNext();
        }
    });
    // Ends a fill that a failing row left open; this can't sit in the block above, which such a
    // failure abandons.
    if (lstDictionary->filling()) lstDictionary->endFill();
    if (!listed) skipFailure([&] { lstDictionary->clearItems(); });
    skipFailure([&] { Refreshrs(); });
}

QString objWordsDictionary::GetDefinitionString(QString& word)
{
    Busy busy;
    word = ReplaceText(word.trimmed(), QStringLiteral("'"), QString());
    // Unlike the two searches above, this runs unguarded, so the caller has to be ready for
    // DbError. If several rows carry the word, the first one is used.
    ReopenRecordset(QStringLiteral("select * from tblwordsdictionary where word ='") + word + QStringLiteral("'"));
    QString entry;
    if (m_rs->Eof()) {
        entry = QStringLiteral("None Found");
    } else {
        entry = StoreText::field(*m_rs, "meaning");
        const QString reference = StoreText::field(*m_rs, "reference");
        // A word that no verse of the Bible holds has no context to show.
        if (!reference.isEmpty())
            entry += QStringLiteral("\r\n\r\nIn context: ") + reference + QStringLiteral("  ") + StoreText::field(*m_rs, "verse");
    }
    // The word leads the text even on a miss, as in "abc: None Found".
    return word + QStringLiteral(": ") + entry;
}

// Drops whatever narrowing the last look-up left on the result set.
void objWordsDictionary::Refreshrs() { ReopenRecordset(QStringLiteral("select * from tblwordsdictionary")); }
