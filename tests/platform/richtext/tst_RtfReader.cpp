// The RTF reader and writer on documents of their own, without a widget.
#include "RtfFixtures.h"
#include "platform/richtext/GreekFont.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/services/Twips.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>
#include <random>

namespace {

// One run of text with the properties a reader of the pane sees.
struct Run {
    // As the document shows it: Greek runs hold Greek letters here, while RtfWriter::plainText()
    // gives Latin ones for the same text.
    QString text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool greek = false;
    QString colour;  // "auto" or #rrggbb
    QString family;
    double size = 0;
    bool operator==(const Run&) const = default;
};

// QCOMPARE finds this overload by argument lookup and prints its result when two runs differ. Qt
// Test frees the returned string, so it has to be a fresh qstrdup() copy.
char* toString(const Run& r)
{
    return qstrdup(QStringLiteral("'%1' b%2 i%3 u%4 g%5 %6 %7 %8")
                       .arg(r.text).arg(r.bold).arg(r.italic).arg(r.underline).arg(r.greek)
                       .arg(r.colour, r.family).arg(r.size).toUtf8().constData());
}

// The other fields keep their defaults, so a paragraph end compares equal whatever character
// format surrounds it. Code that looks for one tests the text alone.
Run paragraphEnd()
{
    Run r;
    r.text = QStringLiteral("\r");
    return r;
}

// Reduces a character format to the compared properties. Strike-out, for one, is not among them,
// so a difference in it alone neither splits runs nor fails a comparison.
Run runOf(const QTextDocument& doc, const QTextCharFormat& f, const QString& text)
{
    Run r;
    r.text = text;
    r.bold = f.fontWeight() >= QFont::DemiBold;
    r.italic = f.fontItalic();
    r.underline = f.fontUnderline();
    r.greek = GreekFont::isGreekFormat(f);
    // A format without a foreground has the style NoBrush; its colour() would still name a colour,
    // so this case is told apart as "auto".
    r.colour = f.foreground().style() == Qt::NoBrush ? QStringLiteral("auto") : f.foreground().color().name();
    const QStringList families = f.fontFamilies().toStringList();
    // A format that names no family shows in the document's default font. Tests that compare
    // families of such runs must therefore set that font or have the RTF decide it.
    r.family = families.isEmpty() ? doc.defaultFont().family() : families.first();
    // fontPointSize() gives 0 when the property is missing, hence the test before reading it.
    r.size = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : doc.defaultFont().pointSizeF();
    return r;
}

// The document's runs, neighbours of equal properties joined; a paragraph
// end is a run "\r" of its own.
QList<Run> runs(const QTextDocument& doc)
{
    QList<Run> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // The separator goes in front of each block but the first, so n blocks give n - 1
        // paragraph ends, and a document ending in a paragraph end shows it through its empty last
        // block.
        if (b != doc.begin()) out.append(paragraphEnd());
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            Run r = runOf(doc, it.fragment().charFormat(), it.fragment().text());
            // A run never joins onto a paragraph end, and so never reaches back into the paragraph
            // before.
            if (!out.isEmpty() && out.last().text != u"\r") {
                Run& last = out.last();
                // The copy borrows the text of the last run, so that the defaulted operator==
                // compares nothing but the formatting.
                Run probe = r;
                probe.text = last.text;
                if (probe == last) {
                    last.text += r.text;
                    continue;
                }
            }
            out.append(r);
        }
    }
    return out;
}

// Left margin and first-line indent of each paragraph, in twips.
QList<QPair<int, int>> indents(const QTextDocument& doc)
{
    // Margins are kept in pixels, so they are multiplied back to twips: at 96 dpi a pixel is 1440
    // / 96 = 15 twips, and 6 pixels give 90. Rounding removes the floating-point remainder, which
    // lets tests compare whole numbers.
    QList<QPair<int, int>> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        out.append({int(std::lround(b.blockFormat().leftMargin() * Twips::perPixel())),
                    int(std::lround(b.blockFormat().textIndent() * Twips::perPixel()))});
    return out;
}

// Reads into a new document each time, so no formatting or text from an earlier row can reach the
// next one.
QString plainOf(const QString& rtf)
{
    QTextDocument doc;
    RtfReader::read(rtf, &doc);
    return RtfWriter::plainText(&doc);
}

const QString kGen1 = QStringLiteral("In the beginning God created the heaven and the earth.");
const QString kGen2 = QStringLiteral("And the earth was without form, and void.");
const QString kGen3 = QStringLiteral("And God said, Let there be light: and there was light.");

