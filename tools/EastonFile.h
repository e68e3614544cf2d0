#pragma once
// "easton.mdb": table easton, one row per article of Easton's Bible
// Dictionary from the Theographic Bible Metadata's Easton.csv, in file order.
#include "DataFile.h"

#include <QByteArray>
#include <QString>
#include <vector>

class EastonFile {
public:
    struct Row {
        QString name;
        QString description;
    };

    // The articles of the CSV text: each part-0 row with its numbered
    // sub-rows appended as "(1.) ", "(2.) "... on lines of their own; an
    // article given twice under one name with the same text is kept once;
    // links become their text, "_" marks go, lines have no blank at their
    // edges and no doubled blank, the source's tables ("|" rows) are lines
    // of tab-separated cells, line breaks are CR LF, "’" in names is "'".
    // Raises BuildError when the columns are not there.
    static std::vector<Row> rows(const QByteArray& csv);
    // One CSV record per element, fields unquoted (RFC 4180).
    static std::vector<QStringList> parseCsv(const QString& text);

    static DataFile dataFile(const std::vector<Row>& rows);
};
