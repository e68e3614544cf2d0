#pragma once
// "Add a group": the name of a new topic group for the organizer. Shown
// without blocking the organizer; Add with a name calls the organizer's
// AddGroup and closes, Add without one asks for a name.
#include "core/CentredDialog.h"

#include <QPointer>

class QLineEdit;
class QPushButton;
class frmOrganize;

class frmOrganizeAdGroup : public CentredDialog {
    Q_OBJECT
public:
    explicit frmOrganizeAdGroup(frmOrganize* organizer);

    QLineEdit* txtGroup;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

public slots:
    void cmdOk_Click();
    void cmdCancel_Click();

private:
    QPointer<frmOrganize> m_organizer;
};
