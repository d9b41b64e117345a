#include "WindowPlacement.h"

#include <QtGlobal>
#include <cmath>

namespace WindowPlacement {

QRect FirstMainWindow(const QRect &available)
{
    const QSize size(int(std::lrint(available.width() * kFirstShare)), int(std::lrint(available.height() * kFirstShare)));
    QRect r(QPoint(0, 0), size);
    r.moveCenter(available.center());
    return r;
}

QRect DocumentNormal(const QRect &area, const QRect &wanted)
{
    QRect r(wanted.topLeft(), wanted.size().boundedTo(area.size()));
    r.moveLeft(qBound(area.left(), r.left(), area.right() + 1 - r.width()));
    r.moveTop(qBound(area.top(), r.top(), area.bottom() + 1 - r.height()));
    return r;
}

}
