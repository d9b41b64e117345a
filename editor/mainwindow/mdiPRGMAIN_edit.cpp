// The Edit menu of the main window.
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

namespace {

// The Edit menu's page-editor branch: a page window outside its source view.
bool pageBranch(QWidget *form, bool sourceShown) { return isPage(form) && !sourceShown; }

} // namespace

void mdiPRGMAIN::mnuEDITUNDO_Click()
{
    QWidget *form = ActiveForm();
    if (pageBranch(form, ItemChecked("mnuVIEWSOURCEEDITOR")))
        editorCommand(form, platform::DECMD_UNDO, platform::OLECMDEXECOPT_DODEFAULT, QVariant());
    else if (form)
        QMetaObject::invokeMethod(form, "EditUndo");
}

void mdiPRGMAIN::mnuEDITREDO_Click()
{
    QWidget *form = ActiveForm();
    if (pageBranch(form, ItemChecked("mnuVIEWSOURCEEDITOR")))
        editorCommand(form, platform::DECMD_REDO, platform::OLECMDEXECOPT_DODEFAULT, QVariant());
    else if (form)
        QMetaObject::invokeMethod(form, "EditRedo");
}

void mdiPRGMAIN::mnuEDITCUT_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->CUT();
}

void mdiPRGMAIN::mnuEDITCOPY_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->COPY();
}

void mdiPRGMAIN::mnuEDITPASTE_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->PASTE();
}

void mdiPRGMAIN::mnuEDITDELETE_Click()
{
    QWidget *form = ActiveForm();
    if (pageBranch(form, ItemChecked("mnuVIEWSOURCEEDITOR")))
        editorCommand(form, platform::DECMD_DELETE, platform::OLECMDEXECOPT_DODEFAULT, QVariant());
    else if (form && svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->EditDelete();
}

void mdiPRGMAIN::mnuEDITSELECTALL_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->SLECTALL();
}

void mdiPRGMAIN::mnuEDITSELECTNONE_Click()
{
    QWidget *form = ActiveForm();
    if (pageBranch(form, ItemChecked("mnuVIEWSOURCEEDITOR"))) {
        // The caret to the very start of the page.
        if (auto *e = qobject_cast<DHTMLEditInterface *>(childByName(form, "dhtmlEDITOR")))
            platform::step([&] {
                const platform::DomObject range = e->DOM().body().createTextRange();
                range.collapse(true);
                range.select();
            });
    } else if (form && svc::clsPAGEEDIT) {
        svc::clsPAGEEDIT->EditSelectNone();
    }
}

void mdiPRGMAIN::mnuEDITFIND_Click()
{
    if (svc::clsFINDREPL)
        svc::clsFINDREPL->FCNFINDDLG();
}

void mdiPRGMAIN::mnuEDITFINDNEXT_Click()
{
    if (svc::clsFINDREPL)
        svc::clsFINDREPL->FCNFINDa();
}

void mdiPRGMAIN::mnuEDITREPLACE_Click()
{
    if (svc::clsFINDREPL)
        svc::clsFINDREPL->REPLACE();
}

void mdiPRGMAIN::mnuEDITGOTO_Click()
{
    // Modeless and owned by this window, so it stays in front while the user works on.
    frmGOTOLINE *dialog = Form<frmGOTOLINE>();
    if (dialog->parentWidget() != this)
        dialog->setParent(this, dialog->windowFlags());
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}
