#pragma once
// A one-line text box for Greek typed in the letters of the font "DIDIradu":
// the user types Latin keys and sees Greek letters (σ, or ς where a word
// ends), as the rich-text box shows such text; the text it gives and takes
// stays in the Latin letters. Characters that are no such letter (j, v,
// digits, signs) show as they are. Typed letters are the box's own typing,
// so Ctrl+Z undoes them.
#include <QLineEdit>

class GreekLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit GreekLineEdit(QWidget* parent = nullptr);

    // The text in Latin letters, as stored and searched.
    QString latinText() const;
    void setLatinText(const QString& latin);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showAsGreek();
};
