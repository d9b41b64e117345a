// The proportional font of the page views, kept where the Preferences dialog reads and writes it.
#include "clsPAGEEDIT.h"

#include "startup/Services.h"
#include "startup/clsREGISTRY.h"
#include "startup/modTEXTLIB.h"

namespace {
const char *const kKey = "Software\\Microsoft\\Internet Explorer\\International\\Scripts\\3";
const char *const kValue = "IEPropFontName";
}

QString clsPAGEEDIT::FontIELoad()
{
    return svc::clsREGISTRY ? svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, kKey, kValue, "") : QString();
}

void clsPAGEEDIT::FontIESave(const QString &NewFontName)
{
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, kKey, kValue, NewFontName);
}
