// The Format menu of the main window, with the object positioning and the text
// effects that its toolbar shares.
#include "mdiPRGMAIN.h"
#include "mdiPRGMAIN_shared.h"

#include "documents/clsDOCUMENTS.h"
#include "frmSTORE.h"
#include "inserts/InsertMenu.h"
#include "pageedit/clsDOCEDIT.h"
#include "pageedit/clsHTMLTOOLS.h"
#include "pageedit/clsPAGEEDIT.h"
#include "platform/dhtmledit/ComponentStep.h"
#include "startup/Services.h"

using platform::DHTMLEditInterface;
using namespace mdiPRGMAIN_shared;

namespace {

// The positioning state of the selected element: 7 absolutely positioned, 3 in the flow, else none.
int positionState(QWidget *form)
{
    // Stays 0 when the window has no page editor or the query does not complete. Neither caller
    // acts on 0, so an unknown state never flips the element.
    int state = 0;
    if (auto *e = qobject_cast<DHTMLEditInterface *>(childByName(form, "dhtmlEDITOR")))
        platform::step([&] { state = e->QueryStatus(platform::DECMD_MAKE_ABSOLUTE); });
    return state;
}

} // namespace

// The call goes by method name through Qt's meta-object system, so the page window must keep
// FORMATSTYLESSETUP invokable; a rename there would compile and fail only at run time.
void mdiPRGMAIN::mnuFORMATTOP_Click()
{
    // The Font Styles items from the page editor's block formats; a text window has none.
    if (QWidget *form = ActiveForm(); isPage(form))
        QMetaObject::invokeMethod(form, "FORMATSTYLESSETUP");
}

void mdiPRGMAIN::mnuFORMATPARAGRAPH_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->PARAGRAPH();
}

void mdiPRGMAIN::mnuFORMATPICKCOLOR_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->picCOLOR();
}

void mdiPRGMAIN::mnuVIEWOBJECT3D_Click() { FCNOBJECT3D(); }

void mdiPRGMAIN::FCNOBJECT3D()
{
    // The command switches both ways: an element already positioned stays so.
    QWidget *form = ActiveForm();
    // Acts on state 3 alone: 7 means the element is already positioned, and sending the command
    // then would put it back in the flow.
    if (isPage(form) && positionState(form) == platform::DECMDF_ENABLED)
        QMetaObject::invokeMethod(form, "AbsoluteUnlock", Q_ARG(int, 0));
}

// The reverse of FCNOBJECT3D: it acts on state 7 alone, then sets the menu to match an element in
// the flow.
void mdiPRGMAIN::FCNOBJECT2D()
{
    // The command switches both ways: an element already in the flow stays so; the items
    // below follow all the same.
    if (QWidget *form = ActiveForm(); isPage(form) && positionState(form) == platform::DECMDF_LATCHED)
        QMetaObject::invokeMethod(form, "AbsoluteLock", Q_ARG(int, 0));
    // These two ticks are opposites and have to change together. They are set even when no page is
    // active or the element was not positioned.
    Item("mnuVIEWOBJECT3D")->setChecked(false);
    Item("mnuVIEWOBJECTLOCKED")->setChecked(true);
    // The stacking commands belong to positioned elements, so they are greyed once the element is
    // treated as part of the flow.
    for (const char *n : {"mnuARRANGELOCKELEMT", "mnuEDITFRONT", "mnuEDITBACK", "mnuARRANGEFORWARDONE",
                          "mnuARRANGEBACKWARDONE", "mnuARRANGEABOVETEXT", "mnuARRANGEBELOWTEXT"})
        Item(n)->setEnabled(false);
    // The table and picture menus kept on frmSTORE have their own front and back items, which must
    // agree with the main menu. Their pointers are tested because they may be null.
    frmSTORE *store = Form<frmSTORE>();
    for (QAction *a : {store->mnuTABLEBRINGFRONT, store->mnuTABLESENDBACK, store->mnuPICTUREBRINGFRONT,
                       store->mnuPICTURESENDBACK})
        if (a)
            a->setEnabled(false);
}

void mdiPRGMAIN::mnuVIEWOBJECTLOCKED_Click() { FCNOBJECT2D(); }

// This and the six stacking handlers below hand over to clsDOCEDIT without looking at the active
// window or its view; with no service they do nothing.
void mdiPRGMAIN::mnuARRANGELOCKELEMT_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->EDITSENDLOCK();
}

void mdiPRGMAIN::mnuEDITFRONT_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->EDITSENDFRONT();
}

void mdiPRGMAIN::mnuEDITBACK_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->EDITSENDBACK();
}

void mdiPRGMAIN::mnuARRANGEFORWARDONE_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->EDITSENDFRONTONE();
}

void mdiPRGMAIN::mnuARRANGEBACKWARDONE_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->EDITSENDBACKONE();
}

