#pragma once
// The number readings that the colour, text and number routines share: the leading number of
// a text, the whole-text integer conversion and the hexadecimal text of an integer. They never
// follow the user's locale: a dot is the decimal sign.
#include <QString>

namespace modNUMBERS {
// The number a text starts with: leading blanks skipped, reading stops at the first character
// that cannot continue a decimal number ("12abc" is 12); "&h" (either case) reads the hex
// digits that follow. A text without a leading number reads 0.
double LeadingNumber(const QString &text);
// The whole text as a number (decimal, or "&H" hexadecimal), rounded to the nearest integer
// with halves to even; false for "", a text that is no number, or one outside 32 bits.
bool IntegerConvert(const QString &text, qint32 *out);
// Upper-case hex digits without leading zeros; a negative number as its 8-digit two's complement.
QString HexText(qint32 v);
// Rounds to the nearest integer, halves to the even neighbour.
double RoundEven(double v);
}
