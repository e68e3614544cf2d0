#pragma once
// The names dictionary: tblDictionary of "utils.mdb" (id, name,
// description), read through getters. The store locates "utils.mdb" itself
// (a missing file warns, offers the home page and leaves OpenStatus false);
// an existing file that can't be opened raises DbError to the creator.
// Between operations its result set is the whole table; Find leaves the row
// it found current. Movenext is plain, Moveprevious clamped.
#include "texts/StoreBase.h"

#include <QString>

class ListView;

class objDictionary : public StoreBase {
public:
    objDictionary();

    // Makes the first row whose name begins with aName (apostrophes removed,
    // also in the caller's variable) current: "ok", or empty text when no
    // name does or the text is no usable pattern.
    QString Find(QString& aName);
    // Fills the list view with every name that begins with word
    // (apostrophes removed): key id + "x", text the name, first sub-item the
    // meaning. A pattern the database refuses leaves the list empty.
    void GetSQLResult(QString& word, ListView* lstDictionary);
    using StoreBase::Movefirst;
    using StoreBase::Movelast;
    using StoreBase::Movenext;
    // Moves back; from the first row it stays there.
    void Moveprevious();
    // The fields of the current row as text; at the end of the result set
    // empty text (and the last row becomes current).
    QString GetName();
    QString GetDescription();
    QString GetID();
    // "Definition for " + word + ":" + CR LF + one line per name that begins
    // with word ("name   description" CR LF), or "None Found".
    QString GetDefinitionString(QString& word);

private:
    void OpenStore();
};
