// The sample's layout model: every worked layout of the fourteen templates, each bar's
// relayout, the refused negative sizes and the bound on a drag.
#include "common/TestEnv.h"
#include "framesets/FramesetIcons.h"
#include "framesets/FramesetLayout.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace FramesetLayout;

namespace {

// NaN equals no number, itself included, so expectCase finds it with std::isnan. An ordinary
// number could not mark a skipped value, since 0 and negative places are real expectations in the
// tables below.
constexpr float X = NAN;  // not looked at

struct Frame {
    // Counted from 1, as in the failure messages; expectCase takes 1 off to index Sample::Frames.
    int k;
    float left, top, width, height;
};
// The order here is top, left, width, height, while Frame has left before top. All four are
// floats, so a row written in the other order compiles and checks the wrong edges.
struct BarExtent {
    int bar;
    float top, left, width, height;
};
// One bar put at a place, then the relayout of that bar (or of all three with bar 0).
struct Step {
    int bar;
    float place;
};

// One expected layout. Only the frames and bars listed are checked, so a row can be limited to the
// values its example is about. H and W hold the texts of the percentage boxes, not numbers.
struct Case {
    const char *name;
    int number;
    std::vector<Step> steps;  // after the template's set-up and a first whole relayout
    std::vector<Frame> frames;
    std::vector<BarExtent> bars;
    const char *H[4];  // nullptr: not looked at
    const char *W[4];
};

// Bar 2 stands upright and moves sideways, so its place is its left edge; bars 1 and 3 lie flat
// and their place is the top edge. The result refers into the sample passed in, so callers assign
// through it. The bar must be 1 to 3: 0, which means all bars in a Step, would index before the
// array.
float &placeOf(Sample &s, int bar) { return bar == 2 ? s.Bars[1].Place.Left : s.Bars[bar - 1].Place.Top; }

// Plays the steps one after the other, each on the sample the last one left. That matters where a
// relayout keeps an earlier size: footer steps 1875 and then 1905 end with the height of 0 reached
// at 1875, not with the 60 from the set-up.
Sample run(int number, const std::vector<Step> &steps)
{
    Sample s = ResizeAll(number, FramesetLayout::Setup(number, Sample()));
    for (const Step &st : steps) {
        if (st.bar == 0) {
            s = ResizeAll(number, s);
            continue;
        }
        // The place goes in first because the relayout works the frames and percentages out from
        // it.
        placeOf(s, st.bar) = st.place;
        s = ResizeBar(st.bar, number, s);
    }
    return s;
}

// Places before the first whole relayout: the worked examples that start from other bars.
Sample placed(int number, std::vector<Step> places)
{
    // Unlike run, the bars are moved before any relayout, so the first whole relayout already sees
    // the new places. With no places given the result is the same as run with no steps.
    Sample s = FramesetLayout::Setup(number, Sample());
    for (const Step &p : places)
        placeOf(s, p.bar) = p.place;
    return ResizeAll(number, s);
}

// Compares exactly, without a tolerance, as the expected places and sizes are whole numbers. The
// checks are EXPECTs, so one run reports each wrong value of a case, with the case's name from the
// trace.
void expectCase(const Case &c, const Sample &s)
{
    SCOPED_TRACE(c.name);
    for (const Frame &f : c.frames) {
        const Rect &r = s.Frames[f.k - 1];
        if (!std::isnan(f.left)) EXPECT_EQ(r.Left, f.left) << "P" << f.k << " Left";
        if (!std::isnan(f.top)) EXPECT_EQ(r.Top, f.top) << "P" << f.k << " Top";
        if (!std::isnan(f.width)) EXPECT_EQ(r.Width, f.width) << "P" << f.k << " Width";
        if (!std::isnan(f.height)) EXPECT_EQ(r.Height, f.height) << "P" << f.k << " Height";
    }
    for (const BarExtent &b : c.bars) {
        const Rect &r = s.Bars[b.bar - 1].Place;
        if (!std::isnan(b.top)) EXPECT_EQ(r.Top, b.top) << "B" << b.bar << " Top";
        if (!std::isnan(b.left)) EXPECT_EQ(r.Left, b.left) << "B" << b.bar << " Left";
        if (!std::isnan(b.width)) EXPECT_EQ(r.Width, b.width) << "B" << b.bar << " Width";
        if (!std::isnan(b.height)) EXPECT_EQ(r.Height, b.height) << "B" << b.bar << " Height";
    }
    for (int k = 0; k < 4; ++k) {
        // The null test has to come before the conversion: fromLatin1 turns a null pointer into a
        // null string, which would then be compared with the box as an expected text.
        if (c.H[k]) EXPECT_EQ(s.H[k], QString::fromLatin1(c.H[k])) << "H" << k + 1;
        if (c.W[k]) EXPECT_EQ(s.W[k], QString::fromLatin1(c.W[k])) << "W" << k + 1;
    }
}

// The "not looked at" entry for the H and W columns, as X is for the numbers.
const char *const n = nullptr;

} // namespace

