/*
 * Keeps a model of tools, bars and menus and builds the Qt widgets of a window from it. setDesign
 * checks a table, reuses or creates the tools and lays out the bars; attach supplies the window,
 * without which no bar widget is made. Edits to item lists change the model first and then refill
 * the container concerned, while changes of position go through place. tableOf turns the model
 * back into a table, so that edits and loaded layouts can be checked before they are applied.
 * SaveLayout takes positions from the live window through liveBars, and LoadLayout works on copies
 * until the whole file has been accepted.
 */
#include "platform/controls/ActiveToolBar.h"

#include "platform/services/FileSystem.h"
#include "platform/controls/SectionFile.h"
#include "platform/controls/ToolCustomizeDialog.h"
#include "platform/services/Twips.h"

#include <QActionGroup>
#include <QBoxLayout>
#include <QCursor>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

namespace {

// LoadLayout compares format and version exactly, so changing either string makes it refuse the
// layouts saved before.
const char* const kLayoutFormat = "scrivela-toolbar-layout";
const char* const kLayoutVersion = "1";

QString flagText(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

std::optional<bool> parseFlag(const QString& text)
{
    if (text == QLatin1String("1")) return true;
    if (text == QLatin1String("0")) return false;
    return std::nullopt;
}

// Accepts whole numbers from 0 to 10000. Text such as "-1", "10001" or "abc" gives no value, and
// LoadLayout then refuses the file.
std::optional<int> parseCount(const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 0 || n > 10000) return std::nullopt;
    return n;
}

bool horizontal(Qt::ToolBarArea area) { return area == Qt::TopToolBarArea || area == Qt::BottomToolBarArea; }

// Empties a bar or menu and fills it with the tools of a list.
void fillContainer(QWidget* container, const QStringList& items, const std::function<Tool*(const QString&)>& find)
{
    const QList<QAction*> old = container->actions();
    for (QAction* a : old) {
        container->removeAction(a);
        // Tool actions belong to their tools and may sit in other containers too, so they are only
        // taken off. Separators were created for this container alone and would pile up with each
        // refill if they were not deleted.
        if (a->isSeparator() && a->parent() == container) delete a;
    }
    for (const QString& item : items) {
        if (item == ToolTable::separator) {
            auto* sep = new QAction(container);
            sep->setSeparator(true);
            container->addAction(sep);
            continue;
        }
        Tool* tool = find(item);
        // An id without a tool gets no entry; the rest of the list is still added.
        if (!tool) continue;
        container->addAction(tool->action());
        if (auto* bar = qobject_cast<QToolBar*>(container)) {
            // The bar creates the button when the action is added, so the name and popup mode have
            // to be set again after each refill. InstantPopup opens the menu on a plain click,
            // without a delay or a separate arrow.
            if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(tool->action()))) {
                button->setObjectName(tool->id());
                if (tool->kind() == ToolKind::Menu) button->setPopupMode(QToolButton::InstantPopup);
            }
        }
    }
}
}  // namespace

ActiveToolBar::ActiveToolBar(QObject* parent) : QObject(parent) {}

ActiveToolBar::~ActiveToolBar()
{
    // The dialog was given a pointer to this object, so it goes first. Bars and menu bar are
    // children of the window, not of this object, and need deleting by hand.
    delete m_dialog;
    for (Bar& bar : m_bars) delete bar.widget;
    delete m_menuBar;
    // The tools (children) go with their actions and menus.
}

Tool* ActiveToolBar::addTool(const ToolTable::Tool& def)
{
    // The tool is a child of this object, which passes its signals on as its own; setDesign cuts
    // these connections when the tool leaves the set.
    auto* tool = new Tool(def, this);
    connect(tool, &Tool::clicked, this, &ActiveToolBar::toolClicked);
    connect(tool, &Tool::dropDown, this, &ActiveToolBar::toolDropDown);
    connect(tool, &Tool::selectionChanged, this, &ActiveToolBar::comboSelectionChanged);
    return tool;
}

// The keys of m_byId are in lower case, so the look-up ignores case; an unknown id gives nullptr.
Tool* ActiveToolBar::Tools(const QString& id) const { return m_byId.value(id.toLower(), nullptr); }

