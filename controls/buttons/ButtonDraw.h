#pragma once
// Colours and drawing routines shared by the owner-drawn buttons of this library (the push
// button and the colour drop-down button).
//
// Colours are OLE colours: 0x00BBGGRR, or 0x800000nn for the system colour nn, which follows
// the application palette (QPalette) at the moment it is translated. Faces are drawn into a
// QImage (Format_RGB32) with the pixel semantics of the classic drawing calls: lines leave out
// their end point, frames lie just inside their rectangle, the focus rectangle is an
// exclusive-or pattern that a second call at the same place removes.
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QString>

namespace zavctl {

using OLE_COLOR = quint32;

// The system colour numbers the controls use.
enum SysColorIndex : int {
    COLOR_SCROLLBAR = 0,
    COLOR_BACKGROUND = 1,
    COLOR_ACTIVECAPTION = 2,
    COLOR_INACTIVECAPTION = 3,
    COLOR_MENU = 4,
    COLOR_WINDOW = 5,
    COLOR_WINDOWFRAME = 6,
    COLOR_MENUTEXT = 7,
    COLOR_WINDOWTEXT = 8,
    COLOR_CAPTIONTEXT = 9,
    COLOR_ACTIVEBORDER = 10,
    COLOR_INACTIVEBORDER = 11,
    COLOR_APPWORKSPACE = 12,
    COLOR_HIGHLIGHT = 13,
    COLOR_HIGHLIGHTTEXT = 14,
    COLOR_BTNFACE = 15,
    COLOR_BTNSHADOW = 16,
    COLOR_GRAYTEXT = 17,
    COLOR_BTNTEXT = 18,
    COLOR_INACTIVECAPTIONTEXT = 19,
    COLOR_BTNHIGHLIGHT = 20,
    COLOR_3DDKSHADOW = 21,
    COLOR_3DLIGHT = 22,
    COLOR_INFOTEXT = 23,
    COLOR_INFOBK = 24,
    COLOR_HOTLIGHT = 26,
    COLOR_GRADIENTACTIVECAPTION = 27,
    COLOR_GRADIENTINACTIVECAPTION = 28,
    COLOR_MENUHILIGHT = 29,
    COLOR_MENUBAR = 30,
};

// The OLE colour that names a system colour (0x8000000F for the button face).
constexpr OLE_COLOR SystemColor(int index) { return 0x80000000u | OLE_COLOR(index); }
// The colour a failed translation gives.
constexpr OLE_COLOR InvalidColor = 0xFFFFFFFFu;

// The current RGB value (0x00BBGGRR) of a system colour, from the application palette.
OLE_COLOR GetSysColor(int index);
// The same from a given palette.
OLE_COLOR GetSysColor(int index, const QPalette &palette);
// System colours become their current RGB value, plain colours stay; InvalidColor for a value
// that names neither.
OLE_COLOR TranslateColor(OLE_COLOR colour);

QColor ToQColor(OLE_COLOR rgb);
OLE_COLOR FromQColor(const QColor &c);

// step added to red and green; to blue step, or (blue * step) / 192 when scaled; each channel
// kept within 0..255.
OLE_COLOR ShiftColor(OLE_COLOR colour, int step, bool scaled);
// ShiftColor without the blue scaling.
OLE_COLOR ColorBrighten(OLE_COLOR colour, int step);
// Each channel plus step, clamped, as decimal text; the blue channel is read without wrapping,
// so any system colour (high bit set) gives "0".
QString ColorText(OLE_COLOR colour, int step);

namespace ButtonDraw {

// One-pixel line; the end point is not drawn. InvalidColor draws nothing.
void LineDraw(QImage &img, int x1, int y1, int x2, int y2, OLE_COLOR colour);
// Fills (x, y, x + w, y + h), or draws a one-pixel frame just inside it when frameOnly.
void RectDraw(QImage &img, int x, int y, int w, int h, OLE_COLOR colour, bool frameOnly);
void PixelDraw(QImage &img, int x, int y, OLE_COLOR colour);
// The pixel as 0x00BBGGRR; InvalidColor outside the image.
OLE_COLOR PixelRead(const QImage &img, int x, int y);
// The dotted focus rectangle (left, top, right, bottom exclusive), drawn by inverting every
// other pixel of its frame; drawing it twice at the same place restores the image.
void FocusRectDraw(QImage &img, const QRect &rect);
// A one-line caption centred both ways in rect, tabs expanded, the character after a single
// "&" underlined and "&&" shown as "&". The letters are drawn over what is there.
void CaptionDraw(QImage &img, const QRect &rect, const QString &caption, const QFont &font, OLE_COLOR colour);

// Key colours of a picture and what replaces them; a key of InvalidColor is unused.
struct MaskKeys {
    OLE_COLOR key = InvalidColor;
    OLE_COLOR fill = InvalidColor;
    OLE_COLOR key2 = InvalidColor;
    OLE_COLOR fill2 = InvalidColor;
    bool translate = true; // the fills are translated (system colours allowed) when true
};
// The picture recoloured from scratch: the first key replaced, then the pixel tested again
// against the second key.
QImage PictureMask(const QImage &picture, const MaskKeys &keys);

// The key colours the button pictures use.
constexpr OLE_COLOR Magenta = 0xFF00FF;
constexpr OLE_COLOR Grey = 0x808080;
constexpr OLE_COLOR Red = 0x0000FF;
constexpr OLE_COLOR White = 0xFFFFFF;

// Replacements of the push button's picture looks, from the system colours of this moment.
MaskKeys MaskFace();          // magenta -> button face
MaskKeys MaskFaceShadow();    // magenta -> button face, grey -> button shadow
MaskKeys MaskDisabled();      // red -> button shadow, magenta -> button face
MaskKeys MaskXPDisabled();    // magenta -> a light tint, grey -> button shadow
MaskKeys MaskXPPressed();     // magenta -> the pressed XP face, grey -> button shadow
MaskKeys MaskXPFace();        // magenta -> button face
MaskKeys MaskXPFaceDark();    // magenta -> a darker button face
MaskKeys MaskWhite();         // magenta -> white
MaskKeys MaskXP();            // magenta -> (243, 244, 255), untranslated
MaskKeys MaskXPHot();         // magenta -> a lighter button face, untranslated
MaskKeys MaskXPToolbar();     // magenta -> (248, 248, 246)

} // namespace ButtonDraw

// The colour set of a push button face, read from the system at each refresh.
struct ButtonColorSet {
    OLE_COLOR face = 0;
    OLE_COLOR text = 0;
    OLE_COLOR frame = 0;
    OLE_COLOR shadow = 0;
    OLE_COLOR light = 0;
    OLE_COLOR dkShadow = 0;
    OLE_COLOR highlight = 0;
};
// face: 0xEDEFEF when custom, else backColor (as stored, not translated); text: foreColor
// through ColorText, or the system button text when foreColor is 0. On a 4- or 8-bit display
// the light colour follows the highlight.
ButtonColorSet ButtonColorSetRead(OLE_COLOR backColor, bool backColorCustom, OLE_COLOR foreColor);

// Rectangles of a push button face (pixels, right and bottom exclusive).
struct ButtonGeometry {
    int width = 0;
    int height = 0;
    QRect text;      // caption, raised
    QRect textDown;  // caption, pressed
    QRect focus;     // focus rectangle on the face
    // The part of the focus rectangle on the picture, in the picture's coordinates, for each
    // picture offset; recomputed only while the picture is shown.
    QRect focusSunken, focusRaised, focusXPToolbar, focusXP, focusXPPressed;
};
// Rectangles from (left, top, right, bottom exclusive).
inline QRect RectLTRB(int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r - 1, b - 1)); }
// The geometry for a W x H face; previous supplies the picture rectangles kept while no picture
// shows.
ButtonGeometry ButtonGeometryCompute(int W, int H, bool pictureVisible, int pictureWidth,
                                     const ButtonGeometry &previous);

} // namespace zavctl
