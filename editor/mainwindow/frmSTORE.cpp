/*
 * Builds the six context menus from one static table and runs the command behind each item.
 * MenusBuild turns the rows into actions, separators and submenus, and a click reaches the slot
 * called name + "_Click" by a lookup at run time. Most slots pass the command to an item of the
 * main window through MainCommand; the others work through the document services, the dialog
 * hooks, the page editor or OpenLink. Pictures are attached and removed by object name, so the
 * names in the menu table, the icon table and the slots have to agree.
 */
#include "frmSTORE.h"

#include "MenuTable.h"
#include "OpenLink.h"
#include "documents/DocumentWindow.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "pageedit/clsDOCEDIT.h"
#include "startup/Forms.h"
#include "platform/inet/Inet.h"
#include "startup/Services.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsREGISTRY.h"
#include "startup/modGLOBALS.h"
#include "startup/modTEXTLIB.h"
#include "status/MessageCatalogue.h"
#include "status/clsSTATUS.h"
#include "status/frmPLSEWAIT.h"

#include <QFileInfo>
#include <QLabel>
#include <vector>

namespace {

// One row of a menu: an item, a separator or a submenu; "inSub" rows go into the submenu
// above them.
struct Entry {
    // Member that receives the created action; null for separators and submenus.
    QAction *frmSTORE::*action;
    // Member that receives a created submenu; null on every other kind of row.
    QMenu *frmSTORE::*menu;
    // Becomes the object name that ICONMENU searches for, and for a command also the stem of its
    // slot: "mnuEDITCUT" runs mnuEDITCUT_Click().
    const char *name;
    // MenusBuild does not read the "-" of a separator; it recognises one by the two null pointers.
    const char *caption;
    // Sends the row into the latest submenu opened above it in the same menu; with none opened
    // yet, it lands in the top menu.
    bool inSub;
};

// One context menu: the member that keeps its QMenu, its object name and its rows in display
// order.
struct MenuDef {
    QMenu *frmSTORE::*top;
    const char *name;
    const char *caption; // never shown
    std::vector<Entry> entries;
};

// The member name is also turned into text, so member, object name and slot name come from one
// word. Renaming a member here means renaming its _Click slot too, and the compiler does not
// notice when that is forgotten.
#define ITEM(n, caption) Entry{&frmSTORE::n, nullptr, #n, caption, false}
#define SUBITEM(n, caption) Entry{&frmSTORE::n, nullptr, #n, caption, true}
// The name is only text here, so a separator needs no member in the class.
#define SEP(n) Entry{nullptr, nullptr, #n, "-", false}
#define SUBSEP(n) Entry{nullptr, nullptr, #n, "-", true}
// A submenu hangs directly on its top menu; the table has no way to nest one submenu inside
// another.
#define SUBMENU(n, caption) Entry{nullptr, &frmSTORE::n, #n, caption, false}

// Captions keep their trailing blanks: they widen the menus as drawn.
const std::vector<MenuDef> &menuTable()
{
    // Built on the first call and kept until the program ends. Row order is screen order, and it
    // also decides membership: mnuTABLEINDENT goes into mnuTABLEFORMAT and not into
    // mnuTABLECSSTOP, because mnuTABLEFORMAT is the submenu opened last before it.
    static const std::vector<MenuDef> menus = {
    {&frmSTORE::mnuRCTABTOP, "mnuRCTABTOP", "TabClic&k", {
        ITEM(mnuRCTABCLOSE, "&Close"),
        ITEM(mnuRCTABCLOSEALL, "Clos&e All"),
        ITEM(mnuRCTABCLOSEALLOTHERS, "Close All O&thers"),
        SEP(mnuRCTABSEP01),
        ITEM(mnuRCTABSAVEANDCLOSE, "Sa&ve and Close"),
        ITEM(mnuRCTABSAVE, "&Save"),
        ITEM(mnuRCTABSAVEAS, "Save &As..."),
        ITEM(mnuRCTABSSAVEALL, "Save A&ll"),
        ITEM(mnuRCTABREVERT, "&Revert"),
        SEP(mnuRCTABSEP02),
        ITEM(mnuRCTABNEW, "New &HTML Document"),
        ITEM(mnuRCTABNEWTEXT, "New Te&xt Document"),
        ITEM(mnuRCTABNEWCSS, "Ne&w CSS Document..."),
        ITEM(mnuRCTABOPEN, "&Open..."),
      }},
    {&frmSTORE::mnuTABLESELTOP, "mnuTABLESELTOP", "Table &Sel", {
        ITEM(mnuTABLEFILLSPACES, "A&uto Fill Empty Spaces"),
        ITEM(mnuEDITPPAINTER, "Table Pai&nt..."),
        SEP(mnuTABLESELSEP01),
        ITEM(mnuTABLESELCUT, "Cu&t"),
        ITEM(mnuTABLESELCOPY, "&Copy"),
        ITEM(mnuTABLESELPASTE, "&Paste"),
        SEP(mnuTABLESELSEP02),
        ITEM(mnuTABLESELSELECTALL, "Select &All"),
        SEP(mnuTABLESELSEP03),
        ITEM(mnuTABLE3DDESIGN, "Object &3D Design"),
        ITEM(mnuTABLE2DDESIGN, "Object &2D Design"),
        ITEM(mnuTABLEBRINGFRONT, "&Bring To Front"),
        ITEM(mnuTABLESENDBACK, "&Send To Back"),
        SEP(mnuTABLESELSEP04),
        ITEM(mnuTABLEPROPS, "Table Prop&erties..."),
        ITEM(mnuTABLESELPAGPROPS, "Page Pr&operties..."),
      }},
    {&frmSTORE::mnuTABLETOP, "mnuTABLETOP", "&Table Inside", {
        ITEM(mnuTABLEROWINS, "&Insert A Row"),
        ITEM(mnuTABLECOLINS, "Inse&rt A Column            "),
        ITEM(mnuTABLEROWDEL, "&Delete A Row"),
        ITEM(mnuTABLECOLDEL, "D&elete A Column"),
        SEP(mnuTABLESEP01),
        ITEM(mnuTABLEMERGECELLS, "Merge Cell&s"),
        ITEM(mnuTABLEPAINTER, "Table Pai&nt..."),
        SEP(mnuTABLESEP02),
        ITEM(mnuTABLECUT, "Cu&t"),
        ITEM(mnuTABLECOPY, "&Copy"),
        ITEM(mnuTABLEPASTE, "&Paste"),
        SEP(mnuTABLESEP03),
        ITEM(mnuTABLESELECTALL, "Select &All"),
        SEP(mnuTABLESEP04),
        SUBMENU(mnuTABLECSSTOP, "Cascade Sty&le Sheets "),
        SUBITEM(mnuTABLECSSINSERT, "&Insert Style Sheet..."),
        SUBITEM(mnuTABLECSSEDIT, "&New Style Sheet..."),
        SUBITEM(mnuTABLECSSMANAGE, "&Manage Style Sheets..."),
        SUBMENU(mnuTABLEFORMAT, "&Format"),
        SUBITEM(mnuTABLEINDENT, "I&ndent"),
        SUBITEM(mnuTABLEFORMATPICCOL, "Pic&k Color"),
        SUBITEM(mnuTABLEFORMATREM, "&Remove Formatting"),
        SUBSEP(mnuTABLEFMTSEP01),
        SUBITEM(mnuTABLEFONTS, "&Font Properties..."),
        SEP(mnuTABLESEP05),
        ITEM(mnuTABLEHLINKADD, "&Hyperlink..."),
        ITEM(mnuTABLEHLINKDEL, "Re&move Hyperlink        "),
        ITEM(mnuTABLEHLINKOPEN, "Open Lin&k"),
        SEP(mnuTABLESEP06),
        ITEM(mnuTABLEPAGPROPS, "Page Pr&operties..."),
      }},
    {&frmSTORE::mnuRCHTMLTOP, "mnuRCHTMLTOP", "&HTML", {
        ITEM(mnuRCHTMLCUT, "Cu&t"),
        ITEM(mnuRCHTMLCOPY, "&Copy"),
        ITEM(mnuRCHTMLPASTE, "&Paste"),
        SEP(mnuRCHTMLSEP01),
        ITEM(mnuRCHTMLSELECTALL, "Select &All"),
        SEP(mnuRCHTMLSEP02),
        ITEM(mnuRCHTML3DDESIGN, "Object &3D Design"),
        ITEM(mnuRCHTML2DDESIGN, "Object &2D Design"),
        ITEM(mnuRCHTMLBRING, "&Bring To Front"),
        ITEM(mnuRCHTMLSEND, "&Send To Back"),
        SEP(mnuRCHTMLSEP03),
        ITEM(mnuRCHTML, "Page Pr&operties..."),
      }},
    {&frmSTORE::mnuPICTURETOP, "mnuPICTURETOP", "&Picture", {
        ITEM(mnuPICTURECUT, "Cu&t"),
        ITEM(mnuPICTURECOPY, "&Copy"),
        ITEM(mnuPICTUREPASTE, "&Paste"),
        SEP(mnuPICTURESEP01),
        ITEM(mnuPICTURESELECTALL, "Select &All"),
        SEP(mnuPICTURESEP03),
        ITEM(mnuPICTURE3DDESIGN, "Object &3D Design"),
        ITEM(mnuPICTURE2DDESIGN, "Object &2D Design"),
        ITEM(mnuPICTUREBRINGFRONT, "&Bring To Front"),
        ITEM(mnuPICTURESENDBACK, "&Send To Back"),
        SEP(mnuPICTURESEP02),
        ITEM(mnuPICTUREHLINKDEL, "Re&move Hyperlink        "),
        ITEM(mnuPICTUREHLINKOPEN, "Open Lin&k"),
        ITEM(mnuPICTUREPROPS, "Picture Prop&erties..."),
        SEP(mnuPICTURESEP04),
        ITEM(mnuPICTUREPAGEPROPS, "Page Pr&operties..."),
      }},
    {&frmSTORE::mnuEDITTOP, "mnuEDITTOP", "&Edit", {
        ITEM(mnuEDITFIND, "F&ind..."),
        ITEM(mnuEDITSPELLING, "Spelli&ng"),
        SEP(mnuEDITSEP01),
        ITEM(mnuEDITPAGETITLE, "Page Tit&le..."),
        SEP(mnuEDITSEP02),
        ITEM(mnuEDITCUT, "Cu&t"),
        ITEM(mnuEDITCOPY, "&Copy"),
        ITEM(mnuEDITPASTE, "&Paste"),
        SEP(mnuEDITSEP03),
        ITEM(mnuEDITSELECTALL, "Select &All"),
        SEP(mnuEDITSEP04),
        SUBMENU(mnuEDITCSSTOP, "Casca&de Style Sheets "),
        SUBITEM(mnuEDITCSSINSERT, "&Insert Style Sheet..."),
        SUBITEM(mnuEDITCSSEDIT, "&New Style Sheet..."),
        SUBITEM(mnuEDITCSSMANAGE, "&Manage Style Sheets..."),
        SUBMENU(mnuEDITFORMAT, "&Format"),
        SUBITEM(mnuEDITINDENT, "&Indent"),
        SUBITEM(mnuEDITFORMATPICCOL, "Pic&k Color"),
        SUBITEM(mnuEDITFMTREM, "&Remove Formatting"),
        SUBSEP(mnuEDITFORMATSEP01),
        SUBITEM(mnuEDITFONT, "&Font Properties..."),
        SEP(mnuEDITSEP05),
        ITEM(mnuEDITHLINK, "&Hyperlink..."),
        ITEM(mnuHLINKLINKREMOVE, "Re&move Link"),
        ITEM(mnuHLINKLINKOPEN, "Open Lin&k"),
        SEP(mnuEDITSEP06),
        ITEM(mnuEDITPROPS, "Page Pr&operties..."),
      }},
    };
    return menus;
}

#undef ITEM
#undef SUBITEM
#undef SEP
#undef SUBSEP
#undef SUBMENU

// The pictures of the context-menu items: an item takes its command's picture, the one the
// main menu gives the same command. Items not listed have none.
struct IconRow {
    // Object name of the context item, as the menu table gives it.
    const char *name;
    // Picture key as MenuTable knows it. Items may share one, as mnuTABLECUT and mnuEDITCUT share
    // "CUT".
    const char *key;
};
const std::vector<IconRow> &iconTable()
{
    // The order of the rows is free, since each is looked up on its own. A misspelt name makes
    // findChild return null, which PictureAttach turns down quietly, so the item just stays
    // without a picture.
    static const std::vector<IconRow> rows = {
        // tab menu
        {"mnuRCTABCLOSE", "CLOSE"}, {"mnuRCTABSAVEANDCLOSE", "SAVEANDCLOSE"}, {"mnuRCTABSAVE", "SAVE"},
        {"mnuRCTABSAVEAS", "SAVEAS"}, {"mnuRCTABSSAVEALL", "SAVEALL"}, {"mnuRCTABREVERT", "REVERT"},
        {"mnuRCTABNEWCSS", "NEWCSS"}, {"mnuRCTABOPEN", "OPEN"},
        // table-selection menu
        {"mnuEDITPPAINTER", "TABLEPAINT"}, {"mnuTABLESELCUT", "CUT"}, {"mnuTABLESELCOPY", "COPY"},
        {"mnuTABLESELPASTE", "PASTE"}, {"mnuTABLESELSELECTALL", "SELECTALL"}, {"mnuTABLE3DDESIGN", "3DDESIGN"},
        {"mnuTABLE2DDESIGN", "2DDESIGN"}, {"mnuTABLEBRINGFRONT", "BRINGTOFRONT"}, {"mnuTABLESENDBACK", "SENDTOBACK"},
        {"mnuTABLESELPAGPROPS", "PAGEPROPERTIES"},
        // in-table menu
        {"mnuTABLEROWINS", "INSROW"}, {"mnuTABLECOLINS", "INSCOL"}, {"mnuTABLEROWDEL", "DELROW"},
        {"mnuTABLECOLDEL", "DELCOL"}, {"mnuTABLEPAINTER", "TABLEPAINT"}, {"mnuTABLECUT", "CUT"},
        {"mnuTABLECOPY", "COPY"}, {"mnuTABLEPASTE", "PASTE"}, {"mnuTABLESELECTALL", "SELECTALL"},
        {"mnuTABLECSSINSERT", "INSERTCSS"}, {"mnuTABLECSSEDIT", "NEWCSS"}, {"mnuTABLECSSMANAGE", "MANAGECSS"},
        {"mnuTABLEINDENT", "INCREASEINDENT"}, {"mnuTABLEFORMATPICCOL", "COLORPICKER"}, {"mnuTABLEFONTS", "FONT"},
        {"mnuTABLEHLINKADD", "HYPERLINK"}, {"mnuTABLEHLINKDEL", "HYPERLINKREMOVE"}, {"mnuTABLEHLINKOPEN", "ONLINE"},
        {"mnuTABLEPAGPROPS", "PAGEPROPERTIES"},
        // form-element menu
        {"mnuRCHTMLCUT", "CUT"}, {"mnuRCHTMLCOPY", "COPY"}, {"mnuRCHTMLPASTE", "PASTE"},
        {"mnuRCHTMLSELECTALL", "SELECTALL"}, {"mnuRCHTML3DDESIGN", "3DDESIGN"}, {"mnuRCHTML2DDESIGN", "2DDESIGN"},
        {"mnuRCHTMLBRING", "BRINGTOFRONT"}, {"mnuRCHTMLSEND", "SENDTOBACK"}, {"mnuRCHTML", "PAGEPROPERTIES"},
        // picture menu
        {"mnuPICTURECUT", "CUT"}, {"mnuPICTURECOPY", "COPY"}, {"mnuPICTUREPASTE", "PASTE"},
        {"mnuPICTURESELECTALL", "SELECTALL"}, {"mnuPICTURE3DDESIGN", "3DDESIGN"}, {"mnuPICTURE2DDESIGN", "2DDESIGN"},
        {"mnuPICTUREBRINGFRONT", "BRINGTOFRONT"}, {"mnuPICTURESENDBACK", "SENDTOBACK"},
        {"mnuPICTUREHLINKDEL", "HYPERLINKREMOVE"}, {"mnuPICTUREHLINKOPEN", "ONLINE"},
        {"mnuPICTUREPAGEPROPS", "PAGEPROPERTIES"},
        // text menu
        {"mnuEDITFIND", "FIND"}, {"mnuEDITSPELLING", "SPELLING"}, {"mnuEDITCUT", "CUT"}, {"mnuEDITCOPY", "COPY"},
        {"mnuEDITPASTE", "PASTE"}, {"mnuEDITSELECTALL", "SELECTALL"}, {"mnuEDITCSSINSERT", "INSERTCSS"},
        {"mnuEDITCSSEDIT", "NEWCSS"}, {"mnuEDITCSSMANAGE", "MANAGECSS"}, {"mnuEDITINDENT", "INCREASEINDENT"},
        {"mnuEDITFORMATPICCOL", "COLORPICKER"}, {"mnuEDITFONT", "FONT"}, {"mnuEDITHLINK", "HYPERLINK"},
        {"mnuHLINKLINKOPEN", "HYPERLINKOPEN"}, {"mnuHLINKLINKREMOVE", "HYPERLINKREMOVE"},
        {"mnuEDITPROPS", "PAGEPROPERTIES"},
    };
    return rows;
}

} // namespace