// Position in m_bars of the bar with this name, ignoring case, or -1. It holds only until
// applyBars replaces the list.
int ActiveToolBar::barIndex(const QString& name) const
{
    for (size_t i = 0; i < m_bars.size(); ++i)
        if (m_bars[i].name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

// Gives ids the spelling of their tool's definition: with a tool "Copy", the item "copy" becomes
// "Copy". Separators and unknown ids pass through as written.
QStringList ActiveToolBar::canonical(const QStringList& items) const
{
    QStringList out;
    out.reserve(items.size());
    for (const QString& item : items) {
        Tool* tool = item == ToolTable::separator ? nullptr : Tools(item);
        out << (tool ? tool->id() : item);
    }
    return out;
}

QStringList ActiveToolBar::barNames() const
{
    QStringList out;
    for (const Bar& b : m_bars) out << b.name;
    return out;
}

bool ActiveToolBar::isMenuBar(const QString& name) const
{
    const int i = barIndex(name);
    return i >= 0 && m_bars[size_t(i)].menuBar;
}

QToolBar* ActiveToolBar::toolBar(const QString& name) const
{
    const int i = barIndex(name);
    return i >= 0 ? m_bars[size_t(i)].widget.data() : nullptr;
}

QStringList ActiveToolBar::barItems(const QString& name) const
{
    const int i = barIndex(name);
    return i >= 0 ? m_bars[size_t(i)].items : QStringList();
}

QStringList ActiveToolBar::menuItems(const QString& id) const
{
    Tool* tool = Tools(id);
    return tool && tool->kind() == ToolKind::Menu ? tool->items() : QStringList();
}

// --- building --------------------------------------------------------------

bool ActiveToolBar::setDesign(const ToolTable& table, QString* error)
{
    // A refused table leaves the present tools, bars and design as they are.
    if (!table.isValid(error)) return false;
    // Starts with all present tools; take removes those the new table keeps, so what is left after
    // the loop has left the set. A kept tool is redefined in place and remains the same object for
    // whoever holds a pointer to it.
    QHash<QString, Tool*> old = m_byId;
    QList<Tool*> tools;
    QHash<QString, Tool*> byId;
    for (const ToolTable::Tool& def : table.tools) {
        const QString key = def.id.toLower();
        Tool* tool = old.take(key);
        if (tool)
            tool->redefine(def);
        else
            tool = addTool(def);
        tools << tool;
        byId.insert(key, tool);
    }
    m_tools = tools;
    m_byId = byId;
    // Tools that left the set vanish from every bar and menu now; the objects
    // go later, since one of them may be the tool whose click got us here.
    for (Tool* gone : std::as_const(old)) {
        // The tool lives on until the event loop deletes it; without this it could still send its
        // signals through this object.
        disconnect(gone, nullptr, this, nullptr);
        for (QObject* o : gone->action()->associatedObjects())
            if (auto* w = qobject_cast<QWidget*>(o)) w->removeAction(gone->action());
        gone->deleteLater();
    }
    // The groups are built from m_tools and the layout is restored from m_design, so each has to
    // be in place before the call that reads it.
    rebuildGroups();
    m_design = table;
    restoreDesignLayout();
    return true;
}

void ActiveToolBar::rebuildGroups()
{
    // Deleting a QActionGroup leaves its actions alive and ungrouped, so the groups can be built
    // afresh from the current definitions.
    qDeleteAll(m_groups);
    m_groups.clear();
    QHash<QString, QActionGroup*> byName;
    for (Tool* tool : std::as_const(m_tools)) {
        if (tool->kind() != ToolKind::StateButton || tool->group().isEmpty()) continue;
        // The reference points into the hash: a new name yields a null entry that is filled below,
        // and later tools find the group there. "Align" and "align" share one group.
        QActionGroup*& group = byName[tool->group().toLower()];
        if (!group) {
            group = new QActionGroup(this);
            group->setExclusive(true);
            m_groups << group;
        }
        group->addAction(tool->action());
    }
}

void ActiveToolBar::restoreDesignLayout()
{
    // Menu lists are set before applyBars because its fillAll fills the menus from them. The
    // checked state of the tools is not touched here.
    for (const ToolTable::Tool& def : m_design.tools)
        if (def.kind == ToolKind::Menu)
            if (Tool* tool = Tools(def.id)) tool->setItems(canonical(def.items));
    applyBars(m_design);
    emit layoutChanged();
}

// Replaces m_bars with the bars of a table. A bar whose name existed before keeps its widget; the
// widgets of the others are removed.
void ActiveToolBar::applyBars(const ToolTable& table)
{
    std::vector<Bar> bars;
    std::map<Qt::ToolBarArea, std::pair<int, int>> lineIndex;  // per area: line, next index
    for (const ToolTable::Bar& def : table.bars) {
        Bar bar;
        bar.name = def.name;
        bar.items = canonical(def.items);
        bar.menuBar = def.menuBar;
        bar.visible = def.visible;
        bar.area = def.area;
        if (!def.menuBar) {
            // Numbers the bars within their area. Three top bars, the third with lineBreak, get
            // line and index 0/0, 0/1 and 1/0. A lineBreak on the first bar of an area has no
            // effect, so lines start at 0.
            auto it = lineIndex.find(def.area);
            if (it == lineIndex.end())
                it = lineIndex.emplace(def.area, std::make_pair(0, 0)).first;
            else if (def.lineBreak)
                it->second = {it->second.first + 1, 0};
            bar.line = it->second.first;
            bar.index = it->second.second++;
        }
        const int old = barIndex(def.name);
        if (old >= 0) {
            bar.widget = m_bars[size_t(old)].widget;
            // The widget now belongs to the new entry; left here as well, it would be deleted by
            // the removal loop below.
            m_bars[size_t(old)].widget = nullptr;
        }
        bars.push_back(bar);
    }
    for (Bar& gone : m_bars) removeBarWidget(gone);
    m_bars = std::move(bars);
    createBarWidgets();
    fillAll();
    place();
}

void ActiveToolBar::removeBarWidget(Bar& bar)
{
    if (!bar.widget) return;
    if (m_mainWindow) m_mainWindow->removeToolBar(bar.widget);
    bar.widget->hide();
    bar.widget->deleteLater();
    // Cleared at once, though the widget itself lives until the event loop runs, so that
    // createBarWidgets makes a new one if the bar is still wanted.
    bar.widget = nullptr;
}

void ActiveToolBar::attach(QMainWindow* window) { attach(static_cast<QWidget*>(window)); }

void ActiveToolBar::attach(QWidget* window)
{
    // Widgets built for another window cannot be carried over. This has to run while m_mainWindow
    // is still the old window, since removeBarWidget takes the bars out of it. Attaching the same
    // window again keeps the widgets.
    if (m_window && m_window != window) {
        for (Bar& bar : m_bars) removeBarWidget(bar);
        delete m_menuBar;
    }
    m_window = window;
    // Null for a window that is not a QMainWindow; the menu bar and the bars then go into its
    // layout instead.
    m_mainWindow = qobject_cast<QMainWindow*>(window);
    createBarWidgets();
    fillAll();
    place();
}

void ActiveToolBar::createBarWidgets()
{
    // Without a window the model is only kept; attach calls this again. Existing widgets are left
    // in place and only the missing ones are created.
    if (!m_window) return;
    bool wantMenuBar = false;
    for (Bar& bar : m_bars) {
        if (bar.menuBar) {
            wantMenuBar = true;
            if (!m_menuBar) {
                m_menuBar = new QMenuBar(m_window);
                if (m_mainWindow)
                    m_mainWindow->setMenuBar(m_menuBar);
                else if (QLayout* layout = m_window->layout())
                    layout->setMenuBar(m_menuBar);
            }
            m_menuBar->setObjectName(bar.name);
            m_menuBar->setEnabled(m_enabled);
            continue;
        }
        if (!bar.widget) {
            bar.widget = new QToolBar(bar.name, m_window);
            // QMainWindow's saveState and restoreState recognise tool bars by object name, so
            // floating places in a saved layout depend on it.
            bar.widget->setObjectName(bar.name);
            bar.widget->setEnabled(m_enabled);
        }
    }
    // The menu bar is emptied and hidden rather than deleted; a later table with a menu bar reuses
    // it, and applyVisibility shows it again if that bar is visible.
    if (!wantMenuBar && m_menuBar) {
        m_menuBar->clear();
        m_menuBar->hide();
    }
}

void ActiveToolBar::fillMenu(Tool* tool)
{
    if (tool->menu()) fillContainer(tool->menu(), tool->items(), [this](const QString& id) { return Tools(id); });
}

void ActiveToolBar::fillBar(Bar& bar)
{
    QWidget* container = bar.menuBar ? static_cast<QWidget*>(m_menuBar.data()) : bar.widget.data();
    if (container) fillContainer(container, bar.items, [this](const QString& id) { return Tools(id); });
}

// Needs the item lists of the menus and bars to be set already; it only copies them into the
// widgets.
void ActiveToolBar::fillAll()
{
    for (Tool* tool : std::as_const(m_tools)) fillMenu(tool);
    for (Bar& bar : m_bars) fillBar(bar);
}

void ActiveToolBar::place()
{
    if (!m_window) return;
    std::vector<size_t> order;
    for (size_t i = 0; i < m_bars.size(); ++i)
        if (m_bars[i].widget) order.push_back(i);
    // Sorts by area, then line, then index. The sort is stable, so bars with equal positions keep
    // their order in m_bars.
    std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
        const Bar& x = m_bars[a];
        const Bar& y = m_bars[b];
        return std::make_tuple(int(x.area), x.line, x.index) < std::make_tuple(int(y.area), y.line, y.index);
    });
    if (m_mainWindow) {
        // addToolBar appends to the end of an area, so every bar and its break is taken out first;
        // the order of the second loop then decides the places.
        for (size_t i : order) {
            QToolBar* tb = m_bars[i].widget;
            if (m_mainWindow->toolBarBreak(tb)) m_mainWindow->removeToolBarBreak(tb);
            m_mainWindow->removeToolBar(tb);
        }
        std::map<Qt::ToolBarArea, int> lastLine;
        for (size_t i : order) {
            const Bar& bar = m_bars[i];
            auto it = lastLine.find(bar.area);
            if (it != lastLine.end() && it->second != bar.line) m_mainWindow->addToolBarBreak(bar.area);
            lastLine[bar.area] = bar.line;
            m_mainWindow->addToolBar(bar.area, bar.widget);
        }
    } else if (auto* box = qobject_cast<QBoxLayout*>(m_window->layout())) {
        // In a plain window the bars take positions 0, 1, 2 and so on, ahead of the layout's other
        // items; area and line affect only their order.
        int at = 0;
        for (size_t i : order) {
            box->removeWidget(m_bars[i].widget);
            box->insertWidget(at++, m_bars[i].widget);
        }
    }
    // removeToolBar hides a bar and addToolBar does not show it again, so visibility has to be
    // applied last.
    applyVisibility();
}

