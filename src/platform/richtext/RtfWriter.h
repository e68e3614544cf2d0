#pragma once
// Writes a QTextDocument out again: as RTF (font table, colour table with an
// automatic entry 0, runs of font, size, colour, bold, italic, underline and
// strike-out, paragraphs with their indents; { } \ escaped, tabs and line
// breaks as \tab and \line, other characters beyond ASCII as \uN?), and as
// plain text. Runs marked as Greek (GreekFont) go out in the Latin letters,
// in RTF in the font "DIDIradu", so RtfReader reads back what was written.
#include <QByteArray>
#include <QString>
#include <QStringView>

class QTextDocument;

class RtfWriter {
public:
    // The characters from position from up to, not including, position to;
    // to < 0 means the end of the document.
    static QString write(const QTextDocument* doc, int from = 0, int to = -1);
    // The plain text: a carriage return (13) after each paragraph but the
    // last, a vertical tab (11) for a line break inside a paragraph, Greek
    // in its Latin letters. Character i is document position i.
    static QString plainText(const QTextDocument* doc);
    // RTF text as the bytes of a file: ASCII as it stands, every other
    // character as \uN? (RTF's own escape), so any RTF reader reads it.
    // The document with balanced braces, as other programs want it in a
    // file: what follows the brace that closes its outer group (surplus
    // closing braces, say) is left out, and braces still open are closed.
    static QString balanced(QStringView rtf);
    static QByteArray toFileBytes(QStringView rtf);
};
