/*
 * Tests a splitter whose panes are found by key or index, nested in stacks, sized in twips and
 * saved to a layout file. Most tests start from the Reader fixture, which shows a 600 by 400 pixel
 * splitter holding a tree beside a stack of two panes. The dpi is a setting shared by the whole
 * process, so tests that check sizes fix it at 96 first and set it to 0 when done. At 96 dpi one
 * pixel is 15 twips, which is where the expected numbers come from. Geometry is read only after
 * the window is exposed, often with a retrying check.
 */
#include "platform/controls/KeyedSplitter.h"
#include "platform/services/Twips.h"
#include "support/TestEnv.h"

#include <QLabel>
#include <QSplitter>
#include <QtTest>

namespace {

// The main window's arrangement: the tree on the left, the verse pane and
// the notes pane stacked on the right.
struct Reader {
    KeyedSplitter splitter;
    QLabel* tree = new QLabel("tree");
    QLabel* verse = new QLabel("verse");
    QLabel* note = new QLabel("note");
    explicit Reader(bool withNotes = true)
    {
        // Must come before sizes are read: 1440 twips to the inch over 96 pixels gives 15 twips
        // per pixel.
        Twips::setDpiForTests(96);
        splitter.addPane("tree", tree);
        splitter.addPane("verse", verse);
        // Without the notes pane the label still becomes a child of the splitter, so it is deleted
        // with it and a test can host it later.
        if (withNotes) splitter.addPaneBelow("note", "verse", note);
        else note->setParent(&splitter);
        splitter.resize(600, 400);
        splitter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splitter));
    }
    // Runs as well when a failed check returns early from a test, so the fixed dpi does not leak
    // into the next one.
    ~Reader() { Twips::setDpiForTests(0); }
};

// Lists the keys in the order panes() gives them, so one comparison checks both which panes exist
// and their sequence.
QStringList keys(const KeyedSplitter& s)
{
    QStringList out;
    for (SplitterPane* p : s.panes()) out << p->key();
    return out;
}
}  // namespace

class tst_KeyedSplitter : public QObject {
    Q_OBJECT
private slots:
    // Sizes set before the splitter is shown hold once it has its place:
    // the tree keeps its width and the other panes share the rest.
    void sizesSetBeforeShowing()
    {
        Twips::setDpiForTests(96);
        KeyedSplitter s;
        s.addPane("tree", new QLabel("tree"));
        s.addPane("greek", new QLabel("greek"));
        s.addPane("english", new QLabel("english"));
        QVERIFY(s.pane(0)->setTwipsWidth(2400));
        s.resize(900, 400);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        // 2400 twips / 15 = 160 pixels.
        QCOMPARE(s.pane(0)->width(), 160);
        // About 740 of the 900 pixels are left for two panes, so each gets roughly 370, less the
        // dividers.
        QVERIFY(s.pane(1)->width() > 300);
        // An odd number of remaining pixels cannot be halved evenly, hence the tolerance of one.
        QVERIFY(qAbs(s.pane(1)->width() - s.pane(2)->width()) <= 1);
        Twips::setDpiForTests(0);
    }

    void loadedLayoutWinsOverEarlierSizes()
    {
        TestEnv env;
        Twips::setDpiForTests(96);
        const QString file = env.root() + "/layout.txt";
        {
            KeyedSplitter saved;
            saved.addPane("tree", new QLabel("tree"));
            saved.addPane("text", new QLabel("text"));
            saved.resize(900, 400);
            saved.show();
            QVERIFY(QTest::qWaitForWindowExposed(&saved));
            // 6000 / 15 = 400 pixels, far enough from the 160 set on the second splitter to tell
            // which size won.
            QVERIFY(saved.pane(0)->setTwipsWidth(6000));
            QVERIFY(saved.SaveLayout(file));
        }
        KeyedSplitter s;
        s.addPane("tree", new QLabel("tree"));
        s.addPane("text", new QLabel("text"));
        // Asks for 160 pixels, a request the layout loaded next has to replace although neither
        // has been applied to a shown window yet.
        s.pane(0)->setTwipsWidth(2400);
        QVERIFY(s.LoadLayout(file));
        s.resize(900, 400);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QVERIFY(qAbs(s.pane(0)->width() - 400) <= 2);
        Twips::setDpiForTests(0);
    }

