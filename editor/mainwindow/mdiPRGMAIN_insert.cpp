// The Insert menu of the main window.
#include "mdiPRGMAIN.h"

#include "inserts/InsertMenu.h"
#include "pageedit/clsDOCEDIT.h"
#include "pageedit/clsPAGEEDIT.h"
#include "picinsert/frmDRAWTEXT.h"
#include "picinsert/frmPICINSRT.h"
#include "picinsert/frmPICMOPIC.h"
#include "startup/Services.h"

void mdiPRGMAIN::mnuINSERTPICTURE_Click()
{
    // The picture goes into the page editor: nothing while the source view shows.
    if (!ItemChecked("mnuVIEWSOURCEEDITOR"))
        frmPICINSRT::ShowModeless();
}

// Neither this nor the draw-text command below looks at the view, unlike mnuINSERTPICTURE_Click;
// ShowModeless() is called whatever is showing.
void mdiPRGMAIN::mnuINSERTMOPICTURE_Click() { frmPICMOPIC::ShowModeless(); }

void mdiPRGMAIN::mnuINSERTDRAWTEXT_Click() { frmDRAWTEXT::ShowModeless(); }

// Passes on to clsDOCEDIT without checking for a document or a view; a null service makes the
// click do nothing.
void mdiPRGMAIN::mnuINSERTHYPERLINK_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->HLINK();
}

// The form items from here to mnuINSERTOBJECTSOPTBTN_Click share one helper and are told apart by
// the string alone, which is the handler's name without _Click. The compiler does not tie the two
// together, so a renamed item needs its string changed too, and a copied handler must get its own.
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

// Close to the list box entry above; the string is the one thing that makes the helper treat them
// as two different components.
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

// The flag is the whole difference between the two line commands: true here, false in
// mnuINSERTHLINE_Click.
void mdiPRGMAIN::mnuINSERTHLINE1PX_Click()
{
    InsertMenu::HorizontalLine(true);
}

void mdiPRGMAIN::mnuINSERTHLINE_Click()
{
    InsertMenu::HorizontalLine(false);
}

// The main window goes along as an argument here and in the date and time commands below, whereas
// the line commands above pass no window.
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

// The suffixes CA, CR and CL on the handlers match those on the clsPAGEEDIT methods, and the plain
// break has none. The methods are called alike, so a mix-up would compile without a warning.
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

// The profile commands from here to mnuINSERTPROFILENOTES_Click pass no value and look at no
// window; clsPAGEEDIT has to find both the text and the place for it. Without that service the
// click is ignored.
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

// Home and work details have separate methods, so a new kind of entry needs a pair of handlers
// rather than a parameter.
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

// The personal entries have a single method each, with no home and work versions.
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

// Uses the same clsPAGEEDIT service as the profile entries, with the same silent exit when it is
// null.
void mdiPRGMAIN::mnuINSERTFILES_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->InsertFiles();
}

void mdiPRGMAIN::mnuINSERTCOMMENT_Click()
{
    // Hidden; no command behind it.
}