void ActiveToolBar::applyVisibility()
{
    for (Bar& bar : m_bars) {
        if (bar.menuBar) {
            if (m_menuBar) m_menuBar->setVisible(bar.visible);
        } else if (bar.widget) {
            bar.widget->setVisible(bar.visible);
        }
    }
}

// --- changes ---------------------------------------------------------------

bool ActiveToolBar::setBarItems(const QString& name, const QStringList& items)
{
    const int i = barIndex(name);
    if (i < 0) return false;
    // The new list is tried on a copy of the bars, so a refused list changes neither the model nor
    // the widgets. Positions stay the same, and refilling this one bar is enough.
    std::vector<Bar> bars = m_bars;
    bars[size_t(i)].items = items;
    if (!tableOf(bars).isValid()) return false;
    m_bars[size_t(i)].items = canonical(items);
    fillBar(m_bars[size_t(i)]);
    emit layoutChanged();
    return true;
}

bool ActiveToolBar::setMenuItems(const QString& id, const QStringList& items)
{
    Tool* tool = Tools(id);
    if (!tool || tool->kind() != ToolKind::Menu) return false;
    // The list is checked as part of the whole table before the tool receives it. The id is known
    // to be in the table, since tableOf copies each tool of m_tools.
    ToolTable table = tableOf(m_bars);
    table.tool(id)->items = items;
    if (!table.isValid()) return false;
    tool->setItems(canonical(items));
    fillMenu(tool);
    emit layoutChanged();
    return true;
}

