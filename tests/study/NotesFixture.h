#pragma once
// The notes windows' world in a test: TestEnv's folders, a small Bible of
// our own as "c:\bibles\kjv.mdb" (BibleFixture's 213 verses unless told
// otherwise), the globals initialised and gDatabase opened on it, the
// note rows read back with SQLite itself, and a file that refuses saves.
#include "BibleFixture.h"
#include "support/TestEnv.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <memory>

class Database;
class ReadOnlyFile;

struct NoteRow {
    qint64 id = 0;
    QString note;
    QString title;
    bool operator==(const NoteRow& o) const = default;
};

class NotesFixture {
public:
    explicit NotesFixture(const QList<FixtureChapter>& chapters = BibleFixture::standardChapters());
    ~NotesFixture();

    TestEnv env;
    QString path;

    // Notes put into the file (another connection, as an earlier session).
    bool addNotes(const QList<NoteRow>& notes);
    // Statements with bound values, through the program's own engine as
    // another connection of the program (its readers never hold it up).
    bool exec(const QString& sql, const QList<QVariantList>& rows = {QVariantList{}});
    // tblNotes in table order.
    QList<NoteRow> notes() const;
    QList<NoteRow> notesOf(qint64 id) const;
    // The reader's position: the main window's page from that verse.
    void moveReader(int book, int chapter, int verse);

    // The Bible file refuses every save: "lock" holds another connection's
    // write lock on it (an uncommitted change), "read-only" makes the file
    // read-only (false when this system can't, for root). allowWrites()
    // lifts it again.
    bool refuseWrites(const QString& how);
    void allowWrites();

    static QList<NoteRow> notesIn(const QString& file);

private:
    std::shared_ptr<Database> m_lock;
    std::unique_ptr<ReadOnlyFile> m_readOnly;
};
