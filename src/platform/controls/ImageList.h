#pragma once
// An image list: pictures kept under text keys (found without regard to
// case), as the tree views and tool bars use them. The program's own images
// (book and chapter pictures for the trees, one pictogram for each tool-bar
// button) are drawn as SVG files in the platform's resources and can be put
// into a list by name.
#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

class ImageList : public QObject {
    Q_OBJECT
public:
    explicit ImageList(QObject* parent = nullptr);

    // Adds an image under a key, or replaces the image of a key already held
    // (the key keeps its place and its first spelling).
    void add(const QString& key, const QIcon& icon);
    // Adds the program's own image of that name under the same key; false
    // (and nothing added) when the program has no image of that name.
    bool addProgramImage(const QString& name);
    // The tree images "GreenClosed", "GreenOpen", "RedClosed", "RedOpen" and
    // "Chapter" (closed and open books: green the Old Testament, red the New).
    void addTreeImages();

    bool contains(const QString& key) const;
    // The image of a key; a null icon when the key is missing.
    QIcon icon(const QString& key) const;
    // The image drawn at a size (the list's image size when none is given);
    // a null pixmap when the key is missing.
    QPixmap pixmap(const QString& key, const QSize& size = QSize()) const;
    int count() const { return int(m_items.size()); }
    QStringList keys() const;  // in the order added
    bool remove(const QString& key);
    void clear();

    QSize imageSize() const { return m_size; }
    void setImageSize(const QSize& size) { m_size = size; }

    // The program's own images by name (found without regard to case): a
    // null icon when there is no such image.
    static QIcon programImage(const QString& name);
    static QStringList programImageNames();
    static QStringList treeImageKeys();

private:
    int indexOf(const QString& key) const;
    struct Item {
        QString key;
        QIcon icon;
    };
    std::vector<Item> m_items;
    QSize m_size{16, 16};
};
