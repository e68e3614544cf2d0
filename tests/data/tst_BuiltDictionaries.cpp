// Checks of the built reference tables of "utils.mdb" and of "morneven.mdb"
// in the user's data folder: counts, order and the repairs. Skipped when
// the set-up has not built them.
#include "DbQuery.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtTest>

namespace {
// Compares the built dictionary, timeline and devotional tables with known counts and texts. Most
// checks are rows of one table, each an SQL query that yields a single number; the other tests
// read the devotional texts themselves or look for the user's tables. Each test gets its database
// from open(), which gives null when the file is absent (builtFile then returns an empty path),
// cannot be opened or lacks the table asked for, and the test is then skipped. Otherwise the test
// owns the connection and closes it when it ends.
QString builtFile(const QString& name)
{
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                             .filePath(QStringLiteral("scrivela/bibles/") + name);
    return QFileInfo::exists(path) ? path : QString();
}
}  // namespace

class tst_BuiltDictionaries : public QObject {
    Q_OBJECT
    std::unique_ptr<DbQuery> open(const QString& name, const QString& table)
    {
        const QString path = builtFile(name);
        if (path.isEmpty()) return nullptr;
        auto db = std::make_unique<DbQuery>(path);
        // isOpen() is asked first so that no query goes to a database that failed to open.
        // sqlite_master lists the tables, so a file that exists but was only partly built leads to
        // a skip and not to a row of failures. The table name goes into the SQL as it is and must
        // not contain a quote.
        if (!db->isOpen() || db->number("select count(*) from sqlite_master where name = '" + table + "'") == 0) return nullptr;
        return db;
    }

private slots:
    void counts_data()
    {
        QTest::addColumn<QString>("file");
        // Used only to decide whether the row can run; the query names its table itself.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<qint64>("expected");
        const QString u = "utils.mdb", m = "morneven.mdb";
        QTest::newRow("names") << u << "tblDictionary" << "select count(*) from tblDictionary" << qint64(2623);
        // Five fewer than the 2623 rows, so some names have more than one entry and a name alone
        // does not identify a row.
        QTest::newRow("distinct names") << u << "tblDictionary" << "select count(distinct name) from tblDictionary" << qint64(2618);
        QTest::newRow("names of a") << u << "tblDictionary" << "select count(*) from tblDictionary where name like 'a%'" << qint64(339);
        // The span of the ids equals the row count of 2623, so with unique ids there are no gaps,
        // whatever the first id is.
        QTest::newRow("ids in file order") << u << "tblDictionary" << "select max(id) - min(id) + 1 from tblDictionary" << qint64(2623);
        QTest::newRow("no underscore, no note in a name")
            << u << "tblDictionary" << "select count(*) from tblDictionary where instr(name, '_') or instr(name, '(')" << qint64(0);
        QTest::newRow("Nebushasban") << u << "tblDictionary" << "select count(*) from tblDictionary where name = 'Nebushasban'" << qint64(1);
        QTest::newRow("Phalti") << u << "tblDictionary" << "select count(*) from tblDictionary where name = 'Phalti'" << qint64(1);
        QTest::newRow("Shiloh the city")
            << u << "tblDictionary"
            << "select count(*) from tblDictionary where name = 'Shiloh' and description = 'peace; abundance (name of a city)'"
            << qint64(1);
        QTest::newRow("words") << u << "tblwordsdictionary" << "select count(*) from tblwordsdictionary" << qint64(94);
        QTest::newRow("words without context")
            << u << "tblwordsdictionary" << "select count(*) from tblwordsdictionary where reference = '' and verse = ''" << qint64(16);
        QTest::newRow("no markup") << u << "tblwordsdictionary"
                                   << "select count(*) from tblwordsdictionary where instr(meaning, '<') or instr(meaning, '&amp;')"
                                   << qint64(0);
        // A word may have several entries, so the reference picks out the one that is meant.
        QTest::newRow("ephah the measure")
            << u << "tblwordsdictionary"
            << "select count(*) from tblwordsdictionary where word = 'ephah' and reference = 'Exodus 16:36'" << qint64(1);
        QTest::newRow("denarius") << u << "tblwordsdictionary"
                                  << "select count(*) from tblwordsdictionary where word = 'denarius' and reference = 'Matthew 20:2'"
                                  << qint64(1);
        QTest::newRow("events") << u << "tblTime" << "select count(*) from tblTime" << qint64(395);
        // The ids fall into two blocks, 1 to 263 and 576 to 707. Their 263 and 132 events make up
        // the whole 395, so no event has an id outside them.
        QTest::newRow("BC events 1-263") << u << "tblTime" << "select count(*) from tblTime where id between 1 and 263" << qint64(263);
        QTest::newRow("AD events from 576") << u << "tblTime" << "select count(*) from tblTime where id between 576 and 707" << qint64(132);
        QTest::newRow("creation 4004") << u << "tblTime" << "select year from tblTime where id = 1" << qint64(4004);
        QTest::newRow("no leading zeros") << u << "tblTime" << "select count(*) from tblTime where year like '0%' or year like '-%'" << qint64(0);
        QTest::newRow("misspellings mended")
            << u << "tblTime"
            << "select count(*) from tblTime where event like '%Annuciation%' or event like '%Circumsized%' or "
               "event like '%Winseskins%' or event like '%Johoahaz%'"
            << qint64(0);
        // Two readings a day for 366 days, leap day included, make 732. Morning readings have odd
        // IDs and evening readings even ones, from ID 2 for the evening of January 1st to ID 732
        // for that of December 31st.
        QTest::newRow("readings") << m << "morneven" << "select count(*) from morneven" << qint64(732);
        QTest::newRow("reading ids") << m << "morneven" << "select max(ID) - min(ID) + 1 from morneven" << qint64(732);
        // The escapes are the UTF-8 bytes of U+0080 and U+009F, the ends of the C1 control range.
        // GLOB is used because LIKE knows no character ranges.
        QTest::newRow("no C1 characters")
            << m << "morneven"
            << "select count(*) from morneven where description glob '*[\xc2\x80-\xc2\x9f]*' or quote glob '*[\xc2\x80-\xc2\x9f]*'"
            << qint64(0);
        QTest::newRow("Song of Solomon") << m << "morneven" << "select count(*) from morneven where verseID like 'Song of Songs%'" << qint64(0);
        QTest::newRow("now ?") << m << "morneven" << "select count(*) from morneven where instr(description, 'now ?')" << qint64(0);
        QTest::newRow("say it !") << m << "morneven" << "select count(*) from morneven where instr(description, 'say it !')" << qint64(0);
        // char(13, 10, 13, 10) is two CR LF line ends, that is, an empty line after the heading.
        // The query counts the readings without it, hence the 0.
        QTest::newRow("heading, empty line")
            << m << "morneven"
            << "select count(*) from morneven where instr(description, 'Reading' || char(13, 10, 13, 10)) = 0" << qint64(0);
        QTest::newRow("keyverse not repeated")
            << m << "morneven" << "select count(*) from morneven where instr(description, verseID)" << qint64(0);
    }
    void counts()
    {
        QFETCH(QString, file);
        QFETCH(QString, table);
        QFETCH(QString, sql);
        QFETCH(qint64, expected);
        auto db = open(file, table);
        if (!db) QSKIP("the table has not been built (scripts/build-data.sh)");
        QCOMPARE(db->number(sql), expected);
    }

