/*
 * Computes page areas, paper codes and the sample page from plain numbers and texts.
 * PageRectangles turns inch margins into whole twips and clips them to what the printer can reach.
 * The paper lookups all walk the one constant table from its start, so the order of its rows
 * decides which row wins where sizes coincide. PageSample builds its drawing from SampleInches and
 * the margin texts, and takes the earlier areas as arguments because nothing is remembered between
 * calls.
 */
#include "PageGeometry.h"

#include "startup/modNUMBERS.h"

#include <algorithm>
#include <cmath>

namespace PageGeometry {

int Twips(double inches) { return int(modNUMBERS::RoundEven(inches * kTwipsPerInch)); }

Rectangles PageRectangles(const Paper &paper, const Margins &m)
{
    Rectangles r;
    r.printable = Rect{0, 0, paper.printableWidth, paper.printableHeight};
    // Margins are measured from the paper's edge, so the offset is subtracted to reach the
    // printable area's coordinates. On paper 12240 wide with offset 240 and printable width 11760,
    // one-inch margins give left 1200 and right 10560. Margins of 0.1 inch give -96 and 11856,
    // which the limits below turn into 0 and 11760.
    Rect render{Twips(m.left) - paper.offsetX, Twips(m.top) - paper.offsetY,
                paper.width - Twips(m.right) - paper.offsetX, paper.height - Twips(m.bottom) - paper.offsetY};
    render.left = std::max(render.left, 0);
    render.top = std::max(render.top, 0);
    render.right = std::min(render.right, paper.printableWidth);
    render.bottom = std::min(render.bottom, paper.printableHeight);
    // Margins that cross would give a negative width. Moving the right edge to the left one makes
    // width() 0; the bottom edge is treated likewise.
    if (render.right < render.left)
        render.right = render.left;
    if (render.bottom < render.top)
        render.bottom = render.top;
    r.render = render;
    return r;
}

double PageConversion(long pixels, double twipsPerPixel)
{
    // Written as a negated comparison so that a NaN resolution also gives 0; a plain "<= 0" test
    // would let it through. With 2.4 twips per pixel, 1200 pixels become 2880 twips, or 2 inches.
    if (!(twipsPerPixel > 0))
        return 0;
    return modNUMBERS::RoundEven(double(pixels) * twipsPerPixel) / kTwipsPerInch;
}

namespace {
// Inch sizes are converted here so that every size in the table is in millimetres, the unit
// PaperCodeOf compares in.
QSizeF in(double w, double h) { return QSizeF(w * 25.4, h * 25.4); }
QSizeF mm(double w, double h) { return QSizeF(w, h); }
} // namespace

const QVector<PaperSize> &PaperSizes()
{
    // Names must stay exactly as written, trailing blanks included, because PaperCode compares the
    // whole text. Moving a row can change the code that PaperCodeOf reports for a size listed more
    // than once.
    static const QVector<PaperSize> sizes = {
        {"A4, 210 X 297 mm", 9, mm(210, 297)},
        {"B5, 182 X 257 mm", 13, mm(182, 257)},
        {"A5, 148 X 210 mm", 11, mm(148, 210)},
        {"Letter, 8 1/2 X 11 in", 1, in(8.5, 11)},
        {"Legal, 8 1/2 X 14 in", 5, in(8.5, 14)},
        {"Executive 7 1/4 X 10 1/2 in", 7, in(7.25, 10.5)},
        {"Half Letter 5 1/2 X 8 1/2 in", 6, in(5.5, 8.5)},
        {"Envelope #10, 4 1/8 X 9 1/2 in", 20, in(4.125, 9.5)},
        {"Envelope DL, 110 X 220 mm", 27, mm(110, 220)},
        {"Envelope C6, 114 X 162 mm", 31, mm(114, 162)},
        {"A3, 297 X 420 mm", 8, mm(297, 420)},
        {"A4 Small, 210 X 297 mm", 10, mm(210, 297)},
        {"10 X 14", 16, in(10, 14)},
        {"11 X 17", 17, in(11, 17)},
        {"B4, 250 X 354 mm", 12, mm(250, 354)},
        {"Envelope #9, 3 7/8 X 8 7/8 in", 19, in(3.875, 8.875)},
        {"Envelope #11, 4 1/2 X 10 3/8 in", 21, in(4.5, 10.375)},
        {"Envelope #12, 4 1/2 X 11 in", 22, in(4.5, 11)},
        {"Envelope #14, 5 X 11 1/2 in", 23, in(5, 11.5)},
        {"Envelope B4, 250 X 353 mm", 33, mm(250, 353)},
        {"Envelope B5, 176 X 250 mm", 34, mm(176, 250)},
        {"Envelope B6, 176 X 125 mm", 35, mm(176, 125)},
        {"Envelope C3, 324 X 458 mm", 29, mm(324, 458)},
        {"Envelope C4, 229 X 324 mm", 30, mm(229, 324)},
        {"Envelope C5, 162 X 229 mm", 28, mm(162, 229)},
        {"Envelope C65, 114 X 229 mm", 32, mm(114, 229)},
        {"Envelope Italy, 110 X 230 mm", 36, mm(110, 230)},
        {"Envelope Monarch 3 7/8 X 7 1/2 in", 37, in(3.875, 7.5)},
        {"Envelope Personal 3 5/8 X 6 1/2 in", 38, in(3.625, 6.5)},
        {"German Legal Fanfold, 8 1/2 X 13 in", 41, in(8.5, 13)},
        {"German Standard Fanfold, 8 1/2 X 12 in", 40, in(8.5, 12)},
        {"U.S. Standard Fanfold, 14 7/8 X 11 in", 39, in(14.875, 11)},
        {"Folio, 8 1/2 X 13 in", 14, in(8.5, 13)},
        {"Ledger, 17 X 11 in", 4, in(17, 11)},
        {"Letter Small, 8 1/2 X 11 in", 2, in(8.5, 11)},
        {"Note, 8 1/2 X 11 in", 18, in(8.5, 11)},
        {"Quarto, 215 X 275 mm ", 15, mm(215, 275)},
        {"Tabloid, 11 X 17 in", 3, in(11, 17)},
        {"User-defined ", 256, QSizeF()},
    };
    return sizes;
}

int PaperCode(const QString &name)
{
    for (const PaperSize &p : PaperSizes())
        if (p.name == name)
            return p.code;
    return 0;
}

QString PaperName(int code)
{
    for (const PaperSize &p : PaperSizes())
        if (p.code == code)
            return p.name;
    return QString();
}

QSizeF PaperMillimetres(int code)
{
    for (const PaperSize &p : PaperSizes())
        if (p.code == code)
            return p.size;
    // An unknown code and the user-defined one both end in an empty size, so the size alone does
    // not tell them apart.
    return QSizeF();
}

int PaperCodeOf(const QSizeF &millimetres)
{
    auto near = [](double a, double b) { return std::abs(a - b) <= 0.5; };
    // Letter, Letter Small and Note share one size, and the first of them, code 1, is returned.
    // Width is compared with width, so A4 turned on its side (297 x 210) matches no row and gives
    // 256. The user-defined row has no size and is skipped.
    for (const PaperSize &p : PaperSizes())
        if (!p.size.isEmpty() && near(p.size.width(), millimetres.width()) &&
            near(p.size.height(), millimetres.height()))
            return p.code;
    return 256;
}

int SampleInches(double inches)
{
    const double tenths = std::round(inches * 10) / 10; // the one-decimal text read back
    // A whole number lands on an exact half, where the even rule decides: 7.0 becomes 7.5 and
    // gives 8, and 8.0 becomes 8.5 and gives 8 too. 8.1 becomes 8.6 and gives 9.
    return int(modNUMBERS::RoundEven(tenths + 0.5));
}

Sample PageSample(double printableWidthInches, double printableHeightInches, const QString &left,
                  const QString &right, const QString &top, const QString &bottom,
                  const SampleRect &previousMarginArea, const SampleRect &previousTextArea)
{
    Sample s;
    s.inchesWide = SampleInches(printableWidthInches);
    s.inchesHigh = SampleInches(printableHeightInches);
    SampleRect &page = s.page;
    page.width = s.inchesWide * 210;
    page.height = s.inchesHigh * 210;
    // Upright sheets are centred in a field of 2800 by 2500, wide and square ones in 3000 by 2300.
    // A sample of 8 by 11 inches is 1680 by 2310 and lands at left 1060, top 795.
    if (s.inchesWide < s.inchesHigh) {
        page.left = (2800 - page.width) * 0.5 + 500;
        page.top = (2500 - page.height) * 0.5 + 700;
    } else {
        page.left = (3000 - page.width) * 0.5 + 500;
        page.top = (2300 - page.height) * 0.5 + 600;
    }

    // Every margin on the sample's horizontal scale: inches x page width / sample width.
    auto scaled = [&](const QString &text) {
        // The two divisions amount to 210 twips per inch: "1" on a page 8 inches wide gives 8 / 1
        // = 8, then 1680 / 8 = 210. The height uses 210 per inch too, so top and bottom margins
        // fit the same scale. The checks for m > 0 keep a zero margin from being a divisor.
        double m = modNUMBERS::LeadingNumber(text);
        if (m > 0 && s.inchesWide / m > 0)
            m = s.inchesWide / m;
        if (m > 0)
            m = page.width / m;
        return m;
    };
    const double l = scaled(left), r = scaled(right), t = scaled(top), b = scaled(bottom);

    SampleRect &area = s.marginArea;
    area = previousMarginArea;
    const double innerWidth = page.width - l - r;
    const double innerHeight = page.height - b - t;
    // One-inch margins on a 1680 by 2310 page leave 1260 by 1890, with the area at left 195 and
    // top 195. When the side margins overlap, left is not set and keeps its previous value.
    if (innerWidth >= 0) {
        area.width = innerWidth;
        area.left = l - 15;
        area.height = innerHeight >= 0 ? innerHeight : 0;
    } else {
        area.width = 0;
        area.height = innerHeight >= 0 ? innerHeight - 15 : 0;
    }
    area.top = t - 15;

    SampleRect &text = s.textArea;
    text = previousTextArea;
    text.top = area.top + 15;
    text.left = area.left + 15;
    // The text area is inset by 15 on each side. An area 1260 wide gives 1230, while one of 30 or
    // less leaves the previous width in place.
    if (area.width - 30 > 0)
        text.width = area.width - 30;
    if (area.height - 30 > 0)
        text.height = area.height - 30;

    s.shadow = SampleRect{page.left + 120, page.top + 120, page.width, page.height};
    return s;
}

QString InchesLabel(const QString &word, double inches)
{
    // Rounding first sends halves away from zero, so 0.125 shows as .13. The zero before the point
    // is then dropped and a minus sign kept: 0.5 shows as .50 and -0.5 as -.50.
    QString n = QString::number(std::round(inches * 100) / 100, 'f', 2);
    if (n.startsWith(QLatin1String("0.")))
        n.remove(0, 1);
    else if (n.startsWith(QLatin1String("-0.")))
        n.remove(1, 1);
    return word + QLatin1Char(' ') + n + QLatin1Char('"');
}

} // namespace PageGeometry
