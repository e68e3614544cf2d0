#pragma once
// Captions that can be read. The windows place their labels, buttons,
// check boxes and option buttons at the twips of their design, and the
// design's sizes were made for another font: a caption that is wider than
// its control at the font in use makes the control as wide as the caption
// needs (a label aligned to the right grows to the left, any other control
// to the right), or, for a label that wraps and a WrappingCheckBox, as high
// as its lines need. A window whose widened caption reaches the next
// control on its row moves that control on (keepClear).
//
//     CaptionFit::place(cmdFind, 6720, 90, 1455, 375);  // twips
#include <QRect>

class QWidget;

class CaptionFit {
public:
    // Puts a control at a place given in twips and fits its caption.
    static void place(QWidget* control, long left, long top, long width, long height);
    static void place(QWidget* control, const QRect& pixels);
    // Widens (or, wrapping, heightens) a control whose caption is cut.
    static void fit(QWidget* control);
    // A control that follows `control` on its row starts `gap` pixels after
    // it, keeping its own right edge, when a widened caption reaches it.
    static void keepClear(const QWidget* control, QWidget* follower, int gap);

    // True for the controls whose caption is fitted: labels, push buttons,
    // check boxes and option buttons (not tool buttons).
    static bool hasCaption(const QWidget* control);
    // The width the control needs to show its caption on one line: the
    // text's advance plus the style's indicator, spacing and margins.
    static int neededWidth(const QWidget* control);
    // True when the caption shows whole: on one line within the width, or
    // wrapped within the control's height.
    static bool fits(const QWidget* control);
};
