#pragma once
// The user's choice of an item in a list or tree view: a click on an item
// (also on the item chosen last), or a key that moves the view's current
// item (arrows, page keys, Home, End, typing an item's first letters). A
// current item set by the program, or by the view itself when it takes the
// focus, is no choice.
//
//     auto* choice = new ItemChoice(lstQuery);
//     connect(choice, &ItemChoice::chosen, this, [this](const QModelIndex& index) { ... });
//
// The watcher is the view's child. A key that the view does not use goes
// on to the view's parents as usual (Enter to the window's default button).
#include <QObject>
#include <QPointer>

class QAbstractItemView;
class QModelIndex;

class ItemChoice : public QObject {
    Q_OBJECT
public:
    explicit ItemChoice(QAbstractItemView* view);

signals:
    void chosen(const QModelIndex& index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QAbstractItemView> m_view;
};
