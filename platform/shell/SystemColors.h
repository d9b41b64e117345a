#pragma once
// The Windows system colours (COLOR_SCROLLBAR = 0 .. COLOR_MENUBAR = 30) as this platform
// gives them: each is the application palette's entry that plays its part, read at the
// moment of the call. The one table every control and dialog translates system colours by.
#include <QColor>
#include <QPalette>

namespace platform {

// System colour index from a palette; an invalid colour for an index that names none (25,
// and any outside 0 .. 30).
QColor systemColor(int index, const QPalette &palette);
// The same from the application palette.
QColor systemColor(int index);
// An OLE colour: 0x00BBGGRR, or 0x800000nn for system colour nn; an invalid colour for a
// system colour that names none.
QColor oleColor(quint32 ole);

} // namespace platform
