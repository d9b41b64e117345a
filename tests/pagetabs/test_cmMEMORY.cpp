// The off-screen drawing surface: copies out, lines, boxes, text, fonts and colours.
#include "TestPalette.h"
#include "pagetabs/OleColor.h"
#include "pagetabs/cmMEMORY.h"

#include <QPainter>
#include <gtest/gtest.h>

using pagetabs::cmMEMORY;

namespace {

constexpr qint32 kRed = 0x0000FF; // OLE colours keep red in the low byte
constexpr qint32 kGreen = 0x00FF00;
constexpr qint32 kBlue = 0xFF0000;
constexpr qint32 kWhite = 0xFFFFFF;

// QColor::rgb() gives full alpha, which matches what a 32-bit RGB picture returns for its pixels,
// so the two can be compared directly.
QRgb rgbOf(qint32 ole) { return pagetabs::ColorFromRef(cmMEMORY::TranslateColor(ole)).rgb(); }

// The surface must have a picture: hdc() is null before Create and after a size that makes none.
QRgb px(const cmMEMORY &s, int x, int y) { return s.hdc()->bitmap.pixel(x, y); }

// A surface of that size cleared to one colour.
void prepare(cmMEMORY &s, int w, int h, qint32 back)
{
    // The order matters. Create comes first because it makes the picture, and the new colour
    // reaches the pixels only through Clear.
    s.Create(w, h);
    s.setBackColor(back);
    s.Clear();
}

// The smallest rectangle holding every pixel that differs from `back`.
QRect inkBox(const QImage &img, QRgb back)
{
    // A null rectangle united with another gives the other, so the box starts at the first
    // differing pixel. A picture without ink returns an empty rectangle.
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != back)
                box |= QRect(x, y, 1, 1);
    return box;
}

class Surface : public ::testing::Test
{
protected:
    // Declared before the surface, so the test colours are in place when the surface is
    // constructed and are restored only after it is destroyed.
    TestPalette palette;
    cmMEMORY s;
};

TEST_F(Surface, StartsAbsentWithButtonFaceBackground)
{
    EXPECT_EQ(s.hdc(), nullptr);
    EXPECT_EQ(s.Width(), 0);
    // The cast is needed because the constant does not fit a signed 32-bit value. The set high bit
    // marks a system colour, with its index in the low byte.
    EXPECT_EQ(s.BackColor(), cmMEMORY::TranslateColor(qint32(0x8000000F)));
    s.Create(4, 3);
    ASSERT_NE(s.hdc(), nullptr);
    EXPECT_EQ(px(s, 3, 2), rgbOf(qint32(0x8000000F)));
}

TEST_F(Surface, SizesThatMakeNoPictureLeaveItAbsent)
{
    for (const QSize size : {QSize(0, 0), QSize(0, 5), QSize(-3, 4)}) {
        // A proper picture is made first, so the test shows that the bad size removes it and not
        // merely that none was ever there.
        s.Create(10, 10);
        s.Create(size.width(), size.height());
        EXPECT_EQ(s.hdc(), nullptr);
        EXPECT_EQ(s.Width(), 0);
        EXPECT_EQ(s.Height(), 0);
        // Drawing and copying on no picture do nothing.
        s.DrawLine(0, 0, 5, 5, kRed, 1);
        s.DrawText("x", 0, 0, 5, 5, kRed, kGreen, 0);
        s.DrawBox(0, 0, 5, 5, 1, kRed, kGreen);
        EXPECT_EQ(s.TextWidth("x"), 0);
        int w = 0, h = 0;
        // With no picture the sizes passed by reference stay 0 and the null painter is not needed.
        s.BlitImage(nullptr, 0, 0, w, h);
        EXPECT_EQ(w, 0);
    }
}

