#pragma once
// Keeps the program's windows in the order they were first shown, so that
// the main window can unload every other window, the newest first, when it
// closes. It watches the application for windows being shown while it
// lives.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

class LoadedWindows : public QObject {
    Q_OBJECT
public:
    explicit LoadedWindows(QObject* parent = nullptr);
    ~LoadedWindows() override;

    // Windows still loaded, oldest first.
    std::vector<QWidget*> windows() const;
    // Records a window that was created but not yet shown.
    void add(QWidget* window);
    // Closes every loaded window but `keep`, the most recently loaded first
    // (each runs its own closing steps); windows that nobody owns and that
    // don't delete themselves are deleted. A window that refuses to close
    // (the notes manager whose notes could not be saved) stops it there:
    // false, and that window and the older ones stay open.
    bool unloadAllExcept(QWidget* keep);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QPointer<QWidget>> m_windows;
};