void mdiPRGMAIN::mnuARRANGEABOVETEXT_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->EDITSENDABOVETEXT();
}

void mdiPRGMAIN::mnuARRANGEBELOWTEXT_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->EDITSENDBELOWTEXT();
}

void mdiPRGMAIN::mnuARRANGESNAP_Click()
{
    QAction *snap = Item("mnuARRANGESNAP");
    // The tick is flipped first because it is the value saved at the end: from off, it becomes on
    // and SNAP is stored as true. The grid and the toolbars are brought into line in between.
    snap->setChecked(!snap->isChecked());
    if (svc::clsHTMLTOOLS)
        svc::clsHTMLTOOLS->SNAPGRIDShow();
    MDIToolbarsPosition();
    SettingSave("SNAP", snap->isChecked());
}

void mdiPRGMAIN::mnuARRANGESETTINGS_Click()
{
    InsertMenu::SnapSettingsShow(this);
}

void mdiPRGMAIN::mnuFORMATFONTSSUB_Click(int Index)
{
    // The caption of the clicked item is itself the font name passed on, so changing the caption
    // changes the command. An index without an item is ignored. The size and style handlers below
    // work the same way.
    if (QAction *a = Item("mnuFORMATFONTSSUB", Index); a && svc::clsDOCEDIT)
        svc::clsDOCEDIT->FormatFontName(a->text());
}

void mdiPRGMAIN::mnuFORMATFONTSIZESUB_Click(int Index)
{
    if (QAction *a = Item("mnuFORMATFONTSIZESUB", Index); a && svc::clsDOCEDIT)
        svc::clsDOCEDIT->FormatFontSize(a->text());
}

void mdiPRGMAIN::mnuFORMATSTYLESSUB_Click(int Index)
{
    if (QAction *a = Item("mnuFORMATSTYLESSUB", Index); a && svc::clsDOCEDIT)
        svc::clsDOCEDIT->FormatBlockStyle(a->text());
}

// The effects of the Format menu: a page-editor command in the page views, the matching tags
// around the selection in the source editor.
void mdiPRGMAIN::FormatEffect(int command, const char *open, const char *close)
{
    QWidget *form = ActiveForm();
    // The window's Tag property marks a page; a text window is turned away here, so neither the
    // tags nor the editor command reach it.
    if (!form || form->property("Tag").toString() != "HTML")
        return;
    // The source view has to be handled first and return, or the command would go to the page
    // editor while the user is working on the source text.
    if (ItemChecked("mnuVIEWSOURCEEDITOR")) {
        InsertHTMLTAGS(QString::fromLatin1(open), QString::fromLatin1(close));
        return;
    }
    editorCommand(form, command, platform::OLECMDEXECOPT_DONTPROMPTUSER, QVariant());
}

// Returns false when there is no source box, when it has no SelText property, or when the property
// cannot be set; FormatEffect ignores the result.
bool mdiPRGMAIN::InsertHTMLTAGS(const QString &TAGA, const QString &TAGB)
{
    QObject *src = childByName(ActiveForm(), "srcTEXT");
    if (!src || !src->property("SelText").isValid())
        return false;
    const QString selected = src->property("SelText").toString();
    // Writing SelText back puts the tagged text in place of the selection: with Bold, "word"
    // becomes "<STRONG>word</STRONG>". An empty selection yields the bare pair of tags.
    return src->setProperty("SelText", TAGA + selected + TAGB);
}

// Carries the page editor's own change flag over to the window's blnDOCUNSAVED, then has the
// modified status refreshed. A page that is not dirty leaves blnDOCUNSAVED untouched.
void mdiPRGMAIN::HTMLDirtycheck()
{
    QWidget *form = ActiveForm();
    auto *e = qobject_cast<DHTMLEditInterface *>(childByName(form, "dhtmlEDITOR"));
    bool dirty = false;
    // The order of the tests matters: e is checked before it is used, and dirty is read last
    // because the step fills it in. A non-null e also means form is not null below.
    if (e && ItemChecked("mnuVIEWPAGEEDITOR") && platform::step([&] { dirty = e->IsDirty(); }) && dirty) {
        // While the page loads, the source box's change mark says whether it was edited.
        if (form->property("blnDOCLOADING").toBool()) {
            QObject *src = childByName(form, "srcTEXT");
            // A missing source box, or a Tag other than "1", counts as unedited, so this branch
            // can also clear the mark.
            form->setProperty("blnDOCUNSAVED", src && src->property("Tag").toString() == "1");
        } else {
            form->setProperty("blnDOCUNSAVED", true);
        }
    }
    // Runs whether or not anything was found dirty, even with no active window.
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentModifiedStatus();
}

