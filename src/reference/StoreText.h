#pragma once
// Small text helpers of the reference stores.
#include "platform/database/DbEngine.h"

#include <QString>

class StoreText {
public:
    // A field of the current row as text: empty for a null value, a missing
    // field or no current row.
    static QString field(const Recordset& rs, const char* name);
    // The getters of the dictionaries: the field of the current row; at the
    // end of the result set empty text, and the last row becomes current.
    static QString fieldOrLast(Recordset* rs, const char* name);
    // The text without leading and trailing blanks (spaces only; line
    // breaks stay).
    static QString trimBlanks(const QString& text);
};
