#pragma once
// The numeric value of a stored or typed text: the number at its start
// (leading blanks skipped, an optional sign, digits with an optional decimal
// point and exponent), 0 when it starts with no number. "12abc" is 12,
// "abc" and "" are 0, " -3" is -3, "2.5e1" is 25.
#include <QString>
#include <QVariant>

double numericValue(const QString& text);
double numericValue(const QVariant& value);
// The same, rounded half to even and kept inside the range of int.
int wholeValue(const QString& text);
int wholeValue(const QVariant& value);
int wholeNumber(double value);
