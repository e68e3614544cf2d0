#pragma once
// The time line: tblTime of "utils.mdb" (id, year, event); entries with an
// id below 576 are dated BC, from 576 on AD. The store locates "utils.mdb"
// itself (a missing file warns, offers the home page and leaves OpenStatus
// false); an existing file that can't be opened raises DbError to the
// creator. Its three look-ups reopen the result set and return finished
// plain text; clamped moves.
#include "texts/StoreBase.h"

#include <QString>

class objTime : public StoreBase {
public:
    static constexpr int kFirstAdId = 576;

    objTime();

    // "Date: " + year + " BC"/" AD" + CR LF CR LF + event; "" when no entry
    // has that id.
    QString GetItemFromID(qint16 ID);
    // Every entry whose event contains the word (apostrophes taken
    // literally), each "Date: " + year + "BC"/"AD" + CR LF CR LF + event +
    // CR LF + "----" + CR LF; "" when none does or the word is no usable
    // pattern.
    QString GetItemFromEvent(const QString& TheEvent);
    // The same for every entry whose year begins with the digits of year.
    QString GetItemFromYear(qint16 year);

private:
    void OpenStore();
    QString listing();
};
