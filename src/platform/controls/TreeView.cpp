/*
 * Adds string keys, an order of insertion and a separate picture for the selected node to
 * QTreeWidget. m_byKey finds a node by its key and m_order numbers the nodes; both hold plain
 * pointers to items the tree owns, so Add, Remove and Clear must keep them in step with the tree.
 * An image list has to be set before nodes with pictures are added, since Add refuses pictures it
 * can't find there.
 */
#include "platform/controls/TreeView.h"

#include "platform/controls/ImageList.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QSet>
#include <algorithm>

namespace {
enum Role { KeyRole = Qt::UserRole + 1, ImageRole, SelectedImageRole };
}

TreeView::TreeView(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        if (item) emit nodeClicked(key(item));
    });
    // The old node is taken from m_shownSelected rather than from the signal, because forget
    // clears that field for a node about to be deleted.
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
        if (m_shownSelected) showPictures(m_shownSelected, false);
        m_shownSelected = current;
        if (current) showPictures(current, true);
    });
}

void TreeView::setImageList(ImageList* images)
{
    m_images = images;
}

// A selected node without a picture of its own for that state keeps its normal one.
void TreeView::showPictures(QTreeWidgetItem* item, bool selected)
{
    QString picture = item->data(0, ImageRole).toString();
    if (selected) {
        const QString chosen = item->data(0, SelectedImageRole).toString();
        if (!chosen.isEmpty()) picture = chosen;
    }
    item->setIcon(0, picture.isEmpty() || !m_images ? QIcon() : m_images->icon(picture));
}

// All checks come before the item is created, so a refused call leaves the tree as it was.
// Duplicate keys, unknown parents and unknown pictures give nullptr. An empty key is allowed any
// number of times, but node() can't find such an item.
QTreeWidgetItem* TreeView::Add(const QString& parentKey, const QString& key, const QString& text,
                               const QString& image, const QString& selectedImage)
{
    const QString lookup = lookupKey(key);
    if (!key.isEmpty() && m_byKey.contains(lookup)) return nullptr;
    QTreeWidgetItem* parent = nullptr;
    if (!parentKey.isEmpty()) {
        parent = m_byKey.value(lookupKey(parentKey));
        if (!parent) return nullptr;
    }
    for (const QString& picture : {image, selectedImage})
        if (!picture.isEmpty() && (!m_images || !m_images->contains(picture))) return nullptr;

    auto* item = new QTreeWidgetItem;
    item->setText(0, text);
    item->setData(0, KeyRole, key);
    item->setData(0, ImageRole, image);
    item->setData(0, SelectedImageRole, selectedImage);
    showPictures(item, false);
    if (parent) parent->addChild(item);
    else addTopLevelItem(item);
    if (!key.isEmpty()) m_byKey.insert(lookup, item);
    m_order.push_back(item);
    return item;
}

// Works through the whole subtree, because deleting an item also deletes its children and their
// pointers would otherwise stay behind in m_byKey.
void TreeView::forget(QTreeWidgetItem* item, QSet<QTreeWidgetItem*>& gone)
{
    for (int i = 0; i < item->childCount(); ++i) forget(item->child(i), gone);
    const QString k = key(item);
    if (!k.isEmpty()) m_byKey.remove(lookupKey(k));
    if (m_shownSelected == item) m_shownSelected = nullptr;
    gone.insert(item);
}

bool TreeView::Remove(const QString& key)
{
    QTreeWidgetItem* item = node(key);
    if (!item) return false;
    QSet<QTreeWidgetItem*> gone;
    forget(item, gone);
    // One sweep drops the whole subtree from m_order; later nodes move up in the numbering of
    // nodeAt.
    m_order.erase(std::remove_if(m_order.begin(), m_order.end(),
                                 [&gone](QTreeWidgetItem* n) { return gone.contains(n); }),
                  m_order.end());
    // Comes last because deletion can change the current item, and the handler for that must not
    // find m_shownSelected pointing to a dying node.
    delete item;
    return true;
}

// The pointers are dropped before the items are destroyed, for the same reason as in Remove.
void TreeView::Clear()
{
    m_shownSelected = nullptr;
    m_byKey.clear();
    m_order.clear();
    QTreeWidget::clear();
}

QTreeWidgetItem* TreeView::node(const QString& key) const
{
    if (key.isEmpty()) return nullptr;
    return m_byKey.value(lookupKey(key));
}

QString TreeView::key(const QTreeWidgetItem* node) const
{
    return node ? node->data(0, KeyRole).toString() : QString();
}

QTreeWidgetItem* TreeView::parentNode(const QTreeWidgetItem* node) const
{
    return node ? node->parent() : nullptr;
}

QString TreeView::parentKey(const QString& k) const
{
    return key(parentNode(node(k)));
}

QString TreeView::text(const QString& k) const
{
    const QTreeWidgetItem* n = node(k);
    return n ? n->text(0) : QString();
}

void TreeView::setText(const QString& k, const QString& text)
{
    if (QTreeWidgetItem* n = node(k)) n->setText(0, text);
}

bool TreeView::Expanded(const QString& k) const
{
    const QTreeWidgetItem* n = node(k);
    return n && n->isExpanded();
}

void TreeView::setExpanded(const QString& k, bool expanded)
{
    if (QTreeWidgetItem* n = node(k)) n->setExpanded(expanded);
}

// Counts from 1 in the order of adding, not by place in the tree: 1 gives m_order[0], while 0 or a
// number above count() gives nullptr.
QTreeWidgetItem* TreeView::nodeAt(int n) const
{
    return n >= 1 && n <= count() ? m_order[size_t(n - 1)] : nullptr;
}

QString TreeView::selectedKey() const
{
    return key(currentItem());
}

void TreeView::selectNode(const QString& k)
{
    if (QTreeWidgetItem* n = node(k)) setCurrentItem(n);
}

// Moving by keyboard counts as a click on the node reached. A key that leaves the current item
// unchanged, such as Down on the last node, emits nothing here.
void TreeView::keyPressEvent(QKeyEvent* event)
{
    QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    QTreeWidgetItem* after = currentItem();
    if (after && after != before) emit nodeClicked(key(after));
}
