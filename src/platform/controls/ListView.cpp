/*
 * Keeps a flat report list on top of a tree widget, with a key hash beside the items for lookup.
 * During a fill, new items wait in a pending list that this class owns, and endFill hands them to
 * the widget in one batch and repeats the last sort. Lookup, counting and removal cover pending
 * items too, so callers can use them in the middle of a fill. Header clicks and calls from code
 * share one sort routine, which remembers the column and order.
 */
#include "platform/controls/ListView.h"

#include "platform/controls/ItemChoice.h"
#include "platform/services/Twips.h"

#include <QHeaderView>
#include <QStyle>

namespace {
constexpr int kKeyRole = Qt::UserRole + 1;

// Items compare their texts without regard to case.
class ListItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override
    {
        // treeWidget() gives the base class, so this is QTreeWidget's own sort column and not the
        // one ListView remembers. An item outside a tree compares by column 0.
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        return QString::compare(text(column), other.text(column), Qt::CaseInsensitive) < 0;
    }
};
}  // namespace

ListView::ListView(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Qt's automatic sorting stays off so that headerClicked alone decides. This call also makes
    // the header unclickable, so setSectionsClickable(true) has to come after it.
    setSortingEnabled(false);
    setColumnCount(0);
    header()->setSectionsClickable(true);
    header()->setStretchLastSection(true);
    connect(header(), &QHeaderView::sectionClicked, this, &ListView::headerClicked);
    connect(new ItemChoice(this), &ItemChoice::chosen, this, [this](const QModelIndex& index) {
        if (QTreeWidgetItem* item = itemFromIndex(index)) emit itemChosen(item);
    });
}

int ListView::addColumn(const QString& key, const QString& header, int widthTwips)
{
    const int index = static_cast<int>(m_columnKeys.size());
    m_columnKeys.append(key);
    setColumnCount(index + 1);
    headerItem()->setText(index, header);
    // The header's text sets the lower limit: a width that comes to 40 pixels under a header
    // needing 55 gives 55.
    if (widthTwips > 0) setColumnWidth(index, std::max(Twips::toPixels(widthTwips), headerWidth(header)));
    return index;
}

int ListView::headerWidth(const QString& header) const
{
    // The header's text and the style's margins on either side of it.
    return this->header()->fontMetrics().horizontalAdvance(header) +
           2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this->header()) + 2;
}

void ListView::fitColumnToItems(int column)
{
    // Starting from the present width is what keeps the column from narrowing. Only items already
    // in the widget are measured, so call this after endFill.
    int widest = columnWidth(column);
    const QFontMetrics fm(font());
    // The item's text, the view's margins and, in column 0, the indentation.
    const int extra = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 4 +
                      (column == 0 && rootIsDecorated() ? indentation() : 0);
    for (int i = 0; i < topLevelItemCount(); ++i)
        widest = std::max(widest, fm.horizontalAdvance(topLevelItem(i)->text(column)) + extra);
    setColumnWidth(column, widest);
}

int ListView::columnIndex(const QString& key) const
{
    for (int i = 0; i < m_columnKeys.size(); ++i)
        if (m_columnKeys[i].compare(key, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString ListView::columnKey(int index) const { return index >= 0 && index < m_columnKeys.size() ? m_columnKeys[index] : QString(); }

void ListView::clearColumns()
{
    clearItems();
    m_columnKeys.clear();
    setColumnCount(0);
    m_sortColumn = -1;
}

QTreeWidgetItem* ListView::addItem(const QString& key, const QString& text, const QStringList& subItems)
{
    if (!key.isEmpty() && m_byKey.contains(key)) return nullptr;
    auto* item = new ListItem;
    item->setText(0, text);
    for (int i = 0; i < subItems.size(); ++i) item->setText(i + 1, subItems[i]);
    if (!key.isEmpty()) {
        // The item carries its key as well, so that removeItem can find the hash entry from the
        // item alone.
        item->setData(0, kKeyRole, key);
        m_byKey.insert(key, item);
    }
    if (m_filling)
        m_pending.append(item);
    else
        addTopLevelItem(item);
    return item;
}

QTreeWidgetItem* ListView::findItem(const QString& key) const { return m_byKey.value(key, nullptr); }

QString ListView::itemKey(const QTreeWidgetItem* item) { return item ? item->data(0, kKeyRole).toString() : QString(); }

QString ListView::subItem(const QTreeWidgetItem* item, int column) { return item ? item->text(column) : QString(); }

int ListView::itemCount() const { return topLevelItemCount() + static_cast<int>(m_pending.size()); }

QTreeWidgetItem* ListView::itemAt(int index) const
{
    if (index < 0) return nullptr;
    const int shown = topLevelItemCount();
    if (index < shown) return topLevelItem(index);
    // Pending items count on after the shown ones: with 3 shown and 2 pending, index 4 becomes 1,
    // the second pending item.
    index -= shown;
    return index < m_pending.size() ? m_pending[index] : nullptr;
}

int ListView::indexOf(const QTreeWidgetItem* item) const
{
    if (!item) return -1;
    const int i = indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item));
    if (i >= 0) return i;
    const int p = static_cast<int>(m_pending.indexOf(const_cast<QTreeWidgetItem*>(item)));
    return p >= 0 ? topLevelItemCount() + p : -1;
}

void ListView::removeItem(QTreeWidgetItem* item)
{
    if (!item) return;
    // The key is read and its hash entry dropped before the item is deleted; otherwise findItem
    // would return a dangling pointer.
    const QString key = itemKey(item);
    if (!key.isEmpty()) m_byKey.remove(key);
    if (m_pending.removeOne(item)) {
        delete item;
        return;
    }
    delete item;  // takes itself out of the view
}

void ListView::clearItems()
{
    // The widget doesn't know the pending items yet, so clear() wouldn't delete them.
    qDeleteAll(m_pending);
    m_pending.clear();
    m_byKey.clear();
    clear();
}

QTreeWidgetItem* ListView::selectedItem() const
{
    const QList<QTreeWidgetItem*> items = selectedItems();
    return items.isEmpty() ? nullptr : items.first();
}

void ListView::setSelectedItem(QTreeWidgetItem* item)
{
    if (!item) {
        clearSelection();
        return;
    }
    setCurrentItem(item);
    item->setSelected(true);
    scrollToItem(item);
}

void ListView::beginFill()
{
    // Fills don't nest: a second beginFill does nothing, and the first endFill ends the fill.
    if (m_filling) return;
    m_filling = true;
    setUpdatesEnabled(false);
}

void ListView::endFill()
{
    if (!m_filling) return;
    m_filling = false;
    if (!m_pending.isEmpty()) {
        addTopLevelItems(m_pending);
        m_pending.clear();
    }
    // The base sort is enough here, as the header's indicator still stands from the earlier
    // sortItems.
    if (m_sortColumn >= 0) QTreeWidget::sortItems(m_sortColumn, m_sortOrder);
    setUpdatesEnabled(true);
}

void ListView::sortItems(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columnCount()) return;
    m_sortColumn = column;
    m_sortOrder = order;
    header()->setSortIndicatorShown(true);
    header()->setSortIndicator(column, order);
    QTreeWidget::sortItems(column, order);
    if (QTreeWidgetItem* item = selectedItem()) scrollToItem(item);
}

void ListView::headerClicked(int column)
{
    if (m_sortOnClick) {
        // Clicking column 2 three times gives ascending, descending, ascending; a click on column
        // 1 then starts at ascending again.
        const Qt::SortOrder order = column == m_sortColumn && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                                                : Qt::AscendingOrder;
        sortItems(column, order);
    }
    emit columnClicked(column);
}
