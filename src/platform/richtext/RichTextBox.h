#pragma once
// The rich-text box of the reading panes. It takes one whole RTF document in
// one assignment and shows it (RtfReader), gives the assigned RTF back
// unchanged until the user edits the text (then it writes RTF from what it
// shows, RtfWriter), gives back its plain text, selection and caret, extends
// and moves the selection over sets of characters, finds text, saves RTF or
// plain text, loads a file and prints its selection or its whole text.
//
// Each assignment shows a new QTextDocument (Qt lays a new document out
// lazily, the visible part first), so document() changes with it.
//
// Positions count the characters of Text(): a carriage return (13) ends
// each paragraph but the last, so SelStart, SelLength, Find and the
// document's own cursor positions are the same numbers. Greek (text in the
// font "DIDIradu", see GreekFont) is shown in Greek letters, while Text(),
// SelText() and Find() work on its Latin letters, as stored and searched;
// typing into such text gives Greek letters too.
#include <QString>
#include <QTextEdit>

class QPrinter;

// File formats of SaveFile and LoadFile.
enum RichTextFileType { rtfRTF = 0, rtfText = 1 };
// Options of Find, to be combined.
enum RichTextFindOptions { rtfWholeWord = 2, rtfMatchCase = 4, rtfNoHighlight = 8 };

class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    // A read-only box still has its caret and keyboard selection (the arrow
    // keys, Ctrl+A, Ctrl+C), as the reading panes need.
    void setReadOnly(bool readOnly);

    // The whole document as RTF: what was assigned, as long as nobody has
    // changed the text since; otherwise written from what the box shows.
    QString TextRTF() const;
    // Shows an RTF document; text that isn't RTF is shown as plain text.
    // The caret goes to the start.
    void setTextRTF(const QString& rtf);
    // The plain text (see above).
    QString Text() const;
    // Shows plain text in the box's font (CR LF, CR or LF end a paragraph);
    // the caret goes to the start. With the box's font "DIDIradu" the text
    // is shown as Greek.
    void setText(const QString& text);

    // The selection: start (the caret when nothing is selected), length and
    // text. Setting the start puts the caret there and selects nothing;
    // setting the length selects that many characters from the start.
    // Values are kept within the text.
    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;

    // Extends the selection over the characters in characterSet (with
    // negate: not in it): forward moves its end, backward its start.
    void Span(const QString& characterSet, bool forward = true, bool negate = false);
    // Moves the caret up to, not including, the first character in
    // characterSet (with negate: not in it), forward or backward; to the end
    // or the start of the text when there is none. Selects nothing.
    void UpTo(const QString& characterSet, bool forward = true, bool negate = false);
    // Finds text between start (default: the caret) and end (default: the
    // end of the text), without regard to case unless rtfMatchCase; with
    // rtfWholeWord only as a whole word. Selects what it found and scrolls
    // to it (not with rtfNoHighlight); returns its position or -1.
    int Find(const QString& text, int start = -1, int end = -1, int options = 0);

    // Writes the document as RTF (the text of TextRTF()) or as plain text
    // (UTF-8, CR LF after each paragraph but the last); false when the file
    // can't be written.
    bool SaveFile(const QString& path, int format = rtfRTF) const;
    // Reads a file as RTF (false, and nothing changed, when it isn't RTF or
    // can't be read) or as plain text (UTF-8, or code page 1252 when it
    // isn't valid UTF-8).
    bool LoadFile(const QString& path, int format = rtfRTF);
    // Prints the selection, or the whole text when nothing is selected;
    // false without a printer or when printing failed.
    bool SelPrint(QPrinter* printer) const;

    // The box's font, in which plain text is shown.
    void setFontName(const QString& family);
    void setFontSize(double points);

signals:
    // The text changed: assigned, loaded or edited.
    void changed();
    // The selection or the caret moved.
    void selChange();
    // A mouse button went down or up in the text; pos in the coordinates of
    // viewport(). A button other than the left one puts the caret at the
    // clicked character first, unless text is selected.
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& pos);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& pos);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The clipboard gets the selection as RTF and as plain text (Greek in
    // its Latin letters); pasting takes RTF or plain text, nothing else.
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void load(const QString& rtf, bool isRtf);
    // Typed or pasted text at the cursor: in text of the Greek font the
    // letters become Greek, and σ or ς follows where the word now ends.
    void insertPlain(QTextCursor& cursor, const QString& text);
    void fixSigma(int position);
    void select(int anchor, int position);
    void documentChanged();
    void reportSelection();

    mutable QString m_rtf;          // the assigned RTF, or the last one written
    mutable bool m_rtfCurrent = true;
    mutable QString m_text;         // plain text, made when asked for
    mutable bool m_textCurrent = true;
    bool m_loading = false;
    int m_lastSelStart = 0;
    int m_lastSelLength = 0;
};
