/*
 * Paints a check box by hand so that its caption can wrap. All geometry starts from the room the
 * indicator takes: the text gets the rest of the width, and the height follows from wrapping it
 * there. Measuring and painting must keep the same width and wrap flag, or lines would be cut off.
 */
#include "platform/controls/WrappingCheckBox.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

WrappingCheckBox::WrappingCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrappingCheckBox::indicatorRoom() const
{
    QStyleOptionButton option;
    option.initFrom(this);
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this) +
           style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
}

QRect WrappingCheckBox::textRect() const { return rect().adjusted(indicatorRoom(), 0, 0, 0); }

int WrappingCheckBox::heightForWidth(int width) const
{
    // At least one pixel wide, even when the control is narrower than its indicator.
    const QRect room(0, 0, std::max(1, width - indicatorRoom()), 100000);
    return fontMetrics().boundingRect(room, Qt::TextWordWrap, text()).height() + 2;
}

QSize WrappingCheckBox::sizeHint() const
{
    // Half the one-line width, but at least 200: a hint of 700 becomes 350, one of 300 becomes
    // 200.
    const int width = std::max(QCheckBox::sizeHint().width() / 2, 200);
    return QSize(width, heightForWidth(width));
}

void WrappingCheckBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const int indicatorHeight = style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, this);
    const int lineHeight = fontMetrics().height();
    QStyleOptionButton box = option;
    // Centres the box on the first text line: a line of 20 and a box of 14 give 3, plus the pixel
    // the text is moved down.
    box.rect = QRect(0, std::max(0, (lineHeight - indicatorHeight) / 2) + 1,
                     style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this), indicatorHeight);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textRect().adjusted(0, 1, 0, 0), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = textRect().adjusted(-1, 0, 0, 0);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

bool WrappingCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }
