#pragma once
// "Open New Bible": one option per installed Bible; "Open" opens the chosen
// one in gDatabase, records it as the start-up Bible and selects it in the
// main window's Bible list (without running the list's handler). The window
// shows no verses itself: whoever opened it re-shows the reader's chapter.
#include "core/CentredDialog.h"

#include <QVector>

class QGroupBox;
class QPushButton;
class QRadioButton;

class frmOpenNewBible : public CentredDialog {
    Q_OBJECT
public:
    explicit frmOpenNewBible(QWidget* owner = nullptr);

    // Shows a chooser without waiting; it deletes itself when it closes.
    static frmOpenNewBible* showModeless(QWidget* owner = nullptr);

    // The number of the chosen option (0 when the window opens).
    int SelectedBible = 0;

    QGroupBox* framOpenNewBible;
    // One option per installed Bible, element i for Bible i (objectName
    // "optOpenNewBible", property "Index" = i).
    QVector<QRadioButton*> optOpenNewBible;
    QPushButton* cmdOpen;
    QPushButton* CmdShowMore;
    QPushButton* cmdemail;
    QPushButton* cmdClose;

    // The options' places inside the frame, in twips: option i stands at
    // Top 100 + 260 x (i + 1), so option 0 at 360, all at Left 240 and
    // 4815 wide.
    static constexpr long kOptionLeft = 240;
    static constexpr long kOptionWidth = 4815;
    static constexpr long kOptionHeight = 255;
    static long optionTop(int index) { return 100 + 260L * (index + 1); }
    // The designed window has room for this many options above its buttons;
    // with more Bibles the window grows taller.
    static constexpr int kDesignedOptions = 16;
    // Where option i was placed (twips inside the frame); -1 when it
    // doesn't exist.
    long optionTopTwips(int index) const;
    long optionLeftTwips(int index) const;
    long optionWidthTwips(int index) const;

public slots:
    // Builds the options from gBibleTranslations and selects option 0. The
    // constructor runs it; running it again builds the options anew.
    void Form_Load();
    void optOpenNewBible_Click(int index);
    void cmdOpen_Click();
    void CmdShowMore_Click();
    void cmdemail_Click();
    void cmdClose_Click();

private:
    QRadioButton* makeOption(int index);
    void layOut();

    struct Place {
        long left = -1;
        long top = -1;
        long width = -1;
    };
    QVector<Place> m_places;
};
