// The View menu of the main window (its bar switches are in mdiPRGMAIN_bars.cpp).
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

bool editorShowDetails(QObject *editor)
{
    if (auto *e = qobject_cast<DHTMLEditInterface *>(editor))
        return e->ShowDetails();
    return editor->property("ShowDetails").toBool();
}

void editorShowDetailsSet(QObject *editor, bool on)
{
    if (auto *e = qobject_cast<DHTMLEditInterface *>(editor)) {
        try {
            e->setShowDetails(on);
        } catch (...) {
        }
        return;
    }
    editor->setProperty("ShowDetails", on);
}

// Activates view tab 1 (Page Editor), 2 (Source Editor) or 3 (Page Preview) of a page window.
void viewTabActivate(QWidget *form, int position)
{
    QObject *tabs = childByName(form, "cTABS");
    if (!tabs)
        return;
    QObject *tab = nullptr;
    if (!QMetaObject::invokeMethod(tabs, "TABS", Q_RETURN_ARG(QObject *, tab), Q_ARG(int, position)) || !tab)
        return;
    QMetaObject::invokeMethod(tab, "SetActive");
}

} // namespace

void mdiPRGMAIN::mnuVIEWPAGEEDITOR_Click() { viewTabActivate(ActiveForm(), 1); }

void mdiPRGMAIN::mnuVIEWSOURCEEDITOR_Click() { viewTabActivate(ActiveForm(), 2); }

void mdiPRGMAIN::mnuVIEWPAGEPREVIEW_Click() { viewTabActivate(ActiveForm(), 3); }

void mdiPRGMAIN::mnuVIEWREFRESH_Click()
{
    QWidget *form = ActiveForm();
    if (!form)
        return;
    if (form->property("Tag").toString() == "HTML") {
        if (ItemChecked("mnuVIEWSOURCEEDITOR")) {
            if (QObject *src = childByName(form, "srcTEXT")) {
                QMetaObject::invokeMethod(src, "Refresh");
                QMetaObject::invokeMethod(src, "ColorUpdate");
                if (auto *w = qobject_cast<QWidget *>(src))
                    w->setFocus();
            }
        } else if (ItemChecked("mnuVIEWPAGEEDITOR")) {
            if (QObject *editor = childByName(form, "dhtmlEDITOR")) {
                if (auto *e = qobject_cast<DHTMLEditInterface *>(editor)) {
                    try {
                        e->Refresh();
                    } catch (...) {
                    }
                } else {
                    QMetaObject::invokeMethod(editor, "Refresh");
                }
            }
        }
        return;
    }
    if (QWidget *c = activeControl(form))
        c->update();
}

void mdiPRGMAIN::mnuVIEWPAGEDETAILS_Click()
{
    if (QObject *editor = childByName(ActiveForm(), "dhtmlEDITOR"))
        editorShowDetailsSet(editor, !editorShowDetails(editor));
    // The check mark and the toolbar button follow the page editor's state.
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->ShowPageDetails();
    SettingSave("PAGEDETAILS", ItemChecked("mnuVIEWPAGEDETAILS"));
}
