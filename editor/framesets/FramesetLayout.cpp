/*
 * Computes frameset samples from a template table and a set of layout routines. Setup puts a
 * template's bars at their starting places; ResizeBar then looks up the layout for a bar and
 * template and runs it through a Run, which writes frames, bar extents and percentage texts into
 * the sample. ResizeAll repeats this for the three bars in order. BarBounded tries bar places on a
 * copy, using BarPlaceValid, to find how far a drag may go. Samples are passed by value or const
 * reference, so callers keep their own until they store the result.
 */
#include "FramesetLayout.h"

#include <cmath>
#include <cstdlib>

namespace FramesetLayout {

namespace {

constexpr float SW = kSampleWidth;
constexpr float SH = kSampleHeight;
constexpr float T = kBarThickness;

// A bar's starting place as the template table gives it: Top, Left, then its extents.
constexpr Rect place(float top, float left, float width, float height) { return Rect{left, top, width, height}; }
// A zero width means the template has no such bar.
constexpr Rect kNone = place(0, 0, 0, 0);
// At 3285 the horizontal bars are wider than the 3210 sample, so they run past its right edge.
constexpr Rect kHeader = place(145, 0, 3285, T);
constexpr Rect kTopPanel = place(765, 0, 3285, T);
constexpr Rect kFooter = place(1815, 0, 3285, T);

// The index is the template number minus 1, and the three tables in layoutFor use the same order.
// A template added or moved here has to be added or moved in those as well.
const TemplateInfo kTemplates[kTemplateCount] = {
    {"Footer", "FOOTER", 2, {kNone, kNone, kFooter}},
    {"Header", "HEADER", 2, {kHeader, kNone, kNone}},
    {"Header & Footer", "HEADER AND FOOTER", 3, {kHeader, kNone, kFooter}},
    {"Side Panel", "SIDE PANEL", 2, {kNone, place(0, 765, T, 2130), kNone}},
    {"Side Panel & Footer", "SIDE PANEL AND FOOTER", 3, {kNone, place(0, 765, T, 1775), kFooter}},
    {"Side Panel & Header", "SIDE PANEL AND HEADER", 3, {kHeader, place(145, 765, T, 1775), kNone}},
    {"Side Panel & Header & Footer", "SIDE PANEL AND HEADER AND FOOTER", 4, {kHeader, place(145, 765, T, 1440), kFooter}},
    {"Side Panel & Top Panel", "SIDE PANEL AND TOP PANEL", 4, {kTopPanel, place(0, 765, T, 2130), kNone}},
    {"Side Panel Split", "SIDE PANEL SPLIT", 3, {place(765, 0, 765, T), place(0, 765, T, 2130), kNone}},
    {"Side Panel Split & Footer", "SIDE PANEL SPLIT AND FOOTER", 4, {place(765, 0, 765, T), place(0, 765, T, 1775), kFooter}},
    {"Top Panel", "TOP PANEL", 2, {kTopPanel, kNone, kNone}},
    {"TopPanel & Footer", "TOP PANEL AND FOOTER", 3, {kTopPanel, kNone, kFooter}},
    {"TopPanel Split", "TOP PANEL SPLIT", 3, {kTopPanel, place(0, 765, T, 765), kNone}},
    {"TopPanel Split & Footer", "TOP PANEL SPLIT AND FOOTER", 4, {kTopPanel, place(0, 765, T, 765), kFooter}},
};

QString percent(float x, float extent)
{
    const float share = float(double(x) / double(extent) * 100.0);
    return QString::number(std::lround(share));
}

// Leaves value untouched when the text is no whole number, an empty box included; callers use it
// only after a true result.
bool number(const QString &text, long *value)
{
    bool ok = false;
    const long v = text.toLong(&ok);
    if (ok)
        *value = v;
    return ok;
}

// One relayout run over a sample. A size below zero is refused (the old one stays) and noted,
// so that the drag bound can tell a layout that no longer fits.
struct Run {
    // A reference, not a copy: the layout changes the sample the Run was made with.
    Sample &s;
    bool refused = false;

