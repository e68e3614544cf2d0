#pragma once
// "Bible Commentary - (Matthew Henry Concise Version)": the commentary of
// one chapter beside that chapter's verses. Every activation follows the
// reader: it shows the commentary of the main window's current chapter.
// The book tree picks another chapter; the search walks forward through
// the commentary texts from the one shown and wraps to the start.
#include <QWidget>
#include <memory>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class BibleVerses;
class CommonDialog;
class ImageList;
class KeyedSplitter;
class ReadingToolBar;
class RichTextBox;
class StatusBar;
class TreeView;
class WindowActivation;
class objCommentary;
class objDatabase;

class frmComment : public QWidget {
    Q_OBJECT
public:
    explicit frmComment(QWidget* owner = nullptr);
    ~frmComment() override;

    bool gaveUp() const { return m_gaveUp; }

    // The commentary store, the window's own connection to the reader's
    // Bible and its own verse formatter (the last two made anew on every
    // activation).
    std::unique_ptr<objCommentary> Comment;
    std::unique_ptr<objDatabase> rsMainComment;
    std::unique_ptr<BibleVerses> VerseTextComment;

    KeyedSplitter* splitter;
    TreeView* Tree;
    ImageList* imlTree;
    RichTextBox* rtfVerses;
    RichTextBox* rtfMain;
    QGroupBox* fraTools;
    QLineEdit* txtFind;
    QPushButton* cmdFind;
    QRadioButton* optSearch[2];
    ReadingToolBar* Toolbar1;
    StatusBar* StatusBar1;
    CommonDialog* common;

    // The splitter's layout file as written: "comment.txt" in the user's data
    // folder (read from there, or from the program folder where a user put one).
    static QString layoutFile();

public slots:
    void Form_Activate();
    void Tree_NodeClick(const QString& key);
    void cmdFind_Click();
    void Toolbar1_ButtonClick(const QString& key);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void giveUp();
    // The store's current commentary with its verses and the caption.
    void ShowChapter();
    void showChapterOf(const QString& book, const QString& chapter);

    WindowActivation* m_activation = nullptr;
    bool m_gaveUp = false;
};
