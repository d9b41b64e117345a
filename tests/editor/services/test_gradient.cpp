#include "startup/PictureBox.h"
#include "startup/Services.h"
#include "startup/clsPICGRDNT.h"
#include "startup/modPRGMAIN.h"
#include "startup/modSYSCOLORS.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
constexpr qint32 red(int r) { return r; }
constexpr qint32 rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

qint32 pixel(PictureBox &box, int x, int y) { return modSYSCOLORS::FromQColor(box.Image().pixelColor(x, y)); }

struct Gradient : ::testing::Test {
    void SetUp() override
    {
        if (!svc::clsPICGRDNT)
            svc::clsPICGRDNT = new clsPICGRDNT;
    }
    // Paints a w x h box from black to pure red.
    void paint(PictureBox &box, int w, int h, float angle, qint32 c1 = rgb(0, 0, 0), qint32 c2 = red(255))
    {
        box.resize(w, h);
        modPRGMAIN::PictureGradientDraw(&box, angle, c1, c2);
    }
};
} // namespace

TEST_F(Gradient, AngleZeroRunsLeftToRight)
{
    PictureBox box;
    const int w = 40, h = 10;
    paint(box, w, h, 0);
    // w + 2 vertical lines; the first colour stands on x = 0, the last (x = w + 1) lies outside
    QVector<qint32> blend;
    clsPICGRDNT().BlendColors(0, red(255), w + 2, blend);
    for (int x = 0; x < w; ++x)
        for (int y : {0, h / 2, h - 1})
            ASSERT_EQ(pixel(box, x, y), blend[x]) << x << "," << y;
}

TEST_F(Gradient, AnglesOfTheFourEdges)
{
    const int w = 30, h = 12;
    {
        PictureBox box; // 270: the top row has the first colour, rows darken downwards... to red
        paint(box, w, h, 270);
        QVector<qint32> blend;
        clsPICGRDNT().BlendColors(0, red(255), h + 2, blend);
        for (int y = 0; y < h; ++y)
            ASSERT_EQ(pixel(box, w / 2, y), blend[y]) << y;
    }
    {
        PictureBox box; // 90: the first line lies just below the area; the bottom row has colour 1
        paint(box, w, h, 90);
        QVector<qint32> blend;
        clsPICGRDNT().BlendColors(0, red(255), h + 2, blend);
        for (int y = 0; y < h; ++y)
            ASSERT_EQ(pixel(box, 3, y), blend[h - y]) << y;
    }
    {
        PictureBox box; // 180: from x = w leftwards
        paint(box, w, h, 180);
        QVector<qint32> blend;
        clsPICGRDNT().BlendColors(0, red(255), w + 2, blend);
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(pixel(box, x, h / 2), blend[w - x]) << x;
    }
}

TEST_F(Gradient, FortyFiveDegreesRunsFromLowerLeftToUpperRight)
{
    PictureBox box;
    const int w = 60, h = 60;
    paint(box, w, h, 45);
    const int lowerLeft = pixel(box, 0, h - 1) & 255;
    const int centre = pixel(box, w / 2, h / 2) & 255;
    const int upperRight = pixel(box, w - 1, 0) & 255;
    EXPECT_LT(lowerLeft, centre);
    EXPECT_LT(centre, upperRight);
    // lines are perpendicular to the direction: the other diagonal has one colour, give or take
    // the rounding of a line drawn at 45 degrees
    EXPECT_NEAR(pixel(box, 10, 10) & 255, pixel(box, w - 11, h - 11) & 255, 8);
}

TEST_F(Gradient, TooSmallAreasPaintNothing)
{
    clsPICGRDNT painter;
    for (QSize s : {QSize(1, 50), QSize(50, 1)}) {
        PictureBox box;
        box.resize(s);
        EXPECT_FALSE(painter.Draw(&box)) << s.width() << "x" << s.height();
    }
    PictureBox two;
    two.resize(2, 2);
    painter.setAngle(0);
    painter.setColor1(0);
    painter.setColor2(red(255));
    EXPECT_TRUE(painter.Draw(&two));
    // four lines x = 0..3, so the second pixel column has the second of four colours
    EXPECT_EQ(pixel(two, 0, 0), 0);
    EXPECT_EQ(pixel(two, 1, 1), red(64));
    QWidget notAPictureBox;
    EXPECT_FALSE(painter.Draw(&notAPictureBox));
}

TEST_F(Gradient, PropertiesAndBlend)
{
    clsPICGRDNT p;
    EXPECT_EQ(p.Angle(), 315.f);
    EXPECT_EQ(p.Color1(), 0xFFFFD0);
    EXPECT_EQ(p.Color2(), 0x400000);
    const std::pair<float, float> angles[] = {{370, 10}, {-90, 270}, {360, 0}, {720, 0}, {45, 45}};
    for (const auto &[in, out] : angles) {
        p.setAngle(in);
        EXPECT_FLOAT_EQ(p.Angle(), out) << in;
    }
    p.setColor1(qint32(0x80000002));
    EXPECT_EQ(p.Color1(), modSYSCOLORS::GetSysColor(2));
    p.setColor2(qint32(0x80000019));
    EXPECT_EQ(p.Color2(), qint32(0x80000019)) << "index 25 is no system colour";

    QVector<qint32> c;
    EXPECT_EQ(p.BlendColors(0, red(255), 4, c), 4);
    EXPECT_EQ(c, QVector<qint32>({0, 64, 128, 255}));
    for (int steps : {0, 1}) {
        EXPECT_EQ(p.BlendColors(rgb(1, 2, 3), rgb(4, 5, 6), steps, c), 2);
        EXPECT_EQ(c, QVector<qint32>({rgb(1, 2, 3), rgb(4, 5, 6)}));
    }
}

TEST_F(Gradient, TitleStripPictureForAPerson)
{
    PictureBox box;
    paint(box, 400, 40, 45, qint32(0x80000002), qint32(0x8000000F));
    const QString dir = QStringLiteral(TEST_OUTPUT_DIR);
    QDir().mkpath(dir);
    const QString file = dir + "/title-strip-45.png";
    ASSERT_TRUE(box.Image().save(file));
    std::cout << "title strip saved to " << file.toStdString() << std::endl;
}
