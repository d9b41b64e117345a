#pragma once
// The calendar arithmetic of the Date dialog and its fifty renderings of a date. The calendar
// is the Gregorian one for every year from 0 on, so a year past 9999 renders as any other. The
// names and the short-date separator are the user's locale's (the renderings are meant to read
// as the user's own dates); digits are always ASCII.
#include <QString>
#include <QStringList>

class QLocale;

namespace DateRender {

struct Names {
    QStringList days;        // Monday first, seven names
    QStringList shortDays;
    QStringList months;      // January first, twelve names
    QStringList shortMonths;
    QString separator = QStringLiteral("/"); // what "/" in a pattern writes
    // The names and separator a locale writes dates with.
    static Names FromLocale(const QLocale &locale);
};

// The fifty patterns in list order. Letters run into fields without regard to case: D, DD
// (day), DDD, DDDD (weekday), M, MM (month), MMM, MMMM (month name), YY, YYYY; "/" is the
// separator; anything else stands for itself.
const QStringList &Patterns();

bool LeapYear(qint64 year);
// 28 to 31; 0 for a month outside 1 to 12.
int MonthDays(qint64 year, int month);
// 0 for Monday to 6 for Sunday.
int Weekday(qint64 year, int month, int day);

// The year the year box's text stands for: its leading digits; 0 to 99 through the two-digit
// year window that ends at twoDigitYearMax (2029: 0 to 29 are 2000 to 2029, 30 to 99 are 1930
// to 1999); no leading digit gives currentYear.
qint64 ShownYear(const QString &text, qint64 currentYear, int twoDigitYearMax = 2029);

// A date written by a pattern. YYYY writes at least four digits, YY the last two.
QString Render(const QString &pattern, qint64 year, int month, int day, const Names &names);
// The date in all fifty patterns, in list order.
QStringList Renderings(qint64 year, int month, int day, const Names &names);

} // namespace DateRender
