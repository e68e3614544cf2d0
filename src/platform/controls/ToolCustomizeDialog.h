#pragma once
// The customisation dialog of a tool-bar control: the user shows and hides
// bars and adds, removes and orders the tools of a bar or menu. Every
// change takes effect at once; "Reset" brings back the design layout. The
// operations behind the buttons are public so that they can be driven
// without the mouse.
#include <QDialog>
#include <QString>
#include <QStringList>

class ActiveToolBar;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class ToolCustomizeDialog : public QDialog {
    Q_OBJECT
public:
    explicit ToolCustomizeDialog(ActiveToolBar* toolbar, QWidget* parent = nullptr);

    QListWidget* lstBars;     // the bars (checked: shown), then the menus
    QListWidget* lstItems;    // the tools of the chosen bar or menu
    QComboBox* cboCategory;   // "All" first, then the tools' categories
    QListWidget* lstTools;    // the tools of the chosen category
    QPushButton* cmdAdd;
    QPushButton* cmdSeparator;
    QPushButton* cmdRemove;
    QPushButton* cmdUp;
    QPushButton* cmdDown;
    QPushButton* cmdReset;
    QPushButton* cmdClose;

    // The bars (by name) and menus (by ID) that can be edited, in order.
    QStringList containers() const;
    bool selectContainer(const QString& nameOrId);
    QString currentContainer() const;
    QStringList items() const;  // of the chosen bar or menu

    bool showBar(const QString& name, bool shown);
    // Inserts before a position of the chosen bar or menu (at the end when
    // -1); false when the tool is unknown or already there.
    bool addTool(const QString& id, int position = -1);
    bool addSeparator(int position = -1);
    bool removeItem(int position);
    bool moveItem(int from, int to);
    void reset();

    QStringList categories() const;
    QStringList toolsInCategory(const QString& category) const;  // IDs; all for an empty category

private:
    bool currentIsMenu() const;
    bool setItems(const QStringList& items);
    void refresh();
    void fillTools();
    int insertPosition() const;

    ActiveToolBar* m_toolbar;
    bool m_refreshing = false;
};
