/*
 * Pages through the open Bible 40 verses at a time, each verse paired with an editable note, and
 * writes changed notes back through the window's own NotesPageStore. A page is read from
 * FirstVerseID by PopulateControls and put into the boxes by fillPage, which also records each
 * verse's ID and note text for pageChanged and writePage to use later. Both paging buttons save
 * before they move FirstVerseID, because filling the boxes overwrites what was typed. Scrolling
 * changes no data: it shifts the stored tops of the boxes, and placeBoxes turns these into pixels.
 * All ways of closing meet in Form_Unload, which saves, reopens the main window's Bible and then
 * drops the store.
 */
#include "study/frmAddNotes.h"

#include "core/BibleVerses.h"
#include "core/Globals.h"
#include "core/NumericValue.h"
#include "core/RtfText.h"
#include "core/objDatabase.h"
#include "platform/controls/CaptionFit.h"
#include "platform/controls/StatusBar.h"
#include "platform/database/DbError.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/BusyPointer.h"
#include "platform/services/MessageService.h"
#include "platform/services/SkipFailure.h"
#include "platform/services/Twips.h"
#include "platform/services/WindowActivation.h"
#include "reader/frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>

namespace {
// The verse boxes' own prolog: a fixed 10-point Times New Roman, whatever
// the user's display settings.
const char* const kVerseProlog =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil Times New Roman;}}{\\colortbl\\red0\\green0\\blue0;"
    "\\red;\\red255\\green0\\blue0;\\red128\\green0\\blue0;\\red0\\green128\\blue0;\\red0\\green0\\blue128;"
    "\\red255\\green0\\blue0;\\red255\\green255\\blue0;\\red128\\green128\\blue0;\\red255\\green0\\blue255;"
    "\\red0\\green255\\blue255;\\red0\\green0\\blue255;}\\f0\\fs20";

const QString kStatusText = QStringLiteral(
    "To add or edit a note enter it in the white box BELOW its verse. That's all, it's automatically saved for you.");

// The designed controls, in twips.
constexpr long kScrollWidth = 255;
constexpr long kScrollTop = 1200;
// Used for the first layout only; later layouts work out the bar's height from the place of the
// Done button.
constexpr long kScrollHeight = 3975;
constexpr long kUpDownWidth = 240;
constexpr long kUpDownHeight = 1095;
constexpr long kUpDownTop = 60;
constexpr long kDoneWidth = 700;
constexpr long kDoneHeight = 375;

void place(QWidget* w, long left, long top, long width, long height)
{
    CaptionFit::place(w, left, top, width, height);
}

// A number outside 1 to kBookCount gives an empty name instead of reading past the array.
QString bookName(int book) { return book >= 1 && book <= kBookCount ? gBookNames[book] : QString(); }

// The Index property lets eventFilter get from a box back to its pair number, so it must match the
// box's place in txtVerse or txtNote.
RichTextBox* makeBox(const char* name, int index, QWidget* parent)
{
    auto* box = new RichTextBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setProperty("Index", index);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return box;
}
}  // namespace

