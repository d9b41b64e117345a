// The calendar arithmetic and the fifty renderings of a date, for a fixed date in two locales.
#include "common/TestEnv.h"

#include "inserts/DateRender.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace DateRender;

TEST(DateRender, FiftyRenderingsOfOneDateInTwoLocales)
{
    const QStringList english = {
        "Wednesday 1 March 2006", "2006/03/01", "Wednesday 1 March", "01/03/06", "1 March", "01/03/2006",
        "1 March 06", "1 March 2006", "Wednesday 1 March 06", "Wed 1 Mar 2006", "Wed 1 Mar 06", "Wed 1 Mar",
        "Wed 1 March 2006", "Wed 1 March 06", "Wed 1 March", "March 2006", "March 06", "March", "Mar 2006",
        "Mar 06", "01 03 2006", "01,03,2006", "01-03-2006", "01 03 06", "01,03,06", "01-03-06", "1 3 2006",
        "1/3/2006", "1,3,2006", "1-3-2006", "1 3 06", "1/3/06", "1,3,06", "1-3-06", "03 01 2006", "03/01/2006",
        "03,01,2006", "03-01-2006", "03 01 06", "03/01/06", "03,01,06", "03-01-06", "3 1 2006", "3/1/2006",
        "3,1,2006", "3-1-2006", "3 1 06", "3/1/06", "3,1,06", "3-1-06"};
    EXPECT_EQ(Renderings(2006, 3, 1, Names::FromLocale(QLocale(QLocale::English, QLocale::UnitedKingdom))), english);

    // German names, and "." where the pattern says "/"; hyphens and commas stay.
    const QStringList german = {
        "Mittwoch 1 März 2006", "2006.03.01", "Mittwoch 1 März", "01.03.06", "1 März", "01.03.2006",
        "1 März 06", "1 März 2006", "Mittwoch 1 März 06", "Mi. 1 März 2006", "Mi. 1 März 06", "Mi. 1 März",
        "Mi. 1 März 2006", "Mi. 1 März 06", "Mi. 1 März", "März 2006", "März 06", "März", "März 2006",
        "März 06", "01 03 2006", "01,03,2006", "01-03-2006", "01 03 06", "01,03,06", "01-03-06", "1 3 2006",
        "1.3.2006", "1,3,2006", "1-3-2006", "1 3 06", "1.3.06", "1,3,06", "1-3-06", "03 01 2006", "03.01.2006",
        "03,01,2006", "03-01-2006", "03 01 06", "03.01.06", "03,01,06", "03-01-06", "3 1 2006", "3.1.2006",
        "3,1,2006", "3-1-2006", "3 1 06", "3.1.06", "3,1,06", "3-1-06"};
    EXPECT_EQ(Renderings(2006, 3, 1, Names::FromLocale(QLocale(QLocale::German, QLocale::Germany))), german);
    EXPECT_EQ(Patterns().size(), 50);
}

TEST(DateRender, YearsPastNineThousandNineHundredNinetyNineAndBelowAThousand)
{
    const Names en = Names::FromLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // 8000 years are twenty whole 400-year cycles: 1 January 10000 is a Saturday, as in 2000.
    EXPECT_EQ(Render("DDDD D MMMM YYYY", 10000, 1, 1, en), "Saturday 1 January 10000");
    EXPECT_EQ(Render("DD/MM/YY", 10000, 1, 1, en), "01/01/00");
    // 10000 years are 25 cycles: 31 December 12345 falls as 31 December 2345, a Monday.
    EXPECT_EQ(Render("DDD D MMM YYYY", 12345, 12, 31, en), "Mon 31 Dec 12345");
    EXPECT_EQ(Render("YYYY/MM/DD", 999, 7, 4, en), "0999/07/04");
    EXPECT_EQ(Render("d-m-yy", 2006, 3, 1, en), "1-3-06"); // letters without regard to case
}

TEST(DateRender, CalendarArithmetic)
{
    EXPECT_EQ(MonthDays(1900, 2), 28);
    EXPECT_EQ(MonthDays(2100, 2), 28);
    EXPECT_EQ(MonthDays(2000, 2), 29);
    EXPECT_EQ(MonthDays(2023, 2), 28);
    EXPECT_EQ(MonthDays(2006, 4), 30);
    EXPECT_EQ(MonthDays(2006, 12), 31);
    EXPECT_EQ(MonthDays(2006, 13), 0);
    EXPECT_EQ(Weekday(2006, 3, 1), 2);  // Wednesday
    EXPECT_EQ(Weekday(2006, 5, 1), 0);  // Monday
    EXPECT_EQ(Weekday(2024, 2, 29), 3); // Thursday
    EXPECT_EQ(Weekday(2006, 1, 1), 6);  // Sunday
    EXPECT_EQ(Weekday(0, 1, 1), 5);     // year 0 of the proleptic calendar: a Saturday
    // February of a common year that starts on a Monday fills exactly cells 0 to 27.
    EXPECT_EQ(Weekday(2010, 2, 1), 0);
    EXPECT_EQ(MonthDays(2010, 2), 28);
}

TEST(DateRender, TheYearBoxThroughTheTwoDigitYearWindow)
{
    const struct {
        const char *text;
        qint64 year;
    } rows[] = {{"", 2026},   {"1", 2001},    {"19", 2019}, {"199", 199},   {"1998", 1998}, {"0", 2000},
                {"29", 2029}, {"30", 1930},   {"99", 1999}, {"100", 100},   {"12a", 2012},  {"x", 2026},
                {"09999", 9999}, {"10000", 10000}, {"123456789012", 999999999}};
    for (const auto &r : rows)
        EXPECT_EQ(ShownYear(r.text, 2026), r.year) << r.text;
    // Another window end moves the century of the short years.
    EXPECT_EQ(ShownYear("49", 2026, 2049), 2049);
    EXPECT_EQ(ShownYear("50", 2026, 2049), 1950);
}

TEST(DateRender, SeparatorsOfLocales)
{
    EXPECT_EQ(Names::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates)).separator, "/");
    EXPECT_EQ(Names::FromLocale(QLocale(QLocale::German, QLocale::Germany)).separator, ".");
    EXPECT_EQ(Names::FromLocale(QLocale(QLocale::Dutch, QLocale::Netherlands)).separator, "-");
}