// Static, so one hook serves every instance. While it is empty, DialogItemsEnable keeps the Table
// Properties item disabled and its slot does nothing.
frmSTORE::DialogCommand frmSTORE::TablePropertiesShow;
// Serves three items: the new CSS document of the tab menu and the new style sheet of the in-table
// and text menus.
frmSTORE::DialogCommand frmSTORE::StyleSheetNewShow;

// MenusBuild has to come first: the connections, DialogItemsEnable and ICONMENU all go through the
// menus and actions it creates, and the member pointers have no menus to point at before it has
// run.
frmSTORE::frmSTORE(QWidget *parent) : QWidget(parent)
{
    setObjectName("frmSTORE");
    setWindowTitle("Right Click Menus Storage");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    MenusBuild();
    // A child of this widget, so it is deleted along with it.
    netCHECKUPDATE = new platform::Inet(this);
    netCHECKUPDATE->setObjectName("netCHECKUPDATE");
    // Only the six top menus are watched. The dialog hooks are looked at again at each opening and
    // the help line is emptied at each closing; a submenu opening or closing by itself does
    // neither.
    for (QMenu *top : {mnuRCTABTOP, mnuTABLESELTOP, mnuTABLETOP, mnuRCHTMLTOP, mnuPICTURETOP, mnuEDITTOP}) {
        connect(top, &QMenu::aboutToShow, this, &frmSTORE::DialogItemsEnable);
        connect(top, &QMenu::aboutToHide, this, &frmSTORE::PopMenuHelpClear);
    }
    // Run once here as well, so the items have the right state before a menu has ever been opened.
    DialogItemsEnable();

    // Load: the pictures when the preference asks for them; a value that is no number asks too.
    if (svc::clsREGISTRY) {
        const QString icons = svc::clsREGISTRY->StringLoad(
            modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + "MDIFPRGMAIN" + modTEXTLIB::strREGDETAILS, "ICONMENU", "0");
        bool ok = false;
        // "1" and " 1.0 " both parse to 1 and switch the pictures on, "0" and "2" leave the items
        // bare, and "yes" fails to parse and so switches them on.
        const double n = icons.trimmed().toDouble(&ok);
        if (!ok || n == 1)
            ICONMENU();
    }
}

