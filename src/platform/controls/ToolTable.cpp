/*
 * Looks up, checks and converts the description of a tool set. toText writes a header, then the
 * tools, then the bars as sections of a SectionFile; fromText goes the other way and ends with
 * isValid, so a table it returns has passed the same checks as one tested by hand. Two static
 * tables translate kinds and areas in both directions. IDs and bar names are compared without
 * regard to case, but the file's section, kind and area names must match exactly.
 */
#include "platform/controls/ToolTable.h"

#include "platform/controls/SectionFile.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <functional>

const QString ToolTable::separator = QStringLiteral("|");

namespace {

const char* const kFormat = "scrivela-tools";
const char* const kVersion = "1";

// Serves both directions. A kind without a row here would be written as an empty name, which
// kindFromName then refuses on reading.
const struct {
    ToolKind kind;
    const char* name;
} kKinds[] = {
    {ToolKind::Button, "button"},
    {ToolKind::DropDownButton, "dropdown"},
    {ToolKind::StateButton, "state"},
    {ToolKind::ComboBox, "combo"},
    {ToolKind::Menu, "menu"},
};

// The first row is also what areaName falls back to.
const struct {
    Qt::ToolBarArea area;
    const char* name;
} kAreas[] = {
    {Qt::TopToolBarArea, "top"},
    {Qt::BottomToolBarArea, "bottom"},
    {Qt::LeftToolBarArea, "left"},
    {Qt::RightToolBarArea, "right"},
};

// The member pointer lets one loop serve both tool IDs and bar names. The result points into the
// vector, so it must not be kept across an append or removal.
template <typename List, typename T>
auto* findByName(List& list, QString T::*field, const QString& name)
{
    for (auto& item : list)
        if ((item.*field).compare(name, Qt::CaseInsensitive) == 0) return &item;
    // Both returns must deduce the same pointer type, const or not, which a bare nullptr wouldn't
    // give. The expression inside decltype isn't evaluated, so an empty list does no harm.
    return static_cast<decltype(&list[0])>(nullptr);
}

// Always returns false, so that a check can set its message and leave in one statement. The error
// pointer may be null.
bool fail(QString* error, const QString& text)
{
    if (error) *error = text;
    return false;
}

// Strict on purpose of the format: "true" or an empty value gives nothing, which fromText reports
// as a bad value instead of reading it as false.
std::optional<bool> flag(const QString& text)
{
    if (text == QLatin1String("1")) return true;
    if (text == QLatin1String("0")) return false;
    return std::nullopt;
}
}  // namespace

const ToolTable::Tool* ToolTable::tool(const QString& id) const { return findByName(tools, &Tool::id, id); }
ToolTable::Tool* ToolTable::tool(const QString& id) { return findByName(tools, &Tool::id, id); }
const ToolTable::Bar* ToolTable::bar(const QString& name) const { return findByName(bars, &Bar::name, name); }
ToolTable::Bar* ToolTable::bar(const QString& name) { return findByName(bars, &Bar::name, name); }

QString ToolTable::kindName(ToolKind kind)
{
    for (const auto& k : kKinds)
        if (k.kind == kind) return QString::fromLatin1(k.name);
    return QString();
}

std::optional<ToolKind> ToolTable::kindFromName(const QString& name)
{
    for (const auto& k : kKinds)
        if (name == QLatin1String(k.name)) return k.kind;
    return std::nullopt;
}

// An area without a row, such as Qt::NoToolBarArea, is written as "top", so the file always gets a
// name that areaFromName accepts.
QString ToolTable::areaName(Qt::ToolBarArea area)
{
    for (const auto& a : kAreas)
        if (a.area == area) return QString::fromLatin1(a.name);
    return QString::fromLatin1(kAreas[0].name);
}

std::optional<Qt::ToolBarArea> ToolTable::areaFromName(const QString& name)
{
    for (const auto& a : kAreas)
        if (name == QLatin1String(a.name)) return a.area;
    return std::nullopt;
}

QString ToolTable::joinItems(const QStringList& items) { return items.join(QLatin1Char(' ')); }

// Runs of white space count as one gap and an empty line gives an empty list. This works as the
// reverse of joinItems only because isValid bars white space from IDs.
QStringList ToolTable::splitItems(const QString& line)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return line.split(blanks, Qt::SkipEmptyParts);
}

// A doubled "&" is consumed as a pair and leaves one, a single one is dropped: "&Find && Replace"
// becomes "Find & Replace". An "&" at the very end is dropped too.
QString ToolTable::stripAccessKey(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += caption.at(i);
    }
    return out;
}