    void panesByKeyOrIndex()
    {
        KeyedSplitter s;
        QLabel* a = new QLabel("a");
        QVERIFY(s.addPane("Pane A", a));
        QVERIFY(s.addPane("Pane B"));
        QVERIFY(!s.addPane("pane a"));  // the key is taken
        QVERIFY(!s.addPane(""));
        // The two refused calls added no pane.
        QCOMPARE(s.count(), 2);
        QCOMPARE(s.pane("PANE A"), s.pane(0));
        QCOMPARE(s.pane(0)->control(), a);
        // A pane may exist without a control; it then reports null.
        QCOMPARE(s.pane(1)->control(), nullptr);
        QCOMPARE(s.indexOf("pane b"), 1);
        QCOMPARE(s.pane(1)->index(), 1);
        QVERIFY(!s.pane(2));
        QVERIFY(!s.pane(-1));
        QVERIFY(!s.pane("Pane C"));
        QCOMPARE(s.indexOf("Pane C"), -1);
    }

    void aPaneAddedBelowSitsAfterIt()
    {
        // Starts without the notes pane, so the stack is first created on a splitter already on
        // screen.
        Reader r(false);
        QCOMPARE(r.splitter.count(), 2);
        SplitterPane* note = r.splitter.addPaneBelow("note", "verse", r.note);
        QVERIFY(note);
        QCOMPARE(r.splitter.count(), 3);
        QCOMPARE(keys(r.splitter), QStringList({"tree", "verse", "note"}));
        QCOMPARE(r.splitter.pane(2), note);
        QCOMPARE(note->key(), QString("note"));
        QCOMPARE(note->control(), r.note);
        QTRY_VERIFY(r.note->isVisible());
        SplitterPane* verse = r.splitter.pane("verse");
        // The tree and the stacked panes have different parent widgets, so positions are compared
        // in the splitter's own coordinates.
        QTRY_VERIFY(note->mapTo(&r.splitter, QPoint()).y() > verse->mapTo(&r.splitter, QPoint()).y());
        QCOMPARE(note->mapTo(&r.splitter, QPoint()).x(), verse->mapTo(&r.splitter, QPoint()).x());
        QVERIFY(r.splitter.pane("tree")->mapTo(&r.splitter, QPoint()).x() < verse->mapTo(&r.splitter, QPoint()).x());
        QVERIFY(!r.splitter.addPaneBelow("note", "verse"));   // the key is taken
        QVERIFY(!r.splitter.addPaneBelow("more", "nothing"));  // no such pane
        // A second pane below goes into the same stack.
        QVERIFY(r.splitter.addPaneBelow("extra", "verse"));
        // The new pane goes directly after the one named, ahead of note, which was put below verse
        // earlier.
        QCOMPARE(keys(r.splitter), QStringList({"tree", "verse", "extra", "note"}));
        // The search is recursive and finds the outer splitter and one nested stack; a third
        // splitter would mean extra had been wrapped in a stack of its own.
        QCOMPARE(r.splitter.findChildren<QSplitter*>().size(), 2);
        // Beside another pane likewise.
        QVERIFY(r.splitter.addPaneRight("side", "tree"));
        QCOMPARE(keys(r.splitter), QStringList({"tree", "side", "verse", "extra", "note"}));
    }

    void removingAPaneByKey()
    {
        Reader r;
        QVERIFY(r.splitter.removePane("NOTE"));
        QCOMPARE(keys(r.splitter), QStringList({"tree", "verse"}));
        // The stack of one is gone: the verse pane takes the whole height.
        QCOMPARE(r.splitter.findChildren<QSplitter*>().size(), 1);
        QTRY_COMPARE(r.splitter.pane("verse")->height(), r.splitter.height());
        // The control stays with the splitter, hidden, ready to come back.
        QVERIFY(r.note->isHidden());
        QCOMPARE(r.note->parentWidget(), &r.splitter);
        QVERIFY(!r.splitter.removePane("note"));
        QVERIFY(r.splitter.addPaneBelow("note", "verse", r.note));
        QCOMPARE(keys(r.splitter), QStringList({"tree", "verse", "note"}));
        QVERIFY(!r.note->isHidden());
    }

    void hostingAndClearingControls()
    {
        Reader r;
        SplitterPane* verse = r.splitter.pane("verse");
        SplitterPane* note = r.splitter.pane("note");
        // Taking the control empties the pane and hides the widget, but the pane itself stays.
        QCOMPARE(verse->takeControl(), r.verse);
        QVERIFY(r.verse->isHidden());
        QCOMPARE(verse->control(), nullptr);
        verse->setControl(r.verse);
        QVERIFY(!r.verse->isHidden());
        QCOMPARE(r.verse->parentWidget(), verse);
        // A control moves from the pane that held it.
        note->setControl(r.verse);
        QCOMPARE(note->control(), r.verse);
        QCOMPARE(verse->control(), nullptr);
        QVERIFY(r.note->isHidden());
    }

