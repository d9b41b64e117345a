#pragma once
// A colour as the controls store it: red in the low byte, then green, then blue.
namespace {
inline int rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
}
