// The palette model: the twelve layouts, the colour conversions, lookups and the window's
// geometry.
#include "controls/colourbutton/PaletteModel.h"
#include "TestRgb.h"

#include <gtest/gtest.h>

using namespace zavddp;

namespace {
}

TEST(PaletteLayouts, EveryLayoutHasItsCellsGridAndWindow)
{
    struct Case {
        int palette, cells, columns, rows, size, gap;
        bool detail;
        const char *first, *last;
        // Cells start at 6 and repeat every size + gap pixels, so the last one is at 6 + (columns
        // - 1) * (size + gap): for layout 5 that is 6 + 23 * 13 = 305 across and 6 + 9 * 13 = 123
        // down.
        int lastLeft, lastTop;  // the last cell's place
        int twW, twH;           // window size at 15 twips a pixel
    };
    // The plain layouts fit 15 * (columns * (size + gap) - gap + 12) + 52 in width, and the same
    // formula with rows and + 632 in height. Layout 0 gives 15 * 152 + 52 = 2332 and 15 * 44 + 632
    // = 1292. Layouts with a detail panel add 100 to the height instead, as in layout 6: 15 * 69 +
    // 100 = 1135.
    const Case cases[] = {
        {0, 16, 8, 2, 14, 4, false, "RED", "BLACK", 6 + 7 * 18, 6 + 18, 2332, 1292},
        {1, 27, 9, 3, 12, 4, false, "LIGHT RED", "BLACK", 6 + 8 * 16, 6 + 2 * 16, 2332, 1472},
        {2, 64, 8, 8, 13, 4, false, "PASTEL RED", "BLACK", 6 + 7 * 17, 6 + 7 * 17, 2212, 2792},
        {3, 128, 16, 8, 10, 4, false, "PASTEL RED", "BLACK", 6 + 15 * 14, 6 + 7 * 14, 3532, 2432},
        {4, 192, 24, 8, 9, 4, false, "PASTEL RED", "BLACK", 6 + 23 * 13, 6 + 7 * 13, 4852, 2312},
        {5, 240, 24, 10, 9, 4, false, "PASTEL RED", "BLACK", 305, 123, 4852, 2702},
        {6, 8, 2, 4, 12, 3, true, "RED", "WHITE", 6 + 15, 6 + 3 * 15, 1560, 1135},
        {7, 8, 1, 8, 11, 2, true, "RED", "WHITE", 6, 6 + 7 * 13, 15 * (6 + 13 + 2 + 78 + 6), 15 * (13 * 8 - 2 + 12) + 100},
        {8, 12, 2, 6, 11, 2, true, "RED", "WHITE", 6 + 13, 6 + 5 * 13, 15 * (6 + 26 + 2 + 78 + 6), 15 * (13 * 6 - 2 + 12) + 100},
        {9, 16, 2, 8, 11, 2, true, "RED", "WHITE", 6 + 13, 6 + 7 * 13, 15 * (6 + 26 + 2 + 78 + 6), 15 * (13 * 8 - 2 + 12) + 100},
        {10, 24, 3, 8, 10, 2, true, "RED", "WHITE", 6 + 24, 6 + 7 * 12, 15 * (6 + 36 + 2 + 72 + 6), 15 * (12 * 8 - 2 + 12) + 100},
        {11, 32, 4, 8, 10, 2, true, "RED", "WHITE", 6 + 36, 6 + 7 * 12, 15 * (6 + 48 + 2 + 72 + 6), 15 * (12 * 8 - 2 + 12) + 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.palette);
        PaletteGrid g;
        // An assertion and not an expectation, because first() and last() below need a list that
        // is not empty.
        ASSERT_TRUE(g.PaletteBuild(c.palette));
        EXPECT_EQ(g.celPALETTE().size(), c.cells);
        EXPECT_EQ(g.lngCOLUMNS() * g.lngROWS(), c.cells) << "the grid is always full";
        EXPECT_EQ(g.lngCOLUMNS(), c.columns);
        EXPECT_EQ(g.lngROWS(), c.rows);
        EXPECT_EQ(g.lngCELLSIZE(), c.size);
        EXPECT_EQ(g.lngCELLGAP(), c.gap);
        EXPECT_EQ(g.blnDETAILPANEL(), c.detail);
        EXPECT_EQ(g.celPALETTE().first().strNAME, QString::fromLatin1(c.first));
        EXPECT_EQ(g.celPALETTE().last().strNAME, QString::fromLatin1(c.last));
        EXPECT_EQ(g.celPALETTE().last().rctCELL.Left, c.lastLeft);
        EXPECT_EQ(g.celPALETTE().last().rctCELL.Top, c.lastTop);
        EXPECT_EQ(g.celPALETTE().first().rctCELL.Left, 6);
        EXPECT_EQ(g.celPALETTE().first().rctCELL.Top, 6);
        for (const PaletteCell &cell : g.celPALETTE()) {
            EXPECT_TRUE(cell.blnVALID && cell.blnPRIMARY);
            // Right is exclusive: it is the first pixel after the cell, so the difference is the
            // size itself.
            EXPECT_EQ(cell.rctCELL.Right - cell.rctCELL.Left, c.size);
        }
        // The window's width includes the detail panel, so the panel has to be built before the
        // size is asked for.
        if (c.detail)
            g.PaletteDetailBuild(g.celPALETTE().first());
        const TwipsSize tw = PaletteWindowSizeTwips(g, 15, 15);
        EXPECT_EQ(tw.width, c.twW);
        EXPECT_EQ(tw.height, c.twH);
    }
    PaletteGrid g;
    // Valid layouts run from 0 to 11; a number on either side is refused through the return value.
    EXPECT_FALSE(g.PaletteBuild(12));
    EXPECT_FALSE(g.PaletteBuild(-1));
}