// findChild searches all levels below this widget, so items inside the submenus are reached as
// well as those of the top menus.
void frmSTORE::ICONMENU()
{
    for (const IconRow &r : iconTable())
        MenuTable::PictureAttach(findChild<QAction *>(QString::fromLatin1(r.name)), QString::fromLatin1(r.key));
}

// Goes through the same table as ICONMENU, so an item that is not listed there is left alone.
void frmSTORE::PopMenuRelease()
{
    for (const IconRow &r : iconTable())
        if (QAction *a = findChild<QAction *>(QString::fromLatin1(r.name))) {
            a->setIcon(QIcon());
            // Setting an invalid QVariant removes the dynamic property, so no index stays behind
            // without its picture.
            a->setProperty("PictureIndex", QVariant());
        }
}

// Enables the items whose dialogs are installed. It tests the hooks afresh on every call, so a
// hook set after construction takes effect the next time one of the menus opens.
void frmSTORE::DialogItemsEnable()
{
    mnuTABLEPROPS->setEnabled(bool(TablePropertiesShow));
    for (QAction *a : {mnuRCTABNEWCSS, mnuTABLECSSEDIT, mnuEDITCSSEDIT})
        a->setEnabled(bool(StyleSheetNewShow));
}

// Empties panel 1, the menu help line, so that a text shown there does not outlive the menu.
// Without a loaded main window or that panel there is nothing to do.
void frmSTORE::PopMenuHelpClear()
{
    if (mdiPRGMAIN *m = Main())
        if (QLabel *help = m->StatusPanel(1))
            help->clear();
}