bool ActiveToolBar::isBarVisible(const QString& name) const
{
    const int i = barIndex(name);
    if (i < 0) return false;
    const Bar& bar = m_bars[size_t(i)];
    // isHidden tells whether the bar itself was hidden; isVisible would also be false while the
    // window is not shown yet. Before there is a widget, the model's flag answers.
    if (bar.menuBar && m_menuBar) return !m_menuBar->isHidden();
    if (bar.widget) return !bar.widget->isHidden();
    return bar.visible;
}

bool ActiveToolBar::setBarVisible(const QString& name, bool visible)
{
    const int i = barIndex(name);
    if (i < 0) return false;
    Bar& bar = m_bars[size_t(i)];
    // Kept in the model too, so that a bar without a widget gets the state later, when attach
    // reaches applyVisibility.
    bar.visible = visible;
    if (bar.menuBar) {
        if (m_menuBar) m_menuBar->setVisible(visible);
    } else if (bar.widget) {
        bar.widget->setVisible(visible);
    }
    emit layoutChanged();
    return true;
}

void ActiveToolBar::setEnabled(bool enabled)
{
    // Remembered for createBarWidgets, which gives widgets made later the same state.
    m_enabled = enabled;
    for (Bar& bar : m_bars)
        if (bar.widget) bar.widget->setEnabled(enabled);
    if (m_menuBar) m_menuBar->setEnabled(enabled);
}

