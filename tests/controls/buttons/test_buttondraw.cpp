/*
 * Checks the colour arithmetic, line and rectangle drawing, picture masks and layout rectangles
 * that button faces are built from, without creating a button. Drawing tests start from a small
 * blank image, draw on it and then count or read pixels. Several expected values come from
 * GetSysColor, which follows the application palette, so a test that changes the palette has to
 * put it back.
 */
#include "controls/buttons/ButtonDraw.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace zavctl;
using namespace zavctl::ButtonDraw;

namespace {
// Red sits in the low byte: rgb(10, 20, 30) is 0x1E140A. Nothing is clamped here, so each part
// must be 0 to 255.
OLE_COLOR rgb(int r, int g, int b) { return OLE_COLOR(r | (g << 8) | (b << 16)); }

QImage blank(int w, int h, OLE_COLOR c = 0)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(ToQColor(c));
    return img;
}

int countColour(const QImage &img, OLE_COLOR c)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += PixelRead(img, x, y) == c;
    return n;
}
} // namespace

TEST(ButtonColours, ShiftColorTable)
{
    // Red and green move by the plain step. The scaled rows fit a blue change of blue * step /
    // 192, cut towards zero: for white and -48 that is -63.75, so blue ends at 255 - 63 = 192
    // while red and green end at 207.
    struct Case { OLE_COLOR c; int step; bool scaled; OLE_COLOR want; };
    const Case cases[] = {
        {0xE3D7D6, 29, true, rgb(243, 244, 255)},
        {ShiftColor(0xFFFFFF, 33, true), -7, true, rgb(248, 248, 246)},
        {0x000000, -5, false, 0x000000},
        {rgb(10, 20, 0), 100, true, rgb(110, 120, 0)},       // no blue stays no blue
        {rgb(10, 20, 30), -40, false, 0},                    // clamps to black
        {rgb(250, 250, 192), 10, true, rgb(255, 255, 202)},  // a blue of 192 moves by the full step
        {0xFFFFFF, -5, true, rgb(250, 250, 249)},
        {0xFFFFFF, -48, true, rgb(207, 207, 192)},
        {0xFFFFFF, -40, true, rgb(215, 215, 202)},
        {rgb(1, 2, 3), 0, true, rgb(1, 2, 3)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ShiftColor(c.c, c.step, c.scaled), c.want) << std::hex << c.c << " " << std::dec << c.step;
    // Unlike a scaled shift, this moves a zero blue as well: 0 + 8 = 8, while red stops at 255
    // instead of 258.
    EXPECT_EQ(ColorBrighten(rgb(250, 100, 0), 8), rgb(255, 108, 8));
}

TEST(ButtonColours, ColorTextTurnsSystemColoursBlack)
{
    EXPECT_EQ(ColorText(0x8000000F, 0), "0");
    EXPECT_EQ(ColorText(0x0000FF, 0), "255");
    EXPECT_EQ(ColorText(0xFFFFFF, 0), "16777215");
    EXPECT_EQ(ColorText(rgb(250, 10, 3), 10), QString::number(rgb(255, 20, 13)));
}

TEST(ButtonColours, SystemColoursFollowThePalette)
{
    // The palette belongs to the whole application. The checks before the restore are EXPECT,
    // which carry on after a failure, so the saved palette is put back even then.
    const QPalette saved = QApplication::palette();
    QPalette p = saved;
    p.setColor(QPalette::Button, QColor(10, 20, 30));
    p.setColor(QPalette::Dark, QColor(40, 50, 60));
    QApplication::setPalette(p);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), rgb(10, 20, 30));
    EXPECT_EQ(TranslateColor(SystemColor(COLOR_BTNFACE)), rgb(10, 20, 30));
    EXPECT_EQ(TranslateColor(SystemColor(COLOR_BTNSHADOW)), rgb(40, 50, 60));
    QApplication::setPalette(saved);
    EXPECT_EQ(TranslateColor(rgb(1, 2, 3)), rgb(1, 2, 3));
    // A system colour has 0x80 in its high byte and an index below it. 0xFF is no known index and
    // 0x12 is no known high byte, so both values are refused.
    EXPECT_EQ(TranslateColor(0x800000FF), InvalidColor);
    EXPECT_EQ(TranslateColor(0x12000000), InvalidColor);
}

TEST(ButtonDrawing, LinesLeaveOutTheirEndPoint)
{
    QImage img = blank(10, 10);
    LineDraw(img, 1, 2, 5, 2, White);
    EXPECT_EQ(countColour(img, White), 4);
    EXPECT_EQ(PixelRead(img, 1, 2), White);
    EXPECT_EQ(PixelRead(img, 5, 2), 0u);
    img = blank(10, 10);
    // From y = 8 up to, but not including, y = 0 gives rows 8 to 1, which is eight pixels.
    LineDraw(img, 3, 8, 3, 0, White); // upwards
    EXPECT_EQ(countColour(img, White), 8);
    EXPECT_EQ(PixelRead(img, 3, 0), 0u);
    img = blank(10, 10);
    LineDraw(img, 0, 0, 4, 4, White);
    EXPECT_EQ(countColour(img, White), 4);
    LineDraw(img, 0, 5, 9, 5, InvalidColor);
    EXPECT_EQ(countColour(img, White), 4);
}

