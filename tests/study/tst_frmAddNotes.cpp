// The notes manager on small Bibles of our own: the layout of the pairs and
// the scrolling (the scroll bar, the wheel and the keys), Tab between the
// notes, the verse boxes' text, notes saved on every page move and at
// closing, the end and the start of the Bible, verse IDs beyond 16 bits, a
// page that can't be saved, and a Bible file that refuses saves (another
// program's write lock or a read-only file): pages nobody changed still
// move, and closing never throws typed notes away.
#include "NotesFixture.h"
#include "core/Globals.h"
#include "core/objDatabase.h"
#include "platform/controls/StatusBar.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/MessageService.h"
#include "platform/services/Twips.h"
#include "study/NotesPageStore.h"
#include "study/frmAddNotes.h"

#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>

namespace {
const QString kEndText = QStringLiteral("You are at the End of the Bible.");

// Moves the page forward and back again, saving it each time.
void pageAround(frmAddNotes& w, int steps)
{
    // Going forward first matters when the page starts at verse 1, where a step back would beep
    // and stay. Four steps from verse 1 reach the page 5-44, so a note on verse 4 leaves the page
    // and has to be read from the file again on the way back; two steps only shift it from box 3
    // to box 1.
    for (int i = 0; i < steps; ++i) w.UpDown_DownClick();
    for (int i = 0; i < steps; ++i) w.UpDown_UpClick();
}

// The centre of a part of the scroll bar, as its style draws it.
QPoint partOf(QScrollBar* bar, QStyle::SubControl part)
{
    // The option is filled by hand because QScrollBar::initStyleOption is protected. The
    // orientation has to be set as well, since the option's default is horizontal. The rectangles
    // depend on the bar's present size, range and value, so this must be called after the window
    // is shown and the value set; a point taken earlier could fall on another part.
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar).center();
}

// One notch of the mouse wheel over a widget; down turns it towards the user.
void wheel(QWidget* target, bool down)
{
    // An angle delta of 120 is one notch, in eighths of a degree, and a negative one scrolls down.
    // sendEvent delivers the event before it returns, so a caller can check the scroll values
    // straight away without waiting.
    const QPointF at = QRectF(target->rect()).center();
    QWheelEvent e(at, target->mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &e);
}

// Closes the window as the user does: the Done button, Esc, or the title
// bar's close box (the window system's close request).
void closeBy(frmAddNotes& w, const QString& how)
{
    // The comparison respects case, and any text other than "Done" and "Esc" takes the last way.
    // That one needs windowHandle(), which exists once the window has been shown, so callers show
    // the window first. A refused close isn't reported here; callers look at isVisible().
    if (how == QLatin1String("Done")) QTest::mouseClick(w.cmdDone, Qt::LeftButton);
    else if (how == QLatin1String("Esc")) QTest::keyClick(w.txtNote[0], Qt::Key_Escape);
    else w.windowHandle()->close();
}

// Key and focus tests need the window active and not merely visible: activation is what puts the
// focus into the first note box, and focusWidget() has nothing to report for a window that isn't
// active.
void showActive(frmAddNotes& w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// The two ways a Bible file refuses saves (see NotesFixture::refuseWrites).
void refusalRows()
{
    // Called from the _data functions of tests that differ in nothing but the kind of refusal. The
    // column name has to stay the one they fetch, and the row texts are handed to refuseWrites as
    // they are.
    QTest::addColumn<QString>("refusal");
    QTest::newRow("lock") << QStringLiteral("lock");
    QTest::newRow("read-only") << QStringLiteral("read-only");
}

// The start shared by the box shown for a refused page move and the one shown at closing. The
// blank line at its end divides the failure from the reason that follows it.
const QString kNotSaved = QStringLiteral("The notes of this page could not be saved.\n\n");
}  // namespace

// Each test makes its NotesFixture before the window, and the order counts twice: the window takes
// its first verse from the reader's position when it is constructed, and it can still save the
// page while it is destroyed, so the fixture's file has to outlive it. Expected notes are read
// through the fixture and not from the boxes, which shows what really reached the file.
class tst_frmAddNotes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // At 96 dots per inch a pixel is 15 twips, which makes the expected positions the same on
        // any screen: the window's 6375 twips are 425 pixels, a note box's 615 are 41.
        Twips::setDpiForTests(96);
        // Another program's lock refuses a save at once (it is held throughout).
        NotesPageStore::setBusyTimeout(20);
    }
    void cleanupTestCase() { Twips::setDpiForTests(0); }

    void layoutOfThePairs_data();
    void layoutOfThePairs();
    void scrollBarMovesTheBoxes();
    void downGoesForwardByEveryMeans_data();
    void downGoesForwardByEveryMeans();
    void wheelOverALongNoteScrollsItsTextFirst();
    void tabMovesToTheNextNote();
    void theBarReachesTheLastPair_data();
    void theBarReachesTheLastPair();
    void resizingFollowsTheWindow();
    void verseBoxesShowTheTextEscaped();
    void notesRoundTripThroughManySaves_data();
    void notesRoundTripThroughManySaves();
    void blanksAroundANote_data();
    void blanksAroundANote();
    void endOfTheBibleBacksThePageOff_data();
    void endOfTheBibleBacksThePageOff();
    void pagingForwardAtTheEnd();
    void pagingBackAtTheFirstVerseBeeps();
    void versesBeyondSixteenBitIds();
    void aPageIsSavedWholeOrNotAtAll();
    void aBibleShorterThanAPage();
    void closingSavesThePage_data();
    void closingSavesThePage();
    void aRefusedSaveAtClosingKeepsTheNotes_data();
    void aRefusedSaveAtClosingKeepsTheNotes();
    void closingWithoutSavingIsTheUsersChoice_data();
    void closingWithoutSavingIsTheUsersChoice();
    void pagesNobodyChangedWriteNothing_data();
    void pagesNobodyChangedWriteNothing();
};