// Stops at the first fault and reports that one. The passes build on each other: IDs are collected
// first so that a menu may name a tool that comes later in the list, then items are checked, then
// menu cycles, then bars.
bool ToolTable::isValid(QString* error) const
{
    if (tools.isEmpty()) return fail(error, QStringLiteral("no tools"));
    static const QRegularExpression blank(QStringLiteral("\\s"));
    QHash<QString, const Tool*> byId;
    for (const Tool& t : tools) {
        // An ID with white space would fall apart in splitItems, and one equal to the separator
        // mark would be read as a separator.
        if (t.id.isEmpty() || t.id == separator || t.id.contains(blank))
            return fail(error, QStringLiteral("bad tool ID \"%1\"").arg(t.id));
        const QString key = t.id.toLower();
        if (byId.contains(key)) return fail(error, QStringLiteral("tool \"%1\" twice").arg(t.id));
        byId.insert(key, &t);
        if (t.kind != ToolKind::Menu && !t.items.isEmpty())
            return fail(error, QStringLiteral("tool \"%1\" has items but is no menu").arg(t.id));
        if (t.width < 0) return fail(error, QStringLiteral("tool \"%1\" has a negative width").arg(t.id));
    }
    // The set of seen tools belongs to one call, so a tool may stand in several bars and menus but
    // only once in each. Separators are passed over and may repeat.
    auto checkItems = [&](const QStringList& items, const QString& owner) {
        QSet<QString> seen;
        for (const QString& item : items) {
            if (item == separator) continue;
            const QString key = item.toLower();
            if (!byId.contains(key)) return fail(error, QStringLiteral("%1: unknown tool \"%2\"").arg(owner, item));
            if (seen.contains(key)) return fail(error, QStringLiteral("%1: tool \"%2\" twice").arg(owner, item));
            seen.insert(key);
        }
        return true;
    };
    // Maps a group to its checked tool. A group with no checked tool passes; a second checked one
    // fails. The check skips tools of other kinds and state buttons without a group.
    QHash<QString, QString> checkedInGroup;
    for (const Tool& t : tools) {
        if (!checkItems(t.items, t.id)) return false;
        if (t.checked && t.kind == ToolKind::StateButton && !t.group.isEmpty()) {
            const QString g = t.group.toLower();
            if (checkedInGroup.contains(g))
                return fail(error, QStringLiteral("group \"%1\" has two checked tools").arg(t.group));
            checkedInGroup.insert(g, t.id);
        }
    }
    // No menu may reach itself through its submenus.
    QHash<QString, int> state;  // 1 visiting, 2 done
    // Searches depth first. A menu in state 1 lies on the current path, so meeting it again closes
    // a circle: if A holds B and B holds A, the search marks A, marks B, then finds A still at 1
    // and fails. State 2 spares a menu shared by several parents a second search. An unseen key
    // reads as 0.
    std::function<bool(const Tool&)> acyclic = [&](const Tool& t) {
        const QString key = t.id.toLower();
        if (state.value(key) == 2) return true;
        if (state.value(key) == 1) return false;
        state.insert(key, 1);
        for (const QString& item : t.items) {
            if (item == separator) continue;
            // Never null, because checkItems has already matched the items of all tools against
            // byId. This search must stay after that pass.
            const Tool* sub = byId.value(item.toLower());
            if (sub->kind == ToolKind::Menu && !acyclic(*sub)) return false;
        }
        state.insert(key, 2);
        return true;
    };
    for (const Tool& t : tools)
        if (t.kind == ToolKind::Menu && !acyclic(t))
            return fail(error, QStringLiteral("menu \"%1\" contains itself").arg(t.id));

    QSet<QString> barNames;
    int menuBars = 0;
    for (const Bar& b : bars) {
        if (b.name.trimmed().isEmpty()) return fail(error, QStringLiteral("a bar without a name"));
        const QString key = b.name.toLower();
        if (barNames.contains(key)) return fail(error, QStringLiteral("bar \"%1\" twice").arg(b.name));
        barNames.insert(key);
        // Counted here and judged after the loop; a table without a menu bar is valid.
        if (b.menuBar) ++menuBars;
        if (!checkItems(b.items, b.name)) return false;
    }
    if (menuBars > 1) return fail(error, QStringLiteral("more than one menu bar"));
    return true;
}

