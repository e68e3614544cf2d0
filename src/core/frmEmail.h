#pragma once
// "Email Sender": puts a text on the clipboard and opens a new message in
// the user's mail program, whose body asks the user to paste it.
#include "core/CentredDialog.h"

#include <QString>
#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;

class frmEmail : public CentredDialog {
    Q_OBJECT
public:
    explicit frmEmail(QWidget* owner = nullptr);

    QString Message;                       // the text to be mailed, set before the window is shown
    std::array<QString, 10> RecentEmails;  // the remembered recipients while one is stored

    QComboBox* cboEmail;
    QLineEdit* txtSubject;
    QPushButton* cmdNext;
    QPushButton* cmdCancel;

public slots:
    void Form_Load();  // run by the constructor
    void DocboSearchPopulate();
    void PopulateSearchCombo(const QString& Search);
    void cmdNext_Click();
    void cmdCancel_Click();
};
