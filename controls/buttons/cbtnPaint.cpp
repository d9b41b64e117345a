// The face painter of cbtn: the common steps of every paint and the looks of the classic
// styles. The XP looks are in cbtnPaintXP.cpp.
#include "cbtn.h"

using namespace zavctl;
using namespace zavctl::ButtonDraw;

namespace {
// The border sets that borderSet can draw. None has no case there and lands in the empty default
// branch, which is how the Toolbar style at rest gets no edge.
enum Border { None, Raised, Default, Double, SoftSunken, ThinRaised, ThinSunken, FlatCombo, SpinSunken, SpinPressed, PushPressed };
// OLE_COLOR keeps blue in the high byte and red in the low one, so 0xFF0000 is blue and 0x0000FF
// is red, the reverse of the usual RGB notation.
constexpr OLE_COLOR HyperlinkBlue = 0xFF0000;
constexpr OLE_COLOR HyperlinkRed = 0x0000FF;
} // namespace

// Starts a face from the plain background and schedules the repaint that brings it to the screen.
// A new image holds undefined pixels, so the fill must follow the allocation. The size is raised
// to at least 1x1 because a QImage with a zero side is null and could not be drawn on.
void cbtn::clearSurface()
{
    if (m_face.size() != size())
        m_face = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    m_face.fill(ToQColor(TranslateColor(m_surfaceBack)));
    update();
}

// The right and bottom bounds are exclusive: they are turned into a width and height here, so (0,
// 0, W, H) covers columns 0 to W-1.
void cbtn::fill(int l, int t, int r, int b, OLE_COLOR c) { RectDraw(m_face, l, t, r - l, b - t, TranslateColor(c), false); }
void cbtn::outline(int l, int t, int r, int b, OLE_COLOR c) { RectDraw(m_face, l, t, r - l, b - t, TranslateColor(c), true); }
void cbtn::line(int x1, int y1, int x2, int y2, OLE_COLOR c)
{
    // The colour also stays behind as the surface's foreground, a side effect that fill, outline
    // and pixel do not have.
    m_surfaceFore = c;
    LineDraw(m_face, x1, y1, x2, y2, TranslateColor(c));
}
void cbtn::pixel(int x, int y, OLE_COLOR c) { PixelDraw(m_face, x, y, TranslateColor(c)); }

void cbtn::caption(bool sunken)
{
    CaptionDraw(m_face, sunken ? m_geo.textDown : m_geo.text, m_Caption, m_surfaceFont, TranslateColor(m_surfaceText));
}

// The highlight copy goes down first at the pressed position and the shadow copy over it at the
// normal one. In the other order the light text would cover the dark. m_surfaceText is left at the
// shadow colour, so the next enabled paint has to set it again.
void cbtn::embossedCaption()
{
    m_surfaceText = m_colors.highlight;
    caption(true);
    m_surfaceText = m_colors.shadow;
    caption(false);
}

void cbtn::focusDraw(FocusKind kind)
{
    // Needs both the actual focus and the FocusRect property; otherwise even the text colour below
    // stays unchanged.
    if (!(blnFOCUS && m_FocusRect))
        return;
    m_surfaceText = m_colors.text;
    FocusRectDraw(m_face, m_geo.focus);
    const QRect onPicture = kind == FocusKind::Raised      ? m_geo.focusRaised
                            : kind == FocusKind::Sunken    ? m_geo.focusSunken
                            : kind == FocusKind::XP        ? m_geo.focusXP
                            : kind == FocusKind::XPPressed ? m_geo.focusXPPressed
                                                           : m_geo.focusXPToolbar;
    // The picture lies over the face and would hide the rectangle there, so it is drawn into the
    // shown copy as well, in the picture's own coordinates. maskPicture must therefore run before
    // focusDraw, since it replaces that copy and would wipe the rectangle out.
    if (!m_pictureShown.isNull())
        FocusRectDraw(m_pictureShown, onPicture);
}

// Builds the shown copy from the untouched original, so each paint can mask with other keys and
// starts without an old focus rectangle. With no original, the shown copy is left as it was.
void cbtn::maskPicture(const MaskKeys &keys)
{
    if (!m_picture.isNull())
        m_pictureShown = PictureMask(m_picture, keys);
}

void cbtn::maskDisabledPicture(const MaskKeys &keys)
{
    if (!m_pictureDis.isNull())
        m_pictureDisShown = PictureMask(m_pictureDis, keys);
}