bool ActiveToolBar::PopupMenu(const QString& id, const QPoint& globalPos)
{
    Tool* tool = Tools(id);
    if (!tool || !tool->menu()) return false;
    // popup returns at once, without waiting for a choice. True therefore means that the menu was
    // opened, not that something was picked.
    tool->menu()->popup(globalPos);
    return true;
}

bool ActiveToolBar::PopupMenu(const QString& id) { return PopupMenu(id, QCursor::pos()); }

ToolCustomizeDialog* ActiveToolBar::Customize(QWidget* parent)
{
    // While a dialog is open, a further call brings it to the front and ignores the parent passed
    // in.
    if (m_dialog) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return m_dialog;
    }
    m_dialog = new ToolCustomizeDialog(this, parent ? parent : m_window.data());
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_dialog->show();
    return m_dialog;
}

// --- tables and files -----------------------------------------------------

ToolTable ActiveToolBar::tableOf(const std::vector<Bar>& bars) const
{
    // Takes the bars as an argument so that callers can check a trial list without touching
    // m_bars. The tools always come from m_tools, with their checked state as it is now.
    ToolTable table;
    for (Tool* tool : m_tools) {
        ToolTable::Tool def = tool->definition();
        def.checked = tool->isChecked();
        table.tools << def;
    }
    for (size_t n = 0; n < bars.size(); ++n) {
        const Bar& bar = bars[n];
        ToolTable::Bar def;
        def.name = bar.name;
        def.items = bar.items;
        def.menuBar = bar.menuBar;
        def.visible = bar.visible;
        def.area = bar.area;
        // A new line when an earlier bar of the area sits on another line.
        for (size_t m = 0; m < n; ++m)
            if (!bars[m].menuBar && bars[m].area == bar.area && bars[m].line != bar.line) def.lineBreak = true;
        table.bars << def;
    }
    // Only one state button of a group can be checked; the actions see to
    // that, but a group still being built may say otherwise.
    QSet<QString> checkedGroups;
    for (ToolTable::Tool& def : table.tools)
        if (def.checked && !def.group.isEmpty()) {
            // The first checked tool of a group keeps its mark and later ones lose it in the table
            // only; the actions are not changed. Group names are compared without case.
            if (checkedGroups.contains(def.group.toLower())) def.checked = false;
            checkedGroups.insert(def.group.toLower());
        }
    return table;
}

ToolTable ActiveToolBar::current() const { return tableOf(liveBars()); }

