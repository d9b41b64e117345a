/*
 * Hands a help page name to the library service, if present.
 */
#include "DialogHelp.h"

#include "startup/Services.h"
#include "startup/clsLIBRARY.h"

namespace DialogHelp {

void HelpPageOpen(const QString &page)
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(page);
}

} // namespace DialogHelp
