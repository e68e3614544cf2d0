// Save, print, font and colour of the verse pane, with the dialogs answered
// by the test.
#include "CommandsFixture.h"

#include "core/BibleVerses.h"
#include "core/Globals.h"
#include "core/objDatabase.h"
#include "platform/services/CommonDialog.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/services/SettingsStore.h"
#include "reader/frmMain.h"
#include "support/TestEnv.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QtTest>

namespace {
const QString kBadExtension = QStringLiteral("Please enter a value extension (.doc, .rtf, .txt)");

// The pages of a PDF file as Qt's writer writes them; -1 when it is none.
int pdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray pdf = file.readAll();
    if (!pdf.startsWith("%PDF")) return -1;
    // The last part of the pattern refuses "/Type /Pages", the node that groups the pages, so page
    // objects alone are counted. fromLatin1() turns each byte into one character, so binary data
    // in the file cannot upset the search.
    return int(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

// The dialog's two outcomes.
void chosenOrCancelled()
{
    // Adds to the data table that Qt Test is filling at the moment, so it can be called only from
    // a _data function. The font and colour tests share it.
    QTest::addColumn<bool>("chosen");
    QTest::newRow("chosen") << true;
    QTest::newRow("cancelled") << false;
}
}  // namespace

// No real dialog opens: answerDialogs() sets a responder that notes what the command asked for and
// then plays the user. A test sets the answer first, runs the command, and compares the notes and
// the outcome.
class tst_VerseViewCommands : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void save_data();
    void save();
    void saveThatFails_data();
    void saveThatFails();
    void print_data();
    void print();
    void fontStyle_data();
    void fontStyle();
    void fontColor_data();
    void fontColor();

private:
    // The dialog's answer: the callback fills it in; false is a cancel.
    void answerDialogs(std::function<bool(CommonDialog::Kind, CommonDialog&)> answer);

    // Declared before the window and so destroyed after it.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<frmMain> m_main;
    // Dialogs in the order they came up. Comparing the whole list with a single entry also shows
    // that no second dialog followed.
    QList<CommonDialog::Kind> m_kinds;
    // Flags of the same dialogs, index for index with m_kinds. The tests compare m_kinds first,
    // which makes front() valid here.
    QList<int> m_flags;
};

void tst_VerseViewCommands::init()
{
    m_env = std::make_unique<TestEnv>();
    // Braces and the backslash are control signs in RTF. With them in a verse, save() shows that
    // they survive both the RTF and the plain text file.
    QVERIFY(CommandsFixture::writeBible(CommandsFixture::biblesFolder(*m_env) + QStringLiteral("/kjv.mdb"),
                                        QStringLiteral("kjv.mdb"), QStringLiteral("King James Version"),
                                        QStringLiteral("KJV"),
                                        {{{43, 3, 16}, QStringLiteral("For God so loved the world {braces} \\ too")}}));
    m_main = CommandsFixture::startReader(0, 43, 3);
    // Qt Test uses one object for all tests and rows, so the notes of the row before would still
    // be here.
    m_kinds.clear();
    m_flags.clear();
}

void tst_VerseViewCommands::cleanup()
{
    // The responder is static and outlives the test, but it holds `this` and, through the answer,
    // references to the test's local variables. It is taken away before those can be used again.
    CommonDialog::setResponder({});
    m_main.reset();
    m_env.reset();
}

void tst_VerseViewCommands::answerDialogs(std::function<bool(CommonDialog::Kind, CommonDialog&)> answer)
{
    // The answer is copied into the responder and stays valid after this method returns. What it
    // captures by reference lives only as long as the calling test.
    CommonDialog::setResponder([this, answer](CommonDialog::Kind kind, CommonDialog& dialog) {
        m_kinds << kind;
        // Noted before the answer runs, so these are the flags as the command set them.
        m_flags << dialog.Flags;
        return answer(kind, dialog);
    });
}

