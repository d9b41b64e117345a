#pragma once
// The face of the colour drop-down button: the persistent image of its surface, the picture
// holders and the swatch shapes, with the drawing primitives, the recolouring picture faces and
// the looks of the fourteen face styles. The control decides when to paint (skip test, events);
// this class only draws, so a test can render every look without a window.
#include <QFont>
#include <QImage>
#include <QString>

namespace zavddp {

struct FaceRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A rectangle shape placed on the face, in pixels. A negative height is refused.
struct FaceShape {
    int Left = 0;
    int Top = 0;
    int Width = 16;
    int Height = 16;
    bool Visible = false;
    void setHeight(int h)
    {
        if (h >= 0)
            Height = h;
    }
};

// A picture box: its stored picture and the image shown over it.
struct PictureBox {
    QImage picture;
    QImage image;
    int Left = 3;
    int Top = 3;
    int Width = 0;  // the box's own size in pixels
    int Height = 0;
    bool Visible = false;
    bool hasPicture() const { return !picture.isNull(); }
    void clear() { image = picture; }
};

class cbtnddpFace
{
public:
    cbtnddpFace();

    // Sizes the surface (W x H pixels); the image is kept when the size is unchanged.
    void resize(int width, int height);
    // The face as the screen shows it: the surface, the swatch shapes, then the picture holders.
    QImage composite() const;

    // Primitives; colours may be system colour references, translated for drawing.
    void LineDraw(int x1, int y1, int x2, int y2, int colour);
    void BoxDraw(int left, int top, int width, int height, int colour, bool frame);
    void PixelDraw(int x, int y, int colour);
    void FocusRectDraw();
    void FocusRectDrawPressed();
    void FocusRectDrawShifted();

    // Picture faces: recolour a box's image from its stored picture.
    void PictureFaceNormal(PictureBox &box);
    void PictureFaceWhite(PictureBox &box);
    void PictureFaceDisabled(PictureBox &box);
    void PictureFaceDisabledInit(PictureBox &box);
    void PictureFacePressedXP(PictureBox &box);
    void PictureFaceToolbarXP(PictureBox &box);
    void PictureFaceLightXP(PictureBox &box);
    void PictureFaceXP(PictureBox &box);
    void PictureFaceToolbarHotXP(PictureBox &box);
    void PictureFaceDisabledXP(PictureBox &box);

    // The looks: clear the surface and fill it (frame step 5), an enabled look for state 0, 1
    // or 2, the disabled look, and the tail that places the shapes of a disabled face.
    void ClearAndFill();
    void DrawLook(int state);
    void DrawDisabledLook();
    void DisabledTail();
    // The caption in the rest rectangle, in the current text colour.
    void CaptionAtRest() { caption(rctCAPTION); }

    // Inputs, set by the control before a paint.
    int W = 0, H = 0;
    int ButtonType = 1;
    bool Enabled = true;
    bool FocusRect = true;
    bool PictureVisible = false;
    bool blnHASFOCUS = false;  // already combined with FocusRect
    bool DisplayAsDefault = false;
    int BackColor = int(0x8000000Fu);
    bool BackColorCUSTOM = false;
    QString Caption;
    QFont font;

    // The colour set and the working colours.
    int lngFACECOLOR = 0, lngTEXTCOLOR = 0, lngHIGHLIGHTCOLOR = 0, lngLIGHTCOLOR = 0;
    int lngSHADOWCOLOR = 0, lngDARKSHADOWCOLOR = 0, lngFRAMECOLOR = 0, lngXPCOLOR = 0;
    int lngKEYCOLOR1 = 0, lngKEYCOLOR2 = 0, lngNEWCOLOR1 = 0, lngNEWCOLOR2 = 0;
    int surfaceBackColor = 0;  // the colour a clear leaves
    int textColor = 0;         // the device context's text colour

    FaceRect rctFOCUS, rctPICFOCUS, rctPICFOCUSPRESSED, rctPICFOCUSSHIFTED, rctCAPTION, rctCAPTIONPRESSED;

    QImage surface;
    PictureBox picBOX, picBOXdis;
    FaceShape framDISBOX;
    int framDISBOXBackColor = 0;
    FaceShape shpCOLOR, shpDISABLED, shpDISABLEDHL;
    int shpCOLORFill = 0;

private:
    void recolour(PictureBox &box, bool twoKeys, bool translate = true);
    void drawFocusOn(QImage &img, const FaceRect &r);
    void focusWith(const FaceRect &pic);
    void caption(const FaceRect &r);
    void captionIn(const FaceRect &r, int colour);
    void embossedCaption();
    void clear();
    int sysFace() const;
    int bright(int colour) const;

    // Shared border recipes.
    void buttonRaised(bool lightAlways);
    void defaultRaised();
    void buttonSunken();
    void defaultSunken();
    void flatRaised();
    void flatSunken();
    void comboRaised(bool firstAlways);
    void comboSunken();
    void comboFlat();
    void linkBackdrop();
    void xpBorder(int colour);
    void xpCorners(int outer, int innerTopLeft, int inner);

    void opening(bool pressed);
    // Places picBOX and shpCOLOR: without a picture at (nl, nt) with height H - nsub; with one
    // picBOX at (pl, pt) and shpCOLOR at (sl, st) with height H - psub (a first height when
    // firstHeight is not negative).
    void swatch(int nl, int nt, int nsub, int pl, int pt, int sl, int firstHeight, int st, int psub);
    void layoutRest() { swatch(6, 6, 12, 3, 3, 4, 5, 14, 19); }
    void layoutPushed() { swatch(7, 7, 12, 4, 4, 5, 5, 15, 19); }
    void layoutPushedRight() { swatch(7, 6, 10, 4, 3, 5, 5, 14, 19); }
    void layoutChecked() { swatch(6, 6, 12, 4, 4, 5, 5, 15, 20); }

    void look1to7(int state);
    void look8to14(int state);
    void style11(int state);
    void style13(int state);
    void style14(int state);
};

} // namespace zavddp
