/*
 * Decides which commands the main window offers for the current document, and turns menu captions
 * into status bar sentences. ItemStatusEnabled() picks one of five modes from the document kind
 * and the active window's view, runs that mode's groups in order, corrects single items, and last
 * copies menu states to the standard toolbar. The larger groups are name tables that apply()
 * resolves on each call, so order decides the result for names held in more than one. The help
 * line is separate: StatusBarText() looks a caption up in an ordered table and writes the sentence
 * to panel 1.
 */
#include "clsSTATUS.h"

#include "mainwindow/KeyedToolBar.h"
#include "mainwindow/frmSTORE.h"
#include "mainwindow/MainWindow.h"
#include "pageedit/clsPAGEEDIT.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/modGLOBALS.h"
#include "startup/modTEXTLIB.h"

#include <QComboBox>
#include <QLabel>
#include <vector>

// The enable engine keeps no state: each call switches fixed groups of the main window's
// menu items and toolbar buttons for the document kind and view it finds.

namespace {

// Tells apply() how to find the target of a name. The switch there has no default, so a new kind
// needs its own case or its members are passed over silently.
enum Where {
    Menu,       // a menu item of the main window by name
    MenuArray,  // every item of a menu item array
    Standard,   // a standard toolbar button by key
    Format,     // a format toolbar button by key
    Arrow,      // button 1 of a drop-arrow toolbar
    Swatch,     // the text colour strip (its visibility)
    Store,      // the context-menu item of the hidden menu window
};

struct Member {
    Where where;
    const char *name;
};
using Group = std::vector<Member>;

// Shared by general(), which switches these with the rest, and by ItemStatusEnabled(), which turns
// them off a second time when there is no document or the page is previewed. An item added here
// gets both.
const char *const kProfileItems[] = {
    "mnuINSERTPROFILEFULLNAME", "mnuINSERTPROFILEDOB", "mnuINSERTPROFILEJOBTITLE", "mnuINSERTPROFILEMOBILE",
    "mnuINSERTPROFILENOTES", "mnuINSERTHOMEADDRESS", "mnuINSERTHOMEPHONE", "mnuINSERTHOMEFAX",
    "mnuINSERTWORKADDRESS", "mnuINSERTWORKPHONE", "mnuINSERTWORKFAX", "mnuINSERTHOMEEMAIL",
    "mnuINSERTWORKEMAIL", "mnuINSERTHOMEWEB", "mnuINSERTWORKWEB",
};

// The commands that suit each editable view, text or HTML. The table is built on the first call
// and then reused; it holds names, not actions, so it does not depend on the main window's
// lifetime. mnuFILESAVE is not among them: ItemStatusEnabled() only turns it off, when there is no
// document, and otherwise takes its state as it finds it.
const Group &general()
{
    static const Group g = [] {
        Group g;
        for (const char *n : {"mnuFILECLOSE", "mnuFILECLOSEALL", "mnuFILESAVEAS", "mnuFILESAVEALL", "mnuFILESAVEASTEMPLATE",
                              "mnuFILEPRINT", "mnuFILEPRINTPREVIEW", "mnuFILEPAGESETUP", "mnuFILEBROWSERPREV",
                              "mnuEDITUNDO", "mnuEDITREDO", "mnuEDITCUT", "mnuEDITCOPY", "mnuEDITPASTE", "mnuEDITDELETE",
                              "mnuEDITSELECTALL", "mnuEDITSELECTNONE", "mnuEDITFIND", "mnuEDITREPLACE",
                              "mnuVIEWPAGEEDITOR", "mnuVIEWSOURCEEDITOR", "mnuVIEWPAGEPREVIEW", "mnuVIEWTBARTABS",
                              "mnuVIEWREFRESH", "mnuINSERTFONTCHARS", "mnuINSERTDATE", "mnuINSERTTIME", "mnuINSERTFILES"})
            g.push_back({Menu, n});
        for (const char *n : kProfileItems)
            g.push_back({Menu, n});
        for (const char *n : {"mnuFORMATTEXTCASEUPPER", "mnuFORMATTEXTCASELOWER", "mnuFORMATTEXTCASEPROPER",
                              "mnuFORMATTEXTCASESENTENCE", "mnuTOOLSSPELLING", "mnuINSERTHTMLCOLORCODE",
                              "mnuTOOLSWORDCNT", "mnuINSERTCALC"})
            g.push_back({Menu, n});
        return g;
    }();
    return g;
}

// What the page editor view offers beyond general(). It overlaps htmlSource(): BOLD,
// mnuFORMATCOLORS and picTEXTCOLOR are in both, for example, and mnuFILESAVENEWENC is also the one
// member of the preview group. Switching this group off takes those shared members with it, so
// that has to happen before the group that is to have them on.
const Group &html()
{
    static const Group g = [] {
        Group g;
        for (const char *k : {"STYLE", "FONTUP", "FONTDOWN", "BOLD", "ITALIC", "UNDERLINE", "BULLETS", "NUMBERING",
                              "INDENTINCREASE", "INDENTDECREASE", "ALIGNLEFT", "ALIGNRIGHT", "ALIGNCENTER", "TEXTCASE",
                              "ARRANGE", "COLORPICKER", "ALIGNFULLJUSTIFY", "FORECOLOR", "BACKCOLOR"})
            g.push_back({Format, k});
        for (const char *k : {"FORMCOMPONENTS", "TABLEPAINT", "CSSTOOLS", "SHOWBORDERS", "SHOWPAGEDETAILS"})
            g.push_back({Standard, k});
        for (const char *t : {"Toolbar2", "tlbDDNTEXTCOLOR", "tlbDDNTEXTBACKCOLOR"})
            g.push_back({Arrow, t});
        // apply() does not look up this name or the next one: Swatch and Store each act on one
        // fixed object, and the name only tells the reader which.
        g.push_back({Swatch, "picTEXTCOLOR"});
        g.push_back({Store, "mnuEDITPAGETITLE"});
        for (const char *n :
             {"mnuFILESAVENEWENC", "mnuFILEPAGEPROPS", "mnuVIEWPAGEDETAILS", "mnuINSERTPICTURE", "mnuINSERTMOPICTURE",
              "mnuINSERTDRAWTEXT", "mnuINSERTHYPERLINK", "mnuINSERTOBJECTSFORMPOST", "mnuINSERTOBJECTSFORMGET",
              "mnuINSERTOBJECTSBUTTON", "mnuINSERTOBJECTSBUTTONRESET", "mnuINSERTOBJECTSTEXTBOX", "mnuINSERTOBJECTSHIDDEN",
              "mnuINSERTOBJECTSPWD", "mnuINSERTOBJECTSMULTI", "mnuINSERTOBJECTSLISTBOX", "mnuINSERTOBJECTSLISTDD",
              "mnuINSERTOBJECTSFIELDSET", "mnuINSERTOBJECTSCHKBOX", "mnuINSERTOBJECTSOPTBTN", "mnuINSERTHLINE1PX",
              "mnuINSERTHLINE", "mnuINSERTMARQUEE", "mnuINSERTLINEBREAKCA", "mnuINSERTLINEBREAKCR", "mnuINSERTLINEBREAKCL",
              "mnuINSERTLINEBREAK", "mnuFORMATPARAGRAPH", "mnuFORMATPICKCOLOR", "mnuVIEWOBJECT3D", "mnuVIEWOBJECTLOCKED",
              "mnuARRANGELOCKELEMT", "mnuEDITFRONT", "mnuEDITBACK", "mnuARRANGEFORWARDONE", "mnuARRANGEBACKWARDONE",
              "mnuARRANGEABOVETEXT", "mnuARRANGEBELOWTEXT", "mnuARRANGESNAP", "mnuARRANGESETTINGS"})
            g.push_back({Menu, n});
        for (const char *a : {"mnuFORMATFONTSSUB", "mnuFORMATFONTSIZESUB", "mnuFORMATSTYLESSUB"})
            g.push_back({MenuArray, a});
        for (const char *n :
             {"mnuFORMATFORMATTINGBOLD", "mnuFORMATFORMATTINGITALIC", "mnuFORMATFORMATTINGUNDERLINE",
              "mnuFORMATLISTSBULLETS", "mnuFORMATLISTSNUMBERING", "mnuFORMATALIGNLEFT", "mnuFORMATALIGNCENTER",
              "mnuFORMATALIGNRIGHT", "mnuFORMATALIGNFULLJUSTIFY", "mnuFORMATINDENTINCREASE", "mnuFORMATINDENTDECREASE",
              "mnuFORMATTEXTSCRIPTSUPER", "mnuFORMATTEXTSCRIPTSUB", "mnuFORMATREMOVEFORMAT", "mnuFORMATCOLORS",
              "mnuFORMATFONTS", "mnuTOOLSPTITLE", "mnuFORMATCSSNEW", "mnuFORMATCSSMANAGE", "mnuTABLEINSERTNEWTABLE",
              "mnuTABLEINSERTROWSCOLS", "mnuTABLEINSERTROW", "mnuTABLEINSERTCOLUMN", "mnuTABLEINSERTCELL",
              "mnuTABLEDELETEROWS", "mnuTABLEDELETECOLUMNS", "mnuTABLEDELETECELLS", "mnuTABLEMERGECELLS",
              "mnuTABLESPLITCELL", "mnuTABLEFILLSPACES", "mnuFORMATPALPAINT", "mnuTABLEVIEWBORDERS"})
            g.push_back({Menu, n});
        return g;
    }();
    return g;
}

// What the source editor view offers beyond general(). Members of html() that are missing here,
// such as STYLE or INDENTDECREASE, stay off in this view because html() is switched off just
// before. mnuEDITGOTO and mnuTOOLSPAGECLEAN are the two that html() lacks, so the page editor mode
// turns them off by other means: the text group for the first, a separate line for the second.
const Group &htmlSource()
{
    static const Group g = [] {
        Group g;
        for (const char *n : {"mnuFILESAVENEWENC", "mnuEDITGOTO", "mnuTOOLSPAGECLEAN", "mnuFORMATFORMATTINGBOLD",
                              "mnuFORMATFORMATTINGITALIC", "mnuFORMATFORMATTINGUNDERLINE", "mnuFORMATALIGNLEFT",
                              "mnuFORMATALIGNCENTER", "mnuFORMATALIGNRIGHT", "mnuFORMATALIGNFULLJUSTIFY",
                              "mnuFORMATINDENTINCREASE", "mnuFORMATLISTSNUMBERING", "mnuFORMATLISTSBULLETS",
                              "mnuFORMATCOLORS"})
            g.push_back({Menu, n});
        for (const char *k : {"BOLD", "ITALIC", "UNDERLINE", "BULLETS", "NUMBERING", "INDENTINCREASE", "ALIGNLEFT",
                              "ALIGNRIGHT", "ALIGNCENTER", "ALIGNFULLJUSTIFY", "FORECOLOR", "BACKCOLOR"})
            g.push_back({Format, k});
        for (const char *t : {"tlbDDNTEXTCOLOR", "tlbDDNTEXTBACKCOLOR"})
            g.push_back({Arrow, t});
        g.push_back({Swatch, "picTEXTCOLOR"});
        return g;
    }();
    return g;
}

// Maps the names of Arrow members to the window's toolbars. An unknown name gives null and apply()
// skips it, so a new drop-arrow toolbar needs a line here besides its table entry.
KeyedToolBar *arrowToolbar(MainWindow *m, const QString &name)
{
    if (name == "Toolbar2")
        return m->Toolbar2;
    if (name == "tlbDDNTEXTCOLOR")
        return m->tlbDDNTEXTCOLOR;
    if (name == "tlbDDNTEXTBACKCOLOR")
        return m->tlbDDNTEXTBACKCOLOR;
    return nullptr;
}

// Accepts null, because the lookups by name feed it directly and a target that is not found is to
// be skipped. A misspelled name in a table therefore shows no error; the item just does not
// change.
void setEnabled(QAction *a, bool on)
{
    if (a)
        a->setEnabled(on);
}

// Switches the members of a group to one state; without a main window nothing happens. Names are
// looked up anew on each call, so no action pointer is kept that could go stale, and repeating a
// call with the same value does no harm.
void apply(const Group &group, bool on)
{
    MainWindow *m = MainWindowIfLoaded();
    if (!m)
        return;
    for (const Member &x : group) {
        const QString name = QString::fromLatin1(x.name);
        switch (x.where) {
        case Menu:
            setEnabled(m->Item(name), on);
            break;
        case MenuArray:
            // The array is walked from index 0 until Item() gives null, so its indices must run
            // without gaps: with items 0, 1 and 3, only the first two would be switched.
            for (int i = 0; QAction *a = m->Item(name, i); ++i)
                a->setEnabled(on);
            break;
        case Standard:
            setEnabled(m->tlbSTANDARD->Button(name), on);
            break;
        case Format:
            setEnabled(m->tlbFORMAT->Button(name), on);
            break;
        case Arrow:
            if (KeyedToolBar *t = arrowToolbar(m, name))
                setEnabled(t->ButtonAt(1), on);
            break;
        case Swatch:
            // The strip is hidden, unlike the other kinds here, which stay in place and are
            // enabled or disabled.
            m->picTEXTCOLOR->setVisible(on);
            break;
        case Store:
            setEnabled(Form<frmSTORE>()->mnuEDITPAGETITLE, on);
            break;
        }
    }
}

// Gives the three buttons the style passed in and sets their value to 0, so that a value left from
// the view before does not carry over. The page editor passes style 1, the source editor 0; the
// other modes do not come here and leave both as they were.
void buttonStyles(MainWindow *m, int style)
{
    for (const char *k : {"BOLD", "ITALIC", "UNDERLINE"}) {
        QAction *b = m->tlbFORMAT->Button(k);
        KeyedToolBar::SetStyle(b, style);
        KeyedToolBar::SetValue(b, 0);
    }
}

bool itemEnabled(MainWindow *m, const char *name)
{
    const QAction *a = m->Item(QString::fromLatin1(name));
    return a && a->isEnabled();
}

// Copies the enabled state of a menu item to the toolbar button that stands for it; nothing
// happens if either is missing. It is a copy made at this moment, not a link: a later change of
// the item leaves the button behind until the next call.
void follow(MainWindow *m, KeyedToolBar *bar, const char *key, const char *item)
{
    QAction *b = bar->Button(QString::fromLatin1(key));
    const QAction *a = m->Item(QString::fromLatin1(item));
    if (b && a)
        b->setEnabled(a->isEnabled());
}

// Window background and button face, the two system colours the boxes take.
const long kWindowBackground = 0x80000005L;
const long kButtonFace = 0x8000000FL;

void boxColour(QComboBox *box, long systemColour)
{
    box->setProperty("BackColor", qlonglong(systemColour));
    QPalette p = box->palette();
    p.setColor(QPalette::Base, box->palette().color(systemColour == kWindowBackground ? QPalette::Base : QPalette::Button));
    box->setPalette(p);
}

} // namespace