// Pair 0 has its own spacing, with the note 600 twips below the verse. From pair 1 on the verse
// stands at 1200 + 1110 * (n - 1) and the note 465 below it: for pair 39 that is 1200 + 1110 * 38
// = 43380 and 43845.
void tst_frmAddNotes::layoutOfThePairs_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("verseTop");
    QTest::addColumn<int>("noteTop");
    QTest::newRow("pair 0 as designed") << 0 << 0 << 600;
    QTest::newRow("pair 1") << 1 << 1200 << 1665;
    QTest::newRow("pair 2") << 2 << 2310 << 2775;
    QTest::newRow("pair 39") << 39 << 43380 << 43845;
}

void tst_frmAddNotes::layoutOfThePairs()
{
    QFETCH(int, box);
    QFETCH(int, verseTop);
    QFETCH(int, noteTop);
    NotesFixture f;
    frmAddNotes w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Notes Manager"));
    QCOMPARE(w.txtVerse.size(), 40);
    QCOMPARE(w.txtNote.size(), 40);
    // Positions are given in twips and widgets sit on whole pixels, so the geometry is compared
    // after the same Twips::toPixels conversion, while verseTopTwips and noteTopTwips are compared
    // unrounded.
    QCOMPARE(w.height(), Twips::toPixels(6375));
    QCOMPARE(w.verseTopTwips(box), long(verseTop));
    QCOMPARE(w.noteTopTwips(box), long(noteTop));
    QCOMPARE(w.txtVerse[box]->geometry().topLeft(), QPoint(Twips::toPixels(120), Twips::toPixels(verseTop)));
    QCOMPARE(w.txtNote[box]->geometry().topLeft(), QPoint(Twips::toPixels(120), Twips::toPixels(noteTop)));
    QCOMPARE(w.txtVerse[box]->height(), Twips::toPixels(495));
    QCOMPARE(w.txtNote[box]->height(), Twips::toPixels(615));
    QCOMPARE(w.txtNote[box]->objectName(), QStringLiteral("txtNote"));
    QCOMPARE(w.txtNote[box]->property("Index").toInt(), box);
    QVERIFY(w.txtVerse[box]->isReadOnly());
    QVERIFY(!w.txtNote[box]->isReadOnly());
    QCOMPARE(w.UpDown->toolTip(), QStringLiteral("Move the list up or down by one"));
    QCOMPARE(w.status->panelText(1),
             QStringLiteral("To add or edit a note enter it in the white box BELOW its verse. That's all, it's "
                            "automatically saved for you."));
}

void tst_frmAddNotes::scrollBarMovesTheBoxes()
{
    NotesFixture f;
    frmAddNotes w;
    // The thumb at the top; each unit moves the boxes up by 4 twips.
    QCOMPARE(w.VScroll1->value(), 0);
    QCOMPARE(w.VScroll1->minimum(), 0);
    // A value of 6375 isn't enough to show the last pair at the opening height: its note ends at
    // 43845 + 615 = 44460 twips, and 44460 - 25500 = 18960 is still far below a window 6375 high.
    // The test therefore fixes a lower bound here and leaves the real end of the range to
    // theBarReachesTheLastPair.
    QVERIFY(w.VScroll1->maximum() >= 6375);  // as far as the last pair needs
    QCOMPARE(w.VScroll1->singleStep(), 150);
    QCOMPARE(w.VScroll1->pageStep(), 150);
    w.VScroll1->setValue(150);  // one step: the boxes move up by 600 twips
    QCOMPARE(w.verseTopTwips(1), 1200L - 600);
    QCOMPARE(w.noteTopTwips(39), 43845L - 600);
    QCOMPARE(w.txtVerse[1]->y(), Twips::toPixels(600));
    w.VScroll1->setValue(6375);  // the whole range: 25,500 twips
    QCOMPARE(w.verseTopTwips(0), -25500L);
    // Paging doesn't reset the scroll position.
    w.UpDown_DownClick();
    QCOMPARE(w.verseTopTwips(0), -25500L);
    w.VScroll1->setValue(0);
    QCOMPARE(w.verseTopTwips(0), 0L);
    QCOMPARE(w.noteTopTwips(2), 2775L);
    // oldPos holds the scrolled distance in twips, four times the bar's value, so it must be back
    // at 0 together with the bar. If the two drifted apart, the boxes would no longer stand where
    // the bar says.
    QCOMPARE(w.oldPos, 0);
}

// The first word or words of `means` choose the branch in the test and the last one the target or
// direction, so a new row has to keep to that pattern. 3000 as the start leaves room both ways:
// the boxes then stand 12000 twips up, and pair 1 is at 1200 - 12000 = -10800.
void tst_frmAddNotes::downGoesForwardByEveryMeans_data()
{
    QTest::addColumn<QString>("means");
    QTest::addColumn<int>("start");  // the bar's value before
    QTest::addColumn<int>("moved");  // 1: forward (the boxes go up), -1: back, 0: not at all
    // At the start (the thumb at the top) down goes forward and up does nothing.
    QTest::newRow("down arrow") << "down arrow" << 0 << 1;
    QTest::newRow("trough below the thumb") << "trough below" << 0 << 1;
    QTest::newRow("wheel down on the bar") << "wheel down bar" << 0 << 1;
    QTest::newRow("wheel down on a note box") << "wheel down note" << 0 << 1;
    QTest::newRow("wheel down on a verse box") << "wheel down verse" << 0 << 1;
    QTest::newRow("Down key") << "key Down" << 0 << 1;
    QTest::newRow("Page Down key") << "key PageDown" << 0 << 1;
    QTest::newRow("End key") << "key End" << 0 << 1;
    QTest::newRow("up arrow at the start") << "up arrow" << 0 << 0;
    QTest::newRow("wheel up at the start") << "wheel up note" << 0 << 0;
    // Half-way, up goes back.
    QTest::newRow("up arrow") << "up arrow" << 3000 << -1;
    QTest::newRow("trough above the thumb") << "trough above" << 3000 << -1;
    QTest::newRow("wheel up on the bar") << "wheel up bar" << 3000 << -1;
    QTest::newRow("wheel up on a note box") << "wheel up note" << 3000 << -1;
    QTest::newRow("Up key") << "key Up" << 3000 << -1;
    QTest::newRow("Page Up key") << "key PageUp" << 3000 << -1;
    QTest::newRow("Home key") << "key Home" << 3000 << -1;
    QTest::newRow("down arrow half-way") << "down arrow" << 3000 << 1;
    QTest::newRow("thumb dragged down") << "thumb down" << 0 << 1;
    QTest::newRow("thumb dragged up") << "thumb up" << 3000 << -1;
}

