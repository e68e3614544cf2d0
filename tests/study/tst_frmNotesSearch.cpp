// The notes search on a small Bible of our own: the list and its keys, Find
// Next from the item after the selected one without wrapping, sorting by a
// clicked column, Go to Verse's guards and the export of all notes in
// table order.
#include "NotesFixture.h"
#include "core/Globals.h"
#include "core/objDatabase.h"
#include "platform/controls/ListView.h"
#include "platform/controls/StatusBar.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/MessageService.h"
#include "platform/services/WindowActivation.h"
#include "study/NotesExport.h"
#include "study/frmNotesSearch.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace {
// Reads the rows by position, so the result follows the order on display. After a sort it gives
// the sorted keys, for instance 3X, 1X, 2X.
QStringList keysInOrder(const ListView* list)
{
    QStringList keys;
    for (int i = 0; i < list->itemCount(); ++i) keys << ListView::itemKey(list->itemAt(i));
    return keys;
}

// A file that can't be opened reads as "<missing>", so a test can tell it from an empty file. It
// is opened without the text flag, which keeps every "\r\n" as it stands on disk.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A search text as a message quotes it: 60 characters at most, then "…".
QString quoted(const QString& text) { return text.size() > 60 ? text.left(60) + QChar(0x2026) : text; }

// Builds the whole prompt, since the tests compare it exactly, "<more>" included. A text of 60
// characters is quoted in full. One of 61 is cut to 60 and gets the "…".
QString noMatch(const QString& text)
{
    return QStringLiteral("The search starts down from the first highlighted item, and no <more> note contained the "
                          "text, '")
           + quoted(text) + QLatin1Char('\'');
}

// Answers the save dialog with a file name (empty: cancels), and records it.
struct SaveDialog {
    QString answer;
    int shown = 0;
    // Holds copies of what the dialog was given when it was shown, so the tests can still check
    // them after the save has finished.
    CommonDialog seen{nullptr};
    SaveDialog(const QString& name) : answer(name)
    {
        // The responder keeps a pointer to this object, so the object must stay in place for as
        // long as the responder is set. A second SaveDialog replaces the first one's responder.
        CommonDialog::setResponder([this](CommonDialog::Kind kind, CommonDialog& d) {
            // Other kinds of dialog are not answered here and don't count in shown.
            if (kind != CommonDialog::Kind::Save) return false;
            ++shown;
            seen.DialogTitle = d.DialogTitle;
            seen.DefaultExt = d.DefaultExt;
            seen.Filter = d.Filter;
            seen.Flags = d.Flags;
            seen.InitDir = d.InitDir;
            d.FileName = answer;
            // False with an empty name plays the user's cancel. FileName has been set to the empty
            // name by then.
            return !answer.isEmpty();
        });
    }
    // Removes the responder before its pointer goes stale. It clears whichever responder is set,
    // so two of these should not overlap. The tests that need several give each its own block.
    ~SaveDialog() { CommonDialog::setResponder({}); }
};
}  // namespace

// Qt Test runs each private slot as a test, except those ending in "_data", which supply the rows
// for the slot of the same name. Every test builds its own NotesFixture before its window, so the
// window is destroyed first and the fixture last.
class tst_frmNotesSearch : public QObject {
    Q_OBJECT
private slots:
    void theListHoldsEveryNoteInTableOrder();
    void withoutNotes();
    void findNext_data();
    void findNext();
    void sortingLeavesTheExportInTableOrder();
    void theExportsLineFormat();
    void anExportThatFailsOrIsCancelled();
    void goToVerseGuards_data();
    void goToVerseGuards();
    void exitAndEscClose_data();
    void exitAndEscClose();
};