TEST(PaletteLayouts, CellColoursAndNames)
{
    struct Case {
        // The index runs down a column before moving to the next. In layout 3, with 8 rows, 3 is
        // the fourth cell of the first column and 11 = 8 + 3 is its neighbour to the right. In
        // layout 5, with 10 rows, 230 to 239 are the last column, the greys.
        int palette, index;
        const char *name;
        int r, g, b;
    };
    const Case cases[] = {
        {3, 3, "RED", 255, 0, 0},
        {3, 0, "PASTEL RED", 255, 224, 224},
        {3, 7, "EARTH RED", 85, 0, 0},
        {3, 11, "COPPER", 255, 77, 0},
        {3, 19, "ORANGE", 255, 128, 0},
        {11, 6, "TOURMALINE", 255, 237, 0},
        {0, 10, "MAGENTA", 255, 0, 255},
        {4, 179, "CRIMSON", 255, 0, 64},
        {4, 108, "DUSKY TEAL", 0, 169, 224},
        {5, 143, "SOFT AZURE", 64, 160, 255},
        {5, 77, "CLOUDY LIME", 80, 160, 0},
        {1, 17, "DARK BLUE", 0, 0, 128},
        {3, 24, "PASTEL GOLD", 255, 247, 224},
        {4, 33, "BARLEY TOPAZ", 255, 247, 192},
        {5, 230, "WHITE", 255, 255, 255},
        {5, 231, "SILVER", 224, 224, 224},
        {5, 232, "CHROME", 192, 192, 192},
        {5, 233, "TITANIUM", 160, 160, 160},
        {5, 234, "GRAY", 128, 128, 128},
        {5, 235, "DARK GRAY", 96, 96, 96},
        {5, 236, "EBONY", 85, 85, 85},
        {5, 237, "CHARCOAL", 64, 64, 64},
        {5, 238, "EARTH", 32, 32, 32},
        {5, 239, "BLACK", 0, 0, 0},
        {0, 12, "WHITE", 255, 255, 255},
        {0, 13, "GRAY", 128, 128, 128},
        {1, 24, "SILVER", 224, 224, 224},
        {11, 31, "WHITE", 255, 255, 255},
        {8, 6, "PINK", 255, 0, 128},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString("%1/%2 %3").arg(c.palette).arg(c.index).arg(c.name).toStdString());
        PaletteGrid g;
        ASSERT_TRUE(g.PaletteBuild(c.palette));
        // Stops before at() would be called with an index beyond the list.
        ASSERT_LT(c.index, g.celPALETTE().size());
        const PaletteCell &cell = g.celPALETTE().at(c.index);
        EXPECT_EQ(cell.strNAME, QString::fromLatin1(c.name));
        EXPECT_EQ(cell.lngCOLOR, rgb(c.r, c.g, c.b));
    }
    PaletteGrid g0;
    g0.PaletteBuild(0);
    // With two rows, index 12 is the top of column 6: 6 + 6 * 18 = 114. Counting along the rows
    // would put it at 78.
    EXPECT_EQ(g0.celPALETTE().at(12).rctCELL.Left, 114);
    PaletteGrid g5;
    g5.PaletteBuild(5);
    // The last cell starts at 305 and 123 and is 9 pixels wide and high, which gives 314 and 132.
    EXPECT_EQ(g5.celPALETTE().last().rctCELL.Right, 314);
    EXPECT_EQ(g5.celPALETTE().last().rctCELL.Bottom, 132);
}