frmAddNotes::frmAddNotes(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmAddNotes"));
    setWindowTitle(QStringLiteral("Notes Manager"));

    // 1. The window's own connection to the main window's Bible.
    if (!gDatabase) throw DbError(QStringLiteral("No Bible is open."));
    // The path is kept because writePage needs it to open a new connection after a refused save.
    m_storePath = gDatabase->Path();
    m_store = std::make_unique<NotesPageStore>(m_storePath);

    // 2. The 40 pairs.
    QPalette versePalette = palette();
    versePalette.setColor(QPalette::Base, versePalette.color(QPalette::Button));
    for (int i = 0; i < kBoxes; ++i) {
        RichTextBox* verse = makeBox("txtVerse", i, this);
        verse->setReadOnly(true);
        verse->setPalette(versePalette);
        verse->setFocusPolicy(Qt::ClickFocus);
        RichTextBox* note = makeBox("txtNote", i, this);
        // Tab goes on to the next note (Ctrl+Tab types a tab).
        note->setTabChangesFocus(true);
        // Both the box and its viewport are watched: the wheel event reaches the viewport first,
        // while focus and key events go to the box itself.
        for (QObject* o : {static_cast<QObject*>(verse), static_cast<QObject*>(verse->viewport()),
                           static_cast<QObject*>(note), static_cast<QObject*>(note->viewport())})
            o->installEventFilter(this);
        txtVerse.append(verse);
        txtNote.append(note);
        // These lists hold the tops as scrolled, while verseTop() and noteTop() keep giving the
        // unscrolled ones. Pair 1 starts with its verse at 90 + 1110 = 1200 and its note at 1200 +
        // 495 - 30 = 1665.
        m_verseTop.append(verseTop(i));
        m_noteTop.append(noteTop(i));
    }
    for (int i = 1; i < kBoxes; ++i) setTabOrder(txtNote[i - 1], txtNote[i]);

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    // 0 with the thumb at the top, 6375 at the bottom (see ScrollControls).
    VScroll1->setRange(0, int(kLoadHeight));
    VScroll1->setValue(0);
    VScroll1->setFocusPolicy(Qt::TabFocus);
    // Ten pixels' worth of twips, counted in bar units. With 15 twips to a pixel a step is 150
    // units, which ScrollControls turns into 600 twips, so the boxes move by 40 pixels.
    const int step = qRound(10 * Twips::perPixel());
    VScroll1->setSingleStep(step);
    VScroll1->setPageStep(step);
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmAddNotes::VScroll1_Change);

    UpDown = new QWidget(this);
    UpDown->setObjectName(QStringLiteral("UpDown"));
    UpDown->setToolTip(QStringLiteral("Move the list up or down by one"));
    UpDownUp = new QToolButton(UpDown);
    UpDownUp->setObjectName(QStringLiteral("UpDownUp"));
    UpDownUp->setArrowType(Qt::UpArrow);
    UpDownUp->setToolTip(UpDown->toolTip());
    UpDownDown = new QToolButton(UpDown);
    UpDownDown->setObjectName(QStringLiteral("UpDownDown"));
    UpDownDown->setArrowType(Qt::DownArrow);
    UpDownDown->setToolTip(UpDown->toolTip());
    const int half = Twips::toPixels(kUpDownHeight) / 2;
    UpDownUp->setGeometry(0, 0, Twips::toPixels(kUpDownWidth), half);
    // The lower button takes what the halving leaves, so an odd height has no gap: 73 pixels
    // become 36 and 37.
    UpDownDown->setGeometry(0, half, Twips::toPixels(kUpDownWidth), Twips::toPixels(kUpDownHeight) - half);
    connect(UpDownUp, &QToolButton::clicked, this, &frmAddNotes::UpDown_UpClick);
    connect(UpDownDown, &QToolButton::clicked, this, &frmAddNotes::UpDown_DownClick);

    cmdDone = new QPushButton(QStringLiteral("Done"), this);
    cmdDone->setObjectName(QStringLiteral("cmdDone"));
    cmdDone->setAutoDefault(false);
    connect(cmdDone, &QPushButton::clicked, this, &frmAddNotes::cmdDone_Click);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &frmAddNotes::cmdDone_Click);

    status = new StatusBar(this);
    status->setObjectName(QStringLiteral("status"));
    status->setSizeGripEnabled(false);
    status->addPanel(StatusBar::Text, kStatusText);

    // 3. The window's height; the scroll bar was set up above.
    // The design width, or the width its status text needs at the font in use.
    resize(std::max(Twips::toPixels(kDesignWidth), status->sizeHint().width()), Twips::toPixels(kLoadHeight));
    // Form_Resize is called by hand because a hidden window gets its resize event only when it is
    // shown, and resizeEvent ignores events until the first layout has set m_placed.
    placeBoxes();
    Form_Resize();

    // 4.-5. The first page: the main window's first verse.
    FirstVerseID = qint64(numericValue(gDatabase->ID()));
    PopulateControls();

    auto* activation = new WindowActivation(this);
    // The focus set on activation carries no Tab reason, so eventFilter doesn't scroll the list
    // because of it.
    connect(activation, &WindowActivation::activated, this, &frmAddNotes::Form_Activate);
}

