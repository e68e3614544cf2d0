// The rich-text box as the reading panes use it.
#include "RtfFixtures.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/Twips.h"
#include "support/TestEnv.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QtTest>

namespace {

const QString kGen1 = QStringLiteral("In the beginning God created the heaven and the earth.");
const QString kGen2 = QStringLiteral("And the earth was without form, and void; and darkness was upon the face of the deep.");
const QString kGen3 = QStringLiteral("And God said, Let there be light: and there was light.");

QString genesisPage()
{
    return rtffixture::versePage({{QStringLiteral("Genesis"), 1, 1, kGen1, 0, 0, 0, QString()},
                                  {QStringLiteral("Genesis"), 1, 2, kGen2, 0, 0, 0, QString()},
                                  {QStringLiteral("Genesis"), 1, 3, kGen3, 0, 0, 0, QString()}});
}

// The text of the page: one line per verse, each ended by a carriage return.
QString genesisText()
{
    return QStringLiteral("Genesis 1:1 ") + kGen1 + QStringLiteral(" \r2 ") + kGen2 + QStringLiteral(" \r3 ") + kGen3
           + QStringLiteral(" \r");
}

// Greek chapter as the Greek store writes it: reference in the undeclared
// font 1, the verse text in font 4.
QString greekPage()
{
    return rtffixture::prolog()
           + QStringLiteral("\\plain\\f1\\fs22\\b John 1:1 \\b0 \\cf1  \\plain\\f4 en arxh hn o logos\\cf0\\f0\\par"
                            "\\plain\\f1\\fs22\\b John 1:2 \\b0 \\cf1  \\plain\\f4 outos hn en arxh pros ton qeon\\cf0\\f0\\par"
                            "\\plain\\cf0")
           + QString(22, u'}');
}

int positionOf(const RichTextBox& box, const QString& text) { return int(box.Text().indexOf(text)); }

}  // namespace

