/*
 * Pins down the exact results of four text helpers: replacing, two ways of splitting, and cutting
 * at a NUL. Each helper has a table of rows and a slot that runs one row, plus one separate check
 * for a null QString. Several rows hold behaviour that a reader may not expect, such as arguments
 * without effect and delimiters that never split. The two splitters differ on purpose in these
 * tables: SplitText returns a list counted from 0, while SplitToArray fills a list whose parts
 * begin at element 1.
 */
#include "core/TextRoutines.h"

#include <QtTest>

class tst_TextRoutines : public QObject {
    Q_OBJECT
private slots:
    void replaceText_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("compare");
        QTest::addColumn<QString>("expected");
        QTest::newRow("case-sensitive") << "Abc abc" << "abc" << "x" << 1 << -1 << 0 << "Abc x";
        // The last argument before the expected text asks for a text comparison, yet "Abc" keeps
        // its capital and only "abc" is replaced.
        QTest::newRow("text compare mode has no effect") << "Abc abc" << "abc" << "x" << 1 << -1 << 1 << "Abc x";
        QTest::newRow("count 1 still replaces all") << "a-b-c" << "-" << "+" << 1 << 1 << 0 << "a+b+c";
        // Starting at 4 would pass over the first dash, which is character 2, but both dashes are
        // replaced and the whole text comes back.
        QTest::newRow("start is ignored") << "a-b-c" << "-" << "+" << 4 << -1 << 0 << "a+b+c";
        // The first two letters become "b" and the search goes on behind them, where a single "a"
        // is left, giving "ba".
        QTest::newRow("no overlap, no rescan") << "aaa" << "aa" << "b" << 1 << -1 << 0 << "ba";
        // A search that went back over its own replacement would find "a" again without end.
        QTest::newRow("replacement not scanned again") << "ab" << "a" << "aa" << 1 << -1 << 0 << "aab";
        QTest::newRow("not found") << "Genesis" << "x" << "y" << 1 << -1 << 0 << "Genesis";
        QTest::newRow("empty expression") << "" << "a" << "b" << 1 << -1 << 0 << "";
        QTest::newRow("apostrophes doubled") << "it's God's" << "'" << "''" << 1 << -1 << 0 << "it''s God''s";
        QTest::newRow("removal") << "/x/kjv.mdb" << "kjv.mdb" << "" << 1 << -1 << 0 << "/x/";
        // An empty find text leaves the expression as it is; it does not match between the
        // characters.
        QTest::newRow("empty find text") << "abc" << "" << "x" << 1 << -1 << 0 << "abc";
    }
    void replaceText()
    {
        QFETCH(QString, expression);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(int, compare);
        QFETCH(QString, expected);
        QCOMPARE(ReplaceText(expression, find, replacement, start, count, compare), expected);
    }

    void replaceTextOfNullIsEmpty()
    {
        // Start, count and compare are left to their defaults here. The check accepts a null or an
        // empty result, since isEmpty() is true for both.
        const QString r = ReplaceText(QString(), QStringLiteral("a"), QStringLiteral("b"));
        QVERIFY(r.isEmpty());
    }

    void splitText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("three parts") << "a,b,c" << "," << QStringList{"a", "b", "c"};
        QTest::newRow("adjacent delimiters") << "a,,b" << "," << QStringList{"a", "", "b"};
        QTest::newRow("trailing delimiter") << "a,b," << "," << QStringList{"a", "b", ""};
        QTest::newRow("leading delimiter") << ",a" << "," << QStringList{"", "a"};
        QTest::newRow("no delimiter") << "abc" << "," << QStringList{"abc"};
        QTest::newRow("empty text") << "" << "," << QStringList{""};
        QTest::newRow("only a delimiter") << "," << "," << QStringList{"", ""};
        // SplitText splits only at a delimiter of one character. SplitToArray does split at longer
        // ones, so the two cannot be swapped freely.
        QTest::newRow("two-character delimiter never splits") << "a;;b" << ";;" << QStringList{"a;;b"};
        QTest::newRow("empty delimiter never splits") << "a,b" << "" << QStringList{"a,b"};
        QTest::newRow("exact comparison") << "aXbxc" << "x" << QStringList{"aXb", "c"};
    }
    void splitText()
    {
        QFETCH(QString, text);
        QFETCH(QString, delimiter);
        QFETCH(QStringList, expected);
        QCOMPARE(SplitText(text, delimiter), expected);
    }

    // The result is the number of parts, and the list ends up one longer, because element 0 is not
    // a part. For "1.2;3" the result is 2 and the list has 3 elements.
    void splitToArray_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("expected");   // elements 0 to n
        // When the delimiter occurs, element 0 survives and the surplus old elements go: four
        // elements shrink to three.
        QTest::newRow("two parts keep element 0") << "1.2;3" << ";" << QStringList{"keep", "old", "old", "old"} << 2
                                                  << QStringList{"keep", "1.2", "3"};
        QTest::newRow("trailing delimiter") << "a;" << ";" << QStringList{} << 2 << QStringList{"", "a", ""};
        // When nothing is split, the list is built afresh, so even "keep" in element 0 is lost.
        // The single part, here empty, still counts as 1.
        QTest::newRow("empty text made anew") << "" << ";" << QStringList{"keep"} << 1 << QStringList{"", ""};
        QTest::newRow("no delimiter made anew") << "abc" << ";" << QStringList{"keep", "x"} << 1
                                                << QStringList{"", "abc"};
        QTest::newRow("long delimiter") << "x-->y" << "-->" << QStringList{} << 2 << QStringList{"", "x", "y"};
        QTest::newRow("adjacent delimiters") << "a-->-->b" << "-->" << QStringList{} << 3
                                             << QStringList{"", "a", "", "b"};
        QTest::newRow("empty delimiter") << "a;b" << "" << QStringList{} << 1 << QStringList{"", "a;b"};
    }
    void splitToArray()
    {
        QFETCH(QString, text);
        QFETCH(QString, delimiter);
        QFETCH(QStringList, before);
        QFETCH(int, result);
        QFETCH(QStringList, expected);
        QStringList list = before;
        // The list is both input and output, so the row's old content must be in it before the
        // call.
        QCOMPARE(SplitToArray(text, list, delimiter), result);
        QCOMPARE(list, expected);
    }

    void stripNull_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QString buffer = QStringLiteral("C:\\WINDOWS\\FONTS");
        // The path has 16 characters, so 244 NULs fill the buffer up to 260, as a platform call
        // with a fixed buffer would leave it.
        buffer += QString(260 - buffer.size(), QChar(u'\0'));
        QTest::newRow("platform buffer") << buffer << "C:\\WINDOWS\\FONTS";
        QTest::newRow("no NUL") << "abc" << "abc";
        // The NUL is added as a QChar, because a plain C string starting with one would end there
        // and lose "abc".
        QTest::newRow("first NUL") << QString(QChar(u'\0')) + "abc" << "";
        QTest::newRow("cut at first of several") << QStringLiteral("a") + QChar(u'\0') + "b" + QChar(u'\0') << "a";
        QTest::newRow("empty") << "" << "";
    }
    void stripNull()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(StripNull(text), expected);
    }
};

QTEST_APPLESS_MAIN(tst_TextRoutines)
#include "tst_TextRoutines.moc"
