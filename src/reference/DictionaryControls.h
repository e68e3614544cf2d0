#pragma once
// The layout both dictionary windows share: the look-up frame with its text
// box, Find button and "as you type" option, the list of what was found, the
// Show All button and box, and a tool bar; the window opens centred on the
// screen with a fixed size.
#include <QString>

class ListView;
class QCheckBox;
class QDialog;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class ReadingToolBar;

struct DictionaryControls {
    QGroupBox* frame = nullptr;
    QLineEdit* text = nullptr;
    QPushButton* find = nullptr;
    QCheckBox* asYouType = nullptr;
    ListView* list = nullptr;
    QPushButton* showAll = nullptr;
    QListWidget* box = nullptr;
    ReadingToolBar* toolBar = nullptr;

    // Makes the controls of `window` with their names and texts; the
    // frame's caption is `frameCaption`.
    static DictionaryControls make(QDialog* window, const QString& frameCaption);
    // Centres a window on the screen.
    static void centreOnScreen(QDialog* window);
    // "options" setting of the option: "1" ticked (the default), "0" not.
    static void loadOption(QCheckBox* option, const QString& key);
    static void saveOption(const QCheckBox* option, const QString& key);
    // The clipboard gets the selected item's text (or stays empty).
    static void copySelected(ListView* list);
};
