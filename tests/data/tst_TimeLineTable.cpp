// The time line's rows from the Theographic events: astronomical years to
// eras, the numbering on both sides of 576, the order, the mended titles.
#include "BuildError.h"
#include "TimeLineTable.h"

#include <QtTest>

// yearOf and mendTitle are tested alone first, then fromRecords, which needs both a readable date
// and a readable sort key for each event. The records helper puts the header row in front, so the
// tests list just the events, with their fields in its order: title, ID, date, duration, sort key.
class tst_TimeLineTable : public QObject {
    Q_OBJECT
    static std::vector<QStringList> records(const QList<QStringList>& rows)
    {
        // The header must come first; the field order of the rows below it depends on these names.
        std::vector<QStringList> out{{"title", "ID", "startDate", "duration", "Sort Key"}};
        out.insert(out.end(), rows.begin(), rows.end());
        return out;
    }

private slots:
    void yearOf_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("bc");
        // Astronomical years have a year zero and eras do not, so a year of 0 or less becomes 1
        // minus the year, BC: 1 - (-4003) = 4004.
        QTest::newRow("creation") << "-4003" << true << 4004 << true;
        QTest::newRow("birth of Jesus") << "-3" << true << 4 << true;
        // The edge of that rule: 1 - 0 = 1 BC. AD years are taken as they are.
        QTest::newRow("year zero") << "0" << true << 1 << true;
        QTest::newRow("plain AD") << "29" << true << 29 << false;
        QTest::newRow("leading zeros") << "0033" << true << 33 << false;
        // Just the year part counts. A minus sign in front belongs to the year, while the later
        // hyphens separate month and day.
        QTest::newRow("ISO date") << "0033-05-15" << true << 33 << false;
        QTest::newRow("empty") << "" << false << 0 << false;
        // Digits somewhere in the text are not enough; the date must be readable from its start.
        QTest::newRow("words") << "about 30" << false << 0 << false;
    }
    void yearOf()
    {
        QFETCH(QString, date);
        QFETCH(bool, valid);
        QFETCH(int, year);
        QFETCH(bool, bc);
        const auto y = TimeLineTable::yearOf(date);
        QCOMPARE(bool(y), valid);
        // Without a year there is nothing to compare, and reading through an empty result would be
        // undefined.
        if (!y) return;
        QCOMPARE(y->year, year);
        QCOMPARE(y->bc, bc);
    }

    void mendTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("mended");
        QTest::newRow("Annunciation") << "The Annuciation" << "The Annunciation";
        QTest::newRow("circumcised") << "Jesus Circumsized" << "Jesus Circumcised";
        QTest::newRow("wineskins") << "Parable of the Winseskins" << "Parable of the Wineskins";
        QTest::newRow("Jehoahaz") << "Reign of Johoahaz (Shallum)" << "Reign of Jehoahaz (Shallum)";
        QTest::newRow("Samson") << "Sampson destroys Temple of Dagon" << "Samson destroys Temple of Dagon";
        QTest::newRow("council") << "Gamaliel advises the counsel and Apostles freed" << "Gamaliel advises the council and Apostles freed";
        // Already has the form that the "Johoahaz" mend produces, so running the mends over it
        // must change nothing.
        QTest::newRow("good title untouched") << "Death of Jehoahaz" << "Death of Jehoahaz";
        // "Sampson" is mended as a word of its own, not as the beginning of a longer one.
        QTest::newRow("only whole words") << "Sampsons" << "Sampsons";
    }
    void mendTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, mended);
        QCOMPARE(TimeLineTable::mendTitle(title), mended);
    }

    void bcFromOneAdFrom576InSortKeyOrder()
    {
        // The input is out of order on purpose. The keys sort as numbers, with -4002.9 before
        // -4002.8, and the two events that share 29.1 are settled by their ID, 7 before 8.
        const BuiltTable table = TimeLineTable::fromRecords(records({{"Later AD", "9", "0033-05-15", "1D", "33.5"},
                                                                     {"Creation", "1", "-4003", "6D", "-4002.9"},
                                                                     {"Fall", "3", "-4003", "1D", "-4002.8"},
                                                                     {"Tie B", "8", "29", "1D", "29.1"},
                                                                     {"Tie A", "7", "29", "1D", "29.1"}}));
        QCOMPARE(table.name, QStringLiteral("tblTime"));
        QStringList rows;
        for (const QVariantList& r : table.rows)
            rows << QStringLiteral("%1|%2|%3").arg(r[0].toString(), r[1].toString(), r[2].toString());
        // The ids run in two series: BC events count from 1, AD events start at 576 however few BC
        // events there are, so a gap from 3 to 575 is right here.
        QCOMPARE(rows, (QStringList{"1|4004|Creation", "2|4004|Fall", "576|29|Tie A", "577|29|Tie B", "578|33|Later AD"}));
    }

    void badSourcesAreNamed_data()
    {
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<bool>("withHeader");
        // Goes in as a list without even a header row, since withHeader is false.
        QTest::newRow("no header") << QList<QStringList>{} << false;
        QTest::newRow("unreadable date") << QList<QStringList>{{"Event", "1", "sometime", "1D", "1"}} << true;
        // The date is fine, but an event whose key is not a number has no place in the order.
        QTest::newRow("unreadable sort key") << QList<QStringList>{{"Event", "1", "-5", "1D", "soon"}} << true;
        QTest::newRow("short record") << QList<QStringList>{{"Event", "1"}} << true;
    }
    void badSourcesAreNamed()
    {
        QFETCH(QList<QStringList>, rows);
        QFETCH(bool, withHeader);
        try {
            // The flag keeps the helper from adding a header where its absence is the case being
            // tested.
            TimeLineTable::fromRecords(withHeader ? records(rows) : std::vector<QStringList>{});
            QFAIL("no error");
        } catch (const BuildError& e) {
            QVERIFY2(e.message().contains("timeline/theographic/Events.csv"), qPrintable(e.message()));
        }
    }

    void tooManyBcEventsForTheIdsBelow576()
    {
        QList<QStringList> rows;
        // The ids 1 to 575 are free for BC events. The 576th would take the first AD id, so the
        // build must stop rather than give one id twice.
        for (int i = 1; i <= 576; ++i) rows << QStringList{"e", QString::number(i), "-100", "1D", QString::number(i)};
        QVERIFY_THROWS_EXCEPTION(BuildError, TimeLineTable::fromRecords(records(rows)));
    }
};

QTEST_MAIN(tst_TimeLineTable)
#include "tst_TimeLineTable.moc"