void mdiPRGMAIN::mnuFORMATFORMATTINGBOLD_Click() { FormatEffect(platform::DECMD_BOLD, "<STRONG>", "</STRONG>"); }

void mdiPRGMAIN::mnuFORMATFORMATTINGITALIC_Click() { FormatEffect(platform::DECMD_ITALIC, "<EM>", "</EM>"); }

void mdiPRGMAIN::mnuFORMATFORMATTINGUNDERLINE_Click() { FormatEffect(platform::DECMD_UNDERLINE, "<U>", "</U>"); }

// In the source view the whole selection goes into a single list item: three selected lines give
// one LI, not three. The numbered list below behaves alike.
void mdiPRGMAIN::mnuFORMATLISTSBULLETS_Click() { FormatEffect(platform::DECMD_UNORDERLIST, "<UL><LI>", "</LI></UL>"); }

void mdiPRGMAIN::mnuFORMATLISTSNUMBERING_Click() { FormatEffect(platform::DECMD_ORDERLIST, "<OL><LI>", "</LI></OL>"); }

void mdiPRGMAIN::mnuFORMATALIGNLEFT_Click() { if (svc::clsDOCEDIT) svc::clsDOCEDIT->ALIGN("left"); }

void mdiPRGMAIN::mnuFORMATALIGNCENTER_Click() { if (svc::clsDOCEDIT) svc::clsDOCEDIT->ALIGN("center"); }

void mdiPRGMAIN::mnuFORMATALIGNRIGHT_Click() { if (svc::clsDOCEDIT) svc::clsDOCEDIT->ALIGN("right"); }

void mdiPRGMAIN::mnuFORMATALIGNFULLJUSTIFY_Click() { if (svc::clsDOCEDIT) svc::clsDOCEDIT->ALIGN("justify"); }

void mdiPRGMAIN::mnuFORMATINDENTINCREASE_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->INDENT();
}

// Three cases: a text window goes to clsPAGEEDIT, a page outside its source view gets the editor
// command, and a page in its source view is left alone.
void mdiPRGMAIN::mnuFORMATINDENTDECREASE_Click()
{
    QWidget *form = ActiveForm();
    if (!isPage(form)) {
        if (form && svc::clsPAGEEDIT)
            svc::clsPAGEEDIT->FormatIndentDecrease();
    } else if (!ItemChecked("mnuVIEWSOURCEEDITOR")) {
        editorCommand(form, platform::DECMD_OUTDENT, platform::OLECMDEXECOPT_DONTPROMPTUSER, QVariant());
    }
}

void mdiPRGMAIN::mnuFORMATTEXTSCRIPTSUPER_Click()
{
    // Needs a page outside its source view; elsewhere the click does nothing, since no tags are
    // inserted as FormatEffect would do. Subscript follows the same rule.
    if (isPage(ActiveForm()) && !ItemChecked("mnuVIEWSOURCEEDITOR") && svc::clsHTMLTOOLS)
        svc::clsHTMLTOOLS->HTMLFunctionTool("SuperScript");
}

void mdiPRGMAIN::mnuFORMATTEXTSCRIPTSUB_Click()
{
    if (isPage(ActiveForm()) && !ItemChecked("mnuVIEWSOURCEEDITOR") && svc::clsHTMLTOOLS)
        svc::clsHTMLTOOLS->HTMLFunctionTool("SubScript");
}

// The four case commands differ just in the Kind they pass, and no view is checked here.
void mdiPRGMAIN::mnuFORMATTEXTCASEUPPER_Click() { if (svc::clsPAGEEDIT) svc::clsPAGEEDIT->TextCaseChange(TextCase::Kind::Upper); }

void mdiPRGMAIN::mnuFORMATTEXTCASELOWER_Click() { if (svc::clsPAGEEDIT) svc::clsPAGEEDIT->TextCaseChange(TextCase::Kind::Lower); }

void mdiPRGMAIN::mnuFORMATTEXTCASEPROPER_Click() { if (svc::clsPAGEEDIT) svc::clsPAGEEDIT->TextCaseChange(TextCase::Kind::Proper); }

void mdiPRGMAIN::mnuFORMATTEXTCASESENTENCE_Click() { if (svc::clsPAGEEDIT) svc::clsPAGEEDIT->TextCaseChange(TextCase::Kind::Sentence); }

void mdiPRGMAIN::mnuFORMATREMOVEFORMAT_Click()
{
    if (svc::clsHTMLTOOLS)
        svc::clsHTMLTOOLS->Removeformat();
}

// The format bar's custom text colour, applied at once (after a cancel, the colour it opened with).
void mdiPRGMAIN::mnuFORMATCOLORS_Click() { cbtndTEXTCOLOR_MoreClick(); }

void mdiPRGMAIN::mnuFORMATFONTS_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->FONTPROPS();
}
