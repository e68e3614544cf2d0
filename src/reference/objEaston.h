#pragma once
// "easton.mdb" (table easton): Easton's Bible encyclopedia, one article per
// row. Opened by its constructor (with the add-on offer when the file is
// missing); the Easton's window finds an article by the beginning of its
// name and walks on in table order, the right-click look-up asks for every
// article whose name begins with a word. Never writes.
#include "reference/FoldedColumn.h"
#include "texts/StoreBase.h"

#include <QString>
#include <QVariant>
#include <memory>

class objEaston : public StoreBase {
public:
    // Locates "easton.mdb" and opens it; when it is missing, OpenStatus is
    // false after the add-on question (the add-ons window modal on Yes).
    objEaston();

    // The current row's fields, read live (bound by the moves and every
    // successful Find); null when there is no current row.
    QVariant ID() const;
    QVariant name() const;
    QVariant Description() const;

    // The first article whose name begins with the text (blanks stripped,
    // case ignored, apostrophes literal, wildcards kept; a pattern the
    // engine refuses finds nothing). A miss moves to the first row and
    // returns false.
    bool Find(const QString& name);

    // "Definition for " + word + ":" + CR LF + one line per article whose
    // name begins with the word (apostrophes removed), or "None Found".
    // Never raises; the whole table is open afterwards, first row current.
    QString GetDefinitionString(const QString& word);

private:
    void OpenStore(const QString& path);
    void LoadFields();
    void refreshRow() override { LoadFields(); }
    QVariant bound(const char* field) const;

    std::shared_ptr<Recordset> m_bound;
    // Every name case-folded, for the finds of plain text.
    FoldedColumn m_names{QStringLiteral("easton"), QStringLiteral("name")};
};
