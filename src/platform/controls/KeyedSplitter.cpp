/*
 * Arranges keyed panes in a tree of nested QSplitter groups, where m_root is the outermost group
 * and stays for the life of the widget. The panes are found by walking that tree, so there is no
 * separate list to keep in step. Adding a pane beside another may nest a new group, and removing
 * one may dissolve a group. Sizes asked for while the widget is hidden are also remembered and
 * applied again once it is visible. A layout file is parsed into a tree of Node objects and
 * checked in full before any widget is touched.
 */
#include "platform/controls/KeyedSplitter.h"

#include "platform/controls/SectionFile.h"
#include "platform/services/Twips.h"

#include <QHash>
#include <QLayout>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

const char* const kFormat = "scrivela-splitter-layout";
const char* const kVersion = "1";

QString orientationName(Qt::Orientation o) { return o == Qt::Horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical"); }

// A layout as read from a file, before anything is changed.
struct Node {
    bool group = false;
    Qt::Orientation orientation = Qt::Horizontal;
    QString key;
    long size = 0;  // twips, along the orientation of the group around it
    // The root group has depth 0, and what lies directly in it has depth 1.
    int depth = 0;
    std::vector<std::unique_ptr<Node>> children;
};

// Rebuilds the tree from a flat list of sections, in which a group comes before its content and
// the depth tells where a section belongs. Any fault gives nullptr, so the caller can refuse the
// file before changing the window.
std::unique_ptr<Node> parseLayout(const SectionFile& file)
{
    if (file.header.value(QStringLiteral("format")) != QLatin1String(kFormat) ||
        file.header.value(QStringLiteral("version")) != QLatin1String(kVersion) || file.sections.isEmpty())
        return nullptr;
    std::unique_ptr<Node> root;
    std::vector<Node*> open;  // the groups from the root down to the last one read
    QHash<QString, bool> keys;
    for (const SectionFile::Section& s : file.sections) {
        auto node = std::make_unique<Node>();
        bool ok = false;
        node->depth = s.value(QStringLiteral("depth")).toInt(&ok);
        if (!ok || node->depth < 0) return nullptr;
        // A missing size counts as 0, which the root relies on: SaveLayout writes no size for it.
        node->size = s.value(QStringLiteral("size"), QStringLiteral("0")).toLong(&ok);
        if (!ok || node->size < 0 || node->size > 100000000) return nullptr;
        if (s.name == QLatin1String("group")) {
            node->group = true;
            const QString o = s.value(QStringLiteral("orientation"));
            if (o == QLatin1String("horizontal"))
                node->orientation = Qt::Horizontal;
            else if (o == QLatin1String("vertical"))
                node->orientation = Qt::Vertical;
            else
                return nullptr;
        } else if (s.name == QLatin1String("pane")) {
            node->key = s.value(QStringLiteral("key"));
            // Keys are compared without regard to case elsewhere in the class, so "Text" and
            // "text" in one file are duplicates and the file is refused.
            const QString lower = node->key.toLower();
            if (node->key.isEmpty() || keys.contains(lower)) return nullptr;
            keys.insert(lower, true);
        } else {
            return nullptr;
        }
        if (!root) {
            // The first section must be the root group, and a later section of depth 0 is refused
            // below, so there is exactly one root.
            if (!node->group || node->depth != 0) return nullptr;
            root = std::move(node);
            open.push_back(root.get());
            continue;
        }
        if (node->depth == 0) return nullptr;
        while (!open.empty() && open.back()->depth >= node->depth) open.pop_back();
        // Groups at the same depth or deeper are closed by now, so the last open one must be the
        // direct parent. For depths 0 (group), 1 (group), 2 (pane), 1 (pane), the last pane closes
        // the inner group and joins the root. A jump from 0 to 2 is refused.
        if (open.empty() || open.back()->depth != node->depth - 1) return nullptr;
        // The pointer is taken before the node is moved away. It stays valid when the vector of
        // children grows, since only the unique_ptr moves and not the node.
        Node* raw = node.get();
        open.back()->children.push_back(std::move(node));
        if (raw->group) open.push_back(raw);
    }
    // Every group holds something, and there is at least one pane.
    std::function<bool(const Node&)> sound = [&](const Node& n) {
        if (!n.group) return true;
        if (n.children.empty()) return false;
        return std::all_of(n.children.begin(), n.children.end(), [&](const auto& c) { return sound(*c); });
    };
    // The root can't be null here: the section list wasn't empty, and the loop either set the root
    // or returned.
    if (keys.isEmpty() || !sound(*root)) return nullptr;
    return root;
}
}  // namespace

KeyedSplitter::KeyedSplitter(Qt::Orientation orientation, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_root = newGroup(orientation);
    layout->addWidget(m_root);
}