// Layouts with the bars where the examples put them before the first relayout.
TEST(FramesetLayout, WorkedLayoutsFromTheirBarPlaces)
{
    // The steps inside the Case stay empty here and are not played; the bars are moved by places,
    // which goes to placed.
    struct Placed {
        Case c;
        std::vector<Step> places;
    };
    // The sizes hang on the bar places. With the header's bar at 150, frame 1 starts at 45 and
    // ends 45 above the bar, so it is 60 high; frame 2 starts 90 below the bar, at 240, and runs
    // to 1965, which gives 1725. H1 is 150 + 45 of 2085, or 9.4 per cent, shown as 9, and H2 is
    // the rest. Not all right edges agree: template 14's frame 2 ends at 3075 and template 7's
    // frames 1 and 4 at 3120, where others end at 3090.
    const std::vector<Placed> cases = {
        {{"header, bar 1 at 150", 2, {},
          {{1, 45, 45, 3045, 60}, {2, 45, 240, 3045, 1725}}, {},
          {"9", "91", n, n}, {"100", "100", n, n}},
         {{1, 150}}},
        {{"top panel, bar 1 at 765", 11, {}, {{1, X, X, X, 675}, {2, X, 855, X, 1110}}, {}, {"39", "61", n, n}, {n, n, n, n}},
         {}},
        {{"side and top panel", 8, {},
          {{1, 45, 45, 675, 675}, {2, 855, 45, 2235, 675}, {3, 45, 855, 675, 1110}, {4, 855, 855, 2235, 1110}},
          {{2, 0, X, X, 2055}},
          {"39", "39", "61", "61"}, {"25", "75", "25", "75"}},
         {}},
        {{"side panel split", 9, {}, {{3, 855, 45, 2235, 1920}}, {{1, X, X, 765, X}}, {n, n, "100", n}, {"25", "25", "75", n}},
         {}},
        {{"side panel split and footer", 10, {},
          {{3, X, X, X, 1725}, {2, X, 855, X, 915}, {4, 45, 1905, 3045, 60}}, {{2, X, X, X, 1815}},
          {"39", "46", "85", "15"}, {n, n, n, "100"}},
         {}},
        {{"top panel split and footer", 14, {},
          {{2, 855, 45, 2220, 675}, {3, 45, 855, 3045, 900}, {4, 45, 1905, 3045, 60}}, {{2, 0, X, X, 765}},
          {"39", "39", "50", "11"}, {"25", "75", "100", "100"}},
         {}},
        {{"side panel, header and footer, bar 1 at 150", 7, {},
          {{1, X, X, 3075, X}, {4, X, X, 3075, X}, {2, X, 240, X, 1530}, {3, X, 240, X, 1530}}, {{2, 195, X, X, 1620}},
          {"9", "82", "82", "9"}, {"100", "25", "75", "100"}},
         {{1, 150}}},
    };
    for (const Placed &p : cases)
        expectCase(p.c, placed(p.c.number, p.places));
}

