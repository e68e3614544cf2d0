/*
 * Checks the mapping between the Latin letters in which Greek text is stored and the Greek letters
 * shown, and how the Greek font is recognised. Each row of letters is converted in both
 * directions, so it must survive the round trip. The remaining tests cover single characters, text
 * outside the alphabet, and the font's name and format property.
 */
#include "platform/richtext/GreekFont.h"

#include <QTextCharFormat>
#include <QtTest>

class tst_GreekFont : public QObject {
    Q_OBJECT
private slots:
    void letters_data()
    {
        QTest::addColumn<QString>("latin");
        QTest::addColumn<QString>("greek");
        QTest::newRow("alphabet") << "abgdezhqiklmncoprtufxyw" << "αβγδεζηθικλμνξοπρτυφχψω";
        QTest::newRow("capitals") << "ABGDEZHQIKLMNCOPRSTUFXYW" << "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ";
        // j and v have no Greek letter; signs and digits stay as they are.
        QTest::newRow("unmapped") << "j v 12 ,.;:'()" << "j v 12 ,.;:'()";
        QTest::newRow("sigma inside") << "qeos" << "θεος";
        QTest::newRow("sigma before a sign") << "ihsous, kurios." << "ιησους, κυριος.";
        QTest::newRow("sigma at the end") << "s" << "ς";
        // Only the s that no letter follows becomes ς; the first has another s after it and
        // becomes σ.
        QTest::newRow("double sigma") << "ss" << "σς";
        QTest::newRow("capital sigma") << "SOS" << "ΣΟΣ";
        // The first verse of John as the Greek text stores and shows it.
        QTest::newRow("John 1:1") << "en arxh hn o logos kai o logos hn pros ton qeon kai qeos hn o logos"
                                  << "εν αρχη ην ο λογος και ο λογος ην προς τον θεον και θεος ην ο λογος";
        QTest::newRow("empty") << "" << "";
    }
    void letters()
    {
        QFETCH(QString, latin);
        QFETCH(QString, greek);
        QCOMPARE(GreekFont::toGreek(latin), greek);
        // Both σ and ς go back to s, so the word-end rule loses nothing on the way back.
        QCOMPARE(GreekFont::toLatin(greek), latin);
    }
    void latinTextStaysLatin()
    {
        // Greek letters outside the font's alphabet and other scripts pass through.
        QCOMPARE(GreekFont::toLatin(QStringLiteral("ΐ ϊ й é")), QStringLiteral("ΐ ϊ й é"));
        QCOMPARE(GreekFont::toLatin(QChar(u'ς')), QChar(u's'));
        // A lone s gives ς in the rows above; with true passed it gives σ.
        QCOMPARE(GreekFont::toGreek(QChar(u's'), true), QChar(u'σ'));
    }
    void fontName()
    {
        QVERIFY(GreekFont::isGreekFont(QStringLiteral("DIDIradu")));
        QVERIFY(GreekFont::isGreekFont(QStringLiteral(" didiradu ")));
        QVERIFY(!GreekFont::isGreekFont(QStringLiteral("Times New Roman")));
        // Blanks around the name and letter case don't count, but the whole name must match, not
        // just its beginning.
        QVERIFY(!GreekFont::isGreekFont(QStringLiteral("DIDIradu2")));
        QTextCharFormat f;
        QVERIFY(!GreekFont::isGreekFormat(f));
        f.setProperty(GreekFont::FormatProperty, true);
        QVERIFY(GreekFont::isGreekFormat(f));
    }
};

QTEST_GUILESS_MAIN(tst_GreekFont)
#include "tst_GreekFont.moc"
