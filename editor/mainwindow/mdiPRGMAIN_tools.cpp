// The Tools menu of the main window: spelling, title, style sheets, page clean-up,
// word count, profile and Preferences.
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

void mdiPRGMAIN::mnuTOOLSSPELLING_Click()
{
    if (svc::clsSPELLING)
        svc::clsSPELLING->SPELLING();
}

void mdiPRGMAIN::mnuTOOLSPTITLE_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->FILEPAGETITLE();
}

void mdiPRGMAIN::mnuTOOLSCSSNEW_Click() { frmCSSNEW::ShowNew(); }

void mdiPRGMAIN::mnuFORMATCSSNEW_Click() { FCNCSSINSERT(); }

void mdiPRGMAIN::mnuFORMATCSSMANAGE_Click() { frmCSSMGR::ManagerShow(); }

void mdiPRGMAIN::mnuTOOLSPAGECLEAN_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->PAGECLEAN();
}

void mdiPRGMAIN::mnuINSERTHTMLCOLORCODE_Click()
{
    InsertMenu::ColourManagerOpen(this);
}

void mdiPRGMAIN::mnuTOOLSWORDCNT_Click()
{
    // Each opening counts afresh; the dialog unloads itself when closed.
    auto *dialog = new frmWORDCONT(this);
    dialog->exec();
}

void mdiPRGMAIN::mnuINSERTCALC_Click()
{
    InsertMenu::CalculatorShow(this);
}

void mdiPRGMAIN::mnuTOOLSMYPROFILE_Click() { Form<frmMYPROFSET>()->ShowOwned(); }

void mdiPRGMAIN::FCNCSSINSERT()
{
    if (!StyleSheetLink::ActivePage())
        return;
    QString path;
    if (StyleSheetLink::StyleSheetChoose(this, &path))
        StyleSheetLink::Apply(StyleSheetLink::Caller::MainWindow, path);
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