// Group, image, checked state, width, menubar and break are written only when they differ from
// their defaults; fromText puts the same defaults back for missing keys.
QString ToolTable::toText() const
{
    SectionFile file;
    file.header.set(QStringLiteral("format"), QString::fromLatin1(kFormat));
    file.header.set(QStringLiteral("version"), QString::fromLatin1(kVersion));
    for (const Tool& t : tools) {
        SectionFile::Section& s = file.addSection(QStringLiteral("tool"));
        s.set(QStringLiteral("id"), t.id);
        s.set(QStringLiteral("kind"), kindName(t.kind));
        s.set(QStringLiteral("caption"), t.caption);
        s.set(QStringLiteral("category"), t.category);
        s.set(QStringLiteral("description"), t.description);
        if (!t.group.isEmpty()) s.set(QStringLiteral("group"), t.group);
        if (!t.image.isEmpty()) s.set(QStringLiteral("image"), t.image);
        if (t.kind == ToolKind::Menu) s.set(QStringLiteral("items"), joinItems(t.items));
        if (t.checked) s.set(QStringLiteral("checked"), QStringLiteral("1"));
        if (t.width > 0) s.set(QStringLiteral("width"), QString::number(t.width));
    }
    for (const Bar& b : bars) {
        SectionFile::Section& s = file.addSection(QStringLiteral("bar"));
        s.set(QStringLiteral("name"), b.name);
        if (b.menuBar) s.set(QStringLiteral("menubar"), QStringLiteral("1"));
        s.set(QStringLiteral("area"), areaName(b.area));
        s.set(QStringLiteral("visible"), b.visible ? QStringLiteral("1") : QStringLiteral("0"));
        if (b.lineBreak) s.set(QStringLiteral("break"), QStringLiteral("1"));
        s.set(QStringLiteral("items"), joinItems(b.items));
    }
    return QStringLiteral("# Scrivela tool configuration\n") + file.toText();
}

// Gives a complete table or nothing: one bad section rejects the whole text, and the error then
// names the tool, bar or section concerned.
std::optional<ToolTable> ToolTable::fromText(const QString& text, QString* error)
{
    auto file = SectionFile::fromText(text);
    if (!file) {
        fail(error, QStringLiteral("not a configuration file"));
        return std::nullopt;
    }
    // The version must match exactly; there is no conversion from another one.
    if (file->header.value(QStringLiteral("format")) != QLatin1String(kFormat) ||
        file->header.value(QStringLiteral("version")) != QLatin1String(kVersion)) {
        fail(error, QStringLiteral("not a tool configuration of this version"));
        return std::nullopt;
    }
    ToolTable table;
    for (const SectionFile::Section& s : file->sections) {
        if (s.name == QLatin1String("tool")) {
            Tool t;
            t.id = s.value(QStringLiteral("id"));
            const auto kind = kindFromName(s.value(QStringLiteral("kind")));
            const auto checked = flag(s.value(QStringLiteral("checked"), QStringLiteral("0")));
            bool widthOk = true;
            // A text such as "12px" clears widthOk and is refused below. A value of -5 parses and
            // is refused later by isValid.
            t.width = s.value(QStringLiteral("width"), QStringLiteral("0")).toInt(&widthOk);
            if (!kind || !checked || !widthOk) {
                fail(error, QStringLiteral("tool \"%1\": bad kind, checked state or width").arg(t.id));
                return std::nullopt;
            }
            t.kind = *kind;
            t.checked = *checked;
            t.caption = s.value(QStringLiteral("caption"));
            t.category = s.value(QStringLiteral("category"));
            t.description = s.value(QStringLiteral("description"));
            t.group = s.value(QStringLiteral("group"));
            t.image = s.value(QStringLiteral("image"));
            t.items = splitItems(s.value(QStringLiteral("items")));
            table.tools.append(t);
        } else if (s.name == QLatin1String("bar")) {
            Bar b;
            b.name = s.value(QStringLiteral("name"));
            const auto menuBar = flag(s.value(QStringLiteral("menubar"), QStringLiteral("0")));
            // Visibility is the one flag that defaults to on, so a bar without this key is shown.
            const auto visible = flag(s.value(QStringLiteral("visible"), QStringLiteral("1")));
            const auto lineBreak = flag(s.value(QStringLiteral("break"), QStringLiteral("0")));
            const auto area = areaFromName(s.value(QStringLiteral("area"), QStringLiteral("top")));
            if (!menuBar || !visible || !lineBreak || !area) {
                fail(error, QStringLiteral("bar \"%1\": bad value").arg(b.name));
                return std::nullopt;
            }
            b.menuBar = *menuBar;
            b.visible = *visible;
            b.lineBreak = *lineBreak;
            b.area = *area;
            b.items = splitItems(s.value(QStringLiteral("items")));
            table.bars.append(b);
        } else {
            // Unknown sections are an error rather than skipped, so a misspelt section name can't
            // silently lose a tool or bar.
            fail(error, QStringLiteral("unknown section [%1]").arg(s.name));
            return std::nullopt;
        }
    }
    // The loop above checks values one by one; faults between entries, such as duplicate IDs or
    // unknown items, show up only here.
    if (!table.isValid(error)) return std::nullopt;
    return table;
}
