/*
 * Finds Strong's entries by number, word or description and exposes the current one. Find turns
 * its input into a criterion, or marks it as one no row can meet, then searches and either binds
 * the found row or goes back to the first. parseNumber supplies the dictionary and the value for
 * number searches. The getters read through m_bound, which LoadFields points at the recordset in
 * m_rs; Find works on that recordset too, so OpenDatabase has to come first.
 */
#include "reference/objStrongs.h"

#include "core/NumericValue.h"
#include "platform/services/MessageService.h"
#include "reference/SearchPattern.h"
#include "reference/TableFind.h"

#include <cmath>
#include <limits>

objStrongs::objStrongs() = default;

void objStrongs::LoadFields() { m_bound = m_rs; }

QVariant objStrongs::bound(const char* field) const
{
    try {
        // Each of these states means there is no row to read, and the caller gets a null value
        // instead of an error.
        if (!m_bound || !m_bound->IsOpen() || m_bound->Eof() || m_bound->Bof()) return {};
        return m_bound->Field(QLatin1String(field));
    } catch (const DbError&) {
        return {};
    }
}

QVariant objStrongs::ID() const { return bound("ID"); }
QVariant objStrongs::SmallCode() const { return bound("SmallCode"); }
QVariant objStrongs::Description() const { return bound("Description"); }
QVariant objStrongs::word() const { return bound("word"); }

bool objStrongs::OpenDatabase(const QString& FileName)
{
    openStep(FileName, QStringLiteral("tblmain"), dbOpenSnapshot);
    return false;
}

objStrongs::Number objStrongs::parseNumber(const QString& text)
{
    Number number;
    QString rest = text.trimmed();
    if (!rest.isEmpty()) {
        const QChar first = rest.at(0).toUpper();
        if (first == QLatin1Char('H') || first == QLatin1Char('G')) {
            const QString after = rest.mid(1).trimmed();
            // The letter counts as a prefix only when a digit follows, blanks aside: "g 25" gives
            // 'G' and 25, while "Hello" keeps its H and ends with the value 0.
            if (!after.isEmpty() && after.at(0).isDigit()) {
                number.dictionary = first;
                number.prefixed = true;
                rest = after;
            }
        }
    }
    number.value = numericValue(rest);
    return number;
}

bool objStrongs::Find(qint16 SearchType, const QString& Text)
{
    // Besides starting the search at the top, this settles which row is current for the exits
    // below that make no find.
    Movefirst();
    QString criteria;
    bool impossible = false;  // a criterion no row can meet
    switch (SearchType) {
    // A number alone doesn't tell the dictionaries apart, so the beginning of the description
    // does: "G25" becomes "Smallcode = 25 and Description like 'Greek *'", and "25" or "H25" the
    // same number with "not like".
    case ByNumber: {
        const Number number = parseNumber(Text);
        // A typed 0 ends here as well as a text without a number. The match is reported as true
        // although nothing was searched, with the first row bound.
        if (number.value == 0) {
            MsgBox(QStringLiteral("Please enter only numbers when searching for Strong's numbers"), vbOKOnly + vbInformation);
            LoadFields();
            setMatch(true);
            return true;
        }
        // Numbers are whole and positive: any other value matches no row.
        if (number.value < 1 || number.value > std::numeric_limits<int>::max() || std::floor(number.value) != number.value) {
            // Values such as 3.5 or -2 end as a miss without a query. The upper limit also keeps
            // the conversion to qint64 below within range.
            impossible = true;
            break;
        }
        // "G" the Greek dictionary; "H" or a bare number the Hebrew one.
        criteria = QStringLiteral("Smallcode = ") + QString::number(qint64(number.value)) +
                   (number.dictionary == QLatin1Char('G') ? QStringLiteral(" and Description like 'Greek *'")
                                                          : QStringLiteral(" and Description not like 'Greek *'"));
        break;
    }
    case ByWord:
    case ByDescription: {
        const QString pattern = SearchPattern::beginsWith(Text);
        if (!SearchPattern::isValid(pattern)) {
            impossible = true;
            break;
        }
        criteria = (SearchType == ByWord ? QStringLiteral("Word like ") : QStringLiteral("Description like "))
                   + SearchPattern::quoted(pattern);
        break;
    }
    // An unknown kind reports a match without searching and leaves the first row current.
    default:
        LoadFields();
        setMatch(true);
        return true;
    }
    bool found = false;
    if (!impossible) {
        // Only the words are kept case-folded, so a description search goes through the criterion
        // even for plain text. On the folded path the criterion built above stays unused.
        if (SearchType == ByWord && FoldedColumn::isPlain(Text.trimmed())) {
            const qint64 id = m_words.firstBeginning(*m_db, Text.trimmed());
            found = id >= 0 && TableFind::moveTo(*m_rs, id);
        } else {
            found = TableFind::findFirst(*m_db, *m_rs, QStringLiteral("tblmain"), criteria);
        }
    }
    if (!found) {
        // A search may have moved the result set, so a miss puts it back on the first row.
        m_rs->MoveFirst();
        setMatch(false);
        return false;
    }
    LoadFields();
    setMatch(true);
    return true;
}
