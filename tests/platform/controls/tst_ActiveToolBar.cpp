/*
 * Builds tool bars, a menu bar and menus from one small table of tools, then checks clicks,
 * selections, layout files, tool files and the customisation dialog against that table. The table
 * is set as the design first and then attached to a main window; tests that need no window stop
 * after the design. The design is kept apart from the layout, which is what the user has changed
 * since: a layout file restores changes, a configuration file replaces the design, and a refused
 * file must leave both as they were.
 */
#include "platform/controls/ActiveToolBar.h"
#include "platform/controls/DropDownToolButton.h"
#include "platform/services/FileSystem.h"
#include "platform/controls/ToolCustomizeDialog.h"
#include "support/TestEnv.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QStyle>
#include <QStyleOptionToolBar>
#include <QtTest>
#include <memory>

namespace {

// The caption is the ID without its first three characters, with an access key in front:
// "ID_Alpha" gives "&Alpha". State buttons all go into the group "Views", so that checking one
// unchecks the others.
ToolTable::Tool tool(const QString& id, ToolKind kind = ToolKind::Button, const QString& items = QString())
{
    ToolTable::Tool t;
    t.id = id;
    t.caption = QStringLiteral("&") + id.mid(3);
    t.kind = kind;
    t.category = kind == ToolKind::Menu ? QStringLiteral("Menus") : QStringLiteral("Things");
    t.items = ToolTable::splitItems(items);
    if (kind == ToolKind::StateButton) t.group = QStringLiteral("Views");
    return t;
}

// The items are tool IDs separated by blanks, and a bar sign stands for a separator.
ToolTable::Bar bar(const QString& name, const QString& items, bool menuBar = false, bool lineBreak = false)
{
    ToolTable::Bar b;
    b.name = name;
    b.items = ToolTable::splitItems(items);
    b.menuBar = menuBar;
    b.lineBreak = lineBreak;
    return b;
}

// A small tool set with every kind of tool, bar and menu.
ToolTable fixture()
{
    ToolTable t;
    // Some tools have a special part: ID_Beta sits on two bars and in a menu, ID_Spare sits
    // nowhere, and ID_Main holds the menu ID_Sub, which makes it useful for cycles.
    t.tools << tool("ID_Alpha") << tool("ID_Beta") << tool("ID_Drop", ToolKind::DropDownButton)
            << tool("ID_View1", ToolKind::StateButton) << tool("ID_View2", ToolKind::StateButton)
            << tool("ID_View3", ToolKind::StateButton) << tool("ID_List", ToolKind::ComboBox)
            << tool("ID_Spare") << tool("ID_Sub", ToolKind::Menu, "ID_View1 ID_View2 ID_View3")
            << tool("ID_Main", ToolKind::Menu, "ID_Sub | ID_Alpha") << tool("ID_Pop", ToolKind::Menu, "ID_Alpha ID_Beta");
    // ID_Alpha alone gets an image and a description, so ID_Beta can show what happens without
    // them.
    t.tools[0].image = QStringLiteral("save");
    t.tools[0].description = QStringLiteral("Alpha's tip");
    t.bars << bar("One", "ID_Alpha ID_Beta | ID_Drop") << bar("Two", "ID_View1 ID_View2 ID_View3 | ID_List")
           << bar("MenuBar", "ID_Main ID_Pop", true) << bar("Three", "ID_Beta", false, true);
    return t;
}

// Gives the visible texts of a bar or menu in order, with "|" for a separator as in the item
// lists.
QStringList texts(const QWidget* container)
{
    QStringList out;
    for (QAction* a : container->actions()) out << (a->isSeparator() ? QStringLiteral("|") : a->text());
    return out;
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

// A control built from the fixture in a shown main window.
struct Shown {
    // Declared before the control, so the control is destroyed first, while its window still
    // exists.
    QMainWindow window;
    ActiveToolBar bar;
    Shown()
    {
        bar.setDesign(fixture());
        bar.attach(&window);
        // Wide enough for the bars "One" and "Two" to stand on the same line, which the tests of
        // positions compare.
        window.resize(800, 400);
        window.show();
        // Positions and visibility mean little before the window is on screen, so this waits for
        // it.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};
}  // namespace

class tst_ActiveToolBar : public QObject {
    Q_OBJECT
private slots:
    void toolsAreFoundWithoutRegardToCase()
    {
        // No window is attached here: the tools exist as soon as the design is set.
        ActiveToolBar bar;
        QVERIFY(bar.setDesign(fixture()));
        QVERIFY(bar.Tools("ID_Alpha"));
        // Both spellings give the same object, and its id() keeps the spelling of the table.
        QCOMPARE(bar.Tools("id_alpha"), bar.Tools("ID_Alpha"));
        QCOMPARE(bar.Tools("ID_ALPHA")->id(), QString("ID_Alpha"));
        QVERIFY(!bar.Tools("ID_Gamma"));
        QCOMPARE(bar.tools().size(), fixture().tools.size());
        Tool* alpha = bar.Tools("ID_Alpha");
        QCOMPARE(alpha->caption(), QString("&Alpha"));
        QCOMPARE(alpha->action()->toolTip(), QString("Alpha's tip"));
        QCOMPARE(alpha->action()->statusTip(), QString("Alpha's tip"));
        QVERIFY(!alpha->action()->icon().isNull());
        // Without a description the caption, without its access key, is the tip.
        QCOMPARE(bar.Tools("ID_Beta")->action()->toolTip(), QString("Beta"));
    }

    void everyToolClickRaisesOneEventWithItsId_data()
    {
        QTest::addColumn<QString>("id");
        // One row for each tool of the fixture, menus and the combo box included, since they too
        // must raise the event when triggered.
        for (const ToolTable::Tool& t : fixture().tools) QTest::newRow(qPrintable(t.id)) << t.id;
    }
    void everyToolClickRaisesOneEventWithItsId()
    {
        QFETCH(QString, id);
        Shown s;
        QSignalSpy clicks(&s.bar, &ActiveToolBar::toolClicked);
        s.bar.Tools(id)->action()->trigger();
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks.at(0).at(0).value<Tool*>()->id(), id);
    }

    void aButtonOnABarClicksOnce()
    {
        Shown s;
        QSignalSpy clicks(&s.bar, &ActiveToolBar::toolClicked);
        // The widget comes from the bar itself, so the click takes the user's way through the
        // button instead of triggering the action directly.
        auto* button = qobject_cast<QToolButton*>(s.bar.toolBar("One")->widgetForAction(s.bar.Tools("ID_Beta")->action()));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks.at(0).at(0).value<Tool*>()->id(), QString("ID_Beta"));
        // The same tool sits on two bars: one tool, one click.
        QVERIFY(s.bar.toolBar("Three")->widgetForAction(s.bar.Tools("ID_Beta")->action()));
    }

    void dropDownArrowRaisesItsOwnEvent()
    {
        Shown s;
        QSignalSpy clicks(&s.bar, &ActiveToolBar::toolClicked);
        QSignalSpy drops(&s.bar, &ActiveToolBar::toolDropDown);
        auto* button =
            qobject_cast<DropDownToolButton*>(s.bar.toolBar("One")->widgetForAction(s.bar.Tools("ID_Drop")->action()));
        QVERIFY(button);
        const QRect arrow = button->arrowRect();
        QVERIFY(arrow.isValid());
        // A click on the arrow raises the drop-down event and no tool click.
        QTest::mouseClick(button, Qt::LeftButton, {}, arrow.center());
        QCOMPARE(drops.size(), 1);
        QCOMPARE(clicks.size(), 0);
        QCOMPARE(drops.at(0).at(0).value<Tool*>()->id(), QString("ID_Drop"));
        // The event carries the button's lower left corner in screen coordinates, a place where a
        // menu can open just below the button.
        QCOMPARE(drops.at(0).at(1).toPoint(), button->mapToGlobal(button->rect().bottomLeft()));
        // Three pixels from the left edge is the button's body, away from the arrow, so this time
        // the click is an ordinary one.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(3, button->height() / 2));
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(drops.size(), 1);
    }

    void comboSelectionFromCodeRaisesNothing()
    {
        Shown s;
        QSignalSpy changes(&s.bar, &ActiveToolBar::comboSelectionChanged);
        QSignalSpy clicks(&s.bar, &ActiveToolBar::toolClicked);
        Tool* list = s.bar.Tools("ID_List");
        list->clearList();
        list->addListItem("King James");
        list->addListItem("Webster");
        // The second argument is the position, so this item goes between the two already there and
        // Webster moves to index 2.
        list->addListItem("Basic English", 1);
        QCOMPARE(list->list(), QStringList({"King James", "Basic English", "Webster"}));
        QVERIFY(list->setListIndex(2));
        // The refused index leaves the selection at 2.
        QVERIFY(!list->setListIndex(3));  // a position the list doesn't hold
        QCOMPARE(list->listIndex(), 2);
        QCOMPARE(list->text(), QString("Webster"));
        auto* combo = qobject_cast<QComboBox*>(s.bar.toolBar("Two")->widgetForAction(list->action()));
        QVERIFY(combo);
        QCOMPARE(combo->count(), 3);
        // The combo box on the bar must follow the tool's list and selection, although both were
        // set through the tool.
        QCOMPARE(combo->currentIndex(), 2);
        QCOMPARE(changes.size(), 0);

        // The user's choice raises exactly one event.
        combo->setFocus();
        // The key moves the selection up from 2 to 1, which counts as the user's choice.
        QTest::keyClick(combo, Qt::Key_Up);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.at(0).at(0).value<Tool*>(), list);
        QCOMPARE(list->listIndex(), 1);
        // A choice in the list is not a click on the tool, so that event stays silent.
        QCOMPARE(clicks.size(), 0);
        list->clearList();
        QCOMPARE(list->listIndex(), -1);
        QCOMPARE(combo->count(), 0);
        // Emptying the list changes the selection to -1, but from code, so the count stays at one.
        QCOMPARE(changes.size(), 1);
    }

