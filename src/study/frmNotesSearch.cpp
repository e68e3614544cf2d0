/*
 * Lists the notes of the open Bible and lets the user search them, jump to a verse and export
 * them. The first activation runs fillList, which fills lstNotes and, beside it, NoteTitles and
 * NoteTexts. Searching and jumping work on the list as it is sorted at the moment and start from
 * the selected item; the export works on the two string lists, which keep the order of reading.
 * The number at the front of an item's key leads cmdGoto_Click from a row to the verse in the main
 * window.
 */
#include "study/frmNotesSearch.h"

#include "core/BibleVerses.h"
#include "core/Globals.h"
#include "core/NumericValue.h"
#include "core/PaneExport.h"
#include "core/objDatabase.h"
#include "platform/controls/CaptionFit.h"
#include "platform/controls/ListView.h"
#include "platform/controls/StatusBar.h"
#include "platform/database/DbEngine.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/AppPaths.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/MessageService.h"
#include "platform/services/QuotedText.h"
#include "platform/services/SkipFailure.h"
#include "platform/services/Twips.h"
#include "platform/services/WindowActivation.h"
#include "reader/frmMain.h"
#include "study/NotesExport.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

namespace {
// The designed places, in twips.
constexpr long kMargin = 60;
constexpr long kFrameHeight = 855;
constexpr long kRowTop = 300;
constexpr long kRowHeight = 375;
constexpr long kFindWidth = 3600;
constexpr long kButtonWidth = 1335;
constexpr long kGap = 120;

void place(QWidget* w, long left, long top, long width, long height)
{
    CaptionFit::place(w, left, top, width, height);
}

QPushButton* button(const char* name, const char* caption, QWidget* parent)
{
    auto* b = new QPushButton(QLatin1String(caption), parent);
    b->setObjectName(QLatin1String(name));
    // With auto-default off, Enter in the dialog goes to cmdFind, the default button, even when
    // another button has the focus.
    b->setAutoDefault(false);
    return b;
}
}  // namespace

frmNotesSearch::frmNotesSearch(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmNotesSearch"));
    setWindowTitle(QStringLiteral("Search Your Notes"));
    setSizeGripEnabled(true);

    fraNotes = new QGroupBox(this);
    fraNotes->setObjectName(QStringLiteral("fraNotes"));
    txtFind = new QLineEdit(fraNotes);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    cmdFind = button("cmdFind", "&Find Next", fraNotes);
    cmdFind->setDefault(true);
    cmdGoto = button("cmdGoto", "&Go to Verse", fraNotes);
    cmdSave = button("cmdSave", "&Save As", fraNotes);
    cmdExit = button("cmdExit", "&Exit", fraNotes);
    long left = kGap;
    place(txtFind, left, kRowTop, kFindWidth, kRowHeight);
    left += kFindWidth + kGap;
    for (QPushButton* b : {cmdFind, cmdGoto, cmdSave, cmdExit}) {
        place(b, left, kRowTop, kButtonWidth, kRowHeight);
        left += kButtonWidth + kGap;
    }
    // By now left has grown to 120 + 3720 + 4 x 1455 = 9660 twips, so the frame is as wide as its
    // contents with a gap at the right end. A button added to the loop widens it by itself.
    place(fraNotes, kMargin, 0, left, kFrameHeight);

    lstNotes = new ListView(this);
    lstNotes->setObjectName(QStringLiteral("lstNotes"));
    lstNotes->addColumn(QStringLiteral("verse"), QStringLiteral("Verse"), 2000);
    lstNotes->addColumn(QStringLiteral("note"), QStringLiteral("Note"), 8000);
    lstNotes->addColumn(QStringLiteral("b"), QStringLiteral("book"), 700);
    lstNotes->addColumn(QStringLiteral("c"), QStringLiteral("chapter"), 700);
    lstNotes->addColumn(QStringLiteral("v"), QStringLiteral("verse"), 700);
    lstNotes->addColumn(QStringLiteral("id"), QStringLiteral("id"), 700);
    // Every header click sorts ascending, also a second click of the same one.
    lstNotes->setSortOnHeaderClick(false);
    // Of these numbers the left edge and the top last: Form_Resize reads the top back from the
    // widget and works out the width and height anew.
    place(lstNotes, kMargin, kFrameHeight + kMargin, 9000, 3000);

    sbStatus = new StatusBar(this);
    sbStatus->setObjectName(QStringLiteral("sbStatus"));
    sbStatus->addPanel(StatusBar::Text, QStringLiteral("Notes Searcher"));

    common = new CommonDialog(this);
    common->DefaultExt = QStringLiteral("doc");
    common->DialogTitle = QStringLiteral("Save Notes As");
    common->Filter = QStringLiteral(
        "Microsoft Word (*.doc)|*.doc|WordPerfect (*.wpd)|*.wpd|Rich Text (*.rtf)|*.rtf|Text (*.txt)|*.txt");
    common->InitDir = AppPaths::map(QStringLiteral("c:\\my documents"));

    connect(cmdFind, &QPushButton::clicked, this, &frmNotesSearch::cmdFind_Click);
    connect(cmdGoto, &QPushButton::clicked, this, &frmNotesSearch::cmdGoto_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmNotesSearch::cmdSave_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmNotesSearch::cmdExit_Click);
    connect(lstNotes, &ListView::columnClicked, this, &frmNotesSearch::lstNotes_ColumnClick);
    connect(lstNotes, &QTreeWidget::itemDoubleClicked, this, [this] { cmdGoto_Click(); });

    // Loading: 0.75 of the screen's width, 0.65 of its height.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // A screen of 1920 by 1080 gives a window of 1440 by 702.
        const QRect s = screen->geometry();
        resize(int(s.width() * 0.75), int(s.height() * 0.65));
    }
    // Called directly, as Qt holds back the resize event of a hidden window until it is shown.
    Form_Resize();

    auto* activation = new WindowActivation(this);
    connect(activation, &WindowActivation::activated, this, &frmNotesSearch::Form_Activate);
}