// Every group is made here, so a handle moved in any of them, however deeply nested, is reported
// through the one paneResized signal.
QSplitter* KeyedSplitter::newGroup(Qt::Orientation orientation)
{
    auto* group = new QSplitter(orientation, this);
    group->setChildrenCollapsible(true);
    connect(group, &QSplitter::splitterMoved, this, &KeyedSplitter::paneResized);
    return group;
}

// Walks depth first in the order of the splitters. This order defines the pane indexes that
// pane(int) and indexOf use, so an index can change when panes are added or removed.
void KeyedSplitter::collectPanes(QSplitter* group, QList<SplitterPane*>& out) const
{
    for (int i = 0; i < group->count(); ++i) {
        QWidget* w = group->widget(i);
        if (auto* pane = qobject_cast<SplitterPane*>(w))
            out << pane;
        else if (auto* sub = qobject_cast<QSplitter*>(w))
            collectPanes(sub, out);
    }
}

QList<SplitterPane*> KeyedSplitter::panes() const
{
    QList<SplitterPane*> out;
    collectPanes(m_root, out);
    return out;
}

int KeyedSplitter::count() const { return int(panes().size()); }

SplitterPane* KeyedSplitter::pane(int index) const
{
    const QList<SplitterPane*> all = panes();
    return index >= 0 && index < all.size() ? all.at(index) : nullptr;
}

SplitterPane* KeyedSplitter::pane(const QString& key) const
{
    for (SplitterPane* p : panes())
        if (p->key().compare(key, Qt::CaseInsensitive) == 0) return p;
    return nullptr;
}

