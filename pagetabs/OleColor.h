#pragma once
// OLE colours as the tab strip's callers give them: 0x00BBGGRR, or 0x800000nn for Windows
// system colour nn, which is taken from the application's palette at the moment of the call.
#include <QColor>
#include <QtGlobal>

namespace pagetabs {

// The COLORREF of an OLE colour; false (and colorRef untouched) for a value that names no
// colour: an unknown system colour index, a palette index with no palette, other flag bytes.
bool OleTranslateColor(qint32 oleColor, quint32 &colorRef);

// The colour a COLORREF draws in; flag bytes are ignored, so 0xFFFFFFFF draws white.
inline QColor ColorFromRef(quint32 colorRef)
{
    return QColor(int(colorRef & 0xFF), int((colorRef >> 8) & 0xFF), int((colorRef >> 16) & 0xFF));
}

} // namespace pagetabs
