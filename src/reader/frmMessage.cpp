/*
 * Runs a small tool window whose controls are made and laid out by hand, without a Qt layout. The
 * constructor builds the controls first and then calls Form_Load, which places the window from the
 * settings and ends in Form_Resize; both need the controls to exist. Every tool bar button reaches
 * Toolbar_ButtonClick with its key, and closing the window passes through closeEvent to
 * Form_Unload, which saves the placement. The settings hold twips while Qt works in pixels, so
 * values are converted on the way in and out.
 */
#include "reader/frmMessage.h"

#include "core/NumericValue.h"
#include "core/WebLinks.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/StatusBar.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/MessageService.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QToolBar>
#include <algorithm>

namespace {
const QString kSection = QStringLiteral("options");

// Twips as the text of a single-precision number.
QString singleText(long value) { return QString::number(double(float(value)), 'g', 7); }

// The fallback is text as well, so a missing setting takes the same path through numericValue as a
// saved one; the cast drops any fraction.
long placement(const QString& key, const QString& fallback)
{
    return long(numericValue(GetSetting(kSection, key, fallback)));
}

// The program's images behind the tool bar's image keys.
QString programImageOf(const QString& imageKey)
{
    return imageKey == QLatin1String("exit1") ? QStringLiteral("exit") : imageKey;
}
}  // namespace

