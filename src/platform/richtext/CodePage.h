#pragma once
// The Windows code pages that RTF names (\ansicpgN, \cpgN, the code page of
// a font's \fcharsetN), converted to text with the C library's iconv.
// Single-byte pages are turned into a table of their 256 characters once;
// the double-byte pages of Japanese, Chinese and Korean (932, 936, 949,
// 950, 1361) convert a lead byte with the byte after it.
#include <QByteArray>
#include <QChar>
#include <QString>

class CodePage {
public:
    // The code page of an RTF character set (\fcharsetN); 0 when the set
    // names none of its own (1, the default set) or is unknown.
    static int forCharset(int charset);
    // True for the double-byte code pages.
    static bool isDoubleByte(int codePage);
    // True when `byte` starts a two-byte character in a double-byte page.
    static bool isLeadByte(int codePage, uchar byte);
    // One byte of a single-byte page (or a single byte of a double-byte
    // one); U+FFFD where the page has no character for it. Unknown pages
    // are read as 1252.
    static QChar byteToChar(int codePage, uchar byte);
    // A lead byte and its trail byte of a double-byte page; U+FFFD when the
    // pair is no character of the page.
    static QString pairToText(int codePage, uchar lead, uchar trail);
};
