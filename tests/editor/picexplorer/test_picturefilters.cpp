/*
 * Runs the picture filters by number on small made-up pictures and checks the exact colours that
 * come out. The helpers build RGB32 pictures from a rule, one value or a seed, and run() hands a
 * picture to the engine with a generator whose numbers are known beforehand. The first tests
 * compare with values worked out by hand, and later ones cover progress, sharing, size and memory.
 * Plain then recomputes many filters pixel by pixel and must agree with the engine when both draw
 * from equal seeds. The last part runs whole menu commands, where each step works on the result of
 * the step before.
 */
#include "picexplorer/PictureFilterCommands.h"
#include "picexplorer/PictureFilterEngine.h"

#include <QSet>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace {

// Members stand in blue, green, red order, so BGR{245, 235, 225} has red 225. The brace lists in
// the tests depend on that order.
struct BGR {
    int b, g, r;
    bool operator==(const BGR &o) const { return b == o.b && g == o.g && r == o.r; }
};
// Lets gtest print the three channels when a comparison fails, instead of raw bytes.
std::ostream &operator<<(std::ostream &os, const BGR &p) { return os << "(" << p.b << "," << p.g << "," << p.r << ")"; }

// Fourth bytes differ from pixel to pixel, so a filter that loses one is seen.
quint32 fourth(int x, int y) { return quint32((x * 37 + y * 11 + 5) & 0xFF) << 24; }

// Builds a picture by asking the callback for each pixel's colour. The callback gets 0-based
// coordinates, while at() reads 1-based, so a spot set at (1, 1) here is read back at (2, 2).
QImage picture(int w, int h, const std::function<BGR(int x, int y)> &at)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Called once per pixel, row by row from the left, so a callback that draws from a
            // seeded generator gives the same picture on each run.
            const BGR p = at(x, y);
            // An RGB32 pixel is one 32-bit word with blue in the lowest byte. Channels must lie in
            // 0 to 255, because a larger number would spill into the next channel.
            reinterpret_cast<quint32 *>(img.scanLine(y))[x] = fourth(x, y) | quint32(p.r) << 16 | quint32(p.g) << 8 | quint32(p.b);
        }
    return img;
}
QImage flat(int w, int h, int v)
{
    return picture(w, h, [v](int, int) { return BGR{v, v, v}; });
}
// 1-based like the filters' own description of the picture.
BGR at(const QImage &img, int x, int y)
{
    // There is no bounds check: x and y must run from 1 to the width and height.
    const quint32 p = reinterpret_cast<const quint32 *>(img.constScanLine(y - 1))[x - 1];
    return {int(p & 0xFF), int((p >> 8) & 0xFF), int((p >> 16) & 0xFF)};
}

// The same seed gives the same picture. All four bytes of a pixel are random, the fourth included.
QImage noisy(int w, int h, unsigned seed)
{
    std::mt19937 gen(seed);
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<quint32 *>(img.scanLine(y))[x] = quint32(gen());
    return img;
}

// A fixed cycle of numbers, or a seeded generator, in the engine's draw order.
class TestRandom : public PictureRandom
{
public:
    // An empty cycle makes next() fall back to the generator with its default seed.
    explicit TestRandom(std::vector<float> cycle) : m_cycle(std::move(cycle)) {}
    explicit TestRandom(unsigned seed) : m_gen(seed) {}
    // Takes its numbers from next(), so a block filled for the engine and single numbers drawn by
    // Plain follow the same sequence.
    void Fill(float *out, qsizetype count) override
    {
        for (qsizetype i = 0; i < count; ++i)
            out[i] = next();
    }
    float next()
    {
        // The position is kept between calls, so the cycle goes on across pixels and across Fill()
        // calls instead of starting over.
        if (!m_cycle.empty())
            return m_cycle[m_pos++ % m_cycle.size()];
        // The upper 24 bits times 2^-24 give an exact float from 0 up to 0.99999994. Using all 32
        // bits could round up to 1.0.
        return float(m_gen() >> 8) * (1.0f / 16777216.0f);
    }

private:
    std::vector<float> m_cycle;
    size_t m_pos = 0;
    std::mt19937 m_gen;
};

// Works on its own copy of the picture, so callers can still compare with what they passed in.
// Without a generator the numbers come from seed 1 and repeat from run to run.
QImage run(int filter, QImage img, int value, PictureRandom *random = nullptr, int *progressOut = nullptr)
{
    TestRandom fallback(1u);
    PictureFilterEngine engine(random ? *random : fallback);
    int progress = 0;
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value.
    // After a failure the picture is still returned and the caller's checks go on.
    EXPECT_EQ(engine.PictureFilter(filter, img, value, progress), PictureFilterResult::Done);
    if (progressOut)
        *progressOut = progress;
    return img;
}

// ---- the worked values -------------------------------------------------------------------

