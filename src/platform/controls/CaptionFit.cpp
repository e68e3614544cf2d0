/*
 * Checks whether a label, push button, check box or radio button has room for its caption and
 * resizes it when it hasn't. place() sets the geometry first and hands over to fit(), which leaves
 * controls alone that have no caption or already fit. Captions on unwrapped lines get the width
 * from neededWidth(); wrapping labels and WrappingCheckBox keep their width and change height
 * instead. Nothing is remembered between calls, so a later change of text, font or style needs
 * another fit(). keepClear() reads the control's right edge as it stands and so belongs after
 * fitting.
 */
#include "platform/controls/CaptionFit.h"

#include "platform/controls/WrappingCheckBox.h"
#include "platform/services/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

namespace {
QString shownText(const QString& caption)
{
    // "&Go To" shows "Go To"; "&&" shows "&".
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The bound check keeps a lone "&" at the very end as text instead of reading past the
        // string.
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}

const QLabel* textLabel(const QWidget* control)
{
    auto* label = qobject_cast<const QLabel*>(control);
    // A label showing a picture counts as having no caption; a null pixmap's cache key stands for
    // "no picture".
    if (!label || label->text().isEmpty() || label->pixmap().cacheKey() != QPixmap().cacheKey()) return nullptr;
    return label;
}

int labelExtra(const QLabel* label)
{
    // The frame and the contents margins, the label's margin and indent.
    int indent = label->indent();
    // A negative indent means QLabel picks its own: half the width of an "x" when it has a frame,
    // otherwise none.
    if (indent < 0) indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(u'x') / 2 : 0;
    return label->width() - label->contentsRect().width() + 2 * label->margin() + indent;
}

QString labelText(const QLabel* label)
{
    const QString text = label->text();
    // Markup must not be measured as text, so rich text is reduced to what the reader sees.
    if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }
    // QLabel treats "&" as a shortcut mark only when it has a buddy; without one the character is
    // drawn and needs its width.
    return label->buddy() ? shownText(text) : text;
}

// Where a wrapping label draws its text: its contents less its margin.
QRect textRoom(const QLabel* label)
{
    const int m = label->margin();
    return label->contentsRect().adjusted(m, m, -m, -m);
}

int widestLine(const QFontMetrics& fm, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(u'\n')) widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}
}  // namespace

bool CaptionFit::hasCaption(const QWidget* control)
{
    if (textLabel(control)) return true;
    return (qobject_cast<const QPushButton*>(control) || qobject_cast<const QCheckBox*>(control) ||
            qobject_cast<const QRadioButton*>(control)) &&
           !static_cast<const QAbstractButton*>(control)->text().isEmpty();
}

// Gives 0 for a control without a caption. The result is a whole control width, decoration
// included, so it compares directly with width().
int CaptionFit::neededWidth(const QWidget* control)
{
    const QFontMetrics fm = control->fontMetrics();
    if (const QLabel* label = textLabel(control)) return widestLine(fm, labelText(label)) + labelExtra(label);
    auto* button = qobject_cast<const QAbstractButton*>(control);
    if (!button || button->text().isEmpty()) return 0;
    const QString text = shownText(button->text());
    const QSize textSize(widestLine(fm, text), fm.height());
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle* style = button->style();
    if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) {
        const bool check = qobject_cast<const QCheckBox*>(button);
        const int indicator = style->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, &option, button);
        const int spacing = style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, &option, button);
        // The style draws the text one pixel in from its focus frame.
        return indicator + spacing + textSize.width() + 4;
    }
    // A push button draws its caption within its contents, the button less
    // the style's frame.
    option.rect = QRect(0, 0, 1000, std::max(button->height(), textSize.height()));
    // The frame's share is measured on a trial rectangle 1000 wide, so the button's present width
    // doesn't matter. If the style leaves 988 for contents, 12 is added to the text width.
    const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    int width = textSize.width() + option.rect.width() - contents.width();
    if (!button->icon().isNull()) width += button->iconSize().width() + 4;
    return width;
}

bool CaptionFit::fits(const QWidget* control)
{
    if (!hasCaption(control)) return true;
    // Has to come before the neededWidth() test, which would measure the caption as if it never
    // wrapped.
    if (auto* wrapping = qobject_cast<const WrappingCheckBox*>(control))
        return wrapping->heightForWidth(wrapping->width()) <= wrapping->height();
    if (const QLabel* label = textLabel(control); label && label->wordWrap()) {
        const QRect room = textRoom(label);
        const QRect needed = label->fontMetrics().boundingRect(room, Qt::TextWordWrap | int(label->alignment()), labelText(label));
        // The width is tested too, because a single word longer than the room can't be broken by
        // word wrap.
        return needed.width() <= room.width() && needed.height() <= room.height();
    }
    return neededWidth(control) <= control->width();
}

void CaptionFit::fit(QWidget* control)
{
    if (!hasCaption(control) || fits(control)) return;
    QRect r = control->geometry();
    if (auto* wrapping = qobject_cast<const WrappingCheckBox*>(control)) {
        r.setHeight(wrapping->heightForWidth(r.width()));
        control->setGeometry(r);
        return;
    }
    if (const QLabel* label = textLabel(control); label && label->wordWrap()) {
        const QRect room = textRoom(label);
        const int needed = label->fontMetrics().boundingRect(room, Qt::TextWordWrap, labelText(label)).height();
        // Adds only the difference, which preserves frame and margins: height 20 with room for 16
        // and text needing 32 becomes 36.
        r.setHeight(r.height() + needed - room.height());
        control->setGeometry(r);
        return;
    }
    const int width = neededWidth(control);
    const QLabel* label = textLabel(control);
    // Right-aligned labels grow to the left so their text edge stays put. With left 100, right 149
    // and a needed width of 80, left becomes 70 and right stays 149.
    if (label && (label->alignment() & Qt::AlignRight)) r.setLeft(r.right() + 1 - width);
    else r.setWidth(width);
    control->setGeometry(r);
}

void CaptionFit::keepClear(const QWidget* control, QWidget* follower, int gap)
{
    // QRect::right() is the last pixel inside, hence the 1: a right of 99 and a gap of 5 give 105.
    const int clear = control->geometry().right() + 1 + gap;
    if (follower->x() >= clear) return;
    QRect r = follower->geometry();
    // setLeft() keeps the right edge, so the follower gets narrower rather than shifting.
    r.setLeft(clear);
    follower->setGeometry(r);
}

void CaptionFit::place(QWidget* control, const QRect& pixels)
{
    // fit() judges the control by its current size, so the geometry has to be set before it.
    control->setGeometry(pixels);
    fit(control);
}

void CaptionFit::place(QWidget* control, long left, long top, long width, long height)
{
    place(control, Twips::rect(left, top, width, height));
}
