#pragma once
// Turns the program's Jet SQL texts into SQLite statements, token by token
// (text in quotes is never touched):
// - "select Top N ..." becomes a LIMIT N at the end;
// - a text in quotes or a text-valued `?` compared with =, <>, <, >, <= or
//   >= gets COLLATE JETNOCASE, as Jet compares texts without regard to case;
// - "delete * from" loses its "*";
// - a select over one table is taken apart so the engine can put the row
//   id in front of its columns and order it by ID when it has no order by.
// `like` needs no rewriting: the engine installs Jet's like as SQLite's.
#include "platform/database/DbError.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

// A select statement taken apart (or any other statement kept whole).
struct JetSqlStatement {
    bool isSelect = false;
    QString text;       // the whole translated statement (no Top)
    // The pieces of a select, translated, in order:
    QString head;       // "select" with distinct/all
    QString columns;    // the column list
    QString from;       // " from ..." up to an order by or limit
    QString orderBy;    // " order by ..." as written, or empty
    QString limit;      // " limit ..." as written, or empty
    int top = -1;       // N of "Top N", -1 without
    // One plain table (no join, union, group by, distinct or aggregate):
    bool singleTable = false;
    QString table;      // its name as written, without quotes
    QString tableRef;   // the table and its alias as written
    QString qualifier;  // the alias, or the table, ready to put before ".column"

    // The statement with the row id as first column (named `rowidAlias`)
    // when given, and "order by <qualifier>.<orderColumn>" when it has no
    // order by and `orderColumn` is given.
    QString compose(const QString& rowidAlias, const QString& orderColumn) const;
};

class JetSqlTranslator {
public:
    // One query. Raises DbError (naming the statement) for an unterminated
    // quote, more than one statement, or an unusable Top.
    static JetSqlStatement translateQuery(const QString& sql, const QVariantList& params = {});
    // A text of one or more statements for Execute. `verb` receives the
    // first word in lower case. DDL, pragmas and transaction control are
    // passed through unchanged.
    static QString translateCommand(const QString& sql, const QVariantList& params, QString* verb);
    // A criterion such as "id = 12" or "name like 'ab*'".
    static QString translateCriteria(const QString& criteria);
    // The name when `source` is a bare table name ("tblMain", "[tbl Main]").
    static bool isTableName(const QString& source, QString* name);
    static QString quoteIdentifier(const QString& name);
};