// Meant to run once per instance: a second run would create another set of menus under the same
// object names and point the members at the new ones, while the first set stayed alive as
// children.
void frmSTORE::MenusBuild()
{
    for (const MenuDef &def : menuTable()) {
        // Parented to this widget, which both deletes the menus with it and lets findChild reach
        // their items.
        QMenu *top = new QMenu(def.caption, this);
        top->setObjectName(def.name);
        // The menu and the action that represents it are separate objects, so both carry the name;
        // a search tells them apart by type.
        top->menuAction()->setObjectName(def.name);
        // Writes through the row's pointer to member, which fills the matching field of this
        // object.
        this->*def.top = top;
        // Reset for each top menu, so a row can never land in a submenu of the menu before it.
        QMenu *sub = nullptr;
        for (const Entry &e : def.entries) {
            // sub stays set after a submenu's last row, and it is inSub that brings the following
            // rows back to the top: mnuTABLEFONTS goes into mnuTABLEFORMAT, the next row,
            // mnuTABLESEP05, into the top menu.
            QMenu *parent = e.inSub && sub ? sub : top;
            // Tested before the missing action below, because a submenu row has no action either
            // and would come out as a separator.
            if (e.menu) {
                sub = top->addMenu(e.caption);
                sub->setObjectName(e.name);
                sub->menuAction()->setObjectName(e.name);
                this->*e.menu = sub;
                continue;
            }
            // What is left without an action is a separator; it gets an object name but neither a
            // member nor a slot.
            if (!e.action) {
                parent->addSeparator()->setObjectName(e.name);
                continue;
            }
            QAction *a = parent->addAction(e.caption);
            a->setObjectName(e.name);
            this->*e.action = a;
            // Captured by value, because the lambda needs the text at every later click, long
            // after this loop has ended.
            const QByteArray slot = QByteArray(e.name) + "_Click";
            // The slot is looked up by name when the click comes, so it must be known to the
            // meta-object system and take no arguments. A name without such a slot is not an error
            // at build time; the click then has no effect on the program.
            connect(a, &QAction::triggered, this, [this, slot] { QMetaObject::invokeMethod(this, slot.constData()); });
        }
    }
}

