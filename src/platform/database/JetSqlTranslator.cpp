/*
 * Cuts an SQL text into tokens that together hold every character of it, changes or drops single
 * tokens, and joins them again, so that what isn't touched comes out as written. Callers find
 * their way with nextSignificant and previousSignificant, which pass over blanks and comments.
 * translateQuery goes further: it cuts a select at its top-level clauses into the pieces of a
 * JetSqlStatement, from which compose builds the final text. No state is kept between calls.
 * Faults in the text come out as DbError, except in isTableName, which answers false.
 */
#include "platform/database/JetSqlTranslator.h"

#include <vector>

namespace {

// Space covers comments too. String is a text value and Quoted a name in quotes, so a quoted name
// is not mistaken for a keyword.
struct Token {
    enum Kind { Space, Word, Number, String, Quoted, Param, Op, Open, Close, Comma, Semicolon, Dot };
    Kind kind;
    QString text;
};

// Takes every character above 0x7f, as SQLite does in names. Both halves of a surrogate pair pass,
// so a letter outside the basic plane isn't cut in two.
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c.unicode() > 0x7f;
}

QString quotedSql(const QString& sql)
{
    return QStringLiteral("\"%1\"").arg(sql);
}

// Each branch moves i past its token, so the tokens follow each other without gaps. The order of
// the branches matters: comments are tried before operators, and numbers before words, because a
// digit is a word character too.
std::vector<Token> tokenize(const QString& sql)
{
    std::vector<Token> out;
    const int n = static_cast<int>(sql.size());
    int i = 0;
    auto push = [&](Token::Kind kind, int from, int to) { out.push_back({kind, sql.mid(from, to - from)}); };
    while (i < n) {
        const QChar c = sql[i];
        const int start = i;
        if (c.isSpace()) {
            while (i < n && sql[i].isSpace()) ++i;
            push(Token::Space, start, i);
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n') ++i;
            push(Token::Space, start, i);
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const int end = sql.indexOf(QStringLiteral("*/"), i + 2);
            // An unclosed block comment runs to the end of the text, as it does in SQLite.
            i = end < 0 ? n : end + 2;
            push(Token::Space, start, i);
        } else if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            // A bracketed name ends with "]"; the other three kinds end with the character they
            // began with.
            const QChar close = c == u'[' ? QChar(u']') : c;
            ++i;
            bool closed = false;
            while (i < n) {
                if (sql[i] == close) {
                    // In 'it''s' the pair in the middle is passed over and the token ends at the
                    // last quote. Brackets know no doubling, so a name in them ends at the first
                    // "]".
                    if (close != u']' && i + 1 < n && sql[i + 1] == close) {
                        i += 2;  // a doubled quote stands for itself
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                ++i;
            }
            if (!closed)
                throw DbError(QStringLiteral("The SQL text %1 has a %2 without its closing %3")
                                  .arg(quotedSql(sql), QString(c), QString(close)));
            push(c == u'\'' ? Token::String : Token::Quoted, start, i);
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && sql[i + 1].isDigit()
                                   && (out.empty() || (out.back().kind != Token::Word
                                                       && out.back().kind != Token::Quoted)))) {
            while (i < n && (sql[i].isDigit() || sql[i] == u'.')) ++i;
            // An exponent needs a digit behind it: in 1e+5 the sign and the digits are taken,
            // while in 1e+x the number ends before the plus sign.
            if (i < n && (sql[i] == u'e' || sql[i] == u'E')) {
                int j = i + 1;
                if (j < n && (sql[j] == u'+' || sql[j] == u'-')) ++j;
                if (j < n && sql[j].isDigit()) {
                    i = j;
                    while (i < n && sql[i].isDigit()) ++i;
                }
            }
            while (i < n && isWordChar(sql[i])) ++i;  // 0x1F and the like
            push(Token::Number, start, i);
        } else if (isWordChar(c)) {
            while (i < n && isWordChar(sql[i])) ++i;
            push(Token::Word, start, i);
        } else if (c == u'?') {
            // A bare ? and a numbered one such as ?12 are the same kind; addCollations tells them
            // apart by their length.
            ++i;
            while (i < n && sql[i].isDigit()) ++i;
            push(Token::Param, start, i);
        } else if ((c == u':' || c == u'@') && i + 1 < n && isWordChar(sql[i + 1])) {
            ++i;
            while (i < n && isWordChar(sql[i])) ++i;
            push(Token::Param, start, i);
        } else if (c == u'(') {
            push(Token::Open, start, ++i);
        } else if (c == u')') {
            push(Token::Close, start, ++i);
        } else if (c == u',') {
            push(Token::Comma, start, ++i);
        } else if (c == u';') {
            push(Token::Semicolon, start, ++i);
        } else if (c == u'.') {
            // A point before a digit comes here only directly behind a word or a quoted name, as
            // in t.5; elsewhere .5 has been read as a number.
            push(Token::Dot, start, ++i);
        } else {
            // The pairs are tried first, so that <= stays one token and isComparison can recognise
            // it. A character of no other kind also becomes an Op and is passed through.
            static const QStringList twoChar = {QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("<>"),
                                                QStringLiteral("!="), QStringLiteral("=="), QStringLiteral("||"),
                                                QStringLiteral("<<"), QStringLiteral(">>"), QStringLiteral("->")};
            const QString two = sql.mid(i, 2);
            i += (two.size() == 2 && twoChar.contains(two)) ? 2 : 1;
            push(Token::Op, start, i);
        }
    }
    return out;
}