// Form_Unload sets m_unloaded, so notes the user gave up at closing aren't written here after all.
// The note boxes can still be read, as child widgets are deleted only after this body has run.
frmAddNotes::~frmAddNotes()
{
    // A window let go without closing still keeps the notes typed on it
    // (there is nobody left to tell when that fails).
    if (!m_unloaded && m_store) {
        m_unloaded = true;
        writePage(nullptr);
    }
}

QString frmAddNotes::verseRtf(const QString& book, int chapter, int verse, const QString& body)
{
    QString rtf = QLatin1String(kVerseProlog);
    rtf += QLatin1String("\\b ");
    appendRtfText(rtf, book);
    rtf += QLatin1Char(' ') + QString::number(chapter) + QLatin1Char(':') + QString::number(verse);
    // The first blank ends the control word and the second is text, the gap between the reference
    // and the verse. Only book and body need escaping; the numbers are plain digits.
    rtf += QLatin1String("\\b0  ");
    appendRtfText(rtf, body);
    rtf += QLatin1String("\\par}}}}");
    return rtf;
}

// ---- the page --------------------------------------------------------------

void frmAddNotes::GetRs()
{
    skipFailure([this] { m_store->readPage(FirstVerseID, VerseCount); });
}

// Moving back rereads the page for each step. If the last verse has ID 1000 and no ID is missing,
// a start at 962 gives 39 verses, so the page goes back to 961 and shows one warning. The warnings
// wait until the boxes are filled.
void frmAddNotes::PopulateControls()
{
    QVector<NotesPageStore::PageVerse> page;
    int movedBack = 0;
    for (;;) {
        bool failed = false;
        try {
            Busy busy;
            page = m_store->readPage(FirstVerseID, VerseCount);
        } catch (const std::exception&) {
            // An unreadable page counts as empty: fillPage clears and locks all the boxes, and
            // with no recorded notes a later writePage finds nothing to write.
            page.clear();
            failed = true;
        }
        // The end of the Bible: the page moves back one verse at a time
        // until its last box is filled (or the page starts at the first verse).
        if (failed || page.size() >= VerseCount || FirstVerseID <= 1) break;
        --FirstVerseID;
        ++movedBack;
    }
    fillPage(page);
    for (int k = 0; k < movedBack; ++k) MsgBox(QStringLiteral("You are at the End of the Bible."), vbExclamation);
}

// Filled boxes come first without gaps, so index i means the same verse in txtNote, VerseTitles,
// m_pageIds and m_shownNotes. The last two are only as long as the filled part of the page.
void frmAddNotes::fillPage(const QVector<NotesPageStore::PageVerse>& page)
{
    m_pageIds.clear();
    m_shownNotes.clear();
    for (int i = 0; i < kBoxes; ++i) {
        if (i < page.size() && i < VerseCount) {
            const NotesPageStore::PageVerse& v = page[i];
            const QString book = bookName(v.book);
            txtVerse[i]->setTextRTF(verseRtf(book, v.chapter, v.verse, v.body));
            VerseTitles[i] = book + QLatin1Char(' ') + QString::number(v.chapter) + QLatin1Char(':')
                             + QString::number(v.verse);
            txtNote[i]->setText(v.note);
            txtNote[i]->setReadOnly(false);
            m_pageIds.append(v.id);
            // Read back from the box, not taken from v.note, so that a change the box itself makes
            // to the text on the way in doesn't count as typing.
            m_shownNotes.append(txtNote[i]->Text());
        } else {
            // A Bible shorter than a page: the boxes past its end stay empty.
            txtVerse[i]->setText(QString());
            VerseTitles[i].clear();
            txtNote[i]->setText(QString());
            // With no verse ID behind it, text typed here could not be saved.
            txtNote[i]->setReadOnly(true);
        }
    }
}

