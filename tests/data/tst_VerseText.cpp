// The last touches of every Bible's verse text (apostrophes), the check
// that it is plain text, and how a highlight follows its words when a
// verse's text changes in a rebuild.
#include "VerseText.h"

#include <QtTest>

// Qt Test calls a slot once for each row of the slot with the same name and the ending _data. The
// column names there must match the QFETCH names in the test.
class tst_VerseText : public QObject {
    Q_OBJECT
private slots:
    void foldApostrophes_data();
    void foldApostrophes();
    void withoutEmphasisMarks_data();
    void withoutEmphasisMarks();
    void residue_data();
    void residue();
    void finishReportsWhatItDid();
    void movedHighlight_data();
    void movedHighlight();
};

// The rule behind the rows: a typographic apostrophe becomes a typed one only with a letter on
// both sides. Anywhere else the same character may be closing a quotation.
void tst_VerseText::foldApostrophes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("possessive") << "Am I my brother’s keeper?" << "Am I my brother's keeper?";
    QTest::newRow("contraction and capitals") << "don’t touch the LORD’s anointed" << "don't touch the LORD's anointed";
    // The é counts as a letter, so a test for a to z alone would fail here.
    QTest::newRow("letters of other scripts") << "l’église" << "l'église";
    // Two marks in one word part ways: the one between d and s is folded, the one after s is
    // followed by a blank and stays as the closing quotation mark.
    QTest::newRow("quotation marks stay") << "He said, ‘Go.’ And ‘the Lord’s’ word" << "He said, ‘Go.’ And ‘the Lord's’ word";
    QTest::newRow("word's end or start stays") << "our fathers’ God; ’tis so" << "our fathers’ God; ’tis so";
    QTest::newRow("beside a digit stays") << "a’1 1’a" << "a’1 1’a";
    // The mark is first and last character at once, with no neighbour on either side to look at.
    QTest::newRow("edges") << "’" << "’";
    QTest::newRow("typed apostrophe untouched") << "God's" << "God's";
}

void tst_VerseText::foldApostrophes()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(VerseText::foldApostrophes(text), folded);
}

// Asterisks are taken out one by one and need no partner, while the brackets and braces that
// belong to the text stay.
void tst_VerseText::withoutEmphasisMarks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");
    QTest::newRow("stressed word") << "shall *ye* abide here?" << "shall ye abide here?";
    QTest::newRow("at the start, before a comma") << "*I*, the prisoner" << "I, the prisoner";
    QTest::newRow("in parentheses, twice") << "(*he* is Lord) will *ye* save" << "(he is Lord) will ye save";
    QTest::newRow("one left open") << "Give *ye them to eat" << "Give ye them to eat";
    QTest::newRow("brackets and braces stay") << "{A Psalm of David.} [the] tract [of land]" << "{A Psalm of David.} [the] tract [of land]";
}

void tst_VerseText::withoutEmphasisMarks()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);
    QCOMPARE(VerseText::withoutEmphasisMarks(text), plain);
}

// The expected value is the exact wording of the finding, since finish() puts it into its
// examples.
void tst_VerseText::residue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("what");  // empty: plain text
    // An ampersand between blanks is ordinary text, and so is a paragraph mark followed by its
    // blank. The entity and paragraph mark rows below are their counterparts.
    QTest::newRow("plain") << "¶ And God said, Let there be light: & there was light." << "";
    QTest::newRow("quotes and brackets of the text") << "“Hear,” [is] {A Psalm} ye ‘go’" << "";
    QTest::newRow("emphasis mark") << "shall *ye* abide" << "an emphasis mark";
    QTest::newRow("empty") << "" << "an empty text";
    // The doubled backslash is C++ escaping; the text holds a single one.
    QTest::newRow("backslash code") << "by my name \\nd JEHOVAH was I" << "a backslash code";
    QTest::newRow("tag") << "the <w>LORD</w>" << "an angle bracket";
    QTest::newRow("lone angle bracket") << "a > b" << "an angle bracket";
    QTest::newRow("named entity") << "Tom &amp; Jerry" << "an entity";
    QTest::newRow("numeric entity") << "a&#8220;b" << "an entity";
    QTest::newRow("hex entity") << "a&#x201D;b" << "an entity";
    QTest::newRow("doubled blank") << "the heavens and the  earth" << "a doubled blank";
    QTest::newRow("leading blank") << " In the beginning" << "a blank at an edge";
    // A newline at the end is reported as a blank at an edge and not as other white space, so the
    // edge finding takes precedence.
    QTest::newRow("trailing newline") << "In the beginning\n" << "a blank at an edge";
    QTest::newRow("tab inside") << "In\tthe beginning" << "white space other than a blank";
    QTest::newRow("no-break space") << "In\u00a0the beginning" << "white space other than a blank";
    QTest::newRow("control character") << "In\x1fthe" << "a control character";
    QTest::newRow("paragraph mark glued") << "¶And God said" << "a paragraph mark without its blank";
    // The one kind of mark that foldApostrophes replaces. A verse that has been through finish()
    // no longer has it.
    QTest::newRow("typographic apostrophe in a word") << "brother’s keeper" << "a typographic apostrophe inside a word";
}