class tst_RichTextBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Twips::setDpiForTests(96); }

    void assignedRtfComesBack()
    {
        RichTextBox box;
        box.setReadOnly(true);
        QSignalSpy changed(&box, &RichTextBox::changed);
        const QString page = genesisPage();
        box.setTextRTF(page);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(box.TextRTF(), page);
        QCOMPARE(box.Text(), genesisText());
        QCOMPARE(box.Text().split(u'\r').size(), 4);  // three verse lines and the empty end
        QVERIFY(!box.Text().contains(u'\n'));
        QCOMPARE(box.SelStart(), 0);
        QCOMPARE(box.SelLength(), 0);

        // A window marks hits in the RTF it reads back and assigns it again.
        QString marked = box.TextRTF();
        marked.replace(QStringLiteral("light"), QStringLiteral("\\b\\cf2 light\\b0\\cf0 "));
        box.setTextRTF(marked);
        QCOMPARE(box.TextRTF(), marked);
        QCOMPARE(box.Text(), genesisText());
        QTextCursor c(box.document());
        c.setPosition(positionOf(box, QStringLiteral("light")) + 1);
        QCOMPARE(c.charFormat().fontWeight(), int(QFont::Bold));
        QCOMPARE(c.charFormat().foreground().color(), QColor(0, 0, 255));
    }

    void plainTextAssignment()
    {
        RichTextBox box;
        box.setFontName(QStringLiteral("Serif"));
        box.setFontSize(14);
        box.setText(QStringLiteral("Genesis  Chapter  1\r\nIn the beginning\r\n\r\nend"));
        QCOMPARE(box.Text(), QStringLiteral("Genesis  Chapter  1\rIn the beginning\r\rend"));
        QCOMPARE(box.document()->defaultFont().pointSizeF(), 14.0);
        // Its RTF is written from the text and reads back to it.
        const QString rtf = box.TextRTF();
        QVERIFY(rtf.startsWith(QStringLiteral("{\\rtf1")));
        RichTextBox other;
        other.setTextRTF(rtf);
        QCOMPARE(other.Text(), box.Text());
        // Text that isn't RTF, assigned as RTF, shows as plain text.
        other.setTextRTF(QStringLiteral("None Found"));
        QCOMPARE(other.Text(), QStringLiteral("None Found"));
        other.setTextRTF(QString());
        QCOMPARE(other.Text(), QString());
    }

    void editedTextWritesRtf()
    {
        RichTextBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QString page = genesisPage();
        box.setTextRTF(page);
        QSignalSpy changed(&box, &RichTextBox::changed);
        box.setSelStart(positionOf(box, QStringLiteral("God created")));
        QTest::keyClicks(&box, QStringLiteral("{x} "));
        QCOMPARE(changed.count(), 4);
        QString expected = genesisText();
        expected.insert(expected.indexOf(QStringLiteral("God created")), QStringLiteral("{x} "));
        QCOMPARE(box.Text(), expected);

        const QString written = box.TextRTF();
        QVERIFY(written != page);
        RichTextBox back;
        back.setTextRTF(written);
        QCOMPARE(back.Text(), expected);
        // The references are still bold, the verse text in the text colour,
        // the paragraphs still hanging.
        for (const QString& probe : {QStringLiteral("Genesis 1:1"), QStringLiteral("2 And"), QStringLiteral("{x}")}) {
            QTextCursor a(box.document()), b(back.document());
            a.setPosition(positionOf(box, probe) + 1);
            b.setPosition(positionOf(back, probe) + 1);
            QCOMPARE(b.charFormat().fontWeight(), a.charFormat().fontWeight());
            QCOMPARE(b.charFormat().foreground(), a.charFormat().foreground());
            QCOMPARE(b.charFormat().fontPointSize(), 11.0);
            QCOMPARE(b.block().blockFormat().leftMargin(), a.block().blockFormat().leftMargin());
            QCOMPARE(b.block().blockFormat().textIndent(), a.block().blockFormat().textIndent());
        }
        QTextCursor verse(back.document());
        verse.setPosition(positionOf(back, QStringLiteral("beginning")));
        QCOMPARE(verse.charFormat().foreground().color(), QColor(0, 0, 160));
        QCOMPARE(verse.block().blockFormat().textIndent(), -90 / Twips::perPixel());
    }

    void selection()
    {
        RichTextBox box;
        box.setTextRTF(genesisPage());
        QSignalSpy selChange(&box, &RichTextBox::selChange);
        const int inVerse1 = positionOf(box, QStringLiteral("the earth."));
        box.setSelStart(inVerse1);
        box.setSelLength(int(QStringLiteral("the earth.").size()));
        QCOMPARE(box.SelStart(), inVerse1);
        QCOMPARE(box.SelText(), QStringLiteral("the earth."));
        QVERIFY(selChange.count() >= 1);
        // Across two verses the selection holds the carriage return.
        box.setSelLength(20);
        QCOMPARE(box.SelText(), QStringLiteral("the earth. \r2 And th"));
        QVERIFY(box.SelText().contains(QChar(13)));
        // Setting the start drops the selection; values stay within the text.
        box.setSelStart(5);
        QCOMPARE(box.SelLength(), 0);
        box.setSelStart(100000);
        QCOMPARE(box.SelStart(), int(box.Text().size()));
        box.setSelStart(-3);
        QCOMPARE(box.SelStart(), 0);
        box.setSelLength(100000);
        QCOMPARE(box.SelText(), box.Text());
        box.setSelLength(-1);
        QCOMPARE(box.SelLength(), 0);
    }

    // The word under the caret as a look-up selects it, and the rest of a
    // verse as "highlight till end of verse" does.
    void spanAndUpTo_data()
    {
        QTest::addColumn<QString>("caretBefore");  // the caret is put in front of this text
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("selected");
        QTest::newRow("inside a word before a comma") << "form, and" << 2 << "form";
        QTest::newRow("at the start of a word") << "darkness" << 0 << "darkness";
        QTest::newRow("at the end of a word") << "void;" << 4 << "void";
        QTest::newRow("between two delimiters") << ": and" << 1 << "";
        QTest::newRow("last word of the text") << "light. \r" << 3 << "light";
    }
    void spanAndUpTo()
    {
        QFETCH(QString, caretBefore);
        QFETCH(int, offset);
        QFETCH(QString, selected);
        RichTextBox box;
        box.setTextRTF(genesisPage());
        const QString delimitersBack = QStringLiteral(" .?!:,;\"");
        const QString delimitersForward = QStringLiteral(" .?!:;,\"");
        box.setSelStart(int(box.Text().lastIndexOf(caretBefore)) + offset);
        box.UpTo(delimitersBack, false, false);
        QCOMPARE(box.SelLength(), 0);
        box.Span(delimitersForward, true, true);
        QCOMPARE(box.SelText(), selected);
    }
    void spanToEndOfLine()
    {
        RichTextBox box;
        box.setTextRTF(genesisPage());
        const int caret = positionOf(box, QStringLiteral("created"));
        box.setSelStart(caret);
        box.Span(QStringLiteral("\r"), true, true);
        QCOMPARE(box.SelText(), QStringLiteral("created the heaven and the earth. "));
        // Forward span stops at once on a character outside the set.
        box.Span(QStringLiteral("\r"), true, true);
        QCOMPARE(box.SelLength(), int(QStringLiteral("created the heaven and the earth. ").size()));
        // Backward span moves the start.
        box.Span(QStringLiteral("abcdefghijklmnopqrstuvwxyzIG "), false, false);
        QCOMPARE(box.SelStart(), positionOf(box, QStringLiteral("In the")) - 1);  // stops after ":1"
        // UpTo forward stops before the set; without it, at the end.
        box.setSelStart(caret);
        box.UpTo(QStringLiteral("."), true, false);
        QCOMPARE(box.SelStart(), positionOf(box, QStringLiteral(". \r2")));
        box.UpTo(QStringLiteral("#"), true, false);
        QCOMPARE(box.SelStart(), int(box.Text().size()));
        box.UpTo(QStringLiteral("#"), false, false);
        QCOMPARE(box.SelStart(), 0);
        box.UpTo(QStringLiteral("G"), true, true);  // negate: up to the first character not in the set
        QCOMPARE(box.SelStart(), 1);
    }

    void rightClickPutsCaretAtTheWord()
    {
        RichTextBox box;
        box.setReadOnly(true);
        box.resize(700, 300);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setTextRTF(genesisPage());
        QSignalSpy down(&box, &RichTextBox::mouseDown);
        QSignalSpy up(&box, &RichTextBox::mouseUp);
        const int inside = positionOf(box, QStringLiteral("beginning")) + 4;
        QTextCursor c(box.document());
        c.setPosition(inside);
        const QRect caret = box.cursorRect(c);
        QTest::mouseClick(box.viewport(), Qt::RightButton, {}, caret.center() + QPoint(1, 0));
        QCOMPARE(box.SelStart(), inside);
        QCOMPARE(down.count(), 1);
        QCOMPARE(up.count(), 1);
        QCOMPARE(up.first().at(0).value<Qt::MouseButton>(), Qt::RightButton);
        QCOMPARE(up.first().at(2).toPoint(), caret.center() + QPoint(1, 0));  // where the menu pops up
        box.UpTo(QStringLiteral(" .?!:,;\""), false, false);
        box.Span(QStringLiteral(" .?!:;,\""), true, true);
        QCOMPARE(box.SelText(), QStringLiteral("beginning"));

        // With text selected, a right click elsewhere leaves the selection.
        c.setPosition(positionOf(box, QStringLiteral("darkness")));
        QTest::mouseClick(box.viewport(), Qt::RightButton, {}, box.cursorRect(c).center());
        QCOMPARE(box.SelText(), QStringLiteral("beginning"));
        // A left click moves the caret and drops the selection.
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, box.cursorRect(c).center() + QPoint(1, 0));
        QCOMPARE(box.SelLength(), 0);
        QCOMPARE(box.SelStart(), positionOf(box, QStringLiteral("darkness")));
    }

    void find_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("options");
        QTest::addColumn<QString>("before");  // the hit is the first occurrence of what after this text; empty: none
        QTest::newRow("ignores case") << "GOD" << -1 << -1 << 0 << "beginning ";
        QTest::newRow("match case") << "And" << -1 << -1 << int(rtfMatchCase) << "\r2 ";
        QTest::newRow("match case, none") << "EARTH" << -1 << -1 << int(rtfMatchCase) << QString();
        QTest::newRow("from a start") << "earth" << 61 << -1 << 0 << "2 And the ";
        QTest::newRow("within start and end") << "light" << 0 << 150 << 0 << QString();
        QTest::newRow("whole word") << "the" << 10 << -1 << int(rtfWholeWord) << "Genesis 1:1 In ";
        QTest::newRow("whole word skips parts of words") << "dark" << -1 << -1 << int(rtfWholeWord) << QString();
        QTest::newRow("across a verse end") << ". \r2" << -1 << -1 << 0 << "the earth";
        QTest::newRow("empty text") << "" << -1 << -1 << 0 << QString();
    }
    void find()
    {
        QFETCH(QString, what);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, options);
        QFETCH(QString, before);
        RichTextBox box;
        box.setTextRTF(genesisPage());
        const int found = box.Find(what, start, end, options);
        if (before.isEmpty()) {
            QCOMPARE(found, -1);
            QCOMPARE(box.SelLength(), 0);
            return;
        }
        const int expected = int(box.Text().indexOf(before)) + int(before.size());
        QCOMPARE(found, expected);
        QCOMPARE(box.SelStart(), expected);
        QCOMPARE(box.SelLength(), int(what.size()));
    }
    void findFromTheCaretAndWithoutHighlight()
    {
        RichTextBox box;
        box.setTextRTF(genesisPage());
        const int first = box.Find(QStringLiteral("light"));
        QVERIFY(first > 0);
        box.setSelStart(first + 1);
        const int second = box.Find(QStringLiteral("light"));
        QCOMPARE(second, int(box.Text().lastIndexOf(QStringLiteral("light"))));
        box.setSelStart(0);
        QCOMPARE(box.Find(QStringLiteral("light"), -1, -1, rtfNoHighlight), first);
        QCOMPARE(box.SelStart(), 0);
        QCOMPARE(box.SelLength(), 0);
    }

    // The Greek pane shows Greek letters; its text, selection and search
    // stay in the Latin letters.
    void greekPane()
    {
        RichTextBox box;
        box.setTextRTF(greekPage());
        QCOMPARE(box.Text(), QStringLiteral("John 1:1  en arxh hn o logos\rJohn 1:2  outos hn en arxh pros ton qeon\r"));
        QVERIFY(box.toPlainText().contains(QStringLiteral("εν αρχη ην ο λογος")));
        QVERIFY(box.toPlainText().contains(QStringLiteral("ουτος ην εν αρχη προς τον θεον")));
        QVERIFY(box.toPlainText().contains(QStringLiteral("John 1:2")));
        // The window marks the hits in the RTF, then finds the text.
        QString marked = box.TextRTF();
        marked.replace(QStringLiteral("arxh"), QStringLiteral("\\b\\ul\\red arxh\\ulnone\\b0 "));
        box.setTextRTF(marked);
        const int hit = box.Find(QStringLiteral("arxh"));
        QCOMPARE(hit, positionOf(box, QStringLiteral("arxh")));
        QCOMPARE(box.SelText(), QStringLiteral("arxh"));
        QCOMPARE(box.textCursor().selectedText(), QStringLiteral("αρχη"));
        QTextCursor c(box.document());
        c.setPosition(hit + 1);
        QVERIFY(c.charFormat().fontUnderline());
        QCOMPARE(box.Find(QStringLiteral("ARXH"), hit + 1), positionOf(box, QStringLiteral("en arxh pros")) + 3);

        // Plain text in a box set in the Greek font shows as Greek as well.
        RichTextBox field;
        field.setFontName(QStringLiteral("DIDIradu"));
        field.setText(QStringLiteral("logos"));
        QCOMPARE(field.toPlainText(), QStringLiteral("λογος"));
        QCOMPARE(field.Text(), QStringLiteral("logos"));
    }

    // Typing into Greek text of an editable box gives Greek letters; σ and
    // ς follow the word ends.
    void typingGreek()
    {
        RichTextBox box;
        box.setTextRTF(greekPage());
        box.setSelStart(positionOf(box, QStringLiteral("logos")) + 4);  // before the final s
        QTest::keyClicks(&box, QStringLiteral("s"));
        box.setSelStart(positionOf(box, QStringLiteral("arxh hn o")) + 2);
        QTest::keyClicks(&box, QStringLiteral("s"));
        QCOMPARE(box.Text().section(u'\r', 0, 0), QStringLiteral("John 1:1  en arsxh hn o logoss"));
        QVERIFY(box.toPlainText().startsWith(QStringLiteral("John 1:1  εν αρσχη ην ο λογοσς")));
        // A word typed on at its end turns its ς into σ; Latin text stays Latin.
        box.setSelStart(positionOf(box, QStringLiteral("logoss")) + 6);
        QTest::keyClicks(&box, QStringLiteral("kai"));
        QVERIFY(box.toPlainText().startsWith(QStringLiteral("John 1:1  εν αρσχη ην ο λογοσσκαι")));
        box.setSelStart(2);
        QTest::keyClicks(&box, QStringLiteral("s"));
        QVERIFY(box.toPlainText().startsWith(QStringLiteral("Josh")));
        // What was typed is written and read back as Greek text.
        RichTextBox back;
        back.setTextRTF(box.TextRTF());
        QCOMPARE(back.Text(), box.Text());
        QCOMPARE(back.toPlainText(), box.toPlainText());
    }

    void saveAndLoad()
    {
        TestEnv env;
        RichTextBox box;
        box.setTextRTF(genesisPage() + QStringLiteral(" é"));
        const QString rtfPath = env.documentsFolder() + QStringLiteral("/verses.doc");
        const QString txtPath = env.documentsFolder() + QStringLiteral("/verses.txt");
        QVERIFY(box.SaveFile(rtfPath));
        QVERIFY(box.SaveFile(txtPath, rtfText));

        QFile rtf(rtfPath);
        QVERIFY(rtf.open(QIODevice::ReadOnly));
        const QByteArray rtfBytes = rtf.readAll();
        QVERIFY(rtfBytes.startsWith("{\\rtf1\\ansi\\deff0"));
        // What was assigned, with balanced braces: the surplus closing braces
        // and what follows them are left out.
        QCOMPARE(rtfBytes.count('{'), rtfBytes.count('}'));
        QVERIFY(rtfBytes.endsWith("}"));
        QVERIFY(!rtfBytes.contains("\\u233?"));
        QFile txt(txtPath);
        QVERIFY(txt.open(QIODevice::ReadOnly));
        QString expected = genesisText();
        expected.replace(QStringLiteral("\r"), QStringLiteral("\r\n"));
        QCOMPARE(QString::fromUtf8(txt.readAll()), expected);  // one line per verse

        RichTextBox loaded;
        QVERIFY(loaded.LoadFile(rtfPath));
        QCOMPARE(loaded.Text(), box.Text());
        QVERIFY(loaded.LoadFile(txtPath, rtfText));
        QCOMPARE(loaded.Text(), box.Text());
        // A plain-text file is no RTF; a missing file can't be read; neither
        // changes what the box shows.
        QVERIFY(!loaded.LoadFile(txtPath, rtfRTF));
        QVERIFY(!loaded.LoadFile(env.documentsFolder() + QStringLiteral("/missing.rtf")));
        QCOMPARE(loaded.Text(), box.Text());
        // A byte-order mark before "{\rtf" is passed over.
        const QString bomPath = env.documentsFolder() + QStringLiteral("/bom.rtf");
        QFile bom(bomPath);
        QVERIFY(bom.open(QIODevice::WriteOnly));
        bom.write("\xEF\xBB\xBF{\\rtf1\\ansi caf\\'e9}");
        bom.close();
        QVERIFY(loaded.LoadFile(bomPath));
        QCOMPARE(loaded.Text(), QStringLiteral("café"));
        QVERIFY(!box.SaveFile(env.documentsFolder() + QStringLiteral("/no such folder/x.rtf")));
    }

    void printSelectionToPdf()
    {
        TestEnv env;
        RichTextBox box;
        std::vector<rtffixture::Verse> verses;
        for (int v = 1; v <= 150; ++v) verses.push_back({QStringLiteral("Psalms"), 119, v, kGen2, 0, 0, 0, QString()});
        box.setTextRTF(rtffixture::versePage(verses));
        auto print = [&](const QString& name) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(env.documentsFolder() + u'/' + name);
            if (!box.SelPrint(&printer)) return QByteArray();
            QFile f(printer.outputFileName());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray whole = print(QStringLiteral("whole.pdf"));
        QVERIFY(whole.startsWith("%PDF"));
        box.setSelStart(positionOf(box, QStringLiteral("119:1")));
        box.setSelLength(40);
        const QByteArray selection = print(QStringLiteral("selection.pdf"));
        QVERIFY(selection.startsWith("%PDF"));
        // 150 verses fill several pages, the selection one.
        auto pages = [](const QByteArray& pdf) {
            return int(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
        };
        QVERIFY2(pages(whole) > 1, qPrintable(QString::number(pages(whole))));
        QCOMPARE(pages(selection), 1);
        QVERIFY(!box.SelPrint(nullptr));
    }

    // Copying gives other programs RTF and the Latin letters; pasting RTF
    // into an editable box keeps its formats.
    void clipboard()
    {
        RichTextBox source;
        source.setReadOnly(true);
        source.setTextRTF(greekPage());
        source.setSelStart(positionOf(source, QStringLiteral("John 1:1")));
        source.setSelLength(int(QStringLiteral("John 1:1  en arxh").size()));
        source.copy();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QCOMPARE(data->text(), QStringLiteral("John 1:1  en arxh"));
        QVERIFY(data->data(QStringLiteral("text/rtf")).startsWith("{\\rtf1"));

        RichTextBox target;
        target.setText(QStringLiteral("note: "));
        target.setSelStart(6);
        target.paste();
        QCOMPARE(target.Text(), QStringLiteral("note: John 1:1  en arxh"));
        QVERIFY(target.toPlainText().endsWith(QStringLiteral("εν αρχη")));
        QTextCursor c(target.document());
        c.setPosition(positionOf(target, QStringLiteral("John")) + 1);
        QCOMPARE(c.charFormat().fontWeight(), int(QFont::Bold));

        // Plain text pastes as text; a read-only box takes nothing.
        auto* plain = new QMimeData;
        plain->setText(QStringLiteral("a\r\nb"));
        QGuiApplication::clipboard()->setMimeData(plain);
        target.setSelStart(0);
        target.paste();
        QVERIFY(target.Text().startsWith(QStringLiteral("a\rbnote: ")));
        source.paste();
        QVERIFY(!source.Text().contains(QStringLiteral("a\rb")));
    }

    void newTextShowsFromTheTop_data()
    {
        QTest::addColumn<bool>("rtf");
        QTest::newRow("RTF") << true;
        QTest::newRow("plain text") << false;
    }

    // A new text shows from its first line with the caret there, in a shown
    // box scrolled down before and in a box filled while hidden.
    void newTextShowsFromTheTop()
    {
        QFETCH(bool, rtf);
        std::vector<rtffixture::Verse> verses;
        QStringList lines;
        for (int v = 1; v <= 120; ++v) {
            verses.push_back({QStringLiteral("Genesis"), 1, v, kGen1, 0, 0, 0, QString()});
            lines << QStringLiteral("%1 %2").arg(v).arg(kGen1);
        }
        const QString page = rtf ? rtffixture::versePage(verses) : lines.join(QStringLiteral("\r\n"));
        auto assign = [&](RichTextBox& box) { rtf ? box.setTextRTF(page) : box.setText(page); };
        auto showsTheTop = [](RichTextBox& box) {
            const QRect first = box.cursorRect(QTextCursor(box.document()));
            return box.verticalScrollBar()->value() == 0 && box.horizontalScrollBar()->value() == 0
                   && box.SelStart() == 0 && box.SelLength() == 0 && first.top() >= 0
                   && first.bottom() < box.viewport()->height();
        };

        RichTextBox box;
        box.setReadOnly(true);
        box.resize(320, 200);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        assign(box);
        QVERIFY(box.verticalScrollBar()->maximum() > 0);
        QCOMPARE(box.verticalScrollBar()->value(), 0);
        QVERIFY(showsTheTop(box));

        box.setSelStart(int(box.Text().size()) - 1);
        box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum());
        QVERIFY(box.verticalScrollBar()->value() > 0);
        assign(box);
        QCOMPARE(box.verticalScrollBar()->value(), 0);
        QVERIFY(showsTheTop(box));

        // A pane filled before its window is shown and has given it a size.
        QWidget window;
        auto* pane = new RichTextBox(&window);
        pane->setReadOnly(true);
        pane->setGeometry(0, 0, 0, 0);
        assign(*pane);
        window.resize(320, 200);
        pane->setGeometry(0, 0, 320, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(pane->verticalScrollBar()->value(), 0);
        QVERIFY(showsTheTop(*pane));
    }

    void readOnlyKeepsCaretAndKeyboardSelection()
    {
        RichTextBox box;
        box.setReadOnly(true);
        QVERIFY(box.isReadOnly());
        QVERIFY(box.textInteractionFlags() & Qt::TextSelectableByKeyboard);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setTextRTF(genesisPage());
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(&box, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(box.SelText(), QStringLiteral("Ge"));
        QTest::keyClicks(&box, QStringLiteral("xyz"));
        QCOMPARE(box.Text(), genesisText());
    }
};

QTEST_MAIN(tst_RichTextBox)
#include "tst_RichTextBox.moc"