// Compares texts instead of noting keystrokes, so a note that was changed and then put back counts
// as unchanged.
bool frmAddNotes::pageChanged() const
{
    for (int i = 0; i < m_shownNotes.size(); ++i)
        if (txtNote[i]->Text() != m_shownNotes[i]) return true;
    return false;
}

// True also means that there was nothing to write. The caller may pass null for why, as the
// destructor does.
bool frmAddNotes::writePage(QString* why)
{
    if (!m_store || !pageChanged()) return true;
    // A changed page is saved whole: every box's note, in one transaction.
    QVector<NotesPageStore::PageNote> notes;
    notes.reserve(m_pageIds.size());
    for (int i = 0; i < m_pageIds.size(); ++i) notes.append({m_pageIds[i], txtNote[i]->Text(), VerseTitles[i]});
    try {
        // After a refusal the file may have been freed or made writable: a
        // fresh connection sees it as it is now.
        if (m_saveRefused) {
            // The new connection is opened before the old one is closed. If opening throws,
            // m_store still holds the old store and m_saveRefused stays set, so the next attempt
            // tries a new connection again.
            auto fresh = std::make_unique<NotesPageStore>(m_storePath);
            m_store->close();
            m_store = std::move(fresh);
        }
        m_store->savePage(notes);
    } catch (const DbError& e) {
        m_saveRefused = true;
        if (why) *why = e.message();
        return false;
    } catch (const std::exception& e) {
        m_saveRefused = true;
        if (why) *why = QString::fromLocal8Bit(e.what());
        return false;
    }
    m_saveRefused = false;
    // Saved: the page as it stands now is what the file holds.
    for (int i = 0; i < m_shownNotes.size(); ++i) m_shownNotes[i] = txtNote[i]->Text();
    // The notes are already in the file by now, so a failed refresh must not turn the result into
    // a failed save.
    if (gDatabase) skipFailure([] { gDatabase->RefreshNoteRS(); });
    return true;
}

bool frmAddNotes::SaveNotes()
{
    QString why;
    if (writePage(&why)) return true;
    MsgBox(QStringLiteral("The notes of this page could not be saved.\n\n") + why, vbCritical);
    return false;
}

// Yes tries again, No lets the window close with the notes lost, and any other answer keeps it
// open. Cancel is the default button, so pressing Enter without reading loses nothing.
bool frmAddNotes::saveBeforeClosing()
{
    for (;;) {
        QString why;
        if (writePage(&why)) return true;
        const int answer =
            MsgBox(QStringLiteral("The notes of this page could not be saved.\n\n") + why
                       + QStringLiteral("\n\nTry to save them again? No closes the window without saving them; "
                                        "Cancel keeps it open with the notes as typed."),
                   vbYesNoCancel + vbExclamation + vbDefaultButton3);
        if (answer == vbYes) continue;
        return answer == vbNo;
    }
}

// At the end of the Bible the step forward is undone by PopulateControls, which moves the page
// back and gives its warning.
void frmAddNotes::UpDown_DownClick()
{
    if (!SaveNotes()) return;
    ++FirstVerseID;
    PopulateControls();
}

void frmAddNotes::UpDown_UpClick()
{
    if (!SaveNotes()) return;
    --FirstVerseID;
    if (FirstVerseID <= 0) {
        // From verse 1 the count falls to 0 and is put back to 1, so the same page is read again
        // after the beep.
        FirstVerseID = 1;
        QApplication::beep();
        emit beeped();
    }
    PopulateControls();
}

// ---- scrolling and resizing --------------------------------------------------

void frmAddNotes::VScroll1_Change() { ScrollControls(); }