struct PixelCase {
    const char *name;
    int filter, value;
    std::vector<BGR> in, out; // one row of pixels
};

// The factors are single precision, and it shows at the halves. Brightness +10 turns 15 into just
// over 16.5 and so 17, while -10 turns 255 into just under 229.5 and so 229. Saturation +30 on
// (50, 100, 200) has grey 117, and 50 + 0.3 * (50 - 117) = 29.9 gives 30.
TEST(PictureFilters, ToneAndColourWorkedValues)
{
    const PixelCase cases[] = {
        {"negative", 2, 0, {{10, 20, 30}, {0, 255, 128}}, {{245, 235, 225}, {255, 0, 127}}},
        {"grayscale 61/3", 7, 0, {{10, 20, 31}}, {{20, 20, 20}}},
        {"brightness +10", 9, 10, {{5, 15, 128}, {255, 255, 255}}, {{6, 17, 141}, {255, 255, 255}}},
        {"brightness -10, single-precision factor", 9, -10, {{5, 15, 128}, {255, 255, 255}}, {{4, 13, 115}, {229, 229, 229}}},
        {"brightness -100 is black", 9, -100, {{5, 200, 255}}, {{0, 0, 0}}},
        {"brightness -150 is black", 9, -150, {{5, 200, 255}}, {{0, 0, 0}}},
        // (30,30,30) pulls the truncated mean to 100: (170 + 30) / 2
        {"contrast +10, three balancing passes", 10, 10, {{250, 250, 10}, {30, 30, 30}}, {{255, 255, 17}, {23, 23, 23}}},
        // mean (66 + 134) / 2 = 100; blue maps to -10 and gives half of it to each other channel
        {"contrast +10, negative blue shared", 10, 10, {{0, 100, 100}, {134, 134, 134}}, {{0, 95, 95}, {137, 137, 137}}},
        {"contrast -100 gives the mean", 10, -100, {{0, 100, 200}, {30, 60, 90}}, {{80, 80, 80}, {80, 80, 80}}},
        {"saturation +30", 16, 30, {{50, 100, 200}}, {{30, 95, 225}}},
        {"saturation -30", 16, -30, {{50, 100, 200}}, {{70, 105, 175}}},
        {"saturation 0", 16, 0, {{50, 100, 200}}, {{50, 100, 200}}},
        {"saturation -100 is grey", 16, -100, {{50, 100, 200}}, {{117, 117, 117}}},
        {"fade correction 90", 17, 90, {{0, 64, 128}, {200, 255, 0}}, {{0, 55, 119}, {195, 255, 0}}},
        {"fade correction 0 changes nothing", 17, 0, {{0, 64, 128}}, {{0, 64, 128}}},
    };
    for (const auto &c : cases) {
        const QImage in = picture(int(c.in.size()), 1, [&](int x, int) { return c.in[size_t(x)]; });
        const QImage out = run(c.filter, in, c.value);
        for (size_t x = 0; x < c.out.size(); ++x)
            EXPECT_EQ(at(out, int(x) + 1, 1), c.out[x]) << c.name << ", pixel " << x + 1;
    }
}

// 255 - (255 - v) is v for each channel. QImage compares RGB32 pictures by colour and ignores the
// fourth byte.
TEST(PictureFilters, NegativeTwiceRestores)
{
    const QImage img = noisy(9, 7, 3);
    EXPECT_EQ(run(2, run(2, img, 0), 0), img);
}

// Black has level 1, which lights just the pixels with threshold 1: one in each 4 x 4 cell, so
// four of the 64 here.
TEST(PictureFilters, DitherThresholds)
{
    const QImage black = run(12, flat(8, 8, 0), 1);
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x) {
            const int expect = (x % 4 == 1 && y % 4 == 1) ? 255 : 0; // phase 0, threshold 1
            EXPECT_EQ(at(black, x, y), (BGR{expect, expect, expect})) << x << "," << y;
        }
    // White has the sum 765, and 765 / 48 + 1 = 16.9 rounds to 17, enough to light the whole 4 x 4
    // cell.
    EXPECT_EQ(run(12, flat(8, 8, 255), 1), flat(8, 8, 255));
    // level round(s / 48 + 1): sums 72 and 120 give 2 and 4, so 72 lights thresholds 1 and 2
    const QImage mid = run(12, picture(4, 4, [](int, int) { return BGR{24, 24, 24}; }), 1);
    // Only the number of lit pixels is checked, not where they lie.
    int lit = 0;
    for (int y = 1; y <= 4; ++y)
        for (int x = 1; x <= 4; ++x)
            lit += at(mid, x, y).b == 255;
    EXPECT_EQ(lit, 2);
}

