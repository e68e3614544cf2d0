/*
 * Keeps the displayed text Greek by converting it to Latin and back after each user edit.
 */
#include "texts/GreekLineEdit.h"

#include "platform/richtext/GreekFont.h"

GreekLineEdit::GreekLineEdit(QWidget* parent) : QLineEdit(parent)
{
    QFont f = font();
    f.setFamilies({GreekFont::fontName(), f.family()});
    f.setPointSize(12);
    setFont(f);
    // textEdited doesn't fire for setText, so showAsGreek can't trigger itself.
    connect(this, &QLineEdit::textEdited, this, &GreekLineEdit::showAsGreek);
}

QString GreekLineEdit::latinText() const { return GreekFont::toLatin(text()); }

void GreekLineEdit::setLatinText(const QString& latin) { setText(GreekFont::toGreek(latin)); }

void GreekLineEdit::showAsGreek()
{
    // One character for one, so the caret keeps its place.
    const QString greek = GreekFont::toGreek(latinText());
    // Unchanged text is left alone, as setText would reset the undo history.
    if (greek == text()) return;
    const int caret = cursorPosition();
    setText(greek);
    setCursorPosition(caret);
}
