// The Help menu of the main window and the update check.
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

void mdiPRGMAIN::mnuWINDOWNEW_Click()
{
    if (!svc::clsDOCUMENTS)
        return;
    QWidget *form = ActiveForm();
    if (!form) {
        svc::clsDOCUMENTS->DocumentCreatehtml();
        return;
    }
    // The newest text goes straight into the copy; the clipboard stays the user's.
    QString text;
    const bool page = isPage(form);
    const bool read = ActiveDocument::NewestText(form, &text);
    DocumentWindow *made = page ? svc::clsDOCUMENTS->DocumentCreatehtml() : svc::clsDOCUMENTS->DocumentCreateTXT();
    QWidget *copy = made ? made->Widget() : nullptr;
    if (!read || !copy || copy == form)
        return;
    if (!page) {
        if (QPlainTextEdit *box = clsPAGEEDIT::TextBox(copy))
            box->setPlainText(text);
    } else if (auto *e = qobject_cast<DHTMLEditInterface *>(childByName(copy, "dhtmlEDITOR"))) {
        platform::step([&] { e->setDocumentHTML(text); });
    }
}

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
