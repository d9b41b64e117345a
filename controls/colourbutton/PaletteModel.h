#pragma once
// The colour drop-down button's palette: every cell is computed from hue, saturation and
// luminance on a 0-240 scale and named by a colour word with a luminance prefix. Nothing here
// touches a widget, so the layouts can be checked cell by cell.
#include <QString>
#include <QVector>

namespace zavddp {

// One colour on the 0-240 scale.
struct HLSColor {
    int lngHUE = 0;
    int lngSAT = 0;
    int lngLUM = 0;
};

// Left, top, right, bottom in pixels; right and bottom are exclusive.
struct CellRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool contains(int x, int y) const { return Left <= x && x < Right && Top <= y && y < Bottom; }
};

// One palette cell, copied whole wherever it is kept. A cleared cell (blnVALID false) stands
// for "no cell".
struct PaletteCell {
    bool blnPRIMARY = false;
    CellRect rctCELL;
    int lngCOLOR = 0;
    HLSColor hlsCOLOR;
    bool blnCHROMATIC = false;
    QString strNAME;
    bool blnVALID = false;
};

// Values 0 to 11 of the Palette property.
enum class PaletteLayout : int {
    AP8X2 = 0, AP9X3, AP8X8, AP16X8, AP24X8, AP24X10,
    AP8X4X4, AP8X8X6, AP12X6X6, AP16X8X6, AP24X8X6, AP32X8X6
};
constexpr int PaletteLayoutCount = 12;

// x to the nearest integer, a half going to the even neighbour.
int RoundEven(double x);

int MathMax(int first, std::initializer_list<int> more);
int MathMin(int first, std::initializer_list<int> more);

// Colour values carry red in the low byte (0x00BBGGRR).
int ColorHueToRGB(int low, int high, int hue);
int ColorHLStoRGB(const HLSColor &hls);
// A system colour reference is not translated: its low byte counts as red.
HLSColor ColorRGBtoHLS(int colour);

// The main grid and the detail panel of one layout.
class PaletteGrid
{
public:
    // Rebuilds the main grid for a layout and empties the detail panel. False (and nothing
    // changed) for a value outside 0 to 11.
    bool PaletteBuild(int palette);
    // Builds the detail panel around a base cell; an invalid base changes nothing.
    void PaletteDetailBuild(const PaletteCell &base);

    // The cell nearest to a colour in hue, saturation and luminance; invalid when none is
    // nearer than 720. The detail panel is searched when the main grid has no exact match.
    PaletteCell PaletteCellNearest(int colour) const;
    // The main cell nearest in hue (for a grey: in luminance); invalid when none is nearer than 240.
    PaletteCell PaletteCellNearestHue(int colour) const;
    // The cell whose rectangle holds the point; invalid outside the client area or on no cell.
    PaletteCell PaletteCellHitTest(int x, int y, int clientWidth, int clientHeight) const;

    int palette() const { return m_palette; }
    const QVector<PaletteCell> &celPALETTE() const { return m_cells; }
    const QVector<PaletteCell> &celPALETTEDETAIL() const { return m_detail; }
    int lngCELLLAST() const { return int(m_cells.size()) - 1; }
    int lngDETAILLAST() const { return int(m_detail.size()) - 1; }
    int lngCELLSIZE() const { return m_cellSize; }
    int lngCELLGAP() const { return m_cellGap; }
    int lngCOLUMNS() const { return m_columns; }
    int lngROWS() const { return m_rows; }
    int lngDETAILCOLUMNS() const { return m_detailColumns; }
    int lngDETAILROWS() const { return m_detailRows; }
    bool blnDETAILPANEL() const { return m_detailPanel; }
    // Left and top of the detail panel's first cell.
    int detailLeft() const { return (m_cellSize + m_cellGap) * m_columns + m_cellGap + 8; }

private:
    void cellsPlace(QVector<PaletteCell> &cells, int perColumn, int left, int top) const;

    int m_palette = -1;
    QVector<PaletteCell> m_cells;
    QVector<PaletteCell> m_detail{PaletteCell()};
    int m_cellSize = 0;
    int m_cellGap = 0;
    int m_columns = 0;
    int m_rows = 0;
    int m_detailColumns = 0;
    int m_detailRows = 0;
    bool m_detailPanel = false;
};

} // namespace zavddp

namespace zavddp {

// Outer size of the palette window in twips for the current layout (tx, ty: twips per pixel
// across and down).
struct TwipsSize {
    int width = 0;
    int height = 0;
};
TwipsSize PaletteWindowSizeTwips(const PaletteGrid &grid, double tx, double ty);

// Where the palette window opens, in twips of the screen: under the button, or above it when
// the screen has no room below; right edges aligned as far as the screen allows. button is the
// button's rectangle in screen pixels, relative to the screen's top-left corner.
struct TwipsPoint {
    int left = 0;
    int top = 0;
};
TwipsPoint PopupPlace(const CellRect &button, const TwipsSize &window, const TwipsSize &screen, double tx, double ty);

} // namespace zavddp
