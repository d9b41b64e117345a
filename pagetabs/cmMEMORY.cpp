/*
 * Keeps an RGB image with its selected font, brush and text colour in one MemoryDC, draws text,
 * lines and boxes into it, and copies it out through a caller's QPainter. Create makes the
 * MemoryDC and Destroy drops it; while there is none, drawing and measuring quietly do nothing.
 * Colours are translated from OLE form as they come in, so the state holds only translated values.
 * A font must be selected again after Create, since the old one goes with the old MemoryDC.
 */
#include "cmMEMORY.h"

#include "OleColor.h"

#include <QFontMetrics>
#include <QPainter>

namespace pagetabs {

namespace {
constexpr qint32 kButtonFace = qint32(0x8000000F);
constexpr qint32 kWindowText = qint32(0x80000008);
// System colours such as 0x8000000F are negative as qint32 too, so "none" must be tested by
// equality with -1, not by sign.
constexpr qint32 kNone = -1;

// The width also picks the style: 0 gives a dotted pen of width 1, while 3 gives a solid pen of
// width 3.
Pen makePen(int width, qint32 oleColor)
{
    Pen pen;
    pen.style = width != 0 ? Pen::Solid : Pen::Dot;
    pen.width = width != 0 ? width : 1;
    pen.color = cmMEMORY::TranslateColor(oleColor);
    return pen;
}
} // namespace

cmMEMORY::cmMEMORY() : m_backColor(TranslateColor(kButtonFace)) {}

cmMEMORY::~cmMEMORY() { Destroy(); }

quint32 cmMEMORY::TranslateColor(qint32 oleColor)
{
    quint32 ref = 0;
    return OleTranslateColor(oleColor, ref) ? ref : 0xFFFFFFFFu;
}

// Pixels already drawn keep their colour; the new background shows only after the next Clear.
void cmMEMORY::setBackColor(qint32 LCOLOR) { m_backColor = TranslateColor(LCOLOR); }

void cmMEMORY::Create(int width, int height)
{
    // The old picture goes first, so a size that is refused below leaves 0 x 0 and no picture
    // rather than a stale one.
    Destroy();
    if (width <= 0 || height <= 0)
        return;
    QImage bitmap(width, height, QImage::Format_RGB32);
    if (bitmap.isNull()) // too large to hold
        return;
    m_dc = std::make_unique<MemoryDC>();
    m_dc->bitmap = std::move(bitmap);
    m_width = width;
    m_height = height;
    // A new QImage holds undefined pixels. Clear reads m_width and m_height, so they are set
    // before it.
    Clear();
}

void cmMEMORY::Destroy()
{
    RestoreBrush();
    m_dc.reset(); // with it the bitmap and any created font
    m_width = 0;
    m_height = 0;
}

void cmMEMORY::Clear()
{
    if (m_dc)
        FillRect(*m_dc, QRect(0, 0, m_width, m_height), m_backColor);
}

void cmMEMORY::Resize(int LWIDTH, int LHEIGHT)
{
    // Set ahead of Create, which clears the new picture with it. When the size is unchanged, the
    // old pixels and font stay and the caller has to clear.
    m_backColor = TranslateColor(kButtonFace);
    if (LWIDTH != m_width || LHEIGHT != m_height)
        Create(LWIDTH, LHEIGHT);
}

void cmMEMORY::SetFont(const QString &sFaceName, float nSize, bool bBold, bool bItalic,
                       bool bStrikeOut, bool bUnderline, qint16 iRotation)
{
    if (!m_dc)
        return;
    LogFont lf;
    lf.lfHeight = LogFontHeight(nSize, LogPixelsY());
    // Tenths of a degree must fit 16 bits; a rotation beyond that is left at 0.
    const int tenths = int(iRotation) * 10;
    // 3276 degrees gives 32760 and is kept; 3277 gives 32770 and is not.
    if (tenths >= -32768 && tenths <= 32767)
        lf.lfEscapement = lf.lfOrientation = tenths;
    lf.lfWeight = bBold ? 700 : 400;
    lf.lfItalic = bItalic ? 1 : 0;
    lf.lfUnderline = bUnderline ? 1 : 0;
    lf.lfStrikeOut = bStrikeOut ? 1 : 0;
    lf.lfCharSet = 1;                         // default character set
    lf.lfOutPrecision = iRotation != 0 ? 7 : 0; // outline fonts only when rotated
    lf.lfQuality = 2;
    lf.lfFaceName = sFaceName.toLatin1().left(31); // the name field holds 31 bytes and a zero
    m_dc->font = lf;
}

void cmMEMORY::SetSolidBrush(qint32 LCOLOR)
{
    RestoreBrush();
    if (m_dc)
        m_dc->brush = TranslateColor(LCOLOR);
}

void cmMEMORY::RestoreBrush()
{
    if (m_dc)
        m_dc->brush.reset();
}

int cmMEMORY::TextWidth(const QString &sText) const
{
    if (!m_dc || sText.isEmpty())
        return 0;
    // Measured for the bitmap as paint device, the same one DrawText paints on, so both work at
    // the same resolution.
    const QFontMetrics fm(SelectedFont(*m_dc), &m_dc->bitmap);
    return fm.boundingRect(QRect(0, 0, 0, 0), QtTextFlags(DT_CALCRECT), sText).width();
}

void cmMEMORY::DrawText(const QString &sText, int LLEFT, int LTOP, int LWIDTH, int LHEIGHT,
                        qint32 LFCOLOR, qint32 LBCOLOR, int lFlags)
{
    if (!m_dc)
        return;
    const QRect rect(LLEFT, LTOP, LWIDTH, LHEIGHT);
    if (LBCOLOR != kNone)
        FillRect(*m_dc, rect, TranslateColor(LBCOLOR));
    // Only the background mode is put back at the end; textColor keeps the colour of this call.
    const bool wasTransparent = m_dc->transparent;
    m_dc->transparent = true;
    m_dc->textColor = TranslateColor(LFCOLOR != kNone ? LFCOLOR : kWindowText);

    // DT_LEFT and DT_TOP are both 0, so they cannot be asked for alone: a plain 0 turns into the
    // centred default.
    const int flags = QtTextFlags(lFlags != 0 ? lFlags : (DT_CENTER | DT_VCENTER | DT_SINGLELINE));
    const QFont font = SelectedFont(*m_dc);
    QPainter p(&m_dc->bitmap);
    p.setFont(font);
    p.setPen(ColorFromRef(m_dc->textColor));
    // Without a selected font the text is drawn upright.
    const int escapement = m_dc->font ? m_dc->font->lfEscapement : 0;
    if (escapement == 0) {
        p.drawText(rect, flags, sText);
    } else {
        // Rotated text starts where the upright text would start and turns about that point.
        const QFontMetrics fm(font, &m_dc->bitmap);
        const QRect placed = fm.boundingRect(rect, flags, sText);
        // Drawing at a point does not clip to a rectangle by itself. The clip is set before the
        // painter is moved and turned, so it stays upright on rect.
        if (!(flags & Qt::TextDontClip))
            p.setClipRect(rect);
        // Text drawn at a point sits on its baseline, hence the ascent added to the top.
        p.translate(placed.left(), placed.top() + fm.ascent());
        // Escapement counts tenths of a degree counter-clockwise, Qt turns clockwise: 900 becomes
        // rotate(-90).
        p.rotate(-escapement / 10.0);
        // This overload would draw the & marks of mnemonics as characters, so they are taken out.
        p.drawText(QPoint(0, 0), QString(sText).remove(QLatin1Char('&')));
    }
    m_dc->transparent = wasTransparent;
}

void cmMEMORY::DrawLine(int lX1, int lY1, int lX2, int lY2, qint32 LCOLOR, int LWIDTH)
{
    if (m_dc)
        LineTo(*m_dc, makePen(LWIDTH, LCOLOR), QPoint(lX1, lY1), QPoint(lX2, lY2));
}

void cmMEMORY::DrawBox(int LLEFT, int LTOP, int LWIDTH, int LHEIGHT, qint16 LLINEWIDTH,
                       qint32 LFCOLOR, qint32 LBCOLOR)
{
    if (!m_dc)
        return;
    // The outline runs through Left + Width, one pixel past the fill: with LLEFT 10 and LWIDTH 5
    // the fill covers columns 10 to 14 and the right side is drawn at 15.
    const int right = LLEFT + LWIDTH;
    const int bottom = LTOP + LHEIGHT;
    if (LBCOLOR != kNone)
        FillRect(*m_dc, QRect(LLEFT, LTOP, LWIDTH, LHEIGHT), TranslateColor(LBCOLOR));
    if (LFCOLOR != kNone) {
        const Pen pen = makePen(LLINEWIDTH, LFCOLOR);
        const QPoint corners[] = {{LLEFT, LTOP}, {right, LTOP}, {right, bottom}, {LLEFT, bottom}};
        // A side leaves out its end point, which the next side draws as its start; the modulo
        // leads the fourth side back to the first corner.
        for (int i = 0; i < 4; ++i)
            LineTo(*m_dc, pen, corners[i], corners[(i + 1) % 4]);
    }
}

void cmMEMORY::BlitImage(QPainter *LDESTDC, int LLEFT, int LTOP, int &LWIDTH, int &LHEIGHT,
                         bool bStretch, int lOrgX, int lOrgY, bool bInvert)
{
    // The sizes are filled in before the checks below, so the caller gets them even when nothing
    // is copied; without a picture they stay 0.
    if (LWIDTH == 0)
        LWIDTH = m_width;
    if (LHEIGHT == 0)
        LHEIGHT = m_height;
    if (!m_dc || !LDESTDC || !LDESTDC->isActive())
        return;
    const QImage &src = m_dc->bitmap;
    LDESTDC->save();
    if ((LWIDTH != m_width || LHEIGHT != m_height) && bStretch) {
        LDESTDC->setBrushOrigin(0, 0);
        // Scaling without smoothing repeats or drops pixels and mixes no new colours.
        LDESTDC->setRenderHint(QPainter::SmoothPixmapTransform, false);
        LDESTDC->drawImage(QRect(LLEFT, LTOP, LWIDTH, LHEIGHT), src,
                           QRect(lOrgX, lOrgY, m_width, m_height));
    } else {
        // XOR undoes itself: copying the same pixels to the same place again brings the
        // destination back.
        if (bInvert)
            LDESTDC->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        LDESTDC->drawImage(QPoint(LLEFT, LTOP), src, QRect(lOrgX, lOrgY, LWIDTH, LHEIGHT));
    }
    LDESTDC->restore();
}

} // namespace pagetabs
