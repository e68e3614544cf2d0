#pragma once
// What the names and the words dictionary windows share: the look-up frame
// with its text box, Find button and "as you type" option (kept in section
// "options" under the window's own key, "1" ticked by default), the list of
// what was found, the Show All button and box, the tool bar, the key rules
// of the text box, a fixed size and the opening centred on the screen. A
// window whose store could not open closes at once (loaded() is false).
#include <QDialog>

class ListView;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class ReadingToolBar;

class DictionaryWindow : public QDialog {
    Q_OBJECT
public:
    bool loaded() const { return m_loaded; }

    QGroupBox* famDictionary;
    QLineEdit* txtDictionary;
    QPushButton* cmdDictionary;
    QCheckBox* chkFind;
    ListView* lstDictionary;
    QPushButton* cmdShowAll;
    QListWidget* boxDictionary;
    ReadingToolBar* Toolbar1;

public slots:
    // Lists what begins with the text box's text, stripped of blanks.
    void cmdDictionary_Click();
    // A key released in the text box: Enter (13) presses Find; Backspace
    // (8), Shift (16), Ctrl (17) and Alt (18) do nothing; any other key
    // lists when the option is ticked, then runs afterTyping().
    void txtDictionary_KeyUp(int KeyCode);

protected:
    DictionaryWindow(QWidget* owner, const QString& caption, long widthTwips, long heightTwips,
                     const QString& frameCaption, const QString& optionKey);
    // After the store was made: loaded or not; a loaded window reads its option.
    void setLoaded(bool loaded);
    virtual void listWords(QString& word) = 0;
    virtual void afterTyping() {}
    // The clipboard gets the selected item's text (or stays empty).
    void copySelected();

    bool eventFilter(QObject* watched, QEvent* event) override;
    // However the window closes (Exit, the close box, Esc), it keeps its option.
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    void saveOption();

    QString m_optionKey;
    bool m_loaded = false;
};