// The result is round(r * (2 * value + 1) - value + channel), held to 0 to 255. With value 20 and
// r just under 1 that is 41 - 20 + 100 = 121, so the top end reaches one more than the value; r =
// 0 gives 80.
TEST(PictureFilters, NoiseDrawsThreeNumbersPerPixel)
{
    struct Case {
        int value;
        float r;
        int in, out;
    } cases[] = {
        {0, 0.75f, 100, 101}, {0, 0.25f, 100, 100}, {0, 0.5f, 100, 100}, {0, 0.5f, 101, 102}, // halves go to even
        {20, 0.0f, 100, 80},  {20, 0.99999994f, 100, 121}, {20, 0.0f, 5, 0},   {20, 0.99999994f, 250, 255},
    };
    for (const auto &c : cases) {
        TestRandom random(std::vector<float>{c.r});
        // The pixel checked below, (3, 2), is the last of the picture, so the rows before it have
        // been worked through as well.
        const QImage out = run(15, flat(3, 2, c.in), c.value, &random);
        EXPECT_EQ(at(out, 3, 2), (BGR{c.out, c.out, c.out})) << c.value << " " << c.r << " " << c.in;
    }
    // blue, green, red take successive numbers
    TestRandom random(std::vector<float>{0.9f, 0.1f, 0.9f});
    EXPECT_EQ(at(run(15, flat(1, 1, 100), 0, &random), 1, 1), (BGR{101, 100, 101}));
}

// A 4 x 3 picture has two pixels inside the border, (2, 2) and (3, 2). The spot lies on the first,
// so the second shows whether a filter reads its own results or the untouched source.
TEST(PictureFilters, NeighbourhoodWorkedValues)
{
    auto spot = [](int base, int spotValue) {
        return picture(4, 3, [=](int x, int y) {
            const int v = (x == 1 && y == 1) ? spotValue : base;
            return BGR{v, v, v};
        });
    };
    auto grey = [](int v) { return BGR{v, v, v}; };
    // With value 16 the spot gives (25 * 100 - 8 * 50) / 17 = 123.5, so 124. The next pixel then
    // sees 124 on its left: (25 * 50 - 7 * 50 - 124) / 17 = 45.6, so 46.
    const QImage sharp = run(1, spot(50, 100), 16);
    EXPECT_EQ(at(sharp, 2, 2), grey(124));
    EXPECT_EQ(at(sharp, 3, 2), grey(46)) << "reads the sharpened left neighbour";
    // Soften averages a pixel with its four direct neighbours: 100 / 5 = 20. The next pixel reads
    // that 20 and not the old 100, so it gets 20 / 5 = 4.
    const QImage soft = run(5, spot(0, 100), 0);
    EXPECT_EQ(at(soft, 2, 2), grey(20));
    EXPECT_EQ(at(soft, 3, 2), grey(4));
    const QImage edge = run(8, spot(0, 100), 0);
    EXPECT_EQ(at(edge, 2, 2), grey(100));
    EXPECT_EQ(at(edge, 3, 2), grey(100));
    // On a flat picture the weights add up to 1, leaving p * 0.5 + 50. The halves go to even:
    // 177.5 gives 178, 51.5 gives 52 and 50.5 gives 50.
    for (auto [p, inside] : {std::pair{255, 178}, {3, 52}, {1, 50}}) {
        const QImage e = run(8, flat(5, 4, p), 0);
        for (int y = 1; y <= 4; ++y)
            for (int x = 1; x <= 5; ++x) {
                const bool border = x == 1 || y == 1 || x == 5 || y == 4;
                EXPECT_EQ(at(e, x, y), grey(border ? p : inside)) << p << " at " << x << "," << y;
            }
    }
    // A flat picture has no relief, so the colour passed as the value comes out: 4000 is 15 * 256
    // + 160, that is red 160, green 15, blue 0. The last column and the last row keep their
    // pixels.
    const QImage emb = run(6, flat(4, 3, 90), 4000);
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 4; ++x)
            EXPECT_EQ(at(emb, x, y), (x == 4 || y == 3) ? grey(90) : (BGR{0, 15, 160})) << x << "," << y;
    // a dark spot spreads to the 3 x 3 around it, inside the border
    const QImage er = run(14, picture(5, 5, [](int x, int y) { return (x == 2 && y == 2) ? BGR{10, 20, 30} : BGR{200, 100, 50}; }), 1);
    for (int y = 1; y <= 5; ++y)
        for (int x = 1; x <= 5; ++x) {
            // The dark pixel set at (2, 2) is (3, 3) in these 1-based coordinates, so its
            // neighbours run from 2 to 4.
            const bool reached = x >= 2 && x <= 4 && y >= 2 && y <= 4;
            EXPECT_EQ(at(er, x, y), (reached ? BGR{10, 20, 30} : BGR{200, 100, 50})) << x << "," << y;
        }
}

