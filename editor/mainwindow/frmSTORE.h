#pragma once
// The hidden window that holds the context menus. It is loaded by the first use of any of its
// members and then stays loaded; it is never shown.
//
// A caller pops a menu up over its own window; the chosen item's handler, named after the item
// with "_Click" appended, runs here on the active document window. An item that does what a
// main-menu item does runs that item's handler, so both run the one command.
#include <QAction>
#include <QMenu>
#include <QWidget>

#include <functional>

class mdiPRGMAIN;
namespace platform {
class Inet;
}

class frmSTORE : public QWidget
{
    Q_OBJECT
public:
    explicit frmSTORE(QWidget *parent = nullptr);

    // Copies the Edit items' states from the main menu and switches the page-formatting items
    // by the active document's kind and view. Run before each context menu is popped up;
    // callers reach it by name as well.
    Q_INVOKABLE void MENUCHECK();
    // Gives the context-menu items their pictures; run by the load when the preference asks.
    void ICONMENU();
    // Takes them off again.
    void PopMenuRelease();
    // The transfer of the update check.
    platform::Inet *netCHECKUPDATE = nullptr;

    // Commands whose dialogs come with other parts of the program: each part sets its own,
    // and an item whose command is not set yet is disabled. owner: the window the dialog
    // belongs to.
    using DialogCommand = std::function<void(QWidget *owner)>;
    static DialogCommand TablePropertiesShow; // Table Prop&erties..., modal
    static DialogCommand StyleSheetNewShow;   // the style-sheet editor as "New CSS Document", modeless

    // The menus and their items, by their control names; separators are reached by name
    // through findChild. A submenu's own item is its menuAction().
    // The tab menu.
    QMenu *mnuRCTABTOP = nullptr;
    QAction *mnuRCTABCLOSE = nullptr;
    QAction *mnuRCTABCLOSEALL = nullptr;
    QAction *mnuRCTABCLOSEALLOTHERS = nullptr;
    QAction *mnuRCTABSAVEANDCLOSE = nullptr;
    QAction *mnuRCTABSAVE = nullptr;
    QAction *mnuRCTABSAVEAS = nullptr;
    QAction *mnuRCTABSSAVEALL = nullptr;
    QAction *mnuRCTABREVERT = nullptr;
    QAction *mnuRCTABNEW = nullptr;
    QAction *mnuRCTABNEWTEXT = nullptr;
    QAction *mnuRCTABNEWCSS = nullptr;
    QAction *mnuRCTABOPEN = nullptr;

    // The table-selection menu.
    QMenu *mnuTABLESELTOP = nullptr;
    QAction *mnuTABLEFILLSPACES = nullptr;
    QAction *mnuEDITPPAINTER = nullptr;
    QAction *mnuTABLESELCUT = nullptr;
    QAction *mnuTABLESELCOPY = nullptr;
    QAction *mnuTABLESELPASTE = nullptr;
    QAction *mnuTABLESELSELECTALL = nullptr;
    QAction *mnuTABLE3DDESIGN = nullptr;
    QAction *mnuTABLE2DDESIGN = nullptr;
    QAction *mnuTABLEBRINGFRONT = nullptr;
    QAction *mnuTABLESENDBACK = nullptr;
    QAction *mnuTABLEPROPS = nullptr;
    QAction *mnuTABLESELPAGPROPS = nullptr;

    // The in-table menu.
    QMenu *mnuTABLETOP = nullptr;
    QAction *mnuTABLEROWINS = nullptr;
    QAction *mnuTABLECOLINS = nullptr;
    QAction *mnuTABLEROWDEL = nullptr;
    QAction *mnuTABLECOLDEL = nullptr;
    QAction *mnuTABLEMERGECELLS = nullptr;
    QAction *mnuTABLEPAINTER = nullptr;
    QAction *mnuTABLECUT = nullptr;
    QAction *mnuTABLECOPY = nullptr;
    QAction *mnuTABLEPASTE = nullptr;
    QAction *mnuTABLESELECTALL = nullptr;
    QMenu *mnuTABLECSSTOP = nullptr;
    QAction *mnuTABLECSSINSERT = nullptr;
    QAction *mnuTABLECSSEDIT = nullptr;
    QAction *mnuTABLECSSMANAGE = nullptr;
    QMenu *mnuTABLEFORMAT = nullptr;
    QAction *mnuTABLEINDENT = nullptr;
    QAction *mnuTABLEFORMATPICCOL = nullptr;
    QAction *mnuTABLEFORMATREM = nullptr;
    QAction *mnuTABLEFONTS = nullptr;
    QAction *mnuTABLEHLINKADD = nullptr;
    QAction *mnuTABLEHLINKDEL = nullptr;
    QAction *mnuTABLEHLINKOPEN = nullptr;
    QAction *mnuTABLEPAGPROPS = nullptr;

