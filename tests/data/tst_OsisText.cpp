// Plain verse text from the OSIS markup of SWORD modules, on excerpts in
// the form the KJV, WEB and RV1909 modules store them.
#include "OsisText.h"

#include <QtTest>

class tst_OsisText : public QObject {
    Q_OBJECT
private slots:
    void plainText_data();
    void plainText();
    void collapseBlanks_data();
    void collapseBlanks();
};

void tst_OsisText::plainText_data()
{
    QTest::addColumn<QString>("osis");
    QTest::addColumn<QString>("plain");

    QTest::newRow("Strong's tags") << R"(In the <w lemma="strong:H7225">beginning</w> <w lemma="strong:H0430">God</w> created.)"
                                   << "In the beginning God created.";
    QTest::newRow("punctuation after a tag") << R"(<w lemma="strong:G2889">the world</w>, <w>that</w>)" << "the world, that";
    QTest::newRow("added words") << R"(darkness <transChange type="added">was</transChange> upon)" << "darkness was upon";
    QTest::newRow("nested word markup") << R"(love <transChange type="added"><w lemma="strong:G2316">of God</w></transChange>, because)"
                                        << "love of God, because";
    QTest::newRow("divine name") << R"(the <divineName>Lord</divineName>'s house)" << "the Lord's house";
    QTest::newRow("footnote glued between words")
        << R"(<w>God</w><note placement="foot"><reference type="annotateRef">1:1 </reference>The Hebrew word</note><w>created</w>)"
        << "God created";
    QTest::newRow("footnote after punctuation") << R"(“<w>Behold</w>,<note placement="foot">look</note> <w>I</w>)" << "“Behold, I";
    QTest::newRow("footnote at the end") << R"(named them Adam.<note placement="foot"><reference>5:2</reference>“Adam”</note>)"
                                         << "named them Adam.";
    QTest::newRow("footnote before a question mark")
        << R"(two assaria coins</q> <note placement="foot">An assarion</note> <q marker="" who="Jesus">? <w>Not</w> one)"
        << "two assaria coins? Not one";
    QTest::newRow("note holding a reading") << R"(a<note>b <rdg type="alternate">c</rdg> d</note> e)" << "a e";
    QTest::newRow("psalm title")
        << R"(<title canonical="true" type="psalm">A <w>Psalm</w> of <w>David</w>.</title><w>LORD</w>, how)" << "LORD, how";
    QTest::newRow("acrostic title") << R"(<title type="acrostic">ALEPH.</title>Blessed <w>are</w>)" << "Blessed are";
    QTest::newRow("speaker") << R"(<speaker>Beloved</speaker> <l level="1" sID="x"/>Let him kiss me)" << "Let him kiss me";
    QTest::newRow("pilcrow") << R"(<q marker="" who="Jesus">¶ <w>For</w> <w>God</w> so loved</q>)" << "For God so loved";
    QTest::newRow("pilcrow inside") << "life. ¶ And Jesus" << "life. And Jesus";
    QTest::newRow("milestones before the verse")
        << R"(<div type="x-milestone" subType="x-preverse" sID="pv1"/><div sID="gen4" type="x-p"/> <div type="x-milestone" subType="x-preverse" eID="pv1"/>And <w>God</w> said)"
        << "And God said";
    QTest::newRow("line break between words") << R"(rest<lb type="x-p"/>and he)" << "rest and he";
    QTest::newRow("poetry lines") << R"(<lg sID="a"/><l level="1" sID="b"/>the first<l eID="b" level="1"/><l level="2" sID="c"/>the second<l eID="c"/>)"
                                  << "the first the second";
    QTest::newRow("line after an opening quote") << R"(“<l level="1" sID="b"/>Hear)" << "“Hear";
    QTest::newRow("line before punctuation") << R"(Selah<l eID="b"/>.)" << "Selah.";
    QTest::newRow("end of the book cuts the glossary")
        << R"(saints. Amen.  <chapter eID="Rev.22"/><div eID="g1" type="x-p"/> <div canonical="true" eID="g2" osisID="Rev" type="book"/> <div sID="g3" type="glossary"/> <title level="1" type="main">World English Bible Glossary</title> The following words <item>Abaddon</item>)"
        << "saints. Amen.";
    QTest::newRow("glossary alone cuts") << R"(Amen. <div sID="g3" type="glossary"/>Abba is)" << "Amen.";
    QTest::newRow("entities") << "Tom &amp; Jerry &lt;x&gt; &quot;a&quot; &apos;b&apos; &#8220;q&#x201D;"
                              << "Tom & Jerry <x> \"a\" 'b' “q”";
    QTest::newRow("unknown entity kept") << "a &nbsp; b" << "a &nbsp; b";
    QTest::newRow("bare ampersand") << "this & that" << "this & that";
    QTest::newRow("Spanish marks") << R"(dijo: ¿<w lemma="strong:H4100">Qué</w> <w>es</w>?)" << "dijo: ¿Qué es?";
    QTest::newRow("blanks collapse and trim") << "  In \t the\n beginning  " << "In the beginning";
    QTest::newRow("quoted angle bracket in a tag") << R"(<milestone n="a>b" type="x"/>Text)" << "Text";
    QTest::newRow("empty entry") << "" << "";
    QTest::newRow("markup only") << R"(<chapter eID="Gen.1"/> <div eID="gen3" type="x-p"/>)" << "";
}

void tst_OsisText::plainText()
{
    QFETCH(QString, osis);
    QFETCH(QString, plain);
    QCOMPARE(OsisText::plainText(osis), plain);
}

void tst_OsisText::collapseBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("collapsed");
    QTest::newRow("double blanks of a wrapped source") << "the heavens and the  earth --" << "the heavens and the earth --";
    QTest::newRow("edges") << "  a b \n" << "a b";
    QTest::newRow("nothing but blanks") << " \t " << "";
}

void tst_OsisText::collapseBlanks()
{
    QFETCH(QString, text);
    QFETCH(QString, collapsed);
    QCOMPARE(OsisText::collapseBlanks(text), collapsed);
}

QTEST_GUILESS_MAIN(tst_OsisText)
#include "tst_OsisText.moc"