// The templates as the dialog starts them, and the bars dragged to the examples' places.
TEST(FramesetLayout, WorkedLayoutsAfterSetUpAndDrags)
{
    // A size that would turn negative is refused and the old one stays, while the frame's place
    // and the percentages still follow the bar. With the header's bar at 60, frame 1 would be 60 -
    // 90 = -30 high, so it keeps the 55 from the set-up, yet H1 becomes 105 of 2085, or 5. That is
    // also why percentages below 0 and above 100 are expected here: bar 2 at 3300 gives 3345 of
    // 3210, or 104, and leaves -4.
    const std::vector<Case> cases = {
        // Bar 1
        {"header dragged to 990", 2, {{1, 990}}, {{1, X, X, X, 900}, {2, X, 1080, X, 885}}, {}, {"50", "50", n, n}, {n, n, n, n}},
        {"side panel and header dragged to 405", 6, {{1, 405}},
         {{2, X, 495, X, 1470}, {3, X, 495, X, 1470}}, {{2, 450, X, X, 1635}}, {"22", "78", "78", n}, {n, n, n, n}},
        {"header and footer: bar 1 keeps the footer's share", 3, {{1, 405}}, {}, {}, {"22", "63", "15", n}, {n, n, n, n}},
        {"header: bar 1 at 60 refuses frame 1's negative height", 2, {{1, 60}},
         {{1, 45, 45, 3045, 55}, {2, X, 150, X, 1815}}, {}, {"5", "95", n, n}, {n, n, n, n}},
        {"header: bar 1 above the sample", 2, {{1, -210}}, {{2, X, -120, X, 2085}}, {}, {"-8", "108", n, n}, {n, n, n, n}},
        // Bar 2
        {"side panel as set up", 4, {}, {{1, 45, 45, 675, 1920}, {2, 855, 45, 2235, 1920}}, {{2, 0, 765, 45, 2130}},
         {"100", "100", n, n}, {"25", "75", n, n}},
        {"side panel and footer as set up", 5, {},
         {{1, 45, 45, 675, 1725}, {2, 855, 45, 2235, 1725}, {3, 45, 1905, 3045, 60}}, {{2, 0, 765, 45, 1815}},
         {"89", "89", "11", n}, {"25", "75", "100", n}},
        {"side panel dragged to 1590", 4, {{2, 1590}}, {{1, X, X, 1500, X}, {2, 1680, X, 1410, X}}, {}, {n, n, n, n},
         {"51", "49", n, n}},
        {"side panel past the right edge", 4, {{2, 3300}}, {{1, X, X, 3210, X}, {2, 3390, X, 2235, X}}, {}, {n, n, n, n},
         {"104", "-4", n, n}},
        {"side panel past the left edge", 4, {{2, -100}}, {{1, X, X, 675, X}, {2, -10, X, 3100, X}}, {}, {n, n, n, n},
         {"-2", "102", n, n}},
        {"side panel and footer: bar 2 leaves the footer", 5, {{2, 1590}}, {{3, 45, 1905, 3045, 60}}, {},
         {"89", "89", "11", n}, {"51", "49", "100", n}},
        // Bar 3
        {"dialog just opened", 1, {}, {{1, 45, 45, 3045, 1725}, {2, 45, 1905, 3045, 60}}, {}, {"89", "11", n, n},
         {"100", "100", n, n}},
        {"footer dragged to 1515", 1, {{3, 1515}}, {{1, X, X, X, 1425}, {2, X, 1605, X, 360}}, {}, {"75", "25", n, n},
         {n, n, n, n}},
        {"footer dragged to 1200", 1, {{3, 1200}}, {}, {}, {"60", "40", n, n}, {n, n, n, n}},
        {"footer dragged to 1875", 1, {{3, 1875}}, {{2, X, 1965, X, 0}}, {}, {"92", "8", n, n}, {n, n, n, n}},
        {"footer at 1905 keeps frame 2's height", 1, {{3, 1875}, {3, 1905}}, {{2, X, 1995, X, 0}}, {}, {"94", "6", n, n},
         {n, n, n, n}},
        {"header and footer as set up", 3, {}, {{2, 45, 235, 3045, 1535}, {3, 45, 1905, 3045, 60}}, {},
         {"9", "76", "15", n}, {"100", "100", "100", n}},
        {"header and footer, bar 3 dragged to 1515", 3, {{3, 1515}}, {{2, X, X, X, 1235}, {3, X, 1605, X, 360}}, {},
         {"9", "61", "30", n}, {n, n, n, n}},
        {"header and footer, bar 3 above bar 1", 3, {{3, 105}}, {{2, X, X, X, 1535}, {3, X, 195, X, 1770}}, {},
         {n, "-6", "97", n}, {n, n, n, n}},
    };
    for (const Case &c : cases)
        expectCase(c, run(c.number, c.steps));
}

