#include "texts/GreekLineEdit.h"

#include "platform/richtext/GreekFont.h"

#include <QKeyEvent>

namespace {
bool isLetter(QChar shown) { return GreekFont::isLatinLetter(GreekFont::toLatin(shown)); }
}  // namespace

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

void GreekLineEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool letter = typed.size() == 1 && GreekFont::isLatinLetter(typed[0]) &&
                        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (isReadOnly() || !letter) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The key is typed as the Greek letter it stands for, so the edit is the
    // box's own typing and undoes as such. A final sigma before the caret
    // goes on as σ: it is typed over together with the letter.
    const QString shown = text();
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int end = hasSelectedText() ? selectionEnd() : cursorPosition();
    const bool letterFollows = end < shown.size() && isLetter(shown[end]);
    QString insert(GreekFont::toGreek(typed[0], letterFollows));
    int from = start;
    if (start > 0 && shown[start - 1] == u'ς') {
        insert.prepend(QChar(u'σ'));
        from = start - 1;
    }
    setSelection(from, end - from);
    QKeyEvent greek(event->type(), event->key(), event->modifiers(), insert, event->isAutoRepeat(), ushort(event->count()));
    QLineEdit::keyPressEvent(&greek);
    event->setAccepted(greek.isAccepted());
}

void GreekLineEdit::showAsGreek()
{
    // Other edits (a paste, a deletion that ends a word) are set right
    // afterwards, one character for one, so the caret keeps its place.
    const QString greek = GreekFont::toGreek(latinText());
    // Unchanged text is left alone, as setText would reset the undo history.
    if (greek == text()) return;
    const int caret = cursorPosition();
    setText(greek);
    setCursorPosition(caret);
}
