#pragma once
// What a user does with the mouse and keyboard, for controls that take more
// than one event: choosing an entry of a drop-down list in its popup,
// clicking an item of a list or tree where it is drawn, typing over a text
// box's text and pressing Enter in a named control.
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;
class QString;
class QWidget;

class UserInput {
public:
    // Opens the list's popup, walks with the arrow keys from the top to the
    // entry and presses Enter there, as a user choosing it does (the list
    // emits activated, also for the entry already chosen; what the window
    // then does with the list is its own). False when the popup didn't
    // open, the row is outside the list or the keys didn't reach it.
    static bool chooseInList(QComboBox* list, int row);

    // A left click in the middle of the item, scrolled into view (a tree's
    // item with its parents expanded first). False when it isn't drawn.
    static bool clickItem(QTreeWidget* view, QTreeWidgetItem* item);
    static bool clickItem(QListWidget* view, QListWidgetItem* item);

    // Focuses the box, selects its text with Ctrl+A and types the new text over it.
    static void typeOver(QLineEdit* box, const QString& text);
    // Focuses the control of that object name in the window and presses
    // Enter there; false when the window has no such control.
    static bool pressEnterIn(QWidget* window, const QString& control);
};
