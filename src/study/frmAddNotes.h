#pragma once
// "Notes Manager": 40 consecutive verses of the open Bible from the main
// window's position, each in a verse box with the user's note box below it.
// The notes of the page are saved whenever the page moves by one verse and
// when the window closes (Done, Esc, the close box or the program's exit);
// closing opens the main window's Bible afresh and shows its position again,
// so the new notes appear there. The window keeps its own connection to the
// Bible file (NotesPageStore); a page is saved in one transaction.
#include "study/NotesPageStore.h"

#include <QString>
#include <QVector>
#include <QWidget>
#include <memory>

class QPushButton;
class QScrollBar;
class QToolButton;
class RichTextBox;
class StatusBar;

class frmAddNotes : public QWidget {
    Q_OBJECT
public:
    explicit frmAddNotes(QWidget* owner = nullptr);
    ~frmAddNotes() override;

    static constexpr int kBoxes = 40;
    // The designed places, in twips.
    static constexpr long kBoxLeft = 120;
    static constexpr long kBoxWidth = 8655;
    static constexpr long kVerseHeight = 495;
    static constexpr long kNoteHeight = 615;
    static constexpr long kDesignWidth = 9240;
    static constexpr long kLoadHeight = 6375;
    static long verseTop(int i) { return i == 0 ? 0 : 90 + i * (kVerseHeight + kNoteHeight); }
    static long noteTop(int i) { return i == 0 ? 600 : verseTop(i) + kVerseHeight - 30; }

    // ---- controls --------------------------------------------------------
    QVector<RichTextBox*> txtVerse;  // objectName "txtVerse", property "Index"
    QVector<RichTextBox*> txtNote;   // objectName "txtNote", property "Index"
    QScrollBar* VScroll1;
    // The up-down control: its down arrow pages forward (the next verse
    // comes into the list), its up arrow pages back.
    QWidget* UpDown;
    QToolButton* UpDownUp;
    QToolButton* UpDownDown;
    QPushButton* cmdDone;
    StatusBar* status;

    // ---- state -------------------------------------------------------------
    qint64 FirstVerseID = 0;  // ID of the verse in box 0
    int VerseCount = kBoxes;
    QString VerseTitles[101];  // 0-39 used: "Book c:v" of the verse in box i
    int oldPos = 0;            // the scroll offset last applied to the boxes, in twips

    // The boxes' tops as placed now, in twips (they move with the scroll bar).
    long verseTopTwips(int i) const { return m_verseTop.value(i, -1); }
    long noteTopTwips(int i) const { return m_noteTop.value(i, -1); }

    // The page's verses, reread from FirstVerseID (errors ignored).
    void GetRs();
    // Fills the 40 pairs from FirstVerseID on; at the end of the Bible the
    // page moves back until the last verse stands in the last box, with the
    // warning "You are at the End of the Bible." once per verse moved back.
    void PopulateControls();
    // The verse box's document for a verse (text escaped for RTF).
    static QString verseRtf(const QString& bookName, int chapter, int verse, const QString& body);

public slots:
    void UpDown_DownClick();  // forward by one verse
    void UpDown_UpClick();    // back by one verse
    void cmdDone_Click();
    void VScroll1_Change();
    void Form_Activate();

signals:
    // The system beep sounded (paging back from the first verse).
    void beeped();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Writes the page's notes; false (after telling the user) when they
    // could not be saved, and the page then stays where it is.
    bool SaveNotes();
    void ScrollControls();
    void Form_Unload();
    void Form_Resize();
    void placeBoxes();
    void fillPage(const QVector<NotesPageStore::PageVerse>& page);

    std::unique_ptr<NotesPageStore> m_store;
    QVector<qint64> m_pageIds;  // the verse of each filled box
    QVector<long> m_verseTop;
    QVector<long> m_noteTop;
    bool m_unloaded = false;
    bool m_placed = false;
};