TEST(FramesetLayout, TheWidthBoxesFollowBar2ByTemplate)
{
    // Bar 2 at 1590: its right edge is 51 per cent of the width.
    struct Widths {
        int number;
        const char *W[4];
    };
    // The texts stand in frame order, so they show which side of bar 2 a frame is on: 51 to its
    // left, 49 to its right, 100 for a frame across the whole width. The 51 is 1590 + 45 of 3210,
    // or 50.9 per cent.
    const Widths cases[] = {
        {4, {"51", "49", n, n}},      {5, {"51", "49", "100", n}},   {13, {"51", "49", "100", n}},
        {14, {"51", "49", "100", "100"}}, {6, {"100", "51", "49", n}}, {7, {"100", "51", "49", "100"}},
        {8, {"51", "49", "51", "49"}}, {9, {"51", "51", "49", n}},    {10, {"51", "51", "49", "100"}},
    };
    for (const Widths &w : cases) {
        // With no frames, bars or H texts listed, expectCase looks at the W boxes alone.
        Case c{"widths", w.number, {{2, 1590}}, {}, {}, {n, n, n, n}, {w.W[0], w.W[1], w.W[2], w.W[3]}};
        SCOPED_TRACE(w.number);
        expectCase(c, run(w.number, c.steps));
    }
}

