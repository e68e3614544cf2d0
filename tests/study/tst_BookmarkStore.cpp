// The bookmark store over utils.mdb: which files it opens, texts kept
// exactly, every change committed at once, and a group deleted with its
// bookmarks in one transaction.
#include "DbQuery.h"
#include "support/ReadOnlyFile.h"
#include "UtilsFile.h"
#include "support/BibleFileWriter.h"
#include "support/TestEnv.h"
#include "study/BookmarkStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QtTest>
#include <optional>

namespace {
// SHA-256 of the file's bytes, or an empty array when there is no name or the file can't be
// opened. A zero-byte file still gives a 32-byte hash, so comparing before and after also notices
// a file that was created where none existed.
QByteArray fileHash(const QString& path)
{
    if (path.isEmpty()) return {};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Builds a new utils.mdb in the test's own bibles folder and returns its path. The "fresh" case
// below shows that it opens with no groups and no bookmarks.
QString freshUtils(const TestEnv& env)
{
    const QString folder = env.cRoot() + QStringLiteral("/bibles");
    return UtilsFile::dataFile().build(folder).path;
}

// Runs the step and returns the message of the DbError it throws, or an empty string when it
// throws none. Other exception types are not caught here, so they can't pass for a database error.
QString errorOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const DbError& e) {
        return e.message();
    }
    return {};
}

}  // namespace

// QtTest runs each private slot as a test, and one with a matching _data slot once per row of that
// data. Each test makes its own TestEnv and file, so none depends on rows or locks left by
// another. TestEnv is declared first and therefore destroyed last, after the stores and
// connections that use its folders.
class tst_BookmarkStore : public QObject {
    Q_OBJECT
private slots:
    void opensOnlyAFileWithBothTables_data();
    void opensOnlyAFileWithBothTables();
    void readOnlyFileIsToldApart();
    void lockedFileIsToldApart_data();
    void lockedFileIsToldApart();
    void textsAreKeptExactly_data();
    void textsAreKeptExactly();
    void changesAreCommittedAtOnce();
    void unknownRowsChangeNothing();
    void deletingAGroupTakesOnlyItsBookmarks();
    void aGroupAndItsBookmarksGoTogetherOrNotAtAll();
    void aChangeWhileAnotherProgramWritesFailsWhole();
};

// The kind picks how the file is prepared, and opens is the expected result. "missing" has no
// branch in the test: the path simply names a file that was never made.
void tst_BookmarkStore::opensOnlyAFileWithBothTables_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("opens");
    QTest::newRow("fresh") << "fresh" << true;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("no name") << "none" << false;
    QTest::newRow("empty file") << "empty" << false;
    QTest::newRow("not a database") << "text" << false;
    QTest::newRow("without the tables") << "notables" << false;
    // One of the two tables is there, so a check for tblGroups alone would wrongly accept this
    // file.
    QTest::newRow("groups only") << "groupsonly" << false;
}

void tst_BookmarkStore::opensOnlyAFileWithBothTables()
{
    QFETCH(QString, kind);
    QFETCH(bool, opens);
    TestEnv env;
    QString path = env.cRoot() + QStringLiteral("/utils.mdb");
    // The file closes when the lambda returns, so the bytes are written out before the hash and
    // the store read them. Writing nothing still creates the file, and SQLite accepts a zero-byte
    // file as an empty database, so it is the lack of tables that has to be noticed there.
    auto write = [&](const QByteArray& bytes) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    if (kind == "fresh") path = freshUtils(env);
    else if (kind == "none") path.clear();
    else if (kind == "empty") write({});
    else if (kind == "text") write("Standard text, not a database at all\n");
    else if (kind == "notables")
        QVERIFY(BibleFileWriter(path).exec({QStringLiteral("create table tblNames (Name text)")}));
    else if (kind == "groupsonly")
        QVERIFY(BibleFileWriter(path).exec(
            {QStringLiteral("create table tblGroups (GroupID integer primary key, Description text)")}));
    // Taken before the store touches the file. For "missing" and "none" it is empty.
    const QByteArray before = fileHash(path);

    BookmarkStore store;
    const BookmarkStore::OpenStatus status = store.open(path);
    QCOMPARE(status, opens ? BookmarkStore::OpenStatus::Opened : BookmarkStore::OpenStatus::Unreadable);
    QCOMPARE(store.isOpen(), opens);
    if (opens) {
        QVERIFY(store.groups().isEmpty());
        QVERIFY(store.bookmarks().isEmpty());
    } else {
        // Nothing written into a file it can't use, nothing made where none was.
        QVERIFY(errorOf([&] { store.addGroup(QStringLiteral("x")); }).size() > 0);
        QCOMPARE(fileHash(path), before);
        if (kind == "missing") QVERIFY(!QFileInfo::exists(path));
    }
}

