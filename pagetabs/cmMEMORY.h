#pragma once
// The tab strip's off-screen picture: the strip draws a whole frame here and then copies it to
// its host in one piece, so the host never shows a half-drawn strip. The surface owns the
// bitmap and every font and brush it creates. Private to the page-tab library.
//
// Colour arguments are OLE colours (see OleColor.h); -1 where a member allows it means "none".
#include "MemoryDC.h"

#include <QString>
#include <memory>

class QPainter;

namespace pagetabs {

class cmMEMORY
{
public:
    // No picture yet (0 x 0); the background colour is the button face.
    cmMEMORY();
    ~cmMEMORY();
    cmMEMORY(const cmMEMORY &) = delete;
    cmMEMORY &operator=(const cmMEMORY &) = delete;

    // The background as translated when it was set, which Clear fills with.
    quint32 BackColor() const { return m_backColor; }
    void setBackColor(qint32 LCOLOR);

    // Copies the picture into LDESTDC. A width or height of 0 means the surface's own, and is
    // written back. Another size with bStretch scales (always a plain copy); else lWidth x
    // lHeight pixels from (lOrgX, lOrgY) are copied one to one, XOR-ed onto the destination
    // when bInvert.
    void BlitImage(QPainter *LDESTDC, int LLEFT, int LTOP, int &LWIDTH, int &LHEIGHT,
                   bool bStretch = false, int lOrgX = 0, int lOrgY = 0, bool bInvert = false);
    // A line whose end point is not drawn; LWIDTH 0 gives a dotted one-pixel line.
    void DrawLine(int lX1, int lY1, int lX2, int lY2, qint32 LCOLOR, int LWIDTH);
    // Text in the rectangle, in the window text colour when LFCOLOR is -1, over a fill of
    // LBCOLOR unless it is -1. lFlags 0 centres one line both ways.
    void DrawText(const QString &sText, int LLEFT, int LTOP, int LWIDTH, int LHEIGHT,
                  qint32 LFCOLOR, qint32 LBCOLOR, int lFlags);
    // The device context, null while there is no picture.
    MemoryDC *hdc() const { return m_dc.get(); }
    // Background back to the button face; a new picture only when the size differs.
    void Resize(int LWIDTH, int LHEIGHT);
    // Puts the DC's own brush back.
    void RestoreBrush();
    // Creates a font (nSize in points, iRotation in degrees) and selects it.
    void SetFont(const QString &sFaceName, float nSize, bool bBold, bool bItalic,
                 bool bStrikeOut, bool bUnderline, qint16 iRotation);
    // Creates a solid brush and selects it.
    void SetSolidBrush(qint32 LCOLOR);
    // The width of the text's longest line in the selected font, in pixels.
    int TextWidth(const QString &sText) const;
    // A rectangle filled in LBCOLOR and/or outlined in LFCOLOR (-1: leave out); line width 0
    // gives a dotted outline.
    void DrawBox(int LLEFT, int LTOP, int LWIDTH, int LHEIGHT, qint16 LLINEWIDTH,
                 qint32 LFCOLOR, qint32 LBCOLOR);

    // For the strip.
    // A fresh picture of that size, cleared; none when it cannot be made.
    void Create(int width, int height);
    // Releases the picture, fonts and brush; the size becomes 0 x 0.
    void Destroy();
    // Fills the whole picture with the background colour.
    void Clear();
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // The COLORREF of an OLE colour, 0xFFFFFFFF when it names no colour.
    static quint32 TranslateColor(qint32 oleColor);

private:
    quint32 m_backColor;
    std::unique_ptr<MemoryDC> m_dc;
    int m_width = 0;
    int m_height = 0;
};

} // namespace pagetabs
