#pragma once
// "Bookmark and Topic Organizer - Just Drag and Drop!": the books and
// chapters (treeSelect), the verses of a chapter (lstOrganize) and the
// user's topic groups with their bookmarks (treeOrganize) side by side in
// one splitter. A verse dragged from the list onto a group (or onto one of
// its bookmarks) becomes a bookmark of that group; Go To shows a
// bookmark's verse in the main window.
//
// Keys: a group node is its GroupID followed by "R", a bookmark node its
// bookmarkID followed by "C", a list item the verse's ID followed by "x".
// The bookmarks live in "utils.mdb" (BookmarkStore); every change is saved
// when it is made.
//
// The window loads in its constructor; when that fails (utils.mdb missing,
// unreadable, read-only or locked) it has said so and loaded() is false:
// the window must then be released without being shown.
#include "study/BookmarkStore.h"
#include "study/frmOrganizeAdGroup.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class ImageList;
class KeyedSplitter;
class ListView;
class QMimeData;
class QPushButton;
class QTreeWidgetItem;
class StatusBar;
class TreeView;
class objDatabase;

class frmOrganize : public QWidget {
    Q_OBJECT
public:
    explicit frmOrganize(QWidget* owner = nullptr);
    ~frmOrganize() override;

    bool loaded() const { return m_loaded; }

    KeyedSplitter* splitter;
    TreeView* treeSelect;
    ListView* lstOrganize;
    TreeView* treeOrganize;
    QPushButton* cmdGo;
    QPushButton* cmdAdd;
    QPushButton* cmdEdit;
    QPushButton* cmdDelete;
    QPushButton* cmdExit;
    StatusBar* status;
    ImageList* imlTree;

    // Opens the private Bible store on the main window's Bible and
    // "utils.mdb"; on failure the message (and, for a missing or unreadable
    // file, the home-page offer) and false.
    bool OpenDatabase();
    // Reopens both bookmark result sets.
    void PopulateRS();
    // Rebuilds the group tree and fills the list with the main window's
    // verses; expands the group RootKey ("" for none).
    void PopulateControls(const QString& RootKey);
    // Adds a group, then refreshes the tree.
    void AddGroup(const QString& GroupName);

    // The node shown as the drop target while a verse is dragged over the
    // group tree; empty when none.
    QString DropHighlightKey() const { return m_dropTarget; }
    // The "Add a group" window while it is open.
    frmOrganizeAdGroup* addGroupWindow() const { return m_addGroup; }
    // The file the layout of the panes is kept in.
    static QString layoutFile();

public slots:
    void treeSelect_NodeClick(const QString& key);
    void cmdGo_Click();
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdExit_Click();
    // The end of a label edit of the node `key`; false when the edit was
    // cancelled (an empty label).
    bool treeOrganize_AfterLabelEdit(const QString& key, const QString& NewString);
    // A drop on the group tree at pos (viewport coordinates).
    void treeOrganize_DragDrop(const QMimeData* data, const QPoint& pos);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void placeWindow();
    void layOut();
    void fillVerseList(objDatabase& db);
    bool isOwnVerseDrag(const QMimeData* data) const;
    void setDropTarget(QTreeWidgetItem* node);
    void saveFailed(const DbError& error);
    void startDrag();
    void labelChanged(QTreeWidgetItem* item);

    std::unique_ptr<objDatabase> OrganizerDatabase;
    BookmarkStore m_store;
    bool m_loaded = false;
    bool m_designedPanes = true;
    QString m_dropTarget;
    QPointer<frmOrganizeAdGroup> m_addGroup;

    // The drag of a list item: where the left button went down.
    QPoint m_pressPos;
    bool m_pressed = false;

    // The label being edited.
    QTreeWidgetItem* m_editedItem = nullptr;
    QString m_editedKey;
    QString m_oldLabel;
};
