#pragma once
// The Greek font "DIDIradu": the Greek texts are stored in plain Latin
// letters that this font draws as Greek (a=α b=β g=γ d=δ e=ε z=ζ h=η q=θ
// i=ι k=κ l=λ m=μ n=ν c=ξ o=ο p=π r=ρ s=σ, ς at the end of a word, t=τ u=υ
// f=φ x=χ y=ψ w=ω; capitals likewise). We don't depend on that font being
// installed: a text box set in it shows the Greek letters themselves, while
// the stored text, the text a box gives back and every search stay in the
// Latin letters. Signs other than these letters pass through unchanged.
#include <QChar>
#include <QString>
#include <QTextFormat>

class QTextCharFormat;

class GreekFont {
public:
    // "DIDIradu"
    static QString fontName();
    // True for that name, compared without regard to case and outer blanks.
    static bool isGreekFont(const QString& family);

    // The Greek letter a Latin letter stands for; other characters are
    // returned as they are. wordGoesOn tells whether a letter follows, which
    // decides between σ and ς.
    static QChar toGreek(QChar latin, bool wordGoesOn);
    // A whole text in Latin letters as Greek (ς before a non-letter and at
    // the end of the text).
    static QString toGreek(const QString& latin);
    // Back to the Latin letters (σ and ς both give s).
    static QChar toLatin(QChar greek);
    static QString toLatin(const QString& greek);
    // True for the Latin letters a-z and A-Z (the letters of a Greek word).
    static bool isLatinLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

    // Rich text: the characters of a run whose character format carries this
    // mark are Greek shown for Latin letters of the Greek font.
    static constexpr int FormatProperty = QTextFormat::UserProperty + 0x47;
    static bool isGreekFormat(const QTextCharFormat& format);
};