TEST(PaletteColours, RgbToHlsOfKnownColours)
{
    struct Case {
        // Hue, saturation and luminance use a scale of 240, with red at 0, green at 80 and blue at
        // 160. Greys report hue 0 and saturation 0. White converts to luminance 239, one short of
        // the 240 that the detail panel gives its first WHITE cell.
        int colour, h, s, l;
    };
    for (const Case &c : {Case{rgb(255, 0, 0), 0, 240, 120}, Case{rgb(0, 255, 0), 80, 240, 120},
                          Case{rgb(0, 0, 255), 160, 240, 120}, Case{rgb(255, 0, 255), 200, 240, 120},
                          Case{rgb(128, 128, 128), 0, 0, 120}, Case{rgb(255, 255, 255), 0, 0, 239}}) {
        const HLSColor hls = ColorRGBtoHLS(c.colour);
        EXPECT_EQ(hls.lngHUE, c.h) << c.colour;
        EXPECT_EQ(hls.lngSAT, c.s) << c.colour;
        EXPECT_EQ(hls.lngLUM, c.l) << c.colour;
    }
    // Saturation and luminance combine with halves to even.
    EXPECT_EQ(ColorHLStoRGB({0, 200, 105}), rgb(205, 19, 19));
    EXPECT_EQ(ColorHLStoRGB({0, 200, 225}), rgb(254, 226, 226));
    // Rounding halves up would give 23 here; 23.5 gives 24 under either rule, so the pair tells
    // the two apart.
    EXPECT_EQ(RoundEven(22.5), 22);
    EXPECT_EQ(RoundEven(23.5), 24);
}

TEST(PaletteLookups, NearestCellAndHitTest)
{
    PaletteGrid g;
    g.PaletteBuild(3);
    EXPECT_EQ(g.PaletteCellNearest(0).strNAME, "BLACK");
    EXPECT_EQ(g.PaletteCellNearest(255).strNAME, "RED");
    // A colour outside the palette snaps to its nearest cell.
    const PaletteCell near = g.PaletteCellNearest(16728064);
    EXPECT_TRUE(near.blnVALID);
    EXPECT_NE(near.lngCOLOR, 16728064);

    const int w = 200, h = 200;
    // Cells of layout 3 are 10 pixels wide with a gap of 4: the first covers x 6 to 15, 16 to 19
    // hit nothing, and the next starts at 20. That one is index 8, since a column holds 8 cells.
    EXPECT_EQ(g.PaletteCellHitTest(6, 6, w, h).strNAME, "PASTEL RED");
    EXPECT_FALSE(g.PaletteCellHitTest(16, 6, w, h).blnVALID) << "the right edge belongs to no cell";
    EXPECT_EQ(g.PaletteCellHitTest(20, 6, w, h).rctCELL.Left, 20);
    EXPECT_EQ(g.PaletteCellHitTest(20, 6, w, h).strNAME, g.celPALETTE().at(8).strNAME);
    // The point lies in the first cell, but a client area of 5 by 5 does not reach it, so the
    // bounds decide before the cells do.
    EXPECT_FALSE(g.PaletteCellHitTest(6, 6, 5, 5).blnVALID) << "outside the client area";
}