// Matches bare words only: [select] in brackets is a name, whatever it spells.
bool isWord(const Token& t, const char* lower)
{
    return t.kind == Token::Word && t.text.compare(QLatin1String(lower), Qt::CaseInsensitive) == 0;
}

bool isComparison(const Token& t)
{
    static const QStringList ops = {QStringLiteral("="),  QStringLiteral("=="), QStringLiteral("<>"),
                                    QStringLiteral("!="), QStringLiteral("<"),  QStringLiteral(">"),
                                    QStringLiteral("<="), QStringLiteral(">=")};
    return t.kind == Token::Op && ops.contains(t.text);
}

// Returns -1 when only blanks and comments are left. Since -1 as `i` means "from the first token",
// a result must be checked before it is passed on, or the walk would begin again.
int nextSignificant(const std::vector<Token>& t, int i)
{
    for (int k = i + 1; k < static_cast<int>(t.size()); ++k)
        if (t[k].kind != Token::Space) return k;
    return -1;
}

int previousSignificant(const std::vector<Token>& t, int i)
{
    for (int k = i - 1; k >= 0; --k)
        if (t[k].kind != Token::Space) return k;
    return -1;
}

// Jet compares texts without regard to case: a text in quotes, or a `?`
// bound to a text, on either side of a comparison gets the collation.
void addCollations(std::vector<Token>& t, const QVariantList& params)
{
    // Follows SQLite's numbering: a bare ? gets one more than the highest number so far, so in "a
    // = ?3 and b = ?" the second one is number 4.
    int counter = 0;
    for (int i = 0; i < static_cast<int>(t.size()); ++i) {
        bool text = t[i].kind == Token::String;
        if (t[i].kind == Token::Param && t[i].text.startsWith(u'?')) {
            const int index = t[i].text.size() > 1 ? t[i].text.mid(1).toInt() : counter + 1;
            counter = std::max(counter, index);
            // A number without a bound value, or one too big for toInt, which then gives 0, counts
            // as no text.
            text = index >= 1 && index <= params.size() && params[index - 1].typeId() == QMetaType::QString;
        }
        if (!text) continue;
        const int prev = previousSignificant(t, i);
        const int next = nextSignificant(t, i);
        // Either neighbour will do, so 'x' = name and name = 'x' both qualify. The = in the set
        // part of an update qualifies as well; the stored value stays the same, since COLLATE only
        // affects comparisons.
        const bool compared = (prev >= 0 && isComparison(t[prev])) || (next >= 0 && isComparison(t[next]));
        // The words are added to the token's own text, so no token changes its position. A text
        // that already has a collate keeps that one.
        if (compared && !(next >= 0 && isWord(t[next], "collate"))) t[i].text += QStringLiteral(" COLLATE JETNOCASE");
    }
}

// Takes the tokens from `from` up to but not including `to`. Only the blanks at the two ends are
// lost.
QString join(const std::vector<Token>& t, int from, int to)
{
    QString s;
    for (int k = from; k < to; ++k) s += t[k].text;
    return s.trimmed();
}

