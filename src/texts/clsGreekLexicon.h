#pragma once
// Strong's Greek dictionary of "greek.mdb" (table greek_lexicon), for the
// look-up of a word: the entry whose renderings contain it, as an RTF
// document. One instance serves one look-up: the constructor installs the
// Greek font (once per user), locates the file and opens it; a missing file
// makes the add-on offer and leaves OpenStatus false.
//
// The row mirror: LoadFields copies the current entry into the members; a
// definition with sense markers ("2)", "1a)", "++" ...) is kept broken into
// RTF lines, so `definition` then holds RTF.
#include "texts/StoreBase.h"

#include <QString>
#include <QVariant>

class clsGreekLexicon : public StoreBase {
public:
    clsGreekLexicon();

    QVariant strong;
    QVariant word;
    QVariant sound;
    QVariant greek;
    QVariant wordorigin;
    QVariant wordusage;
    QVariant definition;

    // The RTF document of the first entry whose wordusage contains the text,
    // or "None Found".
    QString PopupGreek(const QString& Text);
    // Searches the field of SearchType (1 strong, 2 word, 3 sound, 4 greek,
    // 5 wordorigin, 6 wordusage, 7 definition) for the text anywhere in it,
    // after the current entry, or from the first entry (that one included)
    // with StartFromBeginning. Not found (or any failure): back on the first
    // entry, false. Match stays empty.
    bool Find(const QString& Text, int SearchType, bool StartFromBeginning = false);
    // Opens greek_lexicon as a snapshot on its first entry. Any failure
    // shows the old-version message instead. Always false.
    bool OpenDatabase(const QString& FileName);

    // The definition as RTF lines: the text escaped, then a new line before
    // the senses "2)" to "5)", a new line and a tab before the sub-senses
    // "1a)" to "3c)", and a new line for "++". A marker counts only at the
    // start of the text or after a blank or "++" (so "(like G163)" stays
    // whole).
    static QString BreakDefinition(const QString& definition, bool* broken = nullptr);

protected:
    void refreshRow() override { LoadFields(); }

private:
    void LoadFields();
    void InstallLexiconFont();

    QString m_definitionRtf;  // the current entry's definition as RTF
};