void tst_frmNotesSearch::theListHoldsEveryNoteInTableOrder()
{
    NotesFixture f;
    // The IDs are added out of numeric order, and the order expected below is read from the table,
    // not assumed. The third note shows that an apostrophe and double quotes come through storing
    // and listing unchanged.
    QVERIFY(f.addNotes({{120, QStringLiteral("in John"), QStringLiteral("John 3:18")},
                        {1, QStringLiteral("first"), QStringLiteral("Genesis 1:1")},
                        {5, QStringLiteral("it's \"fifth\""), QStringLiteral("Genesis 1:5")}}));
    frmNotesSearch s;
    QCOMPARE(s.windowTitle(), QStringLiteral("Search Your Notes"));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The product is cut to a whole number, not rounded. A screen of 1366 by 768 gives 1024.5 and
    // 499.2, so the window must be 1024 by 499.
    QCOMPARE(s.width(), int(screen.width() * 0.75));
    QCOMPARE(s.height(), int(screen.height() * 0.65));
    QCOMPARE(s.sbStatus->panelText(1), QStringLiteral("Notes Searcher"));
    QCOMPARE(s.lstNotes->itemCount(), 0);  // filled when the window opens
    s.show();
    // The order of gDatabase's note set, which is the table's order.
    QStringList expectedKeys;
    QStringList titles;
    QStringList texts;
    for (gDatabase->rsNote->MoveFirst(); !gDatabase->rsNote->Eof(); gDatabase->rsNote->MoveNext()) {
        // An item's key is the note's ID with an "X" after it, so note 120 is "120X".
        expectedKeys << gDatabase->rsNote->Field(QStringLiteral("ID")).toString() + QLatin1Char('X');
        titles << gDatabase->rsNote->Field(QStringLiteral("Title")).toString();
        // The texts carry a trailing space in NoteTexts but the titles carry none in NoteTitles.
        // In the list's cells both have one, as the checks of subItem below show.
        texts << gDatabase->rsNote->Field(QStringLiteral("Note")).toString() + QLatin1Char(' ');
    }
    // Makes sure the loop found the notes. Without it, two empty lists would compare equal and the
    // next checks would prove nothing.
    QCOMPARE(expectedKeys.size(), 3);
    QCOMPARE(keysInOrder(s.lstNotes), expectedKeys);
    QCOMPARE(s.NoteTitles, titles);
    QCOMPARE(s.NoteTexts, texts);
    QTreeWidgetItem* first = s.lstNotes->findItem(QStringLiteral("1X"));
    QVERIFY(first);
    QCOMPARE(ListView::subItem(first, 0), QStringLiteral("Genesis 1:1 "));
    QCOMPARE(ListView::subItem(first, 1), QStringLiteral("first "));
    QCOMPARE(ListView::subItem(s.lstNotes->findItem(QStringLiteral("5X")), 1), QStringLiteral("it's \"fifth\" "));
    // Opening the window selects the first row. Tests that need no selection therefore have to
    // clear it themselves.
    QCOMPARE(s.lstNotes->selectedItem(), s.lstNotes->itemAt(0));
    const QStringList keys = {"verse", "note", "b", "c", "v", "id"};
    const QStringList headers = {"Verse", "Note", "book", "chapter", "verse", "id"};
    for (int c = 0; c < 6; ++c) {
        QCOMPARE(s.lstNotes->columnKey(c), keys[c]);
        QCOMPARE(s.lstNotes->headerItem()->text(c), headers[c]);
    }
    // Filled once: a return to the window adds nothing.
    WindowActivation::simulateReturn(&s);
    QCOMPARE(s.lstNotes->itemCount(), 3);
}

void tst_frmNotesSearch::withoutNotes()
{
    NotesFixture f;
    frmNotesSearch s;
    s.show();
    QCOMPARE(s.lstNotes->itemCount(), 0);
    QVERIFY(!s.lstNotes->selectedItem());
    s.txtFind->setText(QStringLiteral("x"));
    s.FindNote();
    QCOMPARE(f.env.messages().prompts(), QStringList{noMatch(QStringLiteral("x"))});
    s.cmdGoto->click();
    QVERIFY(s.isVisible());
    const QString file = f.env.documentsFolder() + QStringLiteral("/none.txt");
    SaveDialog dialog(file);
    s.cmdSave->click();
    // Exporting no notes still creates the file, with nothing in it. A file that was never written
    // would read as "<missing>" and fail here.
    QCOMPARE(fileBytes(file), QByteArray());
}