void tst_frmAddNotes::downGoesForwardByEveryMeans()
{
    QFETCH(QString, means);
    QFETCH(int, start);
    QFETCH(int, moved);
    NotesFixture f;
    frmAddNotes w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QScrollBar* bar = w.VScroll1;
    bar->setValue(start);
    const long before = w.verseTopTwips(1);
    QCOMPARE(before, 1200L - 4 * start);

    if (means == QLatin1String("down arrow"))
        QTest::mouseClick(bar, Qt::LeftButton, {}, partOf(bar, QStyle::SC_ScrollBarAddLine));
    else if (means == QLatin1String("up arrow"))
        QTest::mouseClick(bar, Qt::LeftButton, {}, partOf(bar, QStyle::SC_ScrollBarSubLine));
    else if (means == QLatin1String("trough below"))
        QTest::mouseClick(bar, Qt::LeftButton, {}, partOf(bar, QStyle::SC_ScrollBarAddPage));
    else if (means == QLatin1String("trough above"))
        QTest::mouseClick(bar, Qt::LeftButton, {}, partOf(bar, QStyle::SC_ScrollBarSubPage));
    else if (means.startsWith(QLatin1String("thumb"))) {
        // The thumb's centre is taken after the bar has its start value, since the thumb moves
        // with it. Dragging needs the three separate events; a click on the thumb alone wouldn't
        // move it.
        const QPoint from = partOf(bar, QStyle::SC_ScrollBarSlider);
        const QPoint to = from + QPoint(0, means.endsWith(QLatin1String("down")) ? 40 : -40);
        QTest::mousePress(bar, Qt::LeftButton, {}, from);
        QTest::mouseMove(bar, to);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
    } else if (means.startsWith(QLatin1String("wheel"))) {
        const bool down = means.contains(QLatin1String("down"));
        QWidget* target = bar;
        // Over a box the wheel belongs to the box's own text first. Putting that text at its end
        // in the wheel's direction leaves it nothing to scroll, so the notch has to move the pairs
        // instead. The event goes to the viewport because that is the widget of a scroll area that
        // gets the mouse's wheel.
        if (!means.endsWith(QLatin1String("bar"))) {
            RichTextBox* box = means.endsWith(QLatin1String("note")) ? w.txtNote[1] : w.txtVerse[1];
            // A box whose own text is scrolled as far as it goes that way.
            QScrollBar* own = box->verticalScrollBar();
            own->setValue(down ? own->maximum() : own->minimum());
            target = box->viewport();
        }
        wheel(target, down);
    } else {
        // Drops the four characters "key ", so "key PageDown" gives "PageDown". A name not found
        // in the chain ends up as Home.
        const QString key = means.mid(4);
        const Qt::Key k = key == QLatin1String("Down")       ? Qt::Key_Down
                          : key == QLatin1String("Up")       ? Qt::Key_Up
                          : key == QLatin1String("PageDown") ? Qt::Key_PageDown
                          : key == QLatin1String("PageUp")   ? Qt::Key_PageUp
                          : key == QLatin1String("End")      ? Qt::Key_End
                                                             : Qt::Key_Home;
        QTest::keyClick(bar, k);
    }

    const int value = bar->value();
    // Only the direction is compared, because arrow, trough, drag and End move the bar by
    // different amounts. The distance is checked below against whatever value came out: a value of
    // 150 must put verse box 1 at 1200 - 600 = 600, note box 0 at 0 and oldPos at 600.
    QCOMPARE(value > start ? 1 : value < start ? -1 : 0, moved);
    // The boxes follow the bar: up as its value grows.
    QCOMPARE(w.verseTopTwips(1), 1200L - 4 * value);
    QCOMPARE(w.noteTopTwips(0), 600L - 4 * value);
    QCOMPARE(w.oldPos, 4 * value);
}

void tst_frmAddNotes::wheelOverALongNoteScrollsItsTextFirst()
{
    NotesFixture f;
    QStringList lines;
    for (int i = 1; i <= 30; ++i) lines << QStringLiteral("line %1").arg(i);
    QVERIFY(f.addNotes({{2, lines.join(QLatin1Char('\r')), QStringLiteral("Genesis 1:2")}}));
    frmAddNotes w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QScrollBar* own = w.txtNote[1]->verticalScrollBar();
    // The text's scroll range exists once the box has laid out its 30 lines. Sent before that, the
    // notch would find nothing to scroll in the note and would move the pairs, and the checks
    // below would fail for the wrong reason.
    QTRY_VERIFY(own->maximum() > 0);  // laid out
    wheel(w.txtNote[1]->viewport(), true);
    QVERIFY(own->value() > 0);
    QCOMPARE(w.VScroll1->value(), 0);
    // At the end of its text the wheel moves the boxes again.
    own->setValue(own->maximum());
    wheel(w.txtNote[1]->viewport(), true);
    QVERIFY(w.VScroll1->value() > 0);
}