// Opening must report ReadOnly rather than Unreadable or Locked. The later check builds a DbError
// by hand from a message, so it tests how problemOf sorts the error without needing a failed
// write. The last hash is compared after the block, once the store and the read-only guard are
// both gone.
void tst_BookmarkStore::readOnlyFileIsToldApart()
{
    TestEnv env;
    const QString path = freshUtils(env);
    const QByteArray before = fileHash(path);
    {
        ReadOnlyFile readOnly(path);
        // Without a file that really refuses writes the test would prove nothing, so it is skipped
        // instead of failing.
        if (readOnly.writable()) QSKIP("this process can write any file (root without chattr)");
        BookmarkStore store;
        QCOMPARE(store.open(path), BookmarkStore::OpenStatus::ReadOnly);
        QVERIFY(!store.isOpen());
        // A change refused later on names the cause.
        QCOMPARE(BookmarkStore::problemOf(DbError(
                     QStringLiteral("The database is opened read-only; nothing can be written (database \"x\")"))),
                 BookmarkStore::Problem::ReadOnly);
    }
    QCOMPARE(fileHash(path), before);
}

// "begin exclusive" keeps other connections from reading a file with a rollback journal, while
// "begin immediate" only reserves writing and still lets them read. The second row therefore
// requires open to notice a writer even though reading would work.
void tst_BookmarkStore::lockedFileIsToldApart_data()
{
    QTest::addColumn<QString>("lock");
    QTest::newRow("another program holds the whole file") << "begin exclusive";
    QTest::newRow("another program is writing") << "begin immediate";
}

void tst_BookmarkStore::lockedFileIsToldApart()
{
    QFETCH(QString, lock);
    TestEnv env;
    const QString path = freshUtils(env);
    {
        DbQuery other(path);
        QVERIFY(other.exec(lock));
        BookmarkStore store;
        QCOMPARE(store.open(path), BookmarkStore::OpenStatus::Locked);
        QVERIFY(!store.isOpen());
        QVERIFY(other.exec(QStringLiteral("rollback")));
    }
    // A new store on the same file opens once the lock is gone, which shows that the lock alone
    // caused the refusal.
    BookmarkStore store;
    QCOMPARE(store.open(path), BookmarkStore::OpenStatus::Opened);
}

// Each text would change or do harm if it were pasted into SQL, taken as a pattern, narrowed to
// ASCII or trimmed. For instance, the SQL row would close a quoted string after x and then empty
// tblGroups.
void tst_BookmarkStore::textsAreKeptExactly_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("apostrophes and quotes") << QStringLiteral("Peter's \"rock\" and O'Brien's ''two''");
    QTest::newRow("brackets and wildcards") << QStringLiteral("[Psalms] *?# [!a-z] 100% _x_");
    QTest::newRow("letters beyond ASCII") << QStringLiteral("Ölberg – Jesu Gebet, Ἰησοῦς, 祈り");
    QTest::newRow("SQL in a name") << QStringLiteral("x'); delete from tblGroups; --");
    QTest::newRow("blanks around") << QStringLiteral("  Faith  ");
}

