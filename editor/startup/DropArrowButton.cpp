/*
 * Paints the button and the etched line from their current size and state on each paint event;
 * neither class keeps anything between paints.
 */
#include "DropArrowButton.h"

#include "modSYSCOLORS.h"

#include "platform/shell/Twips.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
constexpr qint32 kShadowColour = qint32(0x80000010);
constexpr qint32 kHighlightColour = qint32(0x80000014);
} // namespace

void DropArrowButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Only the option's copy is emptied, so the style draws a bare face while the button's own
    // text stays set.
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    // The triangle is 2h wide and h high, centred on the button's middle: at height 24, h is 4,
    // its top edge lies at y 10 and its tip at y 14.
    const int h = std::max(3, height() / 6);
    const QPoint tip(width() - platform::twipsToPixels(150) - h, height() / 2 + h / 2);
    const QPoint points[3] = {QPoint(tip.x() - h, tip.y() - h), QPoint(tip.x() + h, tip.y() - h), tip};
    p.setPen(Qt::NoPen);
    p.setBrush(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPolygon(points, 3);
}

void EtchedLine::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(modSYSCOLORS::ToQColor(kShadowColour));
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(modSYSCOLORS::ToQColor(kHighlightColour));
    p.drawLine(1, 0, 1, height() - 1);
}
