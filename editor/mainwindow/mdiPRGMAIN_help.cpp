// The Help menu, the update check and Tools > Preferences of the main window.
#include "mdiPRGMAIN.h"

#include "UpdateCheck.h"
#include "frmSTORE.h"
#include "startup/Forms.h"
#include "startup/MakerAddresses.h"
#include "startup/Services.h"
#include "startup/clsLIBRARY.h"
#include "startup/frmPREFRNCE.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"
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
    const QString server = UpdateCheck::ServerAddress();
    if (server.isEmpty()) {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(MakerAddresses::NotSetMessage(MakerAddresses::UpdateServer));
        return;
    }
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
    check->Start(server);
}

void mdiPRGMAIN::mnuHELPZAVSOFTWAREONLINE_Click() { MakerAddresses::Open(MakerAddresses::HomePage, this); }

void mdiPRGMAIN::mnuHELPEMAILSUPPORT_Click() { MakerAddresses::Open(MakerAddresses::SupportMail, this); }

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
