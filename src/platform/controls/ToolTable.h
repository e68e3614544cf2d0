#pragma once
// The declarative description of a tool set: its tools (ID, caption,
// category, description, kind, image) and its bars (the tool bars and the
// menu bar, each with its tools in order). Menus are tools whose items are
// tools or separators. A tool-bar control is built from one such table, and
// the table reads and writes the tool configuration file.
#include <QString>
#include <QStringList>
#include <QVector>
#include <Qt>
#include <optional>

enum class ToolKind {
    Button,
    DropDownButton,  // a button with an arrow that raises its own event
    StateButton,     // one of a group of which exactly one is checked
    ComboBox,        // a list to choose from
    Menu,            // a tool whose items are tools or separators
};

class ToolTable {
public:
    // Marks a separator in a list of items.
    static const QString separator;

    struct Tool {
        QString id;
        QString caption;      // "&" marks the access key
        QString category;     // how the customisation dialog sorts it
        QString description;  // tool tip and status text; empty: the caption
        ToolKind kind = ToolKind::Button;
        QString group;        // state buttons: the group's name
        QString image;        // the program image's name; empty: none
        QStringList items;    // menus: tool IDs and separators
        bool checked = false;
        int width = 0;        // combo boxes: width in pixels; 0: as wide as its items
    };

    struct Bar {
        QString name;
        QStringList items;    // tool IDs and separators
        bool menuBar = false; // the window's menu bar: its tools are menus
        bool visible = true;
        Qt::ToolBarArea area = Qt::TopToolBarArea;
        bool lineBreak = false;  // starts a new line of bars in its area
    };

    QVector<Tool> tools;
    QVector<Bar> bars;

    // Look-ups without regard to case; nullptr when missing.
    const Tool* tool(const QString& id) const;
    Tool* tool(const QString& id);
    const Bar* bar(const QString& name) const;
    Bar* bar(const QString& name);

    // Checks that the table can be built: IDs unique (without regard to case)
    // and free of blanks, known kinds, every item a known tool, no tool twice
    // in one bar or menu, no menu inside itself, bar names unique, at most
    // one menu bar, at most one checked tool in a group.
    bool isValid(QString* error = nullptr) const;

    // The configuration file.
    QString toText() const;
    // Nothing when the text isn't a valid tool configuration.
    static std::optional<ToolTable> fromText(const QString& text, QString* error = nullptr);

    static QString kindName(ToolKind kind);
    static std::optional<ToolKind> kindFromName(const QString& name);
    static QString areaName(Qt::ToolBarArea area);
    static std::optional<Qt::ToolBarArea> areaFromName(const QString& name);
    // A list of items as one line ("ID_A ID_B | ID_C") and back.
    static QString joinItems(const QStringList& items);
    static QStringList splitItems(const QString& line);
    // "&Save Verses..." -> "Save Verses..." ("&&" stays one "&").
    static QString stripAccessKey(const QString& caption);
};
