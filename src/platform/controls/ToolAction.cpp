/*
 * Supplies the widget that stands for a tool where its action is placed, chosen by the tool's kind
 * and the parent's type. User input on that widget goes back to the tool through userChose or
 * raiseDropDown. Returning nullptr leaves the host to show its ordinary button or entry.
 */
#include "platform/controls/ToolAction.h"

#include "platform/controls/DropDownToolButton.h"
#include "platform/controls/Tool.h"

#include <QComboBox>
#include <QToolBar>

ToolAction::ToolAction(Tool* tool) : QWidgetAction(tool), m_tool(tool) {}

QWidget* ToolAction::createWidget(QWidget* parent)
{
    Tool* tool = m_tool;
    if (tool->kind() == ToolKind::ComboBox) {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(tool->id());
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        combo->setMinimumContentsLength(12);
        const int width = tool->definition().width;
        if (width > 0) combo->setFixedWidth(width);
        combo->addItems(tool->list());
        combo->setCurrentIndex(tool->listIndex());
        combo->setToolTip(toolTip());
        combo->setStatusTip(statusTip());
        // The activated signal comes from a choice by the user, not from setCurrentIndex above, so
        // filling the list doesn't count as a choice.
        connect(combo, &QComboBox::activated, tool, [tool](int index) { tool->userChose(index); });
        return combo;
    }
    // Null when the parent isn't a tool bar, such as a menu; a drop-down tool then falls through
    // to the ordinary entry.
    auto* bar = qobject_cast<QToolBar*>(parent);
    if (tool->kind() == ToolKind::DropDownButton && bar) {
        auto* button = new DropDownToolButton(parent);
        button->setObjectName(tool->id());
        button->setDefaultAction(this);
        button->setIconSize(bar->iconSize());
        button->setToolButtonStyle(bar->toolButtonStyle());
        // The size and style set above are a snapshot, so later changes of the bar have to be
        // passed on.
        connect(bar, &QToolBar::iconSizeChanged, button, &QToolButton::setIconSize);
        connect(bar, &QToolBar::toolButtonStyleChanged, button, &QToolButton::setToolButtonStyle);
        connect(button, &DropDownToolButton::arrowPressed, tool, [tool](const QPoint& pos) { tool->raiseDropDown(pos); });
        return button;
    }
    return nullptr;
}
