/*
 * Lets the user pick one of the installed Bibles from a column of radio buttons and open it. The
 * load step turns the names in gBibleTranslations into options, so an option's index is also its
 * slot there. Choosing an option just records that index in SelectedBible; Open hands it to
 * BibleChooser after closing the window. Positions are reckoned in twips and become pixels when
 * the widgets and the window are sized.
 */
#include "reader/frmOpenNewBible.h"

#include "core/Globals.h"
#include "core/WebLinks.h"
#include "core/frmAddBibles.h"
#include "platform/controls/CaptionFit.h"
#include "platform/services/Twips.h"
#include "reader/BibleChooser.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {
// The designed window, in twips: the frame holds everything; two rows of
// buttons below the room for the options.
constexpr long kMargin = 120;
constexpr long kFrameWidth = 5295;
constexpr long kButtonHeight = 375;
constexpr long kButtonWidth = 2295;
constexpr long kButtonLeft1 = 240;
// The second column ends at 2760 + 2295 = 5055, which leaves 240 to the frame's right edge, the
// same as kButtonLeft1 on the left. Change these widths together.
constexpr long kButtonLeft2 = 2760;
constexpr long kButtonGap = 105;
constexpr long kFrameBottomMargin = 240;

QPushButton* button(const QString& name, const QString& caption, const QString& tip, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    if (!tip.isEmpty()) b->setToolTip(tip);
    return b;
}

void place(QWidget* w, long left, long top, long width, long height)
{
    CaptionFit::place(w, left, top, width, height);
}
}  // namespace

frmOpenNewBible::frmOpenNewBible(QWidget* owner) : CentredDialog(owner, true)
{
    setObjectName(QStringLiteral("frmOpenNewBible"));
    setWindowTitle(QStringLiteral("Open New Bible"));

    framOpenNewBible = new QGroupBox(QStringLiteral("Select a Bible To Open"), this);
    framOpenNewBible->setObjectName(QStringLiteral("framOpenNewBible"));

    cmdOpen = button(QStringLiteral("cmdOpen"), QStringLiteral("&Open"), QStringLiteral("Open selected Bible"),
                     framOpenNewBible);
    cmdOpen->setDefault(true);
    cmdOpen->setAutoDefault(true);
    CmdShowMore = button(QStringLiteral("CmdShowMore"), QStringLiteral("&Add More Free Bibles"),
                         QStringLiteral("Show more Bibles to download from the Internet or get from the CD"),
                         framOpenNewBible);
    cmdemail = button(QStringLiteral("cmdemail"), QStringLiteral("Email Me Update Notices"), QString(),
                      framOpenNewBible);
    cmdClose = button(QStringLiteral("cmdClose"), QStringLiteral("&Close"),
                      QStringLiteral("Close without opening a Bible"), framOpenNewBible);
    // An auto-default button takes the Enter key while it has the focus. With that off here, Enter
    // on one of these still goes to cmdOpen, and Space presses the focused button.
    for (QPushButton* b : {CmdShowMore, cmdemail, cmdClose}) b->setAutoDefault(false);

    connect(cmdOpen, &QPushButton::clicked, this, &frmOpenNewBible::cmdOpen_Click);
    connect(CmdShowMore, &QPushButton::clicked, this, &frmOpenNewBible::CmdShowMore_Click);
    connect(cmdemail, &QPushButton::clicked, this, &frmOpenNewBible::cmdemail_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmOpenNewBible::cmdClose_Click);

    // Option 0 is part of the design; the others come with the load step.
    optOpenNewBible.append(makeOption(0));
    // Needs option 0 in the list already, since the load step fills it in by index rather than
    // creating it.
    Form_Load();
}