void tst_frmAddNotes::tabMovesToTheNextNote()
{
    NotesFixture f;
    frmAddNotes w;
    showActive(w);
    QCOMPARE(QApplication::focusWidget(), w.txtNote[0]);
    QTest::keyClicks(w.txtNote[0], QStringLiteral("a"));
    QTest::keyClick(w.txtNote[0], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.txtNote[1]);
    QTest::keyClick(w.txtNote[1], Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), w.txtNote[0]);
    QCOMPARE(w.txtNote[0]->Text(), QStringLiteral("a"));
    // Ctrl+Tab types a tab.
    QTest::keyClick(w.txtNote[0], Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClicks(w.txtNote[0], QStringLiteral("b"));
    QCOMPARE(QApplication::focusWidget(), w.txtNote[0]);
    QCOMPARE(w.txtNote[0]->Text(), QStringLiteral("a\tb"));
    // Tab on into a pair out of sight: the boxes move up to show it.
    QVERIFY(w.txtNote[9]->y() > w.status->y());
    // Each key goes to the widget that has the focus at that moment, as the focus moves on with
    // every Tab. Nine of them lead from box 0 to box 9.
    for (int i = 0; i < 9; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.txtNote[9]);
    QVERIFY(w.VScroll1->value() > 0);
    QVERIFY(w.txtVerse[9]->y() >= 0);
    QVERIFY(w.txtNote[9]->geometry().bottom() < w.status->y());
    QTest::keyClicks(w.txtNote[9], QStringLiteral("ten"));
    // On to the last pair of the page: it comes into sight too.
    for (int i = 9; i < 39; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.txtNote[39]);
    QVERIFY(w.txtVerse[39]->y() >= 0);
    QVERIFY(w.txtNote[39]->geometry().bottom() < w.status->y());
    QTest::keyClicks(w.txtNote[39], QStringLiteral("forty"));
    // The page starts at verse 1, so box n holds verse n + 1: what was typed into boxes 0, 9 and
    // 39 must be found under the IDs 1, 10 and 40.
    closeBy(w, QStringLiteral("Done"));
    QCOMPARE(f.notesOf(1).value(0).note, QStringLiteral("a\tb"));
    QCOMPARE(f.notesOf(10).value(0).note, QStringLiteral("ten"));
    QCOMPARE(f.notesOf(40).value(0).note, QStringLiteral("forty"));
}

void tst_frmAddNotes::theBarReachesTheLastPair_data()
{
    QTest::addColumn<int>("height");  // the window's height in twips
    QTest::newRow("as it opens") << 6375;
    QTest::newRow("taller") << 12000;
    QTest::newRow("shorter") << 4000;
}

// The bar's range has to follow the window's height. At 6375 twips the last note's end at 44460
// needs a value above (44460 - 6375) / 4 = 9521, while its verse stays in sight up to 43380 / 4 =
// 10845. A shorter window needs more than that lower figure and a taller one less, so one fixed
// maximum wouldn't suit all three rows.
void tst_frmAddNotes::theBarReachesTheLastPair()
{
    QFETCH(int, height);
    NotesFixture f;
    frmAddNotes w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.resize(w.width(), Twips::toPixels(height));
    // The click is there for the keyboard that follows and may itself move the bar. That does no
    // harm, since End goes to the maximum from wherever the bar stands.
    QTest::mouseClick(w.VScroll1, Qt::LeftButton);
    QTest::keyClick(w.VScroll1, Qt::Key_End);
    QVERIFY(w.VScroll1->value() > 0);
    // The last pair stands in sight above the status bar.
    QVERIFY(w.txtNote[39]->geometry().bottom() < w.status->y());
    QVERIFY(w.txtVerse[39]->y() >= 0);
    QVERIFY(w.txtVerse[39]->y() < w.status->y());
}

void tst_frmAddNotes::resizingFollowsTheWindow()
{
    NotesFixture f;
    frmAddNotes w;
    w.show();
    w.resize(Twips::toPixels(12000), Twips::toPixels(8000));
    // The width is read back instead of taking the 12000 asked for, so the expected positions
    // follow the size the window really got.
    const long width = Twips::fromPixels(w.width());
    QCOMPARE(w.txtNote[5]->width(), Twips::toPixels(width - 1000));
    QCOMPARE(w.txtVerse[0]->width(), Twips::toPixels(width - 1000));
    QCOMPARE(w.VScroll1->x(), Twips::toPixels(width - 400));
    QCOMPARE(w.UpDown->x(), Twips::toPixels(width - 400));
    QCOMPARE(w.cmdDone->x(), Twips::toPixels(width - 750));
    QVERIFY(w.cmdDone->geometry().bottom() < w.status->y());
    QVERIFY(w.VScroll1->geometry().bottom() < w.cmdDone->y());
}