// Brings menus, toolbars and boxes into line with the active document. The order is fixed: the
// mode's groups first, then the corrections for single items, and the toolbar last, because
// follow() copies whatever state the menu item has by then. In the preview, for example, general()
// turns mnuFILEPRINT off, the switch turns it on again, and only then does PRINT copy it.
void clsSTATUS::ItemStatusEnabled(const QString &tagname)
{
    MainWindow *m = MainWindowIfLoaded();
    if (!m || !m->ActiveForm() || !m->isVisible())
        return;

    // The values index sequences[] below, so both must keep the same order. TextDocument is the
    // starting value: any tag other than the empty one and exactly "HTML" counts as text, whether
    // it is "TXT" or not.
    enum Mode { NoDocument, PageEditor, SourceEditor, PagePreview, TextDocument } mode = TextDocument;
    if (tagname.isEmpty()) {
        mode = NoDocument;
    } else if (tagname == "HTML") {
        // property() gives an invalid QVariant when the window has no such property. That differs
        // from a valid but empty or unknown view name, which matches neither editor and so ends as
        // PagePreview.
        const QVariant tab = m->ActiveForm()->property("strTABSEL");
        // A window that cannot tell its view gets the page editor's states.
        if (!tab.isValid() || tab.toString() == "Page Editor")
            mode = PageEditor;
        else if (tab.toString() == "Source Editor")
            mode = SourceEditor;
        else
            mode = PagePreview;
    }

    // Each mode runs its groups in this order; where two groups share a member, the later wins.
    using GroupCall = void (clsSTATUS::*)(bool);
    struct Step {
        GroupCall group;
        bool on;
    };
    // The steps go through the methods and not straight to the tables, because GENERAL also
    // refreshes the profile menu, and HTML and HTMLSRC also set the button styles when switched
    // on.
    const GroupCall G = &clsSTATUS::ItemStatusEnabledGENERAL, T = &clsSTATUS::ItemStatusEnabledTXT,
                    P = &clsSTATUS::ItemStatusEnabledHTMLPREVIEW, S = &clsSTATUS::ItemStatusEnabledHTMLSRC,
                    H = &clsSTATUS::ItemStatusEnabledHTML;
    // One row for each Mode, in the order of the enum. A group switched on must come after any
    // group switched off that shares members with it. In SourceEditor, H false turns BOLD off and
    // S true turns it on again; the other way round it would end off. In PageEditor, P false turns
    // mnuFILESAVENEWENC off and H true brings it back. TextDocument does the same for mnuEDITGOTO,
    // which S turns off and T turns on.
    const std::vector<Step> sequences[] = {
        /* NoDocument */ {{G, false}, {T, false}, {P, false}, {S, false}, {H, false}},
        /* PageEditor */ {{G, true}, {T, false}, {P, false}, {H, true}},
        /* SourceEditor */ {{G, true}, {T, false}, {P, false}, {H, false}, {S, true}},
        /* PagePreview */ {{G, false}, {T, false}, {S, false}, {H, false}, {P, true}},
        /* TextDocument */ {{G, true}, {P, false}, {S, false}, {H, false}, {T, true}},
    };
    for (const Step &step : sequences[mode])
        (this->*step.group)(step.on);

    switch (mode) {
    case NoDocument:
        // No group holds mnuFILESAVE, so it is turned off here, in time for the SAVE button to
        // copy it below.
        setEnabled(m->Item("mnuFILESAVE"), false);
        // general() has already turned these off, but ItemStatusEnabledGENERAL() calls
        // ProfileUpdateMenu() after that. This pass comes later still and so decides, whatever the
        // refresh did to them.
        for (const char *n : kProfileItems)
            setEnabled(m->Item(QString::fromLatin1(n)), false);
        break;
    case PageEditor:
        // The source group does not run in this mode, and no other group holds mnuTOOLSPAGECLEAN.
        // Without this line the item would stay on after a change from the source editor to the
        // page editor.
        setEnabled(m->Item("mnuTOOLSPAGECLEAN"), false);
        follow(m, m->tlbSTANDARD, "PAGECLEAN", "mnuTOOLSPAGECLEAN");
        break;
    case PagePreview:
        // The commands on the whole file stay offered; no insert command is, the profile
        // details included. The view items stay too, so F6 and F7 lead back out of the preview.
        for (const char *n : {"mnuFILEBROWSERPREV", "mnuFILEPRINT", "mnuFILEPRINTPREVIEW", "mnuFILEPAGESETUP",
                              "mnuFILECLOSE", "mnuFILECLOSEALL", "mnuFILESAVEAS", "mnuFILESAVEALL",
                              "mnuFILESAVEASTEMPLATE", "mnuVIEWTBARTABS", "mnuVIEWPAGEEDITOR",
                              "mnuVIEWSOURCEEDITOR", "mnuVIEWPAGEPREVIEW"})
            setEnabled(m->Item(QString::fromLatin1(n)), true);
        for (const char *n : kProfileItems)
            setEnabled(m->Item(QString::fromLatin1(n)), false);
        break;
    case SourceEditor:
    case TextDocument:
        break;
    }

    // The buttons and boxes follow the menu items they stand for.
    KeyedToolBar *s = m->tlbSTANDARD;
    // From here on the states of the mirrored menu items are final. Each call copies one of them,
    // so a correction to such an item added further down would not reach its button.
    follow(m, s, "SAVE", "mnuFILESAVE");
    follow(m, s, "SAVEAS", "mnuFILESAVEAS");
    follow(m, s, "SAVEALL", "mnuFILESAVEALL");
    follow(m, s, "CLOSE", "mnuFILECLOSE");
    follow(m, s, "PRINT", "mnuFILEPRINT");
    follow(m, s, "PRINTPREVIEW", "mnuFILEPRINTPREVIEW");
    follow(m, s, "BROWSERPREVIEW", "mnuFILEBROWSERPREV");
    follow(m, s, "SPELLING", "mnuTOOLSSPELLING");
    follow(m, s, "PAGECLEAN", "mnuTOOLSPAGECLEAN");
    // While Cut is on, the document windows switch these from the selection and undo stack.
    if (!itemEnabled(m, "mnuEDITCUT")) {
        // Reached only when Cut is off, as in the preview or with no document, where general() has
        // turned all four items off and the buttons go off with them. When Cut is on these lines
        // are skipped, since copying would enable the Cut and Undo buttons even with nothing
        // selected or nothing to undo.
        follow(m, s, "CUT", "mnuEDITCUT");
        follow(m, s, "COPY", "mnuEDITCOPY");
        follow(m, s, "UNDO", "mnuEDITUNDO");
        follow(m, s, "REDO", "mnuEDITREDO");
    }
    // Find Next is in no group; it takes its state from Find, and a missing Find item counts as
    // off.
    setEnabled(m->Item("mnuEDITFINDNEXT"), itemEnabled(m, "mnuEDITFIND"));
    follow(m, s, "PASTE", "mnuEDITPASTE");
    follow(m, s, "FIND", "mnuEDITFIND");
    follow(m, s, "REPLACE", "mnuEDITREPLACE");
    follow(m, s, "PICTURE", "mnuINSERTPICTURE");
    follow(m, s, "HYPERLINK", "mnuINSERTHYPERLINK");
    follow(m, s, "TABLE", "mnuTABLEINSERTNEWTABLE");
    follow(m, s, "HELP", "mnuHELPCONTENTS");
    // mnuINSERTPICTURE serves as the sign of the page editor view, because html() is the only
    // group that holds it: after H true the font and style boxes are usable, in the other four
    // modes they are not. Moving that item to another group would move the boxes with it.
    const bool page = itemEnabled(m, "mnuINSERTPICTURE");
    for (QComboBox *box : {m->cboFONTSIZE, m->cboFONTNAME, m->cboSTYLES}) {
        box->setEnabled(page);
        boxColour(box, page ? kWindowBackground : kButtonFace);
    }
}

