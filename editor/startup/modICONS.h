#pragma once
// The system icons the program names by number (the numbering of the Windows shell's icon
// library, which the callers pass) come from the desktop's icon theme; where the theme has
// none, from an SVG of our own.
#include <QIcon>
#include <QString>

namespace modICONS {
// True when the file name stands for the shell's icon library ("shell32.dll" in any folder).
bool IsSystemIconLibrary(const QString &FileName);
// The icon for a number, null when the library has no icon of that number.
QIcon SystemIcon(int index);
// The theme name (or the resource path of our own SVG) behind a number; "" when none.
QString SystemIconName(int index);
}