void frmAddNotes::ScrollControls()
{
    // Each unit of the bar moves the boxes up by 4 twips: its whole range
    // by 25,500 twips.
    const int pos = VScroll1->value() * 4;
    // Only the difference to the last position is applied. From 0 to 300 the boxes go up by 1200
    // twips, which puts verse box 1 at the top edge; back at 150 the difference is -600 and they
    // come down by half of that.
    const int delta = pos - oldPos;
    for (int i = 0; i < kBoxes; ++i) {
        m_verseTop[i] -= delta;
        m_noteTop[i] -= delta;
    }
    oldPos = pos;
    placeBoxes();
}

// Works with unscrolled tops and compares them with the current offset. With 5000 twips in view
// and no scrolling, pair 5 reaches from 5640 to 6720, so the offset becomes 1720 and the bar goes
// to 430. The division rounds up so that the lower edge isn't cut off, and setValue moves the
// boxes through ScrollControls.
void frmAddNotes::showPair(int i)
{
    // The boxes are in sight above the status bar.
    const long view = Twips::fromPixels(status->y());
    const long top = verseTop(i);
    const long bottom = noteTop(i) + kNoteHeight;
    long offset = oldPos;
    if (top - offset < 0) offset = top;
    else if (bottom - offset > view) offset = bottom - view;
    if (offset != oldPos) VScroll1->setValue(int((offset + 3) / 4));  // kept within the bar's range
}

bool frmAddNotes::wheelOverBox(QWidget* box, QWheelEvent* event)
{
    const int dy = event->angleDelta().y() ? event->angleDelta().y() : event->pixelDelta().y();
    if (dy == 0) return false;
    // The box's own text first, as far as it goes.
    const QScrollBar* own = static_cast<RichTextBox*>(box)->verticalScrollBar();
    // A negative delta scrolls down. While the box has text left in that direction, false lets it
    // handle the wheel itself.
    if (dy < 0 ? own->value() < own->maximum() : own->value() > own->minimum()) return false;
    QWheelEvent forwarded(VScroll1->mapFromGlobal(event->globalPosition()), event->globalPosition(),
                          event->pixelDelta(), event->angleDelta(), event->buttons(), event->modifiers(),
                          event->phase(), event->inverted(), event->source(), event->pointingDevice());
    QCoreApplication::sendEvent(VScroll1, &forwarded);
    event->accept();
    return true;
}

bool frmAddNotes::eventFilter(QObject* watched, QEvent* event)
{
    // The filter watches the 80 boxes and their viewports.
    QWidget* box = qobject_cast<RichTextBox*>(watched);
    // A viewport is matched through its parent, the box it belongs to.
    if (!box && watched->parent()) box = qobject_cast<RichTextBox*>(watched->parent());
    if (!box) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Wheel:
        return wheelOverBox(box, static_cast<QWheelEvent*>(event));
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Only Tab and Shift+Tab bring a pair into sight; after a click the list stays still under
        // the pointer.
        if (watched == box && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason))
            showPair(box->property("Index").toInt());
        break;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == box && key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier
            && !static_cast<RichTextBox*>(box)->isReadOnly()) {
            static_cast<RichTextBox*>(box)->insertPlainText(QStringLiteral("\t"));
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void frmAddNotes::placeBoxes()
{
    // The boxes end at window width - 880 twips, 130 short of the Done button, which starts at
    // width - 750.
    const long width = m_placed ? Twips::fromPixels(this->width()) - 1000 : kBoxWidth;
    for (int i = 0; i < kBoxes; ++i) {
        place(txtVerse[i], kBoxLeft, m_verseTop[i], width, kVerseHeight);
        place(txtNote[i], kBoxLeft, m_noteTop[i], width, kNoteHeight);
    }
    // The boxes are siblings of these controls and scroll through the same area, so without
    // raising they could cover the status bar.
    for (QWidget* w : {static_cast<QWidget*>(VScroll1), UpDown, static_cast<QWidget*>(cmdDone),
                       static_cast<QWidget*>(status)})
        w->raise();
}

void frmAddNotes::Form_Resize()
{
    const long w = Twips::fromPixels(width());
    const int statusHeight = status->sizeHint().height();
    status->setGeometry(0, height() - statusHeight, width(), statusHeight);
    const long statusTop = Twips::fromPixels(height() - statusHeight);
    const long doneTop = statusTop - kDoneHeight - 50;
    place(cmdDone, w - 750, doneTop, kDoneWidth, kDoneHeight);
    // The bar starts at 1200, so a height of doneTop - 1300 ends it 100 twips above the Done
    // button.
    place(VScroll1, w - 400, kScrollTop, kScrollWidth, m_placed ? doneTop - 1300 : kScrollHeight);
    place(UpDown, w - 400, kUpDownTop, kUpDownWidth, kUpDownHeight);
    // Set before placeBoxes below, which then takes the box width from the window instead of the
    // designed one.
    m_placed = true;
    // The bar reaches far enough for the last pair to come into sight above
    // the status bar, however tall the window is; never less than its
    // first range.
    const long below = noteTop(kBoxes - 1) + kNoteHeight - statusTop;
    // The last note ends at 43845 + 615 = 44460 twips. With the status bar at 6000, 38460 twips
    // remain below it, which needs a maximum of 9615. If a taller window lowers the maximum below
    // the current value, Qt reduces the value too and the boxes follow through VScroll1_Change.
    VScroll1->setMaximum(int(std::max<long>(kLoadHeight, (below + 3) / 4)));
    placeBoxes();
}

void frmAddNotes::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_placed) Form_Resize();
}