void tst_frmNotesSearch::findNext_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selectedBefore");  // -1: nothing selected
    // After a miss the selection goes to the first item, wherever it stood before, so every missed
    // row expects 0.
    QTest::addColumn<int>("selectedAfter");
    QTest::addColumn<bool>("missed");
    // Notes, in order: "Love one another", "peace be with you", "joy".
    QTest::newRow("the selected item is passed over") << "love" << 0 << 0 << true;
    QTest::newRow("nothing selected: from the first") << "love" << -1 << 0 << false;
    QTest::newRow("case ignored") << "JOY" << 0 << 2 << false;
    // Items 0 and 1 both contain an "e". The search begins after the selected item 0, so it stops
    // at item 1.
    QTest::newRow("the next match") << "e" << 0 << 1 << false;
    // Only "joy" is left after item 1, and it has no "e". Its verse, "Genesis 1:3", does have one,
    // so the miss also shows that the verse column isn't searched.
    QTest::newRow("no wrapping") << "e" << 1 << 0 << true;
    QTest::newRow("from the last item") << "joy" << 2 << 0 << true;
    // Taken as a wildcard, "*" would match the first note and no message would appear.
    QTest::newRow("wildcards are plain text") << "*" << -1 << 0 << true;
    QTest::newRow("a bracket is plain text") << "[" << -1 << 0 << true;
    QTest::newRow("100,000 characters, quoted briefly") << QString(100000, QLatin1Char('q')) << -1 << 0 << true;
}

void tst_frmNotesSearch::findNext()
{
    QFETCH(QString, text);
    QFETCH(int, selectedBefore);
    QFETCH(int, selectedAfter);
    QFETCH(bool, missed);
    NotesFixture f;
    QVERIFY(f.addNotes({{1, QStringLiteral("Love one another"), QStringLiteral("Genesis 1:1")},
                        {2, QStringLiteral("peace be with you"), QStringLiteral("Genesis 1:2")},
                        {3, QStringLiteral("joy"), QStringLiteral("Genesis 1:3")}}));
    frmNotesSearch s;
    s.show();
    // Qt reports a focus widget only while the application has an active window, so the focus
    // checks below depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(&s));
    // A null item clears the selection made when the window opened.
    s.lstNotes->setSelectedItem(selectedBefore < 0 ? nullptr : s.lstNotes->itemAt(selectedBefore));
    s.txtFind->setText(text);
    QTest::keyClick(s.txtFind, Qt::Key_Return);  // Enter: the default button
    QCOMPARE(s.lstNotes->selectedItem(), s.lstNotes->itemAt(selectedAfter));
    if (missed) {
        QCOMPARE(f.env.messages().prompts(), QStringList{noMatch(text)});
        QCOMPARE(f.env.messages().boxes()[0].icon(), int(vbInformation));
        QCOMPARE(QApplication::focusWidget(), s.txtFind);
        // The text is left selected, so typing replaces it. QLineEdit cuts what it is given to
        // maxLength, so the row of 100,000 characters is compared only up to that length.
        QCOMPARE(s.txtFind->selectedText(), text.left(s.txtFind->maxLength()));  // the box holds 32,767
    } else {
        QVERIFY(f.env.messages().boxes().empty());
        QCOMPARE(QApplication::focusWidget(), s.lstNotes);
    }
    // An empty text is asked for, and nothing moves.
    f.env.messages().clear();
    s.txtFind->clear();
    s.cmdFind->click();
    QCOMPARE(f.env.messages().prompts(), QStringList{QStringLiteral("Please enter some text to search for.")});
    QCOMPARE(s.lstNotes->selectedItem(), s.lstNotes->itemAt(selectedAfter));
}

