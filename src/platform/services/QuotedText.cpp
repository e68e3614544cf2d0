/*
 * Cuts at 60 UTF-16 units, or at 59 where 60 would split a surrogate pair.
 */
#include "platform/services/QuotedText.h"

QString QuotedText::brief(const QString& text)
{
    if (text.size() <= kLimit) return text;
    qsizetype cut = kLimit;
    if (text[cut - 1].isHighSurrogate()) --cut;  // never half a character
    return text.left(cut) + QChar(0x2026);
}