    void firstAndLastReadings()
    {
        auto db = open("morneven.mdb", "morneven");
        if (!db) QSKIP("morneven.mdb has not been built");
        QCOMPARE(db->text("select verseID from morneven where ID = 1"), QStringLiteral("Joshua 5:12"));
        // The literal is split after \x94 because a hex escape takes in all the hex digits that
        // follow it, and the E of "Evening" would be read as one of them.
        QVERIFY(db->text("select description from morneven where ID = 2").startsWith(QString::fromUtf8("January 1st\xe2\x80\x94" "Evening Reading")));
        QVERIFY(db->text("select description from morneven where ID = 732").startsWith(QString::fromUtf8("December 31st\xe2\x80\x94" "Evening")));
    }

    // The prose reads in whole paragraphs; only the hymn stanzas keep their
    // lines, and none of their lines is longer than a stanza's.
    void readingsInParagraphsAndStanzas()
    {
        auto db = open("morneven.mdb", "morneven");
        if (!db) QSKIP("morneven.mdb has not been built");
        const QString crlf = QStringLiteral("\r\n");
        int stanzas = 0;
        QStringList broken;
        for (const QVariantList& row : db->rows("select ID, description from morneven order by ID")) {
            // An empty line separates paragraphs, while a single line end inside a paragraph marks
            // the lines of a stanza.
            const QStringList paragraphs = row.at(1).toString().split(crlf + crlf);
            for (const QString& paragraph : paragraphs.mid(1)) {  // the heading comes first
                const QStringList lines = paragraph.split(crlf);
                // A paragraph of one line is prose. Anything with two or more lines counts as a
                // stanza, so prose that still has its line breaks ends up in the checks below.
                if (lines.size() < 2) continue;
                ++stanzas;
                // Over 90 characters points to a prose line and not to verse; an empty line means
                // a stray line end at the edge of a paragraph.
                for (const QString& line : lines)
                    if (line.size() > 90 || line.isEmpty()) broken << row.at(0).toString() + ": " + line.left(40);
            }
        }
        QVERIFY2(broken.isEmpty(), qPrintable(broken.mid(0, 5).join(" | ")));
        // Prose broken into short lines would pass the length check but raise this number, and a
        // stanza run together into one line would lower it.
        QCOMPARE(stanzas, 142);
        // The phrase crosses from one sentence to the next with a plain blank between them, so it
        // is found only if no line break stands there.
        QVERIFY(db->text("select description from morneven where ID = 40").contains("and yet not be awakened? Will not heaven"));
        QVERIFY(db->text("select description from morneven where ID = 3").contains("we must not cease to pray. Dost thou"));
        // The reverse case: the stanza must keep each of its line ends, and endsWith also rules
        // out a line end after the last line.
        QVERIFY(db->text("select description from morneven where ID = 5")
                    .endsWith(crlf + crlf + "\"My God, I am thine-what a comfort divine!" + crlf +
                              "What a blessing to know that the Saviour is mine!" + crlf + "In the heavenly Lamb thrice happy I am," +
                              crlf + "And my heart it doth dance at the sound of His name.\""));
    }

    void theUserTablesStay()
    {
        auto db = open("utils.mdb", "tblDictionary");
        if (!db) QSKIP("utils.mdb has not been built");
        // Both of the user's tables must be in the same file as the built ones. Only their
        // presence is checked, not what they hold.
        QCOMPARE(db->number("select count(*) from sqlite_master where name in ('tblGroups', 'tblBookmarks')"), 2);
    }
};

QTEST_MAIN(tst_BuiltDictionaries)
#include "tst_BuiltDictionaries.moc"
