#include "DropDownSize.h"

#include <QComboBox>

namespace zavctl::modMETRICS {

void ComboDropDownSize(QComboBox *combo, int Number)
{
    // A list of no item height or less cannot open: leave it as it is.
    if (combo && Number > -2)
        combo->setMaxVisibleItems(Number + 2);
}

void ImageComboDropDownSize(QComboBox *imagecombo, int Number) { ComboDropDownSize(imagecombo, Number); }

} // namespace zavctl::modMETRICS
