/*
 * Paints button faces, captions and picture masks pixel by pixel into a QImage, and works out the
 * colours and rectangles they need. Colours travel as OLE_COLOR values with red in the low byte,
 * the reverse of Qt's QRgb order. System colours are looked up in a palette at each call, so
 * nothing is cached here. InvalidColor stands for "no colour", and the drawing calls that take a
 * colour leave the image untouched when given it. Direct pixel writes need a 32-bit image, which
 * PictureMask makes for itself by converting first.
 */
#include "ButtonDraw.h"

#include "platform/shell/SystemColors.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSet>
#include <algorithm>

namespace zavctl {

namespace {

int clampChannel(int v) { return std::clamp(v, 0, 255); }

OLE_COLOR rgb(int r, int g, int b) { return OLE_COLOR(clampChannel(r) | (clampChannel(g) << 8) | (clampChannel(b) << 16)); }

// Where each system colour comes from in the palette: the platform's one table.
QColor paletteColor(int index, const QPalette &p) { return platform::systemColor(index, p); }

bool inside(const QImage &img, int x, int y) { return x >= 0 && y >= 0 && x < img.width() && y < img.height(); }

// Swaps the byte order: 0x0000FF, red here, becomes 0xFFFF0000 with qRgb's opaque alpha.
QRgb toRgb32(OLE_COLOR c) { return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// Points outside the image are dropped, so callers may draw shapes that overhang its edges. The
// cast treats each scan line as 32-bit pixels; an image of another depth would be written at the
// wrong offsets.
void setPixel(QImage &img, int x, int y, OLE_COLOR c)
{
    if (inside(img, x, y))
        reinterpret_cast<QRgb *>(img.scanLine(y))[x] = toRgb32(c);
}

} // namespace

OLE_COLOR GetSysColor(int index) { return GetSysColor(index, QGuiApplication::palette()); }

OLE_COLOR GetSysColor(int index, const QPalette &palette)
{
    const QColor c = paletteColor(index, palette);
    // An index the palette table does not know gives 0, which cannot be told from black;
    // TranslateColor tests validity itself for that reason.
    return c.isValid() ? FromQColor(c) : 0;
}

// Top byte 0 is a plain colour and passes through; top byte 0x80 holds a system colour index in
// the low 24 bits. Other top bytes, and unknown indexes, give InvalidColor.
OLE_COLOR TranslateColor(OLE_COLOR colour)
{
    if ((colour & 0xFF000000u) == 0)
        return colour;
    if ((colour & 0xFF000000u) == 0x80000000u) {
        const int index = int(colour & 0x00FFFFFFu);
        if (paletteColor(index, QGuiApplication::palette()).isValid())
            return GetSysColor(index);
    }
    return InvalidColor;
}

// The top byte is ignored, so a system colour has to go through TranslateColor first: 0x8000000F
// would come out as a red of 15.
QColor ToQColor(OLE_COLOR c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

OLE_COLOR FromQColor(const QColor &c) { return rgb(c.red(), c.green(), c.blue()); }

// Red and green move by the step itself; scaled makes blue move in proportion to its own value.
// Shifting 0xE3D7D6 by 29 scaled takes red 214 to 243, green 215 to 244, and blue 227 by 227 * 29
// / 192 = 34 to 261, which clamps to 255.
OLE_COLOR ShiftColor(OLE_COLOR colour, int step, bool scaled)
{
    const int c = int(colour);
    const int red = (c & 255) + step;
    const int green = ((c / 256) % 256) + step;
    const int blue0 = (c / 65536) % 256;
    const int blue = scaled ? blue0 + (blue0 * step) / 192 : blue0 + step;
    return rgb(red, green, blue);
}

OLE_COLOR ColorBrighten(OLE_COLOR colour, int step) { return ShiftColor(colour, step, false); }

// Gives the shifted colour as decimal text, which callers here turn back with toUInt.
QString ColorText(OLE_COLOR colour, int step)
{
    // Read as a signed 32-bit number: a system colour is negative and clamps to black.
    const qint64 c = qint32(colour);
    const int red = clampChannel(int(c % 256) + step);
    const int green = clampChannel(int((c / 256) % 256) + step);
    // Blue is not reduced modulo 256, unlike green, so bits above the blue byte push it to the
    // limit instead of being ignored.
    const int blue = clampChannel(int(std::clamp<qint64>(c / 65536 + step, -1, 256)));
    return QString::number(qint64(red) + 256 * qint64(green) + 65536 * qint64(blue));
}

namespace ButtonDraw {

void LineDraw(QImage &img, int x1, int y1, int x2, int y2, OLE_COLOR colour)
{
    if (colour == InvalidColor)
        return;
    // Bresenham, stopping before the end point as the classic line call does.
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1, y = y1;
    // A line from (0,0) to (3,1) sets (0,0), (1,0) and (2,1). Equal ends draw nothing, so a caller
    // that wants the last pixel must aim one step past it.
    while (!(x == x2 && y == y2)) {
        setPixel(img, x, y, colour);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// Covers x to x + w - 1 and y to y + h - 1; with frameOnly just the outermost ring, one pixel
// thick, is set.
void RectDraw(QImage &img, int x, int y, int w, int h, OLE_COLOR colour, bool frameOnly)
{
    if (colour == InvalidColor || w <= 0 || h <= 0)
        return;
    for (int yy = y; yy < y + h; ++yy) {
        for (int xx = x; xx < x + w; ++xx) {
            const bool edge = yy == y || yy == y + h - 1 || xx == x || xx == x + w - 1;
            if (!frameOnly || edge)
                setPixel(img, xx, yy, colour);
        }
    }
}

void PixelDraw(QImage &img, int x, int y, OLE_COLOR colour)
{
    if (colour != InvalidColor)
        setPixel(img, x, y, colour);
}

OLE_COLOR PixelRead(const QImage &img, int x, int y)
{
    if (!inside(img, x, y))
        return InvalidColor;
    const QRgb p = img.pixel(x, y);
    return rgb(qRed(p), qGreen(p), qBlue(p));
}

// Inverts every other pixel of the border, so drawing the same rectangle a second time restores
// the colours.
void FocusRectDraw(QImage &img, const QRect &rect)
{
    if (rect.isEmpty())
        return;
    const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
    // A set holds each point once. Corners, and both edges of a rectangle one pixel thick, are
    // inserted twice, and inverting them twice would make them vanish.
    QSet<QPair<int, int>> frame;
    for (int x = l; x <= r; ++x) {
        frame.insert({x, t});
        frame.insert({x, b});
    }
    for (int y = t; y <= b; ++y) {
        frame.insert({l, y});
        frame.insert({r, y});
    }
    for (const auto &p : frame) {
        // The dots follow the image's own coordinates, not the rectangle's corner: only points
        // with an even x + y are inverted.
        if (((p.first + p.second) & 1) != 0 || !inside(img, p.first, p.second))
            continue;
        QRgb &px = reinterpret_cast<QRgb *>(img.scanLine(p.second))[p.first];
        px = qRgb(255 - qRed(px), 255 - qGreen(px), 255 - qBlue(px));
    }
}

// Centres one line of text and clips it to the rectangle; an ampersand underlines the next
// character rather than being shown.
void CaptionDraw(QImage &img, const QRect &rect, const QString &caption, const QFont &font, OLE_COLOR colour)
{
    if (rect.isEmpty() || caption.isEmpty() || colour == InvalidColor || img.isNull())
        return;
    QPainter p(&img);
    p.setClipRect(rect);
    p.setFont(font);
    p.setPen(ToQColor(colour));
    p.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextExpandTabs | Qt::TextShowMnemonic, caption);
}

// Returns a recoloured copy and leaves the source picture alone. Matching is exact, so near shades
// of a key colour stay as they are.
QImage PictureMask(const QImage &picture, const MaskKeys &keys)
{
    QImage out = picture.convertToFormat(QImage::Format_RGB32);
    // Fills are resolved once, before the loop. One that resolves to InvalidColor leaves its key
    // pixels unchanged, since PixelDraw skips it.
    const OLE_COLOR fill = keys.translate ? TranslateColor(keys.fill) : keys.fill;
    const OLE_COLOR fill2 = keys.translate ? TranslateColor(keys.fill2) : keys.fill2;
    for (int x = 0; x < out.width(); ++x) {
        for (int y = 0; y < out.height(); ++y) {
            if (keys.key != InvalidColor && PixelRead(out, x, y) == keys.key)
                PixelDraw(out, x, y, fill);
            // The pixel is read again after the first fill, so if fill equals key2 the pixel ends
            // up as fill2.
            if (keys.key2 != InvalidColor && PixelRead(out, x, y) == keys.key2)
                PixelDraw(out, x, y, fill2);
        }
    }
    return out;
}

MaskKeys MaskFace() { return {Magenta, SystemColor(COLOR_BTNFACE)}; }
MaskKeys MaskFaceShadow() { return {Magenta, GetSysColor(COLOR_BTNFACE), Grey, SystemColor(COLOR_BTNSHADOW)}; }
MaskKeys MaskDisabled() { return {Red, SystemColor(COLOR_BTNSHADOW), Magenta, SystemColor(COLOR_BTNFACE)}; }
MaskKeys MaskXPDisabled()
{
    // The two shifts cannot be merged into one of 34, because each clamps: a red of 240 goes to
    // 255 and then 245, while a single shift would stay at 255.
    return {Magenta, ShiftColor(ShiftColor(GetSysColor(COLOR_3DLIGHT), 44, true), -10, true), Grey,
            SystemColor(COLOR_BTNSHADOW)};
}
MaskKeys MaskXPPressed()
{
    return {Magenta, ShiftColor(ShiftColor(GetSysColor(COLOR_BTNFACE), 33, true), -28, true), Grey,
            SystemColor(COLOR_BTNSHADOW)};
}
MaskKeys MaskXPFace() { return {Magenta, ShiftColor(ShiftColor(GetSysColor(COLOR_BTNFACE), 0, true), 0, true)}; }
MaskKeys MaskXPFaceDark() { return {Magenta, ShiftColor(ShiftColor(GetSysColor(COLOR_BTNFACE), -10, true), 0, true)}; }
MaskKeys MaskWhite() { return {Magenta, White}; }
MaskKeys MaskXP() { return {Magenta, ShiftColor(0xE3D7D6, 29, true), InvalidColor, InvalidColor, false}; }
MaskKeys MaskXPHot() { return {Magenta, ShiftColor(GetSysColor(COLOR_BTNFACE), 48, true), InvalidColor, InvalidColor, false}; }
MaskKeys MaskXPToolbar()
{
    const OLE_COLOR white = ColorText(0xFFFFFF, 0).toUInt();
    // White stays at 255 under the first shift, then drops to red 248, green 248 and blue 246, as
    // 255 * -7 / 192 truncates to -9.
    return {Magenta, ShiftColor(ShiftColor(white, 33, true), -7, true)};
}

} // namespace ButtonDraw

ButtonColorSet ButtonColorSetRead(OLE_COLOR backColor, bool backColorCustom, OLE_COLOR foreColor)
{
    ButtonColorSet s;
    s.face = backColorCustom ? 0xEDEFEF : backColor;
    s.frame = GetSysColor(COLOR_WINDOWFRAME);
    s.shadow = GetSysColor(COLOR_BTNSHADOW);
    s.light = GetSysColor(COLOR_3DLIGHT);
    s.dkShadow = GetSysColor(COLOR_3DDKSHADOW);
    s.highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    // Few colours: the light shade cannot be shown apart from the highlight.
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen && (screen->depth() == 4 || screen->depth() == 8))
        s.light = s.highlight;
    // A foreColor of 0 selects the palette's button text colour, so black cannot be asked for
    // explicitly.
    s.text = foreColor != 0 ? ColorText(foreColor, 0).toUInt() : GetSysColor(COLOR_BTNTEXT);
    return s;
}

ButtonGeometry ButtonGeometryCompute(int W, int H, bool pictureVisible, int pictureWidth, const ButtonGeometry &previous)
{
    // Starts from the previous geometry because the picture-dependent focus rectangles are set
    // only while a picture shows; without one they keep their earlier values.
    ButtonGeometry g = previous;
    g.width = W;
    g.height = H;
    g.focus = RectLTRB(4, 4, W - 4, H - 4);
    if (pictureVisible) {
        // Tests whether the picture fits with 8 pixels to spare: a 16-pixel picture fits at W = 24
        // but not at 23.
        if (W - 8 >= pictureWidth) {
            g.focusSunken = RectLTRB(0, 0, W - 1, H - 8);
            g.focusRaised = RectLTRB(1, 1, W - 1, H - 7);
            g.focusXPToolbar = RectLTRB(-1, 0, W - 1, H - 7);
            g.focusXP = RectLTRB(0, 0, W, H - 8);
            g.focusXPPressed = RectLTRB(-1, -1, W, H - 9);
        } else {
            g.focusSunken = RectLTRB(0, 0, W - 8, H - 8);
            g.focusRaised = RectLTRB(1, 1, W - 7, H - 7);
            g.focusXPToolbar = RectLTRB(1, 1, W - 7, H - 7);
            g.focusXP = RectLTRB(0, 0, W, H - 8);
            g.focusXPPressed = RectLTRB(1, 1, W, H - 8);
        }
        g.text = RectLTRB(21, 0, W, H - 2);
        g.textDown = RectLTRB(23, 2, W, H - 2);
    } else {
        g.text = RectLTRB(0, 0, W, H - 2);
        // Only the left and top edges move by 2, so text centred in the rectangle shifts by about
        // one pixel when pressed.
        g.textDown = RectLTRB(2, 2, W, H - 2);
    }
    return g;
}

} // namespace zavctl
