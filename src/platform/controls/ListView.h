#pragma once
// A list-view control in report style: columns with keys and headers, items
// with a key, a text (column 0) and sub-items (columns 1 ...), one selected
// item, sorting by a clicked column header, and fast filling.
//
//     lst->addColumn("verse", "Verse", 1500);
//     lst->beginFill();
//     for (...) lst->addItem(key, text, {sub1, sub2});
//     lst->endFill();
//
// Item keys are unique and compared exactly; an item with an empty key has
// no key. Sorting compares the column texts without regard to case.
// itemChosen tells of the user's choice of an item (see ItemChoice): a click,
// also on the item chosen last, or a key that moves the current item.
#include <QHash>
#include <QStringList>
#include <QTreeWidget>
#include <vector>

class ListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);

    // Columns. A width of 0 leaves the width to the control; a width too
    // small for the header's text is made wide enough for it. Returns the
    // column's index (0 first).
    int addColumn(const QString& key, const QString& header, int widthTwips = 0);
    // Widens a column (never narrows it) to show its items' texts whole.
    void fitColumnToItems(int column);
    int columnIndex(const QString& key) const;  // -1 when no column has the key (case ignored)
    QString columnKey(int index) const;
    void clearColumns();  // also removes every item

    // Items. Returns null (and adds nothing) when the key is already used.
    QTreeWidgetItem* addItem(const QString& key, const QString& text, const QStringList& subItems = {});
    QTreeWidgetItem* findItem(const QString& key) const;  // null when none
    static QString itemKey(const QTreeWidgetItem* item);
    // The text of column `column` of the item (0 is the item's text).
    static QString subItem(const QTreeWidgetItem* item, int column);
    int itemCount() const;
    QTreeWidgetItem* itemAt(int index) const;  // in shown order, 0 first; null outside
    int indexOf(const QTreeWidgetItem* item) const;
    void removeItem(QTreeWidgetItem* item);
    void clearItems();

    // Selection: one item at most.
    QTreeWidgetItem* selectedItem() const;
    void setSelectedItem(QTreeWidgetItem* item);  // selects, makes current and scrolls to it; null clears

    // Fast filling: items added between beginFill and endFill are inserted
    // in one batch at endFill, without drawing or sorting in between.
    void beginFill();
    void endFill();
    bool filling() const { return m_filling; }

    // Sorting. A click on a column header sorts by that column, ascending
    // first and then the other way on each further click of the same
    // column, and emits columnClicked. Unsorted (the default) keeps the
    // order of adding.
    void sortItems(int column, Qt::SortOrder order);
    int sortColumn() const { return m_sortColumn; }  // -1: unsorted
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    void setSortOnHeaderClick(bool on) { m_sortOnClick = on; }

signals:
    void columnClicked(int column);
    void itemChosen(QTreeWidgetItem* item);

private:
    void headerClicked(int column);
    int headerWidth(const QString& header) const;

    QStringList m_columnKeys;
    QHash<QString, QTreeWidgetItem*> m_byKey;
    QList<QTreeWidgetItem*> m_pending;
    bool m_filling = false;
    bool m_sortOnClick = true;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
