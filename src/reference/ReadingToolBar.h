#pragma once
// The small tool bar of a reading window: image buttons told apart by
// their key (each button's QAction has the key as objectName).
#include <QString>
#include <QToolBar>

class QAction;

class ReadingToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit ReadingToolBar(QWidget* parent = nullptr);
    // Adds a button with the program image `image` ("print", "email", ...).
    QAction* addButton(const QString& key, const QString& toolTip, const QString& image);
    QAction* button(const QString& key) const;  // nullptr for a key it lacks
    QStringList keys() const;
    // As a click on the button.
    void click(const QString& key);
    // The keystroke Ctrl+`key` (C copies, V pastes), sent to `target`.
    static void sendShortcut(QWidget* target, Qt::Key key);
    // The e-mail hand-off of SendEmail (the "Email Sender" window with the
    // text), run through the modal runner as the program's modal windows are.
    static void sendEmail(QWidget* owner, const QString& text);

signals:
    void ButtonClick(const QString& key);
};
