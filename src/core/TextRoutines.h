#pragma once
// The shared text routines.
#include <QString>
#include <QStringList>

// Replaces every occurrence of find in expression, comparing exactly, from
// the first character; text brought in by a replacement is not scanned
// again. start, count and compare are accepted for the callers' sake and
// have no effect. An empty find text returns the expression unchanged.
QString ReplaceText(const QString& expression, const QString& find, const QString& replacement,
                    int start = 1, int count = -1, int compare = 0);
// Splits at a one-character delimiter into elements counted from 0; the
// list always has one element more than the text has delimiters. A longer
// or empty delimiter never splits.
QStringList SplitText(const QString& text, const QString& delimiter);
// Splits at a delimiter text into elements 1 to n of list and returns n (at
// least 1). When the text splits, element 0 keeps what the list held there;
// when it doesn't, the list is made anew (element 0 empty). An empty
// delimiter doesn't split.
int SplitToArray(const QString& text, QStringList& list, const QString& delimiter);
// The text before its first NUL character.
QString StripNull(const QString& text);