// Switches the commands common to the editable views. Called on its own, this method, like the
// other groups, does not bring the mirrored toolbar buttons into line; ItemStatusEnabled() does
// that after its last group. The profile refresh runs for false as well as true, and it must come
// after apply() so that it starts from the states just set.
void clsSTATUS::ItemStatusEnabledGENERAL(bool newenabled)
{
    apply(general(), newenabled);
    // The profile refresh runs quietly; the flag ends lowered, whatever it was before.
    blnPRGBUSY = true;
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfileUpdateMenu();
    blnPRGBUSY = false;
}

// Turning the group on also gives Bold, Italic and Underline style 1 and value 0. Turning it off
// leaves both alone; if the source editor comes next, ItemStatusEnabledHTMLSRC(true) sets them.
void clsSTATUS::ItemStatusEnabledHTML(bool newenabled)
{
    apply(html(), newenabled);
    if (newenabled)
        if (MainWindow *m = MainWindowIfLoaded())
            buttonStyles(m, 1);
}

// Does the same for the source view, with style 0. When both methods are used, this one with true
// has to come after ItemStatusEnabledHTML(false), which would otherwise turn off the members they
// share.
void clsSTATUS::ItemStatusEnabledHTMLSRC(bool newenabled)
{
    apply(htmlSource(), newenabled);
    if (newenabled)
        if (MainWindow *m = MainWindowIfLoaded())
            buttonStyles(m, 0);
}

