#pragma once
// "Notes Manager": 40 consecutive verses of the open Bible from the main
// window's position, each in a verse box with the user's note box below it.
// The notes of the page are saved whenever the page moves by one verse and
// when the window closes (Done, Esc, the close box or the program's exit),
// as long as a note box of the page was changed since the page was shown: a
// page nobody typed on writes nothing, so a locked or read-only Bible file
// can still be paged through. A changed page is saved whole, in one
// transaction. When that save is refused at closing, the window stays open
// with the notes as typed unless the user chooses to close without saving.
// Closing opens the main window's Bible afresh and shows its position again,
// so the new notes appear there. The window keeps its own connection to the
// Bible file (NotesPageStore).
#include "study/NotesPageStore.h"

#include <QString>
#include <QVector>
#include <QWidget>
#include <memory>

class QPushButton;
class QScrollBar;
class QToolButton;
class QWheelEvent;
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
    // Moves the 80 boxes: its value runs from 0 with the thumb at the top to
    // 6375 with it at the bottom, and each unit moves the boxes up by 4 twips,
    // so down (thumb, arrow, trough, wheel or key) goes forward.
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
    int oldPos = 0;            // how far the boxes were last moved up by the scroll bar, in twips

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
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Writes the page's notes when a note box was changed since the page was
    // shown; false (after telling the user) when they could not be saved,
    // and the page then stays where it is.
    bool SaveNotes();
    // The same save without a word to the user: false, with the reason in
    // `why`, when it failed.
    bool writePage(QString* why);
    bool pageChanged() const;
    // The save at closing: true when the window may close (saved, nothing
    // to save, or the user chose to close without saving after a refusal).
    bool saveBeforeClosing();
    void ScrollControls();
    // Brings pair i into sight as far as the scroll bar reaches.
    void showPair(int i);
    // The wheel over a box that can't scroll its own text further goes to
    // the scroll bar.
    bool wheelOverBox(QWidget* box, QWheelEvent* event);
    // False when the page's save was refused and the window stays open.
    bool Form_Unload();
    void Form_Resize();
    void placeBoxes();
    void fillPage(const QVector<NotesPageStore::PageVerse>& page);

    std::unique_ptr<NotesPageStore> m_store;
    QString m_storePath;
    bool m_saveRefused = false;  // the last save failed
    QVector<qint64> m_pageIds;     // the verse of each filled box
    QVector<QString> m_shownNotes;  // the text of each filled note box as the page showed it
    QVector<long> m_verseTop;
    QVector<long> m_noteTop;
    bool m_unloaded = false;
    bool m_placed = false;
};
