// The Table menu of the main window.
#include "mdiPRGMAIN.h"
#include "mdiPRGMAIN_shared.h"

#include "ContactsPanel.h"
#include "KeyedToolBar.h"
#include "MenuTable.h"
#include "ToolbarLayout.h"
#include "WindowPlacement.h"
#include "controls/colourbutton/cbtnddp.h"
#include "documents/ActiveDocument.h"
#include "documents/DocumentTabs.h"
#include "documents/DocumentWindow.h"
#include "documents/TextImport.h"
#include "documents/clsDOCUMENTS.h"
#include "documents/frmFILELANG.h"
#include "documents/frmFILETMPSV.h"
#include "documents/frmNEWDOC.h"
#include "documents/frmOPENWD.h"
#include "docwindows/frmGOTOLINE.h"
#include "docwindows/frmWORDCONT.h"
#include "frmSTORE.h"
#include "inserts/InsertMenu.h"
#include "pageedit/clsDOCEDIT.h"
#include "pageedit/clsFINDREPL.h"
#include "pageedit/clsHTMLTOOLS.h"
#include "pageedit/clsPAGEEDIT.h"
#include "profile/frmMYPROFSET.h"
#include "platform/dhtmledit/ComponentStep.h"
#include "picinsert/frmDRAWTEXT.h"
#include "picinsert/frmPICINSRT.h"
#include "picinsert/frmPICMOPIC.h"
#include "picinsert/clsPICTURES.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "platform/shell/Twips.h"
#include "printing/clsPRINTING.h"
#include "platform/webbrowser/SyncWait.h"
#include "spelling/clsSPELLING.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsFONTS.h"
#include "stylesheets/frmCSSMGR.h"
#include "stylesheets/frmCSSNEW.h"
#include "startup/clsREGISTRY.h"
#include "startup/modGLOBALS.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"
#include "tables/clsTABLES.h"
#include "tables/frmTBLCOLROW.h"
#include "tables/frmTBLCRNEW.h"
#include "tables/frmTBLDDOWN.h"
#include "stylesheets/StyleSheetLink.h"
#include "UpdateCheck.h"
#include "startup/MakerAddresses.h"
#include "startup/clsLIBRARY.h"
#include "startup/frmPREFRNCE.h"
#include "status/frmABOUTPLR.h"
#include "status/frmPLSEWAIT.h"
#include "status/frmPRGUPDAT.h"
#include "platform/inet/Inet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDockWidget>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QPointer>

using platform::DHTMLEditInterface;
using namespace mdiPRGMAIN_shared;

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
    if (auto *e = qobject_cast<DHTMLEditInterface *>(childByName(ActiveForm(), "dhtmlEDITOR"))) {
        bool on = false; // an unreadable state counts as off
        platform::step([&] { on = e->ShowBorders(); });
        platform::step([&] { e->setShowBorders(!on); });
    }
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->ShowBorders();
    SettingSave("SHOWBORDERS", ItemChecked("mnuTABLEVIEWBORDERS"));
}