// May be null, since it never creates the window, so callers have to test it. It is asked for at
// each use and not kept, as the window can be loaded or unloaded in between.
mdiPRGMAIN *frmSTORE::Main() { return FormIfLoaded<mdiPRGMAIN>(); }

// Null both when the main window is not loaded and when it has no document open, so one test
// covers both cases.
QWidget *frmSTORE::ActiveForm()
{
    mdiPRGMAIN *m = Main();
    return m ? m->ActiveForm() : nullptr;
}

// Does nothing when the main window is not loaded or has no item of this name. The signal is
// emitted directly because QAction::trigger() ignores a disabled action. The argument is true for
// a checkable item that is unchecked, and false for a checked one or one that cannot be checked.
void frmSTORE::MainCommand(const char *item)
{
    // The main item's own handler, whatever the main item's state: the context item is offered
    // by its own menu's rules, and a disabled main item would take the command away. Its check
    // mark is its handler's to set: the main window turns back the toggle a click of the main
    // item makes, so the state given here is the one such a click would have left.
    if (mdiPRGMAIN *m = Main())
        if (QAction *a = m->Item(item))
            emit a->triggered(a->isCheckable() && !a->isChecked());
}

// Copies the state of the main window's edit items to their context items, then sets the
// page-formatting items by the kind of document. It takes a snapshot: a later change in the main
// menu reaches the context items only with the next call.
void frmSTORE::MENUCHECK()
{
    if (mdiPRGMAIN *m = Main()) {
        // When the main menu has no such item, the context item keeps the state it had.
        const auto follow = [m](QAction *to, const char *from) {
            if (QAction *a = m->Item(from))
                to->setEnabled(a->isEnabled());
        };
        follow(mnuEDITCUT, "mnuEDITCUT");
        follow(mnuEDITCOPY, "mnuEDITCOPY");
        // One Paste item of the main window decides for the paste items of four context menus.
        for (QAction *paste : {mnuEDITPASTE, mnuTABLESELPASTE, mnuTABLEPASTE, mnuPICTUREPASTE})
            follow(paste, "mnuEDITPASTE");
        follow(mnuEDITSELECTALL, "mnuEDITSELECTALL");
        follow(mnuEDITFIND, "mnuEDITFIND");
        // This pair has different names on its two sides; the source is the item that
        // mnuEDITSPELLING_Click runs.
        follow(mnuEDITSPELLING, "mnuTOOLSSPELLING");
    }

    // The page-formatting items serve the page editor and the preview only.
    QWidget *doc = ActiveForm();
    // Null when the main window or the item is missing, which then counts as the source editor
    // being off.
    const QAction *source = Main() ? Main()->Item("mnuVIEWSOURCEEDITOR") : nullptr;
    // True for a document tagged "HTML" while the source editor is not checked. The same page with
    // the source editor checked gives false, and so does having no document at all.
    const bool page = doc && doc->property("Tag").toString() == "HTML" && !(source && source->isChecked());
    // For the two submenus it is the menu action that is switched, which closes off the whole
    // submenu; entries inside that are not listed here, such as mnuEDITFORMATPICCOL, keep their
    // own state.
    for (QAction *a : {mnuEDITHLINK, mnuEDITPPAINTER, mnuEDITPROPS, mnuEDITFONT, mnuEDITFMTREM, mnuEDITINDENT,
                       mnuEDITFORMAT->menuAction(), mnuEDITCSSTOP->menuAction()})
        a->setEnabled(page);
    // Remove Link otherwise keeps what the last mouse movement over the page gave it.
    if (!page)
        mnuHLINKLINKREMOVE->setEnabled(false);
}

