#pragma once
// A check box whose long caption wraps onto further lines within the
// control's width, beside the box. A click anywhere on the control
// toggles it, as on a one-line check box.
#include <QCheckBox>

class WrappingCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit WrappingCheckBox(const QString& text, QWidget* parent = nullptr);

    // Where the caption goes: the control less the box and its spacing.
    QRect textRect() const;
    // The height the caption needs at a width of the control.
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    int indicatorRoom() const;
};
