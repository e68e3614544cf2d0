/*
 * Edits the layout of a tool-bar control in place. An operation reads the chosen container's
 * items, changes that list and hands it back whole through setItems; the control's layoutChanged
 * signal then leads to refresh, which rebuilds the lists from the control. The dialog holds no
 * layout of its own, so there is nothing to apply or cancel on closing. Rows are tied to bars and
 * tools by keys stored in their item data, not by the text shown. While m_refreshing is set,
 * signals caused by the rebuild are not taken for user input.
 */
#include "platform/controls/ToolCustomizeDialog.h"

#include "platform/controls/ActiveToolBar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Holds a bar name, a tool ID or the separator mark, since the visible text may be a translated or
// shortened caption.
const int kKeyRole = Qt::UserRole;
// True on the rows of menus; it decides whether a key goes to the menu or the bar functions of the
// control.
const int kMenuRole = Qt::UserRole + 1;
const char* const kSeparatorText = "----------------";

// Falls back to the ID when nothing is left of the caption: both "" and a lone "&" strip to an
// empty text, which would give a blank row.
QString displayName(Tool* tool)
{
    const QString caption = ToolTable::stripAccessKey(tool->caption());
    return caption.isEmpty() ? tool->id() : caption;
}
}  // namespace

ToolCustomizeDialog::ToolCustomizeDialog(ActiveToolBar* toolbar, QWidget* parent)
    : QDialog(parent), m_toolbar(toolbar)
{
    setObjectName(QStringLiteral("ToolCustomizeDialog"));
    setWindowTitle(tr("Customize Toolbar"));

    lstBars = new QListWidget(this);
    lstBars->setObjectName(QStringLiteral("lstBars"));
    lstItems = new QListWidget(this);
    lstItems->setObjectName(QStringLiteral("lstItems"));
    cboCategory = new QComboBox(this);
    cboCategory->setObjectName(QStringLiteral("cboCategory"));
    lstTools = new QListWidget(this);
    lstTools->setObjectName(QStringLiteral("lstTools"));
    auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // Push buttons in a QDialog are auto-default otherwise, and Enter in one of the lists
        // could press one of them.
        b->setAutoDefault(false);
        return b;
    };
    cmdAdd = button("cmdAdd", tr("<< &Add"));
    cmdSeparator = button("cmdSeparator", tr("Add &Separator"));
    cmdRemove = button("cmdRemove", tr("&Remove"));
    cmdUp = button("cmdUp", tr("Move &Up"));
    cmdDown = button("cmdDown", tr("Move &Down"));
    cmdReset = button("cmdReset", tr("R&eset"));
    cmdClose = button("cmdClose", tr("&Close"));

    // The buddy receives the focus when the access key in the label's text is pressed.
    auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    auto* bars = new QVBoxLayout;
    bars->addWidget(label(tr("Tool&bars and menus:"), lstBars));
    bars->addWidget(lstBars);
    auto* current = new QVBoxLayout;
    current->addWidget(label(tr("&Tools on it:"), lstItems));
    current->addWidget(lstItems);
    auto* moves = new QVBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdSeparator, cmdRemove, cmdUp, cmdDown}) moves->addWidget(b);
    moves->addStretch();
    moves->addWidget(cmdReset);
    auto* available = new QVBoxLayout;
    available->addWidget(label(tr("C&ategory:"), cboCategory));
    available->addWidget(cboCategory);
    available->addWidget(lstTools);
    auto* columns = new QHBoxLayout;
    columns->addLayout(bars);
    columns->addLayout(current);
    columns->addLayout(moves);
    columns->addLayout(available);
    auto* foot = new QHBoxLayout;
    foot->addStretch();
    foot->addWidget(cmdClose);
    auto* all = new QVBoxLayout(this);
    all->addLayout(columns);
    all->addLayout(foot);

    // The tools shown depend on the chosen row, so a new row needs a rebuild. The guard stops
    // refresh from calling itself when it clears the list and sets the row.
    connect(lstBars, &QListWidget::currentRowChanged, this, [this] {
        if (!m_refreshing) refresh();
    });
    // This signal also fires when refresh sets data, flags or check states, hence the guard. Menus
    // have no visibility to switch.
    connect(lstBars, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (m_refreshing || item->data(kMenuRole).toBool()) return;
        showBar(item->data(kKeyRole).toString(), item->checkState() == Qt::Checked);
    });
    connect(cboCategory, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_refreshing) fillTools();
    });
    connect(cmdAdd, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* item = lstTools->currentItem()) addTool(item->data(kKeyRole).toString(), insertPosition());
    });
    connect(lstTools, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { addTool(item->data(kKeyRole).toString(), insertPosition()); });
    connect(cmdSeparator, &QPushButton::clicked, this, [this] { addSeparator(insertPosition()); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { removeItem(lstItems->currentRow()); });
    // moveItem does the range checks for both buttons: on row 0 the target is -1 and is refused,
    // and with no row chosen the source is -1 and is refused as well.
    connect(cmdUp, &QPushButton::clicked, this, [this] {
        const int row = lstItems->currentRow();
        if (moveItem(row, row - 1)) lstItems->setCurrentRow(row - 1);
    });
    connect(cmdDown, &QPushButton::clicked, this, [this] {
        const int row = lstItems->currentRow();
        if (moveItem(row, row + 1)) lstItems->setCurrentRow(row + 1);
    });
    connect(cmdReset, &QPushButton::clicked, this, &ToolCustomizeDialog::reset);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    connect(m_toolbar, &ActiveToolBar::layoutChanged, this, &ToolCustomizeDialog::refresh);

    // The first entry added to an empty combo box becomes current and emits currentIndexChanged;
    // the guard holds fillTools back until the categories are complete.
    m_refreshing = true;
    cboCategory->addItem(tr("All"), QString());
    for (const QString& c : categories()) cboCategory->addItem(c, c);
    m_refreshing = false;
    refresh();
    if (lstBars->count() > 0) lstBars->setCurrentRow(0);
    fillTools();
}

