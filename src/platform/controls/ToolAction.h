#pragma once
// The action behind a tool. Plain buttons, state buttons and menus show as
// the bars' and menus' own buttons and entries; a combo box shows as a
// list, and a drop-down button on a bar as a button with an arrow.
#include <QWidgetAction>

class Tool;

class ToolAction : public QWidgetAction {
    Q_OBJECT
public:
    explicit ToolAction(Tool* tool);
    Tool* tool() const { return m_tool; }
    QList<QWidget*> widgets() const { return createdWidgets(); }

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    Tool* m_tool;
};
