#pragma once
// A tool button with an arrow of its own: a press on the arrow raises
// arrowPressed (with the place below the button where a menu would drop)
// instead of opening a menu; a press on the button triggers its action.
#include <QToolButton>

class DropDownToolButton : public QToolButton {
    Q_OBJECT
public:
    explicit DropDownToolButton(QWidget* parent = nullptr);
    // The arrow's rectangle in the button's own coordinates.
    QRect arrowRect() const;

signals:
    void arrowPressed(const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