// --- Commands the main menu runs as well

void frmSTORE::mnuRCTABCLOSEALL_Click() { MainCommand("mnuFILECLOSEALL"); }
// In these one-line slots the text is a control name of the main menu. A wrong one is not noticed
// at build time: Item() finds nothing and the click does nothing.
void frmSTORE::mnuRCTABSAVE_Click() { MainCommand("mnuFILESAVE"); }
void frmSTORE::mnuRCTABSAVEAS_Click() { MainCommand("mnuFILESAVEAS"); }
void frmSTORE::mnuRCTABSSAVEALL_Click() { MainCommand("mnuFILESAVEALL"); }
void frmSTORE::mnuTABLEFILLSPACES_Click() { MainCommand("mnuTABLEFILLSPACES"); }
// An item of the table-selection menu in spite of its prefix; it runs the same main item as
// mnuTABLEPAINTER.
void frmSTORE::mnuEDITPPAINTER_Click() { MainCommand("mnuFORMATPALPAINT"); }
void frmSTORE::mnuTABLESELCUT_Click() { MainCommand("mnuEDITCUT"); }
void frmSTORE::mnuTABLESELCOPY_Click() { MainCommand("mnuEDITCOPY"); }
void frmSTORE::mnuTABLESELPASTE_Click() { MainCommand("mnuEDITPASTE"); }
void frmSTORE::mnuTABLESELSELECTALL_Click() { MainCommand("mnuEDITSELECTALL"); }
void frmSTORE::mnuTABLE3DDESIGN_Click() { MainCommand("mnuVIEWOBJECT3D"); }
// The 2D items of the context menus go to mnuVIEWOBJECTLOCKED, and the 3D items to
// mnuVIEWOBJECT3D.
void frmSTORE::mnuTABLE2DDESIGN_Click() { MainCommand("mnuVIEWOBJECTLOCKED"); }
void frmSTORE::mnuTABLEBRINGFRONT_Click() { MainCommand("mnuEDITFRONT"); }
void frmSTORE::mnuTABLESENDBACK_Click() { MainCommand("mnuEDITBACK"); }
void frmSTORE::mnuTABLESELPAGPROPS_Click() { MainCommand("mnuFILEPAGEPROPS"); }
void frmSTORE::mnuTABLEROWINS_Click() { MainCommand("mnuTABLEINSERTROW"); }
void frmSTORE::mnuTABLECOLINS_Click() { MainCommand("mnuTABLEINSERTCOLUMN"); }
void frmSTORE::mnuTABLEROWDEL_Click() { MainCommand("mnuTABLEDELETEROWS"); }
void frmSTORE::mnuTABLECOLDEL_Click() { MainCommand("mnuTABLEDELETECOLUMNS"); }
void frmSTORE::mnuTABLEMERGECELLS_Click() { MainCommand("mnuTABLEMERGECELLS"); }
void frmSTORE::mnuTABLEPAINTER_Click() { MainCommand("mnuFORMATPALPAINT"); }
void frmSTORE::mnuTABLECUT_Click() { MainCommand("mnuEDITCUT"); }
void frmSTORE::mnuTABLECOPY_Click() { MainCommand("mnuEDITCOPY"); }
void frmSTORE::mnuTABLEPASTE_Click() { MainCommand("mnuEDITPASTE"); }
void frmSTORE::mnuTABLESELECTALL_Click() { MainCommand("mnuEDITSELECTALL"); }
// Inserting a style sheet runs mnuFORMATCSSNEW in the main window, whereas the new style sheet
// item beside it, mnuTABLECSSEDIT, bypasses the main menu and uses the StyleSheetNewShow hook.
void frmSTORE::mnuTABLECSSINSERT_Click() { MainCommand("mnuFORMATCSSNEW"); }
void frmSTORE::mnuTABLECSSMANAGE_Click() { MainCommand("mnuFORMATCSSMANAGE"); }
void frmSTORE::mnuTABLEINDENT_Click() { MainCommand("mnuFORMATINDENTINCREASE"); }
void frmSTORE::mnuTABLEFORMATPICCOL_Click() { MainCommand("mnuFORMATPICKCOLOR"); }
void frmSTORE::mnuTABLEFORMATREM_Click() { MainCommand("mnuFORMATREMOVEFORMAT"); }
void frmSTORE::mnuTABLEFONTS_Click() { MainCommand("mnuFORMATFONTS"); }
void frmSTORE::mnuTABLEHLINKADD_Click() { MainCommand("mnuINSERTHYPERLINK"); }
void frmSTORE::mnuTABLEPAGPROPS_Click() { MainCommand("mnuFILEPAGEPROPS"); }
void frmSTORE::mnuRCHTMLCUT_Click() { MainCommand("mnuEDITCUT"); }
void frmSTORE::mnuRCHTMLCOPY_Click() { MainCommand("mnuEDITCOPY"); }
void frmSTORE::mnuRCHTMLPASTE_Click() { MainCommand("mnuEDITPASTE"); }
void frmSTORE::mnuRCHTMLSELECTALL_Click() { MainCommand("mnuEDITSELECTALL"); }
void frmSTORE::mnuRCHTML3DDESIGN_Click() { MainCommand("mnuVIEWOBJECT3D"); }
void frmSTORE::mnuRCHTML2DDESIGN_Click() { MainCommand("mnuVIEWOBJECTLOCKED"); }
void frmSTORE::mnuRCHTMLBRING_Click() { MainCommand("mnuEDITFRONT"); }
void frmSTORE::mnuRCHTMLSEND_Click() { MainCommand("mnuEDITBACK"); }
// The bare name belongs to the page properties item; the menu that holds it is mnuRCHTMLTOP.
void frmSTORE::mnuRCHTML_Click() { MainCommand("mnuFILEPAGEPROPS"); }
void frmSTORE::mnuPICTURECUT_Click() { MainCommand("mnuEDITCUT"); }
void frmSTORE::mnuPICTURECOPY_Click() { MainCommand("mnuEDITCOPY"); }
void frmSTORE::mnuPICTUREPASTE_Click() { MainCommand("mnuEDITPASTE"); }
void frmSTORE::mnuPICTURESELECTALL_Click() { MainCommand("mnuEDITSELECTALL"); }
void frmSTORE::mnuPICTURE3DDESIGN_Click() { MainCommand("mnuVIEWOBJECT3D"); }
void frmSTORE::mnuPICTURE2DDESIGN_Click() { MainCommand("mnuVIEWOBJECTLOCKED"); }
void frmSTORE::mnuPICTUREBRINGFRONT_Click() { MainCommand("mnuEDITFRONT"); }
void frmSTORE::mnuPICTURESENDBACK_Click() { MainCommand("mnuEDITBACK"); }
void frmSTORE::mnuPICTUREPAGEPROPS_Click() { MainCommand("mnuFILEPAGEPROPS"); }
void frmSTORE::mnuEDITFIND_Click() { MainCommand("mnuEDITFIND"); }
// Runs the main item from which MENUCHECK takes this item's enabled state, so the two names have
// to be changed together.
void frmSTORE::mnuEDITSPELLING_Click() { MainCommand("mnuTOOLSSPELLING"); }
void frmSTORE::mnuEDITPAGETITLE_Click() { MainCommand("mnuTOOLSPTITLE"); }
void frmSTORE::mnuEDITCUT_Click() { MainCommand("mnuEDITCUT"); }
void frmSTORE::mnuEDITCOPY_Click() { MainCommand("mnuEDITCOPY"); }
void frmSTORE::mnuEDITPASTE_Click() { MainCommand("mnuEDITPASTE"); }
void frmSTORE::mnuEDITSELECTALL_Click() { MainCommand("mnuEDITSELECTALL"); }
void frmSTORE::mnuEDITCSSINSERT_Click() { MainCommand("mnuFORMATCSSNEW"); }
void frmSTORE::mnuEDITCSSMANAGE_Click() { MainCommand("mnuFORMATCSSMANAGE"); }
void frmSTORE::mnuEDITINDENT_Click() { MainCommand("mnuFORMATINDENTINCREASE"); }
void frmSTORE::mnuEDITFORMATPICCOL_Click() { MainCommand("mnuFORMATPICKCOLOR"); }
void frmSTORE::mnuEDITFMTREM_Click() { MainCommand("mnuFORMATREMOVEFORMAT"); }
void frmSTORE::mnuEDITFONT_Click() { MainCommand("mnuFORMATFONTS"); }
void frmSTORE::mnuEDITHLINK_Click() { MainCommand("mnuINSERTHYPERLINK"); }
void frmSTORE::mnuEDITPROPS_Click() { MainCommand("mnuFILEPAGEPROPS"); }

