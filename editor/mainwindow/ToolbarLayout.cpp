/*
 * Computes band heights, band tops and swatch places from the numbers passed in, keeping no state.
 */
#include "ToolbarLayout.h"

#include <cmath>

namespace ToolbarLayout {

long RoundEven(double v)
{
    return long(std::nearbyint(v)); // the default rounding mode rounds a half to even
}

Heights BandHeights(double standardButtonHeight, double m)
{
    Heights r;
    // With a button height of 330 and m = 10: h = 330 + 53 = 383, toolbar = 683, pictureBox = 373.
    r.h = RoundEven(standardButtonHeight + m * 5.3);
    r.toolbar = r.h + 300;
    r.pictureBox = RoundEven(r.h - m);
    return r;
}

Tops BandTops(bool standardVisible, bool formatVisible)
{
    Tops t;
    if (standardVisible) {
        t.setStandard = true;
        t.standard = 0;
    }
    if (formatVisible) {
        t.setFormat = true;
        t.format = standardVisible ? 390 : 0;
    }
    return t;
}

double SwatchTop(double toolbarButtonHeight, double swatchHeight, double m)
{
    return toolbarButtonHeight - swatchHeight - m;
}

Swatch TextSwatch(double buttonLeft, double buttonWidth, double toolbarButtonHeight, double swatchHeight, double m)
{
    Swatch s;
    s.left = buttonLeft + m + m / 2;
    // The margins are 1.5 m on the left and 2.5 m on the right, so the width is buttonWidth - 4 m.
    s.width = buttonWidth - (s.left - buttonLeft) - (m / 2 + 2 * m);
    s.top = SwatchTop(toolbarButtonHeight, swatchHeight, m);
    return s;
}

} // namespace ToolbarLayout
