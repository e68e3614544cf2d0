// The conversions of the works builder on small inputs: the Strong's
// entries, the Easton's CSV and the commentary's markup and slots.
#include "BuildError.h"
#include "CommentFile.h"
#include "EastonFile.h"
#include "StrongsFile.h"
#include "SwordCommentary.h"
#include "SwordLexicon.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <zlib.h>

#include <QtTest>

namespace {
// Compresses with zlib. compressBound gives the room needed at worst; compress then sets size to
// the length really used, and the buffer is cut to that, since the index files below record this
// length.
QByteArray packed(const QByteArray& data)
{
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()), uLong(data.size()));
    out.resize(qsizetype(size));
    return out;
}

// Appends a number in little-endian order whatever the machine. The callers name the type, because
// it fixes the field's width: quint16 adds 2 bytes and quint32 adds 4.
template <typename T>
void put(QByteArray& out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

// The file is closed when the function returns, so a reader called afterwards finds all the bytes.
bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}
}  // namespace

class tst_WorksSources : public QObject {
    Q_OBJECT

private slots:
    // A commentary module of two blocks with 10-byte index entries: empty
    // slots, a text that covers two verses (read once) and a text in the
    // second block.
    void commentaryModule()
    {
        QTemporaryDir dir;
        // The slots below point into these texts: "Intro." is bytes 0 to 5 of the first, and
        // "Verses one and two." is the 19 bytes from 6 on.
        const QByteArray first = "Intro.Verses one and two.", second = "Other block.";
        QByteArray bzz, bzs, bzv;
        const QByteArray a = packed(first), b = packed(second);
        // One entry for each block: where it starts in the .bzz file, its compressed size and its
        // unpacked size. The second block starts at a.size() because the two are simply joined.
        put<quint32>(bzs, 0), put<quint32>(bzs, quint32(a.size())), put<quint32>(bzs, quint32(first.size()));
        put<quint32>(bzs, quint32(a.size())), put<quint32>(bzs, quint32(b.size())), put<quint32>(bzs, quint32(second.size()));
        bzz = a + b;
        // Block, offset in the unpacked block and size. Slots 2 and 3 are identical, which is how
        // one text covers two verses.
        const struct { quint32 block, offset; quint16 size; } slots_[] = {{0, 0, 0}, {0, 0, 6}, {0, 6, 19}, {0, 6, 19}, {1, 0, 12}};
        // Written field by field, since the struct in memory may have padding and the index entry
        // is exactly 4 + 4 + 2 bytes.
        for (const auto& s : slots_) put<quint32>(bzv, s.block), put<quint32>(bzv, s.offset), put<quint16>(bzv, s.size);
        QVERIFY(writeFile(dir.filePath("ot.bzs"), bzs) && writeFile(dir.filePath("ot.bzv"), bzv) && writeFile(dir.filePath("ot.bzz"), bzz));
        // One string for each slot, empty ones included, so that a position in the list still
        // tells the verse. The repeated slot comes back empty, or the text would appear twice.
        QCOMPARE(SwordCommentary::read(dir.path(), "ot"),
                 (std::vector<QString>{"", "Intro.", "Verses one and two.", "", "Other block."}));
        // An index entry past its block is refused, naming the file.
        put<quint32>(bzv, 1), put<quint32>(bzv, 100), put<quint16>(bzv, 5);
        // Written anew with the five good entries and one more that asks for byte 100 of a block
        // of 12.
        QVERIFY(writeFile(dir.filePath("ot.bzv"), bzv));
        try {
            SwordCommentary::read(dir.path(), "ot");
            QFAIL("a damaged index was read");
        } catch (const BuildError& e) {
            QVERIFY(e.message().contains(QStringLiteral("ot.bzv")));
        }
        // No "nt" files were written, and a missing testament is an error here, not an empty list.
        QVERIFY_THROWS_EXCEPTION(BuildError, SwordCommentary::read(dir.path(), "nt"));
    }

