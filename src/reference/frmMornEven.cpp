/*
 * Shows one reading at a time, its quote above and its commentary below, and steps through the
 * readings with an up/down control. The constructor builds the controls and then calls Form_Load,
 * which opens the store and moves it to the reading saved at the last close. From then on the
 * store's current record decides what is shown: the step handlers move it and PopulateControls
 * redraws from it. Form_Resize places the controls by hand, as no layout is used.
 */
#include "reference/frmMornEven.h"

#include "platform/controls/StatusBar.h"
#include "platform/database/DbError.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/SkipFailure.h"
#include "platform/services/Twips.h"
#include "reference/DataFileProblem.h"
#include "reference/PaneCommands.h"
#include "reference/ReadingToolBar.h"
#include "reference/UpDown.h"
#include "reference/WindowPlacement.h"
#include "reference/objMornEven.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>

namespace {
// Restoring and saving the placement must use the same prefix, or the window won't find its last
// position.
const QString kPrefix = QStringLiteral("me");
}  // namespace

frmMornEven::frmMornEven(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmMornEven"));
    setWindowTitle(QStringLiteral("Spurgeon's Morning and Evening Reader"));

    Toolbar = new ReadingToolBar(this);
    Toolbar->setObjectName(QStringLiteral("Toolbar"));
    Toolbar->addPaneButtons(QStringLiteral("Email to a friend"));

    txtId = new QPlainTextEdit(this);
    txtId->setObjectName(QStringLiteral("txtId"));
    txtId->setFont(QFont(QStringLiteral("Times New Roman"), 12));
    txtId->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtId->setReadOnly(true);

    rtfMain = new RichTextBox(this);
    rtfMain->setObjectName(QStringLiteral("rtfMain"));
    rtfMain->setReadOnly(true);
    rtfMain->setFontName(QStringLiteral("Times New Roman"));
    rtfMain->setFontSize(12);

    UpDown1 = new UpDown(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));

    m_common = std::make_unique<CommonDialog>(this);
    // A second, plain pointer to the dialog that m_common owns; it must not be deleted through
    // this one.
    common = m_common.get();
    status = new StatusBar(this);
    status->setObjectName(QStringLiteral("status"));
    status->addPanel(StatusBar::Text, QStringLiteral("Read a new quote and commentary on it each morning and evening"));

    connect(UpDown1, &UpDown::UpClick, this, &frmMornEven::UpDown1_UpClick);
    connect(UpDown1, &UpDown::DownClick, this, &frmMornEven::UpDown1_DownClick);
    connect(Toolbar, &ReadingToolBar::buttonClick, this, &frmMornEven::Toolbar_ButtonClick);

    // Comes last because Form_Load sizes and fills the controls, so they must all exist by now.
    Form_Load();
}

frmMornEven::~frmMornEven() = default;

void frmMornEven::Form_Load()
{
    QSize screen(1024, 768);
    if (QScreen* s = QGuiApplication::primaryScreen()) screen = s->size();
    WindowPlacement::restore(this, kPrefix, 500, 500, 0.8 * Twips::fromPixels(screen.width()),
                             0.8 * Twips::fromPixels(screen.height()));
    m_store = DataFileProblem::open<objMornEven>(QStringLiteral("morneven.mdb"));
    // Nothing is closed here; showEvent closes the window when it is shown without having loaded.
    if (!m_store) return;
    try {
        m_count = m_store->readingCount();
        // Goes to the reading whose ID closeEvent saved, or to ID 1 when none has been saved.
        m_store->FindID(GetSetting(QStringLiteral("options"), QStringLiteral("mornevenID"), QStringLiteral("1")));
    } catch (const DbError& e) {
        // Without the store the step handlers and PopulateControls return early, so a
        // half-finished load is never shown.
        m_store.reset();
        DataFileProblem::report(QStringLiteral("morneven.mdb"), e.message());
        return;
    }
    Form_Resize();
    PopulateControls();
}

void frmMornEven::PopulateControls()
{
    if (!m_store) return;
    txtId->setPlainText(m_store->GetVerseName() + QStringLiteral("  ") + m_store->GetQuote());
    rtfMain->setText(m_store->GetDescription());
    // The caption holds the record's ID and the count read at loading: ID 12 of 730 readings gives
    // "[12 of 730]".
    setWindowTitle(QStringLiteral("Spurgeon's Morning and Evening Reader [") + m_store->GetID() + QStringLiteral(" of ") +
                   QString::number(m_count) + QStringLiteral("]"));
}

void frmMornEven::UpDown1_UpClick()
{
    if (!m_store) return;
    // Up goes to the next reading and down to the previous one. A move that fails is passed over,
    // and the record the store is then on is drawn.
    skipFailure([&] { m_store->Movenext(); });
    PopulateControls();
}

void frmMornEven::UpDown1_DownClick()
{
    if (!m_store) return;
    skipFailure([&] { m_store->Moveprevious(); });
    PopulateControls();
}

void frmMornEven::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!loaded()) close();
}

void frmMornEven::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmMornEven::Form_Resize()
{
    // The panes are placed in twips, the two bars in pixels. At 15 twips to the pixel an 800 by
    // 600 window is 12000 by 9000: the quote box gets 11475, UpDown1 starts at 11565 and the main
    // pane is 11850 by 7000.
    const long width = Twips::fromPixels(this->width()), height = Twips::fromPixels(this->height());
    const int barPixels = Toolbar->sizeHint().height();
    Toolbar->setGeometry(0, 0, this->width(), barPixels);
    const long bar = Twips::fromPixels(barPixels);
    const int statusHeight = status->sizeHint().height();
    // The status bar's top is held at 0 when the window is lower than the bar itself.
    status->setGeometry(0, std::max(0, this->height() - statusHeight), this->width(), statusHeight);
    // a size that comes out zero or less (a minimised or tiny window) is not applied
    const long paneWidth = width - 150, paneHeight = height - 2000, quoteWidth = width - 525;
    if (quoteWidth > 0) {
        WindowPlacement::place(txtId, 60, bar + 60, quoteWidth, 975);
        WindowPlacement::place(UpDown1, 60 + quoteWidth + 30, bar + 60, 315, 975);
    }
    // 1095 is the quote box's 975 with a gap of 60 above and below it.
    if (paneWidth > 0 && paneHeight > 0) WindowPlacement::place(rtfMain, 60, bar + 1095, paneWidth, paneHeight);
}

void frmMornEven::closeEvent(QCloseEvent* event)
{
    // A window that failed to load has no reading to save and leaves the stored placement alone.
    if (loaded()) {
        WindowPlacement::save(this, kPrefix);
        skipFailure([&] {
            const QString id = m_store->GetID();
            // An empty ID is not written, so the reading saved earlier remains the starting point.
            // A failure in GetID doesn't stop the window from closing.
            if (!id.isEmpty()) SaveSetting(QStringLiteral("options"), QStringLiteral("mornevenID"), id);
        });
    }
    QWidget::closeEvent(event);
}

void frmMornEven::Toolbar_ButtonClick(const QString& key)
{
    // The shared pane commands get each key first; Copy is dealt with here only if they return
    // false.
    if (PaneCommands::run(key, rtfMain, *common, this)) return;
    if (key == QLatin1String("Copy")) {
        // Ctrl+C to the focused control
        if (QWidget* focused = QApplication::focusWidget()) {
            // sendEvent delivers the event before it returns and doesn't take ownership, so it can
            // live on the stack; postEvent would need one from the heap.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
            QApplication::sendEvent(focused, &press);
        }
    }
}
