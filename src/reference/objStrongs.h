#pragma once
// "strongs.mdb" (table tblmain): Strong's Hebrew entries, then the Greek
// ones, each with its number (SmallCode), its word and its definition. The
// Strong's window opens it, finds an entry by number, word or description
// and walks the entries in table order from there. Never writes.
#include "reference/FoldedColumn.h"
#include "texts/StoreBase.h"

#include <QString>
#include <QVariant>
#include <memory>

class objStrongs : public StoreBase {
public:
    objStrongs();

    // The current row's fields, read live from the row current at the time
    // of reading (bound by every move and every successful Find); null
    // when there is no current row.
    QVariant ID() const;
    QVariant SmallCode() const;
    QVariant Description() const;
    QVariant word() const;

    enum SearchKind { ByNumber = 0, ByWord = 1, ByDescription = 2 };
    // Finds from the first row. By number: the number the text begins with,
    // after an optional "H" (Hebrew; also a bare number) or "G" (Greek) in
    // any case; a text with no number shows the information box and makes
    // no find. By word or description: the first row that begins with the
    // text (blanks stripped, case ignored, apostrophes literal, wildcards
    // kept; a pattern the engine refuses finds nothing). A miss moves to
    // the first row and returns false; another search kind makes no find.
    bool Find(qint16 SearchType, const QString& Text);

    // The open step: tblmain as a snapshot, first row current. Always false.
    bool OpenDatabase(const QString& FileName);

    // How a typed number reads: the dictionary ('H' or 'G', 'H' for a bare
    // number) and the number; 0 when the text does not begin with one.
    struct Number {
        QChar dictionary = QLatin1Char('H');
        bool prefixed = false;
        double value = 0;
    };
    static Number parseNumber(const QString& text);

private:
    void LoadFields();
    void refreshRow() override { LoadFields(); }
    QVariant bound(const char* field) const;

    std::shared_ptr<Recordset> m_bound;
    // Every word case-folded, for the searches by word of plain text.
    FoldedColumn m_words{QStringLiteral("tblmain"), QStringLiteral("word")};
};
