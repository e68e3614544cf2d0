// "stories.mdb" as the set-up built it into the program's data folder (or
// $SCRIVELA_BIBLES_DIR): its layout, its counts and the repairs.
#include "DataFolder.h"
#include "DbQuery.h"
#include "StoriesFile.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

namespace {
// An unset and an empty variable are treated alike: both lead to the program's own data folder.
QString folder()
{
    const QString f = qEnvironmentVariable("SCRIVELA_BIBLES_DIR");
    return f.isEmpty() ? DataFolder::bibles() : f;
}
QString path(const QString& name) { return QDir(folder()).filePath(name); }
}  // namespace

class tst_BuiltStories : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and data row, so the tests below can open stories.mdb without
    // looking for it first.
    void init()
    {
        if (!QFileInfo::exists(path("stories.mdb"))) QSKIP("stories.mdb has not been built");
    }

    void holdsTheGroupsAndStoriesInOrder()
    {
        DbQuery db(path("stories.mdb"));
        QVERIFY2(db.isOpen(), qPrintable(db.error()));
        QCOMPARE(db.columns("tblStories"), (QStringList{"id", "title", "grp", "grpID", "Matthew", "Mark", "Luke", "John"}));
        // The 120 rows are the 14 groups and the 106 stories counted below; both kinds share one
        // table and one run of ids, told apart by grp.
        QCOMPARE(db.row("select count(*), min(id), max(id) from tblStories"), (QVariantList{120, 1, 120}));
        QCOMPARE(db.number("select count(*) from tblStories where grp = 'group'"), 14);
        QCOMPARE(db.number("select count(*) from tblStories where grp = 'story'"), 106);
        // Group rows carry 1-14 in order, no passages, and stand before their stories.
        QCOMPARE(db.text("select group_concat(grpID) from (select grpID from tblStories where grp = 'group' order by id)"),
                 QString("1,2,3,4,5,6,7,8,9,10,11,12,13,14"));
        // coalesce gives the first value that is not null, so one condition covers the four Gospel
        // columns.
        QCOMPARE(db.number("select count(*) from tblStories where grp = 'group' and coalesce(Matthew, Mark, Luke, John) is not null"), 0);
        QCOMPARE(db.number("select count(*) from tblStories s where grp = 'story' and id < "
                           "(select id from tblStories g where g.grp = 'group' and g.grpID = s.grpID)"),
                 0);
        // count(column) passes over nulls, so these are the numbers of stories that have a passage
        // in each Gospel.
        QCOMPARE(db.row("select count(Matthew), count(Mark), count(Luke), count(John) from tblStories"),
                 (QVariantList{98, 82, 92, 20}));
        // A story without a passage in a Gospel must hold null there, not an empty string. Null
        // does not match these comparisons, so only blank text is counted.
        QCOMPARE(db.number("select count(*) from tblStories where trim(Matthew) = '' or trim(Mark) = '' or trim(Luke) = '' "
                           "or trim(John) = ''"),
                 0);
    }

    void holdsTheRepairs_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("list");
        // A passage is written chapter.first-last, and passages in several chapters are joined by
        // semicolons, as in "18.29-40;19.1-16".
        QTest::newRow("the call of the fishermen") << "Andrew and Simon, James and John called" << "Luke" << QVariant("5.1-11");
        QTest::newRow("the accusation") << "Accusation and condemnation" << "John" << QVariant("18.29-40;19.1-16");
        // An invalid QVariant stands for a column that must be null.
        QTest::newRow("no Mark 9:51") << "Journey to Jerusalem" << "Mark" << QVariant();
        QTest::newRow("the journey in Luke") << "Journey to Jerusalem" << "Luke" << QVariant("9.51-56");
        QTest::newRow("what to fear") << "What to fear" << "Luke" << QVariant("12.2-9");
        QTest::newRow("the sermon, split") << "The sermon on the mount" << "Matthew" << QVariant("5.1-48;6.1-34;7.1-29");
        QTest::newRow("the baptism") << "Baptism of Jesus Christ" << "John" << QVariant("1.32-34");
    }
    void holdsTheRepairs()
    {
        QFETCH(QString, title);
        QFETCH(QString, column);
        QFETCH(QVariant, list);
        DbQuery db(path("stories.mdb"));
        // The query yields three values: how many rows have the title, the list, and 1 if the
        // column is null. The two-argument arg() fills both places of %1 in one pass and would not
        // touch a percent sign inside the title. A title with an apostrophe would end the SQL
        // string early.
        const QVariantList row = db.row(QStringLiteral("select count(*), max(%1), max(%1 is null) from tblStories where title = '%2'")
                                            .arg(column, title));
        QCOMPARE(row.value(0).toInt(), 1);
        QCOMPARE(row.value(2).toInt() == 1, list.isNull());
        if (!list.isNull()) QCOMPARE(row.value(1).toString(), list.toString());
    }

    // The builder's chapter ends are the KJV's, and every list names verses
    // the KJV has.
    void everyListIsAPassageOfTheKjv()
    {
        if (!QFileInfo::exists(path("kjv.mdb"))) QSKIP("kjv.mdb has not been built");
        DbQuery kjv(path("kjv.mdb"));
        // 28 is the chapter count of Matthew, the longest of the four. For the shorter books the
        // loop runs past the end: Mark 17 has no rows, so kjvVerses() must answer 0 there.
        for (int book = 40; book <= 43; ++book)
            for (int chapter = 1; chapter <= 28; ++chapter)
                QCOMPARE(kjv.number(QStringLiteral("select count(*) from tblMain where book=%1 and chapter=%2").arg(book).arg(chapter)),
                         qint64(StoriesFile::kjvVerses(book, chapter)));

        DbQuery db(path("stories.mdb"));
        // The order matters: the index plus 40 is the book number, so John at 3 becomes book 43.
        const char* columns[] = {"Matthew", "Mark", "Luke", "John"};
        for (int i = 0; i < 4; ++i) {
            for (int id = 1; id <= 120; ++id) {
                const QString list = db.text(QStringLiteral("select %1 from tblStories where id=%2").arg(columns[i]).arg(id));
                if (list.isEmpty()) continue;
                for (const QString& item : list.split(';')) {
                    // For "18.29-40" the part before the dot gives chapter 18, and the rest splits
                    // into 29 and 40.
                    const int chapter = item.section('.', 0, 0).toInt();
                    const QStringList ends = item.section('.', 1).split('-');
                    // A single verse has no hyphen, so the split yields one part and first equals
                    // last. Text that is not a number becomes 0 and fails the test for first >= 1.
                    const int first = ends.first().toInt(), last = ends.last().toInt();
                    QVERIFY2(first >= 1 && first <= last && last <= StoriesFile::kjvVerses(40 + i, chapter),
                             qPrintable(QStringLiteral("%1 %2 in story %3").arg(columns[i], list).arg(id)));
                }
            }
        }
    }
};

// This main creates no application object, so a test that needs one, such as for fonts, cannot be
// added here without changing it.
QTEST_APPLESS_MAIN(tst_BuiltStories)
#include "tst_BuiltStories.moc"