// Each pixel passes a quarter of its error on. The first 128 is not below the mean 128 and becomes
// 255, passing on round(-127 / 4) = -32; the next is 96 and becomes 0, passing on 24. The carry
// runs on over row ends, so i counts through the whole picture: width 4 gives stripes, width 5 a
// checkerboard.
TEST(PictureFilters, ArtisticAlternatesAcrossRows)
{
    for (int w : {4, 5}) {
        const QImage out = run(11, flat(w, 3, 128), 20);
        int i = 0;
        for (int y = 1; y <= 3; ++y)
            for (int x = 1; x <= w; ++x, ++i) {
                const int expect = i % 2 == 0 ? 255 : 0;
                EXPECT_EQ(at(out, x, y), (BGR{expect, expect, expect})) << w << ": " << x << "," << y;
            }
    }
    // Black is not below its own mean of 0, so it turns white. The negative carry that follows is
    // held at 0, and the rest turns white too.
    EXPECT_EQ(run(11, flat(6, 4, 0), 0), flat(6, 4, 255));
    EXPECT_EQ(run(11, flat(6, 4, 255), 0), flat(6, 4, 255));
}

TEST(PictureFilters, FlatAndNarrowPictures)
{
    for (int filter : {1, 5, 14})
        EXPECT_EQ(run(filter, flat(6, 5, 77), 16), flat(6, 5, 77)) << filter;
    // None of these sizes has a pixel with neighbours on all sides, so filters that skip the
    // border must leave the picture as it is.
    for (QSize size : {QSize(1, 5), QSize(2, 5), QSize(5, 1), QSize(5, 2)}) {
        const QImage img = noisy(size.width(), size.height(), 7);
        for (int filter : {1, 5, 8, 14})
            EXPECT_EQ(run(filter, img, 16), img) << filter << " " << size.width() << "x" << size.height();
        // Emboss leaves out only the last column and row. A picture one pixel wide or high is
        // nothing but those, while one of two pixels still has some to change.
        if (size.width() == 1 || size.height() == 1)
            EXPECT_EQ(run(6, img, 4000), img) << size.width() << "x" << size.height();
        // Artistic also decides the border pixels, so even these pictures end up pure black and
        // white.
        const QImage art = run(11, img, 0);
        for (int y = 1; y <= size.height(); ++y)
            for (int x = 1; x <= size.width(); ++x) {
                const BGR p = at(art, x, y);
                EXPECT_TRUE(p == (BGR{0, 0, 0}) || p == (BGR{255, 255, 255}));
            }
    }
}

TEST(PictureFilters, DiffuseStaysInsideThePicture)
{
    // Every number 0.9: each pixel takes its lower-right neighbour where there is one.
    TestRandom random(std::vector<float>{0.9f});
    // The two offsets are limited separately: in the last column the pixel moves down only, and in
    // the last row to the right only.
    const QImage img = noisy(4, 3, 11);
    const QImage out = run(4, img, 1, &random);
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 4; ++x)
            EXPECT_EQ(at(out, x, y), at(img, std::min(x + 1, 4), std::min(y + 1, 3))) << x << "," << y;
    // a number of exactly one half rounds to an offset of 0
    TestRandom halves(std::vector<float>{0.5f});
    EXPECT_EQ(run(4, img, 1, &halves), img);
}

// Sharpen divides by value + 1, which is zero for -1, so this value has a result of its own: the
// picture unchanged.
TEST(PictureFilters, SharpenWithValueMinusOneLeavesThePicture)
{
    const QImage img = noisy(6, 5, 5);
    EXPECT_EQ(run(1, img, -1), img);
}

// Red is the lowest byte, the reverse of a pixel word in the picture: 0x123456 has red 0x56 and
// blue 0x12.
TEST(PictureFilters, ColorToRGBSplitsTheBytes)
{
    int r, g, b;
    PictureFilterEngine::ColorToRGB(4000, r, g, b);
    EXPECT_EQ((std::array{r, g, b}), (std::array{160, 15, 0}));
    PictureFilterEngine::ColorToRGB(0x123456, r, g, b);
    EXPECT_EQ((std::array{r, g, b}), (std::array{0x56, 0x34, 0x12}));
}

// ---- the frame: numbers without a filter, the fourth byte, progress, memory --------------

TEST(PictureFilters, NumbersWithoutAFilterTouchNothing)
{
    const QImage img = noisy(5, 4, 2);
    // Covers zero, a negative number, the gaps at 3 and 13, and numbers past the last filter, 17.
    for (int filter : {0, 3, 13, 18, -1, 1000}) {
        QImage work = img;
        // 42 is a marker: finding it afterwards shows that the engine did not write the progress
        // at all.
        int progress = 42, bars = 0;
        TestRandom random(1u);
        PictureFilterEngine engine(random);
        EXPECT_EQ(engine.PictureFilter(filter, work, 10, progress, [&](float) { ++bars; }), PictureFilterResult::NoFilter);
        EXPECT_EQ(work, img) << filter;
        EXPECT_EQ(progress, 42) << filter;
        EXPECT_EQ(bars, 0) << filter;
    }
}

