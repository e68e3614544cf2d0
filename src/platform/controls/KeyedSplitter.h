#pragma once
// The keyed splitter: panes known by text keys (found without regard to
// case), side by side or stacked, each hosting one control. A pane can be
// added below or beside another, which makes a stacked or side-by-side
// group of the two where they weren't one already; removing a pane undoes
// such a group. Panes are counted from 0 from left to right and top to
// bottom. The layout (the groups, the keys and the sizes in twips) is saved
// to and loaded from a text file; a damaged file changes nothing.
#include "platform/controls/SplitterPane.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QSplitter;

class KeyedSplitter : public QWidget {
    Q_OBJECT
public:
    explicit KeyedSplitter(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);
    explicit KeyedSplitter(QWidget* parent) : KeyedSplitter(Qt::Horizontal, parent) {}

    int count() const;
    SplitterPane* pane(int index) const;          // nullptr out of range
    SplitterPane* pane(const QString& key) const;  // nullptr when missing
    int indexOf(const QString& key) const;         // -1 when missing
    QList<SplitterPane*> panes() const;

    // Appends a pane to the outermost group; nullptr when the key is taken
    // or empty.
    SplitterPane* addPane(const QString& key, QWidget* control = nullptr);
    // Adds a pane right after another one, below it or to its right;
    // nullptr when the key is taken or empty or the other pane is missing.
    SplitterPane* addPaneBelow(const QString& key, const QString& above, QWidget* control = nullptr);
    SplitterPane* addPaneRight(const QString& key, const QString& left, QWidget* control = nullptr);
    // Removes a pane; its control stays with the splitter, hidden. False
    // when there is no such pane.
    bool removePane(const QString& key);

    Qt::Orientation orientation() const;
    long twipsWidth() const;
    long twipsHeight() const;

    bool SaveLayout(const QString& path) const;
    // False, with nothing changed, when the file can't be read or is damaged.
    bool LoadLayout(const QString& path);

    // Parks a control that left its pane.
    void park(QWidget* control);

signals:
    // The user moved a divider between panes.
    void paneResized();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class SplitterPane;
    QSplitter* newGroup(Qt::Orientation orientation);
    SplitterPane* insertNextTo(const QString& key, const QString& other, Qt::Orientation orientation,
                               QWidget* control);
    bool setPaneSize(SplitterPane* pane, Qt::Orientation orientation, int pixels);
    bool applyPaneSize(SplitterPane* pane, Qt::Orientation orientation, int pixels, bool shareEqually);
    void applyPending();
    void collectPanes(QSplitter* group, QList<SplitterPane*>& out) const;
    void dissolveIfSingle(QSplitter* group);

    QSplitter* m_root;
    // Sizes set before the splitter was shown, applied again once it has
    // its place (a splitter not laid out yet has no room to share).
    struct PendingSize {
        QPointer<SplitterPane> pane;
        Qt::Orientation orientation;
        int pixels;
    };
    QList<PendingSize> m_pending;
};
