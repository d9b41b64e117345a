#include "modUPDOWN.h"

#include "platform/controlsupport/ControlSupport.h"
#include "platform/shell/Twips.h"

namespace zavspinner {

namespace modUPDOWN {
QString WindowsVersion()
{
    // HKEY_LOCAL_MACHINE, as the decimal text of its handle.
    const QString hklm = QStringLiteral("-2147483646");
    zavctl::cmREGISTRY reg;
    QString v = reg.StringLoad(hklm, "SOFTWARE\\MICROSOFT\\WINDOWS NT\\CURRENTVERSION", "CurrentVersion", "");
    if (v.isEmpty())
        v = reg.StringLoad(hklm, "SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION", "CurrentVersion", "");
    return v;
}
} // namespace modUPDOWN

namespace modPRGMAIN {
double MetricsToTwips()
{
    zavctl::modMETRICS::PixelsToTwips(0); // refresh the record, so its size field is written
    const int twips = zavctl::modMETRICS::PixelsToTwips(zavctl::modMETRICS::Record().cbSize);
    return twips / platform::twipsPerPixel() - 315;
}
} // namespace modPRGMAIN

} // namespace zavspinner
