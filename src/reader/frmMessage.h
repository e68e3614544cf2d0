#pragma once
// "Quick Info Window": shows a look-up's answer (plain text, or RTF for the
// Greek lexicon) in rtfMessage, with the small reading-window tool bar
// ("Copy", "Print", "email", "Exit"). Its caller loads it, fills
// rtfMessage and shows it modally (through the modal runner). The window
// keeps its place and size in section "options" ("mMainLeft", "mMainTop",
// "mMainWidth", "mMainHeight", twips), restored when it loads and saved
// when it closes.
#include <QString>
#include <QWidget>
#include <memory>

class CommonDialog;
class ImageList;
class QAction;
class QToolBar;
class RichTextBox;
class StatusBar;

class frmMessage : public QWidget {
    Q_OBJECT
public:
    explicit frmMessage(QWidget* owner = nullptr);
    ~frmMessage() override;

    RichTextBox* rtfMessage;
    QToolBar* Toolbar;
    StatusBar* status;
    CommonDialog* common;
    ImageList* imlToolbarIcons;

    // The design size in twips.
    static constexpr long kDesignWidth = 7560;
    static constexpr long kDesignHeight = 5430;

    // The tool-bar button of a key (compared exactly), or null.
    QAction* button(const QString& key) const;

public slots:
    // Sets rtfMessage's font and places the window from its settings (the
    // constructor runs it).
    void Form_Load();
    // rtfMessage follows the window: 200 twips narrower and 1200 twips
    // lower, never below zero.
    void Form_Resize();
    // Saves the placement unless the window is minimised or maximised:
    // Left and Top only above 100, Width and Height only above 1000.
    void Form_Unload();
    // "Copy", "Print", "email" and "Exit", compared exactly.
    void Toolbar_ButtonClick(const QString& key);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void addButton(const QString& key, const QString& toolTip, const QString& imageKey);
    void printSelection();

    std::unique_ptr<CommonDialog> m_common;
};
