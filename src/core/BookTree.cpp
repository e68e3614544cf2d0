/*
 * Builds the whole tree in one pass, each parent before its children because a child names its
 * parent by key. Book names and chapter counts come from the global tables, which
 * InitializeGlobals must have filled first.
 */
#include "core/BookTree.h"

#include "core/Globals.h"
#include "platform/controls/TreeView.h"

void FillBookTree(TreeView* tree)
{
    if (!tree) return;
    const bool updates = tree->updatesEnabled();
    tree->setUpdatesEnabled(false);

    // A node that can't be added is left out; the fill goes on.
    int added = 0;
    QTreeWidgetItem* toExpand = nullptr;
    auto add = [&](const QString& parent, const QString& key, const QString& text, const char* image,
                   const char* selected) {
        QTreeWidgetItem* node = tree->Add(parent, key, text, QLatin1String(image), QLatin1String(selected));
        // With all nodes added, the Old Testament takes 1 + 39 + 929 = 969 of them, so the 970th
        // is the New Testament's root. The number depends on the chapter table and on the order of
        // the fill.
        if (node && ++added == 970) toExpand = node;
    };
    auto testament = [&](const char* root, const char* caption, int firstBook, int lastBook, const char* closed,
                         const char* open) {
        const QString rootKey = QLatin1String(root);
        add(QString(), rootKey, QLatin1String(caption), closed, open);
        for (int b = firstBook; b <= lastBook; ++b) {
            const QString bookKey = QLatin1Char('X') + QString::number(b);
            add(rootKey, bookKey, gBookNames[b], closed, open);
            const QString prefix = QString::number(b) + QLatin1Char(':');
            for (int c = 1; c <= gChapterCounts[b]; ++c)
                add(bookKey, prefix + QString::number(c), QString::number(c), "Chapter", "");
        }
    };
    testament("Root1", "Old Testament", 1, 39, "GreenClosed", "GreenOpen");
    testament("Root2", "New Testament", 40, 66, "RedClosed", "RedOpen");

    if (toExpand) toExpand->setExpanded(true);
    // Puts back the caller's state, which may have been off.
    tree->setUpdatesEnabled(updates);
}
