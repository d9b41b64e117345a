#include "DialogHelp.h"

#include "startup/ProgramFolder.h"
#include "startup/Services.h"
#include "startup/clsLIBRARY.h"

#include <QFileInfo>

namespace DialogHelp {

void HelpPageOpen(const QString &page)
{
    const QString path = ProgramFolder::Join(ProgramFolder::Join(ProgramFolder::path(), QStringLiteral("help")), page);
    if (svc::clsLIBRARY && QFileInfo(path).isFile())
        svc::clsLIBRARY->InternetLinkRun(QString(), QStringLiteral("file://"), path);
}

} // namespace DialogHelp
