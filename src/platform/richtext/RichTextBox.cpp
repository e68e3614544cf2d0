/*
 * Keeps a text edit's document and two cached forms of it, RTF and plain text, in step.
 * setTextRTF, setText and LoadFile lead to load, which fills a fresh document, shows it and sets
 * the caches. Later edits reach documentChanged through the document's contentsChange signal,
 * which marks both caches stale, so the next TextRTF or Text writes them anew. Search, span and
 * selection methods work with character positions in Text() and move the caret through select.
 * Pasted plain text and keys typed in Greek text go through insertPlain, and fixSigma then
 * corrects the sigma at either edge.
 */
#include "platform/richtext/RichTextBox.h"

#include "platform/richtext/GreekFont.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPrinter>
#include <QSaveFile>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextDocumentFragment>
#include <algorithm>
#include <memory>

namespace {

const char* const kRtfMime = "text/rtf";
const char* const kRtfMimeAlt = "application/rtf";

// Find's rtfWholeWord asks for the text's edge or a character failing this test on both sides of a
// match.
bool isWordCharacter(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

}  // namespace

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(true);
    setContextMenuPolicy(Qt::PreventContextMenu);  // a window pops up its own menu on mouseUp
    // This covers just the document the box starts with; load connects each later one itself.
    connect(document(), &QTextDocument::contentsChange, this, [this](int, int, int) { documentChanged(); });
    // One change can send both signals; reportSelection compares with the range reported last, so
    // selChange goes out once for it.
    connect(this, &QTextEdit::cursorPositionChanged, this, &RichTextBox::reportSelection);
    connect(this, &QTextEdit::selectionChanged, this, &RichTextBox::reportSelection);
}