void tst_frmAddNotes::verseBoxesShowTheTextEscaped()
{
    NotesFixture f;
    const QString body = QStringLiteral("En el principio {creó} Dios \\ los cielos y la tierra: ñandú, über.");
    // The verse has to be changed before the window is made, because the constructor loads the
    // first page.
    QVERIFY(f.exec(QStringLiteral("update tblMain set body = ? where ID = 2"), {{body}}));
    frmAddNotes w;
        // (the first blank after "\b0" ends the control word)
    QCOMPARE(w.txtVerse[1]->Text(), QStringLiteral("Genesis 1:2 ") + body + QLatin1Char('\r'));
    QCOMPARE(w.txtVerse[0]->Text(), QStringLiteral("Genesis 1:1 Text of 1 1:1.\r"));
    QCOMPARE(w.VerseTitles[1], QStringLiteral("Genesis 1:2"));
    QCOMPARE(w.VerseTitles[39], QStringLiteral("Genesis 2:9"));
    const QString rtf = frmAddNotes::verseRtf(QStringLiteral("Genesis"), 1, 2, body);
    QVERIFY(rtf.startsWith(QStringLiteral("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil Times New Roman;}}")));
    QVERIFY(rtf.contains(QStringLiteral("\\f0\\fs20\\b Genesis 1:2\\b0  En el principio \\{cre\\u243?\\} Dios \\\\ los")));
    QVERIFY(rtf.endsWith(QStringLiteral("\\par}}}}")));
}

// Each text would be damaged by a different mistake: quotes and SQL if the note were pasted into a
// statement, braces and backslashes if it were read as RTF, other alphabets by a narrow encoding.
// The paragraphs are divided by a carriage return because that is what the box's Text() gives
// back.
void tst_frmAddNotes::notesRoundTripThroughManySaves_data()
{
    QTest::addColumn<QString>("note");
    QTest::newRow("apostrophes and quotes") << QStringLiteral("It's the \"beginning\" -- God's 'own' word");
    QTest::newRow("braces and backslashes") << QStringLiteral("{\\rtf1 not rtf} \\par \\b0 }{ C:\\notes\\");
    QTest::newRow("letters beyond ASCII") << QStringLiteral("Über ñandú — ἐν ἀρχῇ — 起初");
    QTest::newRow("SQL in a note") << QStringLiteral("x'); delete from tblNotes; --");
    QTest::newRow("two paragraphs") << QStringLiteral("first line\rsecond line");
}

void tst_frmAddNotes::notesRoundTripThroughManySaves()
{
    QFETCH(QString, note);
    NotesFixture f;
    QVERIFY(f.addNotes({{10, QStringLiteral("a note left alone"), QStringLiteral("Genesis 1:10")}}));
    {
        frmAddNotes w;
        QCOMPARE(w.FirstVerseID, 1);
        QCOMPARE(w.txtNote[9]->Text(), QStringLiteral("a note left alone"));
        w.txtNote[3]->setText(note);
        pageAround(w, 4);
        QCOMPARE(w.FirstVerseID, 1);
        QCOMPARE(w.txtNote[3]->Text(), note);
        // Twelve page moves have gone by after this, with the note on the page for many of them. A
        // single row for verse 4 shows that a repeated save replaces the note and doesn't add
        // another.
        pageAround(w, 2);
        QCOMPARE(f.notesOf(4), (QList<NoteRow>{{4, note, QStringLiteral("Genesis 1:4")}}));
        w.close();
    }
    // A new window shows it again, and the untouched note is still there.
    frmAddNotes again;
    QCOMPARE(again.txtNote[3]->Text(), note);
    QCOMPARE(f.notesOf(10).size(), 1);
    // Counts the whole table, so a copy of either note filed under a wrong verse would show up
    // too.
    QCOMPARE(f.notes().size(), 2);
    QCOMPARE(gDatabase->FindNote(4), QLatin1Char('[') + note + QLatin1Char(']'));
}

void tst_frmAddNotes::blanksAroundANote_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");  // empty: the verse has no note
    QTest::newRow("blanks only delete") << QStringLiteral("    ") << QString();
    QTest::newRow("emptied box deletes") << QString() << QString();
    QTest::newRow("blanks around are stripped") << QStringLiteral("   new text  ") << QStringLiteral("new text");
    QTest::newRow("line ends around are stripped") << QStringLiteral("\r  two words \r") << QStringLiteral("two words");
    QTest::newRow("blanks inside stay") << QStringLiteral("a   b") << QStringLiteral("a   b");
}

void tst_frmAddNotes::blanksAroundANote()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    NotesFixture f;
    QVERIFY(f.addNotes({{4, QStringLiteral("old"), QStringLiteral("Genesis 1:4")}}));
    frmAddNotes w;
    QCOMPARE(w.txtNote[3]->Text(), QStringLiteral("old"));
    w.txtNote[3]->setText(typed);
    w.UpDown_DownClick();
    // For a blank note the row itself has to be gone. A row with an empty text would still make
    // the list differ from the empty one expected here.
    const QList<NoteRow> expected =
        stored.isEmpty() ? QList<NoteRow>{} : QList<NoteRow>{{4, stored, QStringLiteral("Genesis 1:4")}};
    QCOMPARE(f.notesOf(4), expected);
    // The box was filled again from the file after the move, so it shows the stripped text and no
    // longer what was typed.
    QCOMPARE(w.txtNote[2]->Text(), stored);  // Genesis 1:4 is one box up now
}

// The last full page starts at 213 - 39 = 174. A later start is moved back one verse at a time
// with a warning for each: Revelation 22:1 is ID 193, which gives 193 - 174 = 19 warnings, and
// 22:21 is ID 213, which gives 39. John 4:36 is ID 174 itself and gives none.
void tst_frmAddNotes::endOfTheBibleBacksThePageOff_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("verse");
    QTest::addColumn<int>("first");     // FirstVerseID afterwards
    QTest::addColumn<int>("warnings");
    // Revelation 22 holds IDs 193-213.
    QTest::newRow("Revelation 22:1") << 66 << 22 << 1 << 174 << 19;
    QTest::newRow("Revelation 22:21") << 66 << 22 << 21 << 174 << 39;
    QTest::newRow("exactly a page left") << 43 << 4 << 36 << 174 << 0;
    QTest::newRow("John 3:16") << 43 << 3 << 16 << 118 << 0;
}

