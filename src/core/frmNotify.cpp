/*
 * Asks whether the user wants e-mails about new versions and opens a prepared mail if the answer
 * is yes. The two buttons share one handler that tells them apart by index, and both close the
 * window. The check box works independently of them: its handler writes to the settings at the
 * moment of the click, so the choice holds however the window is closed afterwards.
 */
#include "core/frmNotify.h"

#include "core/WebLinks.h"
#include "platform/services/BuildInfo.h"
#include "platform/services/SettingsStore.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kSection = QStringLiteral("notified");

// A number as text with a blank in place of the sign of a number that is not negative.
QString signedNumber(int n) { return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n); }
}  // namespace

QString NotifiedVersionKey()
{
    // The settings are looked up by this exact text, so a change to the blanks would orphan the
    // answers already stored. A negative number brings its own sign in place of the blank: -1 and
    // 0 give "-1  0".
    return signedNumber(BuildInfo::versionMajor()) + QLatin1Char(' ') + signedNumber(BuildInfo::versionMinor());
}

frmNotify::frmNotify(QWidget* owner) : CentredDialog(owner, true)
{
    setWindowTitle(QStringLiteral("Get Notified?"));

    auto* heading = new QLabel(QStringLiteral("Want <span style=\"color:red\">FREE</span> upgrades for Life?"), this);
    heading->setTextFormat(Qt::RichText);
    QFont big = heading->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    heading->setFont(big);
    auto* text = new QLabel(QStringLiteral("We can send you an email when we have new tools/upgrades for you."), this);
    text->setWordWrap(true);
    auto* note = new QLabel(QStringLiteral("If you press YES, a blank email is sent to ") + BuildInfo::updateEmail(), this);
    note->setWordWrap(true);

    cmdNotifiy[0] = new QPushButton(QStringLiteral("Yes Please Do!"), this);
    cmdNotifiy[0]->setObjectName(QStringLiteral("cmdNotifiy_0"));
    cmdNotifiy[0]->setDefault(true);
    cmdNotifiy[1] = new QPushButton(QStringLiteral("No, Thank You"), this);
    cmdNotifiy[1]->setObjectName(QStringLiteral("cmdNotifiy_1"));
    cmdNotifiy[1]->setAutoDefault(false);
    chkNotify = new QCheckBox(QStringLiteral("Don't show this again"), this);
    chkNotify->setObjectName(QStringLiteral("chkNotify"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkNotify);
    buttons->addStretch(1);
    buttons->addWidget(cmdNotifiy[0]);
    buttons->addWidget(cmdNotifiy[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(text);
    layout->addWidget(note);
    layout->addLayout(buttons);
    text->setMinimumWidth(420);

    // The index is captured by value, so each button keeps its own number after the loop has
    // ended.
    for (int i = 0; i < 2; ++i) connect(cmdNotifiy[i], &QPushButton::clicked, this, [this, i] { cmdNotifiy_Click(i); });
    // clicked is emitted for the user's clicks but not for setChecked(), so the tick set in
    // Form_Load() writes nothing to the settings.
    connect(chkNotify, &QCheckBox::clicked, this, &frmNotify::chkNotify_Click);
    Form_Load();
}

// The box starts ticked to agree with the "yes" already stored, which is why no setting needs to
// be written here.
void frmNotify::Form_Load() { chkNotify->setChecked(true); }

QString frmNotify::requestAddress()
{
    // The subject carries the program's title and version in brackets; no body is passed, which
    // makes this the blank email the notice speaks of.
    return mailtoAddress(BuildInfo::updateEmail(), QStringLiteral("Just send this email [") + BuildInfo::programTitle() +
                                                       QLatin1Char(' ') + BuildInfo::versionText() + QLatin1Char(']'));
}

void frmNotify::cmdNotifiy_Click(int Index)
{
    // Index 1 only closes the window; neither answer is stored, as the check box alone decides
    // whether the notice comes back.
    if (Index == 0) OpenURL(requestAddress());
    close();
}

void frmNotify::chkNotify_Click()
{
    if (!chkNotify->isChecked()) {
        // Unticked: show the notice again at the next close.
        SaveSetting(kSection, NotifiedVersionKey(), QStringLiteral("no"));
        m_wroteNo = true;
    } else if (m_wroteNo) {
        // Ticked again after unticking here: take that back ("yes" is what
        // the closing main window wrote before showing the notice).
        SaveSetting(kSection, NotifiedVersionKey(), QStringLiteral("yes"));
        m_wroteNo = false;
    }
}
