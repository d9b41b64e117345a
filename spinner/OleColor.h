#pragma once
// OLE colours: 0x00BBGGRR, or 0x800000nn for the system colour nn, which follows the
// application palette; a system colour that names none gives an invalid colour.
#include <QColor>

namespace zavspinner {

constexpr uint WindowBackground = 0x80000005u;
constexpr uint WindowText = 0x80000008u;
constexpr uint ButtonFace = 0x8000000Fu;

QColor OleTranslate(uint ole);

} // namespace zavspinner
