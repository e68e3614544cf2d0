#pragma once
// Small Bible files written by the tests with SQLite itself: the tables of a
// Bible file (tblMain, tblInfo, tblNotes, tblHighlight), its verses, its
// tblInfo row, and the file grown to the size a test needs.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

struct sqlite3;

class BibleFileWriter {
public:
    struct Verse {
        qint64 id;
        int book;
        int chapter;
        int verse;
        QString body;
    };
    struct Info {
        QString fileName;
        QString translation;
        QString url;
    };
    // What write() makes: tblMain always; tblInfo with its row when `info`
    // is given; the empty note and highlight tables when asked for.
    struct Bible {
        QList<Verse> verses;
        std::optional<Info> info;
        bool withNotes = true;
        bool withHighlights = true;
        QStringList afterVerses;  // statements run once the verses are in (indexes)
        qint64 size = 0;          // grown (sparsely) or cut to this size; 0: as written
    };

    // Opens path with SQLite, creating the file when missing; a warning when
    // it cannot.
    explicit BibleFileWriter(const QString& path);
    ~BibleFileWriter();
    BibleFileWriter(const BibleFileWriter&) = delete;
    BibleFileWriter& operator=(const BibleFileWriter&) = delete;
    bool isOpen() const { return m_db != nullptr; }

    // Runs statements in turn; false, with a warning, at the first that fails.
    bool exec(const QStringList& statements);
    // One statement once per row of bound values (null, whole numbers,
    // text), all in one transaction; false, with a warning, when one fails.
    bool execBound(const QString& sql, const QList<QVariantList>& rows);
    // The tables of a Bible file, tblMain always.
    bool createTables(bool withInfo, bool withNotes, bool withHighlights);
    // tblMain rows, in one transaction.
    bool insertVerses(const QList<Verse>& verses);
    bool insertInfo(const Info& info);

    // Makes the file at path (replacing one there) as `bible` says; true
    // when all of it was written. The file's folder must exist.
    static bool write(const QString& path, const Bible& bible);
    // Grows or cuts a file to exactly size bytes (the added bytes are zeros;
    // SQLite reads only the pages its header counts).
    static bool resize(const QString& path, qint64 size);

private:
    sqlite3* m_db = nullptr;
};
