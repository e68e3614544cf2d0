#pragma once
// The main window's tool set: every menu entry, tool button and popup
// entry of the reader, its bars, menus and popup menus, as one table from
// which the window's tool-bar control is built. The same table is the
// content of "good.cfg", from which the restore command rebuilds the tools.
#include "platform/controls/ToolTable.h"

#include <QString>

class ActiveToolBar;

class MainToolSet {
public:
    static const ToolTable& table();
    // Builds the control's tools and bars from the table.
    static void fill(ActiveToolBar& toolbar);

    static QString goodConfigName();  // "good.cfg"
    // Writes the table as "good.cfg" into a folder; false when it can't.
    static bool writeGoodConfig(const QString& folder);
};
