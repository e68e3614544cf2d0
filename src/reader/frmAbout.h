#pragma once
// The About box: product name, version, a line about the product, the
// maker's addresses, the credits of the data sources and a button that
// starts the machine's system-information program.
#include "core/CentredDialog.h"

#include <QStringList>

class QFrame;
class QLabel;
class QPushButton;

class frmAbout : public CentredDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner = nullptr);

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* Label1;
    QLabel* LblCD;
    QLabel* lblMe;
    QLabel* lblHomePage;
    QLabel* lblSourcesTitle;
    QLabel* lblSources;
    QFrame* Line1;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;

    // Starts the system-information program, or says it is unavailable.
    void StartSysInfo();

    // The programs tried, in order, on the folders of the search path.
    static QStringList sysInfoPrograms();
    // The full path of the first of them found, or empty text.
    static QString findSysInfoProgram();

public slots:
    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();
    void lblHomePage_Click();
    void LblCD_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void setHomePageBold(bool bold);
};
