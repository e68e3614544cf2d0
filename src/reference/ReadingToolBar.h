#pragma once
// The small tool bar of the reading windows: image buttons told apart by
// their key ("Save", "Print", "email", "Copy", "exit" ...). Each button is
// an action whose objectName is its key; a click of any of them arrives
// through buttonClick with the key.
#include <QString>
#include <QStringList>
#include <QToolBar>

class QAction;

class ReadingToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit ReadingToolBar(QWidget* parent = nullptr);
    // Appends a button with the program's image `image` and a tool tip
    // (the key when none is given).
    QAction* addButton(const QString& key, const QString& image, const QString& toolTip = QString());
    // The buttons of a reading pane: "Save", "Print", "email" (with its
    // tool tip), "Copy" and "exit" (tool tip "Exit").
    void addPaneButtons(const QString& emailToolTip);
    // The button of a key (compared exactly); null when there is none.
    QAction* button(const QString& key) const;
    QStringList keys() const;
    // As a click on the button.
    void click(const QString& key);
    // The keystroke Ctrl+`key` (C copies, V pastes), sent to `target`.
    static void sendShortcut(QWidget* target, Qt::Key key);

signals:
    void buttonClick(const QString& key);
};
