// The pure rules of the number box: key filter, pasted text, value reading and formatting,
// the colour shift and the layout of both looks.
#include "spinner/UpDownRules.h"

#include <gtest/gtest.h>

using namespace zavspinner;

// KeyLock returns the key itself when it is allowed and 0 when it is refused; the flag says
// whether a decimal point may be typed at all.
TEST(UpDownRules, KeyLockKeepsDigitsBackspaceAndOneDecimalPoint)
{
    struct Case { int key; bool check; const char *text; int expected; };
    // A point passes only with the flag set and no point in the text yet. 47 and 58 are the
    // neighbours of the digits 48 to 57 and test both ends of the range. 256 + 48 would become the
    // digit 0 if the key were cut to one byte, so it must be refused as a whole.
    const Case cases[] = {
        {46, true, "1.5", 0},  {46, true, "15", 46}, {46, true, "", 46}, {46, false, "15", 0},
        {13, true, "15", 0},   {8, true, "1.", 8},   {8, false, "", 8},  {48, true, "", 48},
        {57, false, "", 57},   {45, true, "", 0},    {43, true, "", 0},  {65, true, "", 0},
        {32, true, "", 0},     {3, true, "", 0},     {22, true, "", 0},  {24, true, "", 0},
        {47, true, "", 0},     {58, true, "", 0},    {256 + 48, true, "", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(KeyLock(c.key, c.check, c.text), c.expected) << c.key << " " << c.text;
}

TEST(UpDownRules, DecimalPointCheck)
{
    EXPECT_EQ(DecimalPointCheck(""), 0);
    EXPECT_EQ(DecimalPointCheck("123"), 0);
    // A point counts wherever it stands, at the end as well as at the start.
    EXPECT_EQ(DecimalPointCheck("12."), 1);
    EXPECT_EQ(DecimalPointCheck(".5"), 1);
}

TEST(UpDownRules, PastedTextKeepsWhatTypingWould)
{
    // The kept text is only the part to be inserted, not the whole new content.
    struct Case { const char *text; const char *pasted; bool dec; const char *kept; };
    // With 2. already in the box the point of 3.4 is dropped, which leaves 34. Backspace
    // characters are removed from a paste although KeyLock lets the key through when typed. Digits
    // of other scripts are removed too, so only 0 to 9 remain.
    const Case cases[] = {
        {"", "12abc3", false, "123"},   {"", "-4", false, "4"},      {"", "1.5", false, "15"},
        {"", "1.5.6", true, "1.56"},    {"2.", "3.4", true, "34"},   {"", " 7\t8\n", false, "78"},
        {"1", "\b\b9", false, "9"},     {"", "\u0661\uFF12", false, ""}, {"", "", false, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FilterPasted(QString::fromUtf8(c.text), QString::fromUtf8(c.pasted), c.dec), QString::fromUtf8(c.kept))
            << c.pasted;
}

TEST(UpDownRules, NumberOfTheWholeText)
{
    struct Case { const char *text; bool ok; double value; };
    // Blanks around a number are accepted, but the rest must be a number as a whole: 12abc is not
    // read as 12, a comma is no decimal point, and inf and nan are refused even though common
    // parsers accept them.
    const Case cases[] = {{"5", true, 5},  {" 7 ", true, 7},  {"1.5", true, 1.5}, {"-2", true, -2},
                          {"", false, 0},  {".", false, 0},   {"12abc", false, 0}, {"1,5", false, 0},
                          {"inf", false, 0}, {"nan", false, 0}};
    for (const Case &c : cases) {
        // The start value is none of the expected ones, so a call that reports success without
        // storing a number is noticed.
        double v = -99;
        EXPECT_EQ(NumberOf(c.text, &v), c.ok) << c.text;
        if (c.ok)
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
}

TEST(UpDownRules, StepFormatRoundsHalvesAwayFromZero)
{
    struct Case { double v; bool dec; const char *text; };
    // As a double, 0.15 lies slightly below 0.15 and must still round up to 0.2. Results that
    // round to zero lose their minus sign, so -0.04 reads 0.0. Adding 0.1 twice to 1 leaves a tiny
    // excess, which one decimal place hides.
    const Case cases[] = {{1.5, false, "2"},  {2.5, false, "3"},  {-1.5, false, "-2"}, {1.4, false, "1"},
                          {0.15, true, "0.2"}, {1.1, true, "1.1"}, {-0.1, true, "-0.1"}, {0, true, "0.0"},
                          {-0.04, true, "0.0"}, {-0.4, false, "0"}, {10, true, "10.0"}, {1 + 0.1 + 0.1, true, "1.2"}};
    for (const Case &c : cases)
        EXPECT_EQ(FormatStep(c.v, c.dec), c.text) << c.v;
}

TEST(UpDownRules, ShiftColor)
{
    // Splits a colour into its three bytes, the lowest first, so a failure shows which channel is
    // wrong.
    auto parts = [](int c) { return std::tuple(c & 255, (c >> 8) & 255, (c >> 16) & 255); };
    const int grey = 100 + 256 * 100 + 65536 * 100;
    // Black stays black even with a positive shift.
    EXPECT_EQ(ShiftColor(0, 20, false), 0);
    EXPECT_EQ(parts(ShiftColor(grey, 20, false)), std::tuple(116, 116, 120));
    // The flag halves the shift of the third channel only: 100 goes to 110 and not to 120, while
    // the other two stay at 116.
    EXPECT_EQ(parts(ShiftColor(grey, 20, true)), std::tuple(116, 116, 110));
    // 250 plus 20 would be 270 and is held at 255, and a negative shift below stops at 0. Without
    // these bounds a channel would spill into its neighbour.
    EXPECT_EQ(parts(ShiftColor(100 + 256 * 100 + 65536 * 250, 20, false)), std::tuple(116, 116, 255));
    EXPECT_EQ(parts(ShiftColor(1 + 256 * 2 + 65536 * 3, -10, false)), std::tuple(0, 0, 0));
}

TEST(UpDownRules, LayoutOfBothLooks)
{
    UpDownGeometry flat;
    // The picture box loses 30 twips on each side, so 915 by 330 becomes 855 by 270. The buttons
    // start 30 further in and take the remaining 825.
    UpDownLayout(flat, true, 915, 330, 25);
    EXPECT_EQ(flat.txtBORDER, QRect(0, 0, 915, 330));
    EXPECT_EQ(flat.Picture1, QRect(30, 30, 855, 270));
    EXPECT_EQ(flat.udnCTRL, QRect(30, 0, 825, 270));
    EXPECT_EQ(flat.txtUPDOWN, QRect(0, 30, 585, 375));
    EXPECT_EQ(flat.lblBACK, QRect(0, 0, 645, 285));

    UpDownGeometry classic;
    UpDownLayout(classic, false, 915, 330, 25);
    EXPECT_EQ(classic.txtBORDER, QRect(0, 0, 915, 330));
    EXPECT_EQ(classic.Picture1, QRect(30, 30, 1545, 375)) << "the classic look keeps the picture box";
    // The classic look uses the inset passed in: the buttons start 25 from the top, and two insets
    // off 330 leave a height of 280.
    EXPECT_EQ(classic.udnCTRL, QRect(50, 25, 820, 280));
    EXPECT_EQ(classic.txtUPDOWN, QRect(0, 25, 585, 375));

    // The text box keeps its width of 585 in a box narrower than that of the other tests and in
    // one much wider.
    for (int w : {600, 915, 3000}) {
        UpDownGeometry g;
        UpDownLayout(g, true, w, 330, 25);
        EXPECT_EQ(g.txtUPDOWN.width(), 585) << w;
    }
}

TEST(UpDownRules, LayoutSkipsPlacesWithNegativeSizes)
{
    UpDownGeometry g;
    // The picture box still fits, as 75 minus 60 leaves 15. The buttons would get 15 minus 30, a
    // negative width, so their rectangle keeps the values it had before the call.
    UpDownLayout(g, true, 75, 330, 25); // narrower than the buttons' margins
    EXPECT_EQ(g.Picture1, QRect(30, 30, 15, 270));
    EXPECT_EQ(g.udnCTRL, QRect(0, 0, 960, 375)) << "the buttons keep their place and size";
    EXPECT_EQ(g.txtBORDER, QRect(0, 0, 75, 330));
}

TEST(UpDownRules, HeightNeverBelow330)
{
    // Just below the limit, exactly on it and above it: only the first value is raised.
    EXPECT_EQ(UpDownHeight(315), 330);
    EXPECT_EQ(UpDownHeight(330), 330);
    EXPECT_EQ(UpDownHeight(405), 405);
}
