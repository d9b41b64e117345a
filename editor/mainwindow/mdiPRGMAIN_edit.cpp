// The Edit menu of the main window.
#include "mdiPRGMAIN.h"
#include "mdiPRGMAIN_shared.h"

#include "docwindows/frmGOTOLINE.h"
#include "pageedit/clsDOCEDIT.h"
#include "pageedit/clsFINDREPL.h"
#include "pageedit/clsPAGEEDIT.h"
#include "platform/dhtmledit/ComponentStep.h"
#include "startup/Forms.h"
#include "startup/Services.h"

#include <QComboBox>
#include <QLineEdit>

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
    // The number typed on goes into the line box in place of the last one: Find Line left the
    // focus on a button (it hides the box, and its history briefly empties it).
    dialog->cboGOTOLINE->setFocus(Qt::OtherFocusReason);
    dialog->cboGOTOLINE->lineEdit()->selectAll();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}