frmOpenNewBible* frmOpenNewBible::showModeless(QWidget* owner)
{
    auto* window = new frmOpenNewBible(owner);
    // The window deletes itself once closed, so a caller must not keep the returned pointer beyond
    // that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

QRadioButton* frmOpenNewBible::makeOption(int index)
{
    auto* option = new QRadioButton(framOpenNewBible);
    option->setObjectName(QStringLiteral("optOpenNewBible"));
    option->setProperty("Index", index);
    // Toggled fires for the option being switched off as well as the one switched on; without the
    // check, the old index could overwrite the new one.
    connect(option, &QRadioButton::toggled, this, [this, index](bool checked) {
        if (checked) optOpenNewBible_Click(index);
    });
    return option;
}

void frmOpenNewBible::Form_Load()
{
    // A second load starts again from the designed option 0.
    while (optOpenNewBible.size() > 1) delete optOpenNewBible.takeLast();
    // Places are appended, not stored by index, so the list must start empty and be filled in
    // option order to stay in step with the options.
    m_places.clear();

    auto setPlace = [this](int i) {
        m_places.append({kOptionLeft, optionTop(i), kOptionWidth});
        place(optOpenNewBible[i], kOptionLeft, optionTop(i), kOptionWidth, kOptionHeight);
    };
    optOpenNewBible[0]->setText(gBibleTranslations[0]);
    setPlace(0);
    // Stops at the first empty name: with slots 0 to 2 filled, 3 empty and 4 filled, three options
    // appear and slot 4 is not offered. Slot 0 gets its option even when its name is empty.
    for (int i = 1; i < kBibleSlots && !gBibleTranslations[i].isEmpty(); ++i) {
        QRadioButton* option = makeOption(i);
        optOpenNewBible.append(option);
        setPlace(i);
        option->setText(gBibleTranslations[i]);
        option->setEnabled(true);
        // A child added to a window already on screen stays hidden until shown, which matters on a
        // second load.
        option->setVisible(true);
    }
    layOut();

    // Selecting option 0 makes it the choice, also when it was selected
    // already before a second load.
    optOpenNewBible[0]->setChecked(true);
    optOpenNewBible_Click(0);
}

void frmOpenNewBible::layOut()
{
    // The buttons stand below the last option, but never higher than in
    // the designed window (room for 16 options).
    const int rows = std::max<int>(int(optOpenNewBible.size()), kDesignedOptions);
    // Index rows is one past the last option, so this is the top of the next free row. With 5
    // options the buttons stay at row 16; with 20 they move down to row 20.
    const long buttonsTop = optionTop(rows) + kButtonGap;
    place(cmdOpen, kButtonLeft1, buttonsTop, kButtonWidth, kButtonHeight);
    place(cmdClose, kButtonLeft2, buttonsTop, kButtonWidth, kButtonHeight);
    const long secondRow = buttonsTop + kButtonHeight + kButtonGap;
    place(CmdShowMore, kButtonLeft1, secondRow, kButtonWidth, kButtonHeight);
    place(cmdemail, kButtonLeft2, secondRow, kButtonWidth, kButtonHeight);
    const long frameHeight = secondRow + kButtonHeight + kFrameBottomMargin;
    place(framOpenNewBible, kMargin, kMargin, kFrameWidth, frameHeight);
    setFixedSize(Twips::toPixels(kFrameWidth + 2 * kMargin), Twips::toPixels(frameHeight + 2 * kMargin));
}

// Gives the place as laid out, in twips before any pixel rounding, or -1 for an index without an
// option.
long frmOpenNewBible::optionTopTwips(int index) const
{
    return index >= 0 && index < m_places.size() ? m_places[index].top : -1;
}

long frmOpenNewBible::optionLeftTwips(int index) const
{
    return index >= 0 && index < m_places.size() ? m_places[index].left : -1;
}

long frmOpenNewBible::optionWidthTwips(int index) const
{
    return index >= 0 && index < m_places.size() ? m_places[index].width : -1;
}

void frmOpenNewBible::optOpenNewBible_Click(int index) { SelectedBible = index; }

void frmOpenNewBible::cmdOpen_Click()
{
    // Deletion on close is deferred to the event loop, so the members can still be used in the
    // rest of this handler.
    close();
    // The caption and the list (a selection made from code, which runs no
    // handler) then name the Bible that is open.
    BibleChooser::openBible(SelectedBible);
}

void frmOpenNewBible::CmdShowMore_Click()
{
    QWidget* owner = parentWidget();
    close();
    frmAddBibles::showAddOns(owner, false);
}

void frmOpenNewBible::cmdemail_Click() { OpenNotifiedPage(); }

void frmOpenNewBible::cmdClose_Click() { close(); }
