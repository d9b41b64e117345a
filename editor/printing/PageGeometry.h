#pragma once
// The page arithmetic of printing, free of any printer or window: twips (1440 to the inch),
// the page and render rectangles from the paper and the margins, pixels to inches, the paper
// sizes that Page Setup lists, and the scaled sample page it draws.
#include <QSizeF>
#include <QString>
#include <QVector>

namespace PageGeometry {

constexpr int kTwipsPerInch = 1440;

// Inches as whole twips, halves to the even number.
int Twips(double inches);

// The four page margins in inches, as Page Setup stores them.
struct Margins {
    double left = 1, right = 1, top = 1, bottom = 1;
};

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const Rect &o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

// What the printer tells of a sheet, in twips: the whole paper, the printable area, and the
// printable area's distance from the paper's left and top edges.
struct Paper {
    int width = 12240, height = 15840;
    int printableWidth = 12240, printableHeight = 15840;
    int offsetX = 0, offsetY = 0;
};

struct Rectangles {
    Rect printable; // the printable area, in its own coordinates
    Rect render;    // where the text goes, in the printable area's coordinates
};

// The render area lies inside the margins, each measured from the paper's own edge, and never
// outside the printable area, so a margin narrower than the printer's border cuts no text off.
// Margins that leave no room give an empty render area.
Rectangles PageRectangles(const Paper &paper, const Margins &m);

// Printer pixels to inches by the given twips per pixel; 0 when the resolution is unknown.
double PageConversion(long pixels, double twipsPerPixel);

// --- Paper sizes of Page Setup
struct PaperSize {
    QString name;   // as the list shows it; two names end in a blank
    int code;       // the paper-size code the settings and printers know it by
    QSizeF size;    // portrait width x height in millimetres; empty for the user-defined size
};
// The 39 sizes in list order.
const QVector<PaperSize> &PaperSizes();
// The code of a listed name (exact, case-sensitive), or 0.
int PaperCode(const QString &name);
// The name of a code, or "" for a code without a name.
QString PaperName(int code);
// The size of a code in millimetres, or an empty size.
QSizeF PaperMillimetres(int code);
// The code of a paper size in millimetres: the first listed size within half a millimetre,
// or 256 (user-defined) for any other size.
int PaperCodeOf(const QSizeF &millimetres);

// --- The sample page of Page Setup, in twips of its sample area
struct SampleRect {
    double left = 0, top = 0, width = 0, height = 0;
};
struct Sample {
    int inchesWide = 0, inchesHigh = 0; // the sample's size in whole inches
    SampleRect page, marginArea, textArea, shadow;
};
// The printable size in inches made whole as the sample shows it: rounded to one decimal,
// then half an inch added and rounded to the whole inch, halves to the even one (7.93 gives 8,
// 7.0 gives 8, 11.36 gives 12).
int SampleInches(double inches);
// The sample for a printable area in inches and the four margin texts (their leading numbers;
// a text without one counts 0). previousMarginArea and previousTextArea keep their places
// where the margins leave no room.
Sample PageSample(double printableWidthInches, double printableHeightInches, const QString &left,
                  const QString &right, const QString &top, const QString &bottom,
                  const SampleRect &previousMarginArea = {}, const SampleRect &previousTextArea = {});
// "Width 8.27\"" and "Height 11.69\"": a paper length in inches written "##.00" with the inch sign.
QString InchesLabel(const QString &word, double inches);

} // namespace PageGeometry
