#pragma once
// Plain verse text from a verse entry marked up in OSIS, as SWORD modules
// store it.
//
// - Notes, titles (also canonical psalm titles) and speaker labels are
//   dropped with their content.
// - Word-level markup (<w>, <transChange>, <q>, <divineName>, <seg>,
//   <foreign> ...) is dropped, its text kept as it stands; the divine name
//   is written in capitals ("LORD", "LORD’s") wherever it is marked, also
//   inside other markup.
// - USFM character codes left in the text ("\nd JEHOVAH</divineName>")
//   go; "\nd" marks the divine name like <divineName>.
// - Structural markup (paragraphs, lines, milestones) stands for a word
//   break: a blank, unless a blank or punctuation is already there.
// - The end of a book ends the verse: whatever follows it (a glossary,
//   the next book's introduction) is cut.
// - A paragraph mark "¶" stays, followed by one blank; entities are
//   decoded; runs of blanks become one blank; the text is trimmed.
#include <QString>
#include <QStringView>

class OsisText {
public:
    static QString plainText(QStringView osis);
    // Runs of white space become one blank; leading and trailing blanks go.
    static QString collapseBlanks(QStringView text);
};
