/*
 * Exercises a tree-based list control through its public calls: columns found by key, items with
 * optional keys, adding in one batch, single selection and sorting by header click. Each test
 * builds its own ListView on the stack and adds its columns before its items, so no state passes
 * from one test to the next. Clicks on the header are imitated by emitting its sectionClicked
 * signal, so no window has to be shown.
 */
#include "platform/controls/ListView.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

class tst_ListView : public QObject {
    Q_OBJECT
private slots:
    void columnsByKey()
    {
        ListView lv;
        QCOMPARE(lv.addColumn("verse", "Verse", 1500), 0);
        QCOMPARE(lv.addColumn("note", "Note"), 1);
        QCOMPARE(lv.columnCount(), 2);
        // Column keys are matched without regard to case, unlike item keys, which compare exactly.
        QCOMPARE(lv.columnIndex("NOTE"), 1);
        QCOMPARE(lv.columnIndex("missing"), -1);
        QCOMPARE(lv.columnKey(0), QStringLiteral("verse"));
        QCOMPARE(lv.headerItem()->text(1), QStringLiteral("Note"));
        // This item gives clearColumns something to drop: with the columns go the items and their
        // keys.
        lv.addItem("a", "x");
        lv.clearColumns();
        QCOMPARE(lv.columnCount(), 0);
        QCOMPARE(lv.itemCount(), 0);
        QVERIFY(!lv.findItem("a"));
    }

    void itemsKeysAndSubItems()
    {
        ListView lv;
        lv.addColumn("a", "A");
        lv.addColumn("b", "B");
        lv.addColumn("c", "C");
        // The text goes to column 0 and the braces fill the columns after it, so "note" lands in
        // column 1 and "1" in column 2.
        QTreeWidgetItem* one = lv.addItem("1X", "Genesis 1:1", {"note", "1"});
        QVERIFY(one);
        QVERIFY(!lv.addItem("1X", "again"));          // a key is used once
        QVERIFY(lv.addItem(QString(), "no key 1"));   // items without keys are many
        QVERIFY(lv.addItem(QString(), "no key 2"));
        QCOMPARE(lv.itemCount(), 3);
        QCOMPARE(lv.findItem("1X"), one);
        QVERIFY(!lv.findItem("1x"));                  // keys compare exactly
        QCOMPARE(ListView::itemKey(one), QStringLiteral("1X"));
        QCOMPARE(ListView::subItem(one, 0), QStringLiteral("Genesis 1:1"));
        QCOMPARE(ListView::subItem(one, 2), QStringLiteral("1"));
        QCOMPARE(lv.indexOf(one), 0);
        lv.removeItem(one);
        QCOMPARE(lv.itemCount(), 2);
        QVERIFY(!lv.findItem("1X"));
        QVERIFY(lv.addItem("1X", "back"));            // a removed key is free again
    }

    void fillInOneBatch()
    {
        ListView lv;
        lv.addColumn("t", "Text");
        lv.beginFill();
        for (int i = 0; i < 30000; ++i) lv.addItem(QString::number(i) + "X", QString::number(i));
        // Pending items count and can be found before they are shown.
        QCOMPARE(lv.itemCount(), 30000);
        // Until endFill the items are held outside the widget's own tree, so code that asks
        // QTreeWidget directly sees none of them; itemCount, itemAt, indexOf and findItem do.
        QCOMPARE(lv.topLevelItemCount(), 0);
        QCOMPARE(ListView::subItem(lv.itemAt(29999), 0), QStringLiteral("29999"));
        QCOMPARE(lv.indexOf(lv.findItem("5X")), 5);
        lv.endFill();
        QCOMPARE(lv.topLevelItemCount(), 30000);
        QCOMPARE(lv.itemAt(29999), lv.findItem("29999X"));
        // With 30000 items the valid indexes are 0 to 29999; an index outside them gives null.
        QVERIFY(!lv.itemAt(30000));
        QVERIFY(!lv.itemAt(-1));
        lv.clearItems();
        QCOMPARE(lv.itemCount(), 0);
    }

    void selection()
    {
        ListView lv;
        lv.addColumn("t", "Text");
        QVERIFY(!lv.selectedItem());
        lv.addItem("a", "A");
        QTreeWidgetItem* b = lv.addItem("b", "B");
        lv.setSelectedItem(b);
        QCOMPARE(lv.selectedItem(), b);
        QCOMPARE(lv.currentItem(), b);
        lv.setSelectedItem(lv.findItem("a"));
        QCOMPARE(lv.selectedItems().size(), 1);  // one at most
        // Null is a valid argument and clears the selection.
        lv.setSelectedItem(nullptr);
        QVERIFY(!lv.selectedItem());
    }

    void headerClickSortsWithoutCase()
    {
        ListView lv;
        lv.addColumn("t", "Text");
        lv.addColumn("n", "Number");
        lv.addItem("1", "beta", {"2"});
        lv.addItem("2", "Alpha", {"3"});
        lv.addItem("3", "gamma", {"1"});
        // Unsorted: the order of adding.
        QCOMPARE(lv.sortColumn(), -1);
        QCOMPARE(lv.itemAt(0)->text(0), QStringLiteral("beta"));
        QSignalSpy clicked(&lv, &ListView::columnClicked);
        // The signal's direct connections run before emit returns, so the new order can be checked
        // at once.
        emit lv.header()->sectionClicked(0);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 0);
        QCOMPARE(lv.itemAt(0)->text(0), QStringLiteral("Alpha"));
        QCOMPARE(lv.itemAt(2)->text(0), QStringLiteral("gamma"));
        emit lv.header()->sectionClicked(0);  // again: the other way
        QCOMPARE(lv.sortOrder(), Qt::DescendingOrder);
        QCOMPARE(lv.itemAt(0)->text(0), QStringLiteral("gamma"));
        emit lv.header()->sectionClicked(1);  // another column: ascending first
        QCOMPARE(lv.sortOrder(), Qt::AscendingOrder);
        QCOMPARE(lv.itemAt(0)->text(0), QStringLiteral("gamma"));
        // Keys still find their items after sorting; a fill keeps the sort.
        QCOMPARE(lv.findItem("2")->text(0), QStringLiteral("Alpha"));
        lv.beginFill();
        // "0" is below the lowest number so far, "1", so delta comes first if endFill applies the
        // ascending sort on column 1 to the new item too.
        lv.addItem("4", "delta", {"0"});
        lv.endFill();
        QCOMPARE(lv.itemAt(0)->text(0), QStringLiteral("delta"));
    }

    void noSortWhenSwitchedOff()
    {
        ListView lv;
        lv.addColumn("t", "Text");
        lv.addItem("1", "b");
        lv.addItem("2", "a");
        lv.setSortOnHeaderClick(false);
        QSignalSpy clicked(&lv, &ListView::columnClicked);
        emit lv.header()->sectionClicked(0);
        // The click is still reported to listeners; switching off affects the sorting alone.
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(lv.itemAt(0)->text(0), QStringLiteral("b"));
    }
};

QTEST_MAIN(tst_ListView)
#include "tst_ListView.moc"