int KeyedSplitter::indexOf(const QString& key) const
{
    const QList<SplitterPane*> all = panes();
    for (int i = 0; i < all.size(); ++i)
        if (all.at(i)->key().compare(key, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Appends the pane at the end of the root group, whatever that group's orientation. With an empty
// key or one already held it returns nullptr and leaves the control untouched.
SplitterPane* KeyedSplitter::addPane(const QString& key, QWidget* control)
{
    if (key.isEmpty() || pane(key)) return nullptr;
    auto* p = new SplitterPane(key, this);
    m_root->addWidget(p);
    p->show();
    if (control) p->setControl(control);
    return p;
}

SplitterPane* KeyedSplitter::addPaneBelow(const QString& key, const QString& above, QWidget* control)
{
    return insertNextTo(key, above, Qt::Vertical, control);
}

SplitterPane* KeyedSplitter::addPaneRight(const QString& key, const QString& left, QWidget* control)
{
    return insertNextTo(key, left, Qt::Horizontal, control);
}

// Puts the new pane straight after the other one. If their group already runs in the wanted
// direction the pane joins it; otherwise the two get a nested group. The checks come before the
// pane is created, so a refused call changes nothing.
SplitterPane* KeyedSplitter::insertNextTo(const QString& key, const QString& other, Qt::Orientation orientation,
                                          QWidget* control)
{
    SplitterPane* ref = pane(other);
    if (key.isEmpty() || pane(key) || !ref) return nullptr;
    auto* group = qobject_cast<QSplitter*>(ref->parentWidget());
    auto* p = new SplitterPane(key, this);
    if (group->orientation() == orientation) {
        // The two share what the other pane had.
        QList<int> sizes = group->sizes();
        const int at = group->indexOf(ref);
        // With 301 pixels the half is 150: the old pane keeps 151 and the new one gets 150. The
        // sizes were read before the insertion, because inserting a widget makes the splitter
        // share out its space again.
        const int half = sizes.value(at) / 2;
        group->insertWidget(at + 1, p);
        if (at < sizes.size()) {
            sizes[at] -= half;
            sizes.insert(at + 1, half);
            group->setSizes(sizes);
        }
    } else {
        // A new group of the two takes the other pane's place and size.
        const QList<int> sizes = group->sizes();
        const int at = group->indexOf(ref);
        QSplitter* sub = newGroup(orientation);
        group->replaceWidget(at, sub);
        sub->addWidget(ref);
        sub->addWidget(p);
        // Qt hides a widget when its parent changes, so the moved pane has to be shown again.
        ref->show();
        sub->show();
        group->setSizes(sizes);
        const int length = sizes.value(at);
        sub->setSizes({length - length / 2, length / 2});
    }
    p->show();
    if (control) p->setControl(control);
    return p;
}

// Hides the control and makes it a child of this widget, so it survives the pane it came from and
// is deleted with the splitter at the latest, unless it is given another parent.
void KeyedSplitter::park(QWidget* control)
{
    if (!control) return;
    control->hide();
    control->setParent(this);
}

bool KeyedSplitter::removePane(const QString& key)
{
    SplitterPane* p = pane(key);
    if (!p) return false;
    auto* group = qobject_cast<QSplitter*>(p->parentWidget());
    // The control is taken out first, since deleting a widget deletes its children too.
    p->takeControl();
    delete p;
    // The pane must be gone by now, as the group is judged by its remaining count.
    dissolveIfSingle(group);
    return true;
}

// Removes a nested group that no longer divides anything. The root is exempt and may stand empty
// or with a single pane.
void KeyedSplitter::dissolveIfSingle(QSplitter* group)
{
    if (!group || group == m_root || group->count() > 1) return;
    auto* parent = qobject_cast<QSplitter*>(group->parentWidget());
    if (!parent) return;
    const int at = parent->indexOf(group);
    if (group->count() == 0) {
        delete group;
        // With the empty group gone, its parent may itself be left with one entry or none, so the
        // check moves up the tree.
        dissolveIfSingle(parent);
        return;
    }
    // The one left takes the group's place.
    const QList<int> sizes = parent->sizes();
    QWidget* only = group->widget(0);
    parent->replaceWidget(at, only);
    only->show();
    // One widget was exchanged for one, so the old list of sizes still fits, entry for entry.
    parent->setSizes(sizes);
    // The group can go only after its last widget has moved to the parent, or that widget would be
    // deleted with it.
    delete group;
}

Qt::Orientation KeyedSplitter::orientation() const { return m_root->orientation(); }
long KeyedSplitter::twipsWidth() const { return Twips::fromPixels(width()); }
long KeyedSplitter::twipsHeight() const { return Twips::fromPixels(height()); }

bool KeyedSplitter::setPaneSize(SplitterPane* pane, Qt::Orientation orientation, int pixels)
{
    if (!isVisible()) {
        // A newer request replaces the waiting one for the same pane and direction; width and
        // height wait separately. Running backwards keeps the remaining indexes right after a
        // removal.
        for (qsizetype i = m_pending.size() - 1; i >= 0; --i)
            if (m_pending[i].pane == pane && m_pending[i].orientation == orientation) m_pending.removeAt(i);
        m_pending.append({pane, orientation, pixels});
    }
    // Applied at once even while hidden. The result is false when no group around the pane runs in
    // that direction.
    return applyPaneSize(pane, orientation, pixels, false);
}

void KeyedSplitter::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    applyPending();
}

void KeyedSplitter::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Lets the layout give the root group its real size first, so that the waiting sizes are
    // measured against it.
    if (QLayout* l = layout()) l->activate();
    applyPending();
}

void KeyedSplitter::applyPending()
{
    if (!isVisible() || m_pending.isEmpty()) return;
    const QList<PendingSize> pending = m_pending;
    // Emptied before the sizes are applied, so a resize event raised meanwhile finds nothing left
    // to do.
    m_pending.clear();
    for (const PendingSize& p : pending)
        if (p.pane) applyPaneSize(p.pane, p.orientation, p.pixels, true);
}

// Sets the size along one direction by changing the nearest surrounding group that runs that way.
// The group's total stays the same, so what this entry gains or loses is shared among the others.
bool KeyedSplitter::applyPaneSize(SplitterPane* pane, Qt::Orientation orientation, int pixels, bool shareEqually)
{
    QWidget* slot = pane;
    auto* group = qobject_cast<QSplitter*>(slot->parentWidget());
    // For a pane in a vertical group inside a horizontal root, a width can't be set on the pane
    // alone; the slot becomes the whole vertical group, and the panes in it change width together.
    while (group && group->orientation() != orientation) {
        if (group == m_root) return false;
        slot = group;
        group = qobject_cast<QSplitter*>(group->parentWidget());
    }
    if (!group) return false;
    QList<int> sizes = group->sizes();
    const int at = group->indexOf(slot);
    if (at < 0 || at >= sizes.size()) return false;
    long total = 0;
    for (int s : sizes) total += s;
    // A group not laid out yet reports zero sizes. Its own length less the handles is used
    // instead: 600 pixels with three entries and handles of 5 give 590.
    if (total <= 0) {
        total = orientation == Qt::Horizontal ? group->width() : group->height();
        total -= long(group->handleWidth()) * (sizes.size() - 1);
        if (total <= 0) total = pixels;
    }
    const int wanted = int(std::clamp<long>(pixels, 0, total));
    const long rest = total - wanted;
    long others = 0;
    for (int i = 0; i < sizes.size(); ++i)
        if (i != at) others += sizes[i];
    // The others share the rest as they shared it before; what rounding
    // leaves over, or all of it when the others were closed, goes to the
    // next pane (the one before for the last). A size set before the
    // splitter had its place leaves the others equal shares.
    const int neighbour = at + 1 < sizes.size() ? at + 1 : at - 1;
    const bool equal = shareEqually && sizes.size() > 1;
    long given = 0;
    for (int i = 0; i < sizes.size(); ++i) {
        if (i == at) continue;
        // With sizes 100, 200 and 300 and the first set to 300, the other two share 300 in the
        // ratio 200 to 300 and get 120 and 180. With equal shares they would get 150 each.
        sizes[i] = equal ? int(rest / (sizes.size() - 1)) : others > 0 ? int(rest * sizes[i] / others) : 0;
        given += sizes[i];
    }
    // A group with one entry has no neighbour; the index is then -1 and nothing is handed on.
    if (neighbour >= 0) sizes[neighbour] += int(rest - given);
    sizes[at] = wanted;
    group->setSizes(sizes);
    return true;
}

// --- layout file ------------------------------------------------------------

bool KeyedSplitter::SaveLayout(const QString& path) const
{
    SectionFile file;
    file.header.set(QStringLiteral("format"), QString::fromLatin1(kFormat));
    file.header.set(QStringLiteral("version"), QString::fromLatin1(kVersion));
    std::function<void(QSplitter*, int)> write = [&](QSplitter* group, int depth) {
        const QList<int> sizes = group->sizes();
        for (int i = 0; i < group->count(); ++i) {
            QWidget* w = group->widget(i);
            const QString size = QString::number(Twips::fromPixels(sizes.value(i)));
            if (auto* p = qobject_cast<SplitterPane*>(w)) {
                SectionFile::Section& s = file.addSection(QStringLiteral("pane"));
                s.set(QStringLiteral("depth"), QString::number(depth));
                s.set(QStringLiteral("key"), p->key());
                s.set(QStringLiteral("size"), size);
            } else if (auto* sub = qobject_cast<QSplitter*>(w)) {
                SectionFile::Section& s = file.addSection(QStringLiteral("group"));
                s.set(QStringLiteral("depth"), QString::number(depth));
                s.set(QStringLiteral("orientation"), orientationName(sub->orientation()));
                s.set(QStringLiteral("size"), size);
                // The group's section is complete before the recursion adds more sections, and its
                // reference isn't used afterwards.
                write(sub, depth + 1);
            }
        }
    };
    SectionFile::Section& root = file.addSection(QStringLiteral("group"));
    root.set(QStringLiteral("depth"), QStringLiteral("0"));
    root.set(QStringLiteral("orientation"), orientationName(m_root->orientation()));
    write(m_root, 1);
    return file.write(path);
}

// Panes whose keys are in the file are kept as objects and only moved, keys not yet known get new
// panes without a control, and panes the file doesn't name are deleted at the end.
bool KeyedSplitter::LoadLayout(const QString& path)
{
    const auto file = SectionFile::read(path);
    if (!file) return false;
    const std::unique_ptr<Node> root = parseLayout(*file);
    if (!root) return false;

    // Take the panes out, drop the groups, and build the file's groups.
    QHash<QString, SplitterPane*> old;
    for (SplitterPane* p : panes()) {
        old.insert(p->key().toLower(), p);
        p->hide();
        // Moved out of the groups to this widget, because the groups are deleted next and would
        // take their panes with them.
        p->setParent(this);
    }
    // Deleting the root's direct subgroups is enough, since deeper ones are their children.
    for (QSplitter* sub : m_root->findChildren<QSplitter*>(QString(), Qt::FindDirectChildrenOnly)) delete sub;
    m_root->setOrientation(root->orientation);
    std::vector<std::pair<QSplitter*, QList<int>>> sizes;
    std::function<void(QSplitter*, const Node&)> build = [&](QSplitter* group, const Node& node) {
        QList<int> px;
        for (const auto& child : node.children) {
            px << Twips::toPixels(child->size);
            if (child->group) {
                QSplitter* sub = newGroup(child->orientation);
                group->addWidget(sub);
                sub->show();
                build(sub, *child);
            } else {
                SplitterPane* p = old.take(child->key.toLower());
                // take() removes the pane from the table, so what is left there after the build is
                // exactly the panes missing from the file.
                if (!p) p = new SplitterPane(child->key, this);
                group->addWidget(p);
                p->show();
            }
        }
        // Sizes are only collected here and set once the tree is complete and the leftover panes
        // are gone, because adding or deleting entries would make the splitters share out their
        // space anew.
        sizes.emplace_back(group, px);
    };
    build(m_root, *root);
    for (SplitterPane* gone : std::as_const(old)) {
        gone->takeControl();
        delete gone;
    }
    // QSplitter treats the numbers as proportions when they don't add up to its length, so a
    // layout saved from a larger window still fits a smaller one.
    for (auto& [group, px] : sizes) group->setSizes(px);
    m_pending.clear();  // the loaded sizes stand
    return true;
}