    void sizesInTwips()
    {
        Reader r;
        // 600 pixels * 15 = 9000 twips, and 400 * 15 = 6000. The L suffix matters because QCOMPARE
        // wants both sides of one type.
        QCOMPARE(r.splitter.twipsWidth(), 9000L);
        QCOMPARE(r.splitter.twipsHeight(), 6000L);
        SplitterPane* tree = r.splitter.pane("tree");
        SplitterPane* verse = r.splitter.pane("verse");
        SplitterPane* note = r.splitter.pane("note");
        // 1890 / 15 = 126 whole pixels, so the value reads back exactly.
        QVERIFY(tree->setTwipsWidth(1890));
        QTRY_COMPARE(tree->twipsWidth(), 1890L);
        // The stacked panes share the width that is left.
        QCOMPARE(verse->twipsWidth(), note->twipsWidth());
        QVERIFY(!tree->setTwipsHeight(100));  // nothing stacked around it

        // Taller than the splitter: the notes pane is pushed out of sight.
        QVERIFY(verse->setTwipsHeight(r.splitter.twipsHeight() + 100));
        QTRY_COMPARE(note->twipsHeight(), 0L);
        // The divider still takes some of the 6000 twips, so verse cannot reach the full height.
        QVERIFY(verse->twipsHeight() > 5800);
        QVERIFY(note->setTwipsHeight(long(0.2 * r.splitter.twipsHeight())));
        // A fifth of 6000 is 1200 twips; the tolerance of 15 is one pixel.
        QTRY_VERIFY(qAbs(note->twipsHeight() - 1200) <= 15);
        QVERIFY(verse->twipsHeight() + note->twipsHeight() <= r.splitter.twipsHeight());
        // Height changes inside the stack leave the outer division alone.
        QCOMPARE(tree->twipsWidth(), 1890L);
    }