// Sends one text through adding and renaming, for a group and for a bookmark. It is checked first
// through the store's reloaded lists and then through a separate connection, so a text altered on
// the way in and altered back on the way out would still be caught.
void tst_BookmarkStore::textsAreKeptExactly()
{
    QFETCH(QString, text);
    TestEnv env;
    const QString path = freshUtils(env);
    BookmarkStore store;
    QCOMPARE(store.open(path), BookmarkStore::OpenStatus::Opened);

    store.addGroup(text);
    store.PopulateRS();
    QCOMPARE(store.groups().size(), 1);
    // A copy, so the id stays usable after PopulateRS reloads the store's lists. The bookmark
    // below is copied for the same reason.
    const BookmarkStore::Group group = store.groups().first();
    QCOMPARE(group.description, text);
    store.addBookmark(group.id, QStringLiteral("John 3:16 ") + text, 43, 3, 16);
    store.PopulateRS();
    QCOMPARE(store.bookmarks().size(), 1);
    BookmarkStore::Bookmark b = store.bookmarks().first();
    QCOMPARE(b.description, QStringLiteral("John 3:16 ") + text);
    QCOMPARE(b.groupId, group.id);
    QCOMPARE(QList<int>({b.book, b.chapter, b.verse}), QList<int>({43, 3, 16}));

    // Renamed to the text reversed; read back outside the program too.
    QString reversed = text;
    // Reverses UTF-16 units, which is correct for these texts because none of their characters
    // needs a surrogate pair. The result is a different text with the same awkward characters: "
    // Faith  " becomes "  htiaF  ", with blanks still at both ends.
    std::reverse(reversed.begin(), reversed.end());
    QVERIFY(store.renameGroup(group.id, reversed));
    QVERIFY(store.renameBookmark(b.id, text + text));
    store.PopulateRS();
    QCOMPARE(store.groups().first().description, reversed);
    QCOMPARE(store.findBookmark(b.id)->description, text + text);
    DbQuery db(path);
    QCOMPARE(db.text(QStringLiteral("select Description from tblGroups")), reversed);
    QCOMPARE(db.text(QStringLiteral("select description from tblBookmarks")), text + text);
    // Still one row: renaming did not add a second group, and the SQL in a name was stored, not
    // run.
    QCOMPARE(db.number(QStringLiteral("select count(*) from tblGroups")), 1);
}

// The second connection can only see committed data, so each count it returns proves that the
// store's call had finished its transaction. Reading through the store itself would also show
// uncommitted changes.
void tst_BookmarkStore::changesAreCommittedAtOnce()
{
    TestEnv env;
    const QString path = freshUtils(env);
    BookmarkStore store;
    QCOMPARE(store.open(path), BookmarkStore::OpenStatus::Opened);
    // Another connection sees each change as soon as the call has returned,
    // while the store stays open.
    DbQuery other(path);
    store.addGroup(QStringLiteral("Faith"));
    QCOMPARE(other.number(QStringLiteral("select count(*) from tblGroups")), 1);
    store.PopulateRS();
    const qint64 group = store.groups().first().id;
    store.addBookmark(group, QStringLiteral("Genesis 1:1 In the beginning"), 1, 1, 1);
    store.addBookmark(group, QStringLiteral("Genesis 1:1 In the beginning"), 1, 1, 1);  // the same verse again
    // Both bookmarks count, since the store does not merge two for the same verse and text.
    QCOMPARE(other.number(QStringLiteral("select count(*) from tblBookmarks where GroupIDLink = %1").arg(group)), 2);
    // Numbers are written as text and kept as numbers.
    QCOMPARE(other.text(QStringLiteral("select typeof(book) || typeof(GroupIDLink) from tblBookmarks limit 1")),
             QStringLiteral("integerinteger"));
    store.PopulateRS();
    QVERIFY(store.deleteBookmark(store.bookmarks().first().id));
    QCOMPARE(other.number(QStringLiteral("select count(*) from tblBookmarks")), 1);
    store.PopulateRS();
    QVERIFY(store.renameBookmark(store.bookmarks().first().id, QStringLiteral("renamed")));
    QCOMPARE(other.text(QStringLiteral("select description from tblBookmarks")), QStringLiteral("renamed"));
    // In SQLite's default journal mode this file stands beside the database during a write
    // transaction and is deleted at commit.
    QVERIFY(!QFileInfo::exists(path + QStringLiteral("-journal")));  // no transaction left open
}