// Gives a"b for "a""b" and tbl Main for [tbl Main]; a bare word comes back as it is.
QString unquote(const Token& t)
{
    if (t.kind != Token::Quoted) return t.text;
    const QChar q = t.text.front();
    QString inner = t.text.mid(1, t.text.size() - 2);
    if (q != u'[') inner.replace(QString(2, q), QString(q));
    return inner;
}

// Words that can't be a table's alias. Without this check, translateQuery would take the where of
// "from tblMain where id = 1" for one.
bool isClauseWord(const Token& t)
{
    for (const char* w : {"where", "order", "group", "having", "limit", "window", "union", "intersect", "except",
                          "join", "inner", "left", "right", "full", "cross", "natural", "outer", "on", "using"})
        if (isWord(t, w)) return true;
    return false;
}

// Goes by the word alone. The caller looks for the "(" behind it, because a column can be called
// count or first too.
bool isAggregate(const Token& t)
{
    for (const char* w : {"count", "sum", "avg", "min", "max", "total", "group_concat", "first", "last"})
        if (isWord(t, w)) return true;
    return false;
}

}  // namespace

// Puts the pieces together in the order SQL asks for. With the alias rid and the order column ID,
// "select Top 5 * from tblMain" becomes: select tblMain.rowid AS rid, * from tblMain ORDER BY
// tblMain."ID" LIMIT 5.
QString JetSqlStatement::compose(const QString& rowidAlias, const QString& orderColumn) const
{
    if (!isSelect) return text;
    QString s = head + u' ';
    if (!rowidAlias.isEmpty()) s += qualifier + QStringLiteral(".rowid AS ") + rowidAlias + QStringLiteral(", ");
    s += columns;
    if (!from.isEmpty()) s += u' ' + from;
    if (!orderBy.isEmpty())
        s += u' ' + orderBy;
    else if (!orderColumn.isEmpty())
        s += QStringLiteral(" ORDER BY ") + qualifier + u'.' + JetSqlTranslator::quoteIdentifier(orderColumn);
    // Top 0 is a real limit that gives no rows; only -1 means that there was no Top. A Top wins
    // over a written limit, as a select can have just one.
    if (top >= 0)
        s += QStringLiteral(" LIMIT ") + QString::number(top);
    else if (!limit.isEmpty())
        s += u' ' + limit;
    return s;
}