// Bars come before menus, in the same order as the rows that refresh creates.
QStringList ToolCustomizeDialog::containers() const
{
    QStringList out = m_toolbar->barNames();
    for (Tool* tool : m_toolbar->tools())
        if (tool->kind() == ToolKind::Menu) out << tool->id();
    return out;
}

// Choosing the row emits currentRowChanged, and through it refresh brings lstItems into line with
// the new container.
bool ToolCustomizeDialog::selectContainer(const QString& nameOrId)
{
    for (int i = 0; i < lstBars->count(); ++i)
        if (lstBars->item(i)->data(kKeyRole).toString().compare(nameOrId, Qt::CaseInsensitive) == 0) {
            lstBars->setCurrentRow(i);
            return true;
        }
    return false;
}

QString ToolCustomizeDialog::currentContainer() const
{
    QListWidgetItem* item = lstBars->currentItem();
    return item ? item->data(kKeyRole).toString() : QString();
}

bool ToolCustomizeDialog::currentIsMenu() const
{
    QListWidgetItem* item = lstBars->currentItem();
    return item && item->data(kMenuRole).toBool();
}

QStringList ToolCustomizeDialog::items() const
{
    const QString key = currentContainer();
    if (key.isEmpty()) return {};
    return currentIsMenu() ? m_toolbar->menuItems(key) : m_toolbar->barItems(key);
}

// Fails when no container is chosen; otherwise the answer is the control's own.
bool ToolCustomizeDialog::setItems(const QStringList& list)
{
    const QString key = currentContainer();
    if (key.isEmpty()) return false;
    return currentIsMenu() ? m_toolbar->setMenuItems(key, list) : m_toolbar->setBarItems(key, list);
}

bool ToolCustomizeDialog::showBar(const QString& name, bool shown) { return m_toolbar->setBarVisible(name, shown); }

// Refuses a tool that the container already holds, without regard to case. A position out of range
// means the end: with 3 items, both -1 and 7 become 3.
bool ToolCustomizeDialog::addTool(const QString& id, int position)
{
    Tool* tool = m_toolbar->Tools(id);
    if (!tool) return false;
    QStringList list = items();
    for (const QString& item : list)
        if (item.compare(id, Qt::CaseInsensitive) == 0) return false;
    if (position < 0 || position > list.size()) position = int(list.size());
    // Stores the tool's own spelling of the ID rather than the caller's.
    list.insert(position, tool->id());
    if (!setItems(list)) return false;
    // The row can be selected here only if setItems has already led to a refresh, because the new
    // entry doesn't exist in lstItems before that.
    lstItems->setCurrentRow(position);
    return true;
}

// Unlike tools, separators may repeat, so there is no check for duplicates.
bool ToolCustomizeDialog::addSeparator(int position)
{
    QStringList list = items();
    if (currentContainer().isEmpty()) return false;
    if (position < 0 || position > list.size()) position = int(list.size());
    list.insert(position, ToolTable::separator);
    if (!setItems(list)) return false;
    lstItems->setCurrentRow(position);
    return true;
}

