// The calculator's keys as the user presses them, and the number texts it writes.
#include "common/TestEnv.h"

#include "inserts/CalcEngine.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Presses the keys of a blank-separated sequence of captions.
void press(CalcEngine &c, const QString &keys)
{
    for (const QString &k : keys.split(' ', Qt::SkipEmptyParts))
        ASSERT_TRUE(c.Press(k)) << k.toStdString();
}

} // namespace

TEST(CalcEngine, KeySequencesShowTheirResult)
{
    struct Row {
        const char *keys;
        const char *display;
        const char *sign;
        int refusals;
    };
    const Row rows[] = {
        {"8 / 2 =", "4.00", "", 0},
        {"8 / 0 =", "0.00", "", 1},
        {"8 / 0 = 3 =", "3.00", "", 1},      // no operator stays pending after a refusal
        {"8 / 0 + 3 =", "3.00", "", 1},
        {"0 / 5 =", "0.00", "", 0},          // nothing wrong with dividing zero
        {"0 /", "0.00", "/", 0},
        {"5 - 5 / 4 =", "0.00", "", 0},
        {"5 + =", "10.00", "", 0},           // = takes the number shown as the second number
        {"5 + = =", "10.00", "", 0},         // and does not repeat the operation
        {"5 + +", "10.00", "+", 0},          // a second operator applies the pending one
        {"5 + X 3 =", "30.00", "", 0},
        {"5 + 3 = =", "8.00", "", 0},
        {"5 + 3 = 7 =", "7.00", "", 0},      // a number typed after = shows that number
        {"5 + 3 = X 2 =", "16.00", "", 0},
        {"5 + 3 X", "8.00", "x", 0},
        {"5 - 3 - 1 =", "1.00", "", 0},
        {"8 / 2 / 2 =", "2.00", "", 0},
        {"2 0 0 + 1 0 %", "20", "+", 0},
        {"2 0 0 + 1 0 % =", "220.00", "", 0},
        {"1 2 3 4 5 6 7", "1,234,567", "", 0},
        {"1 2 3 4 5 6 7 +/-", "-1,234,567", "", 0},
        {"1 2 3 4 5 6 +/-", "-123,456", "", 0},
        {"5 + 1 2 3 4 5 =", "12,350.00", "", 0},
        {"1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0", "12,345,678,901,234,567,890", "", 0},
        {"00", "00", "", 0},
        {"00 5", "005", "", 0},
        {"1 2 3 4 5 Del", "1,234", "", 0},
        {"1 2 . 5 0 Del", "12.5", "", 0},
        {"4 . 0 0 Del", "4", "", 0},
        {"7 Del", "0", "", 0},
        {"3 1/x 2dp", "0.33", "", 0},
        {"3 1/x 2dp =", "0.333333333333333", "", 0},
        {"1/x", "0", "", 1},
        {"0 . 1 + 0 . 2 =", "0.30", "", 0},
        {"9 sqrrt", "3.00", "", 0},
        {"4 +/- sqrrt", "-4.00", "", 0},     // no root of a negative number
        {"1 2 sqr", "144.00", "", 0},
        {"3 cub", "27.00", "", 0},
        {"Pi", "3.14159265359", "", 0},
        {"1 . 5 Pi . 5", "0.5", "", 0},      // a new number starts without the old point
        {"1 . 5 sqr . 5", "0.5", "", 0},
        {"1 2 . +/- . 5", "-12.5", "", 0},   // the point that +/- dropped can be typed again
        {"1 2 . . 3", "12.3", "", 0},
        {"5 + 3 C =", "5.00", "", 0},
        {"5 + 3 CA", "0", "", 0},
        {"1 0 0 0 0 0 0 X 1 0 0 0 0 0 0 =", "1,000,000,000,000.00", "", 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.keys);
        CalcEngine c;
        int refusals = 0;
        c.ZeroCheck = [&](const QString &number) {
            const bool zero = CalcEngine::Value(number) == 0;
            refusals += zero;
            return zero;
        };
        press(c, r.keys);
        EXPECT_EQ(c.Display(), QString(r.display));
        EXPECT_EQ(c.Sign(), QString(r.sign));
        EXPECT_EQ(refusals, r.refusals);
    }
}