TEST(PaletteDetail, PanelsOfHueAndGreyBases)
{
    PaletteGrid g;
    g.PaletteBuild(6);
    // The panel is derived from a base cell, so the main grid is built first and then searched for
    // the hue of pure red.
    g.PaletteDetailBuild(g.PaletteCellNearestHue(255));
    ASSERT_EQ(g.celPALETTEDETAIL().size(), 16);
    EXPECT_EQ(g.lngDETAILCOLUMNS(), 4);
    // Two columns of 15 pixels after the margin of 6, and 5 more before the panel: 6 + 30 + 5 =
    // 41.
    EXPECT_EQ(g.celPALETTEDETAIL().first().rctCELL.Left, 41);
    EXPECT_EQ(g.celPALETTEDETAIL().first().rctCELL.Top, 6);
    const char *names[] = {"BARLEY RED", "LIGHT RED", "RED", "DARK RED"};
    // Detail cells also run down the columns, hence col * 4 + row. The names repeat in each
    // checked column, while saturation drops from 240 in the first to 60 in the last.
    for (int col : {0, 3})
        for (int row = 0; row < 4; ++row) {
            const PaletteCell &c = g.celPALETTEDETAIL().at(col * 4 + row);
            EXPECT_EQ(c.strNAME, QString::fromLatin1(names[row]));
            EXPECT_FALSE(c.blnPRIMARY);
            EXPECT_EQ(c.hlsCOLOR.lngSAT, col == 0 ? 240 : 60);
        }

    struct GreyCase {
        // Here step is the loss of luminance from one column to the next. In layout 6 it is 240 /
        // 16 cells = 15, so the fourth column starts at 240 - 3 * 15 = 195 and is still named
        // WHITE.
        int palette, rows, step;
    };
    for (const GreyCase &gc : {GreyCase{7, 8, 5}, GreyCase{8, 6, 6}, GreyCase{6, 4, 15}}) {
        SCOPED_TRACE(gc.palette);
        PaletteGrid d;
        d.PaletteBuild(gc.palette);
        d.PaletteDetailBuild(d.celPALETTE().last());  // WHITE
        const auto &cells = d.celPALETTEDETAIL();
        for (int col = 0; col < d.lngDETAILCOLUMNS(); ++col) {
            EXPECT_EQ(cells.at(col * gc.rows).strNAME, "WHITE");
            EXPECT_EQ(cells.at(col * gc.rows).hlsCOLOR.lngLUM, 240 - col * gc.step);
        }
        EXPECT_EQ(cells.last().strNAME, "BLACK");
        EXPECT_EQ(cells.last().hlsCOLOR.lngLUM, 0);
    }

    // Hues do not wrap: hue 235 is nearer MAGENTA than RED.
    PaletteGrid g7;
    g7.PaletteBuild(7);
    const int hue235 = ColorHLStoRGB({235, 240, 120});
    // Measured straight along the scale, 235 is 35 from magenta at 200 and 235 from red at 0.
    // Measured round the circle, red would win with a distance of 5.
    EXPECT_EQ(g7.PaletteCellNearestHue(hue235).strNAME, "MAGENTA");
    // Black has no grey base near enough in a detail layout: WHITE is 240 away.
    EXPECT_FALSE(g7.PaletteCellNearestHue(0).blnVALID);
    // An invalid base leaves the panel empty.
    g7.PaletteDetailBuild(PaletteCell());
    // The panel then holds a single invalid cell and not an empty list, so callers must test
    // blnVALID and not the size.
    EXPECT_EQ(g7.celPALETTEDETAIL().size(), 1);
    EXPECT_FALSE(g7.celPALETTEDETAIL().first().blnVALID);
}

TEST(PaletteWindow, PlacedUnderOrAboveAndOnTheScreen)
{
    const TwipsSize wide{4852, 2702};     // 323 x 180 pixels
    const TwipsSize narrow{2332, 1292};   // 155 x 86 pixels
    const TwipsSize screen{1024 * 15, 768 * 15};
    struct Case {
        const char *what;
        // The button is in pixels, while window, screen and result are in twips; the two 15s
        // passed to PopupPlace convert between them.
        CellRect button;
        TwipsSize window, screen;
        int left, top;
    };
    // Right edges line up: 476 * 15 - 4852 = 2288. The window hangs at the button's bottom, 35 *
    // 15 = 525, unless it would pass the screen: 765 * 15 + 2702 = 14177 exceeds 11520, so it goes
    // above, at 11100 - 2702 = 8398. On the screen 3000 high it goes above as well, and the top
    // may be negative, -1202. Left is held between 0 and the screen width less the window width.
    const Case cases[] = {
        {"hangs below, right edges aligned", {400, 10, 476, 35}, wide, screen, 7140 - 4852, 35 * 15},
        {"near the bottom opens above", {400, 740, 476, 765}, wide, screen, 7140 - 4852, 740 * 15 - 2702},
        {"no room above either", {400, 100, 476, 125}, wide, {1024 * 15, 200 * 15}, 7140 - 4852, 1500 - 2702},
        {"left of the screen", {-20, 10, 56, 35}, wide, screen, 0, 525},
        {"past the right edge", {1000, 10, 1076, 35}, wide, screen, 15360 - 4852, 525},
        {"narrower, right aligned", {100, 10, 300, 35}, narrow, screen, 4500 - 2332, 525},
        {"narrower, button off the right", {900, 10, 1100, 35}, narrow, screen, 15360 - 2332, 525},
        {"narrower, negative left", {-300, 10, 100, 35}, narrow, screen, 0, 525},
    };
    for (const Case &c : cases) {
        const TwipsPoint p = PopupPlace(c.button, c.window, c.screen, 15, 15);
        EXPECT_EQ(p.left, c.left) << c.what;
        EXPECT_EQ(p.top, c.top) << c.what;
    }
}