void frmAddNotes::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    static const char* const kCentred = "centred";
    // Centred at the first showing only, so a window that is hidden and shown again stays where
    // the user has put it.
    if (property(kCentred).toBool()) return;
    setProperty(kCentred, true);
    if (QWidget* owner = parentWidget()) {
        QRect r = frameGeometry();
        r.moveCenter(owner->window()->frameGeometry().center());
        move(r.topLeft());
    }
}

// ---- activation and closing ------------------------------------------------

void frmAddNotes::Form_Activate() { txtNote[0]->setFocus(); }

// Goes through closeEvent, so Done and Esc save and ask just as the close box does.
void frmAddNotes::cmdDone_Click() { close(); }

void frmAddNotes::closeEvent(QCloseEvent* event)
{
    // A refused save keeps the window open with the notes as typed.
    if (Form_Unload()) event->accept();
    else event->ignore();
}

bool frmAddNotes::Form_Unload()
{
    if (m_unloaded) return true;
    // 1. The main window's file and position.
    QString path;
    int book = 0, chapter = 0, verse = 0;
    bool positioned = false;
    if (gDatabase) {
        path = gDatabase->mvarPath;
        // The position is read before the Bible is opened afresh below. If reading fails,
        // positioned stays false: the file is still reopened, but the main window's text isn't
        // replaced.
        skipFailure([&] {
            book = wholeValue(gDatabase->book());
            chapter = wholeValue(gDatabase->chapter());
            verse = wholeValue(gDatabase->Verse());
            positioned = true;
        });
    }
    // 2. The page's notes.
    if (!saveBeforeClosing()) return false;
    // Set only once closing is settled; from here on a second close returns at once and the
    // destructor writes nothing.
    m_unloaded = true;
    // 3.-4. The main window's Bible opened afresh, its position shown again.
    if (gDatabase && !path.isEmpty()) {
        skipFailure([&] { gDatabase->OpenDatabase(path, QString()); });
        if (gMainForm && gBibleVerses && positioned) {
            skipFailure([&] {
                const QString rtf = gBibleVerses->GetVerse(1, *gDatabase, book, chapter, verse, gVersesPerPage, 0);
                gMainForm->rtfMain->setTextRTF(rtf);
                gMainForm->rtfNote->setTextRTF(gBibleVerses->NotesRTF);
            });
        }
    }
    // 5. The window's own connection, errors ignored.
    if (m_store) m_store->close();
    m_store.reset();
    return true;
}