std::vector<ActiveToolBar::Bar> ActiveToolBar::liveBars() const
{
    // Works on a copy, so m_bars keeps the last applied positions. In a plain window the user
    // cannot move the bars, and only visibility is read back.
    std::vector<Bar> bars = m_bars;
    if (!m_mainWindow) {
        for (Bar& bar : bars) bar.visible = isBarVisible(bar.name);
        return bars;
    }
    // Where the user has moved the bars: area from the window; lines and
    // places from their geometry once the window has been laid out.
    const bool laidOut = m_mainWindow->isVisible();
    // lineCoord tells the lines apart and posCoord orders the bars along a line: y and x for top
    // and bottom areas, x and y for the side areas.
    struct Pos {
        size_t bar;
        int lineCoord;
        int posCoord;
    };
    std::map<Qt::ToolBarArea, std::vector<Pos>> byArea;
    for (size_t i = 0; i < bars.size(); ++i) {
        Bar& bar = bars[i];
        bar.visible = isBarVisible(bar.name);
        QToolBar* tb = bar.widget;
        if (!tb) continue;
        bar.floating = tb->isFloating();
        // A floating bar has no place in an area, so it keeps the area, line and index of the
        // model.
        if (bar.floating) {
            bar.floatGeometry = tb->geometry();
            continue;
        }
        const Qt::ToolBarArea area = m_mainWindow->toolBarArea(tb);
        if (area != Qt::NoToolBarArea) bar.area = area;
        // The geometry of hidden bars, or of a window not shown yet, says nothing about their
        // places; they keep the stored line and index.
        if (laidOut && bar.visible) {
            const QRect g = tb->geometry();
            byArea[bar.area].push_back(
                {i, horizontal(bar.area) ? g.y() : g.x(), horizontal(bar.area) ? g.x() : g.y()});
        }
    }
    for (auto& [area, list] : byArea) {
        std::stable_sort(list.begin(), list.end(), [](const Pos& a, const Pos& b) {
            return std::tie(a.lineCoord, a.posCoord) < std::tie(b.lineCoord, b.posCoord);
        });
        int line = -1;
        int index = 0;
        int lastCoord = 0;
        for (const Pos& p : list) {
            // Top bars at x,y of 0,0 then 200,0 then 0,30 get line and index 0/0, 0/1 and 1/0. The
            // test for line < 0 starts the first line whatever its coordinate.
            if (line < 0 || p.lineCoord != lastCoord) {
                ++line;
                index = 0;
                lastCoord = p.lineCoord;
            }
            bars[p.bar].line = line;
            bars[p.bar].index = index++;
        }
    }
    return bars;
}

bool ActiveToolBar::SaveLayout(const QString& path) const
{
    SectionFile file;
    file.header.set(QStringLiteral("format"), QString::fromLatin1(kLayoutFormat));
    file.header.set(QStringLiteral("version"), QString::fromLatin1(kLayoutVersion));
    // Taken from the live window, so bars the user dragged or hid are saved as they now stand.
    const std::vector<Bar> bars = liveBars();
    bool anyFloating = false;
    for (const Bar& bar : bars) {
        SectionFile::Section& s = file.addSection(QStringLiteral("bar"));
        s.set(QStringLiteral("name"), bar.name);
        s.set(QStringLiteral("visible"), flagText(bar.visible));
        // The menu bar has no position entries; LoadLayout stops reading its section at the same
        // point.
        if (!bar.menuBar) {
            s.set(QStringLiteral("area"), ToolTable::areaName(bar.area));
            s.set(QStringLiteral("line"), QString::number(bar.line));
            s.set(QStringLiteral("index"), QString::number(bar.index));
            s.set(QStringLiteral("floating"), flagText(bar.floating));
            if (bar.floating) {
                anyFloating = true;
                const QRect& g = bar.floatGeometry;
                // Four numbers in twips, separated by spaces: x, y, width, height. LoadLayout
                // expects this order and exactly four parts.
                s.set(QStringLiteral("geometry"), QStringLiteral("%1 %2 %3 %4")
                                                      .arg(Twips::fromPixels(g.x()))
                                                      .arg(Twips::fromPixels(g.y()))
                                                      .arg(Twips::fromPixels(g.width()))
                                                      .arg(Twips::fromPixels(g.height())));
            }
        }
        s.set(QStringLiteral("items"), ToolTable::joinItems(bar.items));
    }
    // Only the item lists of menus are saved; the tools themselves come from the design, which has
    // to be set before a layout is loaded.
    for (Tool* tool : m_tools) {
        if (tool->kind() != ToolKind::Menu) continue;
        SectionFile::Section& s = file.addSection(QStringLiteral("menu"));
        s.set(QStringLiteral("id"), tool->id());
        s.set(QStringLiteral("items"), ToolTable::joinItems(tool->items()));
    }
    // Floating bars: the window's own record brings back their places.
    if (anyFloating && m_mainWindow)
        file.header.set(QStringLiteral("windowstate"), QString::fromLatin1(m_mainWindow->saveState().toBase64()));
    return file.write(path);
}

