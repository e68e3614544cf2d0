/*
 * Builds the SQL strings for two kinds of search in tblmain. findStatement and queryStatement each
 * place their cleaned text between stars in a `like` pattern and append a scope clause of their
 * own style. Nothing is run here and no state is kept; the callers pass the finished text to the
 * database.
 */
#include "study/VerseSearchSql.h"

#include "core/Globals.h"
#include "core/TextRoutines.h"

QString VerseSearchSql::signedNumberText(qint64 number)
{
    // 19 gives " 19", and -19 gives "-19", so the sign takes the place of the blank.
    return number < 0 ? QString::number(number) : QLatin1Char(' ') + QString::number(number);
}

int VerseSearchSql::bookNumber(const QString& name)
{
    for (int book = 1; book <= kBookCount; ++book)
        if (gBookNames[book].compare(name, Qt::CaseInsensitive) == 0) return book;
    return 0;
}

QString VerseSearchSql::findScopeClause(SearchScope scope, int book)
{
    switch (scope) {
        case SearchScope::Old:
            // Books count from 1, so 1 to 39 are the Old Testament and 40 to 66 the New.
            return QStringLiteral(" and  book < 40");
        case SearchScope::New:
            return QStringLiteral(" and  book > 39");
        case SearchScope::Both:
            return QString();
        case SearchScope::ThisBook:
            return QStringLiteral("and  book = ") + signedNumberText(book);
    }
    return QString();
}

QString VerseSearchSql::findPatternText(const QString& text) { return text.toLower(); }

QString VerseSearchSql::findStatement(const QString& text, SearchScope scope, int book)
{
    // "God's" becomes `like '*god''s*'`; a single apostrophe would end the literal early.
    return QStringLiteral("select id, body from tblmain where body like '*") +
           ReplaceText(findPatternText(text), QStringLiteral("'"), QStringLiteral("''")) + QStringLiteral("*'") +
           findScopeClause(scope, book);
}

QString VerseSearchSql::bookStatement(int book)
{
    return QStringLiteral("select id, body from tblmain where book =") + QString::number(book);
}

QString VerseSearchSql::cleanQueryTerm(const QString& term)
{
    QString t = ReplaceText(term, QStringLiteral("'"), QStringLiteral("_"));
    t = ReplaceText(t, QStringLiteral("?"), QStringLiteral("_"));
    return ReplaceText(t, QStringLiteral("*"), QStringLiteral("_"));
}

QString VerseSearchSql::queryScopeClause(SearchScope scope, int book)
{
    switch (scope) {
        case SearchScope::Both:
            return QString();
        case SearchScope::New:
            return QStringLiteral(" and  (book > 39) ");
        case SearchScope::Old:
            return QStringLiteral(" and  (book < 40) ");
        case SearchScope::ThisBook:
            // The semicolon ends the statement, so nothing may be appended after this clause.
            return QStringLiteral(" and (tblMain.book=") + QString::number(book) + QStringLiteral(");");
    }
    return QString();
}

QString VerseSearchSql::queryStatement(const QString terms[3], const QString joins[2], SearchScope scope, int book)
{
    QString sql = QStringLiteral("SELECT tblMain.* FROM tblmain WHERE (tblMain.body like '*") +
                  cleanQueryTerm(terms[0]) + QStringLiteral("*') ");
    // An empty term drops its join as well: "faith", "", "hope" with AND and OR searches for faith
    // OR hope, and joins[0] goes unused.
    if (!terms[1].isEmpty())
        sql += joins[0] + QStringLiteral(" tblmain.body like '*") + cleanQueryTerm(terms[1]) + QStringLiteral("*'") +
               QLatin1Char(' ');
    if (!terms[2].isEmpty())
        sql += joins[1] + QStringLiteral(" tblmain.body like '*") + cleanQueryTerm(terms[2]) + QStringLiteral("*'");
    return sql + queryScopeClause(scope, book);
}