TEST(PictureFilters, EveryFilterKeepsTheFourthByteAndEndsAt100)
{
    // Indexed by filter number, so the entries at 0, 3 and 13 are never read.
    const int values[18] = {0, 16, 0, 0, 1, 0, 4000, 0, 0, 10, 10, 0, 0, 0, 0, 20, 30, 90};
    for (int filter = 1; filter <= 17; ++filter) {
        if (filter == 3 || filter == 13)
            continue;
        const QImage img = noisy(7, 6, unsigned(filter));
        QImage work = img;
        int progress = -7;
        std::vector<float> bars;
        TestRandom random(9u);
        PictureFilterEngine engine(random);
        ASSERT_EQ(engine.PictureFilter(filter, work, values[filter], progress, [&](float v) { bars.push_back(v); }),
                  PictureFilterResult::Done);
        EXPECT_EQ(progress, 100) << filter;
        // Must stop the test here, because front() and back() on an empty vector are undefined.
        ASSERT_FALSE(bars.empty());
        EXPECT_EQ(bars.front(), 0.0f) << filter;
        EXPECT_TRUE(std::is_sorted(bars.begin(), bars.end())) << filter;
        // The last report may lie below 100, as Sharpen stops at the last row but one. Only the
        // progress number must end at 100.
        EXPECT_LE(bars.back(), 100.0f) << filter;
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 7; ++x)
                ASSERT_EQ(work.pixel(x, y) & 0xFF000000u, img.pixel(x, y) & 0xFF000000u) << filter << " " << x << "," << y;
    }
}

// The picture has four rows. Artistic reports 5 + 95 * row / 4, so row 1 gives 28.75, and Contrast
// drops the fraction and gives 28. Quarters are exact in a float, so plain equality works.
TEST(PictureFilters, ProgressFollowsTheRows)
{
    // Sharpen reports rows 2 to H-1; Artistic starts at 5; Contrast counts whole steps.
    struct Case {
        int filter;
        std::vector<float> bars;
    } cases[] = {
        {1, {0.0f, 50.0f, 75.0f}},
        {2, {0.0f, 25.0f, 50.0f, 75.0f, 100.0f}},
        {11, {0.0f, 28.75f, 52.5f, 76.25f, 100.0f}},
        {10, {0.0f, 28.0f, 52.0f, 76.0f, 100.0f}},
    };
    for (const auto &c : cases) {
        QImage img = noisy(5, 4, 1);
        std::vector<float> bars;
        int progress = 0;
        PictureFilterEngine().PictureFilter(c.filter, img, 16, progress, [&](float v) { bars.push_back(v); });
        EXPECT_EQ(bars, c.bars) << c.filter;
    }
    // an empty picture still runs the progress steps
    QImage none;
    int progress = 3;
    // A null picture counts as done, not as a missing filter, and the progress still goes from 3
    // to 100.
    EXPECT_EQ(PictureFilterEngine().PictureFilter(7, none, 0, progress), PictureFilterResult::Done);
    EXPECT_EQ(progress, 100);
    EXPECT_TRUE(none.isNull());
}

TEST(PictureFilters, SharedAndOtherFormatPictures)
{
    // A shared picture is copied: the other holder keeps its pixels.
    const QImage original = noisy(6, 4, 8);
    // The deep copy matters: if held shared its pixels with original, an edit in place would
    // change both and the comparison below would still pass.
    QImage held = original.copy();
    QImage edited = held;
    int progress = 0;
    ASSERT_EQ(PictureFilterEngine().PictureFilter(2, edited, 0, progress), PictureFilterResult::Done);
    EXPECT_EQ(held, original);
    EXPECT_EQ(at(edited, 2, 3).b, 255 - at(original, 2, 3).b);
    // a picture of another format comes back as RGB32 with the filter applied
    QImage rgb888 = picture(3, 2, [](int x, int) { return BGR{10 * x, 20, 30}; }).convertToFormat(QImage::Format_RGB888);
    // Pixel (3, 2) was made with x = 2, so its blue is 20 and the negative is 235.
    const QImage neg = run(2, rgb888, 0);
    EXPECT_EQ(neg.format(), QImage::Format_RGB32);
    EXPECT_EQ(at(neg, 3, 2), (BGR{235, 235, 225}));
}

