#pragma once
// The reader's side of the start-up: the splash window and the one main
// window, as the start-up sequence (Main) works with them. The executable
// installs one instance; it owns both windows.
#include "core/StartupWindows.h"

#include <memory>

class frmMain;
class frmSplash;

class ReaderStartup : public StartupWindows {
public:
    ReaderStartup();
    ~ReaderStartup() override;

    void showSplash() override;
    void unloadSplash() override;
    void createMainWindow() override;
    void maximiseMainWindow() override;
    void placeMainWindow(double left, double top, double width, double height) override;
    void setMainCaption(const QString& caption) override;
    void setVerseRTF(const QString& rtf) override;
    void setNoteRTF(const QString& rtf) override;
    void showMainWindow() override;
    void toggleToolbar() override;
    void clearBibleList() override;
    void addBibleToList(int position, const QString& name) override;
    void selectBibleInList(int position) override;
    double splitterHeight() const override;
    double splitterWidth() const override;
    void setVersePaneHeight(double twips) override;
    void setTreePaneWidth(double twips) override;
    void checkTool(const QString& key) override;
    void showBibleChooser() override;
    void showAddOns() override;

    frmMain* mainWindow() const { return m_main.get(); }
    frmSplash* splash() const { return m_splash.get(); }

private:
    std::unique_ptr<frmSplash> m_splash;
    std::unique_ptr<frmMain> m_main;
};
