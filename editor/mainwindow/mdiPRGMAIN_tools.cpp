// The Tools menu of the main window: spelling, title, style sheets, page clean-up,
// word count, profile and Preferences.
#include "mdiPRGMAIN.h"

#include "docwindows/frmWORDCONT.h"
#include "inserts/InsertMenu.h"
#include "pageedit/clsDOCEDIT.h"
#include "profile/frmMYPROFSET.h"
#include "spelling/clsSPELLING.h"
#include "startup/Services.h"
#include "startup/frmPREFRNCE.h"
#include "stylesheets/StyleSheetLink.h"
#include "stylesheets/frmCSSMGR.h"
#include "stylesheets/frmCSSNEW.h"

#include <QApplication>

// Starts the tools of the Tools menu through shared services, static entry points of the dialog
// classes, or a form created or fetched on the spot. A service command does nothing while its
// pointer is null.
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
    // Blocks until the dialog closes; the pointer must not be used afterwards, as the dialog may
    // be gone.
    dialog->exec();
}

void mdiPRGMAIN::mnuINSERTCALC_Click()
{
    InsertMenu::CalculatorShow(this);
}

void mdiPRGMAIN::mnuTOOLSMYPROFILE_Click() { Form<frmMYPROFSET>()->ShowOwned(); }

void mdiPRGMAIN::FCNCSSINSERT()
{
    // Tested before the choice opens, so the user is not asked for a style sheet that no page
    // could take.
    if (!StyleSheetLink::ActivePage())
        return;
    QString path;
    if (StyleSheetLink::StyleSheetChoose(this, &path))
        StyleSheetLink::Apply(StyleSheetLink::Caller::MainWindow, path);
}

void mdiPRGMAIN::mnuTOOLSPREFERENCES_Click()
{
    // The wait cursor covers only the fetching of the form; left in place, it would stay over the
    // dialog during exec().
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frmPREFRNCE *prefs = Form<frmPREFRNCE>();
    QApplication::restoreOverrideCursor();
    prefs->exec();
    // Asked by type, not through prefs, which may no longer point to a live form after exec().
    if (FormLoaded<frmPREFRNCE>())
        FormUnload<frmPREFRNCE>();
}
