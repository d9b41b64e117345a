/*
 * Checks how colours are turned from decimal texts and channel texts into HTML notation and back,
 * how they are shifted, and how the stored palette size sets a button's layout. Colour values keep
 * red in the lowest byte, so 255 is #FF0000 and 16711680 is #0000FF. The fixture loads the text
 * library and makes sure a clsREGISTRY exists before each of its tests. The last test covers the
 * number readings by themselves and needs no fixture.
 */
#include "platform/registry/Registry.h"
#include "startup/Services.h"
#include "startup/clsCOLRSTYLE.h"
#include "startup/clsREGISTRY.h"
#include "startup/modNUMBERS.h"
#include "startup/modTEXTLIB.h"

#include <QObject>
#include <gtest/gtest.h>

namespace {
// Offers just the Palette property, which DropDownPaletteSize must find on a plain QObject
// pointer. Q_OBJECT in a source file is why the .moc file is included at the end.
class PaletteButton : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Palette MEMBER Palette)
public:
    // This is also the value expected for the settings "0", "7" and "big", so those must not leave
    // the button with another layout.
    int Palette = 11;
};

struct Colours : ::testing::Test {
    clsCOLRSTYLE c;
    void SetUp() override
    {
        modTEXTLIB::TextLibraryLoad();
        if (!svc::clsREGISTRY)
            svc::clsREGISTRY = new clsREGISTRY;
    }
};
} // namespace

