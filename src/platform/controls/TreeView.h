#pragma once
// A tree view whose nodes are found by text keys, with pictures from an
// image list named by key (a picture for the node and one while it is
// selected). Keys are unique and compared without regard to case.
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTreeWidget>
#include <vector>

#include "platform/controls/ImageList.h"

class TreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TreeView(QWidget* parent = nullptr);

    // The image list the nodes' picture keys refer to (not owned).
    void setImageList(ImageList* images);
    ImageList* imageList() const { return m_images; }

    // Adds a node under the node keyed parentKey (top level when empty).
    // Returns the node, or nullptr (and nothing added) when the key is
    // already used, the parent doesn't exist, or a picture key is not in
    // the image list. An empty key adds a node that can't be found by key.
    QTreeWidgetItem* Add(const QString& parentKey, const QString& key, const QString& text,
                         const QString& image = QString(), const QString& selectedImage = QString());
    // Removes a node and everything under it; false when there is no such key.
    bool Remove(const QString& key);
    // Removes every node.
    void Clear();

    QTreeWidgetItem* node(const QString& key) const;   // nullptr when missing
    bool contains(const QString& key) const { return node(key) != nullptr; }
    QString key(const QTreeWidgetItem* node) const;
    QTreeWidgetItem* parentNode(const QTreeWidgetItem* node) const;
    QString parentKey(const QString& key) const;
    QString text(const QString& key) const;
    void setText(const QString& key, const QString& text);
    bool Expanded(const QString& key) const;
    void setExpanded(const QString& key, bool expanded);
    // Every node of the tree, at any depth.
    int count() const { return int(m_order.size()); }
    // The n-th node added (1 first) among the nodes still in the tree.
    QTreeWidgetItem* nodeAt(int n) const;
    // The key of the selected node, or empty text.
    QString selectedKey() const;
    void selectNode(const QString& key);

signals:
    // A node was clicked, or chosen with the keyboard.
    void nodeClicked(const QString& key);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    static QString lookupKey(const QString& key) { return key.toLower(); }
    void showPictures(QTreeWidgetItem* item, bool selected);
    void forget(QTreeWidgetItem* item, QSet<QTreeWidgetItem*>& gone);

    QPointer<ImageList> m_images;
    QHash<QString, QTreeWidgetItem*> m_byKey;
    std::vector<QTreeWidgetItem*> m_order;   // in the order added
    QTreeWidgetItem* m_shownSelected = nullptr;
};
