/*
 * Lays out a small fixed-size form with one text field and two buttons, and passes the typed name
 * to the organizer that opened it. Both buttons end in close(); the name travels on through
 * AddGroup after a successful Add.
 */
#include "study/frmOrganizeAdGroup.h"

#include "platform/controls/CaptionFit.h"
#include "platform/services/MessageService.h"
#include "platform/services/Twips.h"
#include "study/frmOrganize.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
void place(QWidget* w, long left, long top, long width, long height)
{
    CaptionFit::place(w, left, top, width, height);
}
}  // namespace

frmOrganizeAdGroup::frmOrganizeAdGroup(frmOrganize* organizer) : CentredDialog(organizer, true), m_organizer(organizer)
{
    setObjectName(QStringLiteral("frmOrganizeAdGroup"));
    setWindowTitle(QStringLiteral("Add a group"));
    setModal(false);

    auto* label = new QLabel(QStringLiteral("Group name:"), this);
    txtGroup = new QLineEdit(this);
    txtGroup->setObjectName(QStringLiteral("txtGroup"));
    label->setBuddy(txtGroup);
    cmdOk = new QPushButton(QStringLiteral("&Add"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);

    // Places are in twips. The Cancel button ends at 3145 + 1175 = 4320, so the 4440 wide window
    // keeps the same 120 margin on the right as on the left.
    place(label, 120, 120, 4200, 255);
    place(txtGroup, 120, 400, 4200, 315);
    place(cmdOk, 1800, 900, 1175, 375);
    place(cmdCancel, 3145, 900, 1175, 375);
    setFixedSize(Twips::toPixels(4440), Twips::toPixels(1440));

    connect(cmdOk, &QPushButton::clicked, this, &frmOrganizeAdGroup::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOrganizeAdGroup::cmdCancel_Click);
    // Escape (the cancel button) closes as Cancel does.
    connect(this, &QDialog::rejected, this, &frmOrganizeAdGroup::cmdCancel_Click);
}

void frmOrganizeAdGroup::cmdOk_Click()
{
    if (txtGroup->text().isEmpty()) {
        MsgBox(QStringLiteral("Please enter a new group name"));
        return;
    }
    // The name is copied before close(), so AddGroup doesn't depend on the field of a closed
    // window. m_organizer is a QPointer and turns null if the organizer is destroyed, hence the
    // test before the call.
    const QString name = txtGroup->text();
    close();
    if (m_organizer) m_organizer->AddGroup(name);
}

void frmOrganizeAdGroup::cmdCancel_Click() { close(); }
