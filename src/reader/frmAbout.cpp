/*
 * Builds the About dialog in code and fills it from the build information and the credits. The
 * constructor creates the widgets, lays them out, connects the buttons and then runs Form_Load for
 * the texts that depend on the build. Two labels act as links: the dialog filters their events,
 * opens a web address on a left click and shows the home page label bold while the pointer is on
 * it. The System Info button starts the first known system information tool that the search path
 * offers.
 */
#include "reader/frmAbout.h"

#include "core/WebLinks.h"
#include "platform/services/BuildInfo.h"
#include "platform/services/MessageService.h"
#include "platform/services/Shell.h"
#include "reader/Credits.h"
#include "reader/ProgramIcon.h"

#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

void setTextColour(QLabel* label, const QColor& colour)
{
    // The palette is copied, changed in one role and set again, so the label's other colours stay
    // as they were.
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

void setPointSize(QLabel* label, double points, bool bold = false)
{
    QFont f = label->font();
    f.setPointSizeF(points);
    // The weight is set on every call: leaving out the last argument makes a bold label normal
    // again.
    f.setBold(bold);
    label->setFont(f);
}
}  // namespace

frmAbout::frmAbout(QWidget* owner) : CentredDialog(owner, true)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
    setWindowIcon(ProgramIcon::icon());
    // Without tracking, move events come only while a button is held down, and mouseMoveEvent
    // could not tell that the pointer has left the home page label.
    setMouseTracking(true);

    picIcon = makeLabel(this, "picIcon");
    picIcon->setPixmap(ProgramIcon::pixmap(64));
    picIcon->setFixedSize(64, 64);
    lblTitle = makeLabel(this, "lblTitle");
    lblVersion = makeLabel(this, "lblVersion");
    Label1 = makeLabel(this, "Label1", QStringLiteral("The Bible research package for anyone interested in the Bible."));
    Label1->setWordWrap(true);
    LblCD = makeLabel(this, "LblCD");
    LblCD->setWordWrap(true);
    setTextColour(LblCD, Qt::red);
    LblCD->setCursor(Qt::PointingHandCursor);
    lblSourcesTitle = makeLabel(this, "lblSourcesTitle", Credits::heading());
    setPointSize(lblSourcesTitle, lblSourcesTitle->font().pointSizeF(), true);
    lblSources = makeLabel(this, "lblSources", Credits::text());
    lblSources->setWordWrap(true);
    // The etched line: a sunken frame draws its grey and white lines.
    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    lblMe = makeLabel(this, "lblMe");
    lblMe->setWordWrap(true);
    lblHomePage = makeLabel(this, "lblHomePage");
    setTextColour(lblHomePage, Qt::blue);
    lblHomePage->setCursor(Qt::PointingHandCursor);
    // Move events go to the widget under the pointer, so the label needs tracking of its own
    // besides the window's.
    lblHomePage->setMouseTracking(true);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    // In a dialog, an auto-default button takes over the Enter key while it has the focus; with
    // this off, OK stays the default button.
    cmdSysInfo->setAutoDefault(false);

    auto* heading = new QVBoxLayout;
    heading->addWidget(lblTitle);
    heading->addWidget(lblVersion);
    heading->addWidget(Label1);
    heading->addWidget(LblCD);
    auto* top = new QHBoxLayout;
    top->addWidget(picIcon, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(heading, 1);

    auto* bottom = new QGridLayout;
    bottom->addWidget(lblMe, 0, 0);
    bottom->addWidget(cmdOK, 0, 1);
    bottom->addWidget(lblHomePage, 1, 0);
    bottom->addWidget(cmdSysInfo, 1, 1);
    bottom->setColumnStretch(0, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(6);
    layout->addWidget(lblSourcesTitle);
    layout->addWidget(lblSources);
    layout->addSpacing(6);
    layout->addWidget(Line1);
    layout->addLayout(bottom);
    // Just the width is fixed; the height is left to the layout, which needs room for however many
    // lines the wrapped labels take.
    setFixedWidth(480);

    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
    // QLabel has no clicked signal, so the dialog watches the events of both link labels in
    // eventFilter.
    lblHomePage->installEventFilter(this);
    LblCD->installEventFilter(this);
    // Comes last because it writes into labels that must exist by then.
    Form_Load();
}

void frmAbout::Form_Load()
{
    lblVersion->setText(QStringLiteral("Ver: ") + BuildInfo::versionText());
    setPointSize(lblVersion, 18);
    lblTitle->setText(BuildInfo::programTitle());
    setPointSize(lblTitle, 18);
    lblMe->setText(BuildInfo::postalAddress());
    const QString home = makerAddress();
    LblCD->setText(QStringLiteral("Get the CD. Call ") + BuildInfo::orderPhone() + QStringLiteral(" or online at ") + home);
    lblHomePage->setText(home);
    QFont f = lblHomePage->font();
    f.setUnderline(true);
    lblHomePage->setFont(f);
}

void frmAbout::cmdOK_Click() { close(); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

void frmAbout::lblHomePage_Click() { OpenURL(makerAddress()); }

void frmAbout::LblCD_Click() { OpenURL(makerAddress(QStringLiteral("/scrivela/forms/notified.html"))); }

QStringList frmAbout::sysInfoPrograms()
{
    return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
            QStringLiteral("lshw-gtk"), QStringLiteral("gnome-system-monitor"), QStringLiteral("mate-system-monitor")};
}

// The outer loop runs over the names, so the order of sysInfoPrograms counts before the order of
// the folders: with both "lshw-gtk" and "hardinfo" installed, the path of "hardinfo" is returned,
// whichever folder comes first. Empty when none is found.
QString frmAbout::findSysInfoProgram()
{
    const QStringList folders = qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    // Given an empty folder list, findExecutable would search the system's default path instead,
    // so this case ends here.
    if (folders.isEmpty()) return QString();
    for (const QString& name : sysInfoPrograms()) {
        const QString path = QStandardPaths::findExecutable(name, folders);
        if (!path.isEmpty()) return path;
    }
    return QString();
}

void frmAbout::StartSysInfo()
{
    const QString program = findSysInfoProgram();
    // Nothing is started when no tool was found; that case and a failed start end in the same
    // message.
    if (program.isEmpty() || !Shell::startProgram(program))
        MsgBox(QStringLiteral("System Information Is Unavailable At This Time"), vbOKOnly);
}

void frmAbout::setHomePageBold(bool bold)
{
    QFont f = lblHomePage->font();
    // This runs for each mouse move over the label or the free window area; leaving early avoids
    // setting the same font, and laying out the text, again and again.
    if (f.bold() == bold) return;
    f.setBold(bold);
    lblHomePage->setFont(f);
}

// Returning true ends the event here. Whatever isn't handled, such as the Enter event after the
// label has turned bold or a release of the right button, goes on to the base class.
bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblHomePage) {
        if (event->type() == QEvent::Enter) setHomePageBold(true);
        if (event->type() == QEvent::MouseMove) {
            setHomePageBold(true);
            return true;  // not on to the window, whose free area turns it normal again
        }
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            lblHomePage_Click();
            return true;
        }
    } else if (watched == LblCD && event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        LblCD_Click();
        return true;
    }
    return CentredDialog::eventFilter(watched, event);
}

void frmAbout::mouseMoveEvent(QMouseEvent* event)
{
    // Moves over the home page label never get here, as the filter keeps them, so a move that does
    // arrive means the pointer is elsewhere.
    setHomePageBold(false);
    CentredDialog::mouseMoveEvent(event);
}