// The group's single item is also in html() and htmlSource(). That is why the preview mode runs it
// last with true, while the two HTML editor modes run it with false before their own group.
void clsSTATUS::ItemStatusEnabledHTMLPREVIEW(bool newenabled)
{
    if (MainWindow *m = MainWindowIfLoaded())
        setEnabled(m->Item("mnuFILESAVENEWENC"), newenabled);
}

// mnuEDITGOTO is this group's one item and also belongs to htmlSource(). A text document and the
// source editor thus both offer it, each through its own group.
void clsSTATUS::ItemStatusEnabledTXT(bool newenabled)
{
    if (MainWindow *m = MainWindowIfLoaded())
        setEnabled(m->Item("mnuEDITGOTO"), newenabled);
}

// --- The menu help line -----------------------------------------------------------------

namespace {

// How a row's sentence is made: Fixed takes it as written, Product puts the product name in place
// of %1, and ViewRest ignores it and builds one from the caption. Only Product rows go through
// arg(), so a %1 in a Fixed row would be shown as it stands.
enum Build { Fixed, ViewRest, Product };

struct HelpRow {
    // Compared with the start of the caption, the & included: "&Save" fits "&Save" and "&Save..."
    // but not "Save &As".
    const char *prefix;
    const char *sentence;
    Build build;
};

// In the order of the tests: a text takes the sentence of the first row whose caption it
// begins with, so the font sizes stand before the numbered lists and "&New" catches every
// caption that begins with it.
const HelpRow kHelp[] = {
        {"&Restore", "Restore the window to its normal size", Fixed},
        {"&Move", "Change the window position", Fixed},
        {"&Size", "Change the window size", Fixed},
        {"Mi&nimize", "Reduce the window to an icon", Fixed},
        {"Ma&ximize", "Enlarge the window to its full size", Fixed},
        {"Nex&t", "Switch to the next document window", Fixed},
        {"&1 (8 pt)", "Apply Font Size 1 to the document", Fixed},
        {"&2 (10 pt)", "Apply Font Size 2 to the document", Fixed},
        {"&3 (12 pt)", "Apply Font Size 3 to the document", Fixed},
        {"&4 (14 pt)", "Apply Font Size 4 to the document", Fixed},
        {"&5 (18 pt)", "Apply Font Size 5 to the document", Fixed},
        {"&6 (24 pt)", "Apply Font Size 6 to the document", Fixed},
        {"&7 (36 pt)", "Apply Font Size 7 to the document", Fixed},
        {"&New", "Create a new document", Fixed},
        {"&Open", "Open documents", Fixed},
        {"Ope&n", "Open existing document", Fixed},
        {"Open from &Website", "Open an existing document from a website address", Fixed},
        {"&Close", "Close the current document", Fixed},
        {"C&lose All", "Close all documents", Fixed},
        {"&Save", "Save documents", Fixed},
        {"Sav&e", "Save the current document", Fixed},
        {"Save &As", "Save the current document with a new name", Fixed},
        {"Save A&ll", "Save all of the current documents", Fixed},
        {"Save As Te&mplate", "Save the current document as a new template", Fixed},
        {"Save With New Language Enco&ding", "Save the document with a new language character set", Fixed},
        {"&Revert", "Reopen the document to when it was last saved", Fixed},
        {"&Print", "Print the current document", Fixed},
        {"Print Pre&view", "View the preview of the document before printing", Fixed},
        {"Page Set&up", "Change the current page options", Fixed},
        {"Page Propert&ies", "View or edit the current documents properties", Fixed},
        {"Preview In &Browser", "View the preview of the document in your default web browser", Fixed},
        {"&1", "", ViewRest},
        {"&2", "", ViewRest},
        {"&3", "", ViewRest},
        {"&4", "", ViewRest},
        {"&5", "", ViewRest},
        {"&6", "", ViewRest},
        {"&7", "", ViewRest},
        {"&8", "", ViewRest},
        {"E&xit", "Quits %1; prompts to save any documents", Product},
        {"&Undo", "Undo the last action", Fixed},
        {"&Redo", "Redo the previously undone action", Fixed},
        {"Cu&t", "Cut the selection to the clipboard", Fixed},
        {"&Copy", "Copy the selection to the clipboard", Fixed},
        {"&Paste", "Paste clipboard contents at cursor", Fixed},
        {"Paste Unfor&matted", "Paste clipboard contents at cursor without any formatting, this will use the currently selected font.", Fixed},
        {"&Delete", "Delete the current selection", Fixed},
        {"Select &All", "Select the entire document", Fixed},
        {"Select &None", "Removes any selecting in the current document", Fixed},
        {"&Find", "Find text within the current document", Fixed},
        {"Rep&lace", "Replace text within the current document", Fixed},
        {"Find Ne&xt", "Find the next search text from current criteria", Fixed},
        {"&Go To", "Go to a position within the current document", Fixed},
        {"Page &Editor", "View the dhtml page editor", Fixed},
        {"S&ource Editor", "View the page source code editor", Fixed},
        {"Page Pre&view", "View the web page preview", Fixed},
        {"&Toolbars", "View or hide the toolbars", Fixed},
        {"&Standard", "View or hide the standard toolbar", Fixed},
        {"&Format", "View or hide the formatting toolbar", Fixed},
        {"&Tabs", "View or hide the Tabs bar", Fixed},
        {"Stat&us Bar", "View or hide the status bar", Fixed},
        {"&Refresh", "Refresh the contents of the current window", Fixed},
        {"Show &Page Details", "View or hide the page details in the current document", Fixed},
        {"&Picture", "Insert a picture in the current document", Fixed},
        {"Pi&ctures", "Insert pictures in the document", Fixed},
        {"Mouse O&ver Picture", "Insert a mouse rollover picture in the current document", Fixed},
        {"Dra&w Text", "Insert a clipart, of formatted text", Fixed},
        {"&Hyperlink", "Create a hyperlink in the current document", Fixed},
        {"F&orm Components", "Insert form-based objects in the current document", Fixed},
        {"Form - &Post", "Insert a post form in the current document", Fixed},
        {"Form - &Get", "Insert a form with get in the current document", Fixed},
        {"Button - &Submit", "Insert a submit button in the current document", Fixed},
        {"Button - &Reset", "Insert a reset button in the current document", Fixed},
        {"&Text Box", "Insert a text box in the current document", Fixed},
        {"Text Box - &Hidden", "Insert a hidden text box in the current document", Fixed},
        {"Text Box - Pass&word", "Insert a password text box in the current document", Fixed},
        {"Text Box - &Multi Line", "Insert a multi line text box in the current document", Fixed},
        {"&List - Box", "Insert a list box in the current document", Fixed},
        {"List - &Drop Down", "Insert a drop down list box in the current document", Fixed},
        {"Field Set &Box", "Insert a field set box in the current document", Fixed},
        {"Check Bo&x", "Insert a check box in the current document", Fixed},
        {"Rad&io Button", "Insert a radio button in the current document", Fixed},
        {"Fo&nt Characters", "Insert chosen characters from selected fonts into the current document", Fixed},
        {"&Date", "Insert a formatted date in the current document", Fixed},
        {"&Time", "Insert the current time in the current document", Fixed},
        {"Marq&uee", "Insert a marquee at the current cursor position", Fixed},
        {"&Horizontal Line Default", "Insert a horizontal Line in the current document with shadow", Fixed},
        {"Hori&zontal Line 1px", "Insert a horizontal Line in the current document to only one pixel high", Fixed},
        {"Hori&zontal Lines", "Insert a horizontal Line in the current document", Fixed},
        {"Line Brea&ks", "Insert  line breaks in the current document", Fixed},
        {"Line Break &All", "Insert a break clear all in the current document", Fixed},
        {"Line Break &Left", "Insert a break clear left in the current document", Fixed},
        {"Line Break &Right", "Insert a break clear right in the current document", Fixed},
        {"Line Break &Default", "Insert a default line break in the current document", Fixed},
        {"My P&rofile", "Insert your personal details into the current document", Fixed},
        {"&Home", "Insert your home details in the current document", Fixed},
        {"W&ork", "Insert your work details in the current document", Fixed},
        {"&Internet", "Insert your internet details in the current document", Fixed},
        {"Company &Address", "Insert your full work address and company name in the current document", Fixed},
        {"&Address", "Insert your full address in the current document", Fixed},
        {"Phone &N", "Insert your phone number in the current document", Fixed},
        {"&Fax N", "Insert your fax number in the current document", Fixed},
        {"&Email Address", "Insert your email address in the current document", Fixed},
        {"Em&ail Address", "Insert your email address in the current document", Fixed},
        {"&Website Address", "Insert your website address in the current document", Fixed},
        {"We&bsite Address", "Insert your website address in the current document", Fixed},
        {"&Full Name", "Insert your full name in the current document", Fixed},
        {"Date of &Birth", "Insert your date of birth in the current document", Fixed},
        {"&Job Title", "Insert your job title in the current document", Fixed},
        {"&Mobile Phone", "Insert your mobile phone number in the current document", Fixed},
        {"&Notes", "Insert your notes in the current document", Fixed},
        {"&Files...", "Insert files or pictures into the current document", Fixed},
        {"A&rrange", "Change the absolute properties of objects", Fixed},
        {"&Object 3D Design", "Change the absolute position of the selected object to floating", Fixed},
        {"Obj&ect 2D Design", "Change the absolute position of the selected object to fixed", Fixed},
        {"Bring &Forward", "Bring the selected absolute object forward one place", Fixed},
        {"Send Back&ward", "Send the selected absolute object backward one place", Fixed},
        {"Br&ing To Front", "Bring the selected absolute object to the front of the page", Fixed},
        {"Send To &Back", "Send the selected absolute object to the back of the page", Fixed},
        {"Bring Abo&ve Text", "Bring the selected absolute object above the text", Fixed},
        {"Se&nd Below Text", "Send the selected absolute object below the text", Fixed},
        {"Snap To &Grid", "Turn on or off the specified grid to fix an object to", Fixed},
        {"&Snap To Grid Settings", "Edit the snap to grid properties", Fixed},
        {"&Lock Element", "Lock the object to the page", Fixed},
        {"&Paragraph", "Format the current or selected paragraphs", Fixed},
        {"Table &Paint", "change selected table's colors", Fixed},
        {"Pic&k Color", "Set the text color in the Format toolbars button from the selected text", Fixed},
        {"&Remove Formatting", "Remove all formatting from selected text", Fixed},
        {"Font Properti&es", "View or edit the font properties of selected text", Fixed},
        {"Fo&nts", "Apply fonts to the document", Fixed},
        {"C&olors", "Change the color of selected text", Fixed},
        {"&Arial", "Apply Arial font to the document", Fixed},
        {"&Verdana", "Apply Verdana font to the document", Fixed},
        {"&Tahoma", "Apply Tahoma font to the document", Fixed},
        {"Times &New Roman", "Apply Times New Roman font to the document", Fixed},
        {"&Courier", "Apply Courier font to the document", Fixed},
        {"&Georgia", "Apply Georgia font to the document", Fixed},
        {"G&eneva", "Apply Geneva font to the document", Fixed},
        {"Co&mic Sans MS", "Apply Comic Sans MS font to the document", Fixed},
        {"Sym&bol", "Apply Symbol font to the document", Fixed},
        {"&Wingdings", "Apply Wingdings font to the document", Fixed},
        {"Font Si&ze", "Apply fonts to the document", Fixed},
        {"Font S&tyles", "Applies the format to the current or selected paragraphs", Fixed},
        {"Web Address", "Applies the web address style to selected text", Fixed},
        {"Normal", "Applies the normal style to selected text", Fixed},
        {"Formatted", "Applies the formatted style to selected text", Fixed},
        {"&Bold", "Applies the bold style to selected text", Fixed},
        {"&Italic", "Applies the italic style to selected text", Fixed},
        {"&Underline", "Applies the underline style to selected text", Fixed},
        {"Address", "Applies the address style to selected text", Fixed},
        {"Heading 1", "Applies the heading 1 style to selected text", Fixed},
        {"Heading 2", "Applies the heading 2 style to selected text", Fixed},
        {"Heading 3", "Applies the heading 3 style to selected text", Fixed},
        {"Heading 4", "Applies heading 4 style to selected text", Fixed},
        {"Heading 5", "Applies the heading 5 style to selected text", Fixed},
        {"Heading 6", "Applies the heading 6 style to selected text", Fixed},
        {"Numbered List", "Applies the numbered list style to selected text", Fixed},
        {"Bulleted List", "Applies the bulleted style to selected text", Fixed},
        {"Directory List", "Applies the directory list style to selected text", Fixed},
        {"Menu List", "Applies the menu list style to selected text", Fixed},
        {"Definition Term", "Applies the definition term style to selected text", Fixed},
        {"Definition", "Applies the definition style to selected text", Fixed},
        {"Paragraph", "Applies paragraph style to selected text", Fixed},
        {"Alig&nment", "Align selected text", Fixed},
        {"&Left", "Align the selected text to the left", Fixed},
        {"&Right", "Align the selected text to the right", Fixed},
        {"&Center", "Align the selected text to the center", Fixed},
        {"&Full Justify", "Align the selected text to full justification", Fixed},
        {"Indent &Increase", "Increase indent of the selected paragraph", Fixed},
        {"Indent &Decrease", "Decrease indent of the selected paragraph", Fixed},
        {"Te&xt Script", "Increase or decrease the selected text script", Fixed},
        {"S&uperscript", "Increase the selected text script", Fixed},
        {"Su&bscript", "Decrease the selected text script", Fixed},
        {"Text &Case", "Change the case of selected text", Fixed},
        {"&Proper Case", "Change the case of selected text to proper case", Fixed},
        {"&Upper Case", "Change the case of selected text to upper case", Fixed},
        {"&Lower Case", "Change the case of selected text to lower case", Fixed},
        {"&Sentence Case", "Change the case of selected text to capitalize the first letter of a sentence", Fixed},
        {"Cascade Sty&le Sheets", "Apply formatting with CSS files", Fixed},
        {"&Manage Style Sheets", "Organize and edit existing CSS files", Fixed},
        {"&Insert Style Sheet", "Apply a CSS file to this document", Fixed},
        {"&Edit Style Sheet", "Edit the current CSS file", Fixed},
        {"Effect&s", "Apply formatting effects", Fixed},
        {"&Bullets", "Set the bullets of the selected paragraph", Fixed},
        {"N&umbering", "Set the numberings of the selected paragraph", Fixed},
        {"New &Table", "Create a new table", Fixed},
        {"Ro&ws Or Columns", "Insert multiple rows and columns into your table", Fixed},
        {"I&nsert", "Insert at current selection", Fixed},
        {"&Row", "Insert a row into current table", Fixed},
        {"Col&umn", "Insert a column into current table", Fixed},
        {"&Cell", "Insert a cell into current table", Fixed},
        {"De&lete", "Delete current selection from table", Fixed},
        {"R&ow", "Delete a row from current table", Fixed},
        {"Colum&n", "Delete a column from current table", Fixed},
        {"C&ell", "Delete a cell from current table", Fixed},
        {"&Merge Cells", "Merge cells in the current table", Fixed},
        {"&Split Cell", "Split a cell in the current table", Fixed},
        {"&Auto Fill Empty Spaces", "Fill all empty table cells throughout the page", Fixed},
        {"Show &Borders", "View or hide the borders in the current document", Fixed},
        {"Sp&elling", "Check document for misspelled words", Fixed},
        {"Page &Title", "Change the title of the page", Fixed},
        {"&Page Clean", "Compress and clean up the HTML Code of a web page", Fixed},
        {"HTML &Color Manager", "Insert the HTML code of a color in the current document", Fixed},
        {"Wor&d Count", "Display word count, page count, lines etc", Fixed},
        {"C&alculator", "Insert a number from the calculator", Fixed},
        {"My Pr&ofile", "View or change your profile details", Fixed},
        {"Pre&ferences", "Change the preferences of how you want %1 to work", Product},
        {"New &Window", "Create a new document", Fixed},
        {"&Cascade", "Cascade all documents", Fixed},
        {"Tile &Horizontal", "Arrange windows Horizontally", Fixed},
        {"Tile &Vertical", "Arrange windows Vertically", Fixed},
        {"Arrange &Icons", "Arrange Icons correctly", Fixed},
        {"Help &Center", "Display help contents for %1", Product},
        {"Check For &Updates", "Checks the website for any newer release of %1", Product},
        {"&Online", "Visit Websites", Fixed},
        {"&ZAV Software Online", "Visit ZAV Software website", Fixed},
        {"Email &Support", "Send email to ZAV Software Support", Fixed},
        {"&About", "Display information about %1", Product},
};

} // namespace

