/*
 * Draws the face of a drop-down button in fourteen numbered styles into an image that persists
 * between paints. A paint sizes the surface with resize(), wipes it with ClearAndFill(), then runs
 * either DrawLook() or DrawDisabledLook() followed by DisabledTail(); composite() finally lays the
 * swatch shapes and pictures over a copy. The steps talk through shared members: the picture faces
 * leave their key and replacement colours there, captions use textColor, and the layout calls move
 * picBOX and shpCOLOR. Order matters inside a look, because fills erase earlier drawing,
 * recolouring rebuilds a picture's image, and focus marks are drawn into both the surface and that
 * image.
 */
#include "cbtnddpFace.h"

#include "ColourMath.h"

#include <QPainter>

namespace zavddp {

namespace {
// Colours are packed with red in the low byte and blue in the high one. That is why PureRed is
// 0x0000FF, and why the 0xFF0000 used for link captions further down is blue.
constexpr int Magenta = 0xFF00FF;
constexpr int PureRed = 0x0000FF;
constexpr int MidGrey = 0x808080;
constexpr int White = 0xFFFFFF;

// Colours reach the pixels translated; one that names no colour draws black.
int fromDraw(int colour)
{
    // A negative result means the value named no colour. It becomes 0 here so that the cast to an
    // unsigned OLE_COLOR in the primitives can't turn it into a stray large value.
    const int t = TranslateColor(colour);
    return t < 0 ? 0 : t;
}
} // namespace

cbtnddpFace::cbtnddpFace()
{
    font = QFont(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
}

// W and H take the requested size even when the image is kept, since every border and layout is
// computed from them. The image is clamped to zero, so a negative size gives a null surface. A new
// image starts in surfaceBackColor; an unchanged size leaves the old pixels for the next clear.
void cbtnddpFace::resize(int width, int height)
{
    W = width;
    H = height;
    if (surface.width() != width || surface.height() != height) {
        surface = QImage(qMax(width, 0), qMax(height, 0), QImage::Format_RGB32);
        surface.fill(drawColor(surfaceBackColor));
    }
}

int cbtnddpFace::sysFace() const { return TranslateColor(SysRef(COLOR_BTNFACE)); }

// A system colour reference is brightened as its current colour, not as its raw number.
int cbtnddpFace::bright(int colour) const
{
    const int t = TranslateColor(colour);
    // When translation fails, the untranslated number is brightened instead, so the caller still
    // gets a colour derived from its own value.
    return BrightenColor(t < 0 ? colour : t, 8);
}

void cbtnddpFace::LineDraw(int x1, int y1, int x2, int y2, int colour)
{
    zavctl::ButtonDraw::LineDraw(surface, x1, y1, x2, y2, zavctl::OLE_COLOR(fromDraw(colour)));
}

void cbtnddpFace::BoxDraw(int left, int top, int width, int height, int colour, bool frame)
{
    zavctl::ButtonDraw::RectDraw(surface, left, top, width, height, zavctl::OLE_COLOR(fromDraw(colour)), frame);
}

void cbtnddpFace::PixelDraw(int x, int y, int colour)
{
    zavctl::ButtonDraw::PixelDraw(surface, x, y, zavctl::OLE_COLOR(fromDraw(colour)));
}

void cbtnddpFace::drawFocusOn(QImage &img, const FaceRect &r)
{
    zavctl::ButtonDraw::FocusRectDraw(img, zavctl::RectLTRB(r.left, r.top, r.right, r.bottom));
}

// Marks the surface at rctFOCUS and the picture at the rectangle passed in. The mark goes into
// picBOX.image, so this has to run after the picture face has been chosen, or recolour() would
// wipe it. It also resets textColor to lngTEXTCOLOR, but only when focused, so a caption in
// another colour must be painted earlier or set its colour again.
void cbtnddpFace::focusWith(const FaceRect &pic)
{
    if (!blnHASFOCUS)
        return;
    textColor = lngTEXTCOLOR;
    drawFocusOn(surface, rctFOCUS);
    drawFocusOn(picBOX.image, pic);
}

// The three variants share the mark on the surface and differ only in where the mark falls inside
// the picture, to suit the offset of the picture in each layout.
void cbtnddpFace::FocusRectDraw() { focusWith(rctPICFOCUS); }
void cbtnddpFace::FocusRectDrawPressed() { focusWith(rctPICFOCUSPRESSED); }
void cbtnddpFace::FocusRectDrawShifted() { focusWith(rctPICFOCUSSHIFTED); }

// The image is rebuilt from box.picture each time, so successive faces don't pile up and an old
// focus mark disappears. Callers put the colours in the lngKEYCOLOR and lngNEWCOLOR members first.
// Without twoKeys the second pair may hold values from an earlier face and is ignored. An empty
// picture gives an empty image.
void cbtnddpFace::recolour(PictureBox &box, bool twoKeys, bool translate)
{
    zavctl::ButtonDraw::MaskKeys keys;
    keys.key = zavctl::OLE_COLOR(lngKEYCOLOR1);
    keys.fill = zavctl::OLE_COLOR(lngNEWCOLOR1);
    if (twoKeys) {
        keys.key2 = zavctl::OLE_COLOR(lngKEYCOLOR2);
        keys.fill2 = zavctl::OLE_COLOR(lngNEWCOLOR2);
    }
    keys.translate = translate;
    box.image = box.picture.isNull() ? QImage() : zavctl::ButtonDraw::PictureMask(box.picture, keys);
}

// Magenta marks the background of the stored picture. Replacing it with the button face colour
// makes the picture look transparent on a face-coloured surface; the other variants do the same
// for other backgrounds.
void cbtnddpFace::PictureFaceNormal(PictureBox &box)
{
    lngKEYCOLOR1 = Magenta;
    lngNEWCOLOR1 = sysFace();
    recolour(box, false);
}

void cbtnddpFace::PictureFaceWhite(PictureBox &box)
{
    lngKEYCOLOR1 = Magenta;
    lngNEWCOLOR1 = White;
    recolour(box, false);
}

void cbtnddpFace::PictureFaceDisabled(PictureBox &box)
{
    lngKEYCOLOR1 = PureRed;
    lngNEWCOLOR1 = SysRef(COLOR_BTNSHADOW);
    lngKEYCOLOR2 = Magenta;
    lngNEWCOLOR2 = sysFace();
    recolour(box, true);
}

void cbtnddpFace::PictureFaceDisabledInit(PictureBox &box)
{
    lngKEYCOLOR1 = Magenta;
    lngNEWCOLOR1 = sysFace();
    lngKEYCOLOR2 = MidGrey;
    lngNEWCOLOR2 = SysRef(COLOR_BTNSHADOW);
    recolour(box, true);
}

void cbtnddpFace::PictureFacePressedXP(PictureBox &box)
{
    lngKEYCOLOR1 = Magenta;
    // The same two shifts give the pressed fill in style11() and style14(), so the picture's
    // background merges with the face there. Change them together.
    lngNEWCOLOR1 = ShiftColor(ShiftColor(sysFace(), 33), -28);
    lngKEYCOLOR2 = MidGrey;
    lngNEWCOLOR2 = SysRef(COLOR_BTNSHADOW);
    recolour(box, true);
}

void cbtnddpFace::PictureFaceToolbarXP(PictureBox &box)
{
    lngKEYCOLOR1 = Magenta;
    lngNEWCOLOR1 = ShiftColor(sysFace(), 21, false);
    recolour(box, false);
}

void cbtnddpFace::PictureFaceLightXP(PictureBox &box)
{
    lngKEYCOLOR1 = Magenta;
    lngNEWCOLOR1 = ShiftColor(ShiftColor(sysFace(), 0), 33);
    recolour(box, false);
}

void cbtnddpFace::PictureFaceXP(PictureBox &box)
{
    lngKEYCOLOR1 = Magenta;
    // Overwrites lngXPCOLOR, so a caller that still needs its own base shade must keep a copy, as
    // style11() does. The replacement is passed with translation off, and lngNEWCOLOR1 is left at
    // the system face colour afterwards.
    lngXPCOLOR = ShiftColor(0xE3D7D6, 29);
    lngNEWCOLOR1 = lngXPCOLOR;
    recolour(box, false, false);
    lngNEWCOLOR1 = sysFace();
}

void cbtnddpFace::PictureFaceToolbarHotXP(PictureBox &box)
{
    lngKEYCOLOR1 = Magenta;
    // Equals the hot fill of style14(): the shade it calls base, shifted by -7. Both must change
    // together or the picture shows as a rectangle on the face.
    lngNEWCOLOR1 = ShiftColor(ShiftColor(ColorShade(White, 0).toInt(), 33), -7);
    recolour(box, false);
}

// Works in two passes because three colours have to be replaced and recolour() handles at most
// two. The first pass turns red into the shadow colour, and its result becomes the stored picture,
// which the second pass then reads for magenta and mid grey.
void cbtnddpFace::PictureFaceDisabledXP(PictureBox &box)
{
    const int shadow = TranslateColor(SysRef(COLOR_BTNSHADOW));
    lngKEYCOLOR1 = PureRed;
    lngNEWCOLOR1 = shadow;
    recolour(box, false);
    // From now on the box shows its picture with red already replaced.
    box.picture = box.image;
    const int tint = ShiftColor(ShiftColor(ShiftColor(TranslateColor(SysRef(COLOR_3DLIGHT)), 44), 20), 8);
    // The frame behind the disabled picture gets the same tint that replaces magenta, so
    // composite() shows no edge between the picture and its frame.
    framDISBOXBackColor = tint;
    lngKEYCOLOR1 = Magenta;
    lngNEWCOLOR1 = tint;
    lngKEYCOLOR2 = MidGrey;
    lngNEWCOLOR2 = ShiftColor(shadow, 0);
    recolour(box, true);
}

// Only the surface is wiped. The images held by picBOX and picBOXdis keep their content until a
// picture face rebuilds them.
void cbtnddpFace::clear() { surface.fill(drawColor(surfaceBackColor)); }

void cbtnddpFace::caption(const FaceRect &r)
{
    if (Caption.isEmpty() || surface.isNull())
        return;
    zavctl::ButtonDraw::CaptionDraw(surface, zavctl::RectLTRB(r.left, r.top, r.right, r.bottom), Caption, font,
                                    zavctl::OLE_COLOR(fromDraw(textColor)));
}

// The colour stays in textColor after the call, so a later plain caption() or CaptionAtRest() uses
// it too.
void cbtnddpFace::captionIn(const FaceRect &r, int colour)
{
    textColor = colour;
    caption(r);
}

// The highlight copy goes down first at the pressed position and the shadow copy second at the
// rest position. The second covers most of the first and leaves a light rim, which gives the
// engraved look. Reversing the calls would put the light text on top.
void cbtnddpFace::embossedCaption()
{
    captionIn(rctCAPTIONPRESSED, lngHIGHLIGHTCOLOR);
    captionIn(rctCAPTION, lngSHADOWCOLOR);
}

// Light edges come first as whole frames, then the dark right and bottom lines cover two sides of
// them. The inner light frame is skipped when it would equal the highlight, unless lightAlways
// asks for it, as the disabled look does.
void cbtnddpFace::buttonRaised(bool lightAlways)
{
    BoxDraw(0, 0, W - 1, H - 1, lngHIGHLIGHTCOLOR, true);
    if (lightAlways || lngHIGHLIGHTCOLOR != lngLIGHTCOLOR)
        BoxDraw(1, 1, W - 2, H - 2, lngLIGHTCOLOR, true);
    LineDraw(W - 1, 0, W - 1, H, lngDARKSHADOWCOLOR);
    LineDraw(W - 2, 1, W - 2, H - 1, lngSHADOWCOLOR);
    LineDraw(0, H - 1, W - 1, H - 1, lngDARKSHADOWCOLOR);
    LineDraw(1, H - 2, W - 2, H - 2, lngSHADOWCOLOR);
}

// Follows buttonRaised() moved in by one pixel, which leaves the outermost ring free for the frame
// that marks the default button. That frame is drawn last, after the focus mark.
void cbtnddpFace::defaultRaised()
{
    BoxDraw(1, 1, W - 2, H - 2, lngHIGHLIGHTCOLOR, true);
    if (lngHIGHLIGHTCOLOR != lngLIGHTCOLOR)
        BoxDraw(2, 2, W - 4, H - 4, lngLIGHTCOLOR, true);
    LineDraw(W - 2, 1, W - 2, H - 1, lngDARKSHADOWCOLOR);
    LineDraw(W - 3, 2, W - 3, H - 1, lngSHADOWCOLOR);
    LineDraw(1, H - 2, W - 1, H - 2, lngDARKSHADOWCOLOR);
    LineDraw(2, H - 3, W - 2, H - 3, lngSHADOWCOLOR);
    FocusRectDraw();
    BoxDraw(0, 0, W, H, lngFRAMECOLOR, true);
}

// Reverses the lighting of buttonRaised(): the dark frames stay visible at the top and left, and
// the highlight lines cover them at the right and bottom.
void cbtnddpFace::buttonSunken()
{
    BoxDraw(0, 0, W - 1, H - 1, lngFRAMECOLOR, true);
    BoxDraw(1, 1, W - 2, H - 2, lngSHADOWCOLOR, true);
    LineDraw(W - 1, 0, W - 1, H, lngHIGHLIGHTCOLOR);
    if (lngHIGHLIGHTCOLOR != lngLIGHTCOLOR)
        LineDraw(W - 2, 1, W - 2, H - 1, lngLIGHTCOLOR);
    LineDraw(0, H - 1, W - 1, H - 1, lngHIGHLIGHTCOLOR);
    if (lngHIGHLIGHTCOLOR != lngLIGHTCOLOR)
        LineDraw(1, H - 2, W - 2, H - 2, lngLIGHTCOLOR);
}

void cbtnddpFace::defaultSunken()
{
    BoxDraw(0, 0, W, H, lngFRAMECOLOR, true);
    BoxDraw(1, 1, W - 2, H - 2, lngSHADOWCOLOR, true);
    FocusRectDrawPressed();
}

void cbtnddpFace::flatRaised()
{
    BoxDraw(0, 0, W, H, lngHIGHLIGHTCOLOR, true);
    LineDraw(W - 1, 0, W - 1, H, lngSHADOWCOLOR);
    LineDraw(0, H - 1, W, H - 1, lngSHADOWCOLOR);
}

void cbtnddpFace::flatSunken()
{
    BoxDraw(0, 0, W, H, lngSHADOWCOLOR, true);
    LineDraw(W - 1, 0, W - 1, H, lngHIGHLIGHTCOLOR);
    LineDraw(0, H - 1, W - 1, H - 1, lngHIGHLIGHTCOLOR);
}

// Unlike buttonRaised(), the light colour forms the outer ring and the highlight the inner one,
// both brightened. With firstAlways false the outer ring is left out when the two colours are
// equal, and the surface then shows through at the top and left.
void cbtnddpFace::comboRaised(bool firstAlways)
{
    if (firstAlways || lngHIGHLIGHTCOLOR != lngLIGHTCOLOR)
        BoxDraw(0, 0, W, H, bright(lngLIGHTCOLOR), true);
    BoxDraw(1, 1, W - 2, H - 2, bright(lngHIGHLIGHTCOLOR), true);
    LineDraw(W - 1, 0, W - 1, H, lngDARKSHADOWCOLOR);
    LineDraw(W - 2, 1, W - 2, H - 1, lngSHADOWCOLOR);
    LineDraw(0, H - 1, W, H - 1, lngDARKSHADOWCOLOR);
    LineDraw(1, H - 2, W - 1, H - 2, lngSHADOWCOLOR);
}

void cbtnddpFace::comboSunken()
{
    BoxDraw(0, 0, W, H, lngSHADOWCOLOR, true);
    BoxDraw(1, 1, W - 2, H - 2, lngFACECOLOR, true);
    LineDraw(W - 1, 0, W - 1, H, bright(lngSHADOWCOLOR));
    LineDraw(W - 2, 1, W - 2, H - 1, bright(lngFACECOLOR));
    LineDraw(0, H - 1, W, H - 1, bright(lngSHADOWCOLOR));
    LineDraw(1, H - 2, W - 1, H - 2, bright(lngFACECOLOR));
}

// Starts at column 1, so column 0 keeps whatever the surface held. The highlight lines come last
// and therefore win the top right pixel, which the shadow line also touches.
void cbtnddpFace::comboFlat()
{
    LineDraw(W - 1, 0, W - 1, H, lngSHADOWCOLOR);
    LineDraw(1, H - 1, W, H - 1, lngSHADOWCOLOR);
    LineDraw(1, 1, 1, H - 1, lngHIGHLIGHTCOLOR);
    LineDraw(1, 0, W, 0, lngHIGHLIGHTCOLOR);
}

void cbtnddpFace::linkBackdrop()
{
    BoxDraw(0, 0, W, H, sysFace(), false);
    LineDraw(W - 1, 0, W - 1, H, sysFace());
    LineDraw(0, H - 1, W, H - 1, sysFace());
}

// Each side stops two pixels short of the corners, which makes them look rounded. With W = 20 the
// top line runs from x = 2 towards 18, and the corner pixels are left to xpCorners() or to the
// caller's own loop.
void cbtnddpFace::xpBorder(int colour)
{
    LineDraw(2, 0, W - 2, 0, colour);
    LineDraw(2, H - 1, W - 2, H - 1, colour);
    LineDraw(0, 2, 0, H - 2, colour);
    LineDraw(W - 1, 2, W - 1, H - 2, colour);
}

// Each corner gets three outer pixels in an L and one inner pixel on the diagonal, filling the
// gaps left by xpBorder(). The top left inner pixel has its own colour because the hot look of
// style14() makes it darker than the other three.
void cbtnddpFace::xpCorners(int outer, int innerTopLeft, int inner)
{
    PixelDraw(0, 0, outer), PixelDraw(0, 1, outer), PixelDraw(1, 1, innerTopLeft), PixelDraw(1, 0, outer);
    PixelDraw(0, H - 1, outer), PixelDraw(0, H - 2, outer), PixelDraw(1, H - 2, inner), PixelDraw(1, H - 1, outer);
    PixelDraw(W - 1, 0, outer), PixelDraw(W - 2, 0, outer), PixelDraw(W - 2, 1, inner), PixelDraw(W - 1, 1, outer);
    PixelDraw(W - 1, H - 1, outer), PixelDraw(W - 1, H - 2, outer), PixelDraw(W - 2, H - 2, inner), PixelDraw(W - 2, H - 1, outer);
}

// Has to be the first step of a look, since it wipes the surface and rebuilds the picture. Borders
// and focus marks go on top afterwards.
void cbtnddpFace::opening(bool pressed)
{
    clear();
    textColor = lngTEXTCOLOR;
    PictureFaceNormal(picBOX);
    caption(pressed ? rctCAPTIONPRESSED : rctCAPTION);
}

// A shape refuses a negative height, so on a low button the height set before stays in force.
// Nothing here changes visibility; only positions and the swatch height move.
void cbtnddpFace::swatch(int nl, int nt, int nsub, int pl, int pt, int sl, int firstHeight, int st, int psub)
{
    if (!picBOX.hasPicture()) {
        shpCOLOR.Left = nl;
        shpCOLOR.Top = nt;
        shpCOLOR.setHeight(H - nsub);
        return;
    }
    picBOX.Left = pl;
    picBOX.Top = pt;
    shpCOLOR.Left = sl;
    // Serves as the fallback for the refused case. With firstHeight 5, psub 19 and H = 15 the
    // second call asks for -4, is refused, and the height stays 5; with H = 30 it becomes 11. A
    // firstHeight of -1 leaves the height of the previous layout as the fallback.
    if (firstHeight >= 0)
        shpCOLOR.setHeight(firstHeight);
    shpCOLOR.Top = st;
    shpCOLOR.setHeight(H - psub);
}

void cbtnddpFace::ClearAndFill()
{
    clear();
    // Style 11 paints its own gradient or pressed fill over the face, so the flat face colour is
    // left out for it.
    if (ButtonType != 11)
        BoxDraw(0, 0, W, H, lngFACECOLOR, false);
}

// State 0 is rest, 1 is hot and 2 is pressed. Another state, or a style outside 1 to 14, draws
// nothing and leaves the surface and layout as they were.
void cbtnddpFace::DrawLook(int state)
{
    if (state < 0 || state > 2)
        return;
    if (ButtonType >= 1 && ButtonType <= 7)
        look1to7(state);
    else if (ButtonType >= 8 && ButtonType <= 14)
        look8to14(state);
}

// Styles 1 to 4 look the same at rest and hot. Style 5 has a border only when hot or pressed,
// style 6 shows its sunken look in every state, and style 7 changes its caption colour.
void cbtnddpFace::look1to7(int state)
{
    const bool pressed = state == 2;
    switch (ButtonType) {
    case 1:
        if (pressed) {
            opening(true);
            // The pressed look depends on FocusRect alone, while the raised one below also needs
            // DisplayAsDefault. Only the default variants draw the focus mark themselves.
            FocusRect ? defaultSunken() : buttonSunken();
            layoutPushed();
        } else {
            opening(false);
            (DisplayAsDefault && FocusRect) ? defaultRaised() : buttonRaised(false);
            layoutRest();
        }
        break;
    case 2:
        if (pressed) {
            opening(true);
            flatSunken();
            FocusRectDrawPressed();
            layoutPushed();
        } else {
            opening(false);
            flatRaised();
            FocusRectDraw();
            layoutRest();
        }
        break;
    case 3:
    case 4:
        if (pressed) {
            opening(true);
            comboSunken();
            FocusRectDrawPressed();
            layoutPushed();
        } else if (ButtonType == 3) {
            opening(false);
            comboRaised(false);
            FocusRectDraw();
            // Comes after the combo border and covers its outer ring, so the default frame
            // replaces that ring instead of being added around it.
            if (DisplayAsDefault && FocusRect)
                BoxDraw(0, 0, W, H, lngFRAMECOLOR, true);
            layoutRest();
        } else {
            opening(false);
            comboFlat();
            FocusRectDraw();
            layoutRest();
        }
        break;
    case 5:
        if (pressed) {
            opening(true);
            flatSunken();
            FocusRectDrawPressed();
            // Without a picture the swatch moves right by one pixel but not down, and it is two
            // pixels taller than at rest: H - 10 against H - 12.
            layoutPushedRight();
        } else {
            opening(false);
            if (state == 1)
                flatRaised();
            FocusRectDraw();
            layoutRest();
        }
        break;
    case 6:
        opening(true);
        flatSunken();
        FocusRectDrawPressed();
        layoutChecked();
        break;
    case 7: {
        const int face = sysFace();
        clear();
        textColor = lngTEXTCOLOR;
        if (state == 0) {
            textColor = 0xFF0000;
            // The underline goes into the shared font, so it has to be set before the caption is
            // painted, and it stays on the font after this look.
            font.setUnderline(true);
            PictureFaceNormal(picBOX);
            BoxDraw(0, 0, W, H, face, false);
            caption(rctCAPTION);
            // The rim is repainted in the face colour after the caption, so text that reaches the
            // edge is cut off there. The focus mark follows and is not covered.
            BoxDraw(0, 0, W, H, face, true);
            LineDraw(W - 1, 0, W - 1, H, face);
            LineDraw(0, H - 1, W, H - 1, face);
            FocusRectDraw();
            layoutRest();
        } else if (state == 1) {
            linkBackdrop();
            textColor = 0x0000FF;
            font.setUnderline(true);
            PictureFaceNormal(picBOX);
            caption(rctCAPTION);
            FocusRectDraw();
            layoutRest();
        } else {
            linkBackdrop();
            textColor = 0x0000FF;
            PictureFaceNormal(picBOX);
            font.setUnderline(true);
            caption(rctCAPTIONPRESSED);
            FocusRectDrawPressed();
            layoutPushed();
        }
        break;
    }
    default:
        break;
    }
}

// Styles 10 and 12 ignore the state and always look pushed in or flat. The styles that don't call
// clear() cover the whole surface with a fill of their own instead.
void cbtnddpFace::look8to14(int state)
{
    const bool pressed = state == 2;
    switch (ButtonType) {
    case 8:
        textColor = state == 0 ? 0xFF0000 : 0x0000FF;
        font.setUnderline(true);
        // The white fill replaces a clear and must come before the caption. The picture's magenta
        // becomes white as well, to match it.
        BoxDraw(0, 0, W, H, White, false);
        PictureFaceWhite(picBOX);
        caption(pressed ? rctCAPTIONPRESSED : rctCAPTION);
        if (pressed) {
            FocusRectDrawPressed();
            swatch(7, 7, 12, 4, 4, 5, 5, 15, 19);
        } else {
            FocusRectDraw();
            layoutRest();
        }
        break;
    case 9:
        clear();
        textColor = lngTEXTCOLOR;
        PictureFaceNormal(picBOX);
        if (!pressed) {
            captionIn(rctCAPTION, lngTEXTCOLOR);
            if (lngHIGHLIGHTCOLOR != lngLIGHTCOLOR)
                BoxDraw(0, 0, W, H, BrightenColor(lngLIGHTCOLOR, 8), true);
            BoxDraw(1, 1, W - 2, H - 2, BrightenColor(lngHIGHLIGHTCOLOR, 8), true);
            LineDraw(W - 1, 0, W - 1, H, lngDARKSHADOWCOLOR);
            LineDraw(W - 2, 1, W - 2, H - 1, lngSHADOWCOLOR);
            LineDraw(0, H - 1, W, H - 1, lngDARKSHADOWCOLOR);
            LineDraw(1, H - 2, W - 1, H - 2, lngSHADOWCOLOR);
            FocusRectDraw();
            if (DisplayAsDefault && FocusRect)
                BoxDraw(0, 0, W, H, lngFRAMECOLOR, true);
            layoutRest();
        } else {
            captionIn(rctCAPTIONPRESSED, lngTEXTCOLOR);
            BoxDraw(0, 0, W - 1, H - 1, lngDARKSHADOWCOLOR, true);
            BoxDraw(1, 1, W - 2, H - 2, lngFACECOLOR, true);
            LineDraw(W - 1, 0, W - 1, H, lngHIGHLIGHTCOLOR);
            if (lngHIGHLIGHTCOLOR != lngLIGHTCOLOR)
                LineDraw(W - 2, 1, W - 2, H - 1, lngLIGHTCOLOR);
            LineDraw(0, H - 1, W - 1, H - 1, lngHIGHLIGHTCOLOR);
            if (lngHIGHLIGHTCOLOR != lngLIGHTCOLOR)
                LineDraw(1, H - 2, W - 2, H - 2, lngLIGHTCOLOR);
            FocusRectDrawPressed();
            swatch(7, 7, 12, 4, 4, 5, 5, 15, 19);
        }
        break;
    case 10:
        clear();
        textColor = lngTEXTCOLOR;
        PictureFaceNormal(picBOX);
        captionIn(rctCAPTIONPRESSED, lngTEXTCOLOR);
        BoxDraw(0, 0, W - 1, H - 1, lngDARKSHADOWCOLOR, true);
        BoxDraw(1, 1, W - 2, H - 2, lngSHADOWCOLOR, true);
        LineDraw(W - 1, 0, W - 1, H, lngHIGHLIGHTCOLOR);
        if (lngHIGHLIGHTCOLOR != lngLIGHTCOLOR)
            LineDraw(W - 2, 1, W - 2, H - 1, lngLIGHTCOLOR);
        LineDraw(0, H - 1, W - 1, H - 1, lngHIGHLIGHTCOLOR);
        if (lngHIGHLIGHTCOLOR != lngLIGHTCOLOR)
            LineDraw(1, H - 2, W - 2, H - 2, lngLIGHTCOLOR);
        // Drawn after the highlight and light lines, so the inner right edge and the inner bottom
        // edge from column 2 onwards end up in the face colour.
        LineDraw(W - 2, 1, W - 2, H - 1, lngFACECOLOR);
        LineDraw(2, H - 2, W - 1, H - 2, lngFACECOLOR);
        FocusRectDrawPressed();
        swatch(6, 6, 12, 4, 4, 5, -1, 15, 20);
        break;
    case 11:
        style11(state);
        break;
    case 12:
        PictureFaceNormal(picBOX);
        textColor = lngTEXTCOLOR;
        BoxDraw(0, 0, W, H, lngFACECOLOR, false);
        captionIn(rctCAPTIONPRESSED, lngTEXTCOLOR);
        BoxDraw(0, 0, W, H, lngSHADOWCOLOR, true);
        LineDraw(W - 1, 0, W - 1, H, lngSHADOWCOLOR);
        LineDraw(0, H - 1, W - 1, H - 1, lngSHADOWCOLOR);
        FocusRectDraw();
        swatch(6, 6, 12, 4, 3, 5, -1, 15, 20);
        break;
    case 13:
        style13(state);
        break;
    case 14:
        style14(state);
        break;
    default:
        break;
    }
}

// The caption stays in the rest rectangle even when pressed; only the fill, the corner pixels and
// the picture show the press.
void cbtnddpFace::style11(int state)
{
    const int shadowCorner = ShiftColor(TranslateColor(SysRef(COLOR_BTNSHADOW)), -30);
    if (state == 2) {
        lngXPCOLOR = ShiftColor(sysFace(), 33);
        BoxDraw(0, 0, W, H, ShiftColor(lngXPCOLOR, -28), false);
        captionIn(rctCAPTION, lngTEXTCOLOR);
        xpBorder(0x733C00);
        for (const auto &p : {QPoint(1, 1), QPoint(1, H - 2), QPoint(W - 2, 1), QPoint(W - 2, H - 2)})
            PixelDraw(p.x(), p.y(), 0x7B4D10);
        PictureFacePressedXP(picBOX);
        FocusRectDraw();
        swatch(6, 6, 12, 4, 3, 5, -1, 15, 20);
        return;
    }
    const bool hot = state == 1;
    // Integer division spreads a darkening of at most 45 over the height, and needs H to be above
    // zero. With H = 22 the step is 2, so the shift runs from -2 at row 1 to -42 at row 21. Above
    // 45 pixels the step is 0 and the fill is flat.
    const int step = 45 / H;
    lngXPCOLOR = hot ? ShiftColor(0xE9E5E3, 33) : ShiftColor(0xE3D7D6, 52);
    // A local copy is needed because PictureFaceXP() at the end stores a different shade in
    // lngXPCOLOR.
    const int base = lngXPCOLOR;
    // Row 0 is skipped because the border line covers it, apart from the corners. The last pass,
    // at row H, falls just below the surface.
    for (int i = 1; i <= H; ++i)
        LineDraw(0, i, W, i, ShiftColor(base, -step * i, hot));
    captionIn(rctCAPTION, lngTEXTCOLOR);
    xpBorder(0x733C00);
    for (const auto &p : {QPoint(1, 1), QPoint(1, H - 2), QPoint(W - 2, 1), QPoint(W - 2, H - 2)})
        PixelDraw(p.x(), p.y(), hot ? 0x7B4D10 : shadowCorner);
    // The hot ring takes priority over the default or focus ring. In both, the box gives the basic
    // colour and the lines after it repaint single edges, so the box must come first. With H = 22
    // the box covers rows 2 to 19 and the extra line fills row 20, directly above the border.
    if (hot) {
        BoxDraw(1, 2, W - 2, H - 4, 0x30B2F8, true);
        LineDraw(2, H - 2, W - 2, H - 2, 0x30B2F8);
        LineDraw(2, 1, W - 2, 1, 0x95C5FC);
        LineDraw(1, 2, W - 1, 2, 0x96BEED);
        LineDraw(2, 3, 2, H - 3, 0x8BB8EB);
        LineDraw(W - 3, 3, W - 3, H - 3, 0x30B2F8);
    } else if ((DisplayAsDefault && FocusRect) || blnHASFOCUS) {
        BoxDraw(1, 2, W - 2, H - 4, 0xE7AE8C, true);
        LineDraw(2, H - 2, W - 2, H - 2, 0xEF826B);
        LineDraw(2, 1, W - 2, 1, 0xFFE7CE);
        LineDraw(1, 2, W - 1, 2, 0xF7D7BD);
        LineDraw(2, 3, 2, H - 3, 0xF0D1B5);
        LineDraw(W - 3, 3, W - 3, H - 3, 0xF0D1B5);
    } else {
        LineDraw(2, 1, W - 2, 1, ShiftColor(base, 16));
        LineDraw(1, 2, W - 2, 2, ShiftColor(base, 10));
        LineDraw(2, 3, 2, H - 3, ShiftColor(base, -5));
    }
    // Rebuilds the picture's image, so the focus call has to follow it.
    PictureFaceXP(picBOX);
    FocusRectDraw();
    swatch(6, 6, 12, 4, 3, 5, -1, 15, 20);
}

void cbtnddpFace::style13(int state)
{
    lngXPCOLOR = ShiftColor(sysFace(), 33);
    // Border and corner shades are derived from this base in every state, so the outline stays the
    // same while only the fill and the caption change.
    const int base = lngXPCOLOR;
    if (state == 0)
        BoxDraw(0, 0, W, H, base, false);
    else if (state == 1) {
        // The stored colour as its current RGB value, so a system colour draws as itself.
        const int back = TranslateColor(BackColor);
        BoxDraw(0, 0, W, H, ShiftColor(back < 0 ? BackColor : back, 0), false);
    } else
        BoxDraw(0, 0, W, H, ShiftColor(base, -30), false);
    captionIn(rctCAPTION, state == 2 ? White : lngTEXTCOLOR);
    xpBorder(ShiftColor(base, -84));
    xpCorners(ShiftColor(base, -24), ShiftColor(base, -72), ShiftColor(base, -72));
    if (state == 0) {
        PictureFaceLightXP(picBOX);
        picBOX.Left = 4, picBOX.Top = 4;
    } else if (state == 1) {
        PictureFaceNormal(picBOX);
        picBOX.Left = 4, picBOX.Top = 4;
    } else {
        PictureFacePressedXP(picBOX);
    }
    FocusRectDraw();
    if (state == 2)
        swatch(7, 7, 12, 4, 4, 5, 5, 15, 18);
    else
        layoutRest();
}

void cbtnddpFace::style14(int state)
{
    int base;
    if (state == 0) {
        // When BackColorCUSTOM is set the fixed 0xEDEFEF is used and BackColor is ignored. A value
        // that can't be translated is used as it is.
        const int stored = BackColorCUSTOM ? 0xEDEFEF : BackColor;
        const int t = TranslateColor(stored);
        base = t < 0 ? stored : t;
        PictureFaceToolbarXP(picBOX);
        BoxDraw(0, 0, W, H, ShiftColor(base, 0), false);
        captionIn(rctCAPTION, lngTEXTCOLOR);
    } else if (state == 1) {
        PictureFaceToolbarHotXP(picBOX);
        base = ShiftColor(ColorShade(White, 0).toInt(), 33);
        BoxDraw(0, 0, W, H, ShiftColor(base, -7), false);
        captionIn(rctCAPTION, lngTEXTCOLOR);
        xpBorder(ShiftColor(base, -48));
        xpCorners(ShiftColor(base, -25), ShiftColor(base, -72), ShiftColor(base, -48));
        // Three lines darken towards the bottom edge, by 10, 20 and 40, and three more do the same
        // at the right. They imitate a soft shadow inside the border; the vertical ones come last
        // and win where they cross.
        LineDraw(1, H - 4, W - 2, H - 4, ShiftColor(base, -10));
        LineDraw(1, H - 3, W - 2, H - 3, ShiftColor(base, -20));
        LineDraw(1, H - 2, W - 2, H - 2, ShiftColor(base, -40));
        LineDraw(W - 4, 2, W - 4, H - 2, ShiftColor(base, -10));
        LineDraw(W - 3, 2, W - 3, H - 2, ShiftColor(base, -20));
        LineDraw(W - 2, 2, W - 2, H - 2, ShiftColor(base, -40));
    } else {
        PictureFacePressedXP(picBOX);
        base = ShiftColor(sysFace(), 33);
        BoxDraw(0, 0, W, H, ShiftColor(base, -28), false);
        textColor = White;
        FocusRectDrawShifted();
        // The colour is given again because the focus call above sets textColor back to
        // lngTEXTCOLOR when the button has the focus.
        captionIn(rctCAPTION, White);
        xpBorder(ShiftColor(base, -84));
        xpCorners(ShiftColor(base, -24), ShiftColor(base, -72), ShiftColor(base, -72));
    }
    // Stored once for all three states, after the drawing that derives its shades from the local
    // value.
    lngXPCOLOR = base;
    if (state != 2) {
        FocusRectDraw();
        layoutRest();
    } else {
        swatch(7, 6, 12, 4, 3, 5, 4, 14, 19);
    }
}

// Doesn't clear the surface, so ClearAndFill() has to run first or the previous face shows
// through. Most styles use the engraved caption; 8, 11 and 13 paint a single caption in a tone
// shifted from their base colour.
void cbtnddpFace::DrawDisabledLook()
{
    switch (ButtonType) {
    case 1:
        PictureFaceNormal(picBOX);
        embossedCaption();
        buttonRaised(true);
        break;
    case 2:
        PictureFaceNormal(picBOX);
        embossedCaption();
        BoxDraw(0, 0, W, H, lngHIGHLIGHTCOLOR, true);
        LineDraw(W - 1, 0, W - 1, H, lngSHADOWCOLOR);
        LineDraw(0, H - 1, W - 1, H - 1, lngSHADOWCOLOR);
        break;
    case 3:
        PictureFaceNormal(picBOX);
        embossedCaption();
        comboRaised(true);
        break;
    case 4:
        PictureFaceNormal(picBOX);
        embossedCaption();
        // Starting at column 1 with the full width puts the right side of this frame at column W,
        // just outside the surface. The visible right edge is the shadow line that follows, and
        // column 0 stays free as in comboFlat().
        BoxDraw(1, 0, W, H, lngHIGHLIGHTCOLOR, true);
        LineDraw(W - 1, 0, W - 1, H, lngSHADOWCOLOR);
        LineDraw(0, H - 1, W - 1, H - 1, lngSHADOWCOLOR);
        break;
    case 5:
        PictureFaceNormal(picBOX);
        embossedCaption();
        break;
    case 6:
    case 7:
        PictureFaceNormal(picBOXdis);
        embossedCaption();
        break;
    case 8: {
        lngXPCOLOR = ShiftColor(ShiftColor(TranslateColor(SysRef(COLOR_BTNHIGHLIGHT)), 244), 20);
        BoxDraw(0, 0, W, H, White, false);
        captionIn(rctCAPTION, ShiftColor(lngXPCOLOR, -104));
        PictureFaceNormal(picBOXdis);
        PictureFaceDisabledXP(picBOXdis);
        break;
    }
    case 9:
        PictureFaceNormal(picBOXdis);
        embossedCaption();
        BoxDraw(0, 0, W, H, BrightenColor(lngLIGHTCOLOR, 8), true);
        BoxDraw(1, 1, W - 2, H - 2, BrightenColor(lngHIGHLIGHTCOLOR, 8), true);
        LineDraw(W - 1, 0, W - 1, H, lngDARKSHADOWCOLOR);
        LineDraw(W - 2, 1, W - 2, H - 1, lngSHADOWCOLOR);
        LineDraw(0, H - 1, W, H - 1, lngDARKSHADOWCOLOR);
        LineDraw(1, H - 2, W - 1, H - 2, lngSHADOWCOLOR);
        PictureFaceDisabled(picBOXdis);
        break;
    case 10:
        PictureFaceNormal(picBOXdis);
        embossedCaption();
        PictureFaceDisabled(picBOXdis);
        break;
    case 11:
    case 13: {
        lngXPCOLOR = ShiftColor(ShiftColor(TranslateColor(SysRef(COLOR_3DLIGHT)), 44), 20);
        const int base = lngXPCOLOR;
        BoxDraw(1, 1, W - 2, H - 2, ShiftColor(base, -4), false);
        captionIn(rctCAPTION, ShiftColor(base, -104));
        xpBorder(ShiftColor(base, -52));
        for (const auto &p : {QPoint(1, 1), QPoint(1, H - 2), QPoint(W - 2, 1), QPoint(W - 2, H - 2)})
            PixelDraw(p.x(), p.y(), ShiftColor(base, -72));
        PictureFaceNormal(picBOXdis);
        // Changes the stored picture of picBOXdis and not just its image, so later faces of that
        // box start from the version without red.
        PictureFaceDisabledXP(picBOXdis);
        break;
    }
    case 12:
        PictureFaceNormal(picBOXdis);
        embossedCaption();
        break;
    case 14:
        PictureFaceDisabled(picBOXdis);
        embossedCaption();
        break;
    default:
        break;
    }
    // Styles 1 to 7 get their disabled picture here, after the switch. Of the others, 9, 10 and 14
    // call the same face in their own case, 8, 11 and 13 use the XP variant, and 12 keeps the
    // normal one.
    if (ButtonType >= 1 && ButtonType <= 7)
        PictureFaceDisabled(picBOXdis);
}

// The normal picture is hidden because picBOXdis, shown through framDISBOX, takes its place. The
// two outlines sit one pixel apart diagonally, which gives the swatch an engraved look. With H =
// 30 they are 11 high beside a picture and 18 high without one.
void cbtnddpFace::DisabledTail()
{
    picBOX.Visible = false;
    if (PictureVisible) {
        picBOX.Left = 3;
        picBOX.Top = 3;
        shpCOLOR.Left = 3;
        shpCOLOR.Top = 14;
        shpDISABLED.Left = 4;
        shpDISABLED.Top = 14;
        shpDISABLEDHL.Left = 5;
        shpDISABLEDHL.Top = 15;
        shpDISABLED.setHeight(H - 19);
        shpDISABLEDHL.setHeight(H - 19);
        shpDISABLED.Width = shpDISABLEDHL.Width = shpCOLOR.Width;
    } else {
        shpDISABLED.Top = 6;
        shpCOLOR.Top = 6;
        shpDISABLEDHL.Top = 7;
        shpDISABLED.Left = 6;
        shpDISABLEDHL.Left = 7;
        shpCOLOR.Left = 5;
        shpDISABLED.setHeight(H - 12);
        shpDISABLEDHL.setHeight(H - 12);
        shpCOLOR.setHeight(H - 12);
        framDISBOX.Visible = false;
    }
}

QImage cbtnddpFace::composite() const
{
    // Works on a copy, so shapes and pictures never become part of the persistent surface and can
    // move without leaving traces.
    QImage out = surface.copy();
    if (out.isNull())
        return out;
    QPainter p(&out);
    auto outline = [&](const FaceShape &s, int colour) {
        if (!s.Visible || s.Width <= 0 || s.Height <= 0)
            return;
        p.setPen(drawColor(colour));
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen makes drawRect cover one pixel more than the size it is given, hence the
        // -1: a Width of 16 passes 15 and covers 16 columns.
        p.drawRect(s.Left, s.Top, s.Width - 1, s.Height - 1);
    };
    // The highlight outline follows the shadow one and wins where they cross; the filled swatch
    // then covers both where it overlaps them.
    outline(shpDISABLED, SysRef(COLOR_BTNSHADOW));
    outline(shpDISABLEDHL, SysRef(COLOR_BTNHIGHLIGHT));
    if (shpCOLOR.Visible && shpCOLOR.Width > 0 && shpCOLOR.Height > 0) {
        p.fillRect(shpCOLOR.Left, shpCOLOR.Top, shpCOLOR.Width, shpCOLOR.Height, drawColor(shpCOLORFill));
        outline(shpCOLOR, SysRef(COLOR_WINDOWFRAME));
    }
    if (picBOX.Visible && !picBOX.image.isNull())
        p.drawImage(picBOX.Left, picBOX.Top, picBOX.image);
    if (framDISBOX.Visible) {
        p.fillRect(framDISBOX.Left, framDISBOX.Top, framDISBOX.Width, framDISBOX.Height, drawColor(framDISBOXBackColor));
        if (!picBOXdis.image.isNull()) {
            // Keeps a picture larger than its frame from spilling over the face. The disabled
            // picture is placed by framDISBOX, not by its own Left and Top. This is the last
            // drawing step, so the clip needs no reset.
            p.setClipRect(framDISBOX.Left, framDISBOX.Top, framDISBOX.Width, framDISBOX.Height);
            p.drawImage(framDISBOX.Left, framDISBOX.Top, picBOXdis.image);
        }
    }
    return out;
}

} // namespace zavddp
