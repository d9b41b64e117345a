#pragma once
// The single-byte code page the grid shows (Windows-1252): code 32 to 255 to its character.
#include <QChar>

namespace zavglyphs {
QChar AnsiChar(int code);
}
