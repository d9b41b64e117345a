// The Table menu of the main window.
#include "mdiPRGMAIN.h"
#include "mdiPRGMAIN_shared.h"

#include "pageedit/clsDOCEDIT.h"
#include "platform/dhtmledit/ComponentStep.h"
#include "startup/Services.h"
#include "tables/clsTABLES.h"
#include "tables/frmTBLCOLROW.h"
#include "tables/frmTBLCRNEW.h"

using platform::DHTMLEditInterface;
using namespace mdiPRGMAIN_shared;

// Carries out the Table menu's commands on the page being edited. Row, column, merge and painter
// commands go to the shared page-edit service and space filling to the table service; each is
// skipped while its service pointer is null. Plain cell commands use the static PageCommand and
// need no instance. The borders switch alone works on the editor itself before the service and the
// stored setting follow.
void mdiPRGMAIN::mnuTABLEINSERTNEWTABLE_Click()
{
    frmTBLCRNEW::ShowModeless();
}

void mdiPRGMAIN::mnuTABLEINSERTROWSCOLS_Click()
{
    frmTBLCOLROW::ShowModal(this);
}

void mdiPRGMAIN::mnuTABLEINSERTROW_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->INSROW();
}

void mdiPRGMAIN::mnuTABLEINSERTCOLUMN_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->INSCOL();
}

void mdiPRGMAIN::mnuTABLEINSERTCELL_Click()
{
    clsDOCEDIT::PageCommand(platform::DECMD_INSERTCELL, platform::OLECMDEXECOPT_DODEFAULT);
}

void mdiPRGMAIN::mnuTABLEDELETEROWS_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->DELROW();
}

void mdiPRGMAIN::mnuTABLEDELETECOLUMNS_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->DELCOL();
}

void mdiPRGMAIN::mnuTABLEDELETECELLS_Click()
{
    clsDOCEDIT::PageCommand(platform::DECMD_DELETECELLS, platform::OLECMDEXECOPT_DODEFAULT);
}

void mdiPRGMAIN::mnuTABLEMERGECELLS_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->MERGECELLS();
}

void mdiPRGMAIN::mnuTABLESPLITCELL_Click()
{
    clsDOCEDIT::PageCommand(platform::DECMD_SPLITCELL, platform::OLECMDEXECOPT_DODEFAULT);
}

void mdiPRGMAIN::mnuTABLEFILLSPACES_Click()
{
    if (svc::clsTABLES)
        svc::clsTABLES->TableAutoFill();
}

void mdiPRGMAIN::mnuFORMATPALPAINT_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->PALPAINTER();
}

void mdiPRGMAIN::mnuTABLEVIEWBORDERS_Click()
{
    // The cast is null with no active window, no editor child or one of another type; the switch
    // is then skipped, but the steps below still run.
    if (auto *e = qobject_cast<DHTMLEditInterface *>(childByName(ActiveForm(), "dhtmlEDITOR"))) {
        bool on = false; // an unreadable state counts as off
        platform::step([&] { on = e->ShowBorders(); });
        platform::step([&] { e->setShowBorders(!on); });
    }
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->ShowBorders();
    // Stores the menu item's check mark rather than the local flag, and reads it only after the
    // service has run.
    SettingSave("SHOWBORDERS", ItemChecked("mnuTABLEVIEWBORDERS"));
}