std::vector<rtffixture::Verse> threeVerses()
{
    std::vector<rtffixture::Verse> v(3);
    // The two numbers before the colour bound the highlight, counted from 1 with the end excluded:
    // versePage() expects red on characters 5 to 13, "he beginn", and blue again from character
    // 14.
    v[0] = {QStringLiteral("Genesis"), 1, 1, kGen1, 5, 14, 6, QString()};  // "the begin" in red
    v[1] = {QStringLiteral("Genesis"), 1, 2, kGen2, 0, 0, 0, QStringLiteral("[My note]")};
    v[2] = {QStringLiteral("Genesis"), 1, 3, kGen3, 0, 0, 0, QString()};
    return v;
}

}  // namespace

// Qt Test runs each private slot as a test. A slot with a partner named "_data" runs once for each
// row the partner adds, and QFETCH takes the row's values by column name, so names and types must
// agree in both.
class tst_RtfReader : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests. Pixel margins depend on the resolution, so a fixed one keeps the
    // twip values the same on any screen.
    void initTestCase() { Twips::setDpiForTests(96); }

    // A page as the verse formatter writes it: references in bold, the verse
    // text in colour 0, a stored highlight, an inline note in its own bold
    // paragraph in colour 13, hanging indents, and the 29 surplus braces.
    void versePage()
    {
        QTextDocument doc;
        RtfReader::read(rtffixture::versePage(threeVerses()), &doc);
        const QString blue = QColor(0, 0, 160).name();
        const QString times = QStringLiteral("Times New Roman");
        // Fragments of equal format are already joined by runs(), so this lists visible changes
        // only. Verses 1 and 3 end in a space, but verse 2, which the note follows, doesn't.
        const QList<Run> expected = {
            {QStringLiteral("Genesis 1:1 "), true, false, false, false, QStringLiteral("auto"), times, 11},
            {QStringLiteral("In t"), false, false, false, false, blue, times, 11},
            {QStringLiteral("he beginn"), false, false, false, false, QColor(255, 0, 0).name(), times, 11},
            {QStringLiteral("ing God created the heaven and the earth. "), false, false, false, false, blue, times, 11},
            paragraphEnd(),
            {QStringLiteral("2 "), true, false, false, false, QStringLiteral("auto"), times, 11},
            {kGen2, false, false, false, false, blue, times, 11},
            paragraphEnd(),
            {QStringLiteral(" [My note]"), true, false, false, false, QColor(128, 0, 0).name(), times, 11},
            paragraphEnd(),
            {QStringLiteral("3 "), true, false, false, false, QStringLiteral("auto"), times, 11},
            {kGen3 + u' ', false, false, false, false, blue, times, 11},
            paragraphEnd(),
        };
        QCOMPARE(runs(doc), expected);
        // Verse paragraphs hang by 90 twips; the note's has no first-line indent.
        const QList<QPair<int, int>> hanging = {{90, -90}, {90, -90}, {90, 0}, {90, -90}, {90, -90}};
        // Five entries for four paragraph ends: the last is the empty paragraph that the final
        // paragraph end opens, and it keeps the hanging indent of the verse before it.
        QCOMPARE(indents(doc), hanging);
        // One line per verse (and the note), each ending in a carriage return.
        QCOMPARE(RtfWriter::plainText(&doc),
                 QStringLiteral("Genesis 1:1 ") + kGen1 + QStringLiteral(" \r2 ") + kGen2 + QStringLiteral("\r [My note]\r3 ")
                     + kGen3 + QStringLiteral(" \r"));
        // characterCount() includes the separator that closes the last block, which the plain text
        // leaves out. This equality lets an offset in the plain text serve as a document position,
        // as writeRange() does.
        QCOMPARE(RtfWriter::plainText(&doc).size(), doc.characterCount() - 1);

        // Without the indent setting no paragraph is indented.
        RtfReader::read(rtffixture::versePage(threeVerses(), false), &doc);
        // Reads into the document already filled above, so it also shows that read() replaces the
        // old paragraphs; were they kept, the first would still give 90 and -90.
        QCOMPARE(indents(doc).first(), qMakePair(0, 0));
    }

    // What the other windows write: undeclared font numbers (the reference
    // in font 1, the comparison's verse text in font 1), the notes
    // manager's colour table with an entry "\red;", marks put into the text
    // with "\b\ul\red" (a word of the colour table outside it).
    void otherBuilders_data()
    {
        QTest::addColumn<QString>("rtf");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("colour");  // of the last run
        // "\plain" after "\cf1" resets the colour, hence "auto" for the last run. Of two spaces
        // after a control word the first is its delimiter and the second is text, which is why two
        // spaces stand before "For".
        QTest::newRow("comparison row")
            << rtffixture::prolog() + QStringLiteral("\\plain\\f0\\fs22\\b John 3:16 \\b0 \\cf1  \\plain\\f1 For God\\cf0\\f0\\par\\plain\\cf0}}}}")
            << QStringLiteral("John 3:16  For God\r") << QStringLiteral("Times New Roman") << QStringLiteral("auto");
        // The entry "\red;" must still take a place in the table. It is entry 1, so "\cf2" finds
        // 255, 0, 0; if it were dropped, the index would point past the table's end.
        QTest::newRow("notes manager")
            << QStringLiteral("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil Times New Roman;}}{\\colortbl\\red0\\green0\\blue0;"
                              "\\red;\\red255\\green0\\blue0;}\\f0\\fs20\\b Genesis 1:1\\b0  In the\\cf2  beginning\\par}}}}")
            << QStringLiteral("Genesis 1:1 In the beginning\r") << QStringLiteral("Times New Roman") << QColor(255, 0, 0).name();
        // Outside the colour table "\red" changes nothing: the last run, " was", still has the
        // blue of "\cf0".
        QTest::newRow("search mark")
            << rtffixture::prolog() + QStringLiteral("\\cf0 the \\b\\ul\\red light\\ulnone\\b0  was}")
            << QStringLiteral("the light was") << QStringLiteral("Times New Roman") << QColor(0, 0, 160).name();
        // Font 3 and colour 5 have no table to look in, so the text falls back to the document's
        // own font and the automatic colour.
        QTest::newRow("no tables") << QStringLiteral("{\\rtf1 \\f3\\cf5 plain}") << QStringLiteral("plain")
                                   << QStringLiteral("Sans") << QStringLiteral("auto");
        // The lone semicolon is entry 0 and means the automatic colour, not black. The last run,
        // "c", returns to it after "b" has used entry 1.
        QTest::newRow("empty colour entry")
            << QStringLiteral("{\\rtf1{\\colortbl;\\red1\\green2\\blue3;}\\cf0 a\\cf1 b\\cf0 c}") << QStringLiteral("abc")
            << QStringLiteral("Sans") << QStringLiteral("auto");
    }
    void otherBuilders()
    {
        QFETCH(QString, rtf);
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(QString, colour);
        QTextDocument doc;
        // Gives the rows without a font table a known family to expect in place of the platform's
        // default.
        doc.setDefaultFont(QFont(QStringLiteral("Sans"), 9));
        RtfReader::read(rtf, &doc);
        QCOMPARE(RtfWriter::plainText(&doc), text);
        QList<Run> r = runs(doc);
        while (!r.isEmpty() && r.last().text == u"\r") r.removeLast();
        // Ends the test on an empty list, since last() below needs at least one run.
        QVERIFY(!r.isEmpty());
        for (const Run& run : r) QCOMPARE(run.family, family);
        QCOMPARE(r.last().colour, colour);
    }

    void characters_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("text");
        // Bytes 80, 93 and 94 are the euro sign and curly quotes in code page 1252 but control
        // characters in Latin-1, so they tell the two decodings apart. A space after a hex escape
        // is text, as "\'" takes no delimiter.
        QTest::newRow("code page 1252") << "caf\\'e9 \\'93quoted\\'94 \\'80" << "café “quoted” €";
        QTest::newRow("upper-case hex") << "\\'C9t\\'C9" << "ÉtÉ";
        QTest::newRow("unicode with fallback") << "\\u945?\\u946?" << "αβ";
        QTest::newRow("unicode, two fallback characters") << "\\uc2\\u945xx\\u946\\'e9\\'e9y" << "αβy";
        QTest::newRow("unicode without fallback") << "\\uc0\\u945\\u946 z" << "αβz";
        // The parameter is a signed 16-bit number, so values above 32767 are written negative:
        // -3913 + 65536 = 61623.
        QTest::newRow("negative unicode") << "\\u-3913?" << QString(QChar(char16_t(65536 - 3913)));
        // The halves arrive as separate words: -10188 is 0xD834 and -8930 is 0xDD1E, together the
        // single character U+1D11E.
        QTest::newRow("surrogate pair") << "\\u-10188?\\u-8930?" << QString::fromUtf8("\xF0\x9D\x84\x9E");
        // Three characters are still to be skipped when the group closes. The closing brace
        // cancels them, otherwise "b" would be lost.
        QTest::newRow("fallback ends with the group") << "{\\uc3\\u945}b" << "αb";
        QTest::newRow("escaped signs") << "\\{a\\}\\\\b" << "{a}\\b";
        QTest::newRow("tab, line, no-break space") << "a\\tab b\\line c\\~d" << QStringLiteral("a\tb\vc") + QChar::Nbsp + u'd';
        QTest::newRow("typographic words") << "\\lquote a\\rquote  \\ldblquote b\\rdblquote \\emdash\\endash\\bullet"
                                           << "‘a’ “b”—–•";
        QTest::newRow("line ends are no text") << "a\r\nb\nc\rd" << "abcd";
        QTest::newRow("backslash line end is a paragraph") << "a\\\nb" << "a\rb";
        QTest::newRow("unknown words") << "\\foo a\\bar12 b\\baz-3 c\\qj d" << "abcd";
        QTest::newRow("starred destination") << "a{\\*\\generator Writer 1.0;}b{\\*\\unknown {x}y}c" << "abc";
        QTest::newRow("skipped destinations") << "{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}a{\\pict 0102}b{\\header h}c"
                                              << "abc";
        // Finding the end of a skipped group means counting nested braces but not escaped ones; a
        // miscount would swallow "b" or let skipped text through.
        QTest::newRow("braces inside a skipped group") << "a{\\*\\x \\{ \\} {nested} \\\\}b" << "ab";
        // The four characters after the delimiter, "}{}{", are data and not braces. Reading goes
        // on at "b", still inside the picture, and the next brace closes that group.
        QTest::newRow("binary data") << "a{\\pict\\bin4 }{}{b}c" << "ac";
        QTest::newRow("fields show their result") << "{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}" << "link";
        QTest::newRow("paragraph words") << "a\\par b\\page c\\sect d" << "a\rb\rc\rd";
        QTest::newRow("control word delimiter") << "\\b bold\\b0  space" << "bold space";
        QTest::newRow("optional hyphen") << "hy\\-phen" << "hyphen";
    }
    void characters()
    {
        QFETCH(QString, body);
        QFETCH(QString, text);
        QCOMPARE(plainOf(QStringLiteral("{\\rtf1\\ansi ") + body + u'}'), text);
    }

    // Documents as other programs write them: code pages, tables, hidden
    // text, a "\*" in the middle of a group.
    void otherPrograms_data()
    {
        QTest::addColumn<QString>("rtf");
        QTest::addColumn<QString>("text");
        QTest::newRow("1250 by the font's character set")
            << "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fnil\\fcharset238 Calibri;}}\\f0 \\'c8l\\'e1nek}" << "Článek";
        QTest::newRow("1250 by the document's code page")
            << "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fnil Arial;}}\\f0 \\'c8l\\'e1nek}" << "Článek";
        QTest::newRow("1251")
            << "{\\rtf1\\ansi{\\fonttbl{\\f0\\froman\\fcharset204 Times New Roman Cyr;}}\\f0 \\'d3\\'d5\\'c2\\'c0\\'cb\\'c0}"
            << "УХВАЛА";
        // The code page follows the current font: D9 is an omega under font 1 with character set
        // 161, and E9 is "é" once "\f0" is back.
        QTest::newRow("Greek font beside a Latin one")
            << "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fswiss\\fcharset161 Arial Greek;}}"
               "\\f0 a\\f1\\'d9\\f0 b\\'e9}"
            << "aΩbé";
        QTest::newRow("code page of the entry (cpg)")
            << "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil\\cpg1253 Greek;}}\\f0 \\'d9}" << "Ω";
        QTest::newRow("936, two bytes a character")
            << "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fnil\\fcharset134 SimSun;}}\\f0 \\'d6\\'d0\\'ce\\'c4 x}" << "中文 x";
        // The second byte of a pair may be written as a plain letter: 83 followed by "A" (41) is
        // one character, so a pending lead byte has to claim the next literal character too.
        QTest::newRow("932, trail byte written as a letter")
            << "{\\rtf1\\ansi\\ansicpg932{\\fonttbl{\\f0\\fnil\\fcharset128 MS Mincho;}}\\f0 \\'83A\\'82\\'a0}" << "アあ";
        QTest::newRow("949")
            << "{\\rtf1\\ansi\\ansicpg949{\\fonttbl{\\f0\\fnil\\fcharset129 Gulim;}}\\f0 \\'c7\\'d1}" << "한";
        QTest::newRow("950")
            << "{\\rtf1\\ansi\\ansicpg950{\\fonttbl{\\f0\\fnil\\fcharset136 MingLiU;}}\\f0 \\'a4\\'a4}" << "中";
        // A brace comes between the lead byte and the next character, so the byte has no partner.
        // It is dropped and doesn't pair with "b".
        QTest::newRow("a lost lead byte is dropped")
            << "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fnil\\fcharset134 SimSun;}}\\f0 \\'d6{}b}" << "b";
        QTest::newRow("fallback bytes of a unicode character")
            << "{\\rtf1\\ansi\\ansicpg936\\uc2\\u20013\\'d6\\'d0z}" << "中z";
        QTest::newRow("mac") << "{\\rtf1\\mac\\deff0{\\fonttbl{\\f0 Times;}}\\f0 caf\\'8e}" << "café";
        // A cell end becomes a tab and a row end a paragraph. The tab of the row's last cell is
        // left out, so two cells give "foo", a tab and "bar".
        QTest::newRow("table cells and rows")
            << "{\\rtf1\\ansi\\trowd\\cellx1000\\cellx2000\\pard\\intbl foo\\cell bar\\cell\\row"
               "\\trowd\\cellx1000\\cellx2000\\pard\\intbl 1\\cell 2\\cell\\row\\pard after}"
            << "foo\tbar\r1\t2\rafter";
        // "\*" marks a destination only at the start of a group. After "\b0" it has no effect, and
        // the sentence stays.
        QTest::newRow("star in the middle of a group")
            << "{\\rtf1\\ansi{\\b0\\*\\cs7\\cf0 The quick brown fox}}" << "The quick brown fox";
        // Line ends between the brace and "\*" are not content, so the star still counts as
        // opening the second group.
        QTest::newRow("star opening a group still skips it")
            << "{\\rtf1\\ansi a{\\*\\cs7 b}{\r\n\\*\\x c}d}" << "ad";
        // Hidden text ends in three ways here: with its group, with "\v0", and with "\plain",
        // which is why "e" shows.
        QTest::newRow("hidden text") << "{\\rtf1\\ansi a{\\v hidden}b\\v c\\v0 d{\\v\\plain e}}" << "abde";
    }
    void otherPrograms()
    {
        QFETCH(QString, rtf);
        QFETCH(QString, text);
        QCOMPARE(plainOf(rtf), text);
    }

    // Input the reader must survive with a sensible result.
    void damagedInput_data()
    {
        QTest::addColumn<QString>("rtf");
        QTest::addColumn<QString>("text");
        QTest::newRow("surplus closing braces") << "{\\rtf1 a\\par}}}}}}}}}}}" << "a\r";
        // The brace matching the first one ends the document, so later text and groups are
        // ignored.
        QTest::newRow("text after the document") << "{\\rtf1 a} b {c}" << "a";
        QTest::newRow("text before the document") << "x\\par y\\tab {\\rtf1 a}" << "a";
        QTest::newRow("truncated") << "{\\rtf1 abc{\\b de" << "abcde";
        QTest::newRow("cut control word") << "{\\rtf1 abc\\pa" << "abc";
        QTest::newRow("cut hex") << "{\\rtf1 abc\\'4" << "abc";
        // Without two hex digits only the "\'" goes; the characters after it stay as text.
        QTest::newRow("bad hex") << "{\\rtf1 a\\'zzb}" << "azzb";
        QTest::newRow("stray backslash at the end") << "{\\rtf1 abc\\" << "abc";
        // A backslash before a space yields nothing and takes the space with it, whereas the
        // doubled one gives a backslash.
        QTest::newRow("lone backslashes") << "{\\rtf1 a\\ b\\\\\\ c}" << "ab\\c";
        QTest::newRow("huge numbers") << "{\\rtf1\\fs99999999999999999999 a\\li-99999999999 b\\u99999999999?c\\cf123456789012 d"
                                         "\\f-99999999999 e\\uc9999999999 \\u97 f}"
                                      << QStringLiteral("a") + u'b' + QChar(0xFFFD) + u'c' + u'd' + u'e' + u'a';
        // The length reaches beyond the input, so the rest counts as data and the reader stops at
        // the end.
        QTest::newRow("huge binary length") << "{\\rtf1 a\\bin99999999999 bcd}" << "a";
        QTest::newRow("font table without groups") << "{\\rtf1{\\fonttbl\\f0\\fswiss Arial;\\f1\\froman Times;}\\f1 x}" << "x";
        QTest::newRow("font entry without semicolon") << "{\\rtf1{\\fonttbl{\\f0 Arial}}\\f0 x}" << "x";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("only braces") << "{}}{" << "";
    }
    void damagedInput()
    {
        QFETCH(QString, rtf);
        QFETCH(QString, text);
        QCOMPARE(plainOf(rtf), text);
    }

    void fonts()
    {
        QTextDocument doc;
        // The nested panose group stands in front of the name and must not leak into it: the
        // family has to read "Serif A".
        RtfReader::read(QStringLiteral("{\\rtf1\\deff1{\\fonttbl{\\f0\\froman{\\*\\panose 02020603050405020304}Serif A;}"
                                       "{\\f1\\fswiss\\fcharset0 Sans B;}}\\f0 a\\f1 b\\f7 c\\plain d\\fs30 e}"),
                       &doc);
        const QList<Run> r = runs(doc);
        // Three runs mean that "b", "c" and "d" were joined, which needs undeclared font 7 and
        // "\plain" to give the very format of font 1.
        QCOMPARE(r.size(), 3);
        QCOMPARE(r[0].family, QStringLiteral("Serif A"));
        QCOMPARE(r[1].text, QStringLiteral("bcd"));  // undeclared \f7 and \plain take the default font 1
        QCOMPARE(r[1].family, QStringLiteral("Sans B"));
        QCOMPARE(r[2].family, QStringLiteral("Sans B"));
        QCOMPARE(r[2].text, QStringLiteral("e"));
        // "\fs" counts half points, so 30 is 15 points.
        QCOMPARE(r[2].size, 15.0);
    }

    // Text in font 4, the Greek font of the prolog, shows Greek letters while
    // the plain text keeps the Latin ones; ς ends a word across runs too.
    void greek_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("latin");
        // Letters map one to one, for example "h" to eta and "x" to chi; "s" turns into the final
        // sigma only where a word ends. The paragraph end shows as U+2029 in the document and as
        // "\r" in the plain text.
        QTest::newRow("verse") << "\\plain\\f4 en arxh hn o logos\\cf0\\f0\\par"
                               << "εν αρχη ην ο λογος\u2029" << "en arxh hn o logos\r";
        QTest::newRow("reference stays Latin") << "\\plain\\f1\\b John 1:1 \\b0 \\plain\\f4 qeos"
                                               << "John 1:1 θεος" << "John 1:1 qeos";
        // The bold "s" is the last letter of its run but not of its word, so the form of sigma
        // depends on the run that follows.
        QTest::newRow("word goes on in another run") << "\\f4 lo{\\b s}gos" << "λοσγος" << "losgos";
        QTest::newRow("word ends at a run") << "\\f4 logo{\\b\\ul\\cf6 s}, kai" << "λογος, και" << "logos, kai";
        // A Latin letter directly after the Greek run ends the Greek word, so the sigma takes its
        // final form though no space follows.
        QTest::newRow("Latin after Greek") << "\\f4 qeos\\f0 x" << "θεοςx" << "qeosx";
        QTest::newRow("at the end of the text") << "\\f4 pros" << "προς" << "pros";
        QTest::newRow("search mark inside a Greek word") << "\\f4 o \\b\\ul\\red logo\\ulnone\\b0 s hn"
                                                         << "ο λογος ην" << "o logos hn";
    }
    void greek()
    {
        QFETCH(QString, body);
        QFETCH(QString, shown);
        QFETCH(QString, latin);
        QTextDocument doc;
        RtfReader::read(rtffixture::prolog() + body + u'}', &doc);
        QString docText;
        // Joins the blocks by hand to see the letters as displayed; RtfWriter::plainText() would
        // turn them back into Latin ones.
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            if (b != doc.begin()) docText += QChar::ParagraphSeparator;
            docText += b.text();
        }
        QCOMPARE(docText, shown);
        QCOMPARE(RtfWriter::plainText(&doc), latin);
        // Greek runs are set in the default font, not in a font named "DIDIradu".
        for (const Run& r : runs(doc))
            if (r.greek) QCOMPARE(r.family, QStringLiteral("Times New Roman"));
    }

    // What the writer writes reads back to the same text, runs and indents.
    void writeReadsBack()
    {
        QTextDocument doc;
        doc.setDefaultFont(QFont(QStringLiteral("Sans"), 10));
        RtfReader::read(rtffixture::versePage(threeVerses()) + QString(), &doc);
        // Add what needs escaping and what the pages don't have.
        QTextCursor c(&doc);
        c.movePosition(QTextCursor::End);
        QTextCharFormat f;
        f.setFontItalic(true);
        f.setFontUnderline(true);
        f.setFontStrikeOut(true);
        // A half-point size still fits a whole RTF number, 17.5 * 2 = 35, so it comes back
        // exactly.
        f.setFontPointSize(17.5);
        f.setFontFamilies({QStringLiteral("Other Font")});
        // Covers the characters RTF reserves, a tab, and characters beyond ASCII, the last of
        // which takes two UTF-16 units.
        c.insertText(QStringLiteral("{braces} back\\slash\ttab é € α 𝄞"), f);
        c.insertText(QString(QChar::LineSeparator) + QStringLiteral("next line") + QChar::Nbsp);
        QTextCharFormat greek;
        // The property, not the letters, makes a run Greek. The same alphabet occurs in the text
        // above as an ordinary alpha, which must stay a Unicode character.
        greek.setProperty(GreekFont::FormatProperty, true);
        c.insertText(QStringLiteral("λογος"), greek);
        QTextBlockFormat bf;
        bf.setLeftMargin(720 / Twips::perPixel());
        bf.setRightMargin(360 / Twips::perPixel());
        bf.setTextIndent(-180 / Twips::perPixel());
        // The empty character format keeps the Greek property of the text before from carrying
        // over to "last".
        c.insertBlock(bf, QTextCharFormat());
        c.insertText(QStringLiteral("last"));

        const QString rtf = RtfWriter::write(&doc);
        for (QChar ch : rtf) QVERIFY2(ch.unicode() < 0x80, "the writer writes ASCII only");
        // The font name marks the Greek runs in the file, since their letters go out as plain
        // Latin.
        QVERIFY(rtf.contains(QStringLiteral("DIDIradu")));
        QVERIFY(rtf.contains(QStringLiteral("logos")));  // Greek goes out in its Latin letters

        QTextDocument back;
        // Runs without a family or size of their own take them from the document's default font in
        // runOf(), so both documents need the same one.
        back.setDefaultFont(doc.defaultFont());
        RtfReader::read(rtf, &back);
        QCOMPARE(RtfWriter::plainText(&back), RtfWriter::plainText(&doc));
        QCOMPARE(runs(back), runs(doc));
        QCOMPARE(indents(back), indents(doc));
        // Compared apart because indents() covers only the left margin and the first line.
        QCOMPARE(back.lastBlock().blockFormat().rightMargin(), doc.lastBlock().blockFormat().rightMargin());
    }

    void writeRange()
    {
        QTextDocument doc;
        RtfReader::read(rtffixture::versePage(threeVerses()), &doc);
        const QString plain = RtfWriter::plainText(&doc);
        // Offsets in the plain text are used as document positions below, which holds because each
        // document position has one character in it.
        const int from = int(plain.indexOf(QStringLiteral("God created")));
        const int to = int(plain.indexOf(QStringLiteral(" the earth was")));
        QTextDocument part;
        RtfReader::read(RtfWriter::write(&doc, from, to), &part);
        QCOMPARE(RtfWriter::plainText(&part), plain.mid(from, to - from));
        // The end position is excluded. The range starts inside verse 1, crosses the paragraph end
        // and the bold "2 ", and stops after "And", whose run must not inherit the bold.
        QCOMPARE(runs(part).last().text, QStringLiteral("And"));
        QVERIFY(!runs(part).last().bold);
        // The range begins in the middle of a blue run, so the writer has to put out the format in
        // force there and not wait for the next change.
        QCOMPARE(runs(part).first().colour, QColor(0, 0, 160).name());
    }

    void fileBytes()
    {
        // Each UTF-16 unit is written as a signed 16-bit number with "?" as its fallback: 0xD834
        // is 55348, and 55348 - 65536 = -10188.
        QCOMPARE(RtfWriter::toFileBytes(QStringLiteral("{\\rtf1 é𝄞}")), QByteArray("{\\rtf1 \\u233?\\u-10188?\\u-8930?}"));
        QCOMPARE(RtfReader::fromAnsi(QByteArray("caf\xe9 \x80\x93")), QStringLiteral("café €“"));
        // Whitespace may come before the signature, but other text may not, as the next check
        // shows.
        QVERIFY(RtfReader::isRtf(QStringLiteral("  \r\n{\\rtf1}")));
        QVERIFY(!RtfReader::isRtf(QStringLiteral("plain {\\rtf1}")));
    }

    void balancedBraces_data()
    {
        QTest::addColumn<QString>("rtf");
        QTest::addColumn<QString>("balanced");
        // The text is cut right behind the brace that closes the first group; the four braces
        // after it go.
        QTest::newRow("surplus closing braces") << "{\\rtf1{\\b a}b }}}}}" << "{\\rtf1{\\b a}b }";
        QTest::newRow("text after the document") << "{\\rtf1 a} b" << "{\\rtf1 a}";
        // The last two backslashes form a pair, so the brace after them is a real one and ends the
        // document.
        QTest::newRow("escaped braces count for nothing") << "{\\rtf1 \\} \\{ \\\\}}" << "{\\rtf1 \\} \\{ \\\\}";
        // Two groups are open at the end, so two closing braces are added.
        QTest::newRow("groups left open") << "{\\rtf1{\\i a" << "{\\rtf1{\\i a}}";
        QTest::newRow("already balanced") << "{\\rtf1 a}" << "{\\rtf1 a}";
    }
    void balancedBraces()
    {
        QFETCH(QString, rtf);
        QFETCH(QString, balanced);
        QCOMPARE(RtfWriter::balanced(rtf), balanced);
    }

    void plainTextReading()
    {
        QTextDocument doc;
        RtfReader::readPlainText(QStringLiteral("one\r\ntwo\rthree\nfour\vfive"), &doc);
        // "\r\n" is one break, and "\r" and "\n" are one each, which makes four blocks; "\v" is a
        // line break within the last.
        QCOMPARE(doc.blockCount(), 4);
        QCOMPARE(RtfWriter::plainText(&doc), QStringLiteral("one\rtwo\rthree\rfour\vfive"));
        // The third argument reads the text as Greek. The call also replaces the four blocks from
        // before.
        RtfReader::readPlainText(QStringLiteral("logos kai"), &doc, true);
        QCOMPARE(doc.begin().text(), QStringLiteral("λογος και"));
        QCOMPARE(RtfWriter::plainText(&doc), QStringLiteral("logos kai"));
    }

    // Random, truncated and hostile input: the reader ends, and the plain
    // text it gives keeps one character per document position.
    void fuzz()
    {
        // A fixed seed makes a failing input come up again on the next run with the same standard
        // library.
        std::mt19937 random(20240917);
        const QStringList pieces = {
            "{", "}", "{", "}", "\\", "\\\\", "\\b", "\\b0", "\\i", "\\ul", "\\ulnone", "\\par", "\\pard", "\\plain", "\\tab",
            "\\line", "\\u", "\\u945", "\\u-1", "\\uc", "\\uc5", "\\'", "\\'4", "\\'e9", "\\'zz", "\\*", "\\fonttbl",
            "\\colortbl", "\\f", "\\f4", "\\f99", "\\fs", "\\fs0", "\\fs99999", "\\cf", "\\cf13", "\\cf999", "\\red",
            "\\green255", "\\li", "\\li-5000", "\\fi-90", "\\ri77777777", "\\bin", "\\bin3", "\\pict", "\\info",
            "\\deff4", "\\unknownword", "\\x123456789012345678901234567890", "99999999999999999999", "-", ";", " ",
            "a", "s", "logos", "DIDIradu", "\r\n", "\t", "é", "α", "\xF0\x9D\x84\x9E", "\\{", "\\}", "\\~", "\\-",
        };
        // Reused for each input, so leftovers of one document would show up in the checks of the
        // next.
        QTextDocument doc;
        for (int i = 0; i < 1500; ++i) {
            // Mostly documents opened some groups deep, so that the pieces'
            // closing braces don't end them at once.
            QString rtf = i % 4 ? QStringLiteral("{\\rtf1") : QString();
            // Up to 60 open groups in front of the pieces, in addition to the one opened for three
            // inputs out of four.
            rtf += QString(std::uniform_int_distribution<int>(0, 60)(random), u'{');
            const int n = std::uniform_int_distribution<int>(0, 400)(random);
            for (int k = 0; k < n; ++k) {
                const int p = std::uniform_int_distribution<int>(0, int(pieces.size()) - 1)(random);
                rtf += pieces[p];
                // About one piece in six is followed by an arbitrary UTF-16 unit, lone surrogates
                // included.
                if (std::uniform_int_distribution<int>(0, 5)(random) == 0)
                    rtf += QChar(char16_t(std::uniform_int_distribution<int>(1, 0xFFFF)(random)));
            }
            RtfReader::read(rtf, &doc);
            // The same one-to-one rule that versePage() checks, here for input that may be cut or
            // malformed.
            QCOMPARE(RtfWriter::plainText(&doc).size(), doc.characterCount() - 1);
            // Whatever was read, the writer's RTF reads back to the same text.
            QTextDocument back;
            RtfReader::read(RtfWriter::write(&doc), &back);
            QCOMPARE(RtfWriter::plainText(&back), RtfWriter::plainText(&doc));
        }

        // Every cut of a real page.
        const QString page = rtffixture::versePage(threeVerses());
        // Runs from the empty string to the whole page, so the cut falls inside each control word,
        // number and brace sequence once.
        for (int len = 0; len <= page.size(); ++len) {
            RtfReader::read(QStringView(page).left(len), &doc);
            QCOMPARE(RtfWriter::plainText(&doc).size(), doc.characterCount() - 1);
        }

        // Deep nesting, closed and unclosed, and deep skipped groups.
        const int deep = 100000;
        // With 100000 nested groups, a reader that called itself for each one would risk running
        // out of stack. The text after them checks that each closing brace was matched.
        QCOMPARE(plainOf(QStringLiteral("{\\rtf1 ") + QString(deep, u'{') + QStringLiteral("\\b deep") + QString(deep, u'}')
                         + QStringLiteral("after}")),
                 QStringLiteral("deepafter"));
        QCOMPARE(plainOf(QStringLiteral("{\\rtf1 ") + QString(deep, u'{') + QStringLiteral("deep")), QStringLiteral("deep"));
        // The outer starred group hides everything within it, so the depth must be counted while
        // skipping for "b" to show again.
        QCOMPARE(plainOf(QStringLiteral("{\\rtf1 a") + QStringLiteral("{\\*").repeated(deep) + QStringLiteral("hidden")
                         + QString(deep, u'}') + QStringLiteral("b}")),
                 QStringLiteral("ab"));
        // The backslashes pair up into half as many characters. The count has to be even: with an
        // odd one the last would escape the closing brace.
        QCOMPARE(plainOf(QStringLiteral("{\\rtf1 ") + QStringLiteral("\\").repeated(deep) + u'}'), QStringLiteral("\\").repeated(deep / 2));
    }
};

// Supplies main() with the application object that fonts need. The moc file is included below
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(tst_RtfReader)
#include "tst_RtfReader.moc"
