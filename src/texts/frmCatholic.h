#pragma once
// "The Apocrypha": the reader and search window of the Apocrypha add-on.
// One result pane beside a tree of the fifteen books and their chapters,
// filled from the book list or the tree (a chapter), from a one-word find
// that steps from hit to hit with the ten most recent words, or from a
// query of up to three terms joined by AND or OR.
#include "texts/objCatholic.h"

#include <QDialog>
#include <QVector>
#include <memory>

class CommonDialog;
class ImageList;
class KeyedSplitter;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolBar;
class RichTextBox;
class StatusBar;
class TreeView;

class frmCatholic : public QDialog {
    Q_OBJECT
public:
    explicit frmCatholic(QWidget* owner = nullptr);
    ~frmCatholic() override;

    // For the registry: the window, or null when it gave up while loading
    // (the add-on missing or its file unreadable); then it wrote nothing.
    static frmCatholic* create(QWidget* owner);
    // True once loading has completed.
    bool isLoaded() const { return m_loaded; }

    QToolBar* Toolbar1;
    QGroupBox* farFind;
    QComboBox* cboBook;
    QComboBox* cboSearch;
    QVector<QRadioButton*> optDirection;  // 0 "Search Down", 1 "Search Up"
    QPushButton* cmdSimpleFind;
    QGroupBox* Frame1;
    QVector<QLineEdit*> txtQuery;         // 0-2
    QVector<QComboBox*> cboAndOr;         // 0-1
    QPushButton* cmdFind;
    QPushButton* cmdClear;
    QPushButton* cmdClose;
    KeyedSplitter* splitter;
    TreeView* tree;
    ImageList* imlTree;
    RichTextBox* rtfQuery;
    StatusBar* sbStatus;
    std::unique_ptr<CommonDialog> common;

    std::unique_ptr<objCatholic> store;

    void PopulateControls();
    void PopulateSearchCombo(const QString& Search);
    void DocboSearchPopulate();
    // The tag of a tree node (book or chapter number); 0 for none.
    int nodeTag(const QString& key) const;
    static QString splitterFile();

public slots:
    void cboBook_Click();
    void tree_NodeClick(const QString& key);
    void cmdSimpleFind_Click();
    void cmdFind_Click();
    void cmdClear_Click();
    void cmdClose_Click();
    void Toolbar1_ButtonClick(const QString& key);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void reject() override { close(); }  // Esc: cmdClose is the cancel button

private:
    void Form_Load();
    void Form_Unload();
    void setStatus(const QString& text);
    void showPane(const QString& rtf);

    bool m_loaded = false;
    bool m_unloaded = false;
    bool m_layoutLoaded = false;
    bool m_panesSized = false;
};
