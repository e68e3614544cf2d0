#pragma once
// "Greek New Testament": one chapter of the Greek text beside the same
// passage of the Bible open in the main window, a tree of the New
// Testament's books and chapters, a search of the Greek text, and export,
// print and copy of what it shows.
//
// Every activation (the first showing, or a return from another of the
// program's windows) shows chapter 1 of the main window's book (Matthew for
// the Old Testament); showing a chapter moves the main window's Bible
// (gDatabase) to its first verse without redrawing the main window.
#include <QString>
#include <QWidget>
#include <memory>

class CommonDialog;
class GreekLineEdit;
class ImageList;
class KeyedSplitter;
class QAction;
class QGroupBox;
class QPushButton;
class QToolBar;
class RichTextBox;
class StatusBar;
class TreeView;
class objGreek;

class frmGreek : public QWidget {
    Q_OBJECT
public:
    // Loads the window (font installation, the store on "greek.mdb", the tree
    // and the saved layout). When the file is missing or can't be read it
    // says so and gives up: gaveUp() is then true and the window must not be
    // shown.
    explicit frmGreek(QWidget* owner = nullptr);
    ~frmGreek() override;

    // The window for the main window's tool, or null when it gave up.
    static frmGreek* create(QWidget* owner);
    bool gaveUp() const { return m_gaveUp; }

    std::unique_ptr<objGreek> greek;

    KeyedSplitter* splitter;
    TreeView* tree;
    ImageList* imlTree;
    RichTextBox* rtfMain;
    RichTextBox* rtfNormal;
    QGroupBox* fraTools;
    GreekLineEdit* txtFind;
    QPushButton* cmdFind;
    QToolBar* Toolbar1;
    ImageList* imlToolbarIcons;
    CommonDialog* common;
    StatusBar* StatusBar1;

    // Toolbar1's button of a key ("Save", "Print", "Copy", "Paste", "Delete").
    QAction* button(const QString& key) const;

    // The store's current chapter into both panes, and the caption.
    void PopulateTexts();
    // The tree of books 40-66 and their chapters, then the saved placement.
    void PopulateTree();
    // The one-time font installation (see GreekFontInstaller).
    void InstallGreekFont();

public slots:
    void Form_Activate();
    void tree_NodeClick(const QString& key);
    void cmdFind_Click();
    void Toolbar1_ButtonClick(const QString& key);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void giveUp();
    // Marks every occurrence of the text in the Greek verses of the RTF.
    static QString markHits(const QString& rtf, const QString& text);
    // Selects the text in the Greek of the pane's line `line` (0 first).
    void selectHit(int line, const QString& text);

    std::unique_ptr<CommonDialog> m_common;
    bool m_gaveUp = false;
    bool m_unloaded = false;
};
