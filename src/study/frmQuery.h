#pragma once
// "List Verses Matching Conditions (Query)": lists every verse of the open
// Bible that matches up to three terms joined by AND or OR, within a part of
// the Bible; a click previews a verse with its context, a double-click shows
// it in the main window and closes the query window. The query can be saved
// to and loaded from a ".qry" file; the preview can be exported, printed,
// e-mailed, copied and pasted.
//
// The window keeps its own objDatabase on the main window's Bible, so the
// reader's position doesn't move while the user searches. Its terms, joins
// and scope are put back from section "query" on every activation (a first
// showing or a return from another of the program's windows) and saved
// when it closes, however it is closed.
#include <QVector>
#include <QWidget>
#include <memory>

class CommonDialog;
class KeyedSplitter;
class ListView;
class QAction;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolBar;
class QTreeWidgetItem;
class RichTextBox;
class SavedQuery;
class StatusBar;
class objDatabase;

class frmQuery : public QWidget {
    Q_OBJECT
public:
    // The window has no owner, so that returning from it to the main window
    // is an activation of the main window.
    explicit frmQuery(QWidget* parent = nullptr);
    ~frmQuery() override;

    static const QString kCaption;

    // ---- controls ----------------------------------------------------------
    QToolBar* Toolbar1;  // actions by key (objectName): Open, Save, Print, email, Copy, Paste, Exit
    QGroupBox* farFind;
    QVector<QRadioButton*> optSearch;  // "Old", "New", "Both Testaments", "Only This Book"
    QComboBox* cboBook;
    QGroupBox* Frame1;
    QVector<QLineEdit*> txtQuery;  // terms 1-3 (objectName "txtQuery", property "Index")
    QVector<QComboBox*> cboAndOr;  // "AND", "OR" left of terms 2 and 3
    QPushButton* cmdFind;
    QPushButton* cmdClear;
    QPushButton* cmdClose;
    KeyedSplitter* splitter;  // pane 0 the list, pane 1 the preview
    ListView* lstQuery;
    RichTextBox* rtfQuery;
    StatusBar* sbStatus;
    CommonDialog* common;

    // The window's own Bible connection.
    objDatabase* QueryDatabase() const { return m_queryDatabase.get(); }

    // The SQL statement of the current terms, joins and scope. Shows the
    // hourglass pointer, which the caller restores.
    QString GetSQL();
    void OpenVerses();
    void SaveVerses();
    void PrintVerses();
    bool isUnloaded() const { return m_unloaded; }

public slots:
    void Form_Activate();
    void cmdFind_Click();
    void cmdClear_Click();
    void cmdClose_Click();
    void cboBook_Click();
    void lstQuery_ItemClick(QTreeWidgetItem* item);
    void lstQuery_DblClick();
    void Toolbar1_ButtonClick(const QString& key);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    int scopeIndex() const;
    void setJoin(int which, int index);
    void loadQueryFile(const QString& path);
    void sendKeys(int key);
    QString layoutPath() const;

    std::unique_ptr<objDatabase> m_queryDatabase;
    bool m_unloaded = false;
};
