#pragma once
// "Search Your Notes": every note of the open Bible in a list (its verse and
// its text), Find Next from the item after the selected one, Go to Verse in
// the main window, sorting by a clicked column and the export of all notes
// in table order. Shown modally by the main window.
#include <QDialog>
#include <QStringList>

class CommonDialog;
class ListView;
class QGroupBox;
class QLineEdit;
class QPushButton;
class StatusBar;

class frmNotesSearch : public QDialog {
    Q_OBJECT
public:
    explicit frmNotesSearch(QWidget* owner = nullptr);
    ~frmNotesSearch() override;

    // ---- controls --------------------------------------------------------
    QGroupBox* fraNotes;
    QLineEdit* txtFind;
    QPushButton* cmdFind;   // "&Find Next", the default button
    QPushButton* cmdGoto;   // "&Go to Verse"
    QPushButton* cmdSave;   // "&Save As"
    QPushButton* cmdExit;   // "&Exit", the cancel button
    ListView* lstNotes;     // columns "verse" "note" "b" "c" "v" "id"; item keys "<ID>X"
    StatusBar* sbStatus;
    CommonDialog* common;

    // Entry i: the Title, and the Note followed by a blank, of the i-th note
    // in table order; the sorting of the list leaves them as they are.
    QStringList NoteTitles;
    QStringList NoteTexts;

    // Find Next: from the item after the selected one (the first when none
    // is), down to the last, without wrapping.
    void FindNote();

public slots:
    void Form_Activate();
    void cmdFind_Click();
    void cmdGoto_Click();
    void cmdSave_Click();
    void cmdExit_Click();
    void lstNotes_ColumnClick(int column);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fillList();
    void Form_Resize();

    bool m_filled = false;
    bool m_centred = false;
};
