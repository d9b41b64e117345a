#pragma once
// The New Frameset dialog's sample as a model: the fourteen frameset templates, where their
// splitter bars start, and the relayouts that place the frame rectangles around the bars and
// write each frame's height and width share (whole per cent, as text) into its size boxes.
// Everything is in twips inside the sample area of 3210 x 2085, held as single precision.
//
// Free of widgets: the dialog keeps one Sample, hands it through these routines and shows the
// result; the template icons are drawn from the same layouts.
#include <QString>

namespace FramesetLayout {

constexpr float kSampleWidth = 3210;
constexpr float kSampleHeight = 2085;
constexpr float kBarThickness = 45;
constexpr int kTemplateCount = 14;
constexpr int kFrameCount = 4;
constexpr int kBarCount = 3;

struct Rect {
    float Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const Rect &o) const
    {
        return Left == o.Left && Top == o.Top && Width == o.Width && Height == o.Height;
    }
};

// Bar 1 and bar 3 are horizontal (Height 45), bar 2 is vertical (Width 45).
struct Bar {
    Rect Place;
    bool Visible = false;
    bool operator==(const Bar &o) const { return Place == o.Place && Visible == o.Visible; }
};

// The sample as the dialog shows it: frame rectangles 1 to 4, bars 1 to 3 and the texts of the
// height boxes H1..H4 and width boxes W1..W4 (index 0 is frame 1).
struct Sample {
    Rect Frames[kFrameCount];
    Bar Bars[kBarCount];
    QString H[kFrameCount] = {QStringLiteral("40"), QStringLiteral("60"), QStringLiteral("30"), QStringLiteral("70")};
    QString W[kFrameCount] = {QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("100")};
    bool operator==(const Sample &o) const;
    bool operator!=(const Sample &o) const { return !(*this == o); }
};

struct TemplateInfo {
    const char *Caption;
    const char *Key;  // also the key of its icon
    int Frames;       // frames 1 to Frames are used
    // Where each bar starts; a bar of Width 0 is not used.
    Rect Bars[kBarCount];
};

// Template 1 to 14 in the order of their captions; nullptr for any other number.
const TemplateInfo *Template(int number);
// Whether the template uses bar 1, 2 or 3.
bool HasBar(int number, int bar);

// The template's bars shown at their starting places and the others hidden; frames and boxes
// as they were. A number outside 1 to 14 hides every bar.
Sample Setup(int number, Sample s);

// The relayout that follows a move of bar 1, 2 or 3: for a template that has that bar, every
// frame, the bar extents its layout sets and its size boxes, from the bars' places. A width
// or height that would be negative keeps its previous value; a box text that is not a number
// leaves the box it would have given unchanged. Any other template: the sample unchanged.
Sample ResizeBar(int bar, int number, Sample s);
// Bar 1's relayout, then bar 2's, then bar 3's (after loading and after every template choice).
Sample ResizeAll(int number, Sample s);

// A bar dragged towards `wanted` (Top of bar 1 or 3, Left of bar 2) stops where every frame
// of the template still has a size of its own (no width or height below 0) and a share of at
// least 1 per cent: the place nearest `wanted`, in whole twips, between the bar's present
// place and `wanted`.
float BarBounded(int number, int bar, const Sample &s, float wanted);
// Whether the sample laid out with the bar where it is keeps every frame of the template.
bool BarPlaceValid(int number, int bar, const Sample &s);

// x as a share of the sample's height or width: whole per cent, a half away from zero.
QString PercentHeight(float x);
QString PercentWidth(float x);

} // namespace FramesetLayout