    void checkingOneStateButtonUnchecksTheOthers()
    {
        ActiveToolBar bar;
        bar.setDesign(fixture());
        Tool* v1 = bar.Tools("ID_View1");
        Tool* v2 = bar.Tools("ID_View2");
        Tool* v3 = bar.Tools("ID_View3");
        v1->setChecked(true);
        QVERIFY(v1->isChecked());
        // Changes the state through the tool from code; the trigger below takes the action's way.
        // Both must keep a single button of the group checked.
        bar.Tools("id_view2")->setChecked(true);
        QVERIFY(!v1->isChecked() && v2->isChecked() && !v3->isChecked());
        v3->action()->trigger();  // as the user's click
        QVERIFY(!v1->isChecked() && !v2->isChecked() && v3->isChecked());
        v3->action()->trigger();  // a click on the checked one keeps it checked
        QVERIFY(v3->isChecked());
    }

    void barsAndMenusAreBuiltFromTheTable()
    {
        Shown s;
        QCOMPARE(s.bar.barNames(), QStringList({"One", "Two", "MenuBar", "Three"}));
        QCOMPARE(texts(s.bar.toolBar("One")), QStringList({"&Alpha", "&Beta", "|", "&Drop"}));
        QCOMPARE(texts(s.bar.menuBar()), QStringList({"&Main", "&Pop"}));
        // The menu bar is installed as the window's own and not as a further tool bar.
        QCOMPARE(s.window.menuBar(), s.bar.menuBar());
        QCOMPARE(texts(s.bar.Tools("ID_Main")->menu()), QStringList({"&Sub", "|", "&Alpha"}));
        // The submenu is the very menu of its tool and not a copy, so a change to ID_Sub shows
        // wherever it is opened.
        QCOMPARE(s.bar.Tools("ID_Main")->menu()->actions().at(0)->menu(), s.bar.Tools("ID_Sub")->menu());
        // The menu bar has a name like the other bars, but toolBar() gives null for it.
        QVERIFY(!s.bar.toolBar("MenuBar"));
        QVERIFY(!s.bar.Tools("ID_Spare")->action()->associatedObjects().contains(s.bar.toolBar("One")));
        // "Three" starts a new line of bars.
        QCOMPARE(s.window.toolBarArea(s.bar.toolBar("Three")), Qt::TopToolBarArea);
        QVERIFY(s.window.toolBarBreak(s.bar.toolBar("Three")));
        QVERIFY(s.bar.toolBar("Three")->y() > s.bar.toolBar("One")->y());
        QCOMPARE(s.bar.toolBar("One")->y(), s.bar.toolBar("Two")->y());
    }

