// The Help menu, the update check and Tools > Preferences of the main window.
#include "mdiPRGMAIN.h"

#include "UpdateCheck.h"
#include "frmSTORE.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsLIBRARY.h"
#include "startup/frmPREFRNCE.h"
#include "startup/modTEXTLIB.h"
#include "status/frmABOUTPLR.h"
#include "status/frmPLSEWAIT.h"
#include "status/frmPRGUPDAT.h"
#include "platform/inet/Inet.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

namespace {

UpdateCheck *updateCheck()
{
    static QPointer<UpdateCheck> check;
    if (!check) {
        frmSTORE *store = Form<frmSTORE>();
        check = new UpdateCheck(store->netCHECKUPDATE, store);
    }
    return check;
}

} // namespace

void mdiPRGMAIN::HELPINDEX()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen("index.html");
}

void mdiPRGMAIN::mnuHELPCONTENTS_Click() { HELPINDEX(); }

void mdiPRGMAIN::mnuHELPUPDATECHECK_Click()
{
    UpdateCheck *check = updateCheck();
    // One check at a time; the window goes on working meanwhile.
    if (check->Running())
        return;
    if (QLabel *help = StatusPanel(1))
        help->setText("Checking for a newer version...");
    connect(
        check, &UpdateCheck::Finished, this,
        [this](const QString &reply) {
            if (QLabel *help = StatusPanel(1))
                help->clear();
            (new frmPLSEWAIT(this))->exec();
            auto *result = new frmPRGUPDAT(this);
            result->setAttribute(Qt::WA_DeleteOnClose);
            result->UpdateResultSet(reply);
            result->exec();
            if (frmSTORE *store = FormIfLoaded<frmSTORE>())
                store->netCHECKUPDATE->Cancel();
        },
        Qt::SingleShotConnection);
    check->Start(UpdateCheck::ServerAddress());
}

void mdiPRGMAIN::mnuHELPZAVSOFTWAREONLINE_Click()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->InternetLinkRun(QString::number(internalWinId()), modTEXTLIB::strHTTP, modTEXTLIB::strHOMEPAGE);
}

void mdiPRGMAIN::mnuHELPEMAILSUPPORT_Click()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->InternetLinkRun(QString::number(internalWinId()), modTEXTLIB::strMAILTO,
                                         modTEXTLIB::strSUPPORTMAIL);
}

void mdiPRGMAIN::mnuHELPABOUT_Click()
{
    auto *about = new frmABOUTPLR(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->exec();
}

void mdiPRGMAIN::mnuTOOLSPREFERENCES_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frmPREFRNCE *prefs = Form<frmPREFRNCE>();
    QApplication::restoreOverrideCursor();
    prefs->exec();
    if (FormLoaded<frmPREFRNCE>())
        FormUnload<frmPREFRNCE>();
}
