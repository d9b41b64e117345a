#pragma once
// The fonts the program names by their Windows names (Tahoma, Arial, Courier New, Verdana,
// Symbol, Wingdings, Webdings, Marlett, Times New Roman) resolve to installed free fonts of
// the same metrics: the Wine fonts where they are installed, else Liberation and DejaVu. A
// window or a font box that names one of them therefore never comes up empty.
#include <QString>
#include <QStringList>

class QObject;

namespace modFONTS {
// Registers the Wine fonts with the application and the substitutes for the rest; once.
void ProgramFontsInstall();
// The names the program uses for fonts.
QStringList ProgramFontNames();
// The installed family a font name resolves to ("Arial" gives "Liberation Sans").
QString ResolvedFamily(const QString &name);
// The enumeration's callback: appends a face name (cut before any NUL) to the list control
// (a combo box or a list widget); true to go on.
bool FontEnumCallback(const QString &faceName, QObject *listControl);
}
