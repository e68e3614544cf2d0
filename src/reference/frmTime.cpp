/*
 * Shows time line entries as text, fetched from one objTime store by slider position, by year or
 * by event word; each result replaces the contents of rtfMain. The constructor creates the widgets
 * and connections first and then calls Form_Load(), which opens the store and shows the first
 * entry. A null store means loading failed: the search handlers then do nothing and showEvent()
 * closes the window. Positions are computed in twips and laid out by hand on each resize.
 */
#include "reference/frmTime.h"

#include "platform/controls/StatusBar.h"
#include "platform/database/DbError.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/MessageService.h"
#include "platform/services/SkipFailure.h"
#include "platform/services/Twips.h"
#include "reference/DataFileProblem.h"
#include "reference/PaneCommands.h"
#include "reference/ReadingToolBar.h"
#include "reference/WindowPlacement.h"
#include "reference/objTime.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <cmath>
#include <optional>

namespace {
// A year typed as a number: rounded to the nearest whole number (half to
// even), inside the 16-bit range; nothing for other text.
std::optional<qint16> typedYear(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?\\s*$"));
    if (!number.match(text).hasMatch()) return std::nullopt;
    // Halves go to the even neighbour under the default rounding mode: "2.5" gives 2 and "3.5"
    // gives 4.
    const double value = std::nearbyint(text.trimmed().toDouble());
    // Tested after rounding, so the cast can't overflow: "32767.4" becomes 32767 and passes,
    // "32767.5" becomes 32768 and is refused.
    if (value < -32768 || value > 32767) return std::nullopt;
    return qint16(value);
}
}  // namespace

frmTime::frmTime(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmTime"));
    setWindowTitle(QStringLiteral("A Basic Time Line"));

    Toolbar = new ReadingToolBar(this);
    Toolbar->setObjectName(QStringLiteral("Toolbar"));
    Toolbar->addPaneButtons(QStringLiteral("Email this to a Friend"));

    fraTime = new QGroupBox(QStringLiteral("Search"), this);
    fraTime->setObjectName(QStringLiteral("fraTime"));
    txtDate = new QLineEdit(fraTime);
    txtDate->setObjectName(QStringLiteral("txtDate"));
    cmdFindDate = new QPushButton(QStringLiteral("Find &Date"), fraTime);
    cmdFindDate->setObjectName(QStringLiteral("cmdFindDate"));
    txtEvent = new QLineEdit(fraTime);
    txtEvent->setObjectName(QStringLiteral("txtEvent"));
    cmdFindEvent = new QPushButton(QStringLiteral("Find &Event"), fraTime);
    cmdFindEvent->setObjectName(QStringLiteral("cmdFindEvent"));
    WindowPlacement::place(txtDate, 120, 300, 1800, 315);
    WindowPlacement::place(cmdFindDate, 2040, 270, 1335, 375);
    WindowPlacement::place(txtEvent, 3600, 300, 1800, 315);
    WindowPlacement::place(cmdFindEvent, 5520, 270, 1335, 375);

    rtfMain = new RichTextBox(this);
    rtfMain->setObjectName(QStringLiteral("rtfMain"));
    rtfMain->setReadOnly(true);
    rtfMain->setFontName(QStringLiteral("Times New Roman"));
    rtfMain->setFontSize(12);

    slide = new QSlider(Qt::Horizontal, this);
    slide->setObjectName(QStringLiteral("slide"));
    // Raises the slider from its default 0 to 1 before slide_Scroll() is connected, so no lookup
    // starts here; Form_Load() shows entry 1 to match.
    slide->setRange(1, 1499);
    slide->setSingleStep(1);
    slide->setPageStep(5);

    m_common = std::make_unique<CommonDialog>(this);
    // A plain pointer to the dialog; m_common owns it.
    common = m_common.get();
    Status = new StatusBar(this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->addPanel();

    txtDate->installEventFilter(this);
    txtEvent->installEventFilter(this);
    connect(cmdFindDate, &QPushButton::clicked, this, &frmTime::cmdFindDate_Click);
    connect(cmdFindEvent, &QPushButton::clicked, this, &frmTime::cmdFindEvent_Click);
    connect(slide, &QSlider::valueChanged, this, &frmTime::slide_Scroll);
    connect(Toolbar, &ReadingToolBar::buttonClick, this, &frmTime::Toolbar_ButtonClick);

    Form_Load();
}

frmTime::~frmTime() = default;

void frmTime::Form_Load()
{
    m_store = DataFileProblem::open<objTime>(QStringLiteral("utils.mdb"));
    if (!m_store) return;
    WindowPlacement::restore(this, QStringLiteral("t"), 500, 500, 7500, 6000);
    // A window that is not yet shown gets its resize event later, so the panes are laid out here
    // directly.
    Form_Resize();
    try {
        rtfMain->setText(m_store->GetItemFromID(1));
    } catch (const DbError& e) {
        // A store that opens but can't deliver its first entry counts as not loaded; dropping it
        // makes loaded() false.
        m_store.reset();
        DataFileProblem::report(QStringLiteral("utils.mdb"), e.message());
    }
}

void frmTime::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Closing waits until the window is shown, since a close() in the constructor would be undone
    // by the caller's show().
    if (!loaded()) close();
}