TEST(ButtonDrawing, FramesLieInsideFillsCover)
{
    QImage img = blank(10, 10);
    RectDraw(img, 1, 1, 4, 3, White, true);
    EXPECT_EQ(countColour(img, White), 10); // 4x3 ring
    EXPECT_EQ(PixelRead(img, 2, 2), 0u);
    EXPECT_EQ(PixelRead(img, 5, 1), 0u);
    // The fill must cover the whole white ring, as the last check expects no white pixel to be
    // left after a fill of zero width.
    RectDraw(img, 1, 1, 4, 3, Red, false);
    EXPECT_EQ(countColour(img, Red), 12);
    RectDraw(img, 0, 0, 0, 5, White, false);
    EXPECT_EQ(countColour(img, White), 0);
}

TEST(ButtonDrawing, FocusRectangleIsUndoneBySecondDraw)
{
    QImage img = blank(20, 12, rgb(200, 100, 50));
    // QImage shares its pixels until one copy is written to, so this one keeps the state before
    // the drawing.
    const QImage before = img;
    FocusRectDraw(img, RectLTRB(4, 4, 16, 8));
    EXPECT_NE(img, before);
    // Only every other pixel of the frame changes.
    EXPECT_NE(PixelRead(img, 4, 4), PixelRead(img, 5, 4));
    EXPECT_EQ(PixelRead(img, 8, 6), rgb(200, 100, 50));
    FocusRectDraw(img, RectLTRB(4, 4, 16, 8));
    EXPECT_EQ(img, before);
}

TEST(ButtonDrawing, PictureMasksRecolourFromTheStoredPicture)
{
    // Green is no key colour. The other three pixels each hold a colour that some mask replaces.
    QImage pic = blank(4, 2, 0x00FF00);
    PixelDraw(pic, 0, 0, Magenta);
    PixelDraw(pic, 1, 0, Red);
    PixelDraw(pic, 2, 0, Grey);
    const QImage face = PictureMask(pic, MaskFace());
    EXPECT_EQ(PixelRead(face, 0, 0), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(PixelRead(face, 1, 0), Red);
    EXPECT_EQ(PictureMask(pic, MaskFace()), face) << "twice gives the same image";
    const QImage dis = PictureMask(pic, MaskDisabled());
    EXPECT_EQ(PixelRead(dis, 1, 0), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(PixelRead(dis, 0, 0), GetSysColor(COLOR_BTNFACE));
    const QImage white = PictureMask(pic, MaskWhite());
    EXPECT_EQ(PixelRead(white, 0, 0), White);
    EXPECT_EQ(PixelRead(white, 1, 0), Red) << "red stays red in the white look";
    // These are the first two results of the ShiftColor table: the XP looks put a shifted colour
    // in place of magenta.
    EXPECT_EQ(PixelRead(PictureMask(pic, MaskXP()), 0, 0), rgb(243, 244, 255));
    EXPECT_EQ(PixelRead(PictureMask(pic, MaskXPToolbar()), 0, 0), rgb(248, 248, 246));
    EXPECT_EQ(PixelRead(PictureMask(pic, MaskXPPressed()), 2, 0), GetSysColor(COLOR_BTNSHADOW));
    const QImage plain = blank(3, 3, 0x123456);
    EXPECT_EQ(PictureMask(plain, MaskDisabled()), plain) << "no key colours, no change";
}

TEST(ButtonDrawing, ColourSetAndGeometry)
{
    const ButtonColorSet s = ButtonColorSetRead(0x8000000F, true, 0);
    EXPECT_EQ(s.face, 0xEDEFEFu);
    EXPECT_EQ(s.text, GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(ButtonColorSetRead(0x123456, false, 0x8000000F).text, 0u) << "a system ForeColor gives black";
    EXPECT_EQ(ButtonColorSetRead(0x123456, false, 0x0000FF).face, 0x123456u);

    ButtonGeometry g = ButtonGeometryCompute(75, 23, false, 0, {});
    // For 75 x 23 the pressed text starts 2 pixels further right and down, and the focus frame
    // lies 4 pixels inside each edge: 75 - 4 = 71 and 23 - 4 = 19.
    EXPECT_EQ(g.text, RectLTRB(0, 0, 75, 21));
    EXPECT_EQ(g.textDown, RectLTRB(2, 2, 75, 21));
    EXPECT_EQ(g.focus, RectLTRB(4, 4, 71, 19));
    g = ButtonGeometryCompute(75, 23, true, 16, g);
    EXPECT_EQ(g.text.left(), 21);
    EXPECT_EQ(g.textDown.left(), 23);
    EXPECT_EQ(g.focusRaised, RectLTRB(1, 1, 74, 16)) << "the picture fits";
    const ButtonGeometry narrow = ButtonGeometryCompute(20, 23, true, 16, {});
    EXPECT_EQ(narrow.focusRaised, RectLTRB(1, 1, 13, 16));
    EXPECT_EQ(ButtonGeometryCompute(30, 30, false, 0, narrow).focusRaised, narrow.focusRaised)
        << "picture rectangles keep their values while no picture shows";
}
