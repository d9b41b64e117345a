#include "modSYSCOLORS.h"

#include "controls/buttons/ButtonDraw.h"

namespace modSYSCOLORS {

// The control library's table of system colours serves the whole program, so that a dialog
// and the buttons on it agree on every colour.
qint32 FromQColor(const QColor &c) { return qint32(zavctl::FromQColor(c)); }

qint32 GetSysColor(int index)
{
    if (index < 0 || index > 24)
        return 0;
    return qint32(zavctl::GetSysColor(index) & 0xFFFFFF);
}

qint32 ResolveColor(qint32 value)
{
    if (value < 0) {
        const qint32 index = value & 0x7FFFFFFF;
        if (index >= 0 && index <= 24)
            return GetSysColor(index);
    }
    return value;
}

QColor ToQColor(qint32 value)
{
    const qint32 v = ResolveColor(value);
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

} // namespace modSYSCOLORS
