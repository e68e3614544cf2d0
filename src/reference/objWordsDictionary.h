#pragma once
// The words dictionary: tblwordsdictionary of "utils.mdb" (id, word,
// meaning, reference, verse), read through getters; plain moves. The store
// locates "utils.mdb" itself (a missing file warns, offers the home page
// and leaves OpenStatus false); an existing file that can't be opened
// raises DbError to the creator. Its result set is whatever its last
// operation reopened it on: the whole table (Refreshrs, GetSQLResult), the
// rows containing a word (Find) or the rows of one exact word
// (GetDefinitionString).
#include "texts/StoreBase.h"

#include <QString>

class ListView;

class objWordsDictionary : public StoreBase {
public:
    objWordsDictionary();

    // Reopens the result set on every row whose word contains aWord
    // (apostrophes removed, also in the caller's variable); true when there
    // is one. Never raises.
    bool Find(QString& aWord);
    // The fields of the current row as text; at the end of the result set
    // empty text (and the last row becomes current).
    QString GetWord();
    QString GetVerse();
    QString GetMeaning();
    QString GetReference();
    QString GetID();
    // Fills the list view with every word that begins with word (apostrophes
    // removed, blanks stripped): key id + "x", text the word, first sub-item
    // the meaning; then the whole table again. A pattern the database
    // refuses leaves the list empty.
    void GetSQLResult(QString& word, ListView* lstDictionary);
    // The entry of the word spelled exactly so (case aside): word + ": " +
    // the meaning, two line breaks, "In context: " + reference + two blanks
    // + the verse; the meaning alone for a word no verse holds; "None Found"
    // for no such word. word is stripped of blanks and apostrophes, also in
    // the caller's variable. Database errors go to the caller.
    QString GetDefinitionString(QString& word);
    // The whole table, first row current.
    void Refreshrs();

private:
    void OpenStore();
};
