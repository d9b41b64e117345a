#include "OleColor.h"

#include "platform/shell/SystemColors.h"

namespace pagetabs {

bool OleTranslateColor(qint32 oleColor, quint32 &colorRef)
{
    const quint32 v = quint32(oleColor);
    switch (v >> 24) {
    case 0x00: // plain RGB
    case 0x02: // palette-relative RGB: the flag travels on to the drawing call
        colorRef = v;
        return true;
    case 0x80: {
        const QColor c = platform::systemColor(int(v & 0xFFFFFF));
        if (!c.isValid())
            return false;
        colorRef = quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
        return true;
    }
    default: // palette indexes need a palette, which the surface never has
        return false;
    }
}

} // namespace pagetabs
