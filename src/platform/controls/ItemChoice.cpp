#include "platform/controls/ItemChoice.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QPersistentModelIndex>

ItemChoice::ItemChoice(QAbstractItemView* view) : QObject(view), m_view(view)
{
    connect(view, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) emit chosen(index);
    });
    view->installEventFilter(this);
}

bool ItemChoice::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_view || event->type() != QEvent::KeyPress) return false;
    // The view handles the key here, so that what moved its current item is
    // known to be this key and nothing that the key does further on (a
    // default button that refills the list, say).
    QPointer<QAbstractItemView> view = m_view;
    const QPersistentModelIndex before = view->currentIndex();
    const bool handled = static_cast<QObject*>(view.data())->event(event);
    if (view) {
        const QModelIndex now = view->currentIndex();
        if (now.isValid() && now != QModelIndex(before)) emit chosen(now);
    }
    return handled;
}
