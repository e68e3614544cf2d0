/*
 * Exercises a tree control whose nodes are addressed by string keys and take their pictures from a
 * separate image list. init and cleanup run around every test function and every data row, so each
 * starts with an empty tree and a freshly filled list. Trees are built from the top down, because
 * Add wants the key of a parent that is already there. Results are checked both through the calls
 * that take keys and on the QTreeWidgetItem itself.
 */
#include "platform/controls/ImageList.h"
#include "platform/controls/TreeView.h"

#include <QSignalSpy>
#include <QtTest>

class tst_TreeView : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_images = std::make_unique<ImageList>();
        m_images->addTreeImages();
        m_tree = std::make_unique<TreeView>();
        m_tree->setImageList(m_images.get());
    }
    void cleanup()
    {
        // The tree was given a plain pointer to the image list, so it goes first and the list
        // after it.
        m_tree.reset();
        m_images.reset();
    }

    void addAndFindByKey()
    {
        // The arguments are the parent's key, the node's own key, its text, its picture and the
        // picture used while it is current. An empty parent key makes a top-level node.
        QTreeWidgetItem* root = m_tree->Add(QString(), "Root1", "Old Testament", "GreenClosed", "GreenOpen");
        QVERIFY(root);
        QTreeWidgetItem* book = m_tree->Add("Root1", "X1", "Genesis", "GreenClosed", "GreenOpen");
        QTreeWidgetItem* chapter = m_tree->Add("X1", "1:1", "1", "Chapter");
        QVERIFY(book && chapter);
        QCOMPARE(m_tree->count(), 3);
        QCOMPARE(m_tree->node("X1"), book);
        QCOMPARE(m_tree->node("x1"), book);   // keys ignore case
        QCOMPARE(m_tree->key(chapter), QStringLiteral("1:1"));
        QCOMPARE(m_tree->parentNode(chapter), book);
        QCOMPARE(m_tree->parentKey("1:1"), QStringLiteral("X1"));
        QVERIFY(m_tree->parentKey("Root1").isEmpty());
        QCOMPARE(m_tree->text("X1"), QStringLiteral("Genesis"));
        QCOMPARE(m_tree->topLevelItemCount(), 1);
        QCOMPARE(m_tree->nodeAt(1), root);
        QCOMPARE(m_tree->nodeAt(3), chapter);
        // Positions count from 1, so with three nodes both 0 and 4 are outside and give null.
        QVERIFY(!m_tree->nodeAt(0) && !m_tree->nodeAt(4));
        QVERIFY(!m_tree->node("missing"));
        QVERIFY(!chapter->icon(0).isNull());
    }

    void nodesThatCantBeAddedAreLeftOut_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("selected");
        // Each row breaks one rule against a tree that holds just Root1; its other values are
        // acceptable, so the refusal can be put down to that rule.
        QTest::newRow("duplicate key") << "" << "Root1" << "" << "";
        QTest::newRow("duplicate key in other case") << "Root1" << "ROOT1" << "" << "";
        QTest::newRow("missing parent") << "X99" << "99:1" << "Chapter" << "";
        QTest::newRow("missing image") << "Root1" << "X2" << "Nothing" << "";
        QTest::newRow("missing selected image") << "Root1" << "X2" << "GreenClosed" << "Nothing";
    }
    void nodesThatCantBeAddedAreLeftOut()
    {
        QFETCH(QString, parent);
        QFETCH(QString, key);
        QFETCH(QString, image);
        QFETCH(QString, selected);
        QVERIFY(m_tree->Add(QString(), "Root1", "Old Testament"));
        QVERIFY(!m_tree->Add(parent, key, "text", image, selected));
        QCOMPARE(m_tree->count(), 1);
        QCOMPARE(m_tree->text("Root1"), QStringLiteral("Old Testament"));
        // A refusal must come before the node is hung into the tree, or Root1 would be left with a
        // child that has no key entry.
        QCOMPARE(m_tree->node("Root1")->childCount(), 0);
    }

    void imageKeyWithoutImageList()
    {
        TreeView bare;
        // Without an image list no picture key can be found, so the node is refused. The next line
        // uses the same key with success, which shows that a refused Add does not take up the key.
        QVERIFY(!bare.Add(QString(), "a", "A", "Chapter"));
        QVERIFY(bare.Add(QString(), "a", "A"));
        QVERIFY(bare.node("a")->icon(0).isNull());
    }

    void expandedTextAndRemoval()
    {
        m_tree->Add(QString(), "Root2", "New Testament", "RedClosed", "RedOpen");
        m_tree->Add("Root2", "X40", "Matthew", "RedClosed", "RedOpen");
        m_tree->Add("X40", "40:1", "1", "Chapter");
        // A node without a key can't be looked up, but it counts and goes away with its parent.
        m_tree->Add("X40", "", "keyless", "Chapter");
        m_tree->Add(QString(), "Other", "Other");
        QVERIFY(!m_tree->Expanded("Root2"));
        m_tree->setExpanded("Root2", true);
        QVERIFY(m_tree->Expanded("Root2"));
        QVERIFY(m_tree->node("Root2")->isExpanded());
        m_tree->setText("X40", "Matthew!");
        QCOMPARE(m_tree->node("X40")->text(0), QStringLiteral("Matthew!"));
        QCOMPARE(m_tree->count(), 5);

        QVERIFY(m_tree->Remove("X40"));
        // X40 takes its two children with it: 5 nodes less 3 leaves Root2 and Other.
        QCOMPARE(m_tree->count(), 2);
        QVERIFY(!m_tree->node("40:1"));
        // Positions close up after a removal, so Other moves from 5 to 2.
        QCOMPARE(m_tree->nodeAt(2), m_tree->node("Other"));
        QVERIFY(!m_tree->Remove("X40"));
        // the key is free again
        QVERIFY(m_tree->Add("Root2", "X40", "Matthew"));

        m_tree->Clear();
        QCOMPARE(m_tree->count(), 0);
        QVERIFY(!m_tree->node("Root2"));
        QVERIFY(m_tree->Add(QString(), "Root2", "again"));
    }

    void selectedImageWhileCurrent()
    {
        QTreeWidgetItem* a = m_tree->Add(QString(), "a", "A", "GreenClosed", "GreenOpen");
        QTreeWidgetItem* b = m_tree->Add(QString(), "b", "B", "Chapter");
        // Copies of a QIcon share one cacheKey, so equal keys show that a node carries the very
        // icon of the list.
        const qint64 closed = m_images->icon("GreenClosed").cacheKey();
        QCOMPARE(a->icon(0).cacheKey(), closed);
        m_tree->selectNode("a");
        QCOMPARE(m_tree->selectedKey(), QStringLiteral("a"));
        QCOMPARE(a->icon(0).cacheKey(), m_images->icon("GreenOpen").cacheKey());
        m_tree->selectNode("b");
        QCOMPARE(a->icon(0).cacheKey(), closed);
        QCOMPARE(b->icon(0).cacheKey(), m_images->icon("Chapter").cacheKey());   // no picture of its own
    }

    void nodeClickSignalsTheKey()
    {
        m_tree->Add(QString(), "Root1", "Old Testament");
        m_tree->Add("Root1", "X1", "Genesis");
        m_tree->Add(QString(), "Root2", "New Testament");
        m_tree->setExpanded("Root1", true);
        m_tree->resize(300, 300);
        m_tree->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_tree.get()));
        QSignalSpy spy(m_tree.get(), &TreeView::nodeClicked);
        // visualItemRect gives viewport coordinates, so the click is sent to the viewport and not
        // to the tree. X1 has a rectangle to click because its parent was expanded above.
        const QRect r = m_tree->visualItemRect(m_tree->node("X1"));
        QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("X1"));
        // choosing the next node with the keyboard counts as a click
        QTest::keyClick(m_tree.get(), Qt::Key_Down);
        QCOMPARE(spy.count(), 2);
        // X1 is the last child of Root1, so the next visible node below it is Root2.
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("Root2"));
    }

    void manyNodes()
    {
        m_tree->Add(QString(), "r", "root");
        for (int i = 0; i < 5000; ++i) QVERIFY(m_tree->Add("r", QString::number(i), QString::number(i), "Chapter"));
        // The 5000 children and their root make 5001.
        QCOMPARE(m_tree->count(), 5001);
        QCOMPARE(m_tree->text("4999"), QStringLiteral("4999"));
    }

private:
    // Declared before the tree, so that destruction in reverse order also drops the tree first.
    std::unique_ptr<ImageList> m_images;
    std::unique_ptr<TreeView> m_tree;
};

QTEST_MAIN(tst_TreeView)
#include "tst_TreeView.moc"
