#pragma once
// "Add Bible Translations and Tools": the free Bible translations and tools
// of the add-on catalogue and the pages they are downloaded from.
#include "core/CentredDialog.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

class frmAddBibles : public CentredDialog {
    Q_OBJECT
public:
    explicit frmAddBibles(QWidget* owner = nullptr);

    // Shows the one add-ons window: without blocking (an open one is raised),
    // or modally. No owner: the active window.
    static void showAddOns(QWidget* owner = nullptr, bool modal = false);

    QTabWidget* tabAddOns;
    // "Add From Internet (Microsoft IE)"
    QComboBox* cboTools;
    QPushButton* cmdDownloadit;
    QLabel* lblZips;
    // "Add from Internet (Netscape)"
    QLabel* lblDownloadNetscape;
    // "Add from CDROM"
    QPushButton* cmdCD;
    QLabel* lblCall;
    // below the tabs
    QPushButton* cmdDownload;
    QPushButton* cmdEmail;
    QPushButton* cmdExit;

public slots:
    void Form_Load();  // run by the constructor
    void cmdDownloadit_Click();
    void cmdDownload_Click();
    void lblDownloadNetscape_Click();
    void lblZips_Click();
    void cmdCD_Click();
    void cmdEmail_Click();
    void cmdExit_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