frmNotesSearch::~frmNotesSearch() { delete common; }

// ---- filling -----------------------------------------------------------------

void frmNotesSearch::Form_Activate()
{
    if (m_filled) return;  // the list is filled once, when the window opens
    m_filled = true;
    fillList();
}

void frmNotesSearch::fillList()
{
    if (!gDatabase) return;
    gDatabase->RefreshNoteRS();
    const std::shared_ptr<Recordset> rs = gDatabase->rsNote;
    if (!rs || !rs->IsOpen() || rs->Eof()) return;
    lstNotes->beginFill();
    // One failure ends the reading, since the whole loop stands inside skipFailure, but endFill
    // and the selection below still run for the notes read until then.
    skipFailure([&] {
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            const QString id = rs->Field(QStringLiteral("ID")).toString();
            const QString title = rs->Field(QStringLiteral("Title")).toString();
            const QString note = rs->Field(QStringLiteral("Note")).toString() + QLatin1Char(' ');
            // A second row of the same verse has no item of its own (keys
            // are unique) but is exported with the others.
            lstNotes->addItem(id + QLatin1Char('X'), title + QLatin1Char(' '), {note});
            // Both lists grow together here, so one index names the same note in each;
            // cmdSave_Click hands them over as a pair.
            NoteTitles.append(title);
            NoteTexts.append(note);
        }
    });
    lstNotes->endFill();
    if (lstNotes->itemCount() > 0) lstNotes->setSelectedItem(lstNotes->itemAt(0));
    lstNotes->setFocus();
}

// ---- Find Next ------------------------------------------------------------------

void frmNotesSearch::cmdFind_Click() { FindNote(); }