void tst_VerseText::residue()
{
    QFETCH(QString, text);
    QFETCH(QString, what);
    QCOMPARE(VerseText::residue(text), what);
}

void tst_VerseText::finishReportsWhatItDid()
{
    // Each verse is book, chapter, number and body. finish() changes the bodies in this list in
    // place and returns the counts.
    SourceVerses verses;
    verses.push_back({1, 4, 9, QStringLiteral("Am I my brother’s keeper? ‘No’ and don’t")});
    verses.push_back({2, 6, 3, QStringLiteral("by my name \\nd JEHOVAH")});
    // Six verses with the same fault, so that together with 2:6:3 there are 7 findings, more than
    // the examples can hold.
    for (int v = 1; v <= 6; ++v) verses.push_back({3, 1, v, QStringLiteral("a  b")});
    verses.push_back({4, 1, 1, QStringLiteral("Plain.")});
    verses.push_back({4, 32, 6, QStringLiteral("and shall *ye* abide here? *I* say")});

    const VerseText::Report report = VerseText::finish(verses);
    QCOMPARE(verses[0].body, QStringLiteral("Am I my brother's keeper? ‘No’ and don't"));
    // The marks in "brother’s" and "don’t". The one that closes ‘No’ is not between letters and
    // isn't counted.
    QCOMPARE(report.apostrophesFolded, 2);
    QCOMPARE(verses.back().body, QStringLiteral("and shall ye abide here? I say"));
    // Counts single asterisks and not stressed words: two words with two marks each.
    QCOMPARE(report.emphasisMarksRemoved, 4);
    // Verse 4:32:6 is not among them, so the asterisks are removed before the text is checked; the
    // other way round there would be 8.
    QCOMPARE(report.residueVerses, 7);
    QCOMPARE(report.residueExamples.size(), 5);  // the first few only
    QCOMPARE(report.residueExamples.first(), QStringLiteral("2:6:3 a backslash code"));
    // The examples follow the order of the verses: 2:6:3 first, then 3:1:1 to 3:1:4, which makes
    // five.
    QCOMPARE(report.residueExamples.last(), QStringLiteral("3:1:4 a doubled blank"));
    QCOMPARE(verses[1].body, QStringLiteral("by my name \\nd JEHOVAH"));  // reported, not mended here
}

