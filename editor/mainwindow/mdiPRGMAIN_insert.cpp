// The Insert menu of the main window.
#include "mdiPRGMAIN.h"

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

void mdiPRGMAIN::mnuINSERTPICTURE_Click()
{
    // The picture goes into the page editor: nothing while the source view shows.
    if (!ItemChecked("mnuVIEWSOURCEEDITOR"))
        frmPICINSRT::ShowModeless();
}

void mdiPRGMAIN::mnuINSERTMOPICTURE_Click() { frmPICMOPIC::ShowModeless(); }

void mdiPRGMAIN::mnuINSERTDRAWTEXT_Click() { frmDRAWTEXT::ShowModeless(); }

void mdiPRGMAIN::mnuINSERTHYPERLINK_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->HLINK();
}

void mdiPRGMAIN::mnuINSERTOBJECTSFORMPOST_Click()
{
    InsertMenu::FormComponent(this, "mnuINSERTOBJECTSFORMPOST");
}

void mdiPRGMAIN::mnuINSERTOBJECTSFORMGET_Click()
{
    InsertMenu::FormComponent(this, "mnuINSERTOBJECTSFORMGET");
}

void mdiPRGMAIN::mnuINSERTOBJECTSBUTTON_Click()
{
    InsertMenu::FormComponent(this, "mnuINSERTOBJECTSBUTTON");
}

void mdiPRGMAIN::mnuINSERTOBJECTSBUTTONRESET_Click()
{
    InsertMenu::FormComponent(this, "mnuINSERTOBJECTSBUTTONRESET");
}

void mdiPRGMAIN::mnuINSERTOBJECTSTEXTBOX_Click()
{
    InsertMenu::FormComponent(this, "mnuINSERTOBJECTSTEXTBOX");
}

void mdiPRGMAIN::mnuINSERTOBJECTSHIDDEN_Click()
{
    InsertMenu::FormComponent(this, "mnuINSERTOBJECTSHIDDEN");
}

void mdiPRGMAIN::mnuINSERTOBJECTSPWD_Click()
{
    InsertMenu::FormComponent(this, "mnuINSERTOBJECTSPWD");
}

void mdiPRGMAIN::mnuINSERTOBJECTSMULTI_Click()
{
    InsertMenu::FormComponent(this, "mnuINSERTOBJECTSMULTI");
}

void mdiPRGMAIN::mnuINSERTOBJECTSLISTBOX_Click()
{
    InsertMenu::FormComponent(this, "mnuINSERTOBJECTSLISTBOX");
}

void mdiPRGMAIN::mnuINSERTOBJECTSLISTDD_Click()
{
    InsertMenu::FormComponent(this, "mnuINSERTOBJECTSLISTDD");
}

void mdiPRGMAIN::mnuINSERTOBJECTSFIELDSET_Click()
{
    InsertMenu::FormComponent(this, "mnuINSERTOBJECTSFIELDSET");
}

void mdiPRGMAIN::mnuINSERTOBJECTSCHKBOX_Click()
{
    InsertMenu::FormComponent(this, "mnuINSERTOBJECTSCHKBOX");
}

void mdiPRGMAIN::mnuINSERTOBJECTSOPTBTN_Click()
{
    InsertMenu::FormComponent(this, "mnuINSERTOBJECTSOPTBTN");
}

void mdiPRGMAIN::mnuINSERTFONTCHARS_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->FONTCHARS();
}

void mdiPRGMAIN::mnuINSERTHLINE1PX_Click()
{
    InsertMenu::HorizontalLine(true);
}

void mdiPRGMAIN::mnuINSERTHLINE_Click()
{
    InsertMenu::HorizontalLine(false);
}

void mdiPRGMAIN::mnuINSERTMARQUEE_Click()
{
    InsertMenu::MarqueeShow(this);
}

void mdiPRGMAIN::mnuINSERTDATE_Click()
{
    InsertMenu::DateShow(this);
}

void mdiPRGMAIN::mnuINSERTTIME_Click()
{
    InsertMenu::TimeShow(this);
}

void mdiPRGMAIN::mnuINSERTLINEBREAKCA_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->HTMLLineBreakCA();
}

void mdiPRGMAIN::mnuINSERTLINEBREAKCR_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->HTMLLineBreakCR();
}

void mdiPRGMAIN::mnuINSERTLINEBREAKCL_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->HTMLLineBreakCL();
}

void mdiPRGMAIN::mnuINSERTLINEBREAK_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->HTMLLineBreak();
}

void mdiPRGMAIN::mnuINSERTHOMEADDRESS_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfileAddressHome();
}

void mdiPRGMAIN::mnuINSERTHOMEPHONE_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfilePhoneHome();
}

void mdiPRGMAIN::mnuINSERTHOMEFAX_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfileFaxHome();
}

void mdiPRGMAIN::mnuINSERTWORKADDRESS_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfileAddressWork();
}

void mdiPRGMAIN::mnuINSERTWORKPHONE_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfilePhoneWork();
}

void mdiPRGMAIN::mnuINSERTWORKFAX_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfileFaxWork();
}

void mdiPRGMAIN::mnuINSERTHOMEEMAIL_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfileEmailHome();
}

void mdiPRGMAIN::mnuINSERTWORKEMAIL_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfileEmailWork();
}

void mdiPRGMAIN::mnuINSERTHOMEWEB_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfileWebsiteHome();
}

void mdiPRGMAIN::mnuINSERTWORKWEB_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfileWebsiteWork();
}

void mdiPRGMAIN::mnuINSERTPROFILEFULLNAME_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfileFullName();
}

void mdiPRGMAIN::mnuINSERTPROFILEDOB_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfileDateOfBirth();
}

void mdiPRGMAIN::mnuINSERTPROFILEJOBTITLE_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfileJobTitle();
}

void mdiPRGMAIN::mnuINSERTPROFILEMOBILE_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfileMobile();
}

void mdiPRGMAIN::mnuINSERTPROFILENOTES_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfileNotes();
}

void mdiPRGMAIN::mnuINSERTFILES_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->InsertFiles();
}

void mdiPRGMAIN::mnuINSERTCOMMENT_Click()
{
    // Hidden; no command behind it.
}
