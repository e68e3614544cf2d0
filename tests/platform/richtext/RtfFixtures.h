#pragma once
// Documents in the form the program's verse formatter writes them: its
// prolog (font table with the Greek font 4, colour table whose entry 0 is
// the text colour, then 16 fixed colours), the indent, one paragraph per
// verse with its bold reference, and the closing blank and 29 braces.
// Shared by the rich-text tests and the benchmark.
#include <QString>
#include <QStringList>
#include <vector>

namespace rtffixture {

struct Verse {
    QString book;
    int chapter = 1;
    int verse = 1;
    QString text;
    int highlightStart = 0;  // 1-based, 0 for none; covers start .. end - 1
    int highlightEnd = 0;
    int highlightColour = 0;
    QString note;  // shown inside the text (notes mode 1) when not empty
};

inline QString prolog(const QString& fontName = QStringLiteral("Times New Roman"), int fontSize = 11)
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil ") + fontName
           + QStringLiteral(";}{\\f4\\fnil\\fprq2 DIDIradu;}}{\\colortbl\\red0\\green0\\blue160")
           + QStringLiteral(";\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green255\\blue255;"
                            "\\red0\\green255\\blue0;\\red255\\green0\\blue255;\\red255\\green0\\blue0;"
                            "\\red255\\green255\\blue0;\\red255\\green255\\blue255;\\red0\\green0\\blue128;"
                            "\\red0\\green128\\blue128;\\red0\\green128\\blue0;\\red128\\green0\\blue128;"
                            "\\red128\\green0\\blue0;\\red128\\green128\\blue0;"
                            "\\red128\\green128\\blue128;\\red192\\green192\\blue192;}")
           + QStringLiteral("\\f0\\fs") + QString::number(fontSize * 2);
}

inline QString indent(bool hanging) { return hanging ? QStringLiteral("\\li90\\fi-90") : QStringLiteral("\\li0\\fi-0"); }

// A page with the reference in full before the first verse and before each
// verse 1, the verse number alone before the others.
inline QString versePage(const std::vector<Verse>& verses, bool hanging = true, int fontSize = 11)
{
    const QString size = QStringLiteral("\\plain\\f0\\fs") + QString::number(fontSize * 2);
    QString body;
    bool referenced = false;
    for (const Verse& v : verses) {
        QString t = v.text;
        if (v.highlightStart > 0 && v.highlightEnd >= v.highlightStart && v.highlightEnd <= t.size() + 1)
            t = t.left(v.highlightStart - 1) + QStringLiteral("\\cf") + QString::number(v.highlightColour)
                + u' ' + t.mid(v.highlightStart - 1, v.highlightEnd - v.highlightStart)
                + QStringLiteral("\\cf0 ") + t.mid(v.highlightEnd - 1);
        if (v.verse == 1) referenced = false;
        body += size + QStringLiteral("\\b ");
        if (!referenced) body += v.book + u' ' + QString::number(v.chapter) + u':';
        body += QString::number(v.verse) + QStringLiteral(" \\b0") + u' ';
        body += QStringLiteral("\\cf0") + u' ' + t;
        referenced = true;
        if (!v.note.isEmpty())
            body += QStringLiteral("\\par\\b\\cf13\\fi0 ") + u' ' + v.note + QStringLiteral("\\cf0\\par ")
                    + indent(hanging);
        else
            body += QStringLiteral(" \\par");
    }
    return prolog(QStringLiteral("Times New Roman"), fontSize) + indent(hanging) + QStringLiteral(" \\plain\\cf0")
           + body + u' ' + QString(29, u'}');
}

}  // namespace rtffixture
