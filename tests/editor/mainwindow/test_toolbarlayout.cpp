// The band arithmetic of the toolbars, in twips.
#include "mainwindow/ToolbarLayout.h"

#include <gtest/gtest.h>

TEST(ToolbarLayout, HeightsFromTheButtonHeight)
{
    // The picture box is taken from the rounded height: 462 - 25 = 437. From 462.5 it would be
    // 437.5, which goes to the even 438.
    const ToolbarLayout::Heights h = ToolbarLayout::BandHeights(330, 25);
    EXPECT_EQ(h.h, 462); // 462.5 goes to the even neighbour
    EXPECT_EQ(h.toolbar, 762);
    EXPECT_EQ(h.pictureBox, 437);
    EXPECT_EQ(ToolbarLayout::BandHeights(331, 25).h, 464); // 463.5 goes up to the even 464
}

TEST(ToolbarLayout, BandTopsByVisibility)
{
    // The flags setS and setF tell whether a top is given at all. For a hidden band the number in
    // the row is only a filler and is not compared. The format band starts at 390 below the
    // standard band, but at 0 when alone.
    struct Case {
        bool standard, format;
        bool setS, setF;
        long s, f;
    };
    const Case cases[] = {
        {true, true, true, true, 0, 390},
        {true, false, true, false, 0, 0},
        {false, true, false, true, 0, 0},
        {false, false, false, false, 0, 0},
    };
    for (const Case &c : cases) {
        const ToolbarLayout::Tops t = ToolbarLayout::BandTops(c.standard, c.format);
        EXPECT_EQ(t.setStandard, c.setS);
        EXPECT_EQ(t.setFormat, c.setF);
        if (c.setS)
            EXPECT_EQ(t.standard, c.s);
        if (c.setF)
            EXPECT_EQ(t.format, c.f);
    }
}

TEST(ToolbarLayout, TextSwatchUnderTheFontColorButton)
{
    const ToolbarLayout::Swatch s = ToolbarLayout::TextSwatch(7000, 345, 330, 75, 25);
    // The half twip stays, unlike in the band heights.
    EXPECT_DOUBLE_EQ(s.left, 7037.5);
    EXPECT_DOUBLE_EQ(s.width, 245);
    EXPECT_DOUBLE_EQ(s.top, 230);
}