void tst_frmNotesSearch::sortingLeavesTheExportInTableOrder()
{
    NotesFixture f;
    QVERIFY(f.addNotes({{1, QStringLiteral("b note"), QStringLiteral("Genesis 1:1")},
                        {2, QStringLiteral("C note"), QStringLiteral("Genesis 1:2")},
                        {3, QStringLiteral("a note"), QStringLiteral("Genesis 1:3")}}));
    frmNotesSearch s;
    s.show();
    emit s.lstNotes->header()->sectionClicked(1);  // "Note"
    // Case is ignored: a, b, C. By character code the capital "C" would come first, giving 2X, 3X,
    // 1X.
    QCOMPARE(keysInOrder(s.lstNotes), (QStringList{"3X", "1X", "2X"}));
    emit s.lstNotes->header()->sectionClicked(1);  // ascending again
    QCOMPARE(keysInOrder(s.lstNotes), (QStringList{"3X", "1X", "2X"}));
    emit s.lstNotes->header()->sectionClicked(0);  // "Verse"
    QCOMPARE(keysInOrder(s.lstNotes), (QStringList{"1X", "2X", "3X"}));
    emit s.lstNotes->header()->sectionClicked(1);
    // Find Next follows the sorted order: from "a note" (3X) on to "b note".
    s.lstNotes->setSelectedItem(s.lstNotes->itemAt(0));
    s.txtFind->setText(QStringLiteral("note"));
    s.FindNote();
    // All three notes contain "note", so the hit depends on order alone. In table order nothing
    // follows 3X and the search would miss. In the sorted list 1X is next.
    QCOMPARE(ListView::itemKey(s.lstNotes->selectedItem()), QStringLiteral("1X"));
    // The export keeps the table's order.
    const QString file = f.env.documentsFolder() + QStringLiteral("/notes.doc");
    SaveDialog dialog(file);
    s.cmdSave->click();
    // The list still shows 3X, 1X, 2X at this point, so the export can't be taking its order from
    // the rows.
    QCOMPARE(fileBytes(file), QByteArray("Genesis 1:1\r\n   b note \r\n\r\n"
                                         "Genesis 1:2\r\n   C note \r\n\r\n"
                                         "Genesis 1:3\r\n   a note \r\n\r\n"));
}

void tst_frmNotesSearch::theExportsLineFormat()
{
    NotesFixture f;
    QVERIFY(f.addNotes({{1, QStringLiteral("abc"), QStringLiteral("Genesis 1:1")},
                        {2, QStringLiteral("über ἀμήν — 起初"), QStringLiteral("Genesis 1:2")}}));
    frmNotesSearch s;
    s.show();
    const QString file = f.env.documentsFolder() + QStringLiteral("/export.txt");
    {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old file is longer than the export, so any bytes left over from it would show in the
        // comparison. The block closes the file, and so flushes it, before the save begins.
        old.write(QByteArray(1000, 'x'));
    }
    SaveDialog dialog(file);
    s.cmdSave->click();
    QCOMPARE(dialog.shown, 1);
    QCOMPARE(dialog.seen.DialogTitle, QStringLiteral("Save Notes As"));
    QCOMPARE(dialog.seen.DefaultExt, QStringLiteral("doc"));
    QCOMPARE(dialog.seen.Filter, QStringLiteral("Microsoft Word (*.doc)|*.doc|WordPerfect (*.wpd)|*.wpd|Rich Text "
                                                "(*.rtf)|*.rtf|Text (*.txt)|*.txt"));
    QCOMPARE(dialog.seen.Flags, 6);
    // Both sides go through QDir, so a difference in spelling such as a trailing slash doesn't
    // matter.
    QCOMPARE(QDir(dialog.seen.InitDir).absolutePath(), QDir(f.env.documentsFolder()).absolutePath());
    // Each note is its verse, a line end, three spaces, the text with its trailing space, a line
    // end and an empty line. The bytes are UTF-8 with no byte order mark in front.
    QCOMPARE(fileBytes(file), QByteArray("Genesis 1:1\r\n   abc \r\n\r\n") +
                                  QStringLiteral("Genesis 1:2\r\n   über ἀμήν — 起初 \r\n\r\n").toUtf8());
    // Nothing else is left in the folder (no temporary file).
    QCOMPARE(QDir(f.env.documentsFolder()).entryList(QDir::Files), QStringList{QStringLiteral("export.txt")});
    QVERIFY(f.env.messages().boxes().empty());
}