void tst_VerseViewCommands::save_data()
{
    QTest::addColumn<QString>("name");  // empty: the dialog is cancelled
    QTest::addColumn<int>("format");    // -1: nothing written

    QTest::newRow(".doc") << "verses.doc" << int(rtfRTF);
    QTest::newRow(".RTF in capitals") << "X.RTF" << int(rtfRTF);
    QTest::newRow(".txt") << "x.txt" << int(rtfText);
    QTest::newRow(".TXT in capitals") << "X.TXT" << int(rtfText);
    QTest::newRow("WordPerfect") << "x.wpd" << -1;
    QTest::newRow("no extension") << "verses" << -1;
    QTest::newRow("cancelled") << QString() << -1;
}

void tst_VerseViewCommands::save()
{
    QFETCH(QString, name);
    QFETCH(int, format);
    // An empty name gives an empty path, and the responder below then returns false, which is a
    // cancel.
    const QString path = name.isEmpty() ? QString() : m_env->documentsFolder() + QLatin1Char('/') + name;
    QString filter;
    answerDialogs([&](CommonDialog::Kind, CommonDialog& dialog) {
        filter = dialog.Filter;
        dialog.FileName = path;
        return !path.isEmpty();
    });

    m_main->SaveVerses();

    QCOMPARE(m_kinds, QList<CommonDialog::Kind>{CommonDialog::Kind::Save});
    QCOMPARE(m_flags.front(), int(cdlOFNOverwritePrompt | cdlOFNHideReadOnly));
    QCOMPARE(filter, QStringLiteral("Microsoft Word (*.doc)|*.doc|WordPerfect (*.wpd)|*.wpd|Rich Text (*.rtf)|*.rtf|"
                                    "Plain Text (*.txt)|*.txt"));
    // Rows without a format: the folder must stay empty, so not even an empty file may be created.
    if (format < 0) {
        QCOMPARE(m_env->messages().prompts(), QStringList{kBadExtension});
        QCOMPARE(m_env->messages().boxes().front().style, int(vbOKOnly));
        QVERIFY(QDir(m_env->documentsFolder()).isEmpty());
        return;
    }
    QVERIFY(m_env->messages().prompts().isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    const QString shown = m_main->rtfMain->Text();
    if (format == rtfRTF) {
        // The pane's own RTF with balanced braces, which opens again with the
        // same text.
        QCOMPARE(written, RtfWriter::balanced(m_main->rtfMain->TextRTF()));
        // Braces in the verse text do not disturb this count, as "{braces}" adds one to each side
        // even when written with backslashes.
        QCOMPARE(written.count(u'{'), written.count(u'}'));
        QVERIFY(m_main->rtfMain->TextRTF().endsWith(QString(29, u'}')));
        // Loading into a separate box proves that the file can be read by itself, not merely that
        // it equals a string.
        RichTextBox reopened;
        QVERIFY(reopened.LoadFile(path, rtfRTF));
        QCOMPARE(reopened.Text(), shown);
    } else {
        // One line per verse, the text as shown.
        QVERIFY(!written.startsWith(QStringLiteral("{\\rtf")));
        // The file ends its lines with "\r\n" and the pane with '\r'. Each is split at its own
        // sign, so that the lines can be compared one by one.
        const QStringList lines = written.split(QStringLiteral("\r\n"));
        QCOMPARE(lines, shown.split(QLatin1Char('\r')));
        QVERIFY(lines.size() >= CommandsFixture::kVerses);
        // The blank at the end belongs to the line as shown, and the braces and backslash stand
        // without the escapes of RTF.
        QVERIFY(lines.contains(QStringLiteral("16 For God so loved the world {braces} \\ too ")));
    }
}

void tst_VerseViewCommands::saveThatFails_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("rtf into a folder that does not exist") << "no such folder/verses.rtf";
    QTest::newRow("txt into a folder that does not exist") << "no such folder/verses.txt";
    QTest::newRow("a folder in the file's place") << "taken.doc";
}

