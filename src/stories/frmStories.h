#pragma once
// "Story Browser and Comparison Tool": a tree of gospel story groups, and
// for the chosen story one page with its title and its passages from
// Matthew, Mark, Luke and John in the Bible chosen in the list; a search of
// the story titles; a second tab with the Internet options. Its data comes
// from objStories, which the window creates when it loads.
#include <QString>
#include <QWidget>
#include <memory>

class ImageList;
class KeyedSplitter;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidgetItem;
class StatusBar;
class StoryBrowser;
class TreeView;
class WindowActivation;
class objStories;

class frmStories : public QWidget {
    Q_OBJECT
public:
    explicit frmStories(QWidget* owner = nullptr);
    ~frmStories() override;

    // Creates the window as the main window's tool does; null (with the
    // Bible chooser shown) when it gave up while loading: no stories file,
    // or no Bible beside it.
    static frmStories* create(QWidget* owner);

    // The settings section (the window's caption).
    static QString section();

    QTabWidget* tabStories;
    QComboBox* cboBibles;
    QLineEdit* txtFind;
    QPushButton* cmdFind;
    KeyedSplitter* splitter;
    TreeView* tree;
    StoryBrowser* wb;
    ImageList* imlTree;
    QGroupBox* fraInternet;
    QCheckBox* chkInternet;
    QCheckBox* chkBanner;
    StatusBar* sbStatus;

    QString BannerHTML;
    qint16 BannerPage = 0;
    qint16 BannerPageCount = 0;

    objStories* store() const { return m_store.get(); }
    WindowActivation* activation() const { return m_activation; }
    // True once the window closed itself while loading.
    bool closedWhileLoading() const { return m_closedWhileLoading; }

    // Builds and shows the page of the story selected in the tree in the
    // Bible selected in the list; the arguments are not used.
    void ShowStory(const QString& TreeTag = QString(), qint16 cboBibleIndex = 0);

public slots:
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void Form_Unload();
    void cboBibles_Click();
    void cmdFind_Click();
    void tree_NodeClick(QTreeWidgetItem* node);
    void tabStories_Click(int tab);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FindStoryTitle(const QString& text);
    void PrepareBanner();
    // The user chose a Bible or a story: the choice is kept at once, so a
    // return to the window shows it again.
    void rememberChoice();
    // The node's 1-based place in the order the nodes were added (0: none).
    int nodeIndex(QTreeWidgetItem* node) const;
    int bibleCount() const;
    void selectBibleQuietly(int index);
    void selectNodeQuietly(QTreeWidgetItem* node);
    void closeForChooser();

    std::unique_ptr<objStories> m_store;
    WindowActivation* m_activation = nullptr;
    QString m_fontName;
    QString m_fontSize;
    bool m_loading = false;
    bool m_closedWhileLoading = false;
    bool m_unloaded = false;
};