    // The form-element menu.
    QMenu *mnuRCHTMLTOP = nullptr;
    QAction *mnuRCHTMLCUT = nullptr;
    QAction *mnuRCHTMLCOPY = nullptr;
    QAction *mnuRCHTMLPASTE = nullptr;
    QAction *mnuRCHTMLSELECTALL = nullptr;
    QAction *mnuRCHTML3DDESIGN = nullptr;
    QAction *mnuRCHTML2DDESIGN = nullptr;
    QAction *mnuRCHTMLBRING = nullptr;
    QAction *mnuRCHTMLSEND = nullptr;
    QAction *mnuRCHTML = nullptr;

    // The picture menu.
    QMenu *mnuPICTURETOP = nullptr;
    QAction *mnuPICTURECUT = nullptr;
    QAction *mnuPICTURECOPY = nullptr;
    QAction *mnuPICTUREPASTE = nullptr;
    QAction *mnuPICTURESELECTALL = nullptr;
    QAction *mnuPICTURE3DDESIGN = nullptr;
    QAction *mnuPICTURE2DDESIGN = nullptr;
    QAction *mnuPICTUREBRINGFRONT = nullptr;
    QAction *mnuPICTURESENDBACK = nullptr;
    QAction *mnuPICTUREHLINKDEL = nullptr;
    QAction *mnuPICTUREHLINKOPEN = nullptr;
    QAction *mnuPICTUREPROPS = nullptr;
    QAction *mnuPICTUREPAGEPROPS = nullptr;