void tst_VerseViewCommands::saveThatFails()
{
    QFETCH(QString, name);
    const QString path = m_env->documentsFolder() + QLatin1Char('/') + name;
    // Makes a folder called taken.doc in every row, though one row alone saves to that name.
    // mkpath() also creates the documents folder if needed.
    QVERIFY(QDir().mkpath(m_env->documentsFolder() + QStringLiteral("/taken.doc")));
    answerDialogs([&](CommonDialog::Kind, CommonDialog& dialog) {
        dialog.FileName = path;
        return true;
    });
    m_main->SaveVerses();
    const QStringList prompts = m_env->messages().prompts();
    QCOMPARE(prompts.size(), 1);
    QVERIFY2(prompts.front().startsWith(QStringLiteral("The verses could not be saved to")), qPrintable(prompts.front()));
    QCOMPARE(m_env->messages().boxes().front().icon(), int(vbExclamation));
    // isFile() and not exists(), because in the last row the path does exist, as a folder.
    QVERIFY(!QFileInfo(path).isFile());
    // Nothing half-written is left beside it.
    QCOMPARE(QDir(m_env->documentsFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void tst_VerseViewCommands::print_data()
{
    QTest::addColumn<bool>("selection");
    QTest::addColumn<bool>("printed");

    QTest::newRow("the selection") << true << true;
    QTest::newRow("the whole pane") << false << true;
    QTest::newRow("cancelled") << false << false;
}

void tst_VerseViewCommands::print()
{
    QFETCH(bool, selection);
    QFETCH(bool, printed);
    const QString pdf = m_env->root() + QStringLiteral("/print.pdf");
    answerDialogs([&](CommonDialog::Kind, CommonDialog& dialog) {
        // The printer is set up inside the answer, when the dialog is already open and nothing has
        // been printed. The output goes to a file whose pages can be counted.
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(pdf);
        return printed;
    });
    // A page of 101 verses from John 3:1.
    m_main->showPage(gBibleVerses->GetVerse(1, *gDatabase, 43, 3, 1, 100), true);
    if (selection) {
        const int at = m_main->rtfMain->Text().indexOf(QStringLiteral("For God so loved"));
        // "For God so loved" has 16 characters, the length selected next.
        m_main->rtfMain->setSelStart(at);
        m_main->rtfMain->setSelLength(16);
    }

    m_main->PrintVerses();

    QCOMPARE(m_kinds, QList<CommonDialog::Kind>{CommonDialog::Kind::Print});
    // The selection flag is expected only when text is selected, so the dialog can offer that
    // choice. Adding works like a bitwise or, as the flag is a separate bit.
    QCOMPARE(m_flags.front(), int(cdlPDReturnDC | cdlPDNoPageNums) + (selection ? int(cdlPDSelection) : 0));
    QVERIFY(m_env->messages().prompts().isEmpty());
    if (!printed) {
        QVERIFY(!QFile::exists(pdf));
        return;
    }
    QVERIFY(QFileInfo(pdf).size() > 0);
    // One verse fits one page; the whole chapter takes more.
    const int pages = pdfPages(pdf);
    // The page count shows what was printed: the selection alone would not fill a second page, and
    // 101 verses do not fit on one.
    if (selection) QCOMPARE(pages, 1);
    else QVERIFY2(pages > 1, qPrintable(QString::number(pages)));
}

void tst_VerseViewCommands::fontStyle_data() { chosenOrCancelled(); }

void tst_VerseViewCommands::fontStyle()
{
    QFETCH(bool, chosen);
    // A page shown from John 3:16.
    m_main->showPage(gBibleVerses->GetVerse(1, *gDatabase, 43, 3, 16, 100), true);
    // Copied before the command, which overwrites these globals when a font is chosen.
    const QString oldName = gFontName;
    const int oldSize = gFontSize;
    QString offeredName;
    double offeredSize = 0;
    answerDialogs([&](CommonDialog::Kind, CommonDialog& dialog) {
        // Read before the answer changes them: the dialog has to open with the current font
        // already set.
        offeredName = dialog.FontName;
        offeredSize = dialog.FontSize;
        if (!chosen) return false;
        dialog.FontName = QStringLiteral("DejaVu Sans");
        dialog.FontSize = 14;
        return true;
    });

    m_main->FontStyle();

    QCOMPARE(m_kinds, QList<CommonDialog::Kind>{CommonDialog::Kind::Font});
    QCOMPARE(offeredName, oldName);
    QCOMPARE(offeredSize, double(oldSize));
    QCOMPARE(m_flags.front(), int(cdlCFBoth));
    QCOMPARE(gFontName, chosen ? QStringLiteral("DejaVu Sans") : oldName);
    QCOMPARE(gFontSize, chosen ? 14 : oldSize);
    const QString rtf = m_main->rtfMain->TextRTF();
    // Entry 0 of the RTF font table carries the font's name, so the page was built with the new
    // setting and not just the global changed.
    QVERIFY(rtf.contains(QStringLiteral("{\\f0\\fnil ") + gFontName + QLatin1Char(';')));
    // RTF gives font sizes in half points: 14 points is written \fs28.
    QVERIFY(rtf.contains(QStringLiteral("\\fs") + QString::number(2 * gFontSize)));
    // John 3:16 and the 50 verses after it.
    QCOMPARE(gDatabase->ID().toInt(), CommandsFixture::idOf(43, 3, 16));
    const QStringList lines = m_main->rtfMain->Text().split(QLatin1Char('\r'), Qt::SkipEmptyParts);
    // The page held 101 verses before the command, so 51 lines show that it was built again, after
    // a cancel as well.
    QCOMPARE(lines.size(), 51);
    QVERIFY(lines.front().startsWith(QStringLiteral("John 3:16 ")));
}

void tst_VerseViewCommands::fontColor_data() { chosenOrCancelled(); }

void tst_VerseViewCommands::fontColor()
{
    QFETCH(bool, chosen);
    // The colour is red + 256 * green + 65536 * blue. 160 * 65536 = 10485760, the plain blue of
    // the cancelled row's table entry.
    QCOMPARE(gFontColorLong, 10485760);
    // No colour has this value, so a dialog that was not asked, or a colour not set beforehand,
    // shows in the comparison below.
    long offered = -1;
    answerDialogs([&](CommonDialog::Kind, CommonDialog& dialog) {
        offered = dialog.Color;
        if (!chosen) return false;
        dialog.Color = 0x00c080;  // red 128, green 192, blue 0
        return true;
    });

    m_main->FontColor();

    QCOMPARE(m_kinds, QList<CommonDialog::Kind>{CommonDialog::Kind::Color});
    QCOMPARE(offered, 10485760L);
    const qint32 expected = chosen ? 0x00c080 : 10485760;
    QCOMPARE(gFontColorLong, expected);
    // Written at once, not only when the program closes.
    SettingsStore::reload();
    // Reads the stored setting after the reload, as text, so that the value still held in
    // gFontColorLong cannot hide a missing write.
    QCOMPARE(GetSetting(QStringLiteral("options"), QStringLiteral("FontColorLong")), QString::number(expected));
    // Entry 0 of the colour table is the one checked. For 0x00c080 the low byte 0x80 is red 128,
    // 0xc0 is green 192 and the top byte is blue 0.
    const QString entry0 = chosen ? QStringLiteral("{\\colortbl\\red128\\green192\\blue0;")
                                  : QStringLiteral("{\\colortbl\\red0\\green0\\blue160;");
    QVERIFY(m_main->rtfMain->TextRTF().contains(entry0));

    // The next start shows the verses in that colour.
    m_main.reset();
    m_main = CommandsFixture::startReader(0, 43, 3);
    QCOMPARE(gFontColorLong, expected);
    QVERIFY(m_main->rtfMain->TextRTF().contains(entry0));
}

QTEST_MAIN(tst_VerseViewCommands)
#include "tst_VerseViewCommands.moc"
