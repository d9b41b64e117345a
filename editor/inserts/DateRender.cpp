/*
 * Turns a typed year, a month and a day into date texts, using integer arithmetic alone. ShownYear
 * settles which year is meant, Weekday finds the day's index, and Render walks a pattern and takes
 * its names and separator from a Names value, which FromLocale can fill. Renderings repeats this
 * for the whole pattern table. Nothing here checks that a day exists in its month; MonthDays gives
 * the limit.
 */
#include "DateRender.h"

#include <QLocale>

namespace DateRender {

namespace {

// C++ division cuts towards zero, so -1 / 4 is 0; here it is -1.
qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

qint64 floorMod(qint64 a, qint64 b) { return a - floorDiv(a, b) * b; }

// A year beyond this is read as this one; nine digits keep the arithmetic far from overflow.
const qint64 kLargestYear = 999999999;

QString number(qint64 v, int width)
{
    return QString::number(v).rightJustified(width, QLatin1Char('0'));
}

// A month outside 1 to 12 thus renders as an empty name.
QString nameAt(const QStringList &names, int index)
{
    return index >= 0 && index < names.size() ? names.at(index) : QString();
}

} // namespace

Names Names::FromLocale(const QLocale &locale)
{
    Names n;
    for (int d = 1; d <= 7; ++d) {
        n.days << locale.dayName(d, QLocale::LongFormat);
        n.shortDays << locale.dayName(d, QLocale::ShortFormat);
    }
    for (int m = 1; m <= 12; ++m) {
        n.months << locale.monthName(m, QLocale::LongFormat);
        n.shortMonths << locale.monthName(m, QLocale::ShortFormat);
    }
    // The separator is the first sign between the fields of the locale's short date.
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    // Quoted words in a locale's format are literal text, so signs inside them do not count. If no
    // sign is found, the default "/" stays.
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            continue;
        }
        if (!quoted && !c.isLetter() && !c.isSpace()) {
            n.separator = QString(c);
            break;
        }
    }
    return n;
}

const QStringList &Patterns()
{
    static const QStringList p = {
        "DDDD D MMMM YYYY", "YYYY/MM/DD", "DDDD D MMMM", "DD/MM/YY", "D MMMM", "DD/MM/YYYY", "D MMMM YY",
        "D MMMM YYYY", "DDDD D MMMM YY", "DDD D MMM YYYY", "DDD D MMM YY", "DDD D MMM", "DDD D MMMM YYYY",
        "DDD D MMMM YY", "DDD D MMMM", "MMMM YYYY", "MMMM YY", "MMMM", "MMM YYYY", "MMM YY",
        "DD MM YYYY", "DD,MM,YYYY", "DD-MM-YYYY", "DD MM YY", "DD,MM,YY", "DD-MM-YY", "D M YYYY",
        "D/M/YYYY", "D,M,YYYY", "D-M-YYYY", "D M YY", "D/M/YY", "D,M,YY", "D-M-YY", "MM DD YYYY",
        "MM/DD/YYYY", "MM,DD,YYYY", "MM-DD-YYYY", "MM DD YY", "MM/DD/YY", "MM,DD,YY", "MM-DD-YY",
        "M D YYYY", "M/D/YYYY", "M,D,YYYY", "M-D-YYYY", "M D YY", "M/D/YY", "M,D,YY", "M-D-YY",
    };
    return p;
}

bool LeapYear(qint64 year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int MonthDays(qint64 year, int month)
{
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return LeapYear(year) ? 29 : 28;
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    default:
        return 0;
    }
}

int Weekday(qint64 year, int month, int day)
{
    static const int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (month < 1 || month > 12)
        return 0;
    // January and February count with the year before, which puts the leap day at the end of the
    // counted year.
    const qint64 y = month < 3 ? year - 1 : year;
    // For 1 January 2024, y is 2023 and the sum 2023 + 505 - 20 + 5 + 0 + 1 = 2514 leaves 1, a
    // Monday counted from Sunday as 0. In January of year 0, y is -1, which is why the divisions
    // must round down.
    const qint64 sunday0 =
        floorMod(y + floorDiv(y, 4) - floorDiv(y, 100) + floorDiv(y, 400) + offsets[month - 1] + day, 7);
    // Shifts the count so that Monday is 0, matching the order of the name lists.
    return int((sunday0 + 6) % 7);
}

qint64 ShownYear(const QString &text, qint64 currentYear, int twoDigitYearMax)
{
    qint64 year = 0;
    int digits = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        // Growth stops after the limit is passed, so a text of any length cannot overflow; further
        // digits are only counted.
        if (year <= kLargestYear)
            year = year * 10 + (c.unicode() - '0');
        ++digits;
    }
    // The count tells a typed 0 from no number at all.
    if (digits == 0)
        return currentYear;
    if (year > kLargestYear)
        return kLargestYear;
    // The value decides, not the number of digits: "0005" goes through the window too.
    if (year < 100) {
        // With 2029 the window starts at 1930: 29 first gives 1929, which is too early and becomes
        // 2029, while 30 stays 1930.
        const qint64 first = twoDigitYearMax - 99;
        qint64 full = floorDiv(first, 100) * 100 + year;
        if (full < first)
            full += 100;
        return full;
    }
    return year;
}

QString Render(const QString &pattern, qint64 year, int month, int day, const Names &names)
{
    QString out;
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = pattern.at(i).toUpper();
        if (c != QLatin1Char('D') && c != QLatin1Char('M') && c != QLatin1Char('Y')) {
            // Other characters are copied from the pattern itself, not from c, to keep their case.
            out += c == QLatin1Char('/') ? names.separator : QString(pattern.at(i));
            ++i;
            continue;
        }
        // The length of a run of one letter picks the form: with English names, DDD D MMM YYYY
        // gives Mon 1 Jan 2024.
        qsizetype run = 1;
        while (i + run < n && pattern.at(i + run).toUpper() == c)
            ++run;
        i += run;
        if (c == QLatin1Char('D')) {
            if (run == 1)
                out += QString::number(day);
            else if (run == 2)
                out += number(day, 2);
            else
                out += nameAt(run == 3 ? names.shortDays : names.days, Weekday(year, month, day));
        } else if (c == QLatin1Char('M')) {
            if (run == 1)
                out += QString::number(month);
            else if (run == 2)
                out += number(month, 2);
            else
                out += nameAt(run == 3 ? names.shortMonths : names.months, month - 1);
        } else {
            // The width is a minimum: year 12345 is written whole by YYYY and as 45 by YY.
            out += run <= 2 ? number(floorMod(year, 100), 2) : number(year, 4);
        }
    }
    return out;
}

QStringList Renderings(qint64 year, int month, int day, const Names &names)
{
    QStringList out;
    for (const QString &p : Patterns())
        out << Render(p, year, month, day, names);
    return out;
}

} // namespace DateRender
