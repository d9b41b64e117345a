#pragma once
// Filling the font list.
class QListWidget;

namespace zavglyphs::modLIBTXT {
// Empties the list and fills it with the face names of the screen's font families.
void FontsEnumerate(QListWidget *list);
// Removes the entries of vertical fonts (names beginning with "@").
void FontsDropVertical(QListWidget *list);
} // namespace zavglyphs::modLIBTXT
