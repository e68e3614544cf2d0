#pragma once
// Shows a window modally and returns when it has closed. Every modal window
// that the main window opens goes through here, so that tests can stand in
// for the user without a modal loop: a hook installed by a test gets the
// window, shown but not modal, does what the user would, and the window is
// closed afterwards if the hook left it open.
#include <functional>

class QWidget;

class ModalRunner {
public:
    using Hook = std::function<void(QWidget* window)>;

    // Shows window modally (a dialog with its own modal loop, any other
    // window application-modal) until it is closed or hidden.
    static void run(QWidget* window);
    static void setHook(Hook hook);  // empty: real modal loops again
    static bool hasHook();
};
