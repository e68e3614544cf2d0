/*
 * Tests a list of icons held under string keys, and the built-in program images that can fill it.
 * Tests that need a list build their own, so no state passes between them. Images go in by name,
 * as the tree set or as a ready icon, and are read back by key as icon or pixmap.
 */
#include "platform/controls/ImageList.h"

#include <QtTest>

class tst_ImageList : public QObject {
    Q_OBJECT
private slots:
    void treeImagesArePresent()
    {
        ImageList iml;
        iml.addTreeImages();
        QCOMPARE(iml.keys(), QStringList({"GreenClosed", "GreenOpen", "RedClosed", "RedOpen", "Chapter"}));
        for (const QString& key : ImageList::treeImageKeys()) {
            QVERIFY2(iml.contains(key), qPrintable(key));
            QVERIFY(!iml.icon(key).isNull());
            QCOMPARE(iml.pixmap(key).size(), QSize(16, 16));
        }
        // The books differ by testament.
        QVERIFY(iml.pixmap("GreenClosed").toImage() != iml.pixmap("RedClosed").toImage());
        QVERIFY(iml.pixmap("GreenOpen").toImage() != iml.pixmap("GreenClosed").toImage());
    }

    void keysWithoutRegardToCaseAndMissingKeys()
    {
        ImageList iml;
        QVERIFY(iml.addProgramImage("Chapter"));
        QVERIFY(iml.contains("chapter"));
        QVERIFY(!iml.icon("CHAPTER").isNull());
        // This name is a program image too, as the rows of readingWindowKeys show, but a list
        // holds only what was added to it.
        QVERIFY(!iml.contains("storyread"));
        QVERIFY(iml.icon("storyread").isNull());
        QVERIFY(iml.pixmap("storyread").isNull());
        QVERIFY(!iml.addProgramImage("NoSuchImage"));
        // The refused name left no entry behind, so only Chapter counts.
        QCOMPARE(iml.count(), 1);
        // Adding under a key held replaces its image and keeps its place.
        iml.add("Other", ImageList::programImage("save"));
        // The key matches Chapter without regard to case, and the entry keeps its first spelling,
        // as the next check shows.
        iml.add("CHAPTER", ImageList::programImage("print"));
        QCOMPARE(iml.keys(), QStringList({"Chapter", "Other"}));
        QVERIFY(iml.remove("other"));
        QVERIFY(!iml.remove("other"));
        iml.clear();
        QCOMPARE(iml.count(), 0);
    }

    void everyProgramImageDraws()
    {
        const QStringList names = ImageList::programImageNames();
        // Without a lower bound an empty name list would let the loop below pass without testing
        // anything.
        QVERIFY(names.size() >= 40);
        for (const QString& name : names) {
            const QImage img = ImageList::programImage(name).pixmap(16, 16).toImage();
            QVERIFY2(!img.isNull(), qPrintable(name));
            // Something is drawn: not every pixel is transparent.
            bool drawn = false;
            for (int y = 0; y < img.height() && !drawn; ++y)
                for (int x = 0; x < img.width() && !drawn; ++x) drawn = qAlpha(img.pixel(x, y)) > 0;
            QVERIFY2(drawn, qPrintable(name));
        }
    }

    void readingWindowKeys_data()
    {
        QTest::addColumn<QString>("key");
        for (const char* k : {"Save", "Print", "email", "Copy", "Paste", "Delete", "exit", "Exit", "Open", "addbibles",
                              "storyread", "storyunread"})
            QTest::newRow(k) << QString::fromLatin1(k);
    }
    void readingWindowKeys()
    {
        QFETCH(QString, key);
        ImageList iml;
        QVERIFY(iml.addProgramImage(key));
        QVERIFY(!iml.icon(key).isNull());
    }
};

QTEST_MAIN(tst_ImageList)
#include "tst_ImageList.moc"