// Draws one edge set over a finished face. Later strokes overwrite earlier ones, so the order
// within a set decides who owns the shared corner and edge pixels. The inner colour is used by
// SpinSunken alone.
void cbtn::borderSet(int set, OLE_COLOR inner)
{
    const int W = m_geo.width, H = m_geo.height;
    const OLE_COLOR hl = m_colors.highlight, lt = m_colors.light, sh = m_colors.shadow, dk = m_colors.dkShadow,
                    fr = m_colors.frame, fc = TranslateColor(m_colors.face);
    // When light and highlight are the same colour the second light ring is left out, and the face
    // shows through there instead of a doubled edge.
    const bool twoLights = lt != hl;
    switch (set) {
    case Raised:
        // With W = 80 this ring covers columns 0 to 78. The dark line then takes column 79 and the
        // shadow line takes column 78 from row 1 down, so the highlight survives only along the
        // left and top.
        outline(0, 0, W - 1, H - 1, hl);
        if (twoLights)
            outline(1, 1, W - 1, H - 1, lt);
        line(W - 1, 0, W - 1, H, dk);
        line(W - 2, 1, W - 2, H - 1, sh);
        line(0, H - 1, W - 1, H - 1, dk);
        line(1, H - 2, W - 2, H - 2, sh);
        break;
    case Default:
        // The raised edge again, moved in by one pixel to leave the outermost ring free for the
        // frame colour, which is drawn last.
        outline(1, 1, W - 1, H - 1, hl);
        if (twoLights)
            outline(2, 2, W - 2, H - 2, lt);
        line(W - 2, 1, W - 2, H - 1, dk);
        line(W - 3, 2, W - 3, H - 1, sh);
        line(1, H - 2, W - 1, H - 2, dk);
        line(2, H - 3, W - 2, H - 3, sh);
        focusDraw(FocusKind::Raised);
        outline(0, 0, W, H, fr);
        break;
    case Double:
        if (twoLights)
            outline(0, 0, W, H, ColorBrighten(lt, 8));
        outline(1, 1, W - 1, H - 1, ColorBrighten(hl, 8));
        line(W - 1, 0, W - 1, H, dk);
        line(W - 2, 1, W - 2, H - 1, sh);
        line(0, H - 1, W, H - 1, dk);
        line(1, H - 2, W - 1, H - 2, sh);
        break;
    case SoftSunken:
        outline(0, 0, W, H, sh);
        outline(1, 1, W - 1, H - 1, fc);
        line(W - 1, 0, W - 1, H, ColorBrighten(sh, 8));
        line(W - 2, 1, W - 2, H - 1, ColorBrighten(fc, 8));
        line(0, H - 1, W, H - 1, ColorBrighten(sh, 8));
        line(1, H - 2, W - 1, H - 2, ColorBrighten(fc, 8));
        break;
    case ThinRaised:
        outline(0, 0, W, H, hl);
        line(W - 1, 0, W - 1, H, sh);
        line(0, H - 1, W, H - 1, sh);
        break;
    case ThinSunken:
        outline(0, 0, W, H, sh);
        line(W - 1, 0, W - 1, H, hl);
        line(0, H - 1, W - 1, H - 1, hl);
        break;
    case FlatCombo:
        line(W - 1, 0, W - 1, H, sh);
        line(1, H - 1, W, H - 1, sh);
        line(1, 1, 1, H - 1, hl);
        line(1, 0, W, 0, hl);
        break;
    case SpinSunken:
    case SpinPressed:
        outline(0, 0, W - 1, H - 1, dk);
        outline(1, 1, W - 1, H - 1, set == SpinPressed ? sh : inner);
        line(W - 1, 0, W - 1, H, hl);
        if (twoLights)
            line(W - 2, 1, W - 2, H - 1, lt);
        line(0, H - 1, W - 1, H - 1, hl);
        if (twoLights)
            line(1, H - 2, W - 2, H - 2, lt);
        // The pressed variant paints face colour over the inner right and bottom lines, so this
        // must come after the light lines above.
        if (set == SpinPressed) {
            line(W - 2, 1, W - 2, H - 1, fc);
            line(2, H - 2, W - 1, H - 2, fc);
        }
        break;
    case PushPressed:
        // The choice hangs on the FocusRect property, not on the focus itself: with it on, a
        // pressed button gets the closed frame even while unfocused, and focusDraw then decides
        // about the rectangle.
        if (m_FocusRect) {
            outline(0, 0, W, H, fr);
            outline(1, 1, W - 1, H - 1, sh);
            focusDraw(FocusKind::Sunken);
        } else {
            outline(0, 0, W - 1, H - 1, fr);
            outline(1, 1, W - 1, H - 1, sh);
            line(W - 1, 0, W - 1, H, hl);
            if (twoLights)
                line(W - 2, 1, W - 2, H - 1, lt);
            line(0, H - 1, W - 1, H - 1, hl);
            if (twoLights)
                line(1, H - 2, W - 2, H - 2, lt);
        }
        break;
    default:
        break;
    }
}