// The total is 2,250,000,000, above the 2,147,483,647 of a signed 32-bit number. A wrapped total
// would give a wrong mean, and both filters below decide by the mean.
TEST(PictureFilters, BrightLargePictureCountsWhole)
{
    // 9 million pixels of 250: the grey total passes what 32 bits hold.
    const QImage img = flat(3000, 3000, 250);
    const QImage contrast = run(10, img, 10);
    EXPECT_EQ(at(contrast, 1500, 1500), (BGR{250, 250, 250})) << "the mean is 250, so 250 stays";
    // The first 250 equals the mean and becomes 255. Its error of -5 passes on round(-1.25) = -1,
    // which makes the second pixel 249.
    const QImage art = run(11, img, 0);
    EXPECT_EQ(at(art, 1, 1).b, 255);
    EXPECT_EQ(at(art, 2, 1).b, 0) << "249 after the carry lies below the mean";
}

TEST(PictureFilters, TooLargeLeavesThePictureAlone)
{
    const QImage original = noisy(64, 48, 4);
    // One picture holds its pixels alone and the other shares them with original, so the refusal
    // is checked both for a picture that could be changed in place and for one that would first
    // need a copy.
    QImage mine = original.copy(), shared = original;
    for (QImage *img : {&mine, &shared}) {
        PictureFilterEngine engine;
        engine.SetMemoryLimit(1000);
        int progress = 9;
        EXPECT_EQ(engine.PictureFilter(2, *img, 0, progress), PictureFilterResult::TooLarge);
        EXPECT_EQ(*img, original);
        EXPECT_EQ(progress, 9);
    }
}

TEST(PictureFilters, MirrorAndFlip)
{
    const QImage img = noisy(3, 2, 6);
    QImage to;
    PictureFilterEngine::MirrorHorizontal(to, img);
    // The source is a separate QImage on the first result, so writing to the target cannot change
    // the pixels still to be read. Both turns together move pixel (x, y) to the opposite corner.
    PictureFilterEngine::MirrorVertical(to, QImage(to));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(to.pixel(x, y), img.pixel(2 - x, 1 - y));
}

// ---- the fast forms against the plain arithmetic ----------------------------------------