// --- Commands of the tab menu

void frmSTORE::mnuRCTABCLOSE_Click()
{
    // Unlike File > Close, the window that becomes active keeps its window state.
    if (QWidget *doc = ActiveForm(); doc && svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentWindowClose(doc);
}

// With no document open the main window is not asked at all.
void frmSTORE::mnuRCTABCLOSEALLOTHERS_Click()
{
    if (ActiveForm())
        if (mdiPRGMAIN *m = Main())
            m->FCNCLOSEALLOTHERS();
}

// Saves, shows the wait dialog, then closes. exec() runs an event loop of its own in which windows
// can change, so the active window is asked for again afterwards instead of being kept from the
// first test.
void frmSTORE::mnuRCTABSAVEANDCLOSE_Click()
{
    if (!ActiveForm() || !svc::clsDOCUMENTS)
        return;
    // A failed or cancelled save keeps the window open.
    if (!svc::clsDOCUMENTS->DocumentSaveExists())
        return;
    (new frmPLSWAIT2(this))->exec();
    // Saved now, so the closing asks nothing.
    if (QWidget *doc = ActiveForm())
        svc::clsDOCUMENTS->DocumentWindowClose(doc);
}

void frmSTORE::mnuRCTABREVERT_Click()
{
    if (!svc::clsDOCUMENTS || !svc::clsSTATUS)
        return;
    // Looked up before the question is put, so with no document open the user is asked nothing.
    DocumentWindow *doc = svc::clsDOCUMENTS->ActiveDocument();
    if (!doc)
        return;
    // Any answer other than Yes leaves the document as it is. The reopening goes by the caption,
    // the same text that HyperlinkOpen tries as a file path.
    if (svc::clsSTATUS->MessageBoxQuestionOpen(5, QString()) == clsSTATUS::vbYes)
        svc::clsDOCUMENTS->DocumentReOpenType(doc->Caption());
}

void frmSTORE::mnuRCTABNEW_Click()
{
    // A blank page at once, where File > New asks for a template.
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentCreatehtml();
}

// Goes straight to the document service and not through a main menu item, so it works without the
// main window's handler.
void frmSTORE::mnuRCTABNEWTEXT_Click()
{
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentCreateTXT();
}

// Needs no open document, only the document service.
void frmSTORE::mnuRCTABOPEN_Click()
{
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentOpenShow();
}

// --- Commands that come with their dialogs and services

void frmSTORE::mnuRCTABNEWCSS_Click()
{
    // The slot is callable by name even while its item is disabled, so the hook is tested here too
    // before it is called.
    if (StyleSheetNewShow)
        StyleSheetNewShow(this);
}

// The new style sheet items share the tab menu's slot, which keeps the test of the hook in one
// place.
void frmSTORE::mnuTABLECSSEDIT_Click() { mnuRCTABNEWCSS_Click(); }

void frmSTORE::mnuEDITCSSEDIT_Click() { mnuRCTABNEWCSS_Click(); }

// An open document implies a loaded main window, because ActiveForm() gets it from there, so
// Main() is not null when it is passed on. The style sheet hook receives this widget instead.
void frmSTORE::mnuTABLEPROPS_Click()
{
    if (TablePropertiesShow && ActiveForm())
        TablePropertiesShow(Main());
}

// Speaks to the page editor service directly, and only while a document is open.
void frmSTORE::mnuPICTUREPROPS_Click()
{
    if (ActiveForm() && svc::clsDOCEDIT)
        svc::clsDOCEDIT->PROPS();
}

// One body for the hyperlink removal items of the in-table, picture and text menus.
void frmSTORE::HyperlinkRemove()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->HUNLINK();
}