void tst_frmAddNotes::endOfTheBibleBacksThePageOff()
{
    QFETCH(int, book);
    QFETCH(int, chapter);
    QFETCH(int, verse);
    QFETCH(int, first);
    QFETCH(int, warnings);
    NotesFixture f;
    f.moveReader(book, chapter, verse);
    frmAddNotes w;
    QCOMPARE(w.FirstVerseID, first);
    QCOMPARE(f.env.messages().prompts(), QStringList(warnings, kEndText));
    // Comparing the whole style and not just the icon also fixes the buttons: the value of
    // vbExclamation alone means a box with nothing but OK.
    for (const MessageBoxRequest& box : f.env.messages().boxes()) QCOMPARE(box.style, int(vbExclamation));
    if (first == 174) {
        QCOMPARE(w.VerseTitles[39], QStringLiteral("Revelation 22:21"));
        QVERIFY(w.txtVerse[39]->Text().startsWith(QStringLiteral("Revelation 22:21 Text of 66 22:21.")));
    }
}

void tst_frmAddNotes::pagingForwardAtTheEnd()
{
    NotesFixture f;
    f.moveReader(66, 22, 1);
    frmAddNotes w;
    // Opening at Revelation 22:1 has already brought 19 warnings. They are cleared so that the one
    // from paging can be counted alone.
    f.env.messages().clear();
    w.txtNote[39]->setText(QStringLiteral("Amen"));
    w.UpDown_DownClick();
    // Saved, tried the next verse, moved back once with one warning.
    QCOMPARE(f.env.messages().prompts(), QStringList{kEndText});
    QCOMPARE(w.FirstVerseID, 174);
    QCOMPARE(w.VerseTitles[39], QStringLiteral("Revelation 22:21"));
    QCOMPARE(w.txtNote[39]->Text(), QStringLiteral("Amen"));
    QCOMPARE(f.notesOf(213), (QList<NoteRow>{{213, QStringLiteral("Amen"), QStringLiteral("Revelation 22:21")}}));
}

void tst_frmAddNotes::pagingBackAtTheFirstVerseBeeps()
{
    NotesFixture f;
    f.moveReader(1, 1, 2);
    frmAddNotes w;
    QSignalSpy beeps(&w, &frmAddNotes::beeped);
    QCOMPARE(w.FirstVerseID, 2);
    // The down arrow pages forward, the up arrow back.
    QTest::mouseClick(w.UpDownDown, Qt::LeftButton);
    QCOMPARE(w.FirstVerseID, 3);
    QCOMPARE(w.VerseTitles[0], QStringLiteral("Genesis 1:3"));
    QTest::mouseClick(w.UpDownUp, Qt::LeftButton);
    QCOMPARE(w.FirstVerseID, 2);
    w.UpDown_UpClick();  // to ID 1: no beep
    QCOMPARE(w.FirstVerseID, 1);
    QCOMPARE(beeps.count(), 0);
    w.txtNote[0]->setText(QStringLiteral("In the beginning"));
    w.UpDown_UpClick();  // at ID 1: beep, the page stays
    QCOMPARE(beeps.count(), 1);
    QCOMPARE(w.FirstVerseID, 1);
    QCOMPARE(w.VerseTitles[0], QStringLiteral("Genesis 1:1"));
    QCOMPARE(w.txtNote[0]->Text(), QStringLiteral("In the beginning"));
    // The page didn't move, and yet its note is in the file: going back at the first verse saves
    // as any other move does.
    QCOMPARE(f.notesOf(1).size(), 1);
    QVERIFY(f.env.messages().boxes().empty());
}

void tst_frmAddNotes::versesBeyondSixteenBitIds()
{
    // 401 chapters of 100 verses: IDs up to 40,100.
    QList<FixtureChapter> chapters;
    // Spreads the chapters over books of 100 each. Chapter 330 falls in book 1 + 329 / 100 = 4 as
    // its chapter 1 + 329 % 100 = 30, and its first verse has the ID 329 * 100 + 1 = 32901, beyond
    // the 32767 that a signed 16-bit number can hold.
    for (int c = 1; c <= 401; ++c) chapters.append({1 + (c - 1) / 100, 1 + (c - 1) % 100, 100});
    NotesFixture f(chapters);
    f.moveReader(4, 30, 1);  // chapter 330 of the file: ID 32,901
    frmAddNotes w;
    QCOMPARE(w.FirstVerseID, 32901);
    QCOMPARE(w.VerseTitles[0], QStringLiteral("Numbers 30:1"));
    w.txtNote[0]->setText(QStringLiteral("past 32767"));
    w.txtNote[39]->setText(QStringLiteral("box 39"));
    w.UpDown_DownClick();
    QCOMPARE(w.FirstVerseID, 32902);
    QCOMPARE(f.notesOf(32901).value(0).note, QStringLiteral("past 32767"));
    QCOMPARE(f.notesOf(32940).value(0).title, QStringLiteral("Numbers 30:40"));
    QCOMPARE(w.txtNote[38]->Text(), QStringLiteral("box 39"));
    QCOMPARE(gDatabase->FindNote(32901), QStringLiteral("[past 32767]"));
}