    // A dictionary module: keys in "dict.dat", texts in a compressed block.
    void lexiconModule()
    {
        QTemporaryDir dir;
        const QByteArray texts[] = {"first entry", "second entry"};
        QByteArray block;
        // The unpacked block starts with the number of texts, followed by an offset and a size for
        // each, then the texts themselves.
        put<quint32>(block, 2);
        // The first text comes after the count of 4 bytes and two pairs of 8, at 20.
        quint32 at = 4 + 2 * 8;
        // The sizes include the closing zero byte: "first entry" takes 12, so the second text
        // starts at 32. The offset is written before at moves on.
        for (const QByteArray& t : texts) put<quint32>(block, at), put<quint32>(block, quint32(t.size() + 1)), at += quint32(t.size() + 1);
        for (const QByteArray& t : texts) block += t + '\0';
        const QByteArray zdt = packed(block);
        QByteArray zdx, dat, idx;
        put<quint32>(zdx, 0), put<quint32>(zdx, quint32(zdt.size()));
        // The last two keys are equal and point to the same text, so that a repeated key is tried.
        const char* keys[] = {"00001", "00002", "00002"};
        const quint16 entries[] = {0, 1, 1};
        for (int i = 0; i < 3; ++i) {
            // The record's start is the length of dict.dat so far, so it has to be taken before
            // the record is appended.
            put<quint32>(idx, quint32(dat.size()));
            QByteArray record = QByteArray(keys[i]) + "\r\n";
            // After the key and its line end come the block number, 0 as there is only one, and
            // the text's number within that block.
            put<quint32>(record, 0), put<quint16>(record, entries[i]);
            put<quint32>(idx, quint32(record.size()));
            dat += record;
        }
        const QString base = dir.filePath("dict");
        QVERIFY(writeFile(base + ".idx", idx) && writeFile(base + ".dat", dat) && writeFile(base + ".zdx", zdx) &&
                writeFile(base + ".zdt", zdt));
        const auto read = SwordLexicon::read(base);
        // The reader keeps the repeated key. Dropping repeats is left to StrongsFile::rows.
        QCOMPARE(int(read.size()), 3);
        QCOMPARE(read[0].key, QStringLiteral("00001"));
        QCOMPARE(read[0].text, QStringLiteral("first entry"));
        QCOMPARE(read[2].text, QStringLiteral("second entry"));
        // Only the texts are replaced. The index files stay as they were, so the error can only
        // come from the block's contents.
        QVERIFY(writeFile(base + ".zdt", QByteArray("not compressed")));
        QVERIFY_THROWS_EXCEPTION(BuildError, SwordLexicon::read(base));
    }

