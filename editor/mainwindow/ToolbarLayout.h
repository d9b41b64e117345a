#pragma once
// The toolbar band geometry of the main window as plain arithmetic in twips, so it can be
// checked without widgets. m is the toolbar offset unit from the screen metrics.

namespace ToolbarLayout {

// Round to the nearest whole number, a half to the even neighbour.
long RoundEven(double v);

struct Heights {
    long h = 0;             // button height + m * 5.3, rounded
    long toolbar = 0;       // height of both toolbars: h + 300
    long pictureBox = 0;    // height of both picture boxes: h - m
};
Heights BandHeights(double standardButtonHeight, double m);

struct Tops {
    bool setStandard = false, setFormat = false;
    long standard = 0, format = 0;
};
// Tops of the two toolbar bands for the visibility of each; a hidden band keeps its top.
Tops BandTops(bool standardVisible, bool formatVisible);

struct Swatch {
    double left = 0, width = 0, top = 0;
};
// The text colour strip under the Font Color button.
Swatch TextSwatch(double buttonLeft, double buttonWidth, double toolbarButtonHeight, double swatchHeight, double m);
// The top of a swatch strip on the format toolbar.
double SwatchTop(double toolbarButtonHeight, double swatchHeight, double m);

} // namespace ToolbarLayout