void frmNotesSearch::FindNote()
{
    const QString text = txtFind->text();
    if (text.isEmpty()) {
        MsgBox(QStringLiteral("Please enter some text to search for."), vbInformation);
        return;
    }
    QTreeWidgetItem* selected = lstNotes->selectedItem();
    // With row 7 selected the search starts at row 8, so a repeated click moves on to the next
    // match. With the last row selected the loop has nothing to do and the message follows.
    const int start = selected ? lstNotes->indexOf(selected) + 1 : 0;
    for (int i = start; i < lstNotes->itemCount(); ++i) {
        QTreeWidgetItem* item = lstNotes->itemAt(i);
        // Sub-item 1 is the note; the verse reference is not searched. The text is taken
        // literally, so a * finds an asterisk.
        if (ListView::subItem(item, 1).contains(text, Qt::CaseInsensitive)) {
            lstNotes->setSelectedItem(item);
            lstNotes->setFocus();
            return;
        }
    }
    MsgBox(QStringLiteral("The search starts down from the first highlighted item, and no <more> note contained "
                          "the text, '")
               + QuotedText::brief(text) + QLatin1Char('\''),
           vbInformation);
    if (lstNotes->itemCount() > 0) lstNotes->setSelectedItem(lstNotes->itemAt(0));
    txtFind->setFocus();
    txtFind->selectAll();
}

// ---- Go to Verse -----------------------------------------------------------------

void frmNotesSearch::cmdGoto_Click()
{
    QTreeWidgetItem* selected = lstNotes->selectedItem();
    if (!selected) return;
    // Turns a key such as 1234X back into the ID 1234 that fillList built it from.
    const qint64 id = qint64(numericValue(ListView::itemKey(selected)));
    if (id < 1) return;
    if (gDatabase && gBibleVerses && gMainForm) {
        QString rtf;
        // Set after the page has been read, so a failed read leaves the main text as it is and
        // puts no empty page there.
        bool shown = false;
        skipFailure([&] {
            rtf = gBibleVerses->GetVersesFromIDOnly(*gDatabase, qint32(id), 50);
            shown = true;
        });
        if (shown) skipFailure([&] { gMainForm->rtfMain->setTextRTF(rtf); });
        skipFailure([&] { gMainForm->rtfNote->setTextRTF(gBibleVerses->NotesRTF); });
    }
    close();
}

// ---- sorting, export, closing ------------------------------------------------------

void frmNotesSearch::lstNotes_ColumnClick(int column) { lstNotes->sortItems(column, Qt::AscendingOrder); }

void frmNotesSearch::cmdSave_Click()
{
    common->Flags = cdlOFNOverwritePrompt | cdlOFNHideReadOnly;
    // Cleared so that the name of an earlier save is not carried over, and an empty name after the
    // dialog means there is nothing to write.
    common->FileName.clear();
    if (!common->ShowSave() || common->FileName.isEmpty()) return;
    if (!NotesExport::write(common->FileName, NoteTitles, NoteTexts))
        PaneExport::reportFailure(common->FileName, QStringLiteral("The notes"));
}

void frmNotesSearch::cmdExit_Click() { close(); }

void frmNotesSearch::Form_Resize()
{
    const int statusHeight = sbStatus->sizeHint().height();
    sbStatus->setGeometry(0, height() - statusHeight, width(), statusHeight);
    const long w = Twips::fromPixels(width());
    const long h = Twips::fromPixels(height());
    const long top = Twips::fromPixels(lstNotes->y());
    // Leaves 90 twips free at the right, since 60 of the 150 are the left margin. In a window 9000
    // high, with the list at 915 and a status bar of 300, the list gets 9000 - 915 - 300 - 400 =
    // 7385.
    place(lstNotes, kMargin, top, w - 150, h - top - Twips::fromPixels(statusHeight) - 400);
}

void frmNotesSearch::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

void frmNotesSearch::showEvent(QShowEvent* event)
{
    // Centres on the first show and not later, so a window the user has moved stays there when it
    // is hidden and shown again. The owner may be a control inside a window, hence
    // owner->window(); without an owner the position is left alone.
    if (!m_centred) {
        m_centred = true;
        if (QWidget* owner = parentWidget()) {
            QRect r = frameGeometry();
            r.moveCenter(owner->window()->frameGeometry().center());
            move(r.topLeft());
        }
    }
    QDialog::showEvent(event);
}
