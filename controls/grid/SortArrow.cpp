/*
 * Paints a small triangle of four horizontal lines: the draw methods store them in m_lines and
 * request a repaint, and paintEvent converts them to pixels.
 */
#include "SortArrow.h"

#include "controls/buttons/ButtonDraw.h"
#include "platform/shell/Twips.h"

#include <QPainter>

namespace zavgrid {

SortArrow::SortArrow(QWidget *parent) : QWidget(parent) {}

void SortArrow::drawAscending()
{
    // The lines narrow downwards from 90 units to a point, so this triangle points down.
    m_lines = {QLine(30, 60, 120, 60), QLine(45, 75, 105, 75), QLine(60, 90, 90, 90), QLine(75, 105, 75, 105)};
    update();
}

void SortArrow::drawDescending()
{
    m_lines = {QLine(30, 90, 120, 90), QLine(45, 75, 105, 75), QLine(60, 60, 90, 60), QLine(75, 45, 75, 45)};
    update();
}

void SortArrow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(zavctl::ToQColor(zavctl::TranslateColor(0x80000012u)));
    auto px = [](int tw) { return platform::twipsToPixels(tw); };
    // The tip's two ends coincide, so isNull() alone would drop it; only a line wholly at the
    // origin is skipped.
    for (const QLine &l : m_lines)
        if (!l.isNull() || l.p1() != QPoint())
            p.drawLine(px(l.x1()), px(l.y1()), px(l.x2()), px(l.y2()));
}

} // namespace zavgrid
