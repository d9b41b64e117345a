#pragma once
// Colour values as the program keeps them (red in the low byte, green, then blue) and the
// system colours named by index 0 to 24 (a value with the top bit set, such as &H8000000F for
// the button face), taken from the application's palette at the moment of the call.
#include <QColor>

namespace modSYSCOLORS {
// The colour value of system colour index 0..24 now; 0 (black) for any other index.
qint32 GetSysColor(int index);
// A system-colour value (top bit set, index 0..24) resolved; any other value unchanged.
qint32 ResolveColor(qint32 value);
QColor ToQColor(qint32 value); // resolves system colours first
qint32 FromQColor(const QColor &c);
}