// The filters computed the plain way: two arrays, one double expression per channel.
class Plain
{
public:
    // Both arrays start as the picture, so a pixel that a filter skips keeps its old value in the
    // result.
    Plain(const QImage &img) : w(img.width()), h(img.height()), src(size_t(w * h)), dst(size_t(w * h))
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                src[idx(x, y)] = dst[idx(x, y)] = reinterpret_cast<const quint32 *>(img.constScanLine(y))[x];
    }
    QImage image() const
    {
        QImage img(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                reinterpret_cast<quint32 *>(img.scanLine(y))[x] = dst[idx(x, y)];
        return img;
    }
    // Channel 0 is blue, 1 green and 2 red, matching the byte order in the word.
    static int ch(quint32 p, int c) { return int((p >> (8 * c)) & 0xFF); }
    // lrint uses the current rounding mode, by default nearest with halves to even: 50.5 gives 50
    // and 51.5 gives 52. std::lround would give 51 for the first and break the match.
    static long rnd(double v) { return std::lrint(v); }
    static int clamp(long v) { return int(std::clamp(v, 0L, 255L)); }
    // Replaces one byte and leaves the other three. v must already lie in 0 to 255, or it would
    // run into the next channel.
    void set(int x, int y, int c, int v)
    {
        quint32 &p = dst[idx(x, y)];
        p = (p & ~(0xFFu << (8 * c))) | quint32(v) << (8 * c);
    }
    // T reads the result so far and S the untouched source. Which one a filter uses decides
    // whether pixels above and to the left count as already changed.
    int T(int x, int y, int c) const { return ch(dst[idx(x, y)], c); }
    int S(int x, int y, int c) const { return ch(src[idx(x, y)], c); }

    // Goes through the pixels in row order and computes one channel at a time. Order is part of
    // the result: filters reading T see earlier pixels changed, and random numbers must be drawn
    // just as the engine draws them.
    void filter(int n, int value, TestRandom &random)
    {
        // Rounded to float on purpose and widened again when used. With 0.9 in double, 255 would
        // give 229.5 and round to 230; the float gives 229.
        const float k = float((value + 100) / 100.0), k2 = float(value / 100.0);
        double mean = 0;
        long total = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                total += n == 10 ? (S(x, y, 0) + S(x, y, 1) + S(x, y, 2)) / 3 : rnd((S(x, y, 0) + S(x, y, 1) + S(x, y, 2)) / 3.0);
        mean = n == 10 ? double(total / (w * h)) : double(rnd(double(total) / (w * h)));
        // Declared outside both loops so that the carry of Artistic passes from the end of one row
        // to the start of the next.
        int e = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool in = x > 0 && y > 0 && x < w - 1 && y < h - 1;
                float r1 = 0, r2 = 0;
                // Diffuse takes two numbers per pixel, the horizontal one first, even where the
                // offset is then dropped. Noise instead draws inside the channel loop, three per
                // pixel.
                if (n == 4)
                    r1 = random.next(), r2 = random.next();
                int art[3];
                for (int c = 0; c < 3; ++c) {
                    // Takes the reader as an argument: Sharpen sums its neighbours from the
                    // result, Artistic from the source.
                    auto n8 = [&](auto P) {
                        return P(x - 1, y - 1) + P(x, y - 1) + P(x + 1, y - 1) + P(x - 1, y) + P(x + 1, y) + P(x - 1, y + 1) + P(x, y + 1)
                               + P(x + 1, y + 1);
                    };
                    auto Tc = [&](int a, int b) { return T(a, b, c); };
                    auto Sc = [&](int a, int b) { return S(a, b, c); };
                    // Grey comes from the source, so it stays the same for all three channels
                    // while the result is being changed.
                    const int v = T(x, y, c), grey = int(rnd((S(x, y, 0) + S(x, y, 1) + S(x, y, 2)) / 3.0));
                    switch (n) {
                    case 1:
                        if (in)
                            set(x, y, c, clamp(rnd(((value + 9) * v - n8(Tc)) / double(value + 1))));
                        break;
                    case 5:
                        if (in)
                            set(x, y, c, int(rnd((v + T(x - 1, y, c) + T(x, y - 1, c) + T(x, y + 1, c) + T(x + 1, y, c)) / 5.0)));
                        break;
                    case 8:
                        if (in)
                            set(x, y, c, clamp(rnd((S(x, y, c) + 2 * S(x - 1, y - 1, c) + S(x, y - 1, c) + S(x - 1, y, c) - S(x + 1, y, c)
                                                    - S(x, y + 1, c) - 2 * S(x + 1, y + 1, c)) * 0.5 + 50)));
                        break;
                    case 14:
                        if (in) {
                            int m = 255;
                            for (int b = -1; b <= 1; ++b)
                                for (int a = -1; a <= 1; ++a)
                                    m = std::min(m, S(x + a, y + b, c));
                            set(x, y, c, m);
                        }
                        break;
                    case 9: set(x, y, c, clamp(rnd(double(k) * S(x, y, c)))); break;
                    case 15: set(x, y, c, clamp(rnd(double(random.next()) * (2 * value + 1) - value + S(x, y, c)))); break;
                    case 16: set(x, y, c, clamp(rnd(double(k2) * (S(x, y, c) - grey) + S(x, y, c)))); break;
                    // The value must not be 0 here, since the exponent is 1 / k2. The cases
                    // compared with this class use 90 and 37.
                    case 17: set(x, y, c, int(rnd(255 * std::pow(S(x, y, c) / 255.0, 1 / double(k2))))); break;
                    case 11: art[c] = in ? clamp(rnd((10 * S(x, y, c) - n8(Sc)) * 0.5)) : S(x, y, c); break;
                    }
                }
                // Runs after the channel loop because the black or white decision needs all three
                // sharpened channels.
                if (n == 11) {
                    const int g = int(rnd((art[0] + art[1] + art[2]) / 3.0));
                    const int v = clamp(g + e), out = v < mean ? 0 : 255;
                    e = int(rnd((v - out) * 0.25));
                    for (int c = 0; c < 3; ++c)
                        set(x, y, c, out);
                }
                if (n == 4) {
                    // Half the value is rounded before it is subtracted. For value 7 it is 4, so
                    // the offsets run from -4 to 3; for value 1 it is 0, so they are 0 or 1.
                    const long half = rnd(value * 0.5);
                    long dx = rnd(value * double(r1) - half), dy = rnd(value * double(r2) - half);
                    // An offset that leaves the picture is dropped to 0, not cut to the edge.
                    if (x + dx < 0 || x + dx >= w)
                        dx = 0;
                    if (y + dy < 0 || y + dy >= h)
                        dy = 0;
                    // All three channels come from the same neighbour. It is read from the result,
                    // so one above or to the left may already have been replaced.
                    for (int c = 0; c < 3; ++c)
                        set(x, y, c, T(int(x + dx), int(y + dy), c));
                }
            }
    }

private:
    size_t idx(int x, int y) const { return size_t(y * w + x); }
    // Must stay declared before src and dst: members are initialised in this order, and the
    // constructor sizes the arrays from w and h.
    int w, h;
    std::vector<quint32> src, dst;
};

