#pragma once
// The keyed tool-bar control: one set of tools, known by ID, shown in the
// window's tool bars, its menu bar, its menus and its popup menus, all built
// from one declarative table (ToolTable). Every click of any tool arrives
// through one signal; the arrow of a drop-down button and the user's choice
// in a combo box have a signal each. The layout (where the bars sit, which
// are shown, which tools each bar and menu holds) is saved to and loaded
// from a text file; the whole tool set can be loaded from a configuration
// file. A file that is damaged or not of this kind changes nothing.
#include "platform/controls/Tool.h"
#include "platform/controls/ToolTable.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QMenuBar>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QToolBar>
#include <vector>

class QActionGroup;
class ToolCustomizeDialog;

class ActiveToolBar : public QObject {
    Q_OBJECT
public:
    explicit ActiveToolBar(QObject* parent = nullptr);
    ~ActiveToolBar() override;

    // Builds the tools and bars from a table, which becomes the design
    // layout; the bars and menus take their designed content and places.
    // Tools of an ID already held keep their object, states and list. False,
    // with nothing changed, when the table isn't valid.
    bool setDesign(const ToolTable& table, QString* error = nullptr);
    const ToolTable& design() const { return m_design; }
    // The tool set and the bars as they stand now.
    ToolTable current() const;
    // Back to the design layout: bars, their places and visibility, the
    // content of the bars and menus.
    void restoreDesignLayout();

    // Puts the tool bars into a main window (each in its area, the menu bar
    // as the window's menu bar).
    void attach(QMainWindow* window);
    // Puts them into any other window: on top of its box layout, the menu
    // bar as the layout's menu bar; a window without a box layout gets the
    // bars as children and places them itself (toolBar(), menuBar()).
    void attach(QWidget* window);
    QWidget* window() const { return m_window; }

    // The tool of an ID, found without regard to case; nullptr when missing.
    Tool* Tools(const QString& id) const;
    QList<Tool*> tools() const { return m_tools; }

    // Bars by name (without regard to case), in their order.
    QStringList barNames() const;
    bool hasBar(const QString& name) const { return barIndex(name) >= 0; }
    bool isMenuBar(const QString& name) const;
    // The widgets once attached; nullptr before and for unknown names.
    QToolBar* toolBar(const QString& name) const;
    QMenuBar* menuBar() const { return m_menuBar; }
    QStringList barItems(const QString& name) const;
    // False, with nothing changed, for an unknown bar or a list that names
    // an unknown tool or one tool twice.
    bool setBarItems(const QString& name, const QStringList& items);
    bool isBarVisible(const QString& name) const;
    bool setBarVisible(const QString& name, bool visible);
    // The items of a menu tool; setting them fails for a tool that is no
    // menu, an unknown tool, a tool twice, or a menu put inside itself.
    QStringList menuItems(const QString& id) const;
    bool setMenuItems(const QString& id, const QStringList& items);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // Pops up a menu tool at a position of the screen, or at the mouse.
    // False when the ID is no menu.
    bool PopupMenu(const QString& id, const QPoint& globalPos);
    bool PopupMenu(const QString& id);

    // The layout file. Saving gives false when the file can't be written;
    // loading gives false, with nothing changed, when the file can't be
    // read, is damaged or was written for another tool set.
    bool SaveLayout(const QString& path) const;
    bool LoadLayout(const QString& path);
    // The configuration file: loading replaces the tool set and bars (it
    // becomes the design); writing writes the design.
    bool LoadToolsFromConfig(const QString& path);
    bool WriteConfig(const QString& path) const;

    // The customisation dialog, shown without waiting (one at a time).
    ToolCustomizeDialog* Customize(QWidget* parent = nullptr);

signals:
    void toolClicked(Tool* tool);
    void toolDropDown(Tool* tool, const QPoint& globalPos);
    void comboSelectionChanged(Tool* tool);
    // Bars or menus changed (content, visibility, the whole set).
    void layoutChanged();

private:
    struct Bar {
        QString name;
        QStringList items;
        bool menuBar = false;
        bool visible = true;
        Qt::ToolBarArea area = Qt::TopToolBarArea;
        int line = 0;   // the line of bars in its area
        int index = 0;  // the place in its line
        bool floating = false;
        QRect floatGeometry;  // pixels, floating bars only
        QPointer<QToolBar> widget;
    };

    int barIndex(const QString& name) const;
    // The items with every tool ID in its tool's own spelling.
    QStringList canonical(const QStringList& items) const;
    Tool* addTool(const ToolTable::Tool& def);
    void rebuildGroups();
    void createBarWidgets();
    void fillBar(Bar& bar);
    void fillMenu(Tool* tool);
    void fillAll();
    void removeBarWidget(Bar& bar);
    void place();
    void applyVisibility();
    // The bars with their places and visibility as the window shows them.
    std::vector<Bar> liveBars() const;
    ToolTable tableOf(const std::vector<Bar>& bars) const;
    void applyBars(const ToolTable& table);

    ToolTable m_design;
    QList<Tool*> m_tools;
    QHash<QString, Tool*> m_byId;  // lower-cased ID
    QList<QActionGroup*> m_groups;
    std::vector<Bar> m_bars;
    QPointer<QWidget> m_window;
    QPointer<QMainWindow> m_mainWindow;
    QPointer<QMenuBar> m_menuBar;
    QPointer<ToolCustomizeDialog> m_dialog;
    bool m_enabled = true;
};
