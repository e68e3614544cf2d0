#pragma once
// The splash window shown while the program starts: a fixed window without
// title bar, centred on the screen, not in the task bar, holding one picture.
#include <QWidget>

class QLabel;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    QLabel* pic;
};
