/*
 * Reproduces a few GDI drawing calls on a QImage, partly with QPainter and partly pixel by pixel.
 * The functions keep no state: bitmap, font, brush, pen and background mode come from the MemoryDC
 * passed in, and the drawing functions do nothing while its bitmap is null. PolyPolygon fills
 * through QPainter and outlines through LineTo.
 */
#include "MemoryDC.h"

#include "OleColor.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <cmath>
#include <cstdlib>

namespace pagetabs {

int LogFontHeight(float nSize, int logPixelsY)
{
    // 8.25 points at 96 dpi give -792 / 72 = -11; 9 points at 100 dpi give -12.5, which becomes
    // -12.
    return int(std::nearbyint(-(double(nSize) * logPixelsY) / 72.0));
}

int LogPixelsY()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    const int dpi = s ? int(std::lrint(s->logicalDotsPerInchY())) : 96;
    return dpi > 0 ? dpi : 96;
}

QFont SelectedFont(const MemoryDC &dc)
{
    QFont f = QGuiApplication::font();
    if (!dc.font)
        return f;
    const LogFont &lf = *dc.font;
    f.setFamily(QString::fromLatin1(lf.lfFaceName));
    if (lf.lfHeight < 0) {
        f.setPixelSize(-lf.lfHeight);
    } else if (lf.lfHeight > 0) {
        // A cell height: scale the character height so that the line fits the cell.
        f.setPixelSize(lf.lfHeight);
        // If a font set to 20 pixels measures 24 high, it is set to 20 * 20 / 24 = 16.
        const int cell = QFontMetrics(f, &dc.bitmap).height();
        if (cell > 0)
            f.setPixelSize(qMax(1, lf.lfHeight * lf.lfHeight / cell));
    }
    f.setWeight(lf.lfWeight > 0 ? QFont::Weight(qBound(1, lf.lfWeight, 1000)) : QFont::Normal);
    f.setItalic(lf.lfItalic != 0);
    f.setUnderline(lf.lfUnderline != 0);
    f.setStrikeOut(lf.lfStrikeOut != 0);
    return f;
}

int QtTextFlags(int dtFormat)
{
    int f = 0;
    if (dtFormat & DT_CENTER)
        f |= Qt::AlignHCenter;
    else if (dtFormat & DT_RIGHT)
        f |= Qt::AlignRight;
    else
        f |= Qt::AlignLeft;
    if (dtFormat & DT_SINGLELINE) {
        f |= Qt::TextSingleLine;
        if (dtFormat & DT_VCENTER)
            f |= Qt::AlignVCenter;
        else if (dtFormat & DT_BOTTOM)
            f |= Qt::AlignBottom;
        else
            f |= Qt::AlignTop;
    } else {
        f |= Qt::AlignTop;
    }
    if (dtFormat & DT_WORDBREAK)
        f |= Qt::TextWordWrap;
    if (dtFormat & DT_EXPANDTABS)
        f |= Qt::TextExpandTabs;
    if (dtFormat & DT_NOCLIP)
        f |= Qt::TextDontClip;
    if (!(dtFormat & DT_NOPREFIX))
        f |= Qt::TextShowMnemonic;
    return f;
}

void LineTo(MemoryDC &dc, const Pen &pen, QPoint from, QPoint to)
{
    QImage &img = dc.bitmap;
    if (img.isNull())
        return;
    if (pen.style == Pen::Solid && pen.width > 1) {
        // A wide pen is geometric: round ends that cover both end points.
        QPainter p(&img);
        p.setPen(QPen(ColorFromRef(pen.color), pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(from, to);
        return;
    }
    const QRgb ink = ColorFromRef(pen.color).rgb();
    const QRgb gap = ColorFromRef(dc.bkColor).rgb();
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    // One pixel is set per step along the longer axis: (0,0) to (4,2) draws (0,0), (1,1), (2,1)
    // and (3,2). Equal end points give no steps, so nothing is drawn and nothing is divided by
    // zero.
    const int steps = std::max(std::abs(dx), std::abs(dy));
    for (int i = 0; i < steps; ++i) {
        const int x = from.x() + int(std::floor(double(dx) * i / steps + 0.5));
        const int y = from.y() + int(std::floor(double(dy) * i / steps + 0.5));
        if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
            continue;
        // The pattern starts afresh with each call, so each dotted edge of a polygon begins with
        // ink.
        const bool on = pen.style == Pen::Solid || (i / 3) % 2 == 0; // dots of three pixels
        if (on)
            img.setPixel(x, y, ink);
        else if (!dc.transparent)
            img.setPixel(x, y, gap);
    }
}

void FillRect(MemoryDC &dc, const QRect &rect, quint32 colorRef)
{
    if (dc.bitmap.isNull())
        return;
    QPainter p(&dc.bitmap);
    p.fillRect(rect, ColorFromRef(colorRef));
}

void PolyPolygon(MemoryDC &dc, const QList<QPolygon> &polygons)
{
    if (dc.bitmap.isNull())
        return;
    {
        // This painter must end before the outlines, since LineTo opens its own on the same image
        // for wide pens.
        QPainter p(&dc.bitmap);
        p.setPen(Qt::NoPen);
        p.setBrush(ColorFromRef(dc.brush.value_or(0xFFFFFF)));
        for (const QPolygon &poly : polygons)
            p.drawPolygon(poly, Qt::OddEvenFill);
    }
    for (const QPolygon &poly : polygons) {
        // The remainder joins the last point to the first. With a one-pixel pen each edge leaves
        // out its end point, which the next edge draws as its start.
        for (int i = 0; i < poly.size(); ++i)
            LineTo(dc, dc.pen, poly[i], poly[(i + 1) % poly.size()]);
    }
}

} // namespace pagetabs
