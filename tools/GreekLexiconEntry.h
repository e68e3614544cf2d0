#pragma once
// One entry of Strong's Greek dictionary as the SWORD module of Debian's
// sword-dict-strongs-greek holds it (TEI markup), taken apart into the
// fields of the lexicon table: no markup is kept.
#include <QString>

struct GreekLexiconEntry {
    int strong = 0;
    QString word;         // the transliteration ("agapáō")
    QString sound;        // the pronunciation ("ag-ap-ah'-o")
    QString greek;        // the headword unaccented in the stored letters ("agapaw")
    QString wordorigin;   // "from G1 (as a negative particle) and G922;"
    QString wordusage;    // the renderings after the last "--" ("(be-)love(-ed)")
    QString definition;   // the senses before the "--", and any remark after the list

    // True for the numbers Strong left out ("Not Used").
    static bool isUnused(const QString& xml);
    static GreekLexiconEntry parse(int strong, const QString& xml);

    // A Greek word without accents and breathings in the letters the
    // program stores Greek in (a=α ... w=ω, s for σ and ς, st for the
    // stigma ϛ), lower case.
    static QString headwordLetters(const QString& greek);
    // The text of a piece of markup: embedded Greek words are given by their
    // transliteration, line breaks become blanks, runs of blanks one blank.
    static QString plainText(QStringView xml);
    // Splits the text of a definition at its last "--": the renderings run
    // from there to the list's full stop (a "." at the end or before a blank
    // and anything but a small letter); before and after make the definition.
    static void splitUsage(const QString& text, QString& definition, QString& usage);
};
