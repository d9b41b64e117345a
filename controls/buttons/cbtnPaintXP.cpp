// The three XP looks of cbtn: their colours come from fixed seeds and the system colours of
// the moment, not from the button's face colour.
#include "cbtn.h"

using namespace zavctl;
using namespace zavctl::ButtonDraw;

namespace {
constexpr OLE_COLOR XPBorder = 0x733C00;
constexpr OLE_COLOR XPCorner = 0x7B4D10;
constexpr OLE_COLOR NormalSeed = 0xE3D7D6;
constexpr OLE_COLOR HotSeed = 0xE9E5E3;

// Fixes ShiftColor's third argument at true for the shades below; the face gradient in drawXP
// calls ShiftColor itself because it passes its hot flag there.
OLE_COLOR shift(OLE_COLOR c, int n) { return ShiftColor(c, n, true); }
} // namespace

// Each side starts two pixels in from the corner, so the corner pixels keep their earlier colour
// until innerCorners or cornerSet sets them. Run it after the face fill, which would cover it.
void cbtn::xpEdge(OLE_COLOR c)
{
    const int W = m_geo.width, H = m_geo.height;
    line(2, 0, W - 2, 0, c);
    line(2, H - 1, W - 2, H - 1, c);
    line(0, 2, 0, H - 2, c);
    line(W - 1, 2, W - 1, H - 2, c);
}

// Colours just the diagonal pixel inside each corner: at 80 x 22 these are (1,1), (1,20), (78,1)
// and (78,20). The three outer pixels of the corner are left alone.
void cbtn::innerCorners(OLE_COLOR c)
{
    const int W = m_geo.width, H = m_geo.height;
    pixel(1, 1, c);
    pixel(1, H - 2, c);
    pixel(W - 2, 1, c);
    pixel(W - 2, H - 2, c);
}

// Fills a 2 x 2 block at each corner: the three outer pixels take a, and the inner diagonal one,
// the same pixel innerCorners sets, takes b.
void cbtn::cornerSet(OLE_COLOR a, OLE_COLOR b)
{
    const int W = m_geo.width, H = m_geo.height;
    pixel(0, 0, a), pixel(0, 1, a), pixel(1, 1, b), pixel(1, 0, a);
    pixel(0, H - 1, a), pixel(0, H - 2, a), pixel(1, H - 2, b), pixel(1, H - 1, a);
    pixel(W - 1, 0, a), pixel(W - 2, 0, a), pixel(W - 2, 1, b), pixel(W - 1, 1, a);
    pixel(W - 1, H - 1, a), pixel(W - 1, H - 2, a), pixel(W - 2, H - 2, b), pixel(W - 2, H - 1, a);
}