TEST(PictureFilters, FastFormsGiveThePlainResults)
{
    // The Sharpen values include some below -1, where the divisor turns negative, and a very large
    // one. The sizes give many inner pixels, exactly one, and none.
    struct Case {
        int filter, value;
    } cases[] = {{1, 16}, {1, 0}, {1, -5}, {1, -20}, {1, 3000}, {4, 1}, {4, 7}, {5, 0}, {8, 0}, {9, 10},
                 {9, -10}, {11, 0}, {14, 0}, {15, 20}, {15, 0}, {16, 30}, {16, -30}, {16, 50}, {17, 90}, {17, 37}};
    for (const QSize size : {QSize(23, 17), QSize(3, 3), QSize(40, 2)}) {
        // smooth with noise, like a photo, and plain noise
        for (int kind = 0; kind < 2; ++kind) {
            std::mt19937 gen(unsigned(size.width() + kind));
            const QImage img = picture(size.width(), size.height(), [&](int x, int y) {
                // Kind 0 strays at most 10 from a smooth slope, and kind 1 ignores the slope. The
                // braces of BGR fix the order of the draws as blue, green, red.
                auto v = [&](int base) { return kind ? int(gen() & 0xFF) : std::clamp(base + int(gen() % 21) - 10, 0, 255); };
                return BGR{v(x * 9), v(y * 13), v(128)};
            });
            for (const auto &c : cases) {
                // Two generators with the same seed, because each side uses up its own numbers.
                // With a shared one the second run would see different noise.
                TestRandom fast(5u), slow(5u);
                Plain plain(img);
                plain.filter(c.filter, c.value, slow);
                const QImage got = run(c.filter, img, c.value, &fast);
                const QImage want = plain.image();
                for (int y = 0; y < size.height(); ++y)
                    for (int x = 0; x < size.width(); ++x)
                        ASSERT_EQ(at(got, x + 1, y + 1), at(want, x + 1, y + 1))
                            << "filter " << c.filter << " value " << c.value << " at " << x + 1 << "," << y + 1 << " of "
                            << size.width() << "x" << size.height() << " kind " << kind;
            }
        }
    }
}

} // namespace

namespace {

// Finds the command by its menu name and feeds each step the result of the one before. An unknown
// name fails the test and gives the picture back unchanged.
QImage command(const char *menu, QImage img)
{
    for (const auto &c : PictureFilterCommands())
        if (QByteArray(c.menu) == menu) {
            for (const auto &step : c.steps)
                img = run(step.filter, img, step.value);
            return img;
        }
    ADD_FAILURE() << "no command " << menu;
    return img;
}

TEST(PictureFilterCommands, SaturationDecreaseAndEmbossRunTheEngineTwice)
{
    // Decrease Saturation is -30, then +30 on that result. (50, 100, 200), grey 117: -30 gives
    // (70, 105, 175), grey 117 again, then +30 (56, 101, 192). (0, 0, 255), grey 85: -30 gives
    // (26, 26, 204) (25.5 and 204.0 as the single-precision factor leaves them), grey 85, then
    // +30 (8, 8, 240). A grey pixel stays as it is through both runs.
    const struct {
        BGR in, decreased, increased;
    } cases[] = {
        {{120, 120, 120}, {120, 120, 120}, {120, 120, 120}},
        {{50, 100, 200}, {56, 101, 192}, {30, 95, 225}},
        {{0, 0, 255}, {8, 8, 240}, {0, 0, 255}},
    };
    for (const auto &c : cases) {
        const QImage img = picture(3, 2, [&](int, int) { return c.in; });
        const QImage less = command("mnuFXSATURATIONDEC", img);
        const QImage more = command("mnuFXSATURATIONINC", img);
        for (int y = 1; y <= 2; ++y)
            for (int x = 1; x <= 3; ++x) {
                EXPECT_EQ(at(less, x, y), c.decreased) << c.in << " at " << x << "," << y;
                EXPECT_EQ(at(more, x, y), c.increased) << c.in << " at " << x << "," << y;
            }
    }
    // Net about 0.91 of the distance from grey: it lowers less than Increase raises.
    const BGR in{50, 100, 200}, less = cases[1].decreased, more = cases[1].increased;
    // For (50, 100, 200) red falls by 8 against a rise of 25, and blue moves by 6 against 20.
    EXPECT_LT(in.r - less.r, more.r - in.r);
    EXPECT_LT(less.b - in.b, in.b - more.b);
    const QImage emb = command("mnuEFFECTSEMBOSS", noisy(5, 4, 3));
    for (int y = 1; y <= 4; ++y)
        for (int x = 1; x <= 5; ++x) {
            // The last row and column count here too. Emboss alone leaves their noisy colours, so
            // they are grey only if the second step ran over the whole picture.
            const BGR p = at(emb, x, y);
            EXPECT_TRUE(p.b == p.g && p.g == p.r) << "grey after the second run";
        }
    // A set drops duplicates, so equal sizes mean that no two commands share a shortcut. Two
    // commands with an empty one would fail as well.
    QSet<QString> shortcuts;
    for (const auto &c : PictureFilterCommands()) {
        EXPECT_FALSE(c.steps.isEmpty()) << c.menu;
        shortcuts.insert(QString::fromLatin1(c.shortcut));
    }
    EXPECT_EQ(shortcuts.size(), PictureFilterCommands().size()) << "one shortcut each";
}

} // namespace
