#pragma once
// What the start-up sequence does with the windows of the reader: the splash
// window and the one main window. The reader module implements it and the
// executable installs it before calling Main; the start-up itself lives here
// so that its order is in one place. Sizes and positions are twips.
#include <QString>

class StartupWindows {
public:
    virtual ~StartupWindows() = default;

    // The splash window: shown without waiting and painted at once; unloaded.
    virtual void showSplash() = 0;
    virtual void unloadSplash() = 0;

    // gMainForm = a new main window; its load step runs.
    virtual void createMainWindow() = 0;
    virtual void maximiseMainWindow() = 0;
    // Normal window state at that rectangle.
    virtual void placeMainWindow(double left, double top, double width, double height) = 0;
    virtual void setMainCaption(const QString& caption) = 0;
    virtual void setVerseRTF(const QString& rtf) = 0;
    virtual void setNoteRTF(const QString& rtf) = 0;
    // Shown without waiting; its activation step runs.
    virtual void showMainWindow() = 0;
    // The tool-bar control's Enabled set to False and at once back to True.
    virtual void toggleToolbar() = 0;

    // The Bible list of the tool bar ("ID_OpenBible"). A selection made here
    // does not run the list's Bible-changing handler; a position the list
    // doesn't hold leaves the selection unset.
    virtual void clearBibleList() = 0;
    virtual void addBibleToList(int position, const QString& name) = 0;
    virtual void selectBibleInList(int position) = 0;

    virtual double splitterHeight() const = 0;
    virtual double splitterWidth() const = 0;
    virtual void setVersePaneHeight(double twips) = 0;
    virtual void setTreePaneWidth(double twips) = 0;
    // Marks a tool of the tool bar as checked (its key compared without
    // regard to case).
    virtual void checkTool(const QString& key) = 0;

    // What the user is offered when no Bible could be opened: the Bible
    // chooser, and the window that adds Bibles and tools.
    virtual void showBibleChooser() {}
    virtual void showAddOns() {}

    // The windows Main works with; null until installed.
    static StartupWindows* installed();
    static void install(StartupWindows* windows);
};