    void menuToolPopsUpAtAPosition()
    {
        Shown s;
        // The ID is found in any letter case here too.
        QVERIFY(s.bar.PopupMenu("id_pop", s.window.mapToGlobal(QPoint(40, 60))));
        QMenu* pop = s.bar.Tools("ID_Pop")->menu();
        QTRY_VERIFY(pop->isVisible());
        QCOMPARE(pop->pos(), s.window.mapToGlobal(QPoint(40, 60)));
        QSignalSpy clicks(&s.bar, &ActiveToolBar::toolClicked);
        // The event names the tool chosen within the menu and not the menu it was chosen from.
        pop->actions().at(1)->trigger();
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks.at(0).at(0).value<Tool*>()->id(), QString("ID_Beta"));
        pop->hide();
        // False for a tool that is no menu and for an ID that doesn't exist.
        QVERIFY(!s.bar.PopupMenu("ID_Alpha", QPoint()));
        QVERIFY(!s.bar.PopupMenu("ID_Nothing"));
    }

    void enabledReachesEveryBar()
    {
        Shown s;
        s.bar.setEnabled(false);
        QVERIFY(!s.bar.isEnabled());
        QVERIFY(!s.bar.toolBar("One")->isEnabled());
        QVERIFY(!s.bar.menuBar()->isEnabled());
        s.bar.setEnabled(true);
        QVERIFY(s.bar.toolBar("Two")->isEnabled());
        QVERIFY(s.bar.menuBar()->isEnabled());
    }

    void layoutComesBackFromItsFile()
    {
        TestEnv env;
        const QString path = env.programFolder() + "/main.txt";
        {
            // The inner block destroys the first control before the second one loads, so what
            // comes back can come from the file alone.
            Shown s;
            QVERIFY(s.bar.setBarVisible("Two", false));
            // Drops ID_Drop and adds a tool that was on no bar. The small letters are turned into
            // the table's spelling, as the check after loading shows.
            QVERIFY(s.bar.setBarItems("One", {"ID_Beta", "id_spare", "|", "ID_Alpha"}));  // IDs in any case
            QVERIFY(s.bar.setMenuItems("ID_Pop", {"ID_Beta"}));
            s.window.addToolBar(Qt::LeftToolBarArea, s.bar.toolBar("Three"));
            QVERIFY(s.bar.SaveLayout(path));
        }
        Shown s;
        QSignalSpy changed(&s.bar, &ActiveToolBar::layoutChanged);
        // A new control starts with the design, so the bar is visible until the file hides it.
        QVERIFY(s.bar.isBarVisible("Two"));
        QVERIFY(s.bar.LoadLayout(path));
        // The whole file raises one signal, not one for each bar or menu it changes.
        QCOMPARE(changed.size(), 1);
        QVERIFY(!s.bar.isBarVisible("Two"));
        QVERIFY(s.bar.toolBar("Two")->isHidden());
        QVERIFY(s.bar.isBarVisible("One"));
        QCOMPARE(s.bar.barItems("One"), QStringList({"ID_Beta", "ID_Spare", "|", "ID_Alpha"}));
        QCOMPARE(texts(s.bar.toolBar("One")), QStringList({"&Beta", "&Spare", "|", "&Alpha"}));
        QCOMPARE(texts(s.bar.Tools("ID_Pop")->menu()), QStringList({"&Beta"}));
        QCOMPARE(s.window.toolBarArea(s.bar.toolBar("Three")), Qt::LeftToolBarArea);
        QCOMPARE(s.window.toolBarArea(s.bar.toolBar("One")), Qt::TopToolBarArea);

        // The design layout comes back on request.
        s.bar.restoreDesignLayout();
        QVERIFY(s.bar.isBarVisible("Two"));
        QCOMPARE(s.bar.barItems("One"), fixture().bar("One")->items);
        QCOMPARE(s.window.toolBarArea(s.bar.toolBar("Three")), Qt::TopToolBarArea);
    }

    void aFloatingBarFloatsAgain()
    {
        TestEnv env;
        const QString path = env.programFolder() + "/main.txt";
        QRect where;
        {
            Shown s;
            QToolBar* one = s.bar.toolBar("One");
            // The user drags the bar by its handle out of the bar area.
            QStyleOptionToolBar opt;
            opt.initFrom(one);
            // The style gives a place for the handle of a movable bar, so the option has to
            // describe the bar as movable and horizontal before the rectangle is asked for.
            opt.features = QStyleOptionToolBar::Movable;
            opt.state |= QStyle::State_Horizontal;
            const QPoint handle = one->style()->subElementRect(QStyle::SE_ToolBarHandle, &opt, one).center();
            QTest::mousePress(one, Qt::LeftButton, {}, handle);
            // Twenty steps of 15 pixels take the bar 300 pixels down, to the point where the
            // button is released. The events are made by hand so that each one reports the left
            // button as held.
            for (int i = 1; i <= 20; ++i) {
                const QPointF at(handle + QPoint(0, 15 * i));
                QMouseEvent move(QEvent::MouseMove, at, one->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                                 Qt::NoModifier);
                QApplication::sendEvent(one, &move);
            }
            QTest::mouseRelease(one, Qt::LeftButton, {}, handle + QPoint(0, 300));
            QTRY_VERIFY(one->isFloating());
            where = one->geometry();
            QVERIFY(s.bar.SaveLayout(path));
            // Checks the file itself, so a failure can be placed on the saving or on the loading
            // side.
            QVERIFY(FileSystem::readText(path).contains("floating=1"));
        }
        Shown s;
        QVERIFY(!s.bar.toolBar("One")->isFloating());
        QVERIFY(s.bar.LoadLayout(path));
        // Waits, because the bar may not float at once when the load returns.
        QTRY_VERIFY(s.bar.toolBar("One")->isFloating());
        QCOMPARE(s.bar.toolBar("One")->geometry(), where);
        QVERIFY(s.bar.isBarVisible("One"));
        QVERIFY(!s.bar.toolBar("Two")->isFloating());
    }

    void layoutOrderWithinALineIsKept()
    {
        TestEnv env;
        const QString path = env.programFolder() + "/main.txt";
        {
            Shown s;
            // "Two" first, then "One", on the first line.
            s.window.insertToolBar(s.bar.toolBar("One"), s.bar.toolBar("Two"));
            // Waits until the window has laid out its bars again, as the saved order has to be the
            // new one.
            QTRY_VERIFY(s.bar.toolBar("Two")->x() < s.bar.toolBar("One")->x());
            QVERIFY(s.bar.SaveLayout(path));
        }
        Shown s;
        // The new window starts with "One" first, so the opposite order below must come from the
        // file.
        QVERIFY(s.bar.toolBar("One")->x() < s.bar.toolBar("Two")->x());
        QVERIFY(s.bar.LoadLayout(path));
        QTRY_VERIFY(s.bar.toolBar("Two")->x() < s.bar.toolBar("One")->x());
        QCOMPARE(s.bar.toolBar("Two")->y(), s.bar.toolBar("One")->y());
        QVERIFY(s.bar.toolBar("Three")->y() > s.bar.toolBar("One")->y());
    }

    void damagedOrForeignLayoutChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        const QByteArray head = "format=scrivela-toolbar-layout\nversion=1\n";
        // A layout that hides the bar "Two" and cuts its items to one. If a damaged copy were
        // applied even in part, the checks of visibility and items would notice.
        const QByteArray good = head + "[bar]\nname=Two\nvisible=0\narea=top\nline=0\nindex=1\nitems=ID_View1\n";
        // A null array means that no file is written at all, while the empty one in the next row
        // gives a file of no bytes.
        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("empty") << QByteArray("");
        // The length is given because the content starts with a zero byte, which would otherwise
        // end it. The literal is split so that the A isn't read as part of the hex escape.
        QTest::newRow("binary") << QByteArray("\x00\x01\xff\xfe\x10" "ActiveBar\x00\x00", 14);
        QTest::newRow("foreign text") << QByteArray("Standard,1,0,0\nSearch,1,0,1\n");
        QTest::newRow("other format") << QByteArray("format=scrivela-splitter-layout\nversion=1\n");
        QTest::newRow("newer version") << QByteArray(good).replace("version=1", "version=2");
        QTest::newRow("unknown bar") << head + "[bar]\nname=Four\nvisible=0\narea=top\nline=0\nindex=0\nitems=\n";
        QTest::newRow("unknown tool") << QByteArray(good).replace("items=ID_View1", "items=ID_View1 ID_Gone");
        QTest::newRow("tool twice") << QByteArray(good).replace("items=ID_View1", "items=ID_View1 ID_View1");
        QTest::newRow("bad flag") << QByteArray(good).replace("visible=0", "visible=no");
        QTest::newRow("bad area") << QByteArray(good).replace("area=top", "area=middle");
        QTest::newRow("bad line") << QByteArray(good).replace("line=0", "line=-4");
        // Bar names are compared without regard to case, so "two" repeats "Two". The first section
        // is complete, yet it must not be applied either.
        QTest::newRow("bar twice") << good + "[bar]\nname=two\nvisible=1\narea=top\nline=0\nindex=0\nitems=\n";
        QTest::newRow("broken escape") << QByteArray(good).replace("items=ID_View1", "items=ID_View1\\");
        QTest::newRow("truncated section") << QByteArray(good).append("[bar\n");
        // ID_Main already contains ID_Sub, so putting it into ID_Sub would close a circle of
        // menus.
        QTest::newRow("menu in itself") << good + "[menu]\nid=ID_Sub\nitems=ID_Main\n";
        // ID_Alpha is a button, so it can't be given menu items.
        QTest::newRow("no menu") << good + "[menu]\nid=ID_Alpha\nitems=ID_Beta\n";
        QTest::newRow("unknown section") << good + "[window]\nx=1\n";
        // The flag says that the bar floats, but no position follows.
        QTest::newRow("floating without place") << QByteArray(good).replace("index=1\n", "index=1\nfloating=1\n");
    }
    void damagedOrForeignLayoutChangesNothing()
    {
        QFETCH(QByteArray, content);
        TestEnv env;
        const QString path = env.programFolder() + "/main.txt";
        if (!content.isNull()) QVERIFY(writeFile(path, content));
        Shown s;
        QSignalSpy changed(&s.bar, &ActiveToolBar::layoutChanged);
        QSignalSpy clicks(&s.bar, &ActiveToolBar::toolClicked);
        QVERIFY(!s.bar.LoadLayout(path));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(clicks.size(), 0);
        // A refused layout is dropped quietly, without a message box for the user.
        QVERIFY(env.messages().boxes().empty());
        const ToolTable design = fixture();
        // Compares each bar with the design, so a file that was applied halfway before its fault
        // was found would be caught.
        for (const ToolTable::Bar& b : design.bars) {
            QCOMPARE(s.bar.barItems(b.name), b.items);
            QVERIFY(s.bar.isBarVisible(b.name));
        }
        QCOMPARE(texts(s.bar.toolBar("Two")), QStringList({"&View1", "&View2", "&View3", "|", "&List"}));
        QCOMPARE(s.bar.menuItems("ID_Sub"), design.tool("ID_Sub")->items);
    }

    void configurationRoundTrip()
    {
        TestEnv env;
        const QString path = env.programFolder() + "/good.cfg";
        ActiveToolBar source;
        QVERIFY(source.setDesign(fixture()));
        // The written file must still hold the full items of "One", which the comparison with the
        // fixture's text below confirms.
        source.setBarItems("One", {"ID_Beta"});  // a change of layout isn't the design
        QVERIFY(source.WriteConfig(path));

        // Another tool set loads it and then holds the same tools and bars.
        ToolTable other;
        // Shares ID_Beta and ID_List with the fixture, while ID_Old and its bar have no place in
        // it and must go.
        other.tools << tool("ID_Beta") << tool("ID_List", ToolKind::ComboBox) << tool("ID_Old");
        other.bars << bar("Old", "ID_Old ID_Beta ID_List");
        QMainWindow window;
        ActiveToolBar target;
        QVERIFY(target.setDesign(other));
        target.attach(&window);
        Tool* beta = target.Tools("ID_Beta");
        Tool* list = target.Tools("ID_List");
        list->addListItem("King James");
        list->setListIndex(0);
        // The guarded pointer turns null when the bar is deleted, which a plain pointer couldn't
        // show.
        QPointer<QToolBar> old = target.toolBar("Old");

        QVERIFY(target.LoadToolsFromConfig(path));
        const ToolTable loaded = target.design();
        const ToolTable expected = fixture();
        // Comparing the text forms covers tools, bars and their order in one step.
        QCOMPARE(loaded.toText(), expected.toText());
        QCOMPARE(target.barNames(), QStringList({"One", "Two", "MenuBar", "Three"}));
        QCOMPARE(target.barItems("One"), expected.bar("One")->items);
        QCOMPARE(texts(target.toolBar("One")), QStringList({"&Alpha", "&Beta", "|", "&Drop"}));
        QVERIFY(!target.Tools("ID_Old"));
        QVERIFY(!target.toolBar("Old"));
        // Tools that stay keep their object and their list.
        QCOMPARE(target.Tools("ID_Beta"), beta);
        QCOMPARE(target.Tools("ID_List"), list);
        QCOMPARE(list->list(), QStringList({"King James"}));
        QCOMPARE(list->listIndex(), 0);
        // The lookup forgets the bar at once, but the object itself may be deleted only when the
        // event loop runs, so this waits.
        QTRY_VERIFY(old.isNull());
    }

    void damagedConfigurationChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The damaged cases are made by replacing pieces of this text. A piece that isn't found
        // leaves the text intact, and the load would then succeed, so the pieces must follow the
        // format of toText().
        const QByteArray good = fixture().toText().toUtf8();
        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("binary") << QByteArray("\x7f\x45\x4c\x46\x02\x01\x01\x00", 8);
        QTest::newRow("a layout file") << QByteArray("format=scrivela-toolbar-layout\nversion=1\n");
        QTest::newRow("no tools") << QByteArray("format=scrivela-tools\nversion=1\n");
        QTest::newRow("unknown kind") << QByteArray(good).replace("kind=dropdown", "kind=slider");
        QTest::newRow("unknown tool in a bar") << QByteArray(good).replace("items=ID_Beta\n", "items=ID_Beta ID_Gone\n");
        // IDs are unique without regard to case, so ID_alpha clashes with ID_Alpha.
        QTest::newRow("id twice") << QByteArray(good).replace("id=ID_Beta", "id=ID_alpha");
        QTest::newRow("blank in id") << QByteArray(good).replace("id=ID_Beta", "id=ID Beta");
        // ID_Sub would hold ID_Main, which holds ID_Sub.
        QTest::newRow("menu in itself")
            << QByteArray(good).replace("items=ID_View1 ID_View2 ID_View3", "items=ID_View1 ID_Main");
        QTest::newRow("two menu bars") << QByteArray(good).replace("name=Three\n", "name=Three\nmenubar=1\n");
        QTest::newRow("bar twice") << QByteArray(good).replace("name=Three", "name=one");
        // Both buttons belong to the group "Views", in which one at most may be checked.
        QTest::newRow("two checked")
            << QByteArray(good).replace("id=ID_View1\nkind=state", "id=ID_View1\nkind=state\nchecked=1")
                   .replace("id=ID_View2\nkind=state", "id=ID_View2\nkind=state\nchecked=1");
        // Cuts within the first bar's heading, so the text ends in "[bar" without its closing
        // bracket.
        QTest::newRow("cut short") << good.left(good.indexOf("[bar]") + 4);
    }
    void damagedConfigurationChangesNothing()
    {
        QFETCH(QByteArray, content);
        TestEnv env;
        const QString path = env.programFolder() + "/good.cfg";
        if (!content.isNull()) QVERIFY(writeFile(path, content));
        Shown s;
        // A change of layout made beforehand shows that a refused file keeps the user's layout as
        // well as the design: the bar must still be hidden at the end.
        s.bar.setBarVisible("Three", false);
        QSignalSpy changed(&s.bar, &ActiveToolBar::layoutChanged);
        QVERIFY(!s.bar.LoadToolsFromConfig(path));
        QCOMPARE(changed.size(), 0);
        QVERIFY(env.messages().boxes().empty());
        QCOMPARE(s.bar.design().toText(), fixture().toText());
        QCOMPARE(s.bar.tools().size(), fixture().tools.size());
        QVERIFY(!s.bar.isBarVisible("Three"));
        QCOMPARE(texts(s.bar.toolBar("One")), QStringList({"&Alpha", "&Beta", "|", "&Drop"}));
    }

    void customisationDialogEditsBarsAndMenus()
    {
        Shown s;
        // A guarded pointer, because the dialog is deleted after it is closed and the end of the
        // test waits for that.
        QPointer<ToolCustomizeDialog> dlg = s.bar.Customize();
        QVERIFY(dlg);
        QVERIFY(dlg->isVisible());
        QCOMPARE(s.bar.Customize(), dlg.data());  // one at a time
        // The bars come first in the order of the table, then the menus under their IDs.
        QCOMPARE(dlg->containers(), QStringList({"One", "Two", "MenuBar", "Three", "ID_Sub", "ID_Main", "ID_Pop"}));
        QVERIFY(dlg->categories().contains("Things"));

        QVERIFY(dlg->selectContainer("one"));
        QCOMPARE(dlg->items(), QStringList({"ID_Alpha", "ID_Beta", "|", "ID_Drop"}));
        QCOMPARE(dlg->lstItems->count(), 4);
        // From Alpha, Beta, |, Drop, this puts Spare in front. Moving item 0 to place 4 makes it
        // the last, removing item 0 takes Alpha away, and the separator goes in front: |, Beta, |,
        // Drop, Spare.
        QVERIFY(dlg->addTool("ID_Spare", 0));
        // A bar holds a tool once at most, while separators may repeat.
        QVERIFY(!dlg->addTool("ID_Spare"));   // already there
        QVERIFY(!dlg->addTool("ID_Nothing"));
        QVERIFY(dlg->moveItem(0, 4));
        QVERIFY(dlg->removeItem(0));
        QVERIFY(dlg->addSeparator(0));
        // Each edit reaches the control at once; there is no step to apply them.
        QCOMPARE(s.bar.barItems("One"), QStringList({"|", "ID_Beta", "|", "ID_Drop", "ID_Spare"}));
        QCOMPARE(texts(s.bar.toolBar("One")), QStringList({"|", "&Beta", "|", "&Drop", "&Spare"}));
        QCOMPARE(dlg->lstItems->count(), 5);

        // Menus are edited the same way; a menu can't go inside itself.
        QVERIFY(dlg->selectContainer("ID_Sub"));
        QVERIFY(dlg->addTool("ID_Spare"));
        // ID_Main contains ID_Sub, the menu being edited.
        QVERIFY(!dlg->addTool("ID_Main"));
        QCOMPARE(texts(s.bar.Tools("ID_Sub")->menu()), QStringList({"&View1", "&View2", "&View3", "&Spare"}));

        // Showing and hiding, by the check box of the bar's row too.
        QVERIFY(dlg->showBar("Two", false));
        QVERIFY(s.bar.toolBar("Two")->isHidden());
        QListWidgetItem* three = dlg->lstBars->findItems("Three", Qt::MatchExactly).value(0);
        QVERIFY(three);
        QCOMPARE(three->checkState(), Qt::Checked);
        // Changing the check mark of the row hides the bar, with no call to showBar.
        three->setCheckState(Qt::Unchecked);
        QVERIFY(!s.bar.isBarVisible("Three"));
        QListWidgetItem* menuBar = dlg->lstBars->findItems("MenuBar", Qt::MatchExactly).value(0);
        // The menu bar is listed, but its row can't be checked by the user, so it can't be hidden
        // from here.
        QVERIFY(!(menuBar->flags() & Qt::ItemIsUserCheckable));

        // Brings back the design for everything changed above: the two hidden bars, the items of
        // "One" and the menu ID_Sub.
        dlg->reset();
        QVERIFY(s.bar.isBarVisible("Two"));
        QVERIFY(s.bar.isBarVisible("Three"));
        QCOMPARE(s.bar.barItems("One"), fixture().bar("One")->items);
        QCOMPARE(s.bar.menuItems("ID_Sub"), fixture().tool("ID_Sub")->items);
        dlg->cmdClose->click();
        QTRY_VERIFY(dlg.isNull());
    }

    void invalidChangesAreRefused()
    {
        ActiveToolBar bar;
        bar.setDesign(fixture());
        // These five are refused in turn for a repeated tool, an unknown tool, an unknown bar, a
        // tool that is no menu and a menu that would contain itself.
        QVERIFY(!bar.setBarItems("One", {"ID_Alpha", "ID_Alpha"}));
        QVERIFY(!bar.setBarItems("One", {"ID_Gone"}));
        QVERIFY(!bar.setBarItems("Four", {"ID_Alpha"}));
        QVERIFY(!bar.setMenuItems("ID_Alpha", {"ID_Beta"}));
        QVERIFY(!bar.setMenuItems("ID_Sub", {"ID_Main"}));
        QCOMPARE(bar.barItems("One"), fixture().bar("One")->items);
        ToolTable broken = fixture();
        // This differs from ID_Alpha in case alone, which makes the whole table invalid.
        broken.tools[1].id = "ID_alpha";
        QString error;
        // The reason is written to the string, and the design set before stays in force.
        QVERIFY(!bar.setDesign(broken, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(bar.design().toText(), fixture().toText());
    }
};

QTEST_MAIN(tst_ActiveToolBar)
#include "tst_ActiveToolBar.moc"
