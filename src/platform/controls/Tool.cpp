/*
 * Holds one tool's definition and mirrors it into a single action, plus a menu for menu tools, so
 * that each place showing the action agrees. Changes of text go into m_def first and then out
 * through applyTexts. The combo box list and selection live here, not in the widgets: syncCombos
 * pushes them into the combo boxes, and userChose brings a user's choice back.
 */
#include "platform/controls/Tool.h"

#include "platform/controls/ImageList.h"
#include "platform/controls/ToolAction.h"

#include <QComboBox>
#include <QMenu>
#include <QSignalBlocker>

Tool::Tool(const ToolTable::Tool& def, QObject* parent) : QObject(parent), m_def(def)
{
    setObjectName(def.id);
    m_action = new ToolAction(this);
    m_action->setObjectName(def.id);
    // QAction raises triggered on activation but not on setChecked, so a state set from code isn't
    // reported as a click.
    connect(m_action, &QAction::triggered, this, [this] { emit clicked(this); });
    if (def.kind == ToolKind::Menu) {
        // A QMenu can only have a widget as parent and a Tool isn't one, so the tool deletes the
        // menu itself.
        m_menu = new QMenu;
        m_menu->setObjectName(def.id);
        m_action->setMenu(m_menu);
    }
    applyTexts();
    if (def.checked) setChecked(true);
}

Tool::~Tool()
{
    // The action first: it leaves every bar and menu before its menu goes.
    delete m_action;
    delete m_menu;
}

QAction* Tool::action() const { return m_action; }

void Tool::applyTexts()
{
    const QString tip = m_def.description.isEmpty() ? ToolTable::stripAccessKey(m_def.caption) : m_def.description;
    m_action->setText(m_def.caption);
    m_action->setToolTip(tip);
    m_action->setStatusTip(tip);
    m_action->setIcon(m_def.image.isEmpty() ? QIcon() : ImageList::programImage(m_def.image));
    if (m_def.kind == ToolKind::StateButton) m_action->setCheckable(true);
    if (m_menu) m_menu->setTitle(m_def.caption);
    for (QWidget* w : m_action->widgets()) {
        w->setToolTip(tip);
        w->setStatusTip(tip);
    }
}

void Tool::setCaption(const QString& caption)
{
    m_def.caption = caption;
    applyTexts();
}

void Tool::setDescription(const QString& description)
{
    m_def.description = description;
    applyTexts();
}

void Tool::redefine(const ToolTable::Tool& def)
{
    // Has to be read before m_def is replaced. A tool that stays a menu keeps its QMenu, so
    // pointers from menu() remain valid.
    const bool wasMenu = m_def.kind == ToolKind::Menu;
    const bool checked = isChecked();
    m_def = def;
    m_def.checked = checked;
    if (wasMenu && def.kind != ToolKind::Menu) {
        // Detached before the delete, so the action isn't left pointing at a dead menu.
        m_action->setMenu(static_cast<QMenu*>(nullptr));
        delete m_menu;
        m_menu = nullptr;
    } else if (!wasMenu && def.kind == ToolKind::Menu) {
        m_menu = new QMenu;
        m_menu->setObjectName(def.id);
        m_action->setMenu(m_menu);
    }
    // A tool that is still checked stays checkable, since an action that isn't checkable can't be
    // checked and would lose the state.
    if (def.kind != ToolKind::StateButton && !checked) m_action->setCheckable(false);
    applyTexts();
}

bool Tool::isChecked() const { return m_action->isChecked(); }

void Tool::setChecked(bool checked)
{
    // Without this a check on a plain button would have no effect: isChecked() would stay false.
    if (checked && !m_action->isCheckable()) m_action->setCheckable(true);
    m_action->setChecked(checked);
}

bool Tool::isEnabled() const { return m_action->isEnabled(); }
void Tool::setEnabled(bool enabled) { m_action->setEnabled(enabled); }
bool Tool::isVisible() const { return m_action->isVisible(); }
void Tool::setVisible(bool visible) { m_action->setVisible(visible); }

QString Tool::listItem(int index) const { return index >= 0 && index < m_list.size() ? m_list.at(index) : QString(); }

void Tool::clearList()
{
    m_list.clear();
    m_index = -1;
    syncCombos();
}

void Tool::addListItem(const QString& text, int index)
{
    if (index < 0 || index > m_list.size()) index = int(m_list.size());
    m_list.insert(index, text);
    // Keeps the same entry selected: with A, B, C and B selected (1), inserting at 0 or 1 moves
    // the index to 2, while appending at 3 leaves it. No selection (-1) is below any position and
    // stays.
    if (m_index >= index) ++m_index;
    syncCombos();
}

bool Tool::setListIndex(int index)
{
    if (index < -1 || index >= m_list.size()) return false;
    m_index = index;
    syncCombos();
    return true;
}

void Tool::syncCombos()
{
    for (QWidget* w : m_action->widgets()) {
        auto* combo = qobject_cast<QComboBox*>(w);
        if (!combo) continue;
        // Keeps the boxes silent, so that a change from code isn't taken for a choice of the user.
        const QSignalBlocker block(combo);
        // Refilled only when the entries differ. The counts are compared first, which keeps
        // m_list.at(i) within range.
        if (combo->count() != m_list.size() || [&] {
                for (int i = 0; i < combo->count(); ++i)
                    if (combo->itemText(i) != m_list.at(i)) return true;
                return false;
            }()) {
            combo->clear();
            combo->addItems(m_list);
        }
        combo->setCurrentIndex(m_index);
    }
}

void Tool::userChose(int index)
{
    if (index < 0 || index >= m_list.size()) return;
    m_index = index;
    // The other boxes follow before the signal goes out, so a receiver sees the same choice
    // everywhere. Choosing the current entry again is reported too.
    syncCombos();
    emit selectionChanged(this);
}

void Tool::raiseDropDown(const QPoint& globalPos) { emit dropDown(this, globalPos); }
