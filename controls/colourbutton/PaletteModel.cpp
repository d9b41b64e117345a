/*
 * Computes the drop-down palettes from static tables of hue words, luminances and greys, and
 * places the colours as rectangles in a main grid and an optional detail panel. PaletteBuild turns
 * the table row of a layout number into cells; PaletteDetailBuild then fans one main cell out into
 * saturations and luminances. Both convert through ColorHLStoRGB, while the searches turn a given
 * colour back with ColorRGBtoHLS and compare on the 0-240 scale. PaletteBuild has to run before
 * the detail build, and both before PaletteWindowSizeTwips, which reads the column counts they
 * leave. The searches return copies, so a result outlives a rebuild.
 */
#include "PaletteModel.h"

#include <cfenv>
#include <cmath>
#include <cstdlib>

namespace zavddp {

// 2.5 gives 2 and 3.5 gives 4. The final conversion needs a result within the range of int.
int RoundEven(double x)
{
    // nearbyint follows the current rounding mode; the default one sends halves to even.
    const int saved = std::fegetround();
    // The rounding mode applies to the whole thread, so it is switched only when it differs and
    // put back right after the one call.
    if (saved != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(x);
    if (saved != FE_TONEAREST)
        std::fesetround(saved);
    return int(r);
}

// With an empty list the result is first itself.
int MathMax(int first, std::initializer_list<int> more)
{
    int m = first;
    for (int v : more)
        if (v > m)
            m = v;
    return m;
}

int MathMin(int first, std::initializer_list<int> more)
{
    int m = first;
    for (int v : more)
        if (v < m)
            m = v;
    return m;
}

// One channel as a function of hue: it climbs from low to high over the first 40 steps, stays high
// until 120, falls back until 160 and is low for the rest. The factor 6 / 240 is 1 / 40, the slope
// of both ramps: low 0, high 240 and hue 20 give 120.
int ColorHueToRGB(int low, int high, int hue)
{
    double h = hue;
    // The caller shifts the hue by 80 either way, so 0 to 239 arrives as -80 to 319 and a single
    // wrap brings it back into range.
    if (h < 0)
        h += 240;
    if (h > 240)
        h -= 240;
    if (h < 40)
        return RoundEven(((high - low) * h / 240.0) * 6 + low);
    if (h < 120)
        return high;
    if (h < 160)
        return RoundEven(((160 - h) * (high - low) / 240.0) * 6 + low);
    return low;
}

// Scaling by 256 / 240 takes the top of the scale to 256, one more than a byte holds; unclamped it
// would carry into the next channel.
static int channelClamp(int v) { return v >= 255 ? 255 : (v < 0 ? 0 : v); }

// Pure red is hue 0, saturation 240, luminance 120: high becomes 120 x 480 / 240 = 240 and low 240
// - 240 = 0. Red is read at hue 80 and gets 240, green at 0 and blue at -80 get 0. 240 x 256 / 240
// = 256 is clamped to 255, so the result is 0x0000FF.
int ColorHLStoRGB(const HLSColor &c)
{
    const double L = c.lngLUM, S = c.lngSAT;
    int red, green, blue;
    if (c.lngSAT == 0) {
        red = green = blue = RoundEven(L * 256 / 240);
    } else {
        const int high = c.lngLUM <= 120 ? RoundEven(L * (S + 240) / 240) : RoundEven((L + S) - L * S / 240);
        // The luminance lies midway between the extremes, so low mirrors high around it: luminance
        // 210 at saturation 240 gives high 240 and low 180, for red the tint 255, 192, 192.
        const int low = 2 * c.lngLUM - high;
        red = RoundEven(ColorHueToRGB(low, high, c.lngHUE + 80) * 256.0 / 240);
        green = RoundEven(ColorHueToRGB(low, high, c.lngHUE) * 256.0 / 240);
        blue = RoundEven(ColorHueToRGB(low, high, c.lngHUE - 80) * 256.0 / 240);
    }
    return channelClamp(red) + 256 * channelClamp(green) + 65536 * channelClamp(blue);
}

// Inverse of ColorHLStoRGB up to rounding: 255, 0, 0 returns 0, 240, 120, but white returns
// luminance 239, since 510 / 512 x 240 is 239.06. The WHITE cell keeps 240, so white is at
// distance 1 from it, not 0.
HLSColor ColorRGBtoHLS(int colour)
{
    const int r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    const int mx = MathMax(r, {g, b}), mn = MathMin(r, {g, b});
    HLSColor out;
    out.lngLUM = RoundEven((mx + mn) / 512.0 * 240);
    // A grey keeps hue and saturation 0; leaving here also prevents a division by a zero diff.
    if (mx == mn)
        return out;
    const double diff = mx - mn, sum = mx + mn;
    out.lngSAT = out.lngLUM <= 120 ? RoundEven(diff / sum * 240) : RoundEven(diff * 240 / (512 - sum));
    const double dR = (mx - r) / diff * 240 / 6, dG = (mx - g) / diff * 240 / 6, dB = (mx - b) / diff * 240 / 6;
    int hue;
    // The largest channel picks the base, 0 for red, 80 for green, 160 for blue, and on a tie the
    // one tested first wins. 255, 0, 128 gives 19.9 - 40, rounded to -20, which the wrap below
    // turns into 220.
    if (r == mx)
        hue = RoundEven(dB - dG);
    else if (g == mx)
        hue = RoundEven(dR - dB + 80);
    else
        hue = RoundEven(dG - dR + 160);
    if (hue < 0)
        hue += 240;
    out.lngHUE = hue;
    return out;
}

namespace {

struct Named {
    const char *name;
    int value;
};

// Hue words and their hues; one name always has the same hue.
int hueOf(const char *name)
{
    static const Named hues[] = {
        {"RED", 0}, {"COPPER", 12}, {"ORANGE", 20}, {"BRONZE", 25}, {"GOLD", 30}, {"TOPAZ", 35},
        {"TOURMALINE", 37}, {"YELLOW", 40}, {"CITRINE", 45}, {"LEMON", 50}, {"LIME", 60},
        {"EMERALD", 70}, {"GREEN", 80}, {"BERYL", 90}, {"JADE", 100}, {"TURQUOISE", 110},
        {"CYAN", 120}, {"AQUA", 125}, {"TEAL", 130}, {"AZURE", 140}, {"SAPPHIRE", 150},
        {"BLUE", 160}, {"INDIGO", 170}, {"LAVENDER", 180}, {"AMETHYST", 185}, {"VIOLET", 190},
        {"COBALT", 195}, {"MAGENTA", 200}, {"FUSCHIA", 210}, {"PINK", 220}, {"CRIMSON", 230}};
    for (const Named &h : hues)
        if (qstrcmp(h.name, name) == 0)
            return h.value;
    // An unlisted word gets the hue of RED, so the words in the lists below have to be spelled as
    // in this table.
    return 0;
}

// Luminance 120 falls to the default, so its cell carries the bare hue word. A new value in lumX
// or lumY needs a case here, or two cells share a name.
const char *lumPrefix(int lum)
{
    switch (lum) {
    case 225: return "PASTEL ";
    case 210: return "BARLEY ";
    case 180: return "LIGHT ";
    case 150: return "SOFT ";
    case 105: return "DUSKY ";
    case 90: return "DEEP ";
    case 75: return "CLOUDY ";
    case 60: return "DARK ";
    case 40: return "EARTH ";
    default: return "";
    }
}

int greyLum(const char *name)
{
    static const Named greys[] = {{"WHITE", 240}, {"SILVER", 210}, {"CHROME", 180}, {"TITANIUM", 150},
                                  {"GRAY", 120}, {"DARK GRAY", 90}, {"EBONY", 80}, {"CHARCOAL", 60},
                                  {"EARTH", 30}, {"BLACK", 0}};
    for (const Named &g : greys)
        if (qstrcmp(g.name, name) == 0)
            return g.value;
    return 0;
}

using Names = std::initializer_list<const char *>;
using Lums = std::initializer_list<int>;

// An initializer_list copies no elements, so Layout merely points at these arrays, which live as
// long as the program. The order of the words is the order of the cells, down one column and on to
// the next.
const Names hueA = {"RED", "YELLOW", "GREEN", "CYAN", "BLUE", "MAGENTA"};
const Names hueB = {"RED", "ORANGE", "YELLOW", "GREEN", "CYAN", "BLUE", "MAGENTA"};
const Names hueC = {"RED", "COPPER", "ORANGE", "GOLD", "YELLOW", "LIME", "GREEN", "TURQUOISE",
                    "CYAN", "TEAL", "BLUE", "LAVENDER", "MAGENTA", "FUSCHIA", "PINK"};
const Names hueD = {"RED", "COPPER", "ORANGE", "GOLD", "TOPAZ", "YELLOW", "LEMON", "LIME",
                    "GREEN", "JADE", "TURQUOISE", "CYAN", "AQUA", "TEAL", "AZURE", "SAPPHIRE",
                    "BLUE", "LAVENDER", "VIOLET", "MAGENTA", "FUSCHIA", "PINK", "CRIMSON"};
// For a detail layout with 6 rows: the first column runs from RED to TURQUOISE, the second from
// PINK to CYAN with WHITE closing it.
const Names hueE = {"RED", "ORANGE", "YELLOW", "LEMON", "GREEN", "TURQUOISE",
                    "PINK", "MAGENTA", "BLUE", "TEAL", "CYAN"};
const Names hueF = {"RED", "COPPER", "ORANGE", "GOLD", "YELLOW", "LIME", "GREEN", "TURQUOISE",
                    "PINK", "FUSCHIA", "MAGENTA", "LAVENDER", "BLUE", "TEAL", "CYAN"};
const Names hueG = {"RED", "COPPER", "ORANGE", "GOLD", "TOPAZ", "YELLOW", "LEMON", "LIME",
                    "SAPPHIRE", "AZURE", "TEAL", "AQUA", "CYAN", "TURQUOISE", "JADE", "GREEN",
                    "BLUE", "LAVENDER", "VIOLET", "MAGENTA", "FUSCHIA", "PINK", "CRIMSON"};
const Names hueH = {"RED", "COPPER", "ORANGE", "BRONZE", "GOLD", "TOPAZ", "TOURMALINE", "YELLOW",
                    "TURQUOISE", "JADE", "BERYL", "GREEN", "EMERALD", "LIME", "LEMON", "CITRINE",
                    "CYAN", "AQUA", "TEAL", "AZURE", "SAPPHIRE", "BLUE", "INDIGO", "LAVENDER",
                    "CRIMSON", "PINK", "FUSCHIA", "MAGENTA", "COBALT", "VIOLET", "AMETHYST"};

const Lums lumX = {225, 210, 180, 120, 105, 90, 60, 40};
const Lums lumY = {225, 210, 180, 150, 120, 105, 90, 75, 60, 40};

const Names greyP = {"WHITE", "GRAY", "CHROME", "BLACK"};
const Names greyQ = {"WHITE", "CHROME", "CHARCOAL", "SILVER", "GRAY", "BLACK"};
const Names greyR = {"WHITE", "SILVER", "CHROME", "TITANIUM", "GRAY", "DARK GRAY", "CHARCOAL", "BLACK"};
const Names greyS = {"WHITE", "SILVER", "CHROME", "TITANIUM", "GRAY", "DARK GRAY", "EBONY", "CHARCOAL", "EARTH", "BLACK"};
const Names greyWhite = {"WHITE"};

struct Layout {
    int columns, rows, cellSize, gap;
    Names hues;
    Lums lums;
    Names greys;
    bool detail;
};

// palette must be 0 to 11; PaletteBuild tests it before calling. In each entry hues x luminances +
// greys has to equal columns x rows: layout 3 has 15 x 8 + 8 = 128 = 16 x 8. Without a detail
// panel the number of luminances also equals the rows, which gives every hue a column of its own.
const Layout &layoutOf(int palette)
{
    static const Layout table[PaletteLayoutCount] = {
        {8, 2, 14, 4, hueA, {120, 60}, greyP, false},
        {9, 3, 12, 4, hueB, {180, 120, 60}, greyQ, false},
        {8, 8, 13, 4, hueB, lumX, greyR, false},
        {16, 8, 10, 4, hueC, lumX, greyR, false},
        {24, 8, 9, 4, hueD, lumX, greyR, false},
        {24, 10, 9, 4, hueD, lumY, greyS, false},
        {2, 4, 12, 3, hueB, {120}, greyWhite, true},
        {1, 8, 11, 2, hueB, {120}, greyWhite, true},
        {2, 6, 11, 2, hueE, {120}, greyWhite, true},
        {2, 8, 11, 2, hueF, {120}, greyWhite, true},
        {3, 8, 10, 2, hueG, {120}, greyWhite, true},
        {4, 8, 10, 2, hueH, {120}, greyWhite, true},
    };
    return table[palette];
}

// A row serves both kinds of base cell: lum and prefix for a hue, greyName and greyLum for a grey.
struct DetailRow {
    int lum;
    const char *prefix;
    const char *greyName;
    int greyLum;
};

// sats holds one saturation per column, so its length has to equal columns. greyStep is the
// luminance a grey loses from one column to the next.
struct DetailLayout {
    int columns;
    std::initializer_list<int> sats;
    std::initializer_list<DetailRow> rows;
    int greyStep;
};

// The row counts match the main grids: 4 for layout 6, 6 for layout 8, and 8 for layouts 7, 9, 10
// and 11.
const DetailLayout &detailOf(int palette)
{
    static const DetailLayout four = {4, {240, 180, 120, 60},
                                      {{210, "BARLEY ", "WHITE", 240}, {180, "LIGHT ", "CHROME", 180},
                                       {120, "", "GRAY", 120}, {60, "DARK ", "CHARCOAL", 60}},
                                      15};
    static const DetailLayout six = {6, {240, 200, 160, 120, 80, 40},
                                     {{210, "BARLEY ", "WHITE", 240}, {180, "LIGHT ", "PLATINUM", 200},
                                      {120, "", "NICKEL", 160}, {90, "DEEP ", "GRAY", 120},
                                      {60, "DARK ", "EBONY", 80}, {40, "EARTH ", "MIDNIGHT", 40}},
                                     6};
    static const DetailLayout eight = {6, {240, 200, 160, 120, 80, 40},
                                       {{225, "PASTEL ", "WHITE", 240}, {210, "BARLEY ", "SILVER", 210},
                                        {180, "LIGHT ", "CHROME", 180}, {120, "", "TITANIUM", 150},
                                        {105, "DUSKY ", "GRAY", 120}, {90, "DEEP ", "DARK GRAY", 90},
                                        {60, "DARK ", "CHARCOAL", 60}, {40, "EARTH ", "EARTH", 30}},
                                       5};
    if (palette == 6)
        return four;
    if (palette == 8)
        return six;
    return eight;
}

// The rectangle stays all zero, so that no point can hit the cell, until cellsPlace has run.
PaletteCell makeCell(bool primary, const HLSColor &hls, bool chromatic, const QString &name)
{
    PaletteCell c;
    c.blnPRIMARY = primary;
    c.hlsCOLOR = hls;
    c.lngCOLOR = ColorHLStoRGB(hls);
    c.blnCHROMATIC = chromatic;
    c.strNAME = name;
    c.blnVALID = true;
    return c;
}

} // namespace

// Fills column by column. In layout 3, with 8 cells to a column and a pitch of 10 + 4, cell 9
// falls in column 1, row 1 and spans 20 to 30 both ways. perColumn is a divisor and must not be 0.
void PaletteGrid::cellsPlace(QVector<PaletteCell> &cells, int perColumn, int left, int top) const
{
    const int pitch = m_cellSize + m_cellGap;
    for (int i = 0; i < cells.size(); ++i) {
        CellRect &r = cells[i].rctCELL;
        r.Left = left + (i / perColumn) * pitch;
        r.Top = top + (i % perColumn) * pitch;
        r.Right = r.Left + m_cellSize;
        r.Bottom = r.Top + m_cellSize;
    }
}

bool PaletteGrid::PaletteBuild(int palette)
{
    if (palette < 0 || palette >= PaletteLayoutCount)
        return false;
    const Layout &l = layoutOf(palette);
    m_palette = palette;
    m_cellGap = l.gap;
    m_cellSize = l.cellSize;
    m_columns = l.columns;
    m_rows = l.rows;
    m_detailPanel = l.detail;
    // The panel restarts as one invalid placeholder with no columns, so code that walks it has to
    // test blnVALID.
    m_detailColumns = m_detailRows = 0;
    m_detail = QVector<PaletteCell>{PaletteCell()};
    m_cells.clear();
    m_cells.reserve(int(l.hues.size() * l.lums.size() + l.greys.size()));
    for (const char *hue : l.hues)
        for (int lum : l.lums)
            m_cells.append(makeCell(true, {hueOf(hue), 240, lum}, true,
                                    QString::fromLatin1(lumPrefix(lum)) + QString::fromLatin1(hue)));
    for (const char *grey : l.greys)
        m_cells.append(makeCell(true, {0, 0, greyLum(grey)}, false, QString::fromLatin1(grey)));
    cellsPlace(m_cells, m_rows, 6, 6);
    return true;
}

// base must not refer to a cell of m_detail, which is cleared before base is last read. Main cells
// of these layouts have luminance 120 and a bare hue word, so a row's prefix goes straight in
// front: DARK RED.
void PaletteGrid::PaletteDetailBuild(const PaletteCell &base)
{
    if (!base.blnVALID || !m_detailPanel)
        return;
    const DetailLayout &d = detailOf(m_palette);
    m_detailColumns = d.columns;
    m_detailRows = int(d.rows.size());
    const int last = m_detailColumns * m_detailRows - 1;
    m_detail.clear();
    m_detail.reserve(last + 1);
    int a = 0;
    int i = 0;
    for (int sat : d.sats) {
        for (const DetailRow &row : d.rows) {
            HLSColor hls{base.hlsCOLOR.lngHUE, 0, 0};
            QString name;
            if (base.blnCHROMATIC) {
                hls.lngSAT = sat;
                hls.lngLUM = row.lum;
                name = QString::fromLatin1(row.prefix) + base.strNAME;
            } else if (a < last) {
                // In layout 6 the WHITE row runs 240, 225, 210, 195 across the columns. The very
                // last cell becomes BLACK instead, with the luminance 0 it was initialised with.
                hls.lngLUM = row.greyLum - i * d.greyStep;
                name = QString::fromLatin1(row.greyName);
            } else {
                name = QStringLiteral("BLACK");
            }
            m_detail.append(makeCell(false, hls, base.blnCHROMATIC, name));
            ++a;
        }
        ++i;
    }
    cellsPlace(m_detail, m_detailRows, detailLeft(), 6);
}

PaletteCell PaletteGrid::PaletteCellNearest(int colour) const
{
    const HLSColor c = ColorRGBtoHLS(colour);
    // 720 is three times the full scale. Only a smaller sum replaces best, so on a tie the earlier
    // cell wins, and a main cell beats a detail cell.
    int best = 720;
    PaletteCell found;
    auto search = [&](const QVector<PaletteCell> &cells) {
        for (const PaletteCell &cell : cells) {
            if (!cell.blnVALID)
                continue;
            const int d = std::abs(cell.hlsCOLOR.lngHUE - c.lngHUE) + std::abs(cell.hlsCOLOR.lngLUM - c.lngLUM)
                          + std::abs(cell.hlsCOLOR.lngSAT - c.lngSAT);
            if (d < best) {
                best = d;
                found = cell;
            }
        }
    };
    search(m_cells);
    if (best > 0 && m_detailPanel)
        search(m_detail);
    return found;
}

PaletteCell PaletteGrid::PaletteCellNearestHue(int colour) const
{
    const HLSColor c = ColorRGBtoHLS(colour);
    int best = 240;
    PaletteCell found;
    for (const PaletteCell &cell : m_cells) {
        // Greys are compared only with greys, as their hue is merely 0. Where WHITE is the one
        // grey, black is exactly 240 away and the result is invalid; PaletteDetailBuild then
        // leaves the panel alone.
        if (cell.blnCHROMATIC != (c.lngSAT != 0))
            continue;
        const int d = c.lngSAT != 0 ? std::abs(cell.hlsCOLOR.lngHUE - c.lngHUE) : std::abs(cell.hlsCOLOR.lngLUM - c.lngLUM);
        if (d < best) {
            best = d;
            found = cell;
        }
    }
    return found;
}

PaletteCell PaletteGrid::PaletteCellHitTest(int x, int y, int clientWidth, int clientHeight) const
{
    if (x < 0 || y < 0 || x >= clientWidth || y >= clientHeight)
        return PaletteCell();
    for (const PaletteCell &cell : m_cells)
        if (cell.blnVALID && cell.rctCELL.contains(x, y))
            return cell;
    if (m_detailPanel)
        for (const PaletteCell &cell : m_detail)
            if (cell.blnVALID && cell.rctCELL.contains(x, y))
                return cell;
    return PaletteCell();
}

} // namespace zavddp

namespace zavddp {

// Layout 3 at 15 twips per pixel: 14 x 16 - 4 + 12 = 232 pixels across, 3480 + 52 = 3532 twips.
// With a detail panel its columns count too, so PaletteDetailBuild has to come first.
TwipsSize PaletteWindowSizeTwips(const PaletteGrid &g, double tx, double ty)
{
    const int pitch = g.lngCELLSIZE() + g.lngCELLGAP();
    TwipsSize s;
    if (g.blnDETAILPANEL()) {
        s.width = RoundEven(tx * (6 + pitch * g.lngCOLUMNS() + 2 + pitch * g.lngDETAILCOLUMNS() + 6));
        s.height = RoundEven(ty * (pitch * MathMax(g.lngROWS(), {g.lngDETAILROWS()}) - g.lngCELLGAP() + 12) + 100);
    } else {
        s.width = RoundEven(tx * (pitch * g.lngCOLUMNS() - g.lngCELLGAP() + 12) + 52);
        s.height = RoundEven(ty * (pitch * g.lngROWS() - g.lngCELLGAP() + 12) + 32 + 600);
    }
    return s;
}

// Works in twips, with the button in pixels. A button whose right edge is at 500 and a window of
// 3525 twips, at 15 per pixel, give left = 7500 - 3525 = 3975, or pixel 265. The place above the
// button can come out negative when the window is taller than the room there; the caller has to
// limit it.
TwipsPoint PopupPlace(const CellRect &R, const TwipsSize &win, const TwipsSize &screen, double tx, double ty)
{
    const double w = win.width / tx, h = win.height / ty;
    double top, left;
    if (h + R.Bottom <= screen.height / ty)
        top = ty * R.Bottom;
    else
        top = (R.Top - win.height / ty) * ty;
    if (w >= R.Right - R.Left) {
        if (R.Left < 0)
            left = 0;
        else
            left = tx * R.Left + tx * (R.Right - R.Left) - win.width;
        // A button reaching past the right edge of the screen would take the window with it, so
        // the window is pushed back.
        if (left + win.width > screen.width)
            left = screen.width - win.width;
    } else {
        if (screen.width / tx >= R.Right)
            left = tx * R.Right - win.width;
        else
            left = screen.width - win.width;
        if (left < 0)
            left = 0;
    }
    return {RoundEven(left), RoundEven(top)};
}

} // namespace zavddp
