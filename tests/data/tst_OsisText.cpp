// Plain verse text from the OSIS markup of SWORD modules, on excerpts in
// the form the KJV, WEB and RV1909 modules store them.
#include "OsisText.h"

#include <QtTest>

// Both functions under test take a string and return a string, so each case is one row of source
// and expected text. Many rows guard a rule about blanks, where a tag or note is removed between
// two words, or the reach of the divine name's capitals. A change to one rule is best checked
// against all rows, since they pull against each other.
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
    // The comma follows the end tag directly; a tag must not leave a blank of its own before it.
    QTest::newRow("punctuation after a tag") << R"(<w lemma="strong:G2889">the world</w>, <w>that</w>)" << "the world, that";
    QTest::newRow("added words") << R"(darkness <transChange type="added">was</transChange> upon)" << "darkness was upon";
    QTest::newRow("nested word markup") << R"(love <transChange type="added"><w lemma="strong:G2316">of God</w></transChange>, because)"
                                        << "love of God, because";
    // The divine name in capitals wherever it is marked, whatever encloses
    // it; a possessive ending keeps its case.
    QTest::newRow("divine name") << R"(the <divineName>Lord</divineName>'s house)" << "the LORD's house";
    // The name lies two elements deep, inside the added words and a seg, and the capitals must
    // still reach it without spreading to "the" or "yonder".
    QTest::newRow("divine name inside added words")
        << R"(while I <w>meet</w> <transChange type="added">the <seg type="x-nested"><divineName>Lord</divineName></seg></transChange> <w>yonder</w>.)"
        << "while I meet the LORD yonder.";
    // Here the nesting is the other way round: the text belongs to the inner w element, but the
    // enclosing divineName decides its case.
    QTest::newRow("divine name around a word") << R"(his <w>name</w> <divineName><w lemma="strong:H3050">Jah</w></divineName>, and)"
                                               << "his name JAH, and";
    // Uppercasing the whole element would give "LORD’S"; the ending after the apostrophe is left
    // alone.
    QTest::newRow("possessive of the divine name") << R"(the <divineName><w>Lord’s</w></divineName> oath)" << "the LORD’s oath";
    QTest::newRow("only the marked words") << R"(the <w>Lord</w> <divineName><w>God</w></divineName> will do)"
                                           << "the Lord GOD will do";
    // USFM codes some modules keep: "\nd" opens the divine name, "\nd*" or
    // the element's end tag closes it.
    QTest::newRow("divine-name code") << R"(but by my <w>name</w> \nd <w lemma="strong:H3068">JEHOVAH</w></divineName> was I not)"
                                      << "but by my name JEHOVAH was I not";
    // The blank after the opening code belongs to the code, and the star form ends the capitals,
    // so "said" keeps its case.
    QTest::newRow("divine-name code, lower case") << R"(the \nd Lord\nd* said)" << "the LORD said";
    // The plus sign is USFM's mark for a nested code and changes nothing in the result.
    QTest::newRow("nested divine-name code") << R"(the \+nd Lord’s\+nd* house)" << "the LORD’s house";
    // Codes other than the divine name lose their marks but keep their words, with no change of
    // case.
    QTest::newRow("other code") << R"(\add was\add* upon)" << "was upon";
    // No letters follow the backslash, so it is ordinary text and stays.
    QTest::newRow("backslash that is no code") << R"(a \ b)" << R"(a \ b)";
    // A note's divine name opened and never closed ends with the note.
    QTest::newRow("unclosed divine name in a note")
        << R"(the <divineName><w>LORD</w></divineName>:<note placement="foot">the <divineName>LORD\+nd*: or, <seg type="x-nested"><divineName>JEHOVAH</divineName></seg></note> and he said)"
        << "the LORD: and he said";
    // The code is closed inside the note by the nested form. Neither its capitals nor the note's
    // words may reach "And the man", and one blank must remain after the full stop.
    QTest::newRow("divine-name code in a note")
        << R"(abhorreth.<note placement="foot">he abhorreth the \nd LORD\+nd*</note> <l eID="x"/>And the man)"
        << "abhorreth. And the man";
    // A closing tag with nothing open is ignored; it must not upset the state for the words after
    // it.
    QTest::newRow("end tag without a start") << R"(the</divineName> lord said)" << "the lord said";
    // Nothing separates the two words once the note is taken out, so a blank has to be put in its
    // place, or the result would be "Godcreated".
    QTest::newRow("footnote glued between words")
        << R"(<w>God</w><note placement="foot"><reference type="annotateRef">1:1 </reference>The Hebrew word</note><w>created</w>)"
        << "God created";
    QTest::newRow("footnote after punctuation") << R"(“<w>Behold</w>,<note placement="foot">look</note> <w>I</w>)" << "“Behold, I";
    QTest::newRow("footnote at the end") << R"(named them Adam.<note placement="foot"><reference>5:2</reference>“Adam”</note>)"
                                         << "named them Adam.";
    // The opposite case: blanks stand on both sides of the note, but none may remain before the
    // question mark.
    QTest::newRow("footnote before a question mark")
        << R"(two assaria coins</q> <note placement="foot">An assarion</note> <q marker="" who="Jesus">? <w>Not</w> one)"
        << "two assaria coins? Not one";
    // The end of the inner rdg must not be taken for the end of the note, or " d" would slip into
    // the verse.
    QTest::newRow("note holding a reading") << R"(a<note>b <rdg type="alternate">c</rdg> d</note> e)" << "a e";
    // Psalm titles are left out even when marked canonical, with the words inside their nested
    // tags.
    QTest::newRow("psalm title")
        << R"(<title canonical="true" type="psalm">A <w>Psalm</w> of <w>David</w>.</title><w>LORD</w>, how)" << "LORD, how";
    QTest::newRow("acrostic title") << R"(<title type="acrostic">ALEPH.</title>Blessed <w>are</w>)" << "Blessed are";
    QTest::newRow("speaker") << R"(<speaker>Beloved</speaker> <l level="1" sID="x"/>Let him kiss me)" << "Let him kiss me";
    // The paragraph mark stays as the source has it, with one blank after it.
    QTest::newRow("pilcrow") << R"(<q marker="" who="Jesus">¶ <w>For</w> <w>God</w> so loved</q>)" << "¶ For God so loved";
    // The blank between the milestones must not survive in front of the mark.
    QTest::newRow("pilcrow after milestones")
        << R"(<div type="x-milestone" subType="x-preverse" sID="pv2"/><div sID="gen5" type="x-p"/> <div type="x-milestone" subType="x-preverse" eID="pv2"/>¶ And <w>God</w> said)"
        << "¶ And God said";
    QTest::newRow("pilcrow inside") << "life. ¶ And Jesus" << "life. ¶ And Jesus";
    // The source has no blank here, so one is added.
    QTest::newRow("pilcrow without its blank") << "¶And <w>God</w>" << "¶ And God";
    QTest::newRow("pilcrow in a note") << R"(God.<note>¶ a note</note>)" << "God.";
    QTest::newRow("milestones before the verse")
        << R"(<div type="x-milestone" subType="x-preverse" sID="pv1"/><div sID="gen4" type="x-p"/> <div type="x-milestone" subType="x-preverse" eID="pv1"/>And <w>God</w> said)"
        << "And God said";
    // A line break element stands for a blank, otherwise the result would be "restand he".
    QTest::newRow("line break between words") << R"(rest<lb type="x-p"/>and he)" << "rest and he";
    // The end of one line and the start of the next both ask for a blank, and together they give
    // just one.
    QTest::newRow("poetry lines") << R"(<lg sID="a"/><l level="1" sID="b"/>the first<l eID="b" level="1"/><l level="2" sID="c"/>the second<l eID="c"/>)"
                                  << "the first the second";
    // A line start normally separates words, but after an opening quote a blank would be wrong.
    QTest::newRow("line after an opening quote") << R"(“<l level="1" sID="b"/>Hear)" << "“Hear";
    // Likewise before closing punctuation.
    QTest::newRow("line before punctuation") << R"(Selah<l eID="b"/>.)" << "Selah.";
    // In the last verse the source runs on past the end of the book. The text after that point is
    // dropped, glossary title and entries included, and so are the blanks before it.
    QTest::newRow("end of the book cuts the glossary")
        << R"(saints. Amen.  <chapter eID="Rev.22"/><div eID="g1" type="x-p"/> <div canonical="true" eID="g2" osisID="Rev" type="book"/> <div sID="g3" type="glossary"/> <title level="1" type="main">World English Bible Glossary</title> The following words <item>Abaddon</item>)"
        << "saints. Amen.";
    // The glossary's start is enough for the cut; the end of the book need not come first.
    QTest::newRow("glossary alone cuts") << R"(Amen. <div sID="g3" type="glossary"/>Abba is)" << "Amen.";
    // The decoded <x> must come out as text, so entities may not be decoded before the tags are
    // removed. Decimal 8220 is U+201C, and the hex form gives U+201D.
    QTest::newRow("entities") << "Tom &amp; Jerry &lt;x&gt; &quot;a&quot; &apos;b&apos; &#8220;q&#x201D;"
                              << "Tom & Jerry <x> \"a\" 'b' “q”";
    // Kept letter for letter, so nothing disappears unnoticed.
    QTest::newRow("unknown entity kept") << "a &nbsp; b" << "a &nbsp; b";
    QTest::newRow("bare ampersand") << "this & that" << "this & that";
    QTest::newRow("Spanish marks") << R"(dijo: ¿<w lemma="strong:H4100">Qué</w> <w>es</w>?)" << "dijo: ¿Qué es?";
    QTest::newRow("blanks collapse and trim") << "  In \t the\n beginning  " << "In the beginning";
    // Ending the tag at the first angle bracket would leave b" type="x"/> in front of the text, so
    // quoted attribute values have to be respected.
    QTest::newRow("quoted angle bracket in a tag") << R"(<milestone n="a>b" type="x"/>Text)" << "Text";
    QTest::newRow("empty entry") << "" << "";
    // The blank between the two tags is trimmed as well, leaving an empty string.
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
    // Has no markup: collapseBlanks also serves plain sources whose wrapped lines left double
    // blanks.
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
