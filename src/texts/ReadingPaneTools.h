#pragma once
// What the reading windows of the comparison and the Apocrypha share: their
// small tool bar of image buttons known by key, the Ctrl+C / Ctrl+V of the
// copy and paste buttons, the check of a search text, and the window
// placement kept in twips under four keys of "options". Their "Save" is the
// pane export of PaneExport.
#include <QString>
#include <functional>

class QToolBar;
class QWidget;

namespace ReadingPaneTools {

struct Button {
    const char* key;    // the button's key, also its objectName
    const char* image;  // the program image
    const char* tip;
};
// Adds the buttons to the bar; a click calls onClick with the key.
void addButtons(QToolBar* bar, std::initializer_list<Button> buttons, const std::function<void(const QString&)>& onClick);

// A search text the engine's like accepts: true; else false after an
// exclamation box that says why (the find dialog's own wording).
bool acceptsSearchText(const QString& text);

// Ctrl+key sent to the focused control of the program.
void sendControlKey(int key);

// The placement rule: restore from the keys (defaults for Left/Top and the
// share of the screen for Width/Height); save only when neither minimised
// nor maximised, Left/Top when above 100, Width/Height when above 1000.
void restorePlacement(QWidget* window, const QString& prefix, double screenShare);
void savePlacement(QWidget* window, const QString& prefix);

}  // namespace ReadingPaneTools