void RichTextBox::setReadOnly(bool readOnly)
{
    QTextEdit::setReadOnly(readOnly);
    // Switching undo off also empties the undo history, so edits made before a read-only spell
    // can't be undone after it.
    document()->setUndoRedoEnabled(!readOnly);
    // QTextEdit::setReadOnly sets interaction flags of its own, so these have to come after it.
    if (readOnly) setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

QString RichTextBox::TextRTF() const
{
    // m_rtf is valid while m_rtfCurrent holds, so repeated calls between edits convert nothing.
    // The cache members are mutable because this getter is const.
    if (!m_rtfCurrent) {
        m_rtf = RtfWriter::write(document());
        m_rtfCurrent = true;
    }
    return m_rtf;
}

void RichTextBox::setTextRTF(const QString& rtf)
{
    load(rtf, RtfReader::isRtf(rtf));
}

QString RichTextBox::Text() const
{
    if (!m_textCurrent) {
        m_text = RtfWriter::plainText(document());
        m_textCurrent = true;
    }
    return m_text;
}

void RichTextBox::setText(const QString& text)
{
    load(text, false);
}

void RichTextBox::load(const QString& content, bool isRtf)
{
    // The new text goes into a new document that no widget shows yet, and
    // then the box shows that document: Qt lays a new document out lazily,
    // the visible part first, while a document changed in place would be
    // laid out whole at once.
    QPointer<QTextDocument> old = document();
    auto* doc = new QTextDocument(this);
    doc->setDefaultFont(font());
    // Filling the document must not become an undo step, or the user's undo could take the loaded
    // text away; recording is set again once the text is in.
    doc->setUndoRedoEnabled(false);
    if (isRtf) RtfReader::read(content, doc);
    else RtfReader::readPlainText(content, doc, GreekFont::isGreekFont(font().family()));
    doc->setUndoRedoEnabled(!isReadOnly());
    // No layout before the box gives the document its width: a document of
    // no page size isn't laid out, so the box lays it out once, at its own
    // width, instead of first at no width and then again at its own.
    doc->setPageSize(QSizeF(0, 0));

    // While this is set, documentChanged keeps the RTF cache and sends no changed(); load settles
    // both itself further down.
    m_loading = true;
    setDocument(doc);
    m_loading = false;
    // QTextEdit::setDocument doesn't delete a document that is the box's child, so earlier ones
    // made here are deleted here. The QPointer reads null if the old document is already gone.
    if (old && old->parent() == this) delete old;
    connect(doc, &QTextDocument::contentsChange, this, [this](int, int, int) { documentChanged(); });

    // Plain text gets its RTF written when asked for; assigned RTF is kept.
    m_rtf = isRtf ? content : QString();
    m_rtfCurrent = isRtf;
    m_textCurrent = false;
    // A new text shows from its top left with the caret there, whatever the
    // old text showed; in a hidden box, bringing the caret into a view of no
    // height would otherwise leave the text scrolled by a line.
    select(0, 0);
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    // Sent last, when caches, caret and scroll position are settled, so a slot may call TextRTF,
    // Text or SelStart at once.
    emit changed();
}

// contentsChange also comes for a pure change of formatting, so that too drops the kept RTF and
// sends changed().
void RichTextBox::documentChanged()
{
    m_textCurrent = false;
    if (m_loading) return;
    m_rtfCurrent = false;  // edited: the assigned RTF no longer describes the text
    m_rtf.clear();
    emit changed();
}

void RichTextBox::reportSelection()
{
    const int start = SelStart();
    const int length = SelLength();
    if (start == m_lastSelStart && length == m_lastSelLength) return;
    // Stored before the signal goes out: a slot that moves the selection comes back in here and
    // must compare with the new values.
    m_lastSelStart = start;
    m_lastSelLength = length;
    emit selChange();
}

int RichTextBox::SelStart() const { return textCursor().selectionStart(); }

int RichTextBox::SelLength() const
{
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

QString RichTextBox::SelText() const
{
    const QTextCursor c = textCursor();
    // Cut from Text() rather than taken from the cursor, whose text would hold the Greek letters
    // shown instead of the stored Latin ones.
    return Text().mid(c.selectionStart(), c.selectionEnd() - c.selectionStart());
}

// The caret ends at position, which may lie before anchor. Both are clamped, so callers may pass
// values outside the text.
void RichTextBox::select(int anchor, int position)
{
    // Qt counts the end of the last paragraph as a character; an empty document has a count of 1,
    // which makes 0 the last valid position.
    const int end = document()->characterCount() - 1;
    QTextCursor c(document());
    c.setPosition(std::clamp(anchor, 0, end));
    c.setPosition(std::clamp(position, 0, end), QTextCursor::KeepAnchor);
    setTextCursor(c);
    ensureCursorVisible();
}

void RichTextBox::setSelStart(int start) { select(start, start); }

void RichTextBox::setSelLength(int length)
{
    const int start = SelStart();
    select(start, start + std::max(length, 0));
}

void RichTextBox::Span(const QString& characterSet, bool forward, bool negate)
{
    const QString text = Text();
    // Comparing with negate turns the test round: with negate set, a character counts when it is
    // not in the set. In "abc def" with the caret at 0, the set " " and negate, the selection
    // grows to 0..3.
    auto spans = [&](QChar c) { return characterSet.contains(c) != negate; };
    int start = SelStart();
    int end = start + SelLength();
    if (forward) {
        while (end < text.size() && spans(text[end])) ++end;
        select(start, end);
    } else {
        while (start > 0 && spans(text[start - 1])) --start;
        // Anchor and caret are swapped, so the caret sits at the start, the end that moved.
        select(end, start);
    }
}

void RichTextBox::UpTo(const QString& characterSet, bool forward, bool negate)
{
    const QString text = Text();
    auto isTarget = [&](QChar c) { return characterSet.contains(c) != negate; };
    // Starts from the caret, which may be either end of a selection. A caret already in front of a
    // target stays there, so repeated calls don't step over it.
    int pos = textCursor().position();
    if (forward)
        while (pos < text.size() && !isTarget(text[pos])) ++pos;
    else
        while (pos > 0 && !isTarget(text[pos - 1])) --pos;
    select(pos, pos);
}

int RichTextBox::Find(const QString& what, int start, int end, int options)
{
    const QString text = Text();
    const int size = int(text.size());
    if (what.isEmpty()) return -1;
    // After a highlighted match SelStart is the match itself, so the default start finds it again;
    // to get the next one, pass a later start.
    const int from = start < 0 ? SelStart() : std::min(start, size);
    const int to = end < 0 ? size : std::min(end, size);
    const Qt::CaseSensitivity cs = (options & rtfMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int at = from; at <= to - int(what.size());) {
        const int found = int(text.indexOf(what, at, cs));
        // A match has to lie wholly before to; any later one would end further on still, so the
        // search stops here.
        if (found < 0 || found + what.size() > to) return -1;
        const int after = found + int(what.size());
        // Looking for "cat" in "concat cat" rejects the match at 3, since "n" stands before it,
        // and takes the one at 7.
        const bool whole = (found == 0 || !isWordCharacter(text[found - 1]))
                           && (after == size || !isWordCharacter(text[after]));
        if (!(options & rtfWholeWord) || whole) {
            if (!(options & rtfNoHighlight)) select(found, after);
            return found;
        }
        at = found + 1;
    }
    return -1;
}

bool RichTextBox::SaveFile(const QString& path, int format) const
{
    QByteArray bytes;
    if (format == rtfText) {
        QString text = Text();
        // This replacement must come first: done after the next one, it would double the \r that
        // one puts in.
        text.replace(u'\r', QLatin1String("\r\n"));
        text.replace(u'\v', QLatin1String("\r\n"));
        bytes = text.toUtf8();
    } else {
        bytes = RtfWriter::toFileBytes(RtfWriter::balanced(TextRTF()));
    }
    // QSaveFile writes to a temporary file and replaces the target in commit, so a failed save
    // leaves the old file as it was. A failed write makes commit return false, which is why write
    // isn't checked by itself.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(bytes);
    return file.commit();
}

bool RichTextBox::LoadFile(const QString& path, int format)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    // readAll returns what it got, even after an error, so its result alone can't tell a failed
    // read from an empty or short file.
    if (file.error() != QFileDevice::NoError) return false;
    if (format == rtfText) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString text = utf8(bytes);
        if (utf8.hasError()) text = RtfReader::fromAnsi(bytes);
        if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
        setText(text);
        return true;
    }
    // Some editors put a UTF-8 byte-order mark before "{\rtf".
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    // Gives one character for each byte, so the counts of \bin data in the RTF still fit.
    const QString rtf = RtfReader::fromAnsi(bom ? bytes.mid(3) : bytes);
    // Tested before the call because setTextRTF would show other content as plain text instead of
    // refusing it.
    if (!RtfReader::isRtf(rtf)) return false;
    setTextRTF(rtf);
    return true;
}

