/*
 * Builds the add-on window: a tab page for each way to get add-ons, with a row of general buttons
 * below. The constructor creates the controls, connects the buttons and lets Form_Load fill in the
 * texts and the catalogue. Button clicks arrive through signals, clicks on the link labels through
 * eventFilter. Downloads, orders and update notices all end in OpenURL, so nothing is fetched or
 * installed here. InitializeGlobals must have run before a window is built, because the catalogue
 * names are copied into the list just once, at construction.
 */
#include "core/frmAddBibles.h"

#include "core/Globals.h"
#include "core/WebLinks.h"
#include "platform/services/ModalRunner.h"
#include "platform/services/BuildInfo.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
QString addOnsPage() { return makerAddress(QStringLiteral("/scrivela/download/addons.html")); }
QString downloadFolder() { return makerAddress(QStringLiteral("/zips")); }

// Without word wrap a long instruction would stay on one line and force the whole window wide.
QLabel* wrapped(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QLabel* stepNumber(const QString& n, QWidget* parent)
{
    auto* label = new QLabel(n, parent);
    QFont f = label->font();
    f.setBold(true);
    // The size is scaled from the label's own font, so the number grows with the user's font
    // setting: 10 points become 16.
    f.setPointSizeF(f.pointSizeF() * 1.6);
    label->setFont(f);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

// Numbered steps 1 to 3, one row each.
QGridLayout* steps(QWidget* page, std::initializer_list<QLayout*> rows)
{
    // Giving page as the parent makes the grid that page's layout, so a page can go through steps
    // only once.
    auto* grid = new QGridLayout(page);
    int r = 0;
    for (QLayout* item : rows) {
        grid->addWidget(stepNumber(QString::number(r + 1), page), r, 0);
        grid->addLayout(item, r, 1);
        ++r;
    }
    grid->setColumnStretch(1, 1);
    // After the loop r is the first row below the steps. It takes the spare height, which keeps
    // the steps together at the top; with three steps this is row 3.
    grid->setRowStretch(r, 1);
    return grid;
}

QLayout* row(std::initializer_list<QWidget*> widgets)
{
    auto* box = new QHBoxLayout;
    for (QWidget* w : widgets) box->addWidget(w);
    // The stretch takes the spare width, so the widgets stay at the left at their natural size.
    box->addStretch(1);
    return box;
}

// A plain QLabel made to look like a link. It has no click signal, so filter must watch its mouse
// events; here that is the window itself, which tells the labels apart by their pointers.
QLabel* linkLabel(QWidget* parent, QObject* filter)
{
    auto* label = new QLabel(parent);
    label->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(filter);
    return label;
}
}  // namespace

frmAddBibles::frmAddBibles(QWidget* owner) : CentredDialog(owner, true)
{
    setWindowTitle(QStringLiteral("Add Bible Translations and Tools"));
    tabAddOns = new QTabWidget(this);
    tabAddOns->setObjectName(QStringLiteral("tabAddOns"));

    // Add from the Internet, through the browser's own download.
    auto* ie = new QWidget(tabAddOns);
    // The position in this list doubles as the index into gAddOnURLs, so the entries must stay in
    // catalogue order; sorting the list would open the wrong download.
    cboTools = new QComboBox(ie);
    cboTools->setObjectName(QStringLiteral("cboTools"));
    cboTools->setMinimumContentsLength(32);
    cmdDownloadit = new QPushButton(QStringLiteral("Download this free add on"), ie);
    cmdDownloadit->setObjectName(QStringLiteral("cmdDownloadit"));
    auto* problems = new QGroupBox(QStringLiteral("Problems?"), ie);
    lblZips = linkLabel(problems, this);
    lblZips->setObjectName(QStringLiteral("lblZips"));
    auto* problemsLayout = new QVBoxLayout(problems);
    problemsLayout->addWidget(wrapped(QStringLiteral("Some Web Browsers don't like this way of downloading. Try directly to ") +
                                          downloadFolder() + QStringLiteral(" if you experience problems."),
                                      problems));
    problemsLayout->addWidget(lblZips);
    auto* ieLayout = steps(ie, {row({wrapped(QStringLiteral("Press the Download button after you choose a Bible or Tool to "
                                                            "add from below. Then in a few moments, press OPEN or RUN from "
                                                            "the window that will appear."),
                                             ie)}),
                                row({cboTools, new QLabel(QStringLiteral("(Choose the FREE tool you'd like to add)"), ie)}),
                                row({cmdDownloadit})});
    // Row 3 is the stretching row that steps left free below its three rows; the box spans both
    // the number column and the content column.
    ieLayout->addWidget(problems, 3, 0, 1, 2);
    tabAddOns->addTab(ie, QStringLiteral("Add From Internet (Microsoft IE)"));

    // Add from the Internet, from the add-ons page.
    auto* netscape = new QWidget(tabAddOns);
    lblDownloadNetscape = linkLabel(netscape, this);
    lblDownloadNetscape->setObjectName(QStringLiteral("lblDownloadNetscape"));
    steps(netscape, {row({wrapped(QStringLiteral("All of the plug ins and add ons are free. To get them, just click the "
                                                 "link here and you'll be taken to the download page."),
                                  netscape)}),
                     row({lblDownloadNetscape}),
                     row({wrapped(QStringLiteral("To install, just download the plugins you wish and then run them. that's it."),
                                  netscape)})});
    tabAddOns->addTab(netscape, QStringLiteral("Add from Internet (Netscape)"));

    // Add from the CD.
    auto* cd = new QWidget(tabAddOns);
    cmdCD = new QPushButton(QStringLiteral("Order CD"), cd);
    cmdCD->setObjectName(QStringLiteral("cmdCD"));
    lblCall = new QLabel(cd);
    lblCall->setObjectName(QStringLiteral("lblCall"));
    auto* cdLayout = new QVBoxLayout(cd);
    cdLayout->addWidget(wrapped(QStringLiteral("Simply insert the CD into your drive and click the plugin you'd like to add. "
                                               "Then choose RUN or OPEN when asked. That's it!"),
                                cd));
    cdLayout->addLayout(row({cmdCD, lblCall}));
    cdLayout->addStretch(1);
    tabAddOns->addTab(cd, QStringLiteral("Add from CDROM"));

    cmdDownload = new QPushButton(QStringLiteral("Show me more tools!!"), this);
    cmdDownload->setObjectName(QStringLiteral("cmdDownload"));
    cmdEmail = new QPushButton(QStringLiteral("Notify me of updates"), this);
    cmdEmail->setObjectName(QStringLiteral("cmdEmail"));
    cmdExit = new QPushButton(QStringLiteral("&Close"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then press
    // one of them, perhaps opening the browser unasked.
    for (QPushButton* b : {cmdDownloadit, cmdCD, cmdDownload, cmdEmail, cmdExit}) b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdDownload);
    buttons->addWidget(cmdEmail);
    buttons->addStretch(1);
    buttons->addWidget(cmdExit);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabAddOns);
    layout->addLayout(buttons);
    tabAddOns->setMinimumWidth(520);

    connect(cmdDownloadit, &QPushButton::clicked, this, &frmAddBibles::cmdDownloadit_Click);
    connect(cmdDownload, &QPushButton::clicked, this, &frmAddBibles::cmdDownload_Click);
    connect(cmdCD, &QPushButton::clicked, this, &frmAddBibles::cmdCD_Click);
    connect(cmdEmail, &QPushButton::clicked, this, &frmAddBibles::cmdEmail_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmAddBibles::cmdExit_Click);
    // This has to come last among the steps that create controls, since Form_Load writes to the
    // list and the labels through their member pointers.
    Form_Load();
}

// Shows the window in one of two ways. The modal form is a local object that is gone once the run
// returns; the other form keeps at most one window open and brings it to the front when asked for
// again. In that case the owner passed in has no effect, as the open window keeps its first one.
void frmAddBibles::showAddOns(QWidget* owner, bool modal)
{
    if (!owner) owner = QApplication::activeWindow();
    if (modal) {
        frmAddBibles window(owner);
        ModalRunner::run(&window);
        return;
    }
    // QPointer turns null by itself when the window is deleted, so after a close the next call
    // builds a new one instead of using a dangling pointer.
    static QPointer<frmAddBibles> open;
    if (!open) {
        open = new frmAddBibles(owner);
        // Set only for the window made with new. The modal one lives on the stack and must not be
        // deleted by its own close.
        open->setAttribute(Qt::WA_DeleteOnClose);
    }
    open->show();
    open->raise();
    open->activateWindow();
}

void frmAddBibles::Form_Load()
{
    lblCall->setText(QStringLiteral("Or call ") + BuildInfo::orderPhone());

    // The catalogue ends at its first empty name; entry 0 is always offered.
    cboTools->clear();
    // Added without a test for an empty name, so the list has at least one entry and index 0 below
    // is valid.
    cboTools->addItem(gAddOnNames[0]);
    // The slot limit is tested first, so a completely filled table isn't read past its end. With
    // rows 0 to 18 filled, the loop stops at 19 and the list holds 19 entries.
    for (int i = 1; i < kAddOnSlots && !gAddOnNames[i].isEmpty(); ++i) cboTools->addItem(gAddOnNames[i]);
    cboTools->setCurrentIndex(0);

    lblZips->setText(downloadFolder());
    lblDownloadNetscape->setText(addOnsPage());
}

// Sees the events of both link labels before they do. Returning true ends the handling of a click
// used here; everything else goes on to the base class, which may have its own use for it.
bool frmAddBibles::eventFilter(QObject* watched, QEvent* event)
{
    // The link labels open their page on a left click.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The cast in the condition above is valid only because the event type is tested before
        // it; keep that order when adding other events.
        if (watched == lblZips) { lblZips_Click(); return true; }
        if (watched == lblDownloadNetscape) { lblDownloadNetscape_Click(); return true; }
    }
    return CentredDialog::eventFilter(watched, event);
}

void frmAddBibles::cmdDownloadit_Click()
{
    const int i = cboTools->currentIndex();
    // currentIndex is -1 when nothing is selected, and the test keeps that from indexing the
    // table.
    if (i >= 0 && i < kAddOnSlots) OpenURL(gAddOnURLs[i]);
}

void frmAddBibles::cmdDownload_Click() { OpenURL(addOnsPage()); }
void frmAddBibles::lblDownloadNetscape_Click() { OpenURL(addOnsPage()); }
void frmAddBibles::lblZips_Click() { OpenURL(downloadFolder()); }
void frmAddBibles::cmdCD_Click() { OpenURL(makerAddress(QStringLiteral("/scrivela/order"))); }
void frmAddBibles::cmdEmail_Click() { OpenNotifiedPage(); }
// For the non-modal window this close also deletes the object, so nothing may rely on its members
// afterwards.
void frmAddBibles::cmdExit_Click() { close(); }
