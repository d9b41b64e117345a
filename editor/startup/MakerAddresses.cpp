/*
 * Keeps four addresses, each with a setting name, a default and a message for the emptied setting,
 * all chosen by the same enum value. Open ties them together: it loads the setting, reports an
 * empty one through the status service, and otherwise passes the address to the library service.
 */
#include "MakerAddresses.h"

#include "startup/Services.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsREGISTRY.h"
#include "startup/modTEXTLIB.h"
#include "status/MessageCatalogue.h"
#include "status/clsSTATUS.h"

#include <QWidget>

namespace MakerAddresses {

QString SettingName(Address a)
{
    switch (a) {
    case HomePage: return QStringLiteral("Home Page");
    case SupportMail: return QStringLiteral("Support Email");
    case UpdateServer: return QStringLiteral("Update Server");
    case DownloadPage: return QStringLiteral("Download Page");
    }
    // Reached only by a value outside the enum; a new address needs its case in this switch, in
    // Default and in NotSetMessage.
    return QString();
}

// Names under the reserved ".example" domain: no stranger's server is ever asked until a
// deployment sets its own addresses.
QString Default(Address a)
{
    switch (a) {
    case HomePage: return QStringLiteral("https://www.zavsoftware.example/pelorin-html/");
    case SupportMail: return QStringLiteral("support@zavsoftware.example");
    case UpdateServer: return QStringLiteral("https://updates.zavsoftware.example");
    case DownloadPage: return QStringLiteral("https://www.zavsoftware.example/pelorin-html/download/");
    }
    return QString();
}

QString Load(Address a)
{
    // Before the registry service exists the default answers, so Load can be called at any point
    // of the start-up.
    if (!svc::clsREGISTRY)
        return Default(a);
    // Trimming makes a setting of blanks alone count as empty, which Open then reports.
    return svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL,
                                        SettingName(a), Default(a))
        .trimmed();
}

long NotSetMessage(Address a)
{
    switch (a) {
    case HomePage: return MessageCatalogue::HomePageNotSetMessage;
    case SupportMail: return MessageCatalogue::SupportMailNotSetMessage;
    case UpdateServer: return MessageCatalogue::UpdateServerNotSetMessage;
    case DownloadPage: return MessageCatalogue::DownloadPageNotSetMessage;
    }
    return 0;
}

bool Open(Address a, QWidget *window)
{
    const QString address = Load(a);
    if (address.isEmpty()) {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(NotSetMessage(a));
        return false;
    }
    // Without the library service nothing opens and no message is shown; the caller learns it from
    // the result alone.
    if (!svc::clsLIBRARY)
        return false;
    // internalWinId reads the handle without forcing a native window into being, as winId would;
    // it is 0 while there is none.
    const QString handle = window ? QString::number(window->internalWinId()) : QStringLiteral("0");
    return svc::clsLIBRARY->InternetLinkRun(handle, a == SupportMail ? modTEXTLIB::strMAILTO : modTEXTLIB::strHTTP,
                                            address);
}

} // namespace MakerAddresses