// Renaming or deleting an id that isn't there returns false and throws nothing. Each round ends by
// adding one group and one bookmark, so the first round meets empty tables and the second meets
// one row in each. The final counts of 2 and 2 show that no call for 999 touched a real row.
void tst_BookmarkStore::unknownRowsChangeNothing()
{
    TestEnv env;
    const QString path = freshUtils(env);
    BookmarkStore store;
    QCOMPARE(store.open(path), BookmarkStore::OpenStatus::Opened);
    // An empty file first, then one with rows.
    for (int round = 0; round < 2; ++round) {
        QVERIFY(!store.renameGroup(999, QStringLiteral("x")));
        QVERIFY(!store.renameBookmark(999, QStringLiteral("x")));
        QVERIFY(!store.deleteBookmark(999));
        QVERIFY(!store.deleteGroup(999));
        QVERIFY(!store.findBookmark(999));
        store.addGroup(QStringLiteral("Faith"));
        store.PopulateRS();
        store.addBookmark(store.groups().first().id, QStringLiteral("Genesis 1:1"), 1, 1, 1);
        store.PopulateRS();
    }
    DbQuery db(path);
    QCOMPARE(db.number(QStringLiteral("select count(*) from tblGroups")), 2);
    QCOMPARE(db.number(QStringLiteral("select count(*) from tblBookmarks")), 2);
}

void tst_BookmarkStore::deletingAGroupTakesOnlyItsBookmarks()
{
    TestEnv env;
    const QString path = freshUtils(env);
    BookmarkStore store;
    QCOMPARE(store.open(path), BookmarkStore::OpenStatus::Opened);
    for (const QString& name : {QStringLiteral("Faith"), QStringLiteral("Hope"), QStringLiteral("Love")})
        store.addGroup(name);
    store.PopulateRS();
    // Copied by value, so the ids of all three groups remain at hand after one is deleted and the
    // lists are reloaded.
    const QList<BookmarkStore::Group> groups = store.groups();
    QCOMPARE(groups.size(), 3);
    for (const auto& g : groups)
        for (int v = 1; v <= 3; ++v) store.addBookmark(g.id, g.description + QString::number(v), 1, 1, v);
    store.PopulateRS();

    // The middle group goes, so bookmarks of a group on either side would be missed if the delete
    // reached too far. Of nine bookmarks, the six of Faith and Love must remain, in their old
    // order.
    QVERIFY(store.deleteGroup(groups[1].id));
    store.PopulateRS();
    QStringList left;
    for (const auto& b : store.bookmarks()) left << b.description;
    QCOMPARE(left, QStringList({"Faith1", "Faith2", "Faith3", "Love1", "Love2", "Love3"}));
    QCOMPARE(store.groups().size(), 2);
    DbQuery db(path);
    QCOMPARE(db.number(QStringLiteral("select count(*) from tblBookmarks where GroupIDLink = %1").arg(groups[1].id)), 0);
    // A group's number is not given again.
    store.addGroup(QStringLiteral("Joy"));
    // With ids 1, 2 and 3, deleting Hope frees 2, but Joy must get a number above 3. A reused
    // number could tie old references to the wrong group.
    QVERIFY(db.number(QStringLiteral("select max(GroupID) from tblGroups")) > groups[2].id);
}

