#pragma once
// The reader: the book tree on the left, the verse pane and below it the
// optional notes pane, one tool-bar control carrying the menus, tool bars,
// popup menus and the Bible list, and a status bar. There is one main
// window (gMainForm); closing it ends the program.
//
// Other windows write into rtfMain and rtfNote and use toolbar; the public
// operations below are what the dispatcher and the command classes run.
#include <QMainWindow>
#include <QString>
#include <memory>

class ActiveToolBar;
class CommonDialog;
class ImageList;
class KeyedSplitter;
class LoadedWindows;
class RichTextBox;
class StatusBar;
class Tool;
class TreeView;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // ---- controls --------------------------------------------------------
    KeyedSplitter* splitter;     // panes "tree", "verse" and "note"
    TreeView* tree;              // the book tree
    RichTextBox* rtfMain;        // the verse pane
    RichTextBox* rtfNote;        // the notes pane
    ActiveToolBar* toolbar;      // every menu, tool bar, popup and the Bible list
    StatusBar* sbStatusBar;      // panel 1 the status text, 2 the date, 3 the time
    CommonDialog* dlgCommonDialog;
    ImageList* imlTree;

    // ---- public operations -----------------------------------------------
    // Right-click look-ups of the verse pane's selection (or chapter).
    void PopupEastons();
    void PopupWordsDictionary();
    void PopupNames();
    void PopupCommentary();
    void PopupGreekLexicon();
    // Moves by verse, chapter and book.
    void VPrevious();
    void VNext();
    void CNext();
    void CPrevious();
    void BPrevious();
    void BNext();
    // Fills the book tree.
    void PopulateControls();
    // Save, print, font and colour of the verse pane.
    void SaveVerses();
    void PrintVerses();
    void FontStyle();
    void FontColor();
    // The verse highlighter.
    void HighlightTillEndofVerse();
    void HighLighter();
    // The tool-bar control's Enabled off and at once on again.
    void SetFocusBack();

    // ---- life cycle (the window's events call these) ---------------------
    void Form_Load();      // once, by the start-up
    void Form_Activate();  // every activation
    void Form_GotFocus();
    // The exit sequence; it runs once, however the window is closed. False
    // when another window refused to close (the notes manager keeping notes
    // it could not save): the program then goes on, the main window open.
    bool Form_Unload();
    bool isUnloaded() const { return m_unloaded; }

    // ---- event handlers ----------------------------------------------------
    // Every tool's click: dispatches on its ID, compared exactly.
    void RunToolCommand(Tool* tool);
    void RunToolCommand(const QString& id);
    // The drop-down arrow of a drop-down button (acts for the highlighter).
    void ShowHighlightColourMenu(Tool* tool, int x, int y);
    // The user's choice in a combo tool (acts for the Bible list).
    void ChangeBibleFromCombo(Tool* tool);
    // A click on a node of the book tree.
    void tree_NodeClick(const QString& key);
    // A mouse-up on the verse pane: any button but the left one selects the
    // word at the caret (unless text is selected) and pops up the look-ups.
    void rtfMain_MouseUp(Qt::MouseButton button, const QPoint& globalPos);

    // The verse pane gets a page; the notes pane its notes where asked.
    void showPage(const QString& rtf, bool withNotes);
    // The tool-bar layout file as written: "main.txt" in the user's data
    // folder (read from there, or from the program folder where a user put one).
    static QString layoutFile();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void SearchVerses();
    void OpenNewBible();
    void ViewNotesWithVerses();
    void ViewNotesOff();
    void ViewNotesInPreviewPane();
    void SaveSplitterSizes();

    void removeNotesPane();
    void reshowFromVerseBefore();
    void openWindow(const QString& id, int how, bool thenSetFocusBack);
    void showHelp();
    bool runToolAction(const QString& id);

    std::unique_ptr<CommonDialog> m_dialog;
    std::unique_ptr<LoadedWindows> m_loaded;
    bool m_unloaded = false;
    bool m_activating = false;
};