// State 0 is the resting look, 1 the hot one and 2 the pressed one. In each look the face is
// filled before the caption and edges are drawn, and the picture is placed last, after the focus
// mark.
void cbtn::drawXP(int state)
{
    const int W = m_geo.width, H = m_geo.height;
    const OLE_COLOR sysFace = GetSysColor(COLOR_BTNFACE);
    const bool focused = blnFOCUS && m_FocusRect;
    // Both halves need m_FocusRect, so with it off neither a default nor a focused button gets the
    // blue frame.
    const bool defaultOrFocused = (m_displayAsDefault && m_FocusRect) || focused;
    auto inkCaption = [&](OLE_COLOR c) {
        m_surfaceText = c;
        caption(false);
    };

    if (m_ButtonType == zavctl::WindowsXP) {
        if (state == 0 || state == 1) {
            const bool hot = state == 1;
            const OLE_COLOR base = hot ? shift(HotSeed, 33) : shift(NormalSeed, 52);
            // Integer division: a 22-pixel face darkens by 2 a row, reaching -42 at row 21, while
            // one taller than 45 gets a step of 0 and one flat shade.
            const int step = 45 / H;
            for (int i = 1; i <= H; ++i)
                line(0, i, W, i, ShiftColor(base, -step * i, hot));
            inkCaption(m_colors.text);
            xpEdge(XPBorder);
            innerCorners(hot ? XPCorner : shift(GetSysColor(COLOR_BTNSHADOW), -30));
            if (hot) {
                // The outline comes first, since the line along y = 2 starts on its corner and
                // must replace its colour there. Hot is tested before default or focus, so this
                // orange frame wins when both apply.
                outline(1, 2, W - 1, H - 2, 0x30B2F8);
                line(2, H - 2, W - 2, H - 2, 0x30B2F8);
                line(2, 1, W - 2, 1, 0x95C5FC);
                line(1, 2, W - 1, 2, 0x96BEED);
                line(2, 3, 2, H - 3, 0x8BB8EB);
                line(W - 3, 3, W - 3, H - 3, 0x30B2F8);
            } else if (defaultOrFocused) {
                outline(1, 2, W - 1, H - 2, 0xE7AE8C);
                line(2, H - 2, W - 2, H - 2, 0xEF826B);
                line(2, 1, W - 2, 1, 0xFFE7CE);
                line(1, 2, W - 1, 2, 0xF7D7BD);
                line(2, 3, 2, H - 3, 0xF0D1B5);
                line(W - 3, 3, W - 3, H - 3, 0xF0D1B5);
            } else {
                line(2, 1, W - 2, 1, shift(base, 16));
                line(1, 2, W - 2, 2, shift(base, 10));
                line(2, 3, 2, H - 3, shift(base, -5));
            }
            maskPicture(MaskXP());
        } else {
            fill(0, 0, W, H, shift(shift(sysFace, 33), -28));
            inkCaption(m_colors.text);
            xpEdge(XPBorder);
            innerCorners(XPCorner);
            maskPicture(MaskXPPressed());
        }
        focusDraw(FocusKind::XP);
        placePicture(4, 4);
    } else if (m_ButtonType == zavctl::WindowsXPPressed) {
        // The face is shaded in two steps: resting +20 then -20, hot +24 then +24, pressed +24
        // then -30. The edge and corners start from the same base, so changing it moves them too.
        const OLE_COLOR base = shift(sysFace, state == 0 ? 20 : 24);
        fill(0, 0, W, H, shift(base, state == 0 ? -20 : state == 1 ? 24 : -30));
        inkCaption(state == 2 ? White : m_colors.text);
        xpEdge(shift(base, -84));
        cornerSet(shift(base, -24), shift(base, -72));
        maskPicture(state == 0 ? MaskXPFace() : state == 1 ? MaskXPHot() : MaskXPFaceDark());
        if (state == 2) {
            focusDraw(FocusKind::XPPressed);
            placePicture(5, 5);
        } else {
            focusDraw(FocusKind::XP);
            placePicture(4, 4);
        }
    } else if (m_ButtonType == zavctl::WindowsXPToolbar) {
        const OLE_COLOR corner = shift(shift(sysFace, 24), -24);
        if (state == 0) {
            maskPicture(MaskFace());
            fill(0, 0, W, H, sysFace);
            inkCaption(m_colors.text);
            focusDraw(FocusKind::XP);
            placePicture(4, 4);
        } else if (state == 1) {
            maskPicture(MaskXPToolbar());
            const OLE_COLOR base = shift(White, 33);
            fill(0, 0, W, H, shift(base, -7));
            inkCaption(m_colors.text);
            xpEdge(shift(base, -48));
            // A soft shadow deepens towards the bottom and right edges: -10, -20, -40, on rows 18,
            // 19 and 20 of a 22-pixel button. The columns come second and win where they cross the
            // rows; cornerSet then recolours the corner pixels.
            line(1, H - 4, W - 2, H - 4, shift(base, -10));
            line(1, H - 3, W - 2, H - 3, shift(base, -20));
            line(1, H - 2, W - 2, H - 2, shift(base, -40));
            line(W - 4, 2, W - 4, H - 2, shift(base, -10));
            line(W - 3, 2, W - 3, H - 2, shift(base, -20));
            line(W - 2, 2, W - 2, H - 2, shift(base, -40));
            cornerSet(corner, corner);
            focusDraw(FocusKind::XP);
            placePicture(4, 4);
        } else {
            maskPicture(MaskXPPressed());
            const OLE_COLOR base = shift(sysFace, 33);
            fill(0, 0, W, H, shift(base, -28));
            inkCaption(White);
            xpEdge(shift(base, -84));
            cornerSet(corner, shift(shift(sysFace, 24), -72));
            focusDraw(FocusKind::XPToolbar);
            placePicture(5, 4);
        }
    }
}

void cbtn::drawXPDisabled()
{
    const int W = m_geo.width, H = m_geo.height;
    const OLE_COLOR light = GetSysColor(COLOR_3DLIGHT);
    if (m_ButtonType == zavctl::WindowsXPToolbar) {
        // The toolbar look fills nothing and draws no edge here, so its embossed caption goes over
        // the surface as it stands.
        maskDisabledPicture(MaskDisabled());
        embossedCaption();
        return;
    }
    const bool xp = m_ButtonType == zavctl::WindowsXP;
    const OLE_COLOR base = shift(shift(light, 44), xp ? 20 : 24);
    if (xp)
        fill(1, 1, W - 1, H - 1, shift(base, -8));
    else
        fill(0, 0, W, H, shift(base, -24));
    m_surfaceText = shift(base, -104);
    caption(false);
    xpEdge(shift(base, -52));
    innerCorners(shift(base, -72));
    maskDisabledPicture(MaskDisabled());
}