TEST_F(Colours, ColourDepthNames)
{
    // Only 1, 4 and 8 have names of their own; 16, 0 and an empty text all get the 24 bit name. "8
    // bits" counts as 8.
    const std::pair<const char *, const char *> cases[] = {
        {"1", "2 colors (1 bit)"},          {"4", "16 colors (4 bit)"},
        {"8", "256 colors (8 bit)"},        {"8 bits", "256 colors (8 bit)"},
        {"16", "16 million colors (24 bit)"}, {"", "16 million colors (24 bit)"},
        {"24", "16 million colors (24 bit)"}, {"0", "16 million colors (24 bit)"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(c.ColorDepthGet(in), out) << in;
}

TEST_F(Colours, ComponentTextsToHtml)
{
    // Each channel is padded to two hex digits but not cut to them: 300 is 12C, which gives seven
    // digits. Halves round to the even number, so 2.5 becomes 02 and 3.5 becomes 04. One empty
    // channel empties the whole result.
    struct Case {
        const char *r, *g, *b, *out;
    } cases[] = {
        {"255", "128", "0", "#FF8000"}, {"0", "0", "0", "#000000"}, {"15", "0", "255", "#0F00FF"},
        {"15", "", "255", ""},          {"300", "0", "0", "#12C0000"}, {"2.5", "3.5", "0", "#020400"},
        {"x", "0", "0", "#0x0000"},
    };
    for (const Case &k : cases)
        EXPECT_EQ(c.ColorRGBtoWeb(k.r, k.g, k.b), k.out) << k.r << "," << k.g << "," << k.b;
}

TEST_F(Colours, ColourValueTextsToHtmlAndBack)
{
    // 33023 is 0x0080FF: the low byte FF is red, 80 is green and 00 is blue, hence #FF8000. A text
    // that is no number, or one beyond 32 bits, gives #000.
    const std::pair<const char *, const char *> cases[] = {
        {"255", "#FF0000"}, {"65280", "#00FF00"}, {"16711680", "#0000FF"}, {"0", "#000000"},
        {"16777215", "#FFFFFF"}, {"33023", "#FF8000"}, {"no number", "#000"}, {"", "#000"},
        {"99999999999", "#000"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(c.ColorSTRtoHTML(in), out) << in;
    EXPECT_EQ(c.ColorWebtoStr("16777215"), "FFFFFF");
    EXPECT_EQ(c.ColorWebtoStr("33023"), "FF8000");
    EXPECT_EQ(c.ColorWebtoStr("nothing"), "#000");
}

TEST_F(Colours, HtmlTextsToColourValues)
{
    // Digits are taken in pairs as red, green and blue, without expanding short forms. "#F80" is
    // therefore red F8 and then 0. In "white" the pairs "wh" and "it" count as 0 and the last "e"
    // is blue 14, so 14 * 65536 = 917504.
    const std::pair<const char *, qint32> cases[] = {
        {"", 0},          {"#0000FF", 16711680}, {"##FF", 255},     {"#FF8000", 33023},
        {"FF8000", 33023}, {"#ff8000", 33023},   {"white", 917504}, {"#F80", 0xF8},
        {"1Z", 1},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(c.HextoLongRGB(in), out) << in;
    const auto p = c.HextoLongRGBSeparatePiece("#102030");
    EXPECT_EQ(p[0], 16);
    EXPECT_EQ(p[1], 32);
    EXPECT_EQ(p[2], 48);
    const auto empty = c.HextoLongRGBSeparatePiece("");
    EXPECT_EQ(empty[0] + empty[1] + empty[2], 0);
}

TEST_F(Colours, EveryColourSurvivesTheRoundTrip)
{
    for (qint32 v = 0; v <= 0xFFFFFF; v += 257) // a stride that visits every channel value
        ASSERT_EQ(c.HextoLongRGB(c.ColorSTRtoHTML(QString::number(v))), v) << v;
    // The stride ends at 257 * 65280 = 0xFFFF00 and so misses white, which is checked separately.
    ASSERT_EQ(c.HextoLongRGB(c.ColorSTRtoHTML("16777215")), 16777215);
}

// Channels are held within 0 to 255. With true, red and green move by the given amount, while the
// expected blue fits amount * blue / 192: 216 * 40 / 192 = 45, so 216 becomes 171.
TEST_F(Colours, ShiftColour)
{
    auto rgb = [](int r, int g, int b) { return r + 256 * g + 65536 * b; };
    EXPECT_EQ(c.ShiftColor(rgb(10, 20, 30), -40, false), 0);
    EXPECT_EQ(c.ShiftColor(rgb(250, 250, 192), 10, true), rgb(255, 255, 202));
    EXPECT_EQ(c.ShiftColor(rgb(236, 233, 216), -40, true), rgb(196, 193, 171));
    EXPECT_EQ(c.ShiftColor(rgb(0, 0, 0), 1000, false), rgb(255, 255, 255));
}

TEST_F(Colours, PaletteSizePreferenceSetsTheLayout)
{
    const QString sub = modTEXTLIB::strREGROOT + "frmPREFRNCE\\Details";
    struct Case {
        const char *stored; // nullptr: no value
        int palette;
    } cases[] = {{nullptr, 3}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 5}, {"0", 11}, {"7", 11}, {"big", 11}};
    for (const Case &k : cases) {
        if (k.stored)
            svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, sub, "Palette Size", k.stored);
        else
            platform::Registry::instance().deleteValue(platform::Registry::HKEY_CURRENT_USER, sub, "Palette Size");
        // A new button for each row keeps the layout set by the row before from passing for this
        // one.
        PaletteButton b;
        c.DropDownPaletteSize(&b);
        EXPECT_EQ(b.Palette, k.palette) << (k.stored ? k.stored : "missing");
    }
    // Setting an undeclared property on a QObject would quietly add a dynamic one, which is what
    // the check looks for.
    QObject plain;
    c.DropDownPaletteSize(&plain);
    EXPECT_FALSE(plain.property("Palette").isValid()) << "an object without the property is left alone";
}

TEST(NumberReadings, LeadingNumbersAndConversions)
{
    EXPECT_EQ(modNUMBERS::LeadingNumber("  12abc"), 12);
    EXPECT_EQ(modNUMBERS::LeadingNumber("&hff"), 255);
    EXPECT_EQ(modNUMBERS::LeadingNumber("&h"), 0);
    EXPECT_EQ(modNUMBERS::LeadingNumber("abc"), 0);
    EXPECT_EQ(modNUMBERS::LeadingNumber("1.5.3"), 1.5);
    qint32 v = 0;
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. An empty text and a number
    // above 2147483647 are refused.
    EXPECT_TRUE(modNUMBERS::IntegerConvert("2.5", &v));
    EXPECT_EQ(v, 2);
    EXPECT_TRUE(modNUMBERS::IntegerConvert("3.5", &v));
    EXPECT_EQ(v, 4);
    EXPECT_FALSE(modNUMBERS::IntegerConvert("", &v));
    EXPECT_FALSE(modNUMBERS::IntegerConvert("3000000000", &v));
    // Negative numbers are written as 32 bit two's complement, and zero gets no padding.
    EXPECT_EQ(modNUMBERS::HexText(-255), "FFFFFF01");
    EXPECT_EQ(modNUMBERS::HexText(0), "0");
}

#include "test_colours.moc"