// Decides whether a paint is due, draws the face and then raises the signals tied to the state.
// The pointer is applied on each call, even when nothing is drawn. With a zero height it returns
// before recording anything, so the same request still counts as new once there is a geometry.
void cbtn::ButtonPaint(int state, bool force)
{
    applyPointer();
    if (!(force || state != lngSTATE || m_Caption != strLASTCAPTION) || m_geo.height == 0)
        return;
    lngSTATE = state;
    strLASTCAPTION = m_Caption;
    // Force or a new caption passes the first test but not this one. If state 0 was painted last
    // and the caption changes, a call with 0 stores the caption and stops here; after reset() the
    // memory is 99, 0 differs from it, and the face is drawn.
    if (state == lngLASTSTATE)
        return;
    // Recorded before the signals below, so a handler that asks for the same state again returns
    // early instead of painting and signalling in a loop.
    lngLASTSTATE = state;

    clearSurface();
    const int W = m_geo.width, H = m_geo.height;
    if (m_ButtonType != zavctl::WindowsXP)
        fill(0, 0, W, H, m_colors.face);

    if (m_Enabled) {
        m_surfaceText = m_colors.text;
        // Any other state number leaves just the background.
        if (state >= 0 && state <= 2) {
            if (m_ButtonType == zavctl::WindowsXP || m_ButtonType == zavctl::WindowsXPPressed
                || m_ButtonType == zavctl::WindowsXPToolbar)
                drawXP(state);
            else
                drawClassic(state);
        }
        // These signals come from the paint itself, with fixed arguments, and so only when an
        // enabled face was really drawn. A directly connected MouseOut handler still sees the old
        // m_mouseInside, which is cleared afterwards.
        if (state == 0) {
            emit MouseOut(1, 0, 0, 0);
            m_mouseInside = false;
        } else if (state == 2) {
            emit MouseDown(1, 0, 0, 0);
        }
    } else {
        if (m_ButtonType == zavctl::WindowsXP || m_ButtonType == zavctl::WindowsXPPressed
            || m_ButtonType == zavctl::WindowsXPToolbar)
            drawXPDisabled();
        else
            drawClassicDisabled();
        // Set after both branches, so the position holds for XP and classic looks alike.
        m_picDisPosTwips = QPoint(3, 0);
    }
}

