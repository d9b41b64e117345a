#pragma once
// How far the list of a combo box opens: Number + 2 item heights. The grid control sizes the
// lists of its two list editors once, while it starts.
class QComboBox;

namespace zavctl::modMETRICS {
void ComboDropDownSize(QComboBox *combo, int Number);
// The same for an image combo.
void ImageComboDropDownSize(QComboBox *imagecombo, int Number);
} // namespace zavctl::modMETRICS
