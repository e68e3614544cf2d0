#pragma once
// The SQL texts of the find dialog and the query window. A search text goes
// into the statement as a quoted literal that can't change it: the find
// dialog doubles its apostrophes, the query window turns apostrophes,
// question marks and asterisks into underscores. The other pattern
// characters keep their meaning for the engine's `like`.
#include <QString>

// The scope options of both windows, by their index.
enum class SearchScope { Old = 0, New = 1, Both = 2, ThisBook = 3 };

class VerseSearchSql {
public:
    // A number as text with a blank before it when it isn't negative.
    static QString signedNumberText(qint64 number);
    // The position (1-66) of a book name in gBookNames, ignoring case; 0
    // when no book has that name.
    static int bookNumber(const QString& name);

    // ---- the find dialog --------------------------------------------------
    // " and  book < 40", " and  book > 39", empty, or "and  book = " and the
    // book's signed number text (so two blanks before the number).
    static QString findScopeClause(SearchScope scope, int book);
    // "select id, body from tblmain where body like '*text*'" followed by the
    // scope clause; the text in lower case with its apostrophes doubled.
    static QString findStatement(const QString& text, SearchScope scope, int book);
    // The pattern between the stars of findStatement (lower case, as typed).
    static QString findPatternText(const QString& text);
    // The verses of a book, when a search found nothing.
    static QString bookStatement(int book);

    // ---- the query window -------------------------------------------------
    // Every apostrophe, question mark and asterisk becomes an underscore.
    static QString cleanQueryTerm(const QString& term);
    // " and  (book < 40) ", " and  (book > 39) ", empty, or
    // " and (tblMain.book=" book ");".
    static QString queryScopeClause(SearchScope scope, int book);
    // terms[0] is always used; terms 2 and 3 when not empty, joined by
    // joins[0] and joins[1] ("AND" or "OR").
    static QString queryStatement(const QString terms[3], const QString joins[2], SearchScope scope, int book);
};