TEST(CalcEngine, AnOverflowKeepsTheValueItWouldHaveReplaced)
{
    CalcEngine c;
    press(c, "9 9 sqr sqr sqr sqr sqr sqr sqr"); // 99 to the 128th, about 2.7e255
    const QString big = c.Display();
    ASSERT_TRUE(big.startsWith("2")) << big.toStdString();
    press(c, "sqr");
    EXPECT_EQ(c.Display(), big);
    press(c, "X 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 =");
    EXPECT_EQ(c.Display(), big);
}

TEST(CalcEngine, MemoryAndTheKeysItEnables)
{
    CalcEngine c;
    EXPECT_FALSE(c.Enabled().memoryAdd);
    EXPECT_FALSE(c.Enabled().memoryRecall);
    EXPECT_FALSE(c.Enabled().del);
    EXPECT_FALSE(c.Enabled().clearAll);
    press(c, "5");
    EXPECT_TRUE(c.Enabled().memoryAdd && c.Enabled().del && c.Enabled().clear && c.Enabled().clearAll);
    press(c, "M+");
    EXPECT_EQ(c.MemoryLabel(), "MEM :5.00");
    EXPECT_EQ(c.Memory(), "5");
    EXPECT_TRUE(c.Enabled().memoryRecall && c.Enabled().memoryClear);
    press(c, "M+ M+");
    EXPECT_EQ(c.MemoryLabel(), "MEM :15.00");
    press(c, "MC");
    EXPECT_EQ(c.MemoryLabel(), "");
    EXPECT_EQ(c.Memory(), "0");
    EXPECT_FALSE(c.Enabled().memoryRecall || c.Enabled().memoryClear);
    // Del on a single digit leaves 0 and switches the entry keys off.
    press(c, "CA 7 Del");
    EXPECT_FALSE(c.Enabled().del || c.Enabled().clear || c.Enabled().memoryAdd || c.Enabled().memorySubtract);

    CalcEngine stored;
    stored.SetMemory("-5");
    EXPECT_EQ(stored.MemoryLabel(), "MEM :-5.00");
    press(stored, "MR");
    EXPECT_EQ(stored.Display(), "-5.00");
    press(stored, "7");
    EXPECT_EQ(stored.Display(), "7"); // the next digit starts a new number
    // A memory of 0 recalled shows 0.00, and the next digit starts a new number there too.
    press(stored, "CA M+ MC 0 M+ MR");
    EXPECT_EQ(stored.Display(), "0.00");
    press(stored, "5");
    EXPECT_EQ(stored.Display(), "5");
    CalcEngine unreadable;
    unreadable.SetMemory("abc");
    EXPECT_EQ(unreadable.Memory(), "0");
    EXPECT_EQ(unreadable.MemoryLabel(), "");
    EXPECT_FALSE(unreadable.Enabled().memoryRecall);
}

TEST(CalcEngine, NumberTextsNeverFollowTheLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Row {
        double v;
        const char *plain, *pattern, *twoPlaces;
    };
    const Row rows[] = {
        {0, "0", "0.00", "0.00"},
        {-0.0, "0", "0.00", "0.00"},
        {12350, "12350", "12350.00", "12350.00"},
        {1.0 / 3, "0.333333333333333", "0.333333333333333", "0.33"},
        {-2.5, "-2.5", "-2.50", "-2.50"},
        {1e20, "1e+20", "100000000000000000000.00", "100000000000000000000.00"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.plain);
        EXPECT_EQ(CalcEngine::Plain(r.v), QString(r.plain));
        EXPECT_EQ(CalcEngine::Pattern(r.v), QString(r.pattern));
        EXPECT_EQ(CalcEngine::TwoPlaces(r.v), QString(r.twoPlaces));
    }
    EXPECT_EQ(CalcEngine::Grouped("-1234567.125"), "-1,234,567.125");
    EXPECT_EQ(CalcEngine::Grouped("1,2345"), "12,345");
    EXPECT_EQ(CalcEngine::Grouped("-1e+20"), "-1e+20");
    EXPECT_DOUBLE_EQ(CalcEngine::Value("12,350.5"), 12350.5);
    EXPECT_DOUBLE_EQ(CalcEngine::Value("-"), 0);
    CalcEngine c;
    press(c, "0 . 5 + 1 =");
    EXPECT_EQ(c.Display(), "1.50");
    QLocale::setDefault(before);
}