// The order of the steps matters: the closing ";" goes first so that clauses can be added at the
// end, and the collations come before the cutting so that the pieces carry them. `plain` is
// cleared by constructs such as distinct, group by or a join, and the table is looked at only if
// it is still set.
JetSqlStatement JetSqlTranslator::translateQuery(const QString& sql, const QVariantList& params)
{
    std::vector<Token> t = tokenize(sql);
    // One statement: what follows a top-level ";" must be empty.
    int depth = 0;
    for (int i = 0; i < static_cast<int>(t.size()); ++i) {
        if (t[i].kind == Token::Open) ++depth;
        if (t[i].kind == Token::Close) --depth;
        if (t[i].kind == Token::Semicolon && depth <= 0) {
            // Blanks, comments and further semicolons may follow, so "select 1; -- done" is still
            // one statement.
            for (int k = i + 1; k < static_cast<int>(t.size()); ++k)
                if (t[k].kind != Token::Space && t[k].kind != Token::Semicolon)
                    throw DbError(QStringLiteral("The SQL text %1 holds more than one statement").arg(quotedSql(sql)));
            t.resize(i);
            break;
        }
    }
    addCollations(t, params);

    JetSqlStatement st;
    const int n = static_cast<int>(t.size());
    int i = nextSignificant(t, -1);
    if (i < 0) throw DbError(QStringLiteral("The SQL text is empty"));
    if (!isWord(t[i], "select")) {
        st.text = join(t, 0, n);
        return st;
    }
    st.isSelect = true;
    bool plain = true;
    QString head = t[i].text;
    int pos = nextSignificant(t, i);
    while (pos >= 0 && (isWord(t[pos], "distinct") || isWord(t[pos], "all") || isWord(t[pos], "distinctrow"))) {
        // A distinct row can stand for several table rows, and a row id put among the columns
        // would make equal rows differ.
        if (isWord(t[pos], "distinct")) plain = false;
        // SQLite doesn't know distinctrow, so the word is dropped.
        if (!isWord(t[pos], "distinctrow")) head += u' ' + t[pos].text;
        pos = nextSignificant(t, pos);
    }
    if (pos >= 0 && isWord(t[pos], "top")) {
        const int num = nextSignificant(t, pos);
        // Without a number behind it, top is a column's name, as in "select top from tblMain".
        if (num >= 0 && t[num].kind == Token::Number) {
            bool ok = false;
            const int value = t[num].text.toInt(&ok);
            // Fails for a number such as 2.5 or one that doesn't fit an int.
            if (!ok || value < 0)
                throw DbError(QStringLiteral("The SQL text %1 has an unusable Top %2").arg(quotedSql(sql), t[num].text));
            const int after = nextSignificant(t, num);
            if (after >= 0 && isWord(t[after], "percent"))
                throw DbError(QStringLiteral("Top ... Percent is not supported: %1").arg(quotedSql(sql)));
            st.top = value;
            // The columns start behind the number. If nothing follows, pos is -1 and the check
            // below raises.
            pos = after;
        }
    }
    st.head = head;
    if (pos < 0) throw DbError(QStringLiteral("The SQL text %1 selects nothing").arg(quotedSql(sql)));

    // The column list runs to the top-level "from".
    int fromAt = -1;
    depth = 0;
    // The depth keeps the from of a subquery, as in "(select max(x) from b)", apart from the
    // statement's own.
    for (int k = pos; k < n; ++k) {
        if (t[k].kind == Token::Open) ++depth;
        if (t[k].kind == Token::Close) --depth;
        if (depth == 0 && isWord(t[k], "from")) {
            fromAt = k;
            break;
        }
        // Looked for at any depth, so an aggregate inside a subquery of the column list also
        // clears `plain`.
        if (isAggregate(t[k])) {
            const int next = nextSignificant(t, k);
            if (next >= 0 && t[next].kind == Token::Open) plain = false;
        }
    }
    st.columns = join(t, pos, fromAt < 0 ? n : fromAt);
    if (fromAt < 0) {
        st.text = st.compose(QString(), QString());
        return st;
    }

    // Clauses at the top level.
    int orderAt = -1, limitAt = -1;
    depth = 0;
    for (int k = fromAt + 1; k < n; ++k) {
        if (t[k].kind == Token::Open) ++depth;
        if (t[k].kind == Token::Close) --depth;
        if (depth != 0) continue;
        if (isWord(t[k], "union") || isWord(t[k], "intersect") || isWord(t[k], "except") || isWord(t[k], "group")
            || isWord(t[k], "having") || isWord(t[k], "join") || t[k].kind == Token::Comma) {
            plain = false;
            if (isWord(t[k], "union") || isWord(t[k], "intersect") || isWord(t[k], "except")) {
                orderAt = limitAt = -1;  // those of the compound are its own business
                break;
            }
        }
        if (orderAt < 0 && isWord(t[k], "order")) {
            const int by = nextSignificant(t, k);
            if (by >= 0 && isWord(t[by], "by")) orderAt = k;
        }
        if (limitAt < 0 && isWord(t[k], "limit")) limitAt = k;
    }
    // After a union both positions are -1, so the rest of the compound, its order by included,
    // stays in `from`, and the LIMIT of a Top still comes behind it.
    const int fromEnd = orderAt >= 0 ? orderAt : (limitAt >= 0 ? limitAt : n);
    st.from = join(t, fromAt, fromEnd);
    // Without a limit, limitAt is -1 and so below orderAt, and the order by runs to the end.
    if (orderAt >= 0) st.orderBy = join(t, orderAt, limitAt > orderAt ? limitAt : n);
    if (limitAt >= 0 && limitAt > orderAt) st.limit = join(t, limitAt, n);
    if (limitAt >= 0 && limitAt < orderAt) {  // not SQL; keep it whole and let SQLite say so
        st.from = join(t, fromAt, n);
        st.orderBy.clear();
        st.limit.clear();
        plain = false;
    }

    // The table after "from": a name, perhaps qualified, perhaps an alias.
    int tab = nextSignificant(t, fromAt);
    if (plain && tab >= 0 && tab < fromEnd && (t[tab].kind == Token::Word || t[tab].kind == Token::Quoted)
        && !isClauseWord(t[tab])) {
        // For "from main.tblMain as m", last moves on to tblMain, which becomes the table; the
        // qualifier is main.tblMain at first and then m, and refEnd stops behind m.
        int last = tab;
        int dot = nextSignificant(t, tab);
        if (dot >= 0 && t[dot].kind == Token::Dot) {
            const int second = nextSignificant(t, dot);
            if (second >= 0 && (t[second].kind == Token::Word || t[second].kind == Token::Quoted)) last = second;
        }
        st.table = unquote(t[last]);
        // Joined with its quotes, because compose writes it straight into the SQL text.
        QString qualifier = join(t, tab, last + 1);
        int after = nextSignificant(t, last);
        int refEnd = last + 1;
        if (after >= 0 && after < fromEnd && isWord(t[after], "as")) after = nextSignificant(t, after);
        if (after >= 0 && after < fromEnd && (t[after].kind == Token::Word || t[after].kind == Token::Quoted)
            && !isClauseWord(t[after])) {
            // Once a table has an alias, SQLite knows its columns only under that, so it must
            // replace the name.
            qualifier = t[after].text;
            refEnd = after + 1;
            after = nextSignificant(t, after);
        }
        // The table must be followed by the end or by a clause such as where. In "from t indexed
        // by x", indexed is taken for an alias, by is then no clause word, and the table is given
        // up.
        const bool endsWell = after < 0 || after >= fromEnd
                              || (t[after].kind == Token::Word && isClauseWord(t[after])
                                  && !isWord(t[after], "join") && !isWord(t[after], "inner")
                                  && !isWord(t[after], "left") && !isWord(t[after], "right")
                                  && !isWord(t[after], "full") && !isWord(t[after], "cross")
                                  && !isWord(t[after], "natural") && !isWord(t[after], "outer"));
        if (endsWell) {
            st.singleTable = true;
            st.qualifier = qualifier;
            st.tableRef = join(t, tab, refEnd);
        } else {
            st.table.clear();
        }
    }
    st.text = st.compose(QString(), QString());
    return st;
}

