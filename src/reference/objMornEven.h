#pragma once
// Spurgeon's Morning and Evening readings: table morneven of the add-on
// "morneven.mdb" (ID, quote, verseID, description), read through getters;
// clamped moves, so a real reading is always current. A missing file makes
// the add-on offer and leaves OpenStatus false; an existing file that can't
// be opened raises DbError to the creator.
#include "texts/StoreBase.h"

#include <QString>

class objMornEven : public StoreBase {
public:
    objMornEven();

    QString GetQuote();
    // "" when there is no current reading or no value.
    QString GetDescription();
    QString GetVerseName();
    QString GetID();
    // Makes the reading with that ID current. A text that is no whole
    // number, or an ID no reading has, gives the first reading.
    void FindID(const QString& ID);
    // How many readings the file holds (0 when it can't be counted).
    int readingCount();

private:
    void OpenStore(const QString& path);
    QString field(const char* name);
};
