/*
 * Hands OLE colour values to the platform layer for translation.
 */
#include "OleColor.h"

#include "platform/shell/SystemColors.h"

namespace zavspinner {

QColor OleTranslate(uint ole) { return platform::oleColor(ole); }

} // namespace zavspinner
