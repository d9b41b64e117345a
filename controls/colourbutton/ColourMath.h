#pragma once
// Colour arithmetic of the colour drop-down button over the library's shared colour routines.
// The button computes with colours as signed 32-bit values (a system colour reference is a
// negative number), so these forward with that type.
#include "controls/buttons/ButtonDraw.h"

#include <QChar>
#include <QColor>
#include <QString>

namespace zavddp {

using zavctl::COLOR_3DDKSHADOW;
using zavctl::COLOR_3DLIGHT;
using zavctl::COLOR_BTNFACE;
using zavctl::COLOR_BTNHIGHLIGHT;
using zavctl::COLOR_BTNSHADOW;
using zavctl::COLOR_BTNTEXT;
using zavctl::COLOR_WINDOW;
using zavctl::COLOR_WINDOWFRAME;

// step added to red and green, and to blue, or with scaled (blue x step) / 192; clamped.
inline int ShiftColor(int colour, int step, bool scaled = true)
{
    return int(zavctl::ShiftColor(zavctl::OLE_COLOR(colour), step, scaled));
}
inline int BrightenColor(int colour, int step) { return int(zavctl::ColorBrighten(zavctl::OLE_COLOR(colour), step)); }
// The shade as decimal text; a system colour reference comes out black, "0".
inline QString ColorShade(int colour, int step) { return zavctl::ColorText(zavctl::OLE_COLOR(colour), step); }
inline int SysColor(int index) { return int(zavctl::GetSysColor(index)); }
// RGB of an OLE colour; -1 when it names no colour.
inline int TranslateColor(int colour) { return int(zavctl::TranslateColor(zavctl::OLE_COLOR(colour))); }
constexpr int SysRef(int index) { return int(zavctl::SystemColor(index)); }

inline int fromQColor(const QColor &c) { return int(zavctl::FromQColor(c)); }
inline QColor toQColor(int rgb) { return zavctl::ToQColor(zavctl::OLE_COLOR(rgb)); }
// A colour for drawing: system colour references translated, an untranslatable one black.
inline QColor drawColor(int colour)
{
    const int t = TranslateColor(colour);
    return toQColor(t < 0 ? 0 : t);
}

} // namespace zavddp