void cbtn::drawClassic(int state)
{
    const int W = m_geo.width, H = m_geo.height;
    const bool pressed = state == 2;
    const bool asDefault = m_displayAsDefault && m_FocusRect;
    const OLE_COLOR sysFace = TranslateColor(SystemColor(COLOR_BTNFACE));
    // The usual order of a look: background, caption colour, picture, caption, border, focus,
    // picture position.
    auto look = [&](bool sunken, int border, bool withFocus = true) {
        // This replaces the face fill from ButtonPaint, so the background of these looks is
        // m_surfaceBack.
        clearSurface();
        m_surfaceText = m_colors.text;
        maskPicture(MaskFace());
        caption(sunken);
        borderSet(border);
        if (withFocus)
            focusDraw(sunken ? FocusKind::Sunken : FocusKind::Raised);
    };
    // Records the position only; a sunken look shifts the picture one pixel right and down, as its
    // caption uses the pressed text rectangle.
    auto place = [&](bool sunken) { sunken ? placePicture(4, 4) : placePicture(3, 3); };
    auto hyperlink = [&](bool hot, bool sunken, bool white) {
        if (white) {
            fill(0, 0, W, H, White);
        } else {
            clearSurface();
            fill(0, 0, W, H, sysFace);
            if (hot) {
                line(W - 1, 0, W - 1, H, sysFace);
                line(0, H - 1, W, H - 1, sysFace);
            }
        }
        m_surfaceText = m_colors.text;
        m_surfaceText = hot ? HyperlinkRed : HyperlinkBlue;
        // This changes the surface font itself, so later captions stay underlined until that font
        // is set anew.
        m_surfaceFont.setUnderline(true);
        maskPicture(white ? MaskWhite() : MaskFace());
        caption(sunken);
        if (!hot && !white) {
            outline(0, 0, W, H, sysFace);
            line(W - 1, 0, W - 1, H, sysFace);
            line(0, H - 1, W, H - 1, sysFace);
        }
        // Must follow the caption, because focusDraw may put the normal text colour back in place
        // of the link colour.
        focusDraw(sunken ? FocusKind::Sunken : FocusKind::Raised);
        place(sunken);
    };

    switch (m_ButtonType) {
    case zavctl::CButton:
        // The default and push-pressed sets draw their own focus rectangle.
        if (pressed)
            look(true, PushPressed, false);
        else
            look(false, asDefault ? Default : Raised, false);
        place(pressed);
        break;
    case zavctl::CButtonFlat:
        look(pressed, pressed ? ThinSunken : ThinRaised);
        place(pressed);
        break;
    case zavctl::ComboBox:
    case zavctl::SpinButton:
        if (pressed) {
            if (m_ButtonType == zavctl::ComboBox)
                look(true, SoftSunken);
            else {
                // Spelled out instead of calling look, which has no way to hand borderSet the
                // inner colour.
                clearSurface();
                m_surfaceText = m_colors.text;
                maskPicture(MaskFace());
                caption(true);
                borderSet(SpinSunken, TranslateColor(m_colors.face));
                focusDraw(FocusKind::Sunken);
            }
        } else {
            look(false, Double);
            // Drawn last, so the frame replaces the outer ring of the Double edge.
            if (asDefault)
                outline(0, 0, W, H, m_colors.frame);
        }
        place(pressed);
        break;
    case zavctl::ComboBoxFlat:
        look(pressed, pressed ? SoftSunken : FlatCombo);
        place(pressed);
        break;
    case zavctl::Toolbar:
        look(pressed, state == 0 ? None : state == 1 ? ThinRaised : ThinSunken);
        place(pressed);
        break;
    case zavctl::ToolbarChecked:
        look(true, ThinSunken);
        place(true);
        break;
    case zavctl::Hyperlink:
        hyperlink(state != 0, pressed, false);
        break;
    case zavctl::HyperlinkWhite:
        hyperlink(state != 0, pressed, true);
        break;
    case zavctl::SpinButtonPressed:
        look(true, SpinPressed);
        place(true);
        break;
    case zavctl::ToolbarTabSelect:
        fill(0, 0, W, H, m_colors.face);
        m_surfaceText = m_colors.text;
        maskPicture(MaskFace());
        // A press leaves the picture where the previous paint put it, which after a normal or hot
        // paint of this style is (4, 4).
        if (!pressed)
            place(true);
        caption(true);
        outline(0, 0, W, H, m_colors.shadow);
        focusDraw(FocusKind::Sunken);
        break;
    default:
        break;
    }
}

// Works on the background ButtonPaint has already filled and ignores the state. None of the border
// sets used here calls focusDraw, so a disabled button shows no focus rectangle even when it has
// the focus.
void cbtn::drawClassicDisabled()
{
    const int W = m_geo.width, H = m_geo.height;
    if (m_ButtonType < 1 || m_ButtonType > 14)
        return;
    // The white must go down before the embossed caption, or it would cover the text.
    if (m_ButtonType == zavctl::HyperlinkWhite)
        fill(0, 0, W, H, White);
    embossedCaption();
    switch (m_ButtonType) {
    case zavctl::CButton: borderSet(Raised); break;
    case zavctl::CButtonFlat: borderSet(ThinRaised); break;
    case zavctl::ComboBox:
    case zavctl::SpinButton: borderSet(Double); break;
    case zavctl::ComboBoxFlat:
        // Its outline reaches one pixel past the right edge.
        outline(1, 0, W + 1, H, m_colors.highlight);
        line(W - 1, 0, W - 1, H, m_colors.shadow);
        line(0, H - 1, W - 1, H - 1, m_colors.shadow);
        break;
    default: break;
    }
    if (m_ButtonType == zavctl::HyperlinkWhite)
        maskDisabledPicture(MaskWhite());
    else if (m_ButtonType != zavctl::ToolbarTabSelect)
        maskDisabledPicture(MaskDisabled());
}