void tst_frmNotesSearch::anExportThatFailsOrIsCancelled()
{
    NotesFixture f;
    QVERIFY(f.addNotes({{1, QStringLiteral("abc"), QStringLiteral("Genesis 1:1")}}));
    frmNotesSearch s;
    s.show();
    {
        // The null name makes the responder return false. The block ends before the next
        // SaveDialog is made, so its destructor can't clear that one's responder.
        SaveDialog cancel{QString()};
        s.cmdSave->click();
        QCOMPARE(cancel.shown, 1);
    }
    QCOMPARE(QDir(f.env.documentsFolder()).entryList(QDir::Files), QStringList());
    QVERIFY(f.env.messages().boxes().empty());  // a cancel ends silently
    // A file that can't be written is said once, naming it and the reason.
    const QString nowherePath = f.env.documentsFolder() + QStringLiteral("/no such folder/notes.txt");
    {
        SaveDialog nowhere(nowherePath);
        s.cmdSave->click();
    }
    QCOMPARE(f.env.messages().prompts(),
             QStringList{QStringLiteral("The notes could not be saved to \"%1\". The folder \"%2\" does not exist.")
                             .arg(nowherePath, f.env.documentsFolder() + QStringLiteral("/no such folder"))});
    QCOMPARE(f.env.messages().boxes().front().icon(), int(vbExclamation));
    // Hidden files are listed too, so a leftover temporary file would be noticed even under a
    // hidden name.
    QCOMPARE(QDir(f.env.documentsFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    f.env.messages().clear();
    // A name typed without an extension gets the dialog's "doc".
    {
        SaveDialog bare(f.env.documentsFolder() + QStringLiteral("/mynotes"));
        s.cmdSave->click();
    }
    QCOMPARE(QDir(f.env.documentsFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("mynotes.doc")});
    QCOMPARE(fileBytes(f.env.documentsFolder() + QStringLiteral("/mynotes.doc")), QByteArray("Genesis 1:1\r\n   abc \r\n\r\n"));
    QVERIFY(f.env.messages().boxes().empty());
    // A file that can't be written leaves an earlier one as it stood.
    const QString earlier = f.env.documentsFolder() + QStringLiteral("/earlier.txt");
    {
        QFile old(earlier);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier export");
    }
    // Titles and texts are parallel lists, one entry of each per note. The text brings its own
    // trailing space, as the entries of NoteTexts do.
    QVERIFY(NotesExport::write(earlier, {QStringLiteral("Genesis 1:1")}, {QStringLiteral("abc ")}));
    QCOMPARE(fileBytes(earlier), QByteArray("Genesis 1:1\r\n   abc \r\n\r\n"));
    // The path is the folder itself, which can't be opened as a file, so write must return false.
    QVERIFY(!NotesExport::write(f.env.documentsFolder(), {QStringLiteral("t")}, {QStringLiteral("n")}));
    QCOMPARE(fileBytes(earlier), QByteArray("Genesis 1:1\r\n   abc \r\n\r\n"));
}

void tst_frmNotesSearch::goToVerseGuards_data()
{
    QTest::addColumn<QString>("select");  // key of the selected item; empty: none
    QTest::addColumn<bool>("closes");
    QTest::newRow("nothing selected") << QString() << false;
    QTest::newRow("a key below 1") << QStringLiteral("0X") << false;
    QTest::newRow("a verse") << QStringLiteral("2X") << true;
}

void tst_frmNotesSearch::goToVerseGuards()
{
    QFETCH(QString, select);
    QFETCH(bool, closes);
    NotesFixture f;
    // The note with ID 0 gives the list a real item with the key "0X". Go to Verse is thus tried
    // with a selection whose number is below 1, not merely with none.
    QVERIFY(f.addNotes({{0, QStringLiteral("no verse"), QString()}, {2, QStringLiteral("second"), QStringLiteral("Genesis 1:2")}}));
    frmNotesSearch s;
    s.show();
    s.lstNotes->setSelectedItem(select.isEmpty() ? nullptr : s.lstNotes->findItem(select));
    s.cmdGoto->click();
    QCOMPARE(s.isVisible(), !closes);
    // The guards are silent: a refused click leaves the window open and shows no message.
    QVERIFY(f.env.messages().boxes().empty());
}

void tst_frmNotesSearch::exitAndEscClose_data()
{
    QTest::addColumn<bool>("esc");
    QTest::newRow("Exit") << false;
    QTest::newRow("Esc") << true;
}

void tst_frmNotesSearch::exitAndEscClose()
{
    QFETCH(bool, esc);
    NotesFixture f;
    QVERIFY(f.addNotes({{1, QStringLiteral("abc"), QStringLiteral("Genesis 1:1")}}));
    frmNotesSearch s;
    s.show();
    QVERIFY(QTest::qWaitForWindowActive(&s));
    // Esc is sent to the list, not to the window, so this covers the key being pressed while a
    // control inside the window has it.
    if (esc) QTest::keyClick(s.lstNotes, Qt::Key_Escape);
    else s.cmdExit->click();
    QVERIFY(!s.isVisible());
    QCOMPARE(f.notes().size(), 1);  // closing changes nothing
}

QTEST_MAIN(tst_frmNotesSearch)
#include "tst_frmNotesSearch.moc"
