// The numeric value of a text: the number at its start, 0 without one.
#include "core/NumericValue.h"

#include <QtTest>
#include <cmath>
#include <limits>

// Each "_data" slot builds the rows for the slot of the same name, which Qt Test then runs once
// per row. The column names given there must match the names fetched with QFETCH.
class tst_NumericValue : public QObject {
    Q_OBJECT

private slots:
    void numberAtTheStart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "12" << 12.0;
        QTest::newRow("text after") << "12abc" << 12.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("blanks first") << " \t-3" << -3.0;
        QTest::newRow("plus") << "+7" << 7.0;
        QTest::newRow("sign alone") << "-" << 0.0;
        QTest::newRow("point alone") << "." << 0.0;
        QTest::newRow("fraction") << ".5" << 0.5;
        QTest::newRow("point last") << "5." << 5.0;
        QTest::newRow("decimal") << "2000.25 twips" << 2000.25;
        QTest::newRow("exponent") << "2.5e1" << 25.0;
        // D marks an exponent just as e does: 1 times 10 to the power 2 gives 100.
        QTest::newRow("exponent D") << "1D2" << 100.0;
        QTest::newRow("exponent sign") << "4e-1" << 0.4;
        QTest::newRow("exponent without digits") << "3e" << 3.0;
        // Without a digit after the sign, the e and the sign are not part of the number, which
        // ends at 3.
        QTest::newRow("exponent sign without digits") << "3e+x" << 3.0;
        // A text beyond the range of double counts as 0, not as infinity.
        QTest::newRow("too large") << "1e400" << 0.0;
        QTest::newRow("hexadecimal") << "0x10" << 0.0;
        QTest::newRow("comma") << "1,5" << 1.0;
        // U+0663 is the Arabic-Indic digit three; such a digit does not start a number here.
        QTest::newRow("other digits") << QString::fromUtf8("\u0663") << 0.0;
        QTest::newRow("two signs") << "--4" << 0.0;
        QTest::newRow("single text") << "8640.5" << 8640.5;
    }
    void numberAtTheStart()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(numericValue(text), value);
        QCOMPARE(numericValue(QVariant(text)), value);
    }

    void wholeNumbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("whole");
        const double inf = std::numeric_limits<double>::infinity();
        // Ties go to the even neighbour, so 2.5 and 3.5 give 2 and 4, where rounding half up would
        // give 3 and 4.
        QTest::newRow("2.5 to even") << 2.5 << 2;
        QTest::newRow("3.5 to even") << 3.5 << 4;
        QTest::newRow("-2.5 to even") << -2.5 << -2;
        QTest::newRow("2.6") << 2.6 << 3;
        // Finite values outside int are held at its limits, while infinity and NaN give 0.
        QTest::newRow("huge") << 1e300 << std::numeric_limits<int>::max();
        QTest::newRow("huge negative") << -1e300 << std::numeric_limits<int>::min();
        QTest::newRow("infinite") << inf << 0;
        QTest::newRow("not a number") << std::nan("") << 0;
    }
    void wholeNumbers()
    {
        QFETCH(double, value);
        QFETCH(int, whole);
        QCOMPARE(wholeNumber(value), whole);
    }

    void wholeValues()
    {
        QCOMPARE(wholeValue(QStringLiteral("99")), 99);
        QCOMPARE(wholeValue(QStringLiteral("first")), 0);
        // 1e300 still fits a double, so it reaches the int limit; 1e400 would already have been
        // read as 0.
        QCOMPARE(wholeValue(QStringLiteral("1e300")), std::numeric_limits<int>::max());
        QCOMPARE(wholeValue(QStringLiteral("0.5")), 0);
        // Stored numbers and texts alike.
        QCOMPARE(wholeValue(QVariant(42)), 42);
        QCOMPARE(wholeValue(QVariant(2.5)), 2);
        QCOMPARE(wholeValue(QVariant(QStringLiteral("7 verses"))), 7);
        QCOMPARE(wholeValue(QVariant()), 0);
        QCOMPARE(wholeValue(QVariant::fromValue(nullptr)), 0);
    }
};

QTEST_MAIN(tst_NumericValue)
#include "tst_NumericValue.moc"
