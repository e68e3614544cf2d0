#pragma once
// "Compare Two Bibles": the same passage of two installed Bibles side by
// side, following the main window's chapter on every activation, with a
// book tree, a choice of Bible per pane and a find that shows 40 verses
// from the next hit of the top Bible in both panes, the hits marked.
#include "texts/objCompare.h"

#include <QDialog>
#include <QVector>
#include <memory>

class CommonDialog;
class ImageList;
class KeyedSplitter;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolBar;
class RichTextBox;
class StatusBar;
class TreeView;
class WindowActivation;

class frmCompare : public QDialog {
    Q_OBJECT
public:
    explicit frmCompare(QWidget* owner = nullptr);
    ~frmCompare() override;

    QToolBar* Toolbar1;
    QFrame* fraTools;
    QLineEdit* txtFind;
    QPushButton* cmdFind;
    QVector<QRadioButton*> optSearch;  // 0 "Search Up", 1 "Search Down"
    QLabel* Label1;
    QLabel* Label2;
    QComboBox* cboTop;
    QComboBox* cboBottom;
    KeyedSplitter* splitter;
    TreeView* Tree;
    ImageList* imlTree;
    RichTextBox* rtfTop;
    RichTextBox* rtfBottom;
    StatusBar* StatusBar1;
    std::unique_ptr<CommonDialog> common;

    // The stores behind the top and bottom panes.
    std::unique_ptr<objCompare> rsTopBible;
    std::unique_ptr<objCompare> rsBottomBible;
    // True from the start of loading until the end of the first activation.
    bool Loading = false;

    // Which: 1 the top pane, 2 the bottom pane, 3 both; each shows its
    // store's result set from the current row on.
    void PopulateTexts(const QVariant& book, const QVariant& chapter, const QVariant& Verse, qint32 Which,
                       const HitMarker& marker = HitMarker());
    void DrawControls();
    // The installed Bible each list shows (its entry in gBibleFileNames).
    int topBible() const;
    int bottomBible() const;
    static QString splitterFile();

public slots:
    void Form_Activate();
    void cboTop_Click();
    void cboBottom_Click();
    void Tree_NodeClick(const QString& key);
    void cmdFind_Click();
    void Toolbar1_ButtonClick(const QString& key);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void reject() override {}  // Esc doesn't close the window

private:
    void Form_Load();
    void Form_Unload();
    void changeBible(bool top);
    void printSelections();
    void showError(const DbError& error);
    QString chapterSql() const;

    WindowActivation* m_activation = nullptr;
    int m_topEntry = -1;
    int m_bottomEntry = -1;
    bool m_unloaded = false;
    bool m_layoutLoaded = false;
    bool m_panesSized = false;
};
