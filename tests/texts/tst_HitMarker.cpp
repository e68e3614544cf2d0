// Marking search hits inside verse bodies while a document is built.
#include "texts/HitMarker.h"

#include <QtTest>

// Table-driven checks of the marked output, followed by direct checks of the hit's position and
// count in plain text.
class tst_HitMarker : public QObject {
    Q_OBJECT
private slots:
    void marks_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("expected");
        // The marks are "<" and ">" here to keep the rows readable.
        QTest::newRow("case ignored, the verse's own letters kept")
            << QStringList{"LORD"} << "the Lord said unto lord" << "the <Lord> said unto <lord>";
        QTest::newRow("apostrophe as typed") << QStringList{"father's"} << "his Father's house" << "his <Father's> house";
        // The star spans "ginn", between "be" and the final "ing".
        QTest::newRow("star") << QStringList{"be*ing"} << "In the beginning was" << "In the <beginning> was";
        // A question mark stands for exactly one character, here "o" and then "i".
        QTest::newRow("question mark") << QStringList{"l?ve"} << "love and live" << "<love> and <live>";
        QTest::newRow("digit") << QStringList{"#:#"} << "at 3:4 and a:b" << "at <3:4> and a:b";
        QTest::newRow("set") << QStringList{"[bc]at"} << "a cat, a bat, a rat" << "a <cat>, a <bat>, a rat";
        QTest::newRow("negated set") << QStringList{"[!b]at"} << "bat cat" << "bat <cat>";
        QTest::newRow("range") << QStringList{"[a-c]ar"} << "car far bar" << "<car> far <bar>";
        QTest::newRow("percent and underscore are letters") << QStringList{"5%_x"} << "5%_x 5ab" << "<5%_x> 5ab";
        // The search runs on the plain body and escaping happens on output, so a typed "{a}" still
        // hits although it is written as \{a\}. The marks themselves are not escaped.
        QTest::newRow("braces and backslash are escaped")
            << QStringList{"{a}"} << "x {a} \\ y" << "x <\\{a\\}> \\\\ y";
        // The empty middle text is skipped; taken as a pattern it would match at each position.
        QTest::newRow("three terms") << QStringList{"one", "", "three"} << "one two three" << "<one> two <three>";
        QTest::newRow("unclosed set marks nothing") << QStringList{"[abc"} << "[abc" << "[abc";
        QTest::newRow("no text") << QStringList{} << "plain {text}" << "plain \\{text\\}";
        // The capital É finds é, which is written as its decimal code 233 followed by "?", the
        // character an RTF reader without Unicode shows instead.
        QTest::newRow("beyond ASCII, case ignored") << QStringList{"ÉLIE"} << "and élie came" << "and <\\u233?lie> came";
        QTest::newRow("dash at the end of a set is a letter") << QStringList{"[a-]x"} << "ax -x bx" << "<ax> <-x> bx";
        // The first hit runs from the start of the body to the nearest "love". The search goes on
        // right after it, so the second hit begins at the comma.
        QTest::newRow("leading star takes in the letters before the hit")
            << QStringList{"*love"} << "in love, in love" << "<in love><, in love>";
        // A star takes as little as it can, and at the end of the text that is nothing.
        QTest::newRow("trailing star takes in nothing more") << QStringList{"lo*"} << "love" << "<lo>ve";
        // Both texts match at position 0, and the order of the list decides, not the length.
        QTest::newRow("of hits starting together, the first text's")
            << QStringList{"lov", "love"} << "love" << "<lov>e";
        QTest::newRow("of hits starting together, the first text's, longer")
            << QStringList{"love", "lov"} << "love" << "<love>";
        // Position comes before list order: "lo" starts at 0 and "ove" at 1. The search then
        // resumes at "ve", where neither text fits.
        QTest::newRow("the earlier hit of two texts") << QStringList{"ove", "lo"} << "love" << "<lo>ve";
        // A backward range and an unclosed set are refused one by one, without disabling the valid
        // text after them.
        QTest::newRow("a refused text is passed over") << QStringList{"[z-a]", "[abc", "love"} << "a love" << "a <love>";
    }
    void marks()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, body);
        QFETCH(QString, expected);
        const HitMarker marker(texts, QStringLiteral("<"), QStringLiteral(">"));
        QString out;
        marker.appendMarked(out, body);
        QCOMPARE(out, expected);
    }

    void firstHitInPlainText()
    {
        const HitMarker marker(QStringLiteral("GRACE"), QStringLiteral("<"), QStringLiteral(">"));
        int start = -1, length = -1;
        QVERIFY(marker.firstHit(QStringLiteral("Titus 2:11 For the grace of God"), start, length));
        // "Titus 2:11 " takes 11 characters and "For the " another 8, so the hit starts at index
        // 19, counted from 0.
        QCOMPARE(start, 19);
        QCOMPARE(length, 5);
        QVERIFY(!marker.firstHit(QStringLiteral("nothing here"), start, length));
        QCOMPARE(marker.hitCount(QStringLiteral("Grace, grace, GRACE")), 3);
    }
};

QTEST_GUILESS_MAIN(tst_HitMarker)
#include "tst_HitMarker.moc"