    // The text menu.
    QMenu *mnuEDITTOP = nullptr;
    QAction *mnuEDITFIND = nullptr;
    QAction *mnuEDITSPELLING = nullptr;
    // "Page Tit&le...": switched by the enable engine together with Tools > Page Title.
    QAction *mnuEDITPAGETITLE = nullptr;
    QAction *mnuEDITCUT = nullptr;
    QAction *mnuEDITCOPY = nullptr;
    QAction *mnuEDITPASTE = nullptr;
    QAction *mnuEDITSELECTALL = nullptr;
    QMenu *mnuEDITCSSTOP = nullptr;
    QAction *mnuEDITCSSINSERT = nullptr;
    QAction *mnuEDITCSSEDIT = nullptr;
    QAction *mnuEDITCSSMANAGE = nullptr;
    QMenu *mnuEDITFORMAT = nullptr;
    QAction *mnuEDITINDENT = nullptr;
    QAction *mnuEDITFORMATPICCOL = nullptr;
    QAction *mnuEDITFMTREM = nullptr;
    QAction *mnuEDITFONT = nullptr;
    QAction *mnuEDITHLINK = nullptr;
    QAction *mnuHLINKLINKREMOVE = nullptr;
    QAction *mnuHLINKLINKOPEN = nullptr;
    QAction *mnuEDITPROPS = nullptr;

private slots:
    void mnuRCTABCLOSE_Click();
    void mnuRCTABCLOSEALL_Click();
    void mnuRCTABCLOSEALLOTHERS_Click();
    void mnuRCTABSAVEANDCLOSE_Click();
    void mnuRCTABSAVE_Click();
    void mnuRCTABSAVEAS_Click();
    void mnuRCTABSSAVEALL_Click();
    void mnuRCTABREVERT_Click();
    void mnuRCTABNEW_Click();
    void mnuRCTABNEWTEXT_Click();
    void mnuRCTABNEWCSS_Click();
    void mnuRCTABOPEN_Click();
    void mnuTABLEFILLSPACES_Click();
    void mnuEDITPPAINTER_Click();
    void mnuTABLESELCUT_Click();
    void mnuTABLESELCOPY_Click();
    void mnuTABLESELPASTE_Click();
    void mnuTABLESELSELECTALL_Click();
    void mnuTABLE3DDESIGN_Click();
    void mnuTABLE2DDESIGN_Click();
    void mnuTABLEBRINGFRONT_Click();
    void mnuTABLESENDBACK_Click();
    void mnuTABLEPROPS_Click();
    void mnuTABLESELPAGPROPS_Click();
    void mnuTABLEROWINS_Click();
    void mnuTABLECOLINS_Click();
    void mnuTABLEROWDEL_Click();
    void mnuTABLECOLDEL_Click();
    void mnuTABLEMERGECELLS_Click();
    void mnuTABLEPAINTER_Click();
    void mnuTABLECUT_Click();
    void mnuTABLECOPY_Click();
    void mnuTABLEPASTE_Click();
    void mnuTABLESELECTALL_Click();
    void mnuTABLECSSINSERT_Click();
    void mnuTABLECSSEDIT_Click();
    void mnuTABLECSSMANAGE_Click();
    void mnuTABLEINDENT_Click();
    void mnuTABLEFORMATPICCOL_Click();
    void mnuTABLEFORMATREM_Click();
    void mnuTABLEFONTS_Click();
    void mnuTABLEHLINKADD_Click();
    void mnuTABLEHLINKDEL_Click();
    void mnuTABLEHLINKOPEN_Click();
    void mnuTABLEPAGPROPS_Click();
    void mnuRCHTMLCUT_Click();
    void mnuRCHTMLCOPY_Click();
    void mnuRCHTMLPASTE_Click();
    void mnuRCHTMLSELECTALL_Click();
    void mnuRCHTML3DDESIGN_Click();
    void mnuRCHTML2DDESIGN_Click();
    void mnuRCHTMLBRING_Click();
    void mnuRCHTMLSEND_Click();
    void mnuRCHTML_Click();
    void mnuPICTURECUT_Click();
    void mnuPICTURECOPY_Click();
    void mnuPICTUREPASTE_Click();
    void mnuPICTURESELECTALL_Click();
    void mnuPICTURE3DDESIGN_Click();
    void mnuPICTURE2DDESIGN_Click();
    void mnuPICTUREBRINGFRONT_Click();
    void mnuPICTURESENDBACK_Click();
    void mnuPICTUREHLINKDEL_Click();
    void mnuPICTUREHLINKOPEN_Click();
    void mnuPICTUREPROPS_Click();
    void mnuPICTUREPAGEPROPS_Click();
    void mnuEDITFIND_Click();
    void mnuEDITSPELLING_Click();
    void mnuEDITPAGETITLE_Click();
    void mnuEDITCUT_Click();
    void mnuEDITCOPY_Click();
    void mnuEDITPASTE_Click();
    void mnuEDITSELECTALL_Click();
    void mnuEDITCSSINSERT_Click();
    void mnuEDITCSSEDIT_Click();
    void mnuEDITCSSMANAGE_Click();
    void mnuEDITINDENT_Click();
    void mnuEDITFORMATPICCOL_Click();
    void mnuEDITFMTREM_Click();
    void mnuEDITFONT_Click();
    void mnuEDITHLINK_Click();
    void mnuHLINKLINKREMOVE_Click();
    void mnuHLINKLINKOPEN_Click();
    void mnuEDITPROPS_Click();

private:
    void MenusBuild();
    // Open Link: the link the page editor reported last, opened as a document or by the desktop.
    void HyperlinkOpen();
    // Remove Link: the page editor's remove-link command on the active page.
    void HyperlinkRemove();
    // The items whose commands come with other parts, enabled once those are there.
    void DialogItemsEnable();
    // The menu help line is emptied when a menu closes.
    void PopMenuHelpClear();
    // Runs the command of a main-menu item: the handler named after it.
    void MainCommand(const char *item);
    static mdiPRGMAIN *Main();
    static QWidget *ActiveForm();
};
