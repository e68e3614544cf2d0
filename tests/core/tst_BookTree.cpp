/*
 * Checks the tree of testaments, books and chapters that FillBookTree builds in a TreeView.
 * initTestCase fills the global book tables once for the slots after it. Each test then makes its
 * own picture list and tree, joins them with setImageList and only then fills the tree. Keys carry
 * the structure: Root1 and Root2 for the testaments, X19 for book 19, 1:50 for chapter 50 of book
 * 1.
 */
#include "core/BookTree.h"
#include "core/Globals.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/TreeView.h"
#include "support/TestEnv.h"

#include <QtTest>

class tst_BookTree : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The tables are globals, so what InitializeGlobals puts there outlives env, which ends
        // with this slot.
        TestEnv env;
        InitializeGlobals();
    }

    void fillsBothTestaments()
    {
        ImageList images;
        images.addTreeImages();
        TreeView tree;
        tree.setImageList(&images);
        FillBookTree(&tree);

        // 2 roots + 66 books + 1189 chapters = 1257 nodes.
        QCOMPARE(tree.count(), 1257);
        QCOMPARE(tree.topLevelItemCount(), 2);
        QCOMPARE(tree.text("Root1"), QStringLiteral("Old Testament"));
        QCOMPARE(tree.text("Root2"), QStringLiteral("New Testament"));
        QCOMPARE(tree.node("Root1")->childCount(), 39);
        QCOMPARE(tree.node("Root2")->childCount(), 27);

        QCOMPARE(tree.text("1:1"), QStringLiteral("1"));
        QCOMPARE(tree.parentKey("1:1"), QStringLiteral("X1"));
        QCOMPARE(tree.text("66:22"), QStringLiteral("22"));
        QCOMPARE(tree.parentKey("66:22"), QStringLiteral("X66"));
        QCOMPARE(tree.text("X19"), gBookNames[19]);
        QCOMPARE(tree.node("X19")->childCount(), 150);
        QCOMPARE(tree.parentKey("X39"), QStringLiteral("Root1"));
        QCOMPARE(tree.parentKey("X40"), QStringLiteral("Root2"));
        QVERIFY(!tree.node("19:151"));
        QVERIFY(!tree.node("X0") && !tree.node("X67"));

        // the order the nodes were added
        QCOMPARE(tree.key(tree.nodeAt(1)), QStringLiteral("Root1"));
        QCOMPARE(tree.key(tree.nodeAt(2)), QStringLiteral("X1"));
        QCOMPARE(tree.key(tree.nodeAt(3)), QStringLiteral("1:1"));
        // Genesis has 50 chapters, which take places 3 to 52, so book 2 follows at 53.
        QCOMPARE(tree.key(tree.nodeAt(52)), QStringLiteral("1:50"));
        QCOMPARE(tree.key(tree.nodeAt(53)), QStringLiteral("X2"));
        // The Old Testament fills 1 root + 39 books + 929 chapters = 969 places, which makes the
        // second root number 970.
        QCOMPARE(tree.key(tree.nodeAt(970)), QStringLiteral("Root2"));
        QCOMPARE(tree.key(tree.nodeAt(1257)), QStringLiteral("66:22"));

        // the 970th node, the New Testament, is the one expanded
        QVERIFY(tree.Expanded("Root2"));
        QVERIFY(!tree.Expanded("Root1"));
        QVERIFY(!tree.Expanded("X40"));

        // pictures
        QCOMPARE(tree.node("X1")->icon(0).cacheKey(), images.icon("GreenClosed").cacheKey());
        // Copies of a QIcon share its cache key, so equal keys show that the node holds the
        // picture from the list.
        QCOMPARE(tree.node("X40")->icon(0).cacheKey(), images.icon("RedClosed").cacheKey());
        QCOMPARE(tree.node("40:1")->icon(0).cacheKey(), images.icon("Chapter").cacheKey());
    }

    void nodesThatCantBeAddedAreLeftOut_data()
    {
        QTest::addColumn<QString>("missingImage");
        QTest::addColumn<int>("nodes");
        QTest::addColumn<bool>("root2Expanded");
        // without chapters: 2 roots and 66 books
        QTest::newRow("no Chapter picture") << "Chapter" << 68 << false;
        // the Old Testament is left out, its chapters have no parent
        QTest::newRow("no GreenOpen picture") << "GreenOpen" << 1 + 27 + 260 << false;
        // the New Testament is left out; 969 nodes remain
        QTest::newRow("no RedClosed picture") << "RedClosed" << 969 << false;
    }
    // The rows leave 68, 288 or 969 nodes. None of these trees reaches a 970th node, so neither
    // root is expanded.
    void nodesThatCantBeAddedAreLeftOut()
    {
        QFETCH(QString, missingImage);
        QFETCH(int, nodes);
        QFETCH(bool, root2Expanded);
        ImageList images;
        images.addTreeImages();
        QVERIFY(images.remove(missingImage));
        TreeView tree;
        tree.setImageList(&images);
        FillBookTree(&tree);
        QCOMPARE(tree.count(), nodes);
        QCOMPARE(tree.Expanded("Root2"), root2Expanded);
        QVERIFY(!tree.Expanded("Root1"));
    }
};

QTEST_MAIN(tst_BookTree)
#include "tst_BookTree.moc"
