// The reference lists of the gospel columns: what is read from them, what
// is refused, and the query built from the numbers.
#include "stories/StoryReferences.h"

#include <QtTest>

using Items = QVector<StoryReferences::Item>;
// Runs reference lists through StoryReferences::parse and checks the numbers read, the refusal, or
// the SQL that passageSql builds from those numbers. For accepted lists the expected result is
// written in a shorthand that items() turns into the same structure, and describe() prints both
// sides, so a mismatch shows as text such as "3:13-17". No database is opened: the query is
// compared as a string only.
Q_DECLARE_METATYPE(Items)

namespace {
// "c:a-b,c:d" shorthand: each item "chapter:pieces", pieces "a-b" or "a".
Items items(const QString& text)
{
    // The shorthand itself is not checked. An item without a colon has no parts.at(1), so each
    // expected string must give chapter and pieces, even for chapter 0.
    Items out;
    for (const QString& item : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        StoryReferences::Item it;
        const QStringList parts = item.split(QLatin1Char(':'));
        it.chapter = parts.at(0).toInt();
        for (const QString& piece : parts.at(1).split(QLatin1Char(','))) {
            const QStringList ends = piece.split(QLatin1Char('-'));
            // Without a hyphen the split gives one element, which is both first and last: "5"
            // becomes 5-5, while "26-29" becomes 26-29.
            it.pieces.append({ends.first().toInt(), ends.last().toInt()});
        }
        out.append(it);
    }
    return out;
}

// Both ends are written even for a single verse, so "2.39" has to be expected as 2:39-39.
QString describe(const Items& list)
{
    QStringList out;
    for (const auto& item : list) {
        QStringList pieces;
        for (const auto& p : item.pieces) pieces << QStringLiteral("%1-%2").arg(p.first).arg(p.last);
        out << QStringLiteral("%1:%2").arg(item.chapter).arg(pieces.join(QLatin1Char(',')));
    }
    return out.join(QLatin1Char(' '));
}
}  // namespace

class tst_StoryReferences : public QObject {
    Q_OBJECT
private slots:
    void readsTheGrammar_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one range") << "3.13-17" << "3:13-17";
        QTest::newRow("one verse") << "2.39" << "2:39-39";
        QTest::newRow("two chapters") << "1.18-25;2.1-12" << "1:18-25 2:1-12";
        QTest::newRow("pieces") << "26.17-19,26-29" << "26:17-19,26-29";
        QTest::newRow("chapter carried on") << "3.1;4" << "3:1-1 3:4-4";
        QTest::newRow("carried after a range") << "5.3-8;12" << "5:3-8 5:12-12";
        // With no earlier item to take a chapter from, the number is a verse of chapter 0 and the
        // list is still accepted.
        QTest::newRow("first item without chapter") << "12" << "0:12-12";
        QTest::newRow("blanks around items and pieces") << " 1.3 , 5 ; 2.1 - 3 " << "1:3-3,5-5 2:1-3";
        QTest::newRow("split over chapters") << "5.1-48;6.1-34;7.1-29" << "5:1-48 6:1-34 7:1-29";
    }
    void readsTheGrammar()
    {
        QFETCH(QString, list);
        QFETCH(QString, expected);
        Items read;
        QVERIFY(StoryReferences::parse(list, &read));
        QCOMPARE(describe(read), describe(items(expected)));
    }

    // Anything that is not numbers in the grammar is refused, so no text of
    // the column can reach the query.
    void refusesAnythingElse_data()
    {
        QTest::addColumn<QString>("list");
        QTest::newRow("empty") << "";
        QTest::newRow("two separators") << ";;";
        QTest::newRow("trailing separator") << "5.3-8;";
        QTest::newRow("letters") << "abc";
        QTest::newRow("SQL") << "1.1 or 1=1";
        QTest::newRow("SQL in the chapter") << "1 or 1=1.1";
        QTest::newRow("open range") << "1.2-";
        QTest::newRow("three ends") << "1.2-3-4";
        QTest::newRow("empty piece") << "1.2,,3";
        QTest::newRow("negative") << "1.-2";
        QTest::newRow("second dot") << "1.2.3";
        QTest::newRow("too long a number") << "1.12345678901";
    }
    void refusesAnythingElse()
    {
        QFETCH(QString, list);
        // The output starts filled with 9:9, so the isEmpty check below proves that a refusal
        // clears it. For "5.3-8;" it also proves that the good first item is not left behind.
        Items read = items(QStringLiteral("9:9"));
        QVERIFY(!StoryReferences::parse(list, &read));
        QVERIFY(read.isEmpty());
    }

    void buildsTheQueryFromTheNumbers_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("sql");
        QTest::newRow("example") << 40 << "1.18-25;2.1"
                                 << "select id, chapter,verse,body from tblMain where  (book=40 and chapter=1 and verse >=18 "
                                    "and verse <= 25) or (book=40 and chapter=2 and verse=1)";
        // The alternatives stand in parentheses of their own. Since "and" binds tighter than "or"
        // in SQL, verse=7 would otherwise match in every book and chapter.
        QTest::newRow("pieces are alternatives")
            << 41 << "1.1-3,7"
            << "select id, chapter,verse,body from tblMain where  (book=41 and chapter=1 and ((verse >=1 and verse <= 3) or "
               "verse=7))";
        QTest::newRow("leading zeros and blanks read as numbers")
            << 43 << " 01 . 002 "
            << "select id, chapter,verse,body from tblMain where  (book=43 and chapter=1 and verse=2)";
    }
    void buildsTheQueryFromTheNumbers()
    {
        QFETCH(int, book);
        QFETCH(QString, list);
        QFETCH(QString, sql);
        Items read;
        QVERIFY(StoryReferences::parse(list, &read));
        // The comparison is exact, down to the two blanks after "where" and the uneven blanks
        // around ">=".
        QCOMPARE(StoryReferences::passageSql(book, read), sql);
    }
};

QTEST_APPLESS_MAIN(tst_StoryReferences)
#include "tst_StoryReferences.moc"