    void movingADividerRaisesPaneResized()
    {
        Reader r;
        QSignalSpy resized(&r.splitter, &KeyedSplitter::paneResized);
        r.splitter.pane("tree")->setTwipsWidth(2000);
        QCOMPARE(resized.size(), 0);  // sizes set by the program raise nothing
        // Only direct children are searched, which picks the outer splitter and not the stack
        // nested inside it.
        auto* root = r.splitter.findChild<QSplitter*>(QString(), Qt::FindDirectChildrenOnly);
        // Qt keeps handle 0 hidden at the left edge; handle 1 is the divider between the tree and
        // the stack.
        QSplitterHandle* handle = root->handle(1);
        const QPoint c = handle->rect().center();
        QTest::mousePress(handle, Qt::LeftButton, {}, c);
        // Built by hand so that the left button counts as held during the move; a splitter handle
        // ignores moves without it. The 40 pixels to the right add about 600 twips to the tree.
        QMouseEvent move(QEvent::MouseMove, QPointF(c + QPoint(40, 0)), handle->mapToGlobal(QPointF(c + QPoint(40, 0))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(handle, &move);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, c + QPoint(40, 0));
        // A drag may raise the signal more than once, so only a minimum is checked.
        QVERIFY(resized.size() >= 1);
        QVERIFY(r.splitter.pane("tree")->twipsWidth() > 2000);
    }

    void layoutRoundTripsThroughItsFile()
    {
        TestEnv env;
        const QString path = env.programFolder() + "/query.txt";
        long tree = 0, verse = 0, note = 0;
        {
            Reader r;
            r.splitter.pane("tree")->setTwipsWidth(2400);
            r.splitter.pane("note")->setTwipsHeight(1500);
            // Waits for the new width to take effect before the sizes are recorded and saved.
            QTRY_COMPARE(r.splitter.pane("tree")->twipsWidth(), 2400L);
            tree = r.splitter.pane("tree")->twipsWidth();
            verse = r.splitter.pane("verse")->twipsHeight();
            note = r.splitter.pane("note")->twipsHeight();
            QVERIFY(r.splitter.SaveLayout(path));
        }
        // A splitter of two panes gets the third one and the sizes back.
        Reader r(false);
        // Panes are matched by key: tree and verse keep their controls, while note is created from
        // the file and stays empty until the test hosts a label in it.
        QVERIFY(r.splitter.LoadLayout(path));
        QCOMPARE(keys(r.splitter), QStringList({"tree", "verse", "note"}));
        QCOMPARE(r.splitter.pane("tree")->control(), r.tree);
        QCOMPARE(r.splitter.pane("verse")->control(), r.verse);
        QCOMPARE(r.splitter.pane("note")->control(), nullptr);
        r.splitter.pane("note")->setControl(r.note);
        QTRY_COMPARE(r.splitter.pane("tree")->twipsWidth(), tree);
        QCOMPARE(r.splitter.pane("verse")->twipsHeight(), verse);
        QCOMPARE(r.splitter.pane("note")->twipsHeight(), note);
        // And it saves the same file again.
        const QString again = env.programFolder() + "/again.txt";
        QVERIFY(r.splitter.SaveLayout(again));
        QFile a(path), b(again);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        // Compared byte for byte, so loading and saving must neither lose nor reorder anything.
        QCOMPARE(b.readAll(), a.readAll());
    }

    void damagedLayoutChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        const QByteArray head = "format=scrivela-splitter-layout\nversion=1\n";
        // A well-formed layout that most rows below spoil in one place. It lacks note and gives
        // the tree 1500 twips, so a load that got through even in part would show in the checks.
        // Rows copy it first because replace edits in place.
        const QByteArray good = head +
                                "[group]\ndepth=0\norientation=horizontal\n"
                                "[pane]\ndepth=1\nkey=tree\nsize=1500\n"
                                "[pane]\ndepth=1\nkey=verse\nsize=7000\n";
        // A null array stands for no file at all, unlike the empty one in the next row, which is
        // written out as a file of zero bytes.
        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("empty") << QByteArray("");
        // The length is given because the data holds zero bytes; without it the array would end at
        // the first one.
        QTest::newRow("binary") << QByteArray("\x01\x00\xfe\xff\x13SSSplitter\x00", 16);
        QTest::newRow("other format") << QByteArray("format=scrivela-toolbar-layout\nversion=1\n");
        QTest::newRow("no nodes") << head;
        QTest::newRow("pane first") << head + "[pane]\ndepth=0\nkey=tree\n";
        // Keys ignore case, so TREE repeats tree.
        QTest::newRow("key twice") << QByteArray(good).replace("key=verse", "key=TREE");
        QTest::newRow("empty key") << QByteArray(good).replace("key=verse", "key=");
        QTest::newRow("depth jump") << QByteArray(good).replace("depth=1\nkey=verse", "depth=3\nkey=verse");
        // The second group has a pane of its own, so its only fault is being another node at depth
        // 0.
        QTest::newRow("second root") << good + "[group]\ndepth=0\norientation=vertical\n[pane]\ndepth=1\nkey=x\n";
        QTest::newRow("empty group") << good + "[group]\ndepth=1\norientation=vertical\nsize=10\n";
        QTest::newRow("bad orientation") << QByteArray(good).replace("orientation=horizontal", "orientation=diagonal");
        QTest::newRow("negative size") << QByteArray(good).replace("size=1500", "size=-1500");
        QTest::newRow("size not a number") << QByteArray(good).replace("size=1500", "size=wide");
        QTest::newRow("unknown node") << good + "[tab]\ndepth=1\n";
    }
    void damagedLayoutChangesNothing()
    {
        QFETCH(QByteArray, content);
        TestEnv env;
        const QString path = env.programFolder() + "/compare.txt";
        if (!content.isNull()) {
            // The block ends the file object's life, which flushes and closes it before the
            // splitter reads the path.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        Reader r;
        r.splitter.pane("tree")->setTwipsWidth(1890);
        QTRY_COMPARE(r.splitter.pane("tree")->twipsWidth(), 1890L);
        // Attached after the width is set, so it records only what the failed load might raise.
        QSignalSpy resized(&r.splitter, &KeyedSplitter::paneResized);
        QVERIFY(!r.splitter.LoadLayout(path));
        QCOMPARE(keys(r.splitter), QStringList({"tree", "verse", "note"}));
        QCOMPARE(r.splitter.pane("note")->control(), r.note);
        QCOMPARE(r.splitter.pane("tree")->twipsWidth(), 1890L);
        QCOMPARE(resized.size(), 0);
        // The false result is the only report of the failure; no message box appears.
        QVERIFY(env.messages().boxes().empty());
    }
};

QTEST_MAIN(tst_KeyedSplitter)
#include "tst_KeyedSplitter.moc"
