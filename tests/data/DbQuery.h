#pragma once
// Reads an SQLite file for the data tests: one value, one row or a table's
// column names. A failure gives an invalid value and keeps the message.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <vector>

struct sqlite3;

class DbQuery {
public:
    explicit DbQuery(const QString& path);
    ~DbQuery();
    DbQuery(const DbQuery&) = delete;
    DbQuery& operator=(const DbQuery&) = delete;

    bool isOpen() const { return m_db != nullptr; }
    QString error() const { return m_error; }

    QVariantList row(const QString& sql);
    // Every row; empty on a failure (see error()).
    std::vector<QVariantList> rows(const QString& sql);
    QVariant value(const QString& sql);
    qint64 number(const QString& sql) { return value(sql).toLongLong(); }
    QString text(const QString& sql) { return value(sql).toString(); }
    QStringList columns(const QString& table);
    bool exec(const QString& sql);

private:
    sqlite3* m_db = nullptr;
    QString m_error;
};
