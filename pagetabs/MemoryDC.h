#pragma once
// A memory device context: the bitmap that is drawn into, with the drawing objects and modes
// that a GDI device context keeps selected between calls. The surface owns one; the tab strip
// draws its tab bodies through PolyPolygon on it.
#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPolygon>
#include <QRect>
#include <optional>

namespace pagetabs {

// DrawText formats used by the surface.
enum DrawTextFormat : int {
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,
    DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10,
    DT_SINGLELINE = 0x20,
    DT_EXPANDTABS = 0x40,
    DT_NOCLIP = 0x100,
    DT_CALCRECT = 0x400,
    DT_NOPREFIX = 0x800,
};

// The fields of a font description that the surface fills; the rest are 0.
struct LogFont {
    int lfHeight = 0; // negative: character height in pixels; positive: cell height
    int lfWidth = 0;
    int lfEscapement = 0;  // tenths of a degree, counter-clockwise
    int lfOrientation = 0; // tenths of a degree
    int lfWeight = 0;      // 0 and 400 normal, 700 bold
    quint8 lfItalic = 0;
    quint8 lfUnderline = 0;
    quint8 lfStrikeOut = 0;
    quint8 lfCharSet = 0;
    quint8 lfOutPrecision = 0;
    quint8 lfClipPrecision = 0;
    quint8 lfQuality = 0;
    quint8 lfPitchAndFamily = 0;
    QByteArray lfFaceName; // at most 31 bytes
};

struct Pen {
    enum Style { Solid, Dot };
    Style style = Solid;
    int width = 1; // 0 and 1 draw single pixels
    quint32 color = 0;
};

struct MemoryDC {
    QImage bitmap;                // Format_RGB32
    std::optional<LogFont> font;  // a created font is selected; none: the DC's own font
    std::optional<quint32> brush; // a created solid brush is selected; none: the stock white brush
    Pen pen;                      // the DC's own pen: solid black, one pixel
    quint32 textColor = 0;
    quint32 bkColor = 0xFFFFFF;
    bool transparent = false; // background mode; opaque fills the gaps of dotted lines
};

// The height of a font of nSize points at logPixelsY dots per inch: -(nSize * dpi) / 72, to the
// nearest whole number with halves to the even neighbour.
int LogFontHeight(float nSize, int logPixelsY);
// The display's dots per inch, vertically.
int LogPixelsY();

// The font now selected in the DC.
QFont SelectedFont(const MemoryDC &dc);
// Qt text flags for a DrawText format; vertical placement needs DT_SINGLELINE, as on Windows.
int QtTextFlags(int dtFormat);

// A line from `from` towards `to`; as with LineTo, the end point itself is not drawn by a
// one-pixel pen. The gaps of a dotted pen take the background colour unless the DC is
// transparent.
void LineTo(MemoryDC &dc, const Pen &pen, QPoint from, QPoint to);
// Fills the rectangle, right and bottom edges excluded, in a COLORREF.
void FillRect(MemoryDC &dc, const QRect &rect, quint32 colorRef);
// Closed polygons filled with the selected brush (alternate rule) and outlined with the DC's pen.
void PolyPolygon(MemoryDC &dc, const QList<QPolygon> &polygons);

} // namespace pagetabs
