#pragma once
// What the box's layout asks of the system: the version text that picks its look, and the
// inset of the classic look.
#include <QString>

namespace zavspinner {

namespace modUPDOWN {
// The system's version text ("" when none is readable): the Windows NT value first.
QString WindowsVersion();
} // namespace modUPDOWN

namespace modPRGMAIN {
// The classic look's inset in twips (25 on every screen, up to the conversion's step).
double MetricsToTwips();
} // namespace modPRGMAIN

} // namespace zavspinner