frmMessage::frmMessage(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_common(std::make_unique<CommonDialog>(this))
{
    setObjectName(QStringLiteral("frmMessage"));
    setWindowTitle(QStringLiteral("Quick Info Window"));
    // A plain alias: m_common owns the dialog, so nothing may delete it through this pointer.
    common = m_common.get();

    imlToolbarIcons = new ImageList(this);
    imlToolbarIcons->setObjectName(QStringLiteral("imlToolbarIcons"));

    Toolbar = new QToolBar(this);
    Toolbar->setObjectName(QStringLiteral("Toolbar"));
    Toolbar->setMovable(false);
    Toolbar->setFloatable(false);
    Toolbar->setIconSize(QSize(16, 16));
    Toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    addButton(QStringLiteral("Copy"), QStringLiteral("Copy"), QStringLiteral("Copy"));
    addButton(QStringLiteral("Print"), QStringLiteral("Print"), QStringLiteral("Print"));
    addButton(QStringLiteral("email"), QStringLiteral("Email this to a friend"), QStringLiteral("email"));
    Toolbar->addSeparator();
    addButton(QStringLiteral("Exit"), QStringLiteral("Exit"), QStringLiteral("exit1"));

    rtfMessage = new RichTextBox(this);
    rtfMessage->setObjectName(QStringLiteral("rtfMessage"));

    status = new StatusBar(this);
    status->setObjectName(QStringLiteral("status"));
    status->setSizeGripEnabled(false);

    // A first size only: Form_Load resizes again at once, to 7500 by 7500 twips when nothing is
    // saved.
    resize(std::max(1, Twips::toPixels(kDesignWidth)), std::max(1, Twips::toPixels(kDesignHeight)));
    Form_Load();
}

// Defaulted here and not in the header, because unique_ptr needs the complete CommonDialog type to
// delete it.
frmMessage::~frmMessage() = default;

// The key serves as the action's text, as the objectName that button() searches for and as the
// value a click sends to Toolbar_ButtonClick, so a new button also needs a branch there.
void frmMessage::addButton(const QString& key, const QString& toolTip, const QString& imageKey)
{
    if (!imlToolbarIcons->contains(imageKey)) imlToolbarIcons->add(imageKey, ImageList::programImage(programImageOf(imageKey)));
    QAction* action = Toolbar->addAction(imlToolbarIcons->icon(imageKey), key);
    action->setObjectName(key);
    action->setToolTip(toolTip);
    // The lambda holds its own copy of key, since the reference is no longer valid when a click
    // comes.
    connect(action, &QAction::triggered, this, [this, key] { Toolbar_ButtonClick(key); });
}

QAction* frmMessage::button(const QString& key) const
{
    for (QAction* action : Toolbar->actions())
        if (action->objectName() == key) return action;
    return nullptr;
}

void frmMessage::Form_Load()
{
    rtfMessage->setFontName(QStringLiteral("Times New Roman"));
    rtfMessage->setFontSize(20);
    const long left = placement(QStringLiteral("mMainLeft"), QStringLiteral("500"));
    const long top = placement(QStringLiteral("mMaintop"), QStringLiteral("500"));
    const long width = placement(QStringLiteral("mMainwidth"), QStringLiteral("7500"));
    const long height = placement(QStringLiteral("mMainheight"), QStringLiteral("7500"));
    move(Twips::toPixels(left), Twips::toPixels(top));
    // At least one pixel each way, so a zero or negative setting still gives a valid size.
    resize(std::max(1, Twips::toPixels(width)), std::max(1, Twips::toPixels(height)));
    // Called directly because Qt holds back the resize event of a hidden window until it is shown.
    Form_Resize();
}

void frmMessage::Form_Resize()
{
    const long width = Twips::fromPixels(this->width());
    const long height = Twips::fromPixels(this->height());
    // In a window 7500 twips square the text box stands at (60, 480), 7300 wide and 6300 high,
    // which leaves 140 twips at the right and 720 below it.
    rtfMessage->setGeometry(Twips::rect(60, 480, width - 200, height - 1200));
    const int barHeight = Toolbar->sizeHint().height();
    Toolbar->setGeometry(0, 0, this->width(), barHeight);
    const int statusHeight = status->sizeHint().height();
    status->setGeometry(0, std::max(0, this->height() - statusHeight), this->width(), statusHeight);
}

void frmMessage::Form_Unload()
{
    if (isMinimized() || isMaximized()) return;
    // x() and y() count the window frame, as move() does; width() and height() leave it out, as
    // resize() does. The saved numbers therefore fit the calls in Form_Load.
    const long left = Twips::fromPixels(x()), top = Twips::fromPixels(y());
    const long width = Twips::fromPixels(this->width()), height = Twips::fromPixels(this->height());
    // Each value is tested on its own: with left 100 and top 101 only the top is written, and the
    // left keeps its earlier setting.
    if (left > 100) SaveSetting(kSection, QStringLiteral("mMainLeft"), singleText(left));
    if (top > 100) SaveSetting(kSection, QStringLiteral("mMainTop"), singleText(top));
    if (width > 1000) SaveSetting(kSection, QStringLiteral("mMainWidth"), singleText(width));
    if (height > 1000) SaveSetting(kSection, QStringLiteral("mMainHeight"), singleText(height));
}

void frmMessage::Toolbar_ButtonClick(const QString& key)
{
    if (key == QLatin1String("email")) {
        // The text is taken out first, so the mail doesn't depend on the window once it has
        // closed.
        const QString text = rtfMessage->Text();
        close();
        SendEmail(text);
    } else if (key == QLatin1String("Print")) {
        printSelection();
    } else if (key == QLatin1String("Copy")) {
        rtfMessage->setFocus();
        rtfMessage->copy();
    } else if (key == QLatin1String("Exit")) {
        close();
    }
}

void frmMessage::printSelection()
{
    if (rtfMessage->SelLength() == 0) {
        MsgBox(QStringLiteral("Please highlight what you'd like to print. (Press CTRL+A to highlight all)."),
               vbInformation);
        rtfMessage->setFocus();
        return;
    }
    try {
        // A cancelled print dialog prints nothing.
        if (common->ShowPrinter() && rtfMessage->SelLength() > 0) rtfMessage->SelPrint(common->printer());
        rtfMessage->setSelStart(rtfMessage->SelStart());
    } catch (const std::exception&) {
        // a failing print ends silently
    }
}

void frmMessage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmMessage::closeEvent(QCloseEvent* event)
{
    // Runs before the base class handles the event, while the window still has its final geometry.
    Form_Unload();
    QWidget::closeEvent(event);
}
