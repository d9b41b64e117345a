/*
 * Computes window rectangles; DocumentNormal is FrameInside with a frame of no width.
 */
#include "WindowPlacement.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace WindowPlacement {

QRect FirstMainWindow(const QRect &available)
{
    // A free area of 1920 x 1040 gives 1536 x 832.
    const QSize size(int(std::lrint(available.width() * kFirstShare)), int(std::lrint(available.height() * kFirstShare)));
    QRect r(QPoint(0, 0), size);
    r.moveCenter(available.center());
    return r;
}

QRect DocumentNormal(const QRect &area, const QRect &wanted)
{
    return FrameInside(area, wanted.topLeft(), wanted.size(), QMargins());
}

QRect FrameInside(const QRect &area, const QPoint &frameTopLeft, const QSize &client, const QMargins &frame,
                  const QSize &least)
{
    const QSize size = client.boundedTo(area.size().shrunkBy(frame)).expandedTo(least);
    QRect r(frameTopLeft, size.grownBy(frame));
    // QRect::right() is left + width - 1, hence the + 1. The outer max comes last, so a frame
    // wider than the area keeps its left edge inside.
    r.moveLeft(std::max(area.left(), std::min(r.left(), area.right() + 1 - r.width())));
    r.moveTop(std::max(area.top(), std::min(r.top(), area.bottom() + 1 - r.height())));
    return r.marginsRemoved(frame);
}

}
