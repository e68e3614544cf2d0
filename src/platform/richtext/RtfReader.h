#pragma once
// Reads RTF into a QTextDocument: the subset the program writes and the
// common words of word processors. Groups; \b \i \ul (and its kinds)
// \ulnone \strike \plain; \cfN against the colour table (an empty entry is
// the automatic colour); \fN against the font table (an undeclared number
// takes the default font \deffN); \fsN; \par \pard \li \fi \ri \line \tab
// \page; \'hh in the code page of the current font (\fcharsetN, \cpgN) or
// of the document (\ansicpgN, \mac, \pc, \pca; else 1252), two bytes a
// character in the double-byte pages; \uN with its fallback of \ucN characters;
// table cells apart by a tab and each row a paragraph; hidden text (\v) left out;
// a few typographic words (\emdash, \lquote ...). Destinations that hold no
// text to show (\*\..., \info, \stylesheet, \pict, headers ...) are
// skipped ("\*" marks one only right after "{"), unknown words ignored, surplus closing braces and everything
// after the document's outer group are ignored, truncated input ends the
// document where it stops. One pass, no recursion, numbers clamped.
//
// Text in the Greek font (see GreekFont) is put into the document as Greek
// letters in the default font, its runs marked with GreekFont::FormatProperty.
#include <QByteArray>
#include <QString>
#include <QStringView>

class QTextDocument;

class RtfReader {
public:
    // Replaces what doc holds with the RTF document.
    static void read(QStringView rtf, QTextDocument* doc);
    // Replaces what doc holds with plain text: CR LF, CR and LF each end a
    // paragraph, a vertical tab (11) is a line break inside a paragraph.
    // With greek, the text is set as text of the Greek font.
    static void readPlainText(QStringView text, QTextDocument* doc, bool greek = false);
    // True when the text starts (after blanks) with "{\rtf".
    static bool isRtf(QStringView text);
    // Bytes of Windows code page 1252 (RTF files, \'hh) as text.
    static QChar fromAnsi(uchar byte);
    static QString fromAnsi(const QByteArray& bytes);
};
