/*
 * Collects a recipient and a subject, then hands the text over in two parts: Message goes onto the
 * clipboard, and a "mailto:" address opens the mail program. Stored settings carry the subject and
 * up to ten recipients from one use to the next, under the keys "0" to "9" with the latest added
 * first. Message is read only when Next is pressed, so the caller must have set it by then.
 */
#include "core/frmEmail.h"

#include "core/WebLinks.h"
#include "platform/controls/SearchCombo.h"
#include "platform/services/MessageService.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/Shell.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kEmailSection = QStringLiteral("email");
QString historyKey(int i) { return QString::number(i); }
}  // namespace

frmEmail::frmEmail(QWidget* owner) : CentredDialog(owner)
{
    setWindowTitle(QStringLiteral("Email Sender"));

    auto* fraTo = new QGroupBox(QStringLiteral("Send to Whom?"), this);
    cboEmail = new SearchCombo(fraTo);
    cboEmail->setObjectName(QStringLiteral("cboEmail"));
    cboEmail->setMinimumWidth(320);
    auto* toLayout = new QVBoxLayout(fraTo);
    toLayout->addWidget(cboEmail);
    toLayout->addWidget(new QLabel(QStringLiteral("This is optional, you'll be prompted later if you leave it blank"), fraTo));

    auto* fraDetails = new QGroupBox(QStringLiteral("Details"), this);
    txtSubject = new QLineEdit(fraDetails);
    txtSubject->setObjectName(QStringLiteral("txtSubject"));
    auto* subjectRow = new QHBoxLayout;
    subjectRow->addWidget(new QLabel(QStringLiteral("Subject"), fraDetails));
    subjectRow->addWidget(txtSubject, 1);
    auto* detailsLayout = new QVBoxLayout(fraDetails);
    detailsLayout->addLayout(subjectRow);
    auto* note = new QLabel(QStringLiteral("The Text will be added to your email. In the next step you can edit it."), fraDetails);
    note->setWordWrap(true);
    detailsLayout->addWidget(note);

    cmdNext = new QPushButton(QStringLiteral("&Next >>"), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdNext->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdNext);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraTo);
    layout->addWidget(fraDetails);
    layout->addLayout(buttons);

    connect(cmdNext, &QPushButton::clicked, this, &frmEmail::cmdNext_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmEmail::cmdCancel_Click);
    // Runs last because it fills txtSubject and cboEmail, which must exist by now.
    Form_Load();
}

void frmEmail::Form_Load()
{
    // With no subject stored the field holds a single blank, which counts as text in
    // cmdNext_Click.
    txtSubject->setText(GetSetting(QStringLiteral("options"), QStringLiteral("emailsubject"), QStringLiteral(" ")));
    DocboSearchPopulate();
}

void frmEmail::DocboSearchPopulate()
{
    cboEmail->clear();
    for (int i = 0; i < 10; ++i) {
        // Empty slots are left out, so a position in the list need not equal the number of its
        // key.
        const QString recipient = GetSetting(kEmailSection, historyKey(i));
        if (!recipient.isEmpty()) cboEmail->addItem(recipient);
    }
    if (cboEmail->count() > 0) cboEmail->setCurrentIndex(0);
}

// Remembers a new recipient and selects it. One that is already stored keeps its slot and is not
// moved to the front; the comparison is exact, so a difference in case makes a second entry.
void frmEmail::PopulateSearchCombo(const QString& Search)
{
    bool known = false;
    for (int i = 0; i < 10; ++i) {
        RecentEmails[i] = GetSetting(kEmailSection, historyKey(i));
        if (RecentEmails[i] == Search) known = true;
    }
    // An empty recipient is never remembered: with ten remembered it would
    // push the oldest one out for nothing.
    if (!known && !Search.isEmpty()) {
        // Moves each entry up one slot, from the copies read above. With A in 0 and B in 1, adding
        // C writes B to 2 and A to 1, then C to 0; what stood in 9 drops out.
        for (int i = 8; i >= 0; --i) SaveSetting(kEmailSection, historyKey(i + 1), RecentEmails[i]);
        SaveSetting(kEmailSection, historyKey(0), Search);
    }
    DocboSearchPopulate();
    // The refill has selected the first entry, which is the wrong one when a known recipient
    // stands further down.
    const int at = cboEmail->findText(Search, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at >= 0) cboEmail->setCurrentIndex(at);
}

void frmEmail::cmdNext_Click()
{
    const QString subject = txtSubject->text();
    // Nothing is stored or copied before this check, and the window stays open for another try.
    if (subject.isEmpty()) {
        MsgBox(QStringLiteral("Please enter a subject for this message."));
        return;
    }
    // Taken before PopulateSearchCombo refills the list: after an empty recipient that leaves the
    // first remembered one selected, which must not end up in the address.
    const QString recipient = cboEmail->currentText();
    SaveSetting(QStringLiteral("options"), QStringLiteral("emailsubject"), subject);
    PopulateSearchCombo(recipient);
    Clipboard::Clear();
    // The clipboard is filled before the mail program opens, as the message body there tells the
    // user to paste from it.
    Clipboard::SetText(Message);
    OpenURL(mailtoAddress(recipient, subject, QStringLiteral("Press CTRL+V here to paste in the text.")));
    accept();
}

void frmEmail::cmdCancel_Click() { reject(); }