    // A closing brace turns into a comma when more words follow. Before a full stop and at the end
    // of the text there is nothing to part, so the brace just goes.
    void bracesToCommas_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "{basin} {cup} goblet" << "basin, cup, goblet";
        // When a bracket closes right after the brace, the comma moves behind the bracket: "(one),
        // stout" and not "(one,) stout".
        QTest::newRow("inside brackets") << "({one}) stout" << "(one), stout";
        QTest::newRow("several in brackets") << "love ({-d} {-ly} {-r}) {like} friend" << "love (-d, -ly, -r), like, friend";
        QTest::newRow("before a stop") << "{Nebuchadnezzar}." << "Nebuchadnezzar.";
        QTest::newRow("at the end") << "aw-hab' {aw-habe'}" << "aw-hab' aw-habe'";
        QTest::newRow("none") << "father" << "father";
    }
    void bracesToCommas()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(StrongsFile::bracesToCommas(text), expected);
    }

    // Reduces a transliteration to lower-case letters without accents or breathing signs. Blanks
    // at the edges go and runs of them become one, so "  'âhab   'âhêb " gives two words with a
    // single blank.
    void plainWord_data()
    {
        QTest::addColumn<QString>("trans");
        QTest::addColumn<QString>("expected");
        QTest::newRow("aleph and circumflex") << "'âb" << "ab";
        QTest::newRow("Greek accents") << "agápē" << "agape";
        QTest::newRow("ayin") << "ze‛iq" << "zeiq";
        QTest::newRow("blanks") << "  'âhab   'âhêb " << "ahab aheb";
        QTest::newRow("s with acute") << "yiśrâ'êl" << "yisrael";
    }
    void plainWord()
    {
        QFETCH(QString, trans);
        QFETCH(QString, expected);
        QCOMPARE(StrongsFile::plainWord(trans), expected);
    }

    void strongsRows()
    {
        // The entries are a full one, a repeat of its key, one with an odd letter and an entity,
        // and one whose transliteration is in Hebrew letters.
        const std::vector<SwordLexicon::Entry> hebrew = {
            {"00001", "<entryFree n=\"1\"><orth>אב</orth><lb/><orth rend=\"bold\" type=\"trans\">'âb</orth>"
                      "<pron rend=\"italic\">awb</pron><lb/><def>A <hi rend=\"italic\">father</hi>: - {chief} father.</def></entryFree>"},
            {"00001", "<entryFree n=\"1\">repeated</entryFree>"},
            {"00002", "<entryFree><orth>א</orth><orth rend=\"bold\" type=\"trans\">yiώr</orth><pron>yis</pron><def>x &amp; y</def></entryFree>"},
            {"00003", "<entryFree><orth>נב</orth><orth rend=\"bold\" type=\"trans\">נב</orth><pron>n<hi rend=\"super\">e</hi>bû</pron>"
                      "<lb/><def><hi rend=\"italic\">{neb-oo} neb-o</hi><lb/>Of foreign origin.</def></entryFree>"},
        };
        // The flag chooses the language: true gives "Hebrew H" and turns braces into commas, false
        // gives "Greek G" and leaves the braces alone, as "love {x}" shows below.
        const auto rows = StrongsFile::rows(hebrew, true);
        // Four entries give three rows. Of the two with key 00001 the first is kept, as its
        // description below shows.
        QCOMPARE(int(rows.size()), 3);
        QCOMPARE(rows[0].word, QStringLiteral("ab"));
        // The key loses its leading zeros. The heading line joins the word, its transliteration
        // and the pronunciation in brackets; the definition follows on a new line without its
        // tags.
        QCOMPARE(rows[0].description, QStringLiteral("Hebrew H1: אב 'âb (awb)\r\nA father: - chief, father."));
        // The source has the Greek letter ώ in "yiώr", and it comes out as s.
        QCOMPARE(rows[1].word, QStringLiteral("yisr"));
        QVERIFY(rows[1].description.endsWith(QStringLiteral("\r\nx & y")));
        // A transliteration in Hebrew letters is taken from the pronunciation.
        QCOMPARE(rows[2].word, QStringLiteral("nebu"));
        // As "nebû" now serves as the transliteration, the bracket is filled from the italic words
        // that open the definition, and these are left out of the text below it. The raised e is
        // joined without a blank.
        QCOMPARE(rows[2].description, QStringLiteral("Hebrew H3: נב nebû (neb-oo, neb-o)\r\nOf foreign origin."));

        // The orth of type "writing" must not reach the description, and the entry whose
        // definition is "Not Used" must give no row.
        const std::vector<SwordLexicon::Entry> greek = {
            {"00026", "<entryFree><orth>ἀγάπη</orth><orth type=\"writing\">A)GA/PH</orth><orth rend=\"bold\" type=\"trans\">agápē</orth>"
                      "<pron>ag-ah'-pay</pron><def>love {x}</def></entryFree>"},
            {"02717", "<entryFree n=\"02717\">\n   <def>Not Used\n</def>\n</entryFree>"},
        };
        const auto greekRows = StrongsFile::rows(greek, false);
        QCOMPARE(int(greekRows.size()), 1);
        QCOMPARE(greekRows[0].description, QStringLiteral("Greek G26: ἀγάπη agápē (ag-ah'-pay)\r\nlove {x}"));
    }

    void eastonRows()
    {
        // The literal is split after the byte order mark because the d that follows is a hex
        // digit. The data also has a line break inside quotes, doubled quotes and a last line
        // without a newline.
        const QByteArray csv =
            "\xEF\xBB\xBF" "dictLookup,index,termID,termLabel,dictText,itemNum,matchType\n"
            "Aaron,1,a1,Aaron,\"The son ([Ex. 6:20](/exod#Exod.6.20)), a _nasi_.\nSecond line.\",0.0,person\n"
            "Abomination,2,a2,Abomination,\"\nThis word is used, \",0.0,unmatched\n"
            "Abomination 1,3,a2,Abomination,\"To express, \"\"quoted\"\" ([Gen. 43:32](gen#Gen.43.32)).\",1.0,unmatched\n"
            "Abomination 2,4,a2,Abomination,Second.,2.0,unmatched\n"
            "Kadesh,5,k1,Kadesh,Holy.,0.0,place\n"
            "Lord’s day,6,l1,Lord’s day,First day.,0.0,unmatched\n"
            "Kadesh,7,k2,Kadesh,Holy.,0.0,place\n"
            "Olves,8,o1,Olves,Trees.,0.0,place";
        // Eight records become five rows: the numbered Abomination records join the plain one, and
        // the second Kadesh, with the same text, is dropped. "Lord’s day" gets a typed apostrophe
        // and "Olves" is mended to "Olives".
        const auto rows = EastonFile::rows(csv);
        QStringList names;
        for (const auto& r : rows) names << r.name;
        QCOMPARE(names, (QStringList{"Aaron", "Abomination", "Kadesh", "Lord's day", "Olives"}));
        // A link keeps only its label, and the underscores of emphasis go.
        QCOMPARE(rows[0].description, QStringLiteral("The son (Ex. 6:20), a nasi.\r\nSecond line."));
        // The first record's text opens the description, and each numbered one follows on its own
        // line after its number in brackets. Line breaks and blanks at a text's edges are trimmed
        // before the parts are joined.
        QCOMPARE(rows[1].description, QStringLiteral("This word is used,\r\n(1.) To express, \"quoted\" (Gen. 43:32).\r\n(2.) Second."));
    }

    // Paragraphs start at their first word, blanks are single, and a table
    // of the source (rows after "|", columns of blanks) is written as lines
    // of tab-separated cells; a row set in starts with a tab, a tree's rows
    // with a tab for each level.
    void eastonText_data()
    {
        QTest::addColumn<QString>("dictText");
        QTest::addColumn<QString>("description");
        QTest::newRow("paragraph starts") << "First.\n\n From the time.\n\n  Thus." << "First.\r\n\r\nFrom the time.\r\n\r\nThus.";
        QTest::newRow("doubled blanks") << "Isaac (Gen. 21:12). (See  HAGAR;  ISHMAEL.)" << "Isaac (Gen. 21:12). (See HAGAR; ISHMAEL.)";
        // Two or more blanks part the cells, while the single ones in "Destruction of the" do not.
        // The heading row has no first cell, so it starts with a tab.
        QTest::newRow("table") << "The table:\n\n |           Ussher  Hales   | Creation         4004   5411   | Flood "
                                  "         2348   3155   | Destruction of the   |  Temple         588   586"
                               << "The table:\r\n\r\n\tUssher\tHales\r\nCreation\t4004\t5411\r\nFlood\t2348\t3155\r\n"
                                  "Destruction of the\r\n\tTemple\t588\t586";
        // The levels come from comparing the rows and not from a fixed width: 4, 5 and 7 blanks
        // after the bar give no tab, one and two. The empty row stays as one empty line.
        QTest::newRow("tree with a link, empty rows")
            << " |    - Japheth |     - Gomer |       Cimmerians, Armenians |     - [Javan](/x#X.1) | |    - Shem |     - Elam"
            << "- Japheth\r\n\t- Gomer\r\n\t\tCimmerians, Armenians\r\n\t- Javan\r\n\r\n- Shem\r\n\t- Elam";
    }
    void eastonText()
    {
        QFETCH(QString, dictText);
        QFETCH(QString, description);
        // Quotes inside a quoted CSV field are doubled, so the table rows above can be written as
        // plain text.
        QString quoted = dictText;
        quoted.replace("\"", "\"\"");
        // This header has no matchType column, so the rows must be readable without it.
        const QByteArray csv = "dictLookup,index,termID,termLabel,dictText,itemNum\nWord,1,w1,Word,\"" + quoted.toUtf8() + "\",0.0\n";
        const auto rows = EastonFile::rows(csv);
        QCOMPARE(int(rows.size()), 1);
        QCOMPARE(rows[0].description, description);
    }

    void commentText_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("expected");
        // The type decides a title's fate: the book's and the chapter's own titles are dropped,
        // while the outline's title is kept as a line of its own.
        QTest::newRow("titles") << "<title type=\"x-ms\">Genesis</title> <div type=\"x-p\"/> Intro. <title type=\"x-s2\">Chapter 1</title>"
                                   "<title type=\"x-IS\">Chapter Outline</title>"
                                << "Intro.\r\n\r\nChapter Outline";
        QTest::newRow("main title of a one-chapter book")
            << "<div type=\"book\"/> <milestone n=\"Obadiah\" type=\"x-usfm-toc1\"/> <title type=\"main\">Obadiah</title> "
               "<div type=\"introduction\"/> <div type=\"x-p\"/> The first part denounces."
            << "The first part denounces.";
        // The two tables come out as consecutive lines although a paragraph mark lies between
        // them. Cells are joined by a blank, the bold section heading follows after an empty line,
        // and a reference keeps its visible text only.
        QTest::newRow("outline rows and sections")
            << "<table> <row><cell>God creates.</cell><cell>(1-2)</cell></row> </table><div type=\"x-p\"/>"
               "<table> <row><cell>Light.</cell><cell>(3-5)</cell></row> </table>"
               "<hi type=\"bold\">Verses 1-2</hi> <div type=\"x-p\"/> Text <reference osisRef=\"John.1.1\">Joh 1:1</reference>."
            << "God creates. (1-2)\r\nLight. (3-5)\r\n\r\nVerses 1-2\r\nText Joh 1:1.";
        QTest::newRow("entities and verse marks") << "A &amp; B, ver. #(35), and ver. #(3-5)." << "A & B, ver. 35, and ver. 3-5.";
        // Markup alone must give an empty string and not stray blanks or line ends.
        QTest::newRow("nothing but markup") << "<chapter n=\"1\"/> <div type=\"x-p\"/> " << "";
    }
    void commentText()
    {
        QFETCH(QString, markup);
        QFETCH(QString, expected);
        QCOMPARE(CommentFile::plainText(markup), expected);
    }

    // Slots: module and testament headings, then per book its heading and
    // per chapter the chapter's heading and verses.
    void commentRows()
    {
        // Two books of the "Old Testament": 2 chapters of 1 verse, 1 chapter of 2 verses.
        const auto verses = [](int book, int chapter) {
            // A count of 0 says that there is no such chapter, so book 1 ends after chapter 2.
            if (book == 1) return chapter <= 2 ? 1 : 0;
            if (book == 2) return chapter == 1 ? 2 : 0;
            return 0;
        };
        // Slots 0 and 1 are the module's and the testament's headings. Book 1 takes 2 to 6: its
        // heading, chapter 1 with one verse, chapter 2 with one verse. Book 2 takes 7 to 10: its
        // heading, the chapter's heading and two verses.
        std::vector<QString> ot = {"", "", "Book one.", "", "One one.", "Chapter two whole.", "", "", "Intro two.", "Two a.", ""};
        ot.resize(ot.size() + 37);  // the headings of books 3-39, which have no chapters here
        // Only headings: two at the front and one for each of the 27 books.
        std::vector<QString> nt(2 + 27);
        const auto countOnly = [&](int book, int chapter) { return book <= 2 ? verses(book, chapter) : 0; };
        const auto rows = CommentFile::rows(ot, nt, countOnly);
        // One row for each chapter that has any text; the books without chapters add none.
        QCOMPARE(int(rows.size()), 3);
        // The book's heading text goes to its first chapter, ahead of that chapter's own text. The
        // empty slots between add nothing.
        QCOMPARE(rows[0].comment, QStringLiteral("Book one.One one."));
        QCOMPARE(rows[1].chapter, 2);
        // This text stood in the chapter's heading slot and its verse slot was empty; a chapter
        // without verse comments still gets its row.
        QCOMPARE(rows[1].comment, QStringLiteral("Chapter two whole."));
        QCOMPARE(rows[2].book, 2);
        QCOMPARE(rows[2].comment, QStringLiteral("Intro two.Two a."));
        // A list that does not fit the verse counts is refused.
        ot.pop_back();
        // One slot fewer than the 48 that the counts call for. Reading on regardless could put
        // texts under the wrong chapter.
        QVERIFY_THROWS_EXCEPTION(BuildError, CommentFile::rows(ot, nt, countOnly));
    }
};

QTEST_MAIN(tst_WorksSources)
#include "tst_WorksSources.moc"