// The first word decides for the whole text. For the verbs in the list, sql itself is returned and
// not the joined tokens; `verb`, which may be null, is already set by then.
QString JetSqlTranslator::translateCommand(const QString& sql, const QVariantList& params, QString* verb)
{
    std::vector<Token> t = tokenize(sql);
    const int first = nextSignificant(t, -1);
    if (first < 0) throw DbError(QStringLiteral("The SQL text is empty"));
    if (verb) *verb = t[first].text.toLower();
    for (const char* w : {"create", "drop", "alter", "pragma", "begin", "commit", "end", "rollback", "savepoint",
                          "release", "vacuum", "analyze", "reindex", "attach", "detach"})
        if (isWord(t[first], w)) return sql;
    addCollations(t, params);
    if (isWord(t[first], "delete")) {
        const int star = nextSignificant(t, first);
        // The star is emptied, not erased, so the tokens keep their positions. The two blanks left
        // side by side don't matter to SQLite.
        if (star >= 0 && t[star].kind == Token::Op && t[star].text == QLatin1String("*")) t[star].text.clear();
    }
    return join(t, 0, static_cast<int>(t.size()));
}

// No bound values are known here, so quoted texts can get a collation but a ? can't.
QString JetSqlTranslator::translateCriteria(const QString& criteria)
{
    std::vector<Token> t = tokenize(criteria);
    addCollations(t, {});
    return join(t, 0, static_cast<int>(t.size()));
}

// Asks for exactly one token besides blanks and comments: main.tblMain has three and is refused.
// So is a bare select, while [select] passes. An unclosed quote gives false, and the name, which
// may be null, is written only on success.
bool JetSqlTranslator::isTableName(const QString& source, QString* name)
{
    std::vector<Token> t;
    try {
        t = tokenize(source);
    } catch (const DbError&) {
        return false;
    }
    const int first = nextSignificant(t, -1);
    if (first < 0 || nextSignificant(t, first) >= 0) return false;
    if (t[first].kind != Token::Quoted && (t[first].kind != Token::Word || isWord(t[first], "select"))) return false;
    if (name) *name = unquote(t[first]);
    return true;
}

// Doubles the quotes inside, so a"b becomes "a""b".
QString JetSqlTranslator::quoteIdentifier(const QString& name)
{
    QString inner = name;
    inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}