void frmSTORE::mnuTABLEHLINKDEL_Click() { HyperlinkRemove(); }

void frmSTORE::mnuPICTUREHLINKDEL_Click() { HyperlinkRemove(); }

void frmSTORE::mnuHLINKLINKREMOVE_Click() { HyperlinkRemove(); }

// Collects the document's path, the link record and the site's root, lets OpenLink::Resolve
// choose, and then carries out the choice. With the page /home/u/site/a.html, the link "../b.html"
// resolves to /home/u/b.html, which opens if it is an ordinary existing file and is otherwise
// reported as missing.
void frmSTORE::HyperlinkOpen()
{
    // Stays empty unless the caption names an existing file, which the title of an unsaved
    // document normally does not; a relative link then ends in NoFolder.
    QString documentPath;
    if (svc::clsDOCUMENTS)
        if (DocumentWindow *doc = svc::clsDOCUMENTS->ActiveDocument())
            if (QFileInfo(doc->Caption()).isFile())
                documentPath = doc->Caption();
    // Called before strLINKTEXT is used, so that Resolve gets the link as it stands once the
    // records have been read.
    MouseRecordsRead();
    const OpenLink::Target t = OpenLink::Resolve(strLINKTEXT, documentPath, OpenLink::SiteRootFolder());
    // internalWinId() gives 0 while this widget has no native window, where winId() would create
    // one just for this call.
    const QString hwnd = QString::number(internalWinId());
    // Without the status service the message is dropped and the click ends silently.
    const auto tell = [](long number, const QString &detail) {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(number, detail, QString());
    };
    // Each Action has its own case and there is no default, so a compiler that checks switches
    // over enums can point out a value added later.
    switch (t.action) {
    case OpenLink::Action::Nothing:
        break;
    case OpenLink::Action::OpenDocument:
        // An open document's tab comes to the front instead of a second window.
        if (svc::clsDOCUMENTS)
            svc::clsDOCUMENTS->DocumentOpenType(t.path);
        break;
    // Here the path is the bare recipient, as Resolve has cut off "mailto:"; the prefix travels as
    // a separate argument.
    case OpenLink::Action::Mail:
        if (svc::clsLIBRARY)
            svc::clsLIBRARY->InternetLinkRun(hwnd, modTEXTLIB::strMAILTO, t.path);
        break;
    // Here the path is the whole link with its own scheme, so an "ftp:" address arrives with the
    // same strHTTP argument as an "https:" one.
    case OpenLink::Action::Web:
        if (svc::clsLIBRARY)
            svc::clsLIBRARY->InternetLinkRun(hwnd, modTEXTLIB::strHTTP, t.path);
        break;
    // The detail shown differs: Missing and Program carry the resolved file path, NoSiteRoot and
    // NoFolder the link as it was written, since no path could be made from it.
    case OpenLink::Action::Missing: tell(8, t.path); break;
    case OpenLink::Action::NoSiteRoot: tell(MessageCatalogue::LinkNoSiteRootMessage, t.path); break;
    case OpenLink::Action::NoFolder: tell(MessageCatalogue::LinkNoFolderMessage, t.path); break;
    case OpenLink::Action::Program: tell(MessageCatalogue::LinkProgramMessage, t.path); break;
    }
}

// The open link items of three menus share one body; the link comes from the mouse records and not
// from the menu that was used.
void frmSTORE::mnuTABLEHLINKOPEN_Click() { HyperlinkOpen(); }

void frmSTORE::mnuPICTUREHLINKOPEN_Click() { HyperlinkOpen(); }

void frmSTORE::mnuHLINKLINKOPEN_Click() { HyperlinkOpen(); }