void frmTime::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmTime::Form_Resize()
{
    if (isMinimized()) return;
    const long width = Twips::fromPixels(this->width()), height = Twips::fromPixels(this->height());
    // The height left over for the text: a window of 7500 by 6000 twips gets a pane of 7150 by
    // 3000.
    const long paneWidth = width - 350, paneHeight = height - 3000;
    const long barHeight = Twips::fromPixels(Toolbar->sizeHint().height());
    Toolbar->setGeometry(0, 0, this->width(), Toolbar->sizeHint().height());
    // In a very small window only the toolbar is placed; the other widgets keep their last
    // geometry and never get a zero or negative size.
    if (paneWidth <= 0 || paneHeight <= 0) return;
    WindowPlacement::place(fraTime, 120, barHeight + 60, paneWidth, 795);
    // The pane ends at height - 2040 + barHeight and the slider starts at height - 1050, so they
    // stay apart while the toolbar is less than 990 twips high.
    WindowPlacement::place(rtfMain, 120, barHeight + 960, paneWidth, paneHeight);
    WindowPlacement::place(slide, 120, height - 1050, paneWidth, 375);
    const int statusHeight = Status->sizeHint().height();
    Status->setGeometry(0, this->height() - statusHeight, this->width(), statusHeight);
}

void frmTime::closeEvent(QCloseEvent* event)
{
    // A window that failed to load leaves the stored placement as it was.
    if (loaded()) WindowPlacement::save(this, QStringLiteral("t"));
    QWidget::closeEvent(event);
}

bool frmTime::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == txtDate || watched == txtEvent) && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            (watched == txtDate ? cmdFindDate : cmdFindEvent)->click();
            // The key is used up here, so it goes no further than the click on the button that
            // belongs to the box.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmTime::cmdFindDate_Click()
{
    if (!m_store) return;
    const std::optional<qint16> year = typedYear(txtDate->text());
    // Zero is treated like unusable text, and so is "0.4", which rounds to it; negative years are
    // passed on.
    if (!year || *year == 0) return;
    // The lookup is evaluated before setText(), so the old text stays in the pane when it throws.
    skipFailure([&] { rtfMain->setText(m_store->GetItemFromYear(*year)); });
}

void frmTime::cmdFindEvent_Click()
{
    if (!m_store) return;
    if (txtEvent->text().isEmpty()) {
        MsgBox(QStringLiteral("Please enter key word to look up."), vbExclamation);
        return;
    }
    rtfMain->setText(m_store->GetItemFromEvent(txtEvent->text()));
}

void frmTime::slide_Scroll()
{
    if (!m_store) return;
    // The slider's range of 1 to 1499 fits into 16 bits, so the cast loses nothing.
    skipFailure([&] { rtfMain->setText(m_store->GetItemFromID(qint16(slide->value()))); });
}

void frmTime::Toolbar_ButtonClick(const QString& key)
{
    // A true result means the key has been dealt with; only the remaining keys reach the test for
    // "Copy".
    if (PaneCommands::run(key, rtfMain, *common, this)) return;
    if (key == QLatin1String("Copy")) {
        rtfMain->setFocus();
        rtfMain->copy();
    }
}