bool ToolCustomizeDialog::removeItem(int position)
{
    QStringList list = items();
    if (position < 0 || position >= list.size()) return false;
    list.removeAt(position);
    if (!setItems(list)) return false;
    // Keeps the selection near the gap: removing position 2 of 3 items selects row 1, the new last
    // one. An emptied list gives -1, which selects nothing.
    lstItems->setCurrentRow(qMin(position, int(list.size()) - 1));
    return true;
}

// The target is the index the item has afterwards: moving 0 to 2 turns A B C into B C A.
bool ToolCustomizeDialog::moveItem(int from, int to)
{
    QStringList list = items();
    if (from < 0 || from >= list.size() || to < 0 || to >= list.size() || from == to) return false;
    list.move(from, to);
    return setItems(list);
}

void ToolCustomizeDialog::reset() { m_toolbar->restoreDesignLayout(); }

// Categories appear in the order in which the tools first use them. They are compared with regard
// to case, as in toolsInCategory, so each entry finds its own tools.
QStringList ToolCustomizeDialog::categories() const
{
    QStringList out;
    for (Tool* tool : m_toolbar->tools())
        if (!tool->category().isEmpty() && !out.contains(tool->category())) out << tool->category();
    return out;
}

QStringList ToolCustomizeDialog::toolsInCategory(const QString& category) const
{
    QStringList out;
    for (Tool* tool : m_toolbar->tools())
        if (category.isEmpty() || tool->category() == category) out << tool->id();
    return out;
}

// New entries go after the chosen one: row 2 gives position 3. Without a chosen row, -1 makes
// addTool and addSeparator append.
int ToolCustomizeDialog::insertPosition() const
{
    const int row = lstItems->currentRow();
    return row < 0 ? -1 : row + 1;
}

// Rebuilds both lists and restores the selection. The key and row are read first because clearing
// the lists loses them.
void ToolCustomizeDialog::refresh()
{
    m_refreshing = true;
    const QString key = currentContainer();
    const int itemRow = lstItems->currentRow();
    lstBars->clear();
    // The first row is the fallback when the earlier container no longer exists or none was
    // chosen.
    int select = 0;
    for (const QString& name : m_toolbar->barNames()) {
        auto* item = new QListWidgetItem(name, lstBars);
        item->setData(kKeyRole, name);
        item->setData(kMenuRole, false);
        // The menu bar stays: without it the way back here would be gone.
        if (m_toolbar->isMenuBar(name)) {
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        } else {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(m_toolbar->isBarVisible(name) ? Qt::Checked : Qt::Unchecked);
        }
        // The item joined the list when it was constructed, so its row is the last one.
        if (name.compare(key, Qt::CaseInsensitive) == 0) select = lstBars->count() - 1;
    }
    for (Tool* tool : m_toolbar->tools()) {
        if (tool->kind() != ToolKind::Menu) continue;
        auto* item = new QListWidgetItem(tr("%1 (menu)").arg(displayName(tool)), lstBars);
        item->setData(kKeyRole, tool->id());
        item->setData(kMenuRole, true);
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        if (tool->id().compare(key, Qt::CaseInsensitive) == 0) select = lstBars->count() - 1;
    }
    // Must come before the items are filled in, because items() asks for the container of the
    // current row.
    if (lstBars->count() > 0) lstBars->setCurrentRow(select);

    lstItems->clear();
    for (const QString& id : items()) {
        // Separators get rows of their own because the button handlers use row numbers as
        // positions in items().
        if (id == ToolTable::separator) {
            auto* item = new QListWidgetItem(QString::fromLatin1(kSeparatorText), lstItems);
            item->setData(kKeyRole, id);
            continue;
        }
        Tool* tool = m_toolbar->Tools(id);
        if (!tool) continue;
        auto* item = new QListWidgetItem(tool->action()->icon(), displayName(tool), lstItems);
        item->setData(kKeyRole, tool->id());
    }
    // A row beyond the new end is not restored.
    if (itemRow >= 0 && itemRow < lstItems->count()) lstItems->setCurrentRow(itemRow);
    m_refreshing = false;
}

// The combo box data is the category itself; "All" carries an empty string, for which
// toolsInCategory returns the IDs of all tools.
void ToolCustomizeDialog::fillTools()
{
    lstTools->clear();
    for (const QString& id : toolsInCategory(cboCategory->currentData().toString())) {
        Tool* tool = m_toolbar->Tools(id);
        auto* item = new QListWidgetItem(tool->action()->icon(), displayName(tool), lstTools);
        item->setData(kKeyRole, id);
        item->setToolTip(id);
    }
}