void tst_frmAddNotes::aPageIsSavedWholeOrNotAtAll()
{
    NotesFixture f;
    QVERIFY(f.addNotes({{1, QStringLiteral("old one"), QStringLiteral("Genesis 1:1")},
                        {6, QStringLiteral("old six"), QStringLiteral("Genesis 1:6")}}));
    // The file refuses a note on verse 7, in the middle of the page.
    QVERIFY(f.exec(QStringLiteral("create trigger refuse7 before insert on tblNotes when new.ID = 7 "
                                  "begin select raise(abort, 'refused'); end")));
    const QList<NoteRow> before = f.notes();
    frmAddNotes w;
    w.txtNote[0]->setText(QStringLiteral("new one"));
    w.txtNote[5]->setText(QStringLiteral("new six"));
    w.txtNote[6]->setText(QStringLiteral("seven"));
    w.UpDown_DownClick();
    QCOMPARE(f.env.messages().boxes().size(), size_t(1));
    QCOMPARE(f.env.messages().boxes()[0].style, int(vbCritical));
    QCOMPARE(f.notes(), before);  // nothing of the page changed
    QCOMPARE(w.FirstVerseID, 1);  // and the page stays with what was typed
    QCOMPARE(w.txtNote[0]->Text(), QStringLiteral("new one"));
    QVERIFY(f.exec(QStringLiteral("drop trigger refuse7")));
    w.UpDown_DownClick();
    QCOMPARE(w.FirstVerseID, 2);
    QCOMPARE(f.notesOf(1).value(0).note, QStringLiteral("new one"));
    QCOMPARE(f.notesOf(6).value(0).note, QStringLiteral("new six"));
    QCOMPARE(f.notesOf(7).value(0).note, QStringLiteral("seven"));
}

void tst_frmAddNotes::aBibleShorterThanAPage()
{
    NotesFixture f({{1, 1, 10}});
    f.moveReader(1, 1, 5);
    frmAddNotes w;
    QCOMPARE(w.FirstVerseID, 1);
    // Starting at verse 5, the page moves back 5 - 1 = 4 verses with a warning for each and has to
    // stop at verse 1, although 30 boxes are still without a verse.
    QCOMPARE(f.env.messages().prompts(), QStringList(4, kEndText));
    QCOMPARE(w.VerseTitles[9], QStringLiteral("Genesis 1:10"));
    QVERIFY(w.VerseTitles[10].isEmpty());
    // A box without a verse takes no text, as there is no ID to save it under. Box 10 is the first
    // of them, since the ten verses fill boxes 0 to 9.
    QVERIFY(w.txtNote[10]->isReadOnly());
    w.txtNote[9]->setText(QStringLiteral("last"));
    w.close();
    QCOMPARE(f.notes(), (QList<NoteRow>{{10, QStringLiteral("last"), QStringLiteral("Genesis 1:10")}}));
}

void tst_frmAddNotes::closingSavesThePage_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Done") << QStringLiteral("done");
    QTest::newRow("Esc") << QStringLiteral("esc");
    QTest::newRow("close box") << QStringLiteral("close");
    QTest::newRow("let go") << QStringLiteral("delete");
}

void tst_frmAddNotes::closingSavesThePage()
{
    QFETCH(QString, how);
    NotesFixture f;
    f.moveReader(2, 1, 1);  // Exodus 1:1, ID 81
    auto* w = new frmAddNotes;
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(QApplication::focusWidget(), w->txtNote[0]);  // activation puts the focus there
    QTest::keyClicks(w->txtNote[0], QStringLiteral("typed note"));
    if (how == QLatin1String("done")) QTest::mouseClick(w->cmdDone, Qt::LeftButton);
    else if (how == QLatin1String("esc")) QTest::keyClick(w->txtNote[0], Qt::Key_Escape);
    else if (how == QLatin1String("close")) w->close();
    // Here the window is destroyed without having been closed, so the save has to come from its
    // destruction. In the other rows it is destroyed after a closing that saved already, and the
    // single row expected below shows that nothing is written twice.
    if (how == QLatin1String("delete")) delete w;
    else {
        QVERIFY(!w->isVisible());
        delete w;
    }
    QCOMPARE(f.notes(), (QList<NoteRow>{{81, QStringLiteral("typed note"), QStringLiteral("Exodus 1:1")}}));
}

void tst_frmAddNotes::aRefusedSaveAtClosingKeepsTheNotes_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("refusal");
    // Three ways of closing and two refusals give six rows. The spelling of "Done" and "Esc" has
    // to match the one closeBy compares with.
    for (const char* how : {"Done", "Esc", "close box"})
        for (const char* refusal : {"lock", "read-only"})
            QTest::addRow("%s, %s", how, refusal) << QString::fromLatin1(how) << QString::fromLatin1(refusal);
}

void tst_frmAddNotes::aRefusedSaveAtClosingKeepsTheNotes()
{
    QFETCH(QString, how);
    QFETCH(QString, refusal);
    NotesFixture f;
    QVERIFY(f.addNotes({{82, QStringLiteral("kept"), QStringLiteral("Exodus 1:2")}}));
    f.moveReader(2, 1, 1);  // Exodus 1:1, ID 81
    if (!f.refuseWrites(refusal)) QSKIP("the file can't be made read-only here");
    // Read while the refusal is in force: the file can still be read then, and the comparison
    // below is made under the same conditions.
    const QList<NoteRow> before = f.notes();
    frmAddNotes w;
    showActive(w);
    QTest::keyClicks(w.txtNote[0], QStringLiteral("typed note"));

    // Refused: the box tells why and asks; its default keeps the window.
    f.env.messages().answer(vbCancel);
    closeBy(w, how);
    QVERIFY(w.isVisible());
    QCOMPARE(w.txtNote[0]->Text(), QStringLiteral("typed note"));
    QCOMPARE(f.notes(), before);
    QCOMPARE(f.env.messages().boxes().size(), size_t(1));
    const MessageBoxRequest box = f.env.messages().boxes()[0];
    QCOMPARE(box.buttons(), int(vbYesNoCancel));
    QCOMPARE(box.icon(), int(vbExclamation));
    // The third of Yes, No and Cancel is Cancel, so a hasty Enter keeps the window and the notes.
    QVERIFY(box.style & vbDefaultButton3);
    QVERIFY2(box.prompt.startsWith(kNotSaved), qPrintable(box.prompt));
    const QStringList parts = box.prompt.split(QStringLiteral("\n\n"));
    QCOMPARE(parts.size(), 3);
    QVERIFY(!parts[1].trimmed().isEmpty());  // why
    QVERIFY(parts[2].contains(QStringLiteral("again")));

    // Try again, still refused, asked again; the user frees the file and
    // tries once more: saved, and the window closes.
    f.env.messages().clear();
    f.env.messages().answer(vbYes);
    // The answers are used up in order. The first Yes leads to another refused save, and the
    // second frees the file while its box is being answered, so the save after it succeeds. That
    // makes exactly two boxes.
    f.env.messages().answer(vbYes, [&f] { f.allowWrites(); });
    closeBy(w, how);
    QCOMPARE(f.env.messages().boxes().size(), size_t(2));
    QVERIFY(!w.isVisible());
    QCOMPARE(f.notesOf(81), (QList<NoteRow>{{81, QStringLiteral("typed note"), QStringLiteral("Exodus 1:1")}}));
    QCOMPARE(f.notesOf(82), (QList<NoteRow>{{82, QStringLiteral("kept"), QStringLiteral("Exodus 1:2")}}));
    QCOMPARE(f.notesOf(999), QList<NoteRow>{});  // the other program's change was never ours
}

