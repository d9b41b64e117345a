/*
 * Fills a picture box with a two-colour gradient by sweeping a one-pixel line across it and
 * changing the colour at each position. Draw checks the box and opens a painter on its image;
 * GradientPaint turns the line to suit the stored angle, gathers the end points of its positions
 * and gets the colours from BlendColors. Angle and colours are read at paint time, so they have to
 * be set before Draw.
 */
#include "clsPICGRDNT.h"

#include "startup/PictureBox.h"
#include "startup/modNUMBERS.h"
#include "startup/modSYSCOLORS.h"

#include <QPainter>
#include <QPen>
#include <QPoint>
#include <algorithm>
#include <cmath>

using modNUMBERS::RoundEven;

void clsPICGRDNT::setAngle(float fData)
{
    const double a = fData;
    m_angle = float(a - 360.0 * std::floor(a / 360.0));
}

void clsPICGRDNT::setColor1(qint32 lData) { m_color1 = modSYSCOLORS::ResolveColor(lData); }
void clsPICGRDNT::setColor2(qint32 lData) { m_color2 = modSYSCOLORS::ResolveColor(lData); }

double clsPICGRDNT::DivideSafe(double a, double b) { return b == 0 ? 0 : a / b; }

// The end colours are stored as given; those between are start + i * (difference / lSteps) for
// each channel. Red from 0 to 100 in 4 steps gives 0, 25, 50, 100. Fewer than 2 steps count as 2,
// as both end entries must exist.
qint32 clsPICGRDNT::BlendColors(qint32 lColor1, qint32 lColor2, qint32 lSteps, QVector<qint32> &laRetColors)
{
    if (lSteps < 2)
        lSteps = 2;
    const qint32 r1 = lColor1 & 255, g1 = (lColor1 & 0xFF00) / 256, b1 = (lColor1 & 0xFF0000) / 65536;
    const qint32 r2 = lColor2 & 255, g2 = (lColor2 & 0xFF00) / 256, b2 = (lColor2 & 0xFF0000) / 65536;
    const float ri = float(DivideSafe(r2 - r1, lSteps));
    const float gi = float(DivideSafe(g2 - g1, lSteps));
    const float bi = float(DivideSafe(b2 - b1, lSteps));
    laRetColors = QVector<qint32>(lSteps);
    laRetColors[0] = lColor1;
    laRetColors[lSteps - 1] = lColor2;
    for (qint32 i = 1; i <= lSteps - 2; ++i) {
        const auto step = [i](qint32 base, float inc) { return qint32(RoundEven(float(base + i * inc))); };
        laRetColors[i] = step(r1, ri) + 256 * step(g1, gi) + 65536 * step(b1, bi);
    }
    return lSteps;
}

// y grows downwards, so a positive angle in degrees turns counter-clockwise on the screen: a point
// right of the centre turned by 90 ends straight above it.
void clsPICGRDNT::PointRotate(const PointSng &centre, PointSng &pt, float a)
{
    const float theta = float(a * 0.017453292519943278);
    const float dx = pt.x - centre.x;
    const float dy = pt.y - centre.y;
    pt.x = float(centre.x + dx * std::cos(theta) + dy * std::sin(theta));
    pt.y = float(centre.y - (dx * std::sin(theta) - dy * std::cos(theta)));
}

qint32 clsPICGRDNT::GradientPaint(QPainter &dc, qint32 w, qint32 h)
{
    const PointSng c{float(std::floor(w / 2.0)), float(std::floor(h / 2.0))};
    const double m = std::max(w, h);
    // Half the diagonal of a square on the longer side, plus 1, lets the line span the box at any
    // angle: about 71.7 for 100 x 50.
    const float r = float((std::sqrt(m * m + m * m) + 2) / 2);
    PointSng p0{c.x - r, c.y};
    PointSng p1{c.x + r, c.y};
    const double turn = m_angle + 90.0;
    const float rot = float(turn - 360.0 * std::floor(turn / 360.0));
    PointRotate(c, p0, rot);
    PointRotate(c, p1, rot);
    const float dx = std::fabs(p0.x - p1.x);
    const float dy = std::fabs(p0.y - p1.y);
    const bool steep = dy >= dx;

    float ox = 0, oy = 0;
    int sx = 0, sy = 0;
    const float a = m_angle;
    const float maxX = std::max(p0.x, p1.x), minX = std::min(p0.x, p1.x);
    const float maxY = std::max(p0.y, p1.y), minY = std::min(p0.y, p1.y);
    // A steep line sweeps sideways, a flatter one up or down, starting at the edge the sweep comes
    // from: angle 0 gives an upright line at x = 0 that moves right.
    if (steep) {
        if (a >= 90 && a <= 270) { // the first matching row wins: 90 belongs to the first
            if (a > 90) {
                ox = w - minX;
                sx = -1;
            } else {
                ox = -maxX;
                sx = 1;
            }
        } else {
            ox = -maxX;
            sx = 1;
        }
    } else {
        if (a <= 180) {
            oy = h - minY;
            sy = -1;
        } else {
            oy = -maxY;
            sy = 1;
        }
    }

    QVector<QPoint> pts;
    pts.reserve(1000);
    pts.append(QPoint(int(RoundEven(ox + p0.x)), int(RoundEven(oy + p0.y))));
    pts.append(QPoint(int(RoundEven(ox + p1.x)), int(RoundEven(oy + p1.y))));
    auto beyond = [&](const QPoint &p) {
        if (sx > 0)
            return p.x() > w;
        if (sx < 0)
            return p.x() < 0;
        if (sy > 0)
            return p.y() > h;
        return p.y() < 0;
    };
    do {
        if (pts.size() % 1000 == 0)
            pts.reserve(pts.size() + 1000);
        // Even and odd entries are the two ends of a line, so the point two back is the same end
        // one step earlier. One point is added per pass, so the count can be odd; the drawing loop
        // takes whole pairs.
        pts.append(pts[pts.size() - 2] + QPoint(sx, sy));
    } while (!(beyond(pts[pts.size() - 1]) && beyond(pts[pts.size() - 2])));

    const qint32 n = qint32(pts.size());
    QVector<qint32> colours;
    BlendColors(m_color1, m_color2, qint32(RoundEven(n / 2.0)), colours);
    dc.setRenderHint(QPainter::Antialiasing, false);
    qint32 i = 0;
    for (; i <= n - 2; i += 2) {
        const qint32 v = colours.value(i / 2, m_color2);
        dc.setPen(QPen(QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF), 1));
        dc.drawLine(pts[i], pts[i + 1]);
    }
    return i;
}

bool clsPICGRDNT::Draw(QWidget *picObj)
{
    auto *box = qobject_cast<PictureBox *>(picObj);
    if (!box)
        return false;
    const bool wasEnabled = box->updatesEnabled();
    box->setUpdatesEnabled(false);
    bool result = false;
    const qint32 w = box->width(), h = box->height();
    if (w > 1 && h > 1) {
        // The painter's block ends before updates are switched back on, so the box repaints from a
        // finished image.
        QPainter dc(&box->Image());
        result = GradientPaint(dc, w, h) > 0;
    }
    box->setUpdatesEnabled(wasEnabled);
    return result;
}
