#pragma once
// One Bible file as the comparison window reads it: tblMain opened shared
// and read-only in its own workspace, re-queried with the window's SQL
// texts, the current row copied into public members, and the result set
// from its current row on rendered as one RTF document.
#include "texts/HitMarker.h"
#include "texts/StoreBase.h"

#include <QString>
#include <QVariant>

class objCompare : public StoreBase {
public:
    objCompare() = default;

    // The copy of the current row, refreshed by Update.
    qint16 book = 0;
    qint16 chapter = 0;
    QString Verse;
    QString Body;
    QString ID;

    // Copies the current row into the members; a field that can't be read
    // (no current row, a null value) leaves its member as it was.
    void Update();
    // Reopens the result set on an SQL text (values bound to its "?"),
    // first row current when there is one, then Update. DbError goes to the
    // caller.
    void ExecuteSQL(const QString& SQL, const QVariantList& params = {});
    // The rows from the current one to the last as an RTF document (the
    // prolog, one paragraph per verse, the closing text); afterwards the
    // first row is current, the members unchanged. The arguments are
    // accepted and not used. Bodies are escaped; `marker` marks hits in
    // them.
    QString GetVerses(const QVariant& book = {}, const QVariant& chapter = {}, const QVariant& Verse = {},
                      const QVariant& Dowhat = {}, const HitMarker& marker = HitMarker());
    QString GetVerses(const HitMarker& marker) { return GetVerses({}, {}, {}, {}, marker); }
    // Opens the file's tblMain as a snapshot, first row current; an empty
    // name opens nothing. Always returns false; DbError goes to the caller.
    bool OpenDatabase(const QString& FileName);
    // Reopens the result set on one chapter; returns an empty text.
    QString FindBookChapter(const QString& book, const QString& chapter);

    // The mark of a hit in the comparison panes.
    static QString hitOpen() { return QStringLiteral("\\b\\ul\\red "); }
    static QString hitClose() { return QStringLiteral("\\ulnone\\b0 "); }

protected:
    void refreshRow() override { Update(); }
    void afterReopen(bool) override { Update(); }
};