void tst_frmAddNotes::closingWithoutSavingIsTheUsersChoice_data() { refusalRows(); }

void tst_frmAddNotes::closingWithoutSavingIsTheUsersChoice()
{
    QFETCH(QString, refusal);
    NotesFixture f;
    QVERIFY(f.addNotes({{1, QStringLiteral("old"), QStringLiteral("Genesis 1:1")}}));
    if (!f.refuseWrites(refusal)) QSKIP("the file can't be made read-only here");
    auto* w = new frmAddNotes;
    showActive(*w);
    w->txtNote[0]->selectAll();
    QTest::keyClicks(w->txtNote[0], QStringLiteral("replaced"));
    f.env.messages().answer(vbNo);
    closeBy(*w, QStringLiteral("Done"));
    QCOMPARE(f.env.messages().boxes().size(), size_t(1));
    QVERIFY(!w->isVisible());
    // Nothing is saved when the window is let go afterwards either, even
    // with the file free again.
    f.allowWrites();
    delete w;
    QCOMPARE(f.notes(), (QList<NoteRow>{{1, QStringLiteral("old"), QStringLiteral("Genesis 1:1")}}));
}

void tst_frmAddNotes::pagesNobodyChangedWriteNothing_data() { refusalRows(); }

void tst_frmAddNotes::pagesNobodyChangedWriteNothing()
{
    QFETCH(QString, refusal);
    NotesFixture f;
    QVERIFY(f.addNotes({{3, QStringLiteral("third"), QStringLiteral("Genesis 1:3")}}));
    if (!f.refuseWrites(refusal)) QSKIP("the file can't be made read-only here");
    {
        frmAddNotes w;
        showActive(w);
        // Typed and taken back again: no change.
        QTest::keyClick(w.txtNote[2], Qt::Key_X);
        QTest::keyClick(w.txtNote[2], Qt::Key_Backspace);
        // Three moves forward lead from verse 1 to 4, and the two back to 2, where the note on
        // verse 3 stands in box 1. All five pass without a box although the file takes no saves.
        for (int i = 0; i < 3; ++i) QTest::mouseClick(w.UpDownDown, Qt::LeftButton);
        QCOMPARE(w.FirstVerseID, 4);
        QTest::mouseClick(w.UpDownUp, Qt::LeftButton);
        QTest::mouseClick(w.UpDownUp, Qt::LeftButton);
        QCOMPARE(w.FirstVerseID, 2);
        QCOMPARE(w.VerseTitles[0], QStringLiteral("Genesis 1:2"));
        QCOMPARE(w.txtNote[1]->Text(), QStringLiteral("third"));
        closeBy(w, QStringLiteral("Done"));
        QVERIFY(!w.isVisible());
        QVERIFY(f.env.messages().boxes().empty());
    }
    // A changed page is still refused whole, and stays with what was typed.
    frmAddNotes w;
    showActive(w);
    QTest::keyClicks(w.txtNote[5], QStringLiteral("six"));
    QTest::mouseClick(w.UpDownDown, Qt::LeftButton);
    QCOMPARE(f.env.messages().boxes().size(), size_t(1));
    // A refused page move just reports the failure, with the critical icon, because the page can
    // stay as it is. The question with Yes, No and Cancel belongs to closing.
    QCOMPARE(f.env.messages().boxes()[0].icon(), int(vbCritical));
    QVERIFY(f.env.messages().boxes()[0].prompt.startsWith(kNotSaved));
    QCOMPARE(w.FirstVerseID, 1);
    QCOMPARE(w.txtNote[5]->Text(), QStringLiteral("six"));
    // Once the file takes saves again, the next move saves the page.
    f.allowWrites();
    QTest::mouseClick(w.UpDownDown, Qt::LeftButton);
    QCOMPARE(w.FirstVerseID, 2);
    // The boxes weren't cleared, so the count of one is still the refusal from before and the
    // second move added none.
    QCOMPARE(f.env.messages().boxes().size(), size_t(1));
    QCOMPARE(f.notes(), (QList<NoteRow>{{3, QStringLiteral("third"), QStringLiteral("Genesis 1:3")},
                                        {6, QStringLiteral("six"), QStringLiteral("Genesis 1:6")}}));
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the code moc
// generates for it has to be included after it, or its meta-object would be missing at link time.
QTEST_MAIN(tst_frmAddNotes)
#include "tst_frmAddNotes.moc"
