#pragma once
// A fixed-size dialog that opens centred on its owner (or on the screen
// when it has none). The program's small windows derive from it.
#include <QDialog>

class CentredDialog : public QDialog {
    Q_OBJECT
public:
    // toolWindow: a small tool window, not shown in the task bar.
    explicit CentredDialog(QWidget* owner, bool toolWindow = false);

protected:
    void showEvent(QShowEvent* event) override;
};