TEST_F(Surface, BlitWithZeroSizeCopiesTheWholeSurfaceOneToOne)
{
    prepare(s, 10, 6, kRed);
    // The end point is left out, so this marks the single pixel (3, 2). A copy that is shifted or
    // mirrored would then differ from the source.
    s.DrawLine(3, 2, 4, 2, kBlue, 1);
    QImage dest(20, 10, QImage::Format_RGB32);
    dest.fill(Qt::black);
    // Zero stands for the surface's own size, and BlitImage writes the size used back into these
    // variables, here 10 and 6.
    int w = 0, h = 0;
    {
        // The painter lives in its own block so that painting has ended before the pixels of dest
        // are read.
        QPainter p(&dest);
        s.BlitImage(&p, 5, 2, w, h);
    }
    EXPECT_EQ(w, 10);
    EXPECT_EQ(h, 6);
    EXPECT_EQ(dest.copy(5, 2, 10, 6), s.hdc()->bitmap);
    // The three pixels touch the copied area from outside. It starts at (5, 2), so column 4 is
    // left of it, column 5 + 10 = 15 is right of it and row 2 + 6 = 8 is below it.
    EXPECT_EQ(dest.pixel(4, 2), qRgb(0, 0, 0));
    EXPECT_EQ(dest.pixel(15, 7), qRgb(0, 0, 0));
    EXPECT_EQ(dest.pixel(5, 8), qRgb(0, 0, 0));
}

TEST_F(Surface, BlitStretchesOnlyToAnotherSizeAndInvertsOnlyOneToOne)
{
    struct Case {
        bool stretch;
        int w, h;
        bool invert;
        bool expectScaled;
        bool expectXor;
    } cases[] = {
        {true, 10, 6, true, false, true},   // own size with stretch: a plain block copy
        {true, 10, 6, false, false, false},
        {false, 10, 6, true, false, true},
        {true, 20, 12, true, true, false},  // stretched copies always replace
        {true, 20, 12, false, true, false},
    };
    prepare(s, 10, 6, kRed);
    // The blue top row over red gives two source colours, and the two sample points below take one
    // from each.
    s.DrawLine(0, 0, 10, 0, kBlue, 1);
    const QImage src = s.hdc()->bitmap;
    const QRgb under = qRgb(0x30, 0x60, 0x90);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.stretch << " " << c.w << "x" << c.h << " " << c.invert);
        QImage dest(20, 12, QImage::Format_RGB32);
        dest.fill(under);
        int w = c.w, h = c.h;
        {
            QPainter p(&dest);
            s.BlitImage(&p, 0, 0, w, h, c.stretch, 0, 0, c.invert);
        }
        for (const QPoint at : {QPoint(3, 0), QPoint(4, 4)}) {
            // The stretched size is exactly twice the source, so source pixel (4, 4) lands on (8,
            // 8).
            const QPoint to = c.expectScaled ? at * 2 : at;
            // An inverted copy combines source and destination by exclusive or. Red 0xFF0000 over
            // 0x306090 gives 0xCF6090. The alpha byte is masked out and set to full, because the
            // pixels read back are opaque.
            const QRgb want = c.expectXor ? (0xFF000000 | ((src.pixel(at) ^ under) & 0xFFFFFF)) : src.pixel(at);
            EXPECT_EQ(dest.pixel(to), want) << at.x() << "," << at.y();
        }
        if (!c.expectScaled)
            EXPECT_EQ(dest.pixel(15, 9), under); // nothing beyond the surface's size
    }
}

TEST_F(Surface, ResizeToTheSameSizeKeepsThePictureAndResetsTheBackground)
{
    prepare(s, 8, 8, kRed);
    s.DrawLine(1, 1, 5, 1, kBlue, 1);
    const QImage before = s.hdc()->bitmap;
    s.Resize(8, 8);
    // The picture survives a resize to the same size, but the background colour does not. The
    // reset shows only after Clear, when the blue pixel at (2, 1) turns into the button face.
    EXPECT_EQ(s.hdc()->bitmap, before);
    EXPECT_EQ(s.BackColor(), cmMEMORY::TranslateColor(qint32(0x8000000F)));
    s.Clear();
    EXPECT_EQ(px(s, 2, 1), rgbOf(qint32(0x8000000F)));

    s.setBackColor(kRed);
    s.Resize(9, 4); // another size: a new picture in the button face
    EXPECT_EQ(s.Width(), 9);
    EXPECT_EQ(s.Height(), 4);
    EXPECT_EQ(px(s, 8, 3), rgbOf(qint32(0x8000000F)));
}