bool ActiveToolBar::LoadLayout(const QString& path)
{
    const auto file = SectionFile::read(path);
    if (!file || file->header.value(QStringLiteral("format")) != QLatin1String(kLayoutFormat) ||
        file->header.value(QStringLiteral("version")) != QLatin1String(kLayoutVersion))
        return false;

    // Everything is read and checked first; only a sound file is applied.
    std::vector<Bar> bars = m_bars;
    QHash<QString, QStringList> menus;
    // Holds positions in m_bars, so the same bar named twice in different case is refused as well.
    // A bar the file does not mention keeps its present state.
    QSet<int> seenBars;
    for (const SectionFile::Section& s : file->sections) {
        if (s.name == QLatin1String("bar")) {
            const int i = barIndex(s.value(QStringLiteral("name")));
            if (i < 0 || seenBars.contains(i)) return false;
            seenBars.insert(i);
            Bar& bar = bars[size_t(i)];
            const auto visible = parseFlag(s.value(QStringLiteral("visible")));
            if (!visible) return false;
            bar.visible = *visible;
            bar.items = ToolTable::splitItems(s.value(QStringLiteral("items")));
            if (bar.menuBar) continue;
            const auto area = ToolTable::areaFromName(s.value(QStringLiteral("area")));
            const auto line = parseCount(s.value(QStringLiteral("line")));
            const auto index = parseCount(s.value(QStringLiteral("index")));
            // A section without this entry counts as docked, and no geometry is then read.
            const auto floating = parseFlag(s.value(QStringLiteral("floating"), QStringLiteral("0")));
            if (!area || !line || !index || !floating) return false;
            bar.area = *area;
            bar.line = *line;
            bar.index = *index;
            bar.floating = *floating;
            if (bar.floating) {
                const QStringList parts = ToolTable::splitItems(s.value(QStringLiteral("geometry")));
                if (parts.size() != 4) return false;
                int v[4];
                for (int k = 0; k < 4; ++k) {
                    bool ok = false;
                    v[k] = parts[k].toInt(&ok);
                    if (!ok) return false;
                }
                bar.floatGeometry = QRect(Twips::toPixels(v[0]), Twips::toPixels(v[1]), Twips::toPixels(v[2]),
                                          Twips::toPixels(v[3]));
            }
        } else if (s.name == QLatin1String("menu")) {
            Tool* tool = Tools(s.value(QStringLiteral("id")));
            // Menus are recorded under lower-case ids, so a second section for the same menu is
            // refused however it is spelled.
            if (!tool || tool->kind() != ToolKind::Menu || menus.contains(tool->id().toLower())) return false;
            menus.insert(tool->id().toLower(), ToolTable::splitItems(s.value(QStringLiteral("items"))));
        } else {
            return false;
        }
    }
    // Combines the present tools with the bars and menus just read, so the result is checked as a
    // whole and not section by section.
    ToolTable check = tableOf(bars);
    for (auto it = menus.constBegin(); it != menus.constEnd(); ++it) check.tool(it.key())->items = it.value();
    if (!check.isValid()) return false;
    QByteArray state;
    if (file->header.has(QStringLiteral("windowstate"))) {
        auto decoded = QByteArray::fromBase64Encoding(file->header.value(QStringLiteral("windowstate")).toLatin1(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
        // The last point at which the file can be refused; up to here only local copies have
        // changed.
        if (!decoded) return false;
        state = *decoded;
    }

    // The copies still carry the widgets of the current bars, so nothing is created anew; the bars
    // are only refilled and moved.
    m_bars = bars;
    for (Bar& bar : m_bars) bar.items = canonical(bar.items);
    for (auto it = menus.constBegin(); it != menus.constEnd(); ++it) Tools(it.key())->setItems(canonical(it.value()));
    fillAll();
    place();
    const bool anyFloating = std::any_of(m_bars.begin(), m_bars.end(), [](const Bar& b) { return b.floating; });
    // Comes after place, because the window's record overrides the docked positions set there. It
    // also brings back its own shown and hidden states, so the flags from the file are applied
    // once more. Without a record the floating bars stay docked at their area, line and index.
    if (anyFloating && m_mainWindow && !state.isEmpty()) {
        m_mainWindow->restoreState(state);
        applyVisibility();
    }
    emit layoutChanged();
    return true;
}

bool ActiveToolBar::LoadToolsFromConfig(const QString& path)
{
    bool ok = false;
    const QString text = FileSystem::readText(path, &ok);
    if (!ok) return false;
    const auto table = ToolTable::fromText(text);
    // A file that cannot be read, parsed or validated gives false and leaves the current design in
    // use.
    return table && setDesign(*table);
}

// Writes the table last given to setDesign, without later changes to bars or menus; those are
// saved by SaveLayout.
bool ActiveToolBar::WriteConfig(const QString& path) const { return FileSystem::writeText(path, m_design.toText()); }