// A bar's relayout leaves the templates without that bar alone, as any unknown template.
TEST(FramesetLayout, ARelayoutChangesNothingWithoutItsBar)
{
    // Template 7 uses all three bars, and "x" is no percentage, so a relayout that touched a
    // place, a size or a box would show up in the comparison.
    Sample odd = ResizeAll(7, FramesetLayout::Setup(7, Sample()));
    odd.H[2] = "x";
    for (int bar = 1; bar <= 3; ++bar)
        for (int number = -1; number <= 16; ++number) {
            // The numbers run past both ends of 1 to 14, so unknown templates are tried too.
            // HasBar chooses the pairs to skip, which is why the lists below name the templates
            // where it must say yes.
            if (HasBar(number, bar))
                continue;
            SCOPED_TRACE(testing::Message() << "bar " << bar << " template " << number);
            EXPECT_TRUE(ResizeBar(bar, number, odd) == odd);
        }
    const int withBar1[] = {2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    const int withBar2[] = {4, 5, 6, 7, 8, 9, 10, 13, 14};
    const int withBar3[] = {1, 3, 5, 7, 10, 12, 14};
    for (int t : withBar1) EXPECT_TRUE(HasBar(t, 1)) << t;
    for (int t : withBar2) EXPECT_TRUE(HasBar(t, 2)) << t;
    for (int t : withBar3) EXPECT_TRUE(HasBar(t, 3)) << t;
}

TEST(FramesetLayout, ABoxThatHoldsNoNumberKeepsWhatDependsOnIt)
{
    // After the set-up the boxes read 9, 76 and 15. With a number in H3, bar 1 at 405 would give
    // 22, 63 and 15; here only H1, which comes from the bar alone, can change.
    Sample s = run(3, {});
    s.H[2] = "abc";
    placeOf(s, 1) = 405;
    s = ResizeBar(1, 3, s);
    EXPECT_EQ(s.H[0], "22");
    EXPECT_EQ(s.H[1], "76") << "H2 = 100 - H1 - H3 cannot be worked out";
    EXPECT_EQ(s.H[2], "abc");
}

TEST(FramesetLayout, TwoRelayoutsInARowGiveWhatOneGives)
{
    for (int number = 1; number <= kTemplateCount; ++number) {
        // This sample has already been through one whole relayout, so the next line makes the
        // second. Kept sizes and box texts are carried from one to the other and must not drift.
        const Sample once = run(number, {});
        EXPECT_TRUE(ResizeAll(number, once) == once) << number;
    }
}

TEST(FramesetLayout, TheTemplatesInCaptionOrder)
{
    QStringList captions;
    for (int number = 1; number <= kTemplateCount; ++number)
        captions << QString::fromLatin1(Template(number)->Caption);
    // The template number is the position in this sorted order, so a new caption put in the middle
    // would shift the numbers used throughout these tests.
    QStringList sorted = captions;
    sorted.sort();
    EXPECT_EQ(captions, sorted);
    EXPECT_EQ(captions.first(), "Footer");
    EXPECT_EQ(captions.last(), "TopPanel Split & Footer");
    EXPECT_EQ(Template(0), nullptr);
    EXPECT_EQ(Template(15), nullptr);
    // Bars start where the template puts them; the others are hidden.
    const Sample s = FramesetLayout::Setup(10, FramesetLayout::Setup(4, Sample()));
    // Template 4 has bar 2 only, so setting up 10 on top of it shows that hidden bars come back,
    // not just that surplus ones go.
    EXPECT_TRUE(s.Bars[0].Visible && s.Bars[1].Visible && s.Bars[2].Visible);
    EXPECT_EQ(s.Bars[0].Place.Width, 765);
    // This is the height straight from the set-up; a whole relayout of template 10 makes it 1815.
    EXPECT_EQ(s.Bars[1].Place.Height, 1775);
    EXPECT_FALSE(FramesetLayout::Setup(11, s).Bars[1].Visible);
    EXPECT_FALSE(FramesetLayout::Setup(99, s).Bars[0].Visible);
}

TEST(FramesetLayout, PercentsRoundHalvesAwayFromZero)
{
    EXPECT_EQ(PercentHeight(1860), "89");
    EXPECT_EQ(PercentHeight(1042.5f), "50");   // 49.99.. from single precision
    EXPECT_EQ(PercentWidth(1605), "50");       // exactly 50
    // 50.5000015 in double is 50.5 in single precision: the half goes away from zero.
    EXPECT_EQ(PercentWidth(1621.05f), "51");
    // Adding a half and rounding down would give -50 here.
    EXPECT_EQ(PercentWidth(-1621.05f), "-51");
    // About -0.498 per cent; the text must be a plain 0 without a minus sign.
    EXPECT_EQ(PercentWidth(-16), "0");
}

// Every bar of every template starts where all frames fit.
TEST(FramesetLayout, EveryTemplateStartsWithinItsBounds)
{
    for (int number = 1; number <= kTemplateCount; ++number)
        for (int bar = 1; bar <= 3; ++bar)
            if (HasBar(number, bar))
                EXPECT_TRUE(BarPlaceValid(number, bar, run(number, {}))) << number << " bar " << bar;
}

// A drag towards any edge stops where every frame still has a size and at least 1 per cent.
TEST(FramesetLayout, ABarDragStopsWhereEveryFrameKeepsItsShare)
{
    for (int number = 1; number <= kTemplateCount; ++number) {
        const int frames = Template(number)->Frames;
        for (int bar = 1; bar <= 3; ++bar) {
            if (!HasBar(number, bar))
                continue;
            // The places lie on both sides of the bars' starts and far outside the sample, so each
            // bar is pulled both ways. Some fit one direction only: 3000 is inside the width but
            // below the bottom edge.
            for (float wanted : {-5000.0f, -210.0f, 0.0f, 60.0f, 3000.0f, 3300.0f, 9000.0f}) {
                SCOPED_TRACE(testing::Message() << "template " << number << " bar " << bar << " to " << wanted);
                // A fresh sample for each place, so that one drag does not start where the last
                // one stopped.
                Sample s = run(number, {});
                const float from = placeOf(s, bar);
                const float to = BarBounded(number, bar, s, wanted);
                // The bar may stop short, but it must neither overshoot the wanted place nor move
                // away from it. The wanted place can be on either side of the start, hence min and
                // max.
                EXPECT_TRUE((to >= std::min(from, wanted)) && (to <= std::max(from, wanted)));
                placeOf(s, bar) = to;
                const Sample after = ResizeBar(bar, number, s);
                for (int k = 0; k < frames; ++k) {
                    // toInt gives 0 for a text that is no number, so an empty or spoilt box fails
                    // here too.
                    EXPECT_GE(after.H[k].toInt(), 1) << "H" << k + 1;
                    EXPECT_GE(after.W[k].toInt(), 1) << "W" << k + 1;
                    EXPECT_LE(after.H[k].toInt(), 100) << "H" << k + 1;
                    EXPECT_LE(after.W[k].toInt(), 100) << "W" << k + 1;
                    EXPECT_GE(after.Frames[k].Width, 0);
                    EXPECT_GE(after.Frames[k].Height, 0);
                }
                // The bar went as far as it could: one twip further does not fit.
                if (to != wanted) {
                    // The step goes on in the direction of the drag. Without this check a bound
                    // that stopped much too early, or never let the bar move, would pass.
                    placeOf(s, bar) = to + (wanted > from ? 1 : -1);
                    EXPECT_FALSE(BarPlaceValid(number, bar, s));
                }
            }
        }
    }
    // A place that fits is taken as it is.
    EXPECT_EQ(BarBounded(2, 1, run(2, {}), 990), 990);
    EXPECT_EQ(BarBounded(4, 2, run(4, {}), 1590), 1590);
}

TEST(FramesetLayout, TheBoundsOfTheHeaderBar)
{
    // Frame 1 of the header needs bar 1 at 90 or lower; frame 2 ends at 1875.
    const Sample s = run(2, {});
    // At 90 frame 1 is 90 - 90 = 0 high, and at 1875 frame 2 starts at 1965, where it also ends.
    // The shares are still 6 and 8 per cent there, so it is the size that stops the bar, not the 1
    // per cent.
    EXPECT_EQ(BarBounded(2, 1, s, -210), 90);
    EXPECT_EQ(BarBounded(2, 1, s, 2500), 1875);
    // Bar 3 of the header and footer cannot pass the middle frame's top.
    const Sample hf = run(3, {});
    // The middle frame starts at 235 and ends 45 above bar 3, so at 280 its height is 0.
    EXPECT_EQ(BarBounded(3, 3, hf, 105), 280);
}

// The template list's pictures are drawn from the layouts: the bars are lines where the
// templates start them.
TEST(FramesetIcons, ThePicturesShowTheTemplatesBars)
{
    using namespace FramesetIcons;
    const QColor outline(0, 0, 128);
    // For an upright bar it walks along row "across" from column to column, for a flat one down
    // column "across" from row to row. One pixel of the exact colour is enough, so a short range
    // allows for a bar drawn a pixel or two off. QColor made from a pixel value ignores its alpha.
    auto lineAt = [&](const QImage &img, bool vertical, int from, int to, int across) {
        for (int p = from; p <= to; ++p)
            if (QColor(vertical ? img.pixel(p, across) : img.pixel(across, p)) == outline)
                return true;
        return false;
    };
    const QImage side = TemplateIcon(4);   // bar 2 at 765 of the sample's 3135 visible twips
    ASSERT_EQ(side.size(), QSize(kWidth, kHeight));
    EXPECT_EQ(qAlpha(side.pixel(0, 0)), 0) << "transparent around the page";
    EXPECT_TRUE(lineAt(side, true, 29, 33, 30));
    EXPECT_FALSE(lineAt(side, false, 10, 55, 50)) << "no horizontal bar";
    const QImage footer = TemplateIcon(1);  // bar 3 at 1815 of 1980
    EXPECT_TRUE(lineAt(footer, false, 55, 59, 50));
    EXPECT_FALSE(lineAt(footer, true, 20, 80, 30)) << "no vertical bar";
    const QImage split = TemplateIcon(9);   // bar 1 only as wide as the side panel
    EXPECT_TRUE(lineAt(split, false, 23, 27, 20));
    // The same rows as above, but to the right of the side panel, where a bar drawn across the
    // whole page would be found.
    EXPECT_FALSE(lineAt(split, false, 23, 27, 60));
}