// Positions count from 1 and the end is the one after the last highlighted character, so the
// length is end minus start. A highlight of a whole text of n characters runs from 1 to n + 1.
void tst_VerseText::movedHighlight_data()
{
    QTest::addColumn<QString>("oldText");
    QTest::addColumn<QString>("newText");
    QTest::addColumn<int>("start");  // of the old highlight; -1 below: refused
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("newStart");
    QTest::addColumn<int>("newEnd");

    const QString gen16 = QStringLiteral("And God said, Let there be a firmament in the midst of the waters.");
    // "God" at 5-7: start 5, end 8.
    QTest::newRow("same text") << gen16 << gen16 << 5 << 8 << 5 << 8;
    // The paragraph mark and its blank are two characters, so 5 and 8 become 7 and 10.
    QTest::newRow("paragraph mark gained") << gen16 << QStringLiteral("¶ ") + gen16 << 5 << 8 << 7 << 10;
    QTest::newRow("paragraph mark gained, highlight to the end")
        << gen16 << QStringLiteral("¶ ") + gen16 << 1 << int(gen16.size()) + 1 << 3 << int(gen16.size()) + 3;
    // "brother’s keeper" keeps its 16 characters although the apostrophe within it changes, so
    // only the shift of 2 shows.
    QTest::newRow("paragraph mark and apostrophe")
        << QStringLiteral("And he said, I know not: Am I my brother’s keeper?")
        << QStringLiteral("¶ And he said, I know not: Am I my brother's keeper?") << 34 << 50 << 36 << 52;
    QTest::newRow("only the case changed") << QStringLiteral("while I meet the Lord yonder.")
                                           << QStringLiteral("while I meet the LORD yonder.") << 18 << 22 << 18 << 22;
    // "JEHOVAH" at 16-22 in the old text, 12-18 in the new.
    QTest::newRow("code gone before the words") << QStringLiteral("by my name \\nd JEHOVAH was I not known")
                                                << QStringLiteral("by my name JEHOVAH was I not known") << 16 << 23 << 12 << 19;
    QTest::newRow("change after the words") << QStringLiteral("by my name JEHOVAH was I not known \\nd")
                                            << QStringLiteral("by my name JEHOVAH was I not known") << 12 << 19 << 12 << 19;
    QTest::newRow("highlight over the change") << QStringLiteral("my name \\nd JEHOVAH was")
                                               << QStringLiteral("my name JEHOVAH was") << 1 << 24 << 1 << 20;
    // The highlight covers "the ol" and its end falls inside a replaced stretch. It can't be
    // placed within the new words, so it grows to the end of the change and covers "the new
    // phrase".
    QTest::newRow("highlight ends in the change") << QStringLiteral("the old word here") << QStringLiteral("the new phrase here")
                                                  << 1 << 7 << 1 << 15;
    // The mirror case: a start inside the change moves back to where the change begins, from 6 to
    // 5.
    QTest::newRow("highlight starts in the change") << QStringLiteral("the old word here") << QStringLiteral("the new phrase here")
                                                    << 6 << 18 << 5 << 20;
    // Darby's emphasis marks removed: "abide" at 47-51 in the old text, 45-49 in the new.
    const QString num326 = QStringLiteral("Shall your brethren go to war, and shall *ye* abide here?");
    const QString num326Plain = QStringLiteral("Shall your brethren go to war, and shall ye abide here?");
    QTest::newRow("emphasis marks gone before the words") << num326 << num326Plain << 47 << 52 << 45 << 50;
    // The old range holds "*ye*", 42 to 45. What is left of it is "ye", so the start stays at 42
    // and the end drops by 2.
    QTest::newRow("highlight on the stressed word and its marks") << num326 << num326Plain << 42 << 46 << 42 << 44;
    // Only the first asterisk is highlighted, and nothing of it survives, so there is no new
    // place.
    QTest::newRow("highlight on the marks alone") << num326 << num326Plain << 42 << 43 << -1 << -1;
    // "contend for Baal" between two stressed words, at 11-26 in the old text.
    QTest::newRow("emphasis marks on both sides of the words")
        << QStringLiteral("Will *ye* contend for Baal? or will *ye* save him?")
        << QStringLiteral("Will ye contend for Baal? or will ye save him?") << 11 << 27 << 9 << 25;
    QTest::newRow("highlighted words gone") << QStringLiteral("a word removed here") << QStringLiteral("a here") << 3 << 15 << -1 << -1;
    // The old text has 5 characters, so an end of 40 doesn't fit it and the highlight is refused,
    // not cut to size.
    QTest::newRow("highlight beyond the old text") << QStringLiteral("short") << QStringLiteral("¶ short") << 2 << 40 << -1 << -1;
    QTest::newRow("empty highlight") << QStringLiteral("short") << QStringLiteral("¶ short") << 3 << 3 << -1 << -1;
}

void tst_VerseText::movedHighlight()
{
    QFETCH(QString, oldText);
    QFETCH(QString, newText);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, newStart);
    QFETCH(int, newEnd);

    // Evens out the apostrophes and the case, so that words which changed only in these still
    // count as the same. It takes its own copy because replace() edits in place.
    auto folded = [](QString t) { return t.replace(u'\u2019', u'\'').toLower(); };
    // movedHighlight takes the old positions in these two and returns the new ones through them.
    int s = start, e = end;
    const bool moved = VerseText::movedHighlight(oldText, newText, s, e);
    if (newStart < 0) {
        // On a refusal the positions must come back untouched, so a caller still has the old
        // highlight.
        QVERIFY(!moved);
        QCOMPARE(s, start);
        QCOMPARE(e, end);
        return;
    }
    QVERIFY(moved);
    QCOMPARE(s, newStart);
    QCOMPARE(e, newEnd);
    // The end may lie one past the last character, hence the minus 1.
    QVERIFY(e - 1 <= newText.size());
    // Where the highlighted words are still there, the highlight covers them.
    const QString words = folded(oldText.mid(start - 1, end - start));
    // mid() counts from 0, hence start - 1. Rows whose highlighted words were themselves changed,
    // such as "the ol", are passed over here and rest on the exact positions above.
    if (folded(newText).contains(words)) QCOMPARE(folded(newText.mid(s - 1, e - s)), words);
}

// The tests handle strings only, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(tst_VerseText)
#include "tst_VerseText.moc"
