/*
 * Turns text into numbers in two ways and integers into hex text, without shared state.
 * LeadingNumber scans for the longest numeric start and answers 0 when there is none, so a caller
 * cannot tell that from a real 0. IntegerConvert takes the whole text or refuses it, and reports
 * which.
 */
#include "modNUMBERS.h"

#include <cmath>
#include <limits>

namespace modNUMBERS {

double RoundEven(double v) { return std::nearbyint(v); } // default rounding mode: to nearest, ties to even

static bool isHexDigit(QChar c)
{
    return c.isDigit() || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

static double hexValue(const QString &digits)
{
    // Summing in a double keeps long digit runs from wrapping; "1F" gives 1 * 16 + 15 = 31.
    double v = 0;
    for (const QChar c : digits)
        v = v * 16 + QString(c).toInt(nullptr, 16);
    return v;
}

double LeadingNumber(const QString &text)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    // Hex is unsigned here: "&HFFFF" reads 65535, while IntegerConvert makes it -1. "&H" without
    // digits reads 0.
    if (i + 1 < n && text[i] == '&' && (text[i + 1] == 'h' || text[i + 1] == 'H')) {
        int j = i + 2;
        QString digits;
        while (j < n && isHexDigit(text[j]))
            digits += text[j++];
        return hexValue(digits);
    }
    // sign, digits, one dot, digits, then an exponent only when digits follow it
    int j = i;
    if (j < n && (text[j] == '+' || text[j] == '-'))
        ++j;
    const int start = j;
    while (j < n && text[j].isDigit())
        ++j;
    if (j < n && text[j] == '.') {
        ++j;
        while (j < n && text[j].isDigit())
            ++j;
    }
    // No digit was found: nothing, a sign alone or a lone dot.
    if (j == start || (j == start + 1 && text[start] == '.'))
        return 0;
    int end = j;
    // "1e3x" reads 1000, but "12e" keeps its end before the "e" and reads 12.
    if (j < n && (text[j] == 'e' || text[j] == 'E')) {
        int k = j + 1;
        if (k < n && (text[k] == '+' || text[k] == '-'))
            ++k;
        if (k < n && text[k].isDigit()) {
            while (k < n && text[k].isDigit())
                ++k;
            end = k;
        }
    }
    return text.mid(i, end - i).toDouble();
}

bool IntegerConvert(const QString &text, qint32 *out)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    double v = 0;
    if (t.size() > 2 && t[0] == '&' && (t[1] == 'h' || t[1] == 'H')) {
        // Up to four digits form a 16-bit pattern, so "&HFFFF" is -1 but "&H0FFFF" is 65535. More
        // than eight are refused, leading zeros included.
        const QString digits = t.mid(2);
        bool ok = false;
        const qulonglong u = digits.toULongLong(&ok, 16);
        if (!ok || digits.size() > 8)
            return false;
        // "&HFFFFFFFF" is a 32-bit pattern, as the integer conversion reads it
        v = digits.size() > 4 ? double(qint32(quint32(u))) : double(qint16(quint16(u)));
    } else {
        bool ok = false;
        v = t.toDouble(&ok);
        if (!ok || !std::isfinite(v))
            return false;
        // Rounding precedes the range test, so 2147483647.4 still fits; 2.5 becomes 2.
        v = RoundEven(v);
    }
    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        return false;
    // A null out only tests the text; on failure the target stays untouched.
    if (out)
        *out = qint32(v);
    return true;
}

QString HexText(qint32 v) { return QString::number(quint32(v), 16).toUpper(); }

} // namespace modNUMBERS