// raise(abort) undoes only the failing statement and leaves the transaction open, so deletions
// made earlier in it stay pending until the store rolls back. Without that rollback the group
// could be lost while some of its bookmarks remained.
void tst_BookmarkStore::aGroupAndItsBookmarksGoTogetherOrNotAtAll()
{
    TestEnv env;
    const QString path = freshUtils(env);
    // The file refuses to delete one of the group's bookmarks, after the
    // group's row and the bookmarks before it are gone.
    QVERIFY(DbQuery(path).exec(QStringLiteral(
        "create trigger refuse before delete on tblBookmarks when old.description = 'stuck' "
        "begin select raise(abort, 'refused'); end")));
    BookmarkStore store;
    QCOMPARE(store.open(path), BookmarkStore::OpenStatus::Opened);
    store.addGroup(QStringLiteral("Faith"));
    store.PopulateRS();
    const qint64 group = store.groups().first().id;
    for (const QString& d : {QStringLiteral("first"), QStringLiteral("stuck"), QStringLiteral("last")})
        store.addBookmark(group, d, 1, 1, 1);
    store.PopulateRS();

    const QString error = errorOf([&] { store.deleteGroup(group); });
    QVERIFY2(error.contains(QStringLiteral("refused")), qPrintable(error));
    // The refusal comes from a trigger, not from a lock or a read-only file, so it belongs to
    // neither of those causes.
    QCOMPARE(BookmarkStore::problemOf(DbError(error)), BookmarkStore::Problem::Other);
    // The group and every bookmark are still there, and the store goes on.
    {
        // A new connection shows what the file holds, while the reload after this block shows what
        // the store itself sees. Both must agree that nothing was deleted.
        DbQuery db(path);
        QCOMPARE(db.number(QStringLiteral("select count(*) from tblGroups")), 1);
        QCOMPARE(db.number(QStringLiteral("select count(*) from tblBookmarks where GroupIDLink = %1").arg(group)), 3);
    }
    store.PopulateRS();
    QCOMPARE(store.groups().size(), 1);
    QCOMPARE(store.bookmarks().size(), 3);
    // A further change must work and be committed, which it could not be if the failed delete had
    // left its transaction open. The last count, through a new connection, finds Faith and Hope.
    store.addGroup(QStringLiteral("Hope"));
    QVERIFY(!QFileInfo::exists(path + QStringLiteral("-journal")));
    QCOMPARE(DbQuery(path).number(QStringLiteral("select count(*) from tblGroups")), 2);
}

// Here the lock comes after the store has opened, so the delete is what meets it, not open. The
// same store must then succeed with the same call once the other connection lets go.
void tst_BookmarkStore::aChangeWhileAnotherProgramWritesFailsWhole()
{
    TestEnv env;
    const QString path = freshUtils(env);
    BookmarkStore store;
    QCOMPARE(store.open(path), BookmarkStore::OpenStatus::Opened);
    store.addGroup(QStringLiteral("Faith"));
    store.PopulateRS();
    const qint64 group = store.groups().first().id;
    store.addBookmark(group, QStringLiteral("kept"), 1, 1, 1);
    store.PopulateRS();
    const QByteArray before = fileHash(path);
    {
        DbQuery other(path);
        QVERIFY(other.exec(QStringLiteral("begin immediate")));
        // Keeps the DbError itself, so problemOf judges the very error the store threw. errorOf
        // would return only its message.
        std::optional<DbError> error;
        try {
            store.deleteGroup(group);
        } catch (const DbError& e) {
            error = e;
        }
        QVERIFY(error.has_value());
        QCOMPARE(BookmarkStore::problemOf(*error), BookmarkStore::Problem::Locked);
        QVERIFY(other.exec(QStringLiteral("rollback")));
    }
    // Compared after the other connection has rolled back. Equal hashes mean that neither the
    // refused delete nor the rolled-back transaction changed a byte of the file.
    QCOMPARE(fileHash(path), before);
    store.PopulateRS();
    QVERIFY(store.deleteGroup(group));
    QCOMPARE(DbQuery(path).number(QStringLiteral("select count(*) from tblBookmarks")), 0);
}

// Supplies main() and runs the slots. The moc include has to follow in this file because the
// Q_OBJECT class is declared here and not in a header.
QTEST_MAIN(tst_BookmarkStore)
#include "tst_BookmarkStore.moc"