    // P, B, H and W take the numbers 1 to 4 or 1 to 3 that the layouts are written in and turn
    // them into array indexes.
    Rect &P(int k) { return s.Frames[k - 1]; }
    Rect &B(int k) { return s.Bars[k - 1].Place; }
    float B1bottom() { return B(1).Top + B(1).Height; }
    float B3bottom() { return B(3).Top + B(3).Height; }
    float B2right() { return B(2).Left + B(2).Width; }

    // Positions are written unchecked; only sizes can be refused.
    void at(int k, float left, float top)
    {
        P(k).Left = left;
        P(k).Top = top;
    }
    void size(float &target, float value)
    {
        if (value >= 0)
            target = value;
        else
            refused = true;
    }
    // The two sizes are judged separately, so a refused width does not stop the height from being
    // updated.
    void extent(int k, float width, float height)
    {
        size(P(k).Width, width);
        size(P(k).Height, height);
    }

    QString &H(int k) { return s.H[k - 1]; }
    QString &W(int k) { return s.W[k - 1]; }
    // box = a - b, where b is a box's number; a box that holds no number leaves box alone.
    void minus(QString &box, long a, const QString &b)
    {
        long v = 0;
        if (number(b, &v))
            box = QString::number(a - v);
    }
    void minus2(QString &box, long a, const QString &b, const QString &c)
    {
        long v = 0, w = 0;
        if (number(b, &v) && number(c, &w))
            box = QString::number(a - v - w);
    }
    void sum(QString &box, const QString &b, const QString &c)
    {
        long v = 0, w = 0;
        if (number(b, &v) && number(c, &w))
            box = QString::number(v + w);
    }
};

const QString k100 = QStringLiteral("100");

// Two frames over the whole width, above and below bar 1 (templates 2 and 11) or bar 3
// (template 1); the upper frame's share is measured to the bar's lower edge.
void twoRows(Run &r, int bar)
{
    const float top = r.B(bar).Top;
    const float bottom = top + r.B(bar).Height;
    r.at(1, 45, 45);
    r.extent(1, SW - 165, top - 90);
    r.at(2, 45, bottom + 45);
    // The 210 is the bar's 45, a gap of 45 and a margin of 120 below. With the bar at 145, frame 2
    // starts at 235 and is 1730 high, ending at 1965, which is 120 above the sample's bottom.
    r.extent(2, SW - 165, SH - top - 210);
    r.H(1) = PercentHeight(bottom);
    // The second share is the remainder of the rounded first one, not a rounding of its own, so
    // the two always add up to 100: 9 and 91 for the header's starting place.
    r.minus(r.H(2), 100, r.H(1));
    r.W(1) = k100;
    r.W(2) = k100;
}

void headerLayout(Run &r) { twoRows(r, 1); }
void footerLayout(Run &r) { twoRows(r, 3); }

// Templates 3 and 12: top, middle and bottom over the whole width.
void threeRowFrames(Run &r)
{
    r.at(1, 45, 45);
    r.extent(1, SW - 165, r.B(1).Top - 90);
    r.at(2, 45, r.B1bottom() + 45);
    // Reads the top that the line before has just set, so the position must come first. The other
    // layouts lean on the same order.
    r.extent(2, SW - 165, r.B(3).Top - r.P(2).Top - 45);
    r.at(3, 45, r.B3bottom() + 45);
    r.extent(3, SW - 165, SH - r.B(3).Top - 210);
}

// The middle frame follows bar 3, the footer takes the rest.
void threeRowBoxes(Run &r)
{
    // Needs threeRowFrames to have run, because the middle share is measured from frame 2's top.
    // With bars at 145 and 1815 the shares are 9, then 1580 / 2085 giving 76, and 15 left over.
    r.H(1) = PercentHeight(r.B1bottom());
    r.H(2) = PercentHeight(r.B(3).Top - r.P(2).Top);
    r.minus2(r.H(3), 100, r.H(1), r.H(2));
    r.W(1) = k100;
    r.W(2) = k100;
    r.W(3) = k100;
}

// Template 3 after bar 1: the footer keeps its share, the middle frame takes the rest.
void headerFooterFromBar1(Run &r)
{
    threeRowFrames(r);
    r.H(1) = PercentHeight(r.B1bottom());
    // Takes the footer's share from its box as it stands. In a full relayout of a fresh sample
    // that is still "30", giving 61 here, until the pass for bar 3 replaces both figures.
    r.minus2(r.H(2), 100, r.H(1), r.H(3));
    r.W(1) = k100;
    r.W(2) = k100;
}

// Template 12, and template 3 after bar 3.
void threeRowsFromBar3(Run &r)
{
    threeRowFrames(r);
    threeRowBoxes(r);
}

// With bar 2 at 765 its right edge is 810: frame 1 is 675 wide, frame 2 starts at 855 and is 2235
// wide, and the width shares are 25 and 75.
void sidePanel(Run &r)
{
    r.at(1, 45, 45);
    r.extent(1, r.B(2).Left - 90, SH - 165);
    r.at(2, r.B2right() + 45, 45);
    r.extent(2, SW - r.P(2).Left - 120, SH - 165);
    r.W(1) = PercentWidth(r.B2right());
    r.minus(r.W(2), 100, r.W(1));
    // Both frames run the whole height; boxes left from another template would be stale.
    r.H(1) = k100;
    r.H(2) = k100;
}

void sidePanelFooter(Run &r)
{
    r.at(1, 45, 45);
    r.extent(1, r.B(2).Left - 90, r.B(3).Top - 90);
    r.at(2, r.B2right() + 45, 45);
    r.extent(2, SW - r.P(2).Left - 120, r.B(3).Top - 90);
    r.at(3, 45, r.B3bottom() + 45);
    r.extent(3, SW - 165, SH - r.P(3).Top - 120);
    // Bar 2 is made to end where the footer bar begins, so it follows when bar 3 moves; at the
    // start its height goes from the table's 1775 to 1815.
    r.size(r.B(2).Height, r.B(3).Top);
    r.W(1) = PercentWidth(r.B2right());
    r.minus(r.W(2), 100, r.W(1));
    r.W(3) = k100;
    // The footer is worked out first and the upper frames from it. Bar 3's lower edge at 1860 is
    // 89 per cent, so the footer gets 11 and both upper frames 89.
    r.minus(r.H(3), 100, PercentHeight(r.B3bottom()));
    r.minus(r.H(1), 100, r.H(3));
    r.minus(r.H(2), 100, r.H(3));
}

void sidePanelHeader(Run &r)
{
    r.at(1, 45, 45);
    r.extent(1, SW - 165, r.B(1).Top - 90);
    r.at(2, 45, r.B1bottom() + 45);
    r.extent(2, r.B(2).Left - 90, SH - r.P(2).Top - 120);
    r.at(3, r.B2right() + 45, r.B1bottom() + 45);
    r.extent(3, SW - r.P(3).Left - 120, SH - r.P(3).Top - 120);
    // Bar 2 hangs from the lower edge of the header bar. Its top has to be set before the height,
    // which is measured from it.
    r.B(2).Top = r.B1bottom();
    r.size(r.B(2).Height, SH - r.B(2).Top);
    r.W(1) = k100;
    r.W(2) = PercentWidth(r.B2right());
    r.minus(r.W(3), 100, r.W(2));
    r.H(1) = PercentHeight(r.B1bottom());
    r.minus(r.H(3), 100, r.H(1));
    r.minus(r.H(2), 100, r.H(1));
}

void sidePanelHeaderFooter(Run &r)
{
    // The full-width frames of this template end 90 short of the right edge.
    r.at(1, 45, 45);
    r.extent(1, SW - 135, r.B(1).Top - 90);
    r.at(2, 45, r.B1bottom() + 45);
    r.extent(2, r.B(2).Left - 90, r.B(3).Top - r.P(2).Top - 45);
    r.at(3, r.B2right() + 45, r.B1bottom() + 45);
    r.extent(3, SW - r.P(3).Left - 120, r.B(3).Top - r.P(3).Top - 45);
    r.at(4, 45, r.B3bottom() + 45);
    r.extent(4, SW - 135, SH - r.P(4).Top - 120);
    r.B(2).Top = r.B1bottom();
    r.size(r.B(2).Height, r.B(3).Top - r.B(2).Top);
    r.H(1) = PercentHeight(r.B1bottom());
    // Here the footer is measured from its own top to the sample's bottom: 180 / 2085 gives 9.
    // With a header of 9, the two middle frames get 82, so both outer shares must be known before
    // the next line.
    r.H(4) = PercentHeight(SH - r.P(4).Top);
    r.minus2(r.H(2), 100, r.H(4), r.H(1));
    r.H(3) = r.H(2);
    r.W(1) = k100;
    r.W(2) = PercentWidth(r.B2right());
    r.minus(r.W(3), 100, r.W(2));
    r.W(4) = k100;
}

void sidePanelTopPanel(Run &r)
{
    r.at(1, 45, 45);
    r.extent(1, r.B(2).Left - 90, r.B(1).Top - 90);
    r.at(2, r.B2right() + 45, 45);
    r.extent(2, SW - r.P(2).Left - 120, r.B(1).Top - 90);
    r.at(3, 45, r.B1bottom() + 45);
    r.extent(3, r.B(2).Left - 90, SH - r.P(3).Top - 120);
    r.at(4, r.B2right() + 45, r.B1bottom() + 45);
    r.extent(4, SW - r.P(4).Left - 120, SH - r.P(4).Top - 120);
    r.B(2).Top = 0;
    r.size(r.B(2).Height, SH - 30);
    r.H(1) = PercentHeight(r.B1bottom());
    // Frames in one row share a height and frames in one column a width, so the boxes are copied
    // or derived from frame 1. Bar 1 at 765 gives 39 for the upper row and 61 for the lower.
    r.H(2) = r.H(1);
    r.minus(r.H(3), 100, r.H(2));
    r.minus(r.H(4), 100, r.H(1));
    r.W(1) = PercentWidth(r.B2right());
    r.minus(r.W(2), 100, r.W(1));
    r.W(3) = r.W(1);
    r.W(4) = r.W(2);
}

void sidePanelSplit(Run &r)
{
    r.at(1, 45, 45);
    r.extent(1, r.B(2).Left - 90, r.B(1).Top - 90);
    // Frame 3 is the full-height right column; frames 1 and 2 are stacked to the left of bar 2.
    r.at(3, r.B2right() + 45, 45);
    r.extent(3, SW - r.P(3).Left - 120, SH - 165);
    r.at(2, 45, r.B1bottom() + 45);
    r.extent(2, r.B(2).Left - 90, SH - r.P(2).Top - 120);
    r.B(2).Top = 0;
    r.size(r.B(2).Height, SH - 30);
    r.size(r.B(1).Width, r.B(2).Left);  // bar 1 spans the left column only
    r.H(1) = PercentHeight(r.B1bottom());
    r.minus(r.H(2), 100, r.H(1));
    r.H(3) = k100;
    r.W(1) = PercentWidth(r.B2right());
    r.W(2) = r.W(1);
    r.minus(r.W(3), 100, r.W(1));
}

void sidePanelSplitFooter(Run &r)
{
    r.at(1, 45, 45);
    r.extent(1, r.B(2).Left - 90, r.B(1).Top - 90);
    r.at(3, r.B2right() + 45, 45);
    r.extent(3, SW - r.P(3).Left - 120, r.B(3).Top - 90);
    r.at(2, 45, r.B1bottom() + 45);
    r.extent(2, r.B(2).Left - 90, r.B(3).Top - r.P(2).Top - 45);
    r.at(4, 45, r.B3bottom() + 45);
    r.extent(4, SW - 165, SH - r.B(3).Top - 210);
    r.B(2).Top = 0;
    r.size(r.B(2).Height, r.B(3).Top);
    r.size(r.B(1).Width, r.B(2).Left);
    r.H(1) = PercentHeight(r.B1bottom());
    r.H(2) = PercentHeight(r.B(3).Top - r.P(2).Top);
    // Adds the rounded texts rather than measuring again, so both columns agree: 39 and 46 give
    // 85, and the footer gets 15.
    r.sum(r.H(3), r.H(1), r.H(2));  // frame 3 runs beside frames 1 and 2
    r.minus(r.H(4), 100, r.H(3));
    r.W(1) = PercentWidth(r.B2right());
    r.W(2) = r.W(1);
    r.minus(r.W(3), 100, r.W(1));
    r.W(4) = k100;
}

// Templates 13 and 14: the top panel split by bar 2. Its right frame ends 135 short of the
// right edge, 15 further in than the full-width frames below it.
void topPanelSplitTop(Run &r)
{
    r.at(1, 45, 45);
    r.extent(1, r.B(2).Left - 90, r.B(1).Top - 90);
    r.at(2, r.B2right() + 45, 45);
    r.extent(2, SW - r.B(2).Left - 225, r.B(1).Top - 90);
}

void topPanelSplit(Run &r)
{
    topPanelSplitTop(r);
    r.at(3, 45, r.B1bottom() + 45);
    r.extent(3, SW - 165, SH - r.B(1).Top - 210);
    // Bar 2 divides only the top panel and so ends at bar 1.
    r.size(r.B(2).Height, r.B(1).Top);
    r.H(1) = PercentHeight(r.B1bottom());
    r.H(2) = PercentHeight(r.B1bottom());
    r.minus(r.H(3), 100, r.H(1));
    r.W(1) = PercentWidth(r.B2right());
    r.minus(r.W(2), 100, r.W(1));
    r.W(3) = k100;
}

void topPanelSplitFooter(Run &r)
{
    topPanelSplitTop(r);
    // The middle frame ends 60 above bar 3.
    r.at(3, 45, r.B1bottom() + 45);
    r.extent(3, SW - 165, r.B(3).Top - r.B(1).Top - 150);
    r.at(4, 45, r.B3bottom() + 45);
    r.extent(4, SW - 165, SH - r.B(3).Top - 210);
    r.size(r.B(2).Height, r.B(1).Top);
    r.H(1) = PercentHeight(r.B1bottom());
    r.H(2) = r.H(1);
    // Measured from bar top to bar top, unlike the layouts that start at the frame's top: 1815 -
    // 765 gives 50, which with 39 above leaves 11 for the footer.
    r.H(3) = PercentHeight(r.B(3).Top - r.B(1).Top);
    r.minus2(r.H(4), 100, r.H(3), r.H(2));
    r.W(1) = PercentWidth(r.B2right());
    r.minus(r.W(2), 100, r.W(1));
    r.W(3) = k100;
    r.W(4) = k100;
}

using Layout = void (*)(Run &);

// The layout a bar's relayout applies to a template; nullptr where it does nothing.
Layout layoutFor(int bar, int number)
{
    // An entry is null exactly where the template has no such bar. Template 3 is the only one
    // whose layout depends on which bar moved; the others use one routine for each of their bars.
    static const Layout bar1[kTemplateCount] = {
        nullptr, headerLayout, headerFooterFromBar1, nullptr, nullptr, sidePanelHeader, sidePanelHeaderFooter,
        sidePanelTopPanel, sidePanelSplit, sidePanelSplitFooter, headerLayout, threeRowsFromBar3, topPanelSplit,
        topPanelSplitFooter};
    static const Layout bar2[kTemplateCount] = {
        nullptr, nullptr, nullptr, sidePanel, sidePanelFooter, sidePanelHeader, sidePanelHeaderFooter,
        sidePanelTopPanel, sidePanelSplit, sidePanelSplitFooter, nullptr, nullptr, topPanelSplit,
        topPanelSplitFooter};
    static const Layout bar3[kTemplateCount] = {
        footerLayout, nullptr, threeRowsFromBar3, nullptr, sidePanelFooter, nullptr, sidePanelHeaderFooter,
        nullptr, nullptr, sidePanelSplitFooter, nullptr, threeRowsFromBar3, nullptr, topPanelSplitFooter};
    if (number < 1 || number > kTemplateCount)
        return nullptr;
    switch (bar) {
    case 1: return bar1[number - 1];
    case 2: return bar2[number - 1];
    case 3: return bar3[number - 1];
    default: return nullptr;
    }
}

// Bar 2 moves sideways and the others up and down, so one number is enough for a drag. The bar
// must be 1 to 3, which BarBounded ensures by looking up the layout first.
float &barPosition(Sample &s, int bar) { return bar == 2 ? s.Bars[1].Place.Left : s.Bars[bar - 1].Place.Top; }
float barPosition(const Sample &s, int bar) { return bar == 2 ? s.Bars[1].Place.Left : s.Bars[bar - 1].Place.Top; }

bool shareValid(const QString &box)
{
    long v = 0;
    return number(box, &v) && v >= 1 && v <= 100;
}

} // namespace

bool Sample::operator==(const Sample &o) const
{
    for (int i = 0; i < kFrameCount; ++i)
        if (!(Frames[i] == o.Frames[i]) || H[i] != o.H[i] || W[i] != o.W[i])
            return false;
    for (int i = 0; i < kBarCount; ++i)
        if (!(Bars[i] == o.Bars[i]))
            return false;
    return true;
}

const TemplateInfo *Template(int number)
{
    return number >= 1 && number <= kTemplateCount ? &kTemplates[number - 1] : nullptr;
}

bool HasBar(int number, int bar)
{
    const TemplateInfo *t = Template(number);
    return t && bar >= 1 && bar <= kBarCount && t->Bars[bar - 1].Width > 0;
}

Sample Setup(int number, Sample s)
{
    const TemplateInfo *t = Template(number);
    // Hidden bars keep the place they had. An unknown template makes HasBar false for each bar, so
    // the null t is never read.
    for (int b = 0; b < kBarCount; ++b) {
        s.Bars[b].Visible = HasBar(number, b + 1);
        if (s.Bars[b].Visible)
            s.Bars[b].Place = t->Bars[b];
    }
    return s;
}

Sample ResizeBar(int bar, int number, Sample s)
{
    if (Layout layout = layoutFor(bar, number)) {
        // Works on this function's own copy of the sample. Refused sizes are not reported here;
        // they just keep their earlier value.
        Run r{s};
        layout(r);
    }
    return s;
}

Sample ResizeAll(int number, Sample s)
{
    // Each pass starts from the previous one's result, so the order counts: bar 3 comes last and
    // has the final word for template 3.
    for (int bar = 1; bar <= kBarCount; ++bar)
        s = ResizeBar(bar, number, s);
    return s;
}

bool BarPlaceValid(int number, int bar, const Sample &s)
{
    const TemplateInfo *t = Template(number);
    Layout layout = layoutFor(bar, number);
    // Without a layout there is nothing the bar could squeeze, so such a place counts as valid.
    if (!t || !layout)
        return true;
    Sample laid = s;
    Run r{laid};
    layout(r);
    if (r.refused)
        return false;
    // Only the frames the template uses are checked; boxes of the unused ones may hold leftovers.
    for (int k = 0; k < t->Frames; ++k)
        if (!shareValid(laid.H[k]) || !shareValid(laid.W[k]))
            return false;
    return true;
}

// For template 2, bar 1 fits from 90, where the header's height reaches 0, to 1875, where the
// lower frame's does. Dragged from 145 towards 2000 it stops at 1875.
float BarBounded(int number, int bar, const Sample &s, float wanted)
{
    if (!layoutFor(bar, number))
        return wanted;
    // The probe keeps the last place tried, which does no harm because each trial sets the place
    // before laying out.
    Sample probe = s;
    auto validAt = [&](float place) {
        barPosition(probe, bar) = place;
        return BarPlaceValid(number, bar, probe);
    };
    if (validAt(wanted))
        return wanted;
    const float from = barPosition(s, bar);
    // A bar that stands where it does not fit (it never should) is not held there.
    if (!validAt(from))
        return wanted;
    // Every layout is linear in the bar's place, so the places that fit form one stretch:
    // search the whole twips between the present place and `wanted` for its end.
    long good = std::lround(from);
    long bad = std::lround(wanted);
    // Rounding the present place may push it just over the limit; the bar then stays exactly where
    // it is.
    if (!validAt(float(good)))
        return from;
    // Throughout, good is a place that fits and bad is the end treated as not fitting. The halved
    // difference is signed, so the search works for drags in either direction, and it ends when
    // the two are neighbouring twips.
    while (std::labs(bad - good) > 1) {
        const long mid = good + (bad - good) / 2;
        if (validAt(float(mid)))
            good = mid;
        else
            bad = mid;
    }
    return float(good);
}

QString PercentHeight(float x) { return percent(x, SH); }
QString PercentWidth(float x) { return percent(x, SW); }

} // namespace FramesetLayout
