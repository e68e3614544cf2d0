#pragma once
// One tool of a tool-bar control: a button, drop-down button, state button,
// combo box or menu, known by its ID. A tool is one tool everywhere it
// sits: the same caption, states and click in every bar and menu.
#include "platform/controls/ToolTable.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

class QAction;
class QActionGroup;
class QMenu;
class ToolAction;

class Tool : public QObject {
    Q_OBJECT
public:
    explicit Tool(const ToolTable::Tool& def, QObject* parent = nullptr);
    ~Tool() override;

    QString id() const { return m_def.id; }
    ToolKind kind() const { return m_def.kind; }
    QString caption() const { return m_def.caption; }
    void setCaption(const QString& caption);
    QString category() const { return m_def.category; }
    void setCategory(const QString& category) { m_def.category = category; }
    // The tool tip and status text: the description, or the caption without
    // its access key when the tool has none.
    QString description() const { return m_def.description; }
    void setDescription(const QString& description);
    QString group() const { return m_def.group; }
    QString imageName() const { return m_def.image; }
    // Menus: their items (tool IDs and separators).
    QStringList items() const { return m_def.items; }

    bool isChecked() const;
    void setChecked(bool checked);
    bool isEnabled() const;
    void setEnabled(bool enabled);
    bool isVisible() const;
    void setVisible(bool visible);

    // Combo boxes: the list and its selection. Changing them from code
    // raises no event; only a choice of the user does.
    void clearList();
    // Inserts at a position (at the end when the position is out of range).
    void addListItem(const QString& text, int index = -1);
    int listCount() const { return int(m_list.size()); }
    QString listItem(int index) const;
    QStringList list() const { return m_list; }
    int listIndex() const { return m_index; }
    // -1 clears the selection; another position the list doesn't hold
    // leaves the selection as it was (and gives false).
    bool setListIndex(int index);
    QString text() const { return listItem(m_index); }

    QAction* action() const;
    QMenu* menu() const { return m_menu; }  // menus only

    // The definition as the tool stands now.
    ToolTable::Tool definition() const { return m_def; }

signals:
    void clicked(Tool* tool);
    void dropDown(Tool* tool, const QPoint& globalPos);
    void selectionChanged(Tool* tool);  // the user chose in the combo box

private:
    friend class ActiveToolBar;
    friend class ToolAction;
    // Takes a new definition (a reloaded tool set) keeping the states.
    void redefine(const ToolTable::Tool& def);
    void setItems(const QStringList& items) { m_def.items = items; }
    void applyTexts();
    void syncCombos();
    void userChose(int index);
    void raiseDropDown(const QPoint& globalPos);

    ToolTable::Tool m_def;
    ToolAction* m_action = nullptr;
    QMenu* m_menu = nullptr;
    QStringList m_list;
    int m_index = -1;
};