bool RichTextBox::SelPrint(QPrinter* printer) const
{
    if (!printer) return false;
    std::unique_ptr<QTextDocument> doc;
    const QTextCursor selection = textCursor();
    if (selection.hasSelection()) {
        doc = std::make_unique<QTextDocument>();
        // Runs that carry no font of their own take the document's default, so the copy needs the
        // same one.
        doc->setDefaultFont(document()->defaultFont());
        QTextCursor(doc.get()).insertFragment(selection.selection());
    } else {
        doc.reset(document()->clone());
    }
    doc->print(printer);
    return printer->printerState() != QPrinter::Error && printer->printerState() != QPrinter::Aborted;
}

// load reads this font for the next document's default font and, for plain text, to decide whether
// it is Greek.
void RichTextBox::setFontName(const QString& family)
{
    QFont f = font();
    f.setFamilies({family});
    setFont(f);
}

void RichTextBox::setFontSize(double points)
{
    if (points <= 0) return;
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

void RichTextBox::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    QTextCursor c = textCursor();
    // Keys typed with Ctrl, Alt or Meta and keys without a printing character, such as Backspace,
    // stay with QTextEdit, as does all typing outside Greek text.
    if (!isReadOnly() && !typed.isEmpty() && typed.at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        && GreekFont::isGreekFormat(c.charFormat())) {
        insertPlain(c, typed);
        setTextCursor(c);
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void RichTextBox::insertPlain(QTextCursor& cursor, const QString& text)
{
    if (!GreekFont::isGreekFormat(cursor.charFormat())) {
        cursor.insertText(text);
        return;
    }
    // One edit block makes the insertion and the corrected sigmas a single undo step.
    cursor.beginEditBlock();
    // Taken before insertText, which replaces the selection and moves the cursor.
    const int start = cursor.selectionStart();
    cursor.insertText(GreekFont::toGreek(text));
    const int end = cursor.position();
    // The character before the insertion may have ended its word until now: an "a" typed after a
    // final ς turns it into σ. The last inserted character is checked the same way against the
    // text after it. Each fix swaps one character for one, so end stays right.
    fixSigma(start - 1);
    fixSigma(end - 1);
    cursor.endEditBlock();
}

void RichTextBox::fixSigma(int position)
{
    const int size = document()->characterCount() - 1;
    // Position -1 comes in when text was inserted at the very start.
    if (position < 0 || position >= size) return;
    QTextCursor c(document());
    c.setPosition(position);
    // charFormat describes the character before the cursor's position, so moving the position past
    // the sigma gives the sigma's own format.
    c.setPosition(position + 1, QTextCursor::KeepAnchor);
    const QChar sigma = c.selectedText().at(0);
    if ((sigma != u'σ' && sigma != u'ς') || !GreekFont::isGreekFormat(c.charFormat())) return;
    bool goesOn = false;
    if (position + 1 < size) {
        QTextCursor next(document());
        next.setPosition(position + 1);
        next.setPosition(position + 2, QTextCursor::KeepAnchor);
        const QChar n = next.selectedText().at(0);
        // toLatin leaves a plain Latin letter as it is, so the bound 0x0370 keeps such a letter
        // from passing for a Greek one.
        goesOn = n.unicode() >= 0x0370 && GreekFont::isLatinLetter(GreekFont::toLatin(n))
                 && GreekFont::isGreekFormat(next.charFormat());
    }
    const QChar wanted(goesOn ? u'σ' : u'ς');
    // Replacing just a wrong form spares the document a needless change.
    if (sigma != wanted) c.insertText(QString(wanted), c.charFormat());
}

void RichTextBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() != Qt::LeftButton) {
        // The caret goes where the user clicked, so that a look-up can take
        // the word there; a selection stays as it is.
        if (!textCursor().hasSelection()) {
            setTextCursor(cursorForPosition(pos));
        }
        event->accept();
    } else {
        QTextEdit::mousePressEvent(event);
    }
    emit mouseDown(event->button(), event->modifiers(), pos);
}

void RichTextBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) event->accept();
    else QTextEdit::mouseReleaseEvent(event);
    emit mouseUp(event->button(), event->modifiers(), event->position().toPoint());
}

QMimeData* RichTextBox::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    const QTextCursor c = textCursor();
    QString text = SelText();
    // Text() marks paragraph ends with \r and line breaks with \v; the clipboard text uses \n for
    // both.
    text.replace(u'\r', u'\n');
    text.replace(u'\v', u'\n');
    data->setText(text);
    const QByteArray rtf = RtfWriter::toFileBytes(RtfWriter::write(document(), c.selectionStart(), c.selectionEnd()));
    data->setData(QLatin1String(kRtfMime), rtf);
    data->setData(QLatin1String(kRtfMimeAlt), rtf);
    return data;
}

bool RichTextBox::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasFormat(QLatin1String(kRtfMime)) || source->hasFormat(QLatin1String(kRtfMimeAlt))
           || source->hasText();
}

void RichTextBox::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly()) return;
    QTextCursor c = textCursor();
    const char* rtfType = source->hasFormat(QLatin1String(kRtfMime))      ? kRtfMime
                          : source->hasFormat(QLatin1String(kRtfMimeAlt)) ? kRtfMimeAlt
                                                                         : nullptr;
    if (rtfType) {
        const QString rtf = RtfReader::fromAnsi(source->data(QLatin1String(rtfType)));
        if (RtfReader::isRtf(rtf)) {
            QTextDocument pasted;
            // The fragment is built in a document of its own, with the box's default font, and its
            // Greek is converted by the reader, so it doesn't go through insertPlain.
            pasted.setDefaultFont(document()->defaultFont());
            RtfReader::read(rtf, &pasted);
            c.insertFragment(QTextDocumentFragment(&pasted));
            setTextCursor(c);
            return;
        }
    }
    if (!source->hasText()) return;
    QString text = source->text();
    // Pairs first: otherwise the next line would turn each \r\n into two paragraph ends.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    insertPlain(c, text);
    setTextCursor(c);
}
