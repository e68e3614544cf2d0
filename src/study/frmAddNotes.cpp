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
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>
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

QString bookName(int book) { return book >= 1 && book <= kBookCount ? gBookNames[book] : QString(); }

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
    m_store = std::make_unique<NotesPageStore>(gDatabase->Path());

    // 2. The 40 pairs.
    QPalette versePalette = palette();
    versePalette.setColor(QPalette::Base, versePalette.color(QPalette::Button));
    for (int i = 0; i < kBoxes; ++i) {
        RichTextBox* verse = makeBox("txtVerse", i, this);
        verse->setReadOnly(true);
        verse->setPalette(versePalette);
        verse->setFocusPolicy(Qt::ClickFocus);
        RichTextBox* note = makeBox("txtNote", i, this);
        txtVerse.append(verse);
        txtNote.append(note);
        m_verseTop.append(verseTop(i));
        m_noteTop.append(noteTop(i));
    }
    for (int i = 1; i < kBoxes; ++i) setTabOrder(txtNote[i - 1], txtNote[i]);

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    // Minimum 0 at the top, maximum -6375 at the bottom: moving the thumb
    // down lowers the value.
    VScroll1->setRange(-int(kLoadHeight), 0);
    VScroll1->setInvertedAppearance(true);
    VScroll1->setInvertedControls(true);
    VScroll1->setValue(0);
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
    placeBoxes();
    Form_Resize();

    // 4.-5. The first page: the main window's first verse.
    FirstVerseID = qint64(numericValue(gDatabase->ID()));
    PopulateControls();

    auto* activation = new WindowActivation(this);
    connect(activation, &WindowActivation::activated, this, &frmAddNotes::Form_Activate);
}

frmAddNotes::~frmAddNotes()
{
    // A window let go without closing still keeps the notes typed on it.
    if (!m_unloaded && m_store) {
        m_unloaded = true;
        skipFailure([this] {
            QVector<NotesPageStore::PageNote> notes;
            for (int i = 0; i < m_pageIds.size(); ++i) notes.append({m_pageIds[i], txtNote[i]->Text(), VerseTitles[i]});
            m_store->savePage(notes);
        });
    }
}

QString frmAddNotes::verseRtf(const QString& book, int chapter, int verse, const QString& body)
{
    QString rtf = QLatin1String(kVerseProlog);
    rtf += QLatin1String("\\b ");
    appendRtfText(rtf, book);
    rtf += QLatin1Char(' ') + QString::number(chapter) + QLatin1Char(':') + QString::number(verse);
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

void frmAddNotes::fillPage(const QVector<NotesPageStore::PageVerse>& page)
{
    m_pageIds.clear();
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
        } else {
            // A Bible shorter than a page: the boxes past its end stay empty.
            txtVerse[i]->setText(QString());
            VerseTitles[i].clear();
            txtNote[i]->setText(QString());
            txtNote[i]->setReadOnly(true);
        }
    }
}

bool frmAddNotes::SaveNotes()
{
    if (!m_store) return true;
    QVector<NotesPageStore::PageNote> notes;
    notes.reserve(m_pageIds.size());
    for (int i = 0; i < m_pageIds.size(); ++i) notes.append({m_pageIds[i], txtNote[i]->Text(), VerseTitles[i]});
    try {
        m_store->savePage(notes);
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("The notes of this page could not be saved.\n\n") + e.message(), vbCritical);
        return false;
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("The notes of this page could not be saved.\n\n") + QString::fromLocal8Bit(e.what()),
               vbCritical);
        return false;
    }
    if (gDatabase) gDatabase->RefreshNoteRS();
    return true;
}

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
    const int pos = VScroll1->value() * 4;
    const int delta = oldPos - pos;
    for (int i = 0; i < kBoxes; ++i) {
        m_verseTop[i] -= delta;
        m_noteTop[i] -= delta;
    }
    oldPos = pos;
    placeBoxes();
}

void frmAddNotes::placeBoxes()
{
    const long width = m_placed ? Twips::fromPixels(this->width()) - 1000 : kBoxWidth;
    for (int i = 0; i < kBoxes; ++i) {
        place(txtVerse[i], kBoxLeft, m_verseTop[i], width, kVerseHeight);
        place(txtNote[i], kBoxLeft, m_noteTop[i], width, kNoteHeight);
    }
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
    place(VScroll1, w - 400, kScrollTop, kScrollWidth, m_placed ? doneTop - 1300 : kScrollHeight);
    place(UpDown, w - 400, kUpDownTop, kUpDownWidth, kUpDownHeight);
    m_placed = true;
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

void frmAddNotes::cmdDone_Click() { close(); }

void frmAddNotes::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

void frmAddNotes::Form_Unload()
{
    if (m_unloaded) return;
    m_unloaded = true;
    // 1. The main window's file and position.
    QString path;
    int book = 0, chapter = 0, verse = 0;
    bool positioned = false;
    if (gDatabase) {
        path = gDatabase->mvarPath;
        skipFailure([&] {
            book = wholeValue(gDatabase->book());
            chapter = wholeValue(gDatabase->chapter());
            verse = wholeValue(gDatabase->Verse());
            positioned = true;
        });
    }
    // 2. The page's notes.
    SaveNotes();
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
}
