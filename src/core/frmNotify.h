#pragma once
// "Get Notified?": offers, when the main window closes, to request e-mails
// about new versions; shown once per major and minor version.
#include "core/CentredDialog.h"

#include <QString>

class QCheckBox;
class QPushButton;

// The key of section "notified" for this version: the major and the minor
// number, each with the blank that stands for its sign, joined by a blank
// (" 7  0" for 7.0); the revision does not count.
QString NotifiedVersionKey();

class frmNotify : public CentredDialog {
    Q_OBJECT
public:
    explicit frmNotify(QWidget* owner = nullptr);

    QPushButton* cmdNotifiy[2];  // 0 "Yes Please Do!", 1 "No, Thank You"
    QCheckBox* chkNotify;

    // The address that "Yes Please Do!" opens.
    static QString requestAddress();

public slots:
    void Form_Load();  // run by the constructor
    void cmdNotifiy_Click(int Index);
    void chkNotify_Click();

private:
    bool m_wroteNo = false;
};