TEST_F(Surface, CreateReleasesTheFontAndTheBrush)
{
    prepare(s, 8, 8, kRed);
    s.SetFont("arial", 8, false, false, false, false, 0);
    s.SetSolidBrush(kGreen);
    // Both must be present beforehand, or the checks after Create would pass without showing a
    // release. Create drops them even though the size is unchanged.
    ASSERT_TRUE(s.hdc()->font.has_value());
    ASSERT_TRUE(s.hdc()->brush.has_value());
    s.Create(8, 8);
    EXPECT_FALSE(s.hdc()->font.has_value());
    EXPECT_FALSE(s.hdc()->brush.has_value());
}

TEST_F(Surface, LinesLeaveOutTheirEndPoint)
{
    prepare(s, 20, 10, kWhite);
    s.DrawLine(2, 5, 12, 5, kRed, 1);
    // The line from 2 to 12 covers the columns 2 to 11, so lines placed end to end do not draw a
    // shared pixel twice.
    for (int x = 2; x < 12; ++x)
        EXPECT_EQ(px(s, x, 5), rgbOf(kRed)) << x;
    EXPECT_EQ(px(s, 12, 5), rgbOf(kWhite));
    EXPECT_EQ(px(s, 1, 5), rgbOf(kWhite));

    s.DrawLine(0, 0, 4, 4, kBlue, 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(px(s, i, i), rgbOf(kBlue)) << i;
    EXPECT_EQ(px(s, 4, 4), rgbOf(kWhite));
}

TEST_F(Surface, WidthZeroDrawsADottedLineOnePixelWide)
{
    prepare(s, 40, 7, kGreen);
    s.DrawLine(0, 3, 40, 3, kRed, 0);
    int ink = 0, gaps = 0, runs = 0;
    // Counts line pixels, gaps and changes between neighbours along the row. The limits below are
    // loose on purpose: they ask for a broken line without fixing the exact length of its dots.
    for (int x = 0; x < 40; ++x) {
        const bool on = px(s, x, 3) == rgbOf(kRed);
        ink += on;
        gaps += !on;
        // The test x > 0 comes first, so column -1 is not read.
        runs += x > 0 && on != (px(s, x - 1, 3) == rgbOf(kRed));
        EXPECT_EQ(px(s, x, 2), rgbOf(kGreen));
        EXPECT_EQ(px(s, x, 4), rgbOf(kGreen));
    }
    EXPECT_GE(ink, 10);
    EXPECT_GE(gaps, 10);
    EXPECT_GE(runs, 6);
}

TEST_F(Surface, BoxFillsWithoutTheRightAndBottomEdgesAndOutlinesWithThem)
{
    prepare(s, 12, 12, kWhite);
    const QImage blank = s.hdc()->bitmap;
    // A colour of -1 switches that part off, so with both at -1 the box draws nothing.
    s.DrawBox(2, 2, 5, 4, 1, -1, -1);
    EXPECT_EQ(s.hdc()->bitmap, blank);

    s.DrawBox(2, 2, 5, 4, 1, -1, kGreen);
    // The fill covers the columns 2 to 6 and the rows 2 to 5, that is 5 by 4 pixels.
    EXPECT_EQ(inkBox(s.hdc()->bitmap, rgbOf(kWhite)), QRect(2, 2, 5, 4));

    prepare(s, 12, 12, kWhite);
    s.DrawBox(2, 2, 5, 4, 1, kRed, -1);
    // QRect built from two points includes both, so the outline spans the columns 2 to 7 and the
    // rows 2 to 6. It is one pixel wider and higher than the fill of the same box.
    EXPECT_EQ(inkBox(s.hdc()->bitmap, rgbOf(kWhite)), QRect(QPoint(2, 2), QPoint(7, 6)));
    for (const QPoint corner : {QPoint(2, 2), QPoint(7, 2), QPoint(7, 6), QPoint(2, 6)})
        EXPECT_EQ(px(s, corner.x(), corner.y()), rgbOf(kRed));
    EXPECT_EQ(px(s, 4, 4), rgbOf(kWhite));
}

TEST_F(Surface, TextWithFormatZeroIsOneLineCentredBothWays)
{
    prepare(s, 80, 30, kWhite);
    s.SetFont("arial", 8, false, false, false, false, 0);
    s.DrawText("Tab", 0, 0, 80, 30, kRed, -1, 0);
    const QImage centred = s.hdc()->bitmap;
    const QRect box = inkBox(centred, rgbOf(kWhite));
    ASSERT_FALSE(box.isEmpty());
    // The ink is compared, not the text's layout box. Letter shapes are not symmetric in their
    // cell, so a small tolerance is needed, larger in height than in width.
    EXPECT_NEAR(box.center().x(), 40, 1.5);
    EXPECT_NEAR(box.center().y(), 15, 3);

    prepare(s, 80, 30, kWhite);
    // The font has to be set again each time, because prepare calls Create, which releases it.
    s.SetFont("arial", 8, false, false, false, false, 0);
    s.DrawText("Tab", 0, 0, 80, 30, kRed, -1, 0x25); // centre, vertical centre, one line
    EXPECT_EQ(s.hdc()->bitmap, centred);

    prepare(s, 80, 30, kWhite);
    s.SetFont("arial", 8, false, false, false, false, 0);
    s.DrawText("Tab", 0, 0, 80, 30, kRed, -1, 0x20); // one line, top left
    EXPECT_LT(inkBox(s.hdc()->bitmap, rgbOf(kWhite)).left(), 5);
}

TEST_F(Surface, TextColourAndBackgroundFill)
{
    prepare(s, 120, 40, kRed);
    s.SetFont("arial", 24, false, false, false, false, 0);
    // A text colour of -1 means the system's window text colour. The large size gives strokes
    // thick enough to hold some pixels of the pure colour and not just smoothed edges, which the
    // search below looks for.
    s.DrawText("IIII", 0, 0, 120, 40, -1, -1, 0);
    const QImage img = s.hdc()->bitmap;
    EXPECT_EQ(img.pixel(0, 0), rgbOf(kRed)); // no fill: the background shows
    bool windowText = false;
    for (int y = 0; y < img.height() && !windowText; ++y)
        for (int x = 0; x < img.width() && !windowText; ++x)
            windowText = img.pixel(x, y) == rgbOf(qint32(0x80000008));
    EXPECT_TRUE(windowText);

    // An empty text still fills its background. The area starts at (10, 5) and measures 30 by 20,
    // so (39, 24) is its last pixel and (40, 25) lies outside.
    s.DrawText("", 10, 5, 30, 20, kBlue, kGreen, 0);
    EXPECT_EQ(px(s, 10, 5), rgbOf(kGreen));
    EXPECT_EQ(px(s, 39, 24), rgbOf(kGreen));
    EXPECT_EQ(px(s, 40, 25), rgbOf(kRed));
}

TEST_F(Surface, BrushFillsPolygonsUntilRestored)
{
    prepare(s, 20, 12, kRed);
    s.SetSolidBrush(kGreen);
    // The brush colours the inside only. The outline comes from the pen, which SetSolidBrush
    // leaves black.
    pagetabs::PolyPolygon(*s.hdc(), {QPolygon({QPoint(2, 2), QPoint(2, 8), QPoint(8, 8), QPoint(8, 2)})});
    EXPECT_EQ(px(s, 5, 5), rgbOf(kGreen));
    EXPECT_EQ(px(s, 2, 5), qRgb(0, 0, 0)); // the DC's own pen
    EXPECT_EQ(px(s, 8, 8), qRgb(0, 0, 0));
    s.RestoreBrush();
    pagetabs::PolyPolygon(*s.hdc(), {QPolygon({QPoint(11, 2), QPoint(11, 8), QPoint(17, 8), QPoint(17, 2)})});
    EXPECT_EQ(px(s, 14, 5), qRgb(255, 255, 255)); // the stock white brush
}

TEST(SurfaceFont, HeightFromPointsRoundsHalvesToEven)
{
    // The height is the negative of points * dpi / 72. 8 points at 96 dpi give 10.67 and so -11.
    // Halves go to the even number: 3.5 becomes 4, 7.5 becomes 8, but 0.5 becomes 0.
    struct {
        float points;
        int dpi;
        int height;
    } cases[] = {{8, 96, -11}, {8, 120, -13}, {3, 84, -4}, {9, 60, -8}, {1, 36, 0}, {10, 72, -10}};
    for (const auto &c : cases)
        EXPECT_EQ(pagetabs::LogFontHeight(c.points, c.dpi), c.height) << c.points << "pt " << c.dpi;
}

TEST_F(Surface, FontDescription)
{
    prepare(s, 10, 10, kWhite);
    const QString longName = "Abcdefghij Klmnopqrst Uvwxyz 0123456789";
    // The four flags are bold, italic, strike-out and underline, in that order, as the fields
    // checked below and the second call show. The angle is given in degrees and stored in tenths,
    // so 45 becomes 450.
    s.SetFont(longName, 8, false, true, false, true, 45);
    ASSERT_TRUE(s.hdc()->font.has_value());
    const pagetabs::LogFont &lf = *s.hdc()->font;
    // The face name is cut to 31 characters, which is why the name above is longer than that.
    EXPECT_EQ(lf.lfFaceName, longName.toLatin1().left(31));
    EXPECT_EQ(lf.lfHeight, pagetabs::LogFontHeight(8, pagetabs::LogPixelsY()));
    EXPECT_EQ(lf.lfEscapement, 450);
    EXPECT_EQ(lf.lfOrientation, 450);
    EXPECT_EQ(lf.lfOutPrecision, 7);
    EXPECT_EQ(lf.lfWeight, 400);
    EXPECT_EQ(lf.lfItalic, 1);
    EXPECT_EQ(lf.lfUnderline, 1);
    EXPECT_EQ(lf.lfStrikeOut, 0);

    // A second SetFont replaces the whole description: the angle, its precision value and the
    // earlier flags do not carry over.
    s.SetFont("arial", 8, true, false, true, false, 0);
    EXPECT_EQ(s.hdc()->font->lfWeight, 700);
    EXPECT_EQ(s.hdc()->font->lfOutPrecision, 0);
    EXPECT_EQ(s.hdc()->font->lfEscapement, 0);
    EXPECT_EQ(s.hdc()->font->lfStrikeOut, 1);
}

TEST_F(Surface, TextWidthOfTheLongestLine)
{
    prepare(s, 10, 10, kWhite);
    s.SetFont("arial", 8, false, false, false, false, 0);
    EXPECT_EQ(s.TextWidth(""), 0);
    const int wide = s.TextWidth("abcdefgh");
    EXPECT_GT(wide, s.TextWidth("abc"));
    // Line breaks split the text and the longest line counts, wherever it stands. Leading and
    // trailing blanks add to the width, and tabs use them as padding.
    EXPECT_EQ(s.TextWidth("abc\nabcdefgh\nab"), wide);
    EXPECT_GT(s.TextWidth("  Page Editor  "), s.TextWidth("Page Editor"));
}

TEST_F(Surface, ColourTranslation)
{
    const QColor face = QApplication::palette().color(QPalette::Active, QPalette::Button);
    // Builds the expected value by hand with red in the low byte. The test palette's button colour
    // 0xD4D0C8 becomes 0xC8D0D4.
    const quint32 faceRef = quint32(face.red()) | quint32(face.green()) << 8 | quint32(face.blue()) << 16;
    struct {
        qint32 ole;
        quint32 ref;
    } cases[] = {
        {0x000000FF, 0x000000FF}, {0x00123456, 0x00123456}, {qint32(0x8000000F), faceRef},
        {qint32(0x80000019), 0xFFFFFFFF}, // index 25 names no colour
        {qint32(0x80000050), 0xFFFFFFFF}, {0x01000002, 0xFFFFFFFF}, {0x7F000000, 0xFFFFFFFF},
        {-1, 0xFFFFFFFF},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cmMEMORY::TranslateColor(c.ole), c.ref) << std::hex << c.ole;

    // A rejected colour reaches the drawing as 0xFFFFFFFF, which draws white.
    prepare(s, 10, 4, kRed);
    s.DrawLine(0, 1, 10, 1, qint32(0x80000050), 1);
    EXPECT_EQ(px(s, 4, 1), qRgb(255, 255, 255));
}

} // namespace
