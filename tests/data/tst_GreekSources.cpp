// The pieces of the Greek builder: a verse line of the Byzantine text, and
// an entry of Strong's Greek dictionary taken apart into its fields.
#include "BuildError.h"
#include "GreekLexiconEntry.h"
#include "GreekTextReader.h"

#include <QtTest>

// Checks the two readers behind the Greek data on short texts. GreekTextReader turns a line into
// chapter, verse and bare words, and stops with a BuildError when a book file is missing.
// GreekLexiconEntry takes an XML entry apart; its headword spelling and its split of definition
// from usage are tested alone first, and then together through parse. The tables hold input and
// expected output side by side, so a new special case is one more row.
class tst_GreekSources : public QObject {
    Q_OBJECT

private slots:
    void verseLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("verse");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("body");
        // The number and the code in braces after each word are dropped, and so is the carriage
        // return at the end.
        QTest::newRow("words, numbers and parsing")
            << "01.01 en 1722 {PREP} arxh 746 {N-DSF} hn 1510 {V-IAI-3S}\r" << true << 1 << 1 << "en arxh hn";
        // A word that can be parsed in two ways has a second number and code after the first. It
        // is still one word, so the body has two words and not three.
        QTest::newRow("two readings") << "14.24 kaqeudete 2518 {V-PAI-2P} 2518 {V-PAM-2P} kai 2532 {CONJ}" << true << 14
                                      << 24 << "kaqeudete kai";
        // The reference alone makes a line a verse; the body is then empty and the word count 0.
        QTest::newRow("a verse without words") << "17.36" << true << 17 << 36 << "";
        // Splitting at blanks alone would leave "NSM}" behind as a word, so a code has to be read
        // up to its closing brace.
        QTest::newRow("blanks in a code") << "2.3 logos 3056 {N NSM} o 3588 {T-NSM}" << true << 2 << 3 << "logos o";
        QTest::newRow("no reference") << "en 1722 {PREP}" << false << 0 << 0 << "";
        QTest::newRow("empty line") << "\r" << false << 0 << 0 << "";
    }
    void verseLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, verse);
        QFETCH(int, chapter);
        QFETCH(int, number);
        QFETCH(QString, body);
        GreekTextReader::Line parsed;
        QCOMPARE(GreekTextReader::parseLine(line, parsed), verse);
        // For a line that is no verse only the return value counts; the fields of parsed are not
        // looked at.
        if (!verse) return;
        QCOMPARE(parsed.chapter, chapter);
        QCOMPARE(parsed.verse, number);
        QCOMPARE(parsed.body, body);
        // Words are parted by single blanks, so two blanks mean three words. The empty body needs
        // its own case, or it would count as one.
        QCOMPARE(parsed.words, body.isEmpty() ? 0 : int(body.count(u' ')) + 1);
    }

    void missingBookFileIsNamed()
    {
        QTemporaryDir dir;
        // Only the first book is there, so the reader gets through it and must stop at the second.
        QFile f(dir.filePath(QStringLiteral("01_MAT.BP5")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("01.01 biblos 976 {N-NSF}\r\n");
        f.close();
        try {
            // Caught by hand because the message matters as well: it has to give the pattern of
            // the file that was looked for.
            GreekTextReader::readFolder(dir.path());
            QFAIL("no error");
        } catch (const BuildError& e) {
            QVERIFY(e.message().contains(QStringLiteral("02_*.BP5")));
        }
    }

    void headword_data()
    {
        QTest::addColumn<QString>("greek");
        QTest::addColumn<QString>("letters");
        QTest::newRow("accents") << QString::fromUtf8("ἀγαπάω") << "agapaw";
        QTest::newRow("capital, breathing") << QString::fromUtf8("Ἀαρών") << "aarwn";
        // The sigma at the end of a word becomes the same "s" as any other, and a letter with two
        // marks loses both.
        QTest::newRow("final sigma, diaeresis") << QString::fromUtf8("ἀγαθοποιΐα ἀγαθός") << "agaqopoiia agaqos";
        // These letters are easily mixed up: xi is "c" and chi is "x", psi is "y" and theta is
        // "q".
        QTest::newRow("xi, chi, psi, theta") << QString::fromUtf8("ξχψθ") << "cxyq";
        // One Greek sign gives two letters here, so the result can be longer than the headword.
        QTest::newRow("stigma") << QString::fromUtf8("χξϛ") << "xcst";
        // The Greek text has the typographic hyphen, and the result has the plain one from the
        // keyboard.
        QTest::newRow("hyphen") << QString::fromUtf8("‐πω") << "-pw";
    }
    void headword()
    {
        QFETCH(QString, greek);
        QFETCH(QString, letters);
        QCOMPARE(GreekLexiconEntry::headwordLetters(greek), letters);
    }

    void usage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("definition");
        QTest::addColumn<QString>("usage");
        // The text is cut at ":--". The mark itself goes, and so does the full stop that ends the
        // list.
        QTest::newRow("plain") << "to love (in a social or moral sense):--(be-)love(-ed)."
                               << "to love (in a social or moral sense)" << "(be-)love(-ed)";
        // A sentence with a capital letter after the list is no part of the usage. It goes back to
        // the definition, which gets a full stop in between.
        QTest::newRow("remark after the list")
            << "\"good\":--benefit, good(-s, things), well. Compare G2570." << "\"good\". Compare G2570."
            << "benefit, good(-s, things), well";
        QTest::newRow("blank before the dashes") << "the first: --Alpha." << "the first" << "Alpha";
        QTest::newRow("semicolon") << "to go up; --arise." << "to go up" << "arise";
        // Cutting at the first dashes would put "also an Israelite" into the usage.
        QTest::newRow("the last dashes count")
            << "Jacob:--also an Israelite:--Jacob." << "Jacob:--also an Israelite" << "Jacob";
        // Dashes at the very start part nothing and are dropped; the later ones make the cut.
        QTest::newRow("dashes first") << "--to pour upon:--pour in." << "to pour upon" << "pour in";
        // A full stop followed by a small letter does not end the list, so "come, is" stays in the
        // usage.
        QTest::newRow("a small letter goes on") << "to be:--am, was. come, is." << "to be" << "am, was. come, is";
        QTest::newRow("i.e. inside") << "to say:--i.e. threaten further." << "to say" << "i.e. threaten further";
        // Without dashes the whole text is the definition, its last full stop included, and the
        // usage is empty.
        QTest::newRow("no dashes") << "an enclitic particle. See G3369." << "an enclitic particle. See G3369." << "";
    }
    void usage()
    {
        QFETCH(QString, text);
        QFETCH(QString, definition);
        QFETCH(QString, usage);
        QString d, u;
        GreekLexiconEntry::splitUsage(text, d, u);
        QCOMPARE(d, definition);
        QCOMPARE(u, usage);
    }

    void entry()
    {
        // The blanks, line-break tags and doubled spellings are part of the test. Of the three
        // forms of a word, parse uses the Greek one for greek and the "trans" one for word, and
        // passes over the "writing" one.
        const QString xml = QString::fromUtf8(
            "<entryFree n=\"00025\">     <orth>ἀγαπάω</orth> <orth type=\"writing\">A)GAPA/W</orth>   "
            "<orth rend=\"bold\" type=\"trans\">agapáō</orth>    <pron rend=\"italic\">ag-ap-ah'-o</pron><lb/> <lb/> "
            "perhaps from  <orth>ἄγαν</orth> <orth type=\"writing\">A)/GAN</orth>   <orth rend=\"bold\" "
            "type=\"trans\">ágan</orth> (much) [or compare <ref target=\"StrongsGreek:5689\">H5689</ref>];<lb/> "
            "<def>to love (in a social or moral sense):--(be-)love(-ed). Compare <ref "
            "target=\"StrongsGreek:5368\">G5368</ref> &amp; more. </def> </entryFree>");
        QVERIFY(!GreekLexiconEntry::isUnused(xml));
        const GreekLexiconEntry e = GreekLexiconEntry::parse(25, xml);
        // The number comes from the argument; the entry itself writes it with leading zeros.
        QCOMPARE(e.strong, 25);
        QCOMPARE(e.word, QString::fromUtf8("agapáō"));
        QCOMPARE(e.sound, QStringLiteral("ag-ap-ah'-o"));
        QCOMPARE(e.greek, QStringLiteral("agapaw"));
        // Within running text only the "trans" form of a Greek word stays. A reference keeps its
        // visible text, H5689, and not its target, and runs of blanks shrink to one.
        QCOMPARE(e.wordorigin, QString::fromUtf8("perhaps from ágan (much) [or compare H5689];"));
        QCOMPARE(e.wordusage, QStringLiteral("(be-)love(-ed)"));
        // The sentence after the usage has come back to the definition, and the XML entity has
        // become a plain "&".
        QCOMPARE(e.definition, QStringLiteral("to love (in a social or moral sense). Compare G5368 & more."));

        // Here the origin stands inside the definition, in a tag of its own, and must be taken out
        // of it.
        const GreekLexiconEntry withOrigin = GreekLexiconEntry::parse(
            2, QString::fromUtf8("<entryFree n=\"00002\"> <orth>Ἀαρών</orth> <orth type=\"writing\">*)AARW/N</orth> "
                                 "<orth rend=\"bold\" type=\"trans\">Aarṓn</orth> <pron rend=\"italic\">ah-ar-ohn'</pron>"
                                 "<lb/> <lb/> <def><orig>of Hebrew origin (<ref target=\"StrongsGreek:0175\">H0175</ref>);"
                                 "</orig><lb/> Aaron, the brother of Moses:--Aaron. </def> </entryFree>"));
        QCOMPARE(withOrigin.wordorigin, QStringLiteral("of Hebrew origin (H0175);"));
        QCOMPARE(withOrigin.definition, QStringLiteral("Aaron, the brother of Moses"));
        QCOMPARE(withOrigin.wordusage, QStringLiteral("Aaron"));
        // Numbers without a word have an entry too, with "Not Used" as its definition; isUnused
        // tells them apart before parse is called.
        QVERIFY(GreekLexiconEntry::isUnused(QStringLiteral("<entryFree n=\"02717\">   <def>Not Used </def> </entryFree>")));
    }
};

QTEST_MAIN(tst_GreekSources)
#include "tst_GreekSources.moc"