// Walks kHelp from the top and lets the first row whose prefix fits decide. So "&1 (8 pt)" takes
// the font size sentence, while "&1 notes.html" gets past that row and meets "&1", which gives
// "View notes.html". In the same way "Definition Term" must stand before "Definition": a new row
// belongs above any row whose prefix is the beginning of its own. When the answer is false,
// *sentence is left untouched; the pointer must not be null.
bool clsSTATUS::HelpLineSentence(const QString &text, QString *sentence)
{
    for (const HelpRow &row : kHelp) {
        const QString prefix = QString::fromUtf8(row.prefix);
        // The place of the & tells apart captions that otherwise read alike: "&Row" is the insert
        // command, "R&ow" the delete command.
        if (!text.startsWith(prefix, Qt::CaseSensitive))
            continue;
        switch (row.build) {
        case Fixed:
            *sentence = QString::fromUtf8(row.sentence);
            return true;
        case Product:
            *sentence = QString::fromUtf8(row.sentence).arg(modTEXTLIB::strPRODUCTNAME);
            return true;
        // The caption is taken as &, one digit and one separator, the three characters that mid(3)
        // drops; what follows is the name to view. "&1" alone has size 2 and returns false.
        case ViewRest:
            // A bare "&1" names nothing to view.
            if (text.size() < 3)
                return false;
            *sentence = "View " + text.mid(3);
            return true;
        }
    }
    // No row fits. A text with an & is then a menu caption without a help line, so the sentence is
    // empty and the panel gets cleared; the same goes for "Recent File" and for texts of no or one
    // character. Anything else is taken for a name: "notes.html" gives "View notes.html".
    if (text.contains('&') || text == "Recent File" || text.size() < 2)
        *sentence = QString();
    else
        *sentence = "View " + text;
    return true;
}

// A false answer leaves the panel with its former line, while an empty sentence clears it. Passing
// an empty text is therefore the way to blank the panel.
void clsSTATUS::StatusBarText(const QString &text)
{
    QString sentence;
    if (HelpLineSentence(text, &sentence))
        StatusPanelTextSet(sentence);
}

// The full stop is added here, after the test for empty text, so that clearing the panel does not
// leave a lone stop. Without a main window or a panel 1 the text is dropped and not kept for
// later.
void clsSTATUS::StatusPanelTextSet(const QString &text)
{
    MainWindow *m = MainWindowIfLoaded();
    if (!m)
        return;
    if (QLabel *panel = m->StatusPanel(1))
        panel->setText(text.isEmpty() ? QString() : text + ".");
}
