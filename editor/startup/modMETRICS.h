#pragma once
// The system message font that every window's controls take, and the routine that gives it
// to a window's controls.
#include <QString>

class QWidget;

namespace modMETRICS {
// Face name of the system message font.
QString MessageFontName();
// Its point size as whole-number text ("9"); "" when it rounds to 0.
QString MessageFontSize();
}
