// Colour arithmetic of the colour button and its access-key rule.
#include "controls/buttons/cbtn.h"
#include "TestRgb.h"
#include "controls/colourbutton/ColourMath.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

using namespace zavddp;

namespace {
}

TEST(ColourMath, ShiftBrightenAndShade)
{
    // With the third argument true, blue takes a shift of its own, 200 to 231 here, while red and
    // green get the plain 30; with false all three channels move alike.
    EXPECT_EQ(ShiftColor(rgb(200, 200, 200), 30, true), rgb(230, 230, 231));
    EXPECT_EQ(ShiftColor(rgb(200, 200, 200), 30, false), rgb(230, 230, 230));
    // A channel stops at 255 instead of carrying into the next byte: 250 + 10 gives 255.
    EXPECT_EQ(BrightenColor(rgb(250, 10, 0), 10), rgb(255, 20, 10));
    EXPECT_EQ(ShiftColor(rgb(12, 34, 56), 0), rgb(12, 34, 56)) << "a plain colour with step 0 is unchanged";
    // The lower end is clamped too: 10 - 20 gives 0, while 250 and 100 drop to 230 and 80.
    EXPECT_EQ(ShiftColor(rgb(10, 250, 100), -20, false), rgb(0, 230, 80));
    // A system colour reference: its low byte counts as red, green and blue as 0.
    EXPECT_EQ(BrightenColor(int(0x8000000Fu), 8), 0x0F + 8);

    EXPECT_EQ(ColorShade(int(0x80000012u), 0), "0");
    EXPECT_EQ(ColorShade(255, 10), QString::number(rgb(255, 10, 10)));
    EXPECT_EQ(ColorShade(0xFFFFFF, 0), "16777215");
}

TEST(ColourMath, SystemColoursTranslate)
{
    // The palette belongs to the whole application, so it is put back at the end for the tests
    // that follow.
    const QPalette saved = QApplication::palette();
    QPalette p = saved;
    p.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
    p.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    QApplication::setPalette(p);
    EXPECT_EQ(TranslateColor(int(0x8000000Fu)), rgb(192, 192, 192));
    EXPECT_EQ(TranslateColor(int(0x80000010u)), rgb(128, 128, 128));
    EXPECT_EQ(TranslateColor(rgb(1, 2, 3)), rgb(1, 2, 3));
    EXPECT_EQ(TranslateColor(int(0x800000FFu)), -1) << "no system colour of that index";
    EXPECT_EQ(TranslateColor(0x05000000), -1) << "neither RGB nor a system colour";
    QApplication::setPalette(saved);
}

TEST(ColourMath, AccessKeyOfCaptions)
{
    struct Case {
        const char *caption;
        // A null QChar stands for no key, and a key comes back in lower case. One doubled
        // ampersand is passed over, so "A && &B" gives b, but after two pairs, as in "a&&b&&c&d",
        // the later &d yields no key.
        QChar key;
    };
    for (const Case &c : {Case{"&Red", 'r'}, Case{"Save && Exit", QChar()}, Case{"A && &B", 'b'}, Case{"Red&", QChar()},
                          Case{"R", QChar()}, Case{"a&&b&&c&d", QChar()}, Case{"", QChar()}, Case{"&&x", QChar()},
                          Case{"Custo&m", 'm'}})
        EXPECT_EQ(zavctl::AccessKeyOf(QString::fromLatin1(c.caption)), c.key) << c.caption;
}
