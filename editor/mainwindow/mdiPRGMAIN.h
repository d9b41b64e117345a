#pragma once
// The program's one main window: the document windows, the menu bar, the standard and format
// toolbar bands, the tab band, the status bar and the two timers.
//
// Document windows are reached as the rest of the program reaches them: ActiveForm() is the
// active one, and its members are reached by name, so any widget that carries them serves:
//   property "Tag"            "HTML" for a page window, "TXT" for a text window
//   property "strTABSEL"      page window: "Page Editor", "Source Editor" or "Page Preview"
//   property "blnDOCLOADING"  cleared by the font boxes
//   child "dhtmlEDITOR"       page editor: the page editing component, or any object with
//                             ExecCommand(int id, int option, QVariant value), Refresh() and
//                             property ShowDetails
//   child "srcTEXT"           source box: Refresh(), ColorUpdate()
//   child "cTABS"             view tabs: TABS(int position) -> the tab object, whose SetActive()
//                             activates it
//   property "ActiveControl"  its focused text control (the focus widget when absent)
//   int QueryUnload(int UnloadMode)  its close question; returns 1 to cancel the closing
//   EditUndoNewEvent(), NewDocVersCheck()
#include "MainWindow.h"

#include <QHash>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>

class ContactsPanel;
class QLineEdit;
class QMdiArea;
class QTimer;

class mdiPRGMAIN : public MainWindow
{
    Q_OBJECT
public:
    explicit mdiPRGMAIN(QWidget *parent = nullptr);
    ~mdiPRGMAIN() override;

    // --- Document windows
    // The active document window, or nullptr when none is open.
    QWidget *ActiveForm() const override;
    // Takes a document window into the main window, maximised and active.
    QMdiSubWindow *DocumentWindowAdd(QWidget *form) override;
    // The document windows in the order they were added.
    QList<QWidget *> DocumentWindows() const override;

    // --- Menus
    // A menu item by its control name; an item of an item array by its index. nullptr when
    // there is none. A submenu's own item is its menu action.
    QAction *Item(const QString &name, int index = -1) const override;
    // A submenu or menu of the menu bar by its control name.
    QMenu *SubMenu(const QString &name) const override;
    // The control names of every menu row, in menu order.
    QStringList ItemNames() const;

    // --- Bands, toolbars and boxes
    QWidget *picframSTANDARD = nullptr;
    QWidget *picframFORMAT = nullptr;
    // The quick-find pair that nothing shows.
    QLineEdit *txtFIND = nullptr;
    QWidget *picBTNQUICKFIND = nullptr;
    // The tab band.
    QToolButton *cbtn1 = nullptr;
    QTimer *tmrTABS = nullptr;
    QTimer *tmrNEWDOCCHK = nullptr;
    // The file-browser side panel, docked left and hidden.
    ContactsPanel *ContactsPanel1 = nullptr;

    // A panel of the status bar, 1-based: 1 the menu help line, 4 "Modified"/"Original",
    // 5 the file size, 6 to 8 "CAPS", "NUM", "INS".
    QLabel *StatusPanel(int Index) const override;

    // Show or hide a bar from its View menu check, then re-stack the bands unless the quiet
    // flag is raised.
    void ViewToolbarStandard();
    void ViewToolbarFormat();
    void ViewToolbarTabs() override;
    void ViewStatusBar();
    // Sizes the two toolbars and stacks the bands.
    void MDIToolbarsPosition() override;
    // Lays the colour controls over their places on the format toolbar.
    void MDIToolbarRefresh();
    // Puts the close button onto the selected document tab.
    void TABSCLOSESHOW() override;
    // Selects a document tab as code does: the strip's BeforeClick and Click run as for a
    // click, so the tab-click state decides whether its window comes to the front.
    void TabSelect(int index) override;

    // Whole-document commands over the tabs, rightmost first. Close All stops at a cancelled
    // close; Save All and Close All Others go on past one.
    void FCNCLOSEALL();
    void FCNSAVEALL();
    void FCNCLOSEALLOTHERS();
    // Gives the menu items their pictures.
    void ICONMENU() override;
    // Takes the pictures off the menu items again.
    void PopMenuRelease() override;
    // Opens the Help Center at its home page.
    void HELPINDEX() override;
    // A new page made of a text file the user picks (written with the text import,
    // documents/TextImport.cpp).
    void IMPORTTEXTFILE() override;

    // Tools > Cascade Style Sheets > Insert Style Sheet: links a style sheet the user picks
    // into the active page.
    void FCNCSSINSERT();
    // In the page editor view, marks the active document modified when its page editor reports
    // a change (while it loads, as its source box's change mark says); then the indicator.
    void HTMLDirtycheck() override;
    // Replaces the selection of the active page window's source box by open, the selection and
    // close; false when the window has no source box. Takes no undo step: the box's change
    // handling marks the document.
    bool InsertHTMLTAGS(const QString &TAGA, const QString &TAGB) override;
    // Object 3D Design makes the selected element absolutely positioned, Object 2D Design puts
    // it back into the flow and switches the moving items off.
    void FCNOBJECT3D();
    void FCNOBJECT2D();
    // Gives a swatch strip a colour number (red in the low byte).
    void SwatchSet(QWidget *swatch, long value) override;

protected:
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    // --- Menu commands
    void mnuFILETOP_Click();
    void mnuFILENEW_Click();
    void mnuFILEOPEN_Click();
    void mnuFILEOPENWEB_Click();
    void mnuFILEREVERT_Click();
    void mnuFILERECENT_Click(int Index);
    void mnuFILECLOSE_Click();
    void mnuFILECLOSEALL_Click();
    void mnuFILESAVE_Click();
    void mnuFILESAVEAS_Click();
    void mnuFILESAVEALL_Click();
    void mnuFILESAVEASTEMPLATE_Click();
    void mnuFILESAVENEWENC_Click();
    void mnuFILEPRINT_Click();
    void mnuFILEPRINTPREVIEW_Click();
    void mnuFILEPAGESETUP_Click();
    void mnuFILEPAGEPROPS_Click();
    void mnuFILEBROWSERPREV_Click();
    void mnuFILEEXIT_Click();
    void mnuEDITUNDO_Click();
    void mnuEDITREDO_Click();
    void mnuEDITCUT_Click();
    void mnuEDITCOPY_Click();
    void mnuEDITPASTE_Click();
    void mnuEDITDELETE_Click();
    void mnuEDITSELECTALL_Click();
    void mnuEDITSELECTNONE_Click();
    void mnuEDITFIND_Click();
    void mnuEDITFINDNEXT_Click();
    void mnuEDITREPLACE_Click();
    void mnuEDITGOTO_Click();
    void mnuVIEWPAGEEDITOR_Click();
    void mnuVIEWSOURCEEDITOR_Click();
    void mnuVIEWPAGEPREVIEW_Click();
    void mnuVIEWTBARSTANDARD_Click();
    void mnuVIEWTBARFORMAT_Click();
    void mnuVIEWTBARTABS_Click();
    void mnuVIEWSTATUSBAR_Click();
    void mnuVIEWPAGEDETAILS_Click();
    void mnuVIEWREFRESH_Click();
    void mnuINSERTPICTURE_Click();
    void mnuINSERTMOPICTURE_Click();
    void mnuINSERTDRAWTEXT_Click();
    void mnuINSERTHYPERLINK_Click();
    void mnuINSERTOBJECTSFORMPOST_Click();
    void mnuINSERTOBJECTSFORMGET_Click();
    void mnuINSERTOBJECTSBUTTON_Click();
    void mnuINSERTOBJECTSBUTTONRESET_Click();
    void mnuINSERTOBJECTSTEXTBOX_Click();
    void mnuINSERTOBJECTSHIDDEN_Click();
    void mnuINSERTOBJECTSPWD_Click();
    void mnuINSERTOBJECTSMULTI_Click();
    void mnuINSERTOBJECTSLISTBOX_Click();
    void mnuINSERTOBJECTSLISTDD_Click();
    void mnuINSERTOBJECTSFIELDSET_Click();
    void mnuINSERTOBJECTSCHKBOX_Click();
    void mnuINSERTOBJECTSOPTBTN_Click();
    void mnuINSERTFONTCHARS_Click();
    void mnuINSERTHLINE1PX_Click();
    void mnuINSERTHLINE_Click();
    void mnuINSERTMARQUEE_Click();
    void mnuINSERTDATE_Click();
    void mnuINSERTTIME_Click();
    void mnuINSERTLINEBREAKCA_Click();
    void mnuINSERTLINEBREAKCR_Click();
    void mnuINSERTLINEBREAKCL_Click();
    void mnuINSERTLINEBREAK_Click();
    void mnuINSERTHOMEADDRESS_Click();
    void mnuINSERTHOMEPHONE_Click();
    void mnuINSERTHOMEFAX_Click();
    void mnuINSERTWORKADDRESS_Click();
    void mnuINSERTWORKPHONE_Click();
    void mnuINSERTWORKFAX_Click();
    void mnuINSERTHOMEEMAIL_Click();
    void mnuINSERTWORKEMAIL_Click();
    void mnuINSERTHOMEWEB_Click();
    void mnuINSERTWORKWEB_Click();
    void mnuINSERTPROFILEFULLNAME_Click();
    void mnuINSERTPROFILEDOB_Click();
    void mnuINSERTPROFILEJOBTITLE_Click();
    void mnuINSERTPROFILEMOBILE_Click();
    void mnuINSERTPROFILENOTES_Click();
    void mnuINSERTFILES_Click();
    void mnuINSERTCOMMENT_Click();
    void mnuFORMATTOP_Click();
    void mnuFORMATPARAGRAPH_Click();
    void mnuFORMATPICKCOLOR_Click();
    void mnuVIEWOBJECT3D_Click();
    void mnuVIEWOBJECTLOCKED_Click();
    void mnuARRANGELOCKELEMT_Click();
    void mnuEDITFRONT_Click();
    void mnuEDITBACK_Click();
    void mnuARRANGEFORWARDONE_Click();
    void mnuARRANGEBACKWARDONE_Click();
    void mnuARRANGEABOVETEXT_Click();
    void mnuARRANGEBELOWTEXT_Click();
    void mnuARRANGESNAP_Click();
    void mnuARRANGESETTINGS_Click();
    void mnuFORMATFONTSSUB_Click(int Index);
    void mnuFORMATFONTSIZESUB_Click(int Index);
    void mnuFORMATSTYLESSUB_Click(int Index);
    void mnuFORMATFORMATTINGBOLD_Click();
    void mnuFORMATFORMATTINGITALIC_Click();
    void mnuFORMATFORMATTINGUNDERLINE_Click();
    void mnuFORMATLISTSBULLETS_Click();
    void mnuFORMATLISTSNUMBERING_Click();
    void mnuFORMATALIGNLEFT_Click();
    void mnuFORMATALIGNCENTER_Click();
    void mnuFORMATALIGNRIGHT_Click();
    void mnuFORMATALIGNFULLJUSTIFY_Click();
    void mnuFORMATINDENTINCREASE_Click();
    void mnuFORMATINDENTDECREASE_Click();
    void mnuFORMATTEXTSCRIPTSUPER_Click();
    void mnuFORMATTEXTSCRIPTSUB_Click();
    void mnuFORMATTEXTCASEUPPER_Click();
    void mnuFORMATTEXTCASELOWER_Click();
    void mnuFORMATTEXTCASEPROPER_Click();
    void mnuFORMATTEXTCASESENTENCE_Click();
    void mnuFORMATREMOVEFORMAT_Click();
    void mnuFORMATCOLORS_Click();
    void mnuFORMATFONTS_Click();
    void mnuTOOLSSPELLING_Click();
    void mnuTOOLSPTITLE_Click();
    void mnuTOOLSCSSNEW_Click();
    void mnuFORMATCSSNEW_Click();
    void mnuFORMATCSSMANAGE_Click();
    void mnuTOOLSPAGECLEAN_Click();
    void mnuINSERTHTMLCOLORCODE_Click();
    void mnuTOOLSWORDCNT_Click();
    void mnuINSERTCALC_Click();
    void mnuTOOLSMYPROFILE_Click();
    void mnuTOOLSPREFERENCES_Click();
    void mnuTABLEINSERTNEWTABLE_Click();
    void mnuTABLEINSERTROWSCOLS_Click();
    void mnuTABLEINSERTROW_Click();
    void mnuTABLEINSERTCOLUMN_Click();
    void mnuTABLEINSERTCELL_Click();
    void mnuTABLEDELETEROWS_Click();
    void mnuTABLEDELETECOLUMNS_Click();
    void mnuTABLEDELETECELLS_Click();
    void mnuTABLEMERGECELLS_Click();
    void mnuTABLESPLITCELL_Click();
    void mnuTABLEFILLSPACES_Click();
    void mnuFORMATPALPAINT_Click();
    void mnuTABLEVIEWBORDERS_Click();
    void mnuHELPCONTENTS_Click();
    void mnuHELPUPDATECHECK_Click();
    void mnuHELPZAVSOFTWAREONLINE_Click();
    void mnuHELPEMAILSUPPORT_Click();
    void mnuHELPABOUT_Click();
    void mnuWINDOWNEW_Click();

    // --- Toolbars
    void tlbSTANDARD_ButtonClick(const QString &Key);
    void tlbFORMAT_ButtonClick(const QString &Key);
    void Toolbar1_ButtonClick();
    void Toolbar2_ButtonClick();
    void tlbDDNTEXTCOLOR_ButtonClick();
    void tlbDDNTEXTBACKCOLOR_ButtonClick();

    // --- Format boxes
    void cboFONTNAME_Click();
    void cboFONTSIZE_Click();
    void cboSTYLES_Click();
    void cboSTYLES_GotFocus();

    // --- Colour drop-downs
    void cbtndTEXTCOLOR_ChangeActiveCol(const QString &ChangedColorVal);
    void cbtndTEXTCOLOR_ChangeSelectedCol(const QString &ChangedColorVal);
    void cbtndTEXTCOLOR_ChangeColor();
    void cbtndTEXTCOLOR_Click();
    void cbtndTEXTCOLOR_KeyDown(int KeyCode, int Shift);
    void cbtndTEXTCOLOR_MoreClick();
    void cbtndBACKCOLOR_ChangeActiveCol(const QString &ChangedColorVal);
    void cbtndBACKCOLOR_ChangeSelectedCol(const QString &ChangedColorVal);
    void cbtndBACKCOLOR_ChangeColor();
    void cbtndBACKCOLOR_Click();
    void cbtndBACKCOLOR_KeyDown(int KeyCode, int Shift);
    void cbtndBACKCOLOR_MoreClick();

    // --- Status bar, menu help line, timers, tab band
    void mnutxt1_MENUTEXT(const QString &text);
    void stbSTATUSMDI_RightClick(int Button, int Shift, int X, int Y);
    void tmrNEWDOCCHK_Timer();
    void tmrTABS_Timer();
    void cbtn1_Click();
    void btnCLOSE_Click();
    // The document tab strip: Button 1 left, 2 right, 4 middle; X and Y in twips.
    void tabDOCUMENTS_MouseDown(int Button, int Shift, int X, int Y);
    void tabDOCUMENTS_BeforeClick(int &Cancel);
    void tabDOCUMENTS_Click();
    void tabDOCUMENTS_KeyDown(int &KeyCode, int Shift);
    // A right button released over a band pops up View > Toolbars.
    void cframBAND_MouseUp(int Button, int Shift, int X, int Y);

private:
    void BuildMenus();
    void BuildBands();
    void BuildStatusBar();
    void MenuHookAttach(QMenu *menu);
    void MainSettingsRestore();
    void MenuShortcutCaptionsSet();
    void FontCombosFill();
    // A View menu bar item's handler: turn its check over, show or hide the bar, store it.
    void BarShow(QWidget *bar, bool shown);
    void ViewBarToggle(const QString &item, void (mdiPRGMAIN::*apply)(), const QString &valueName);
    void SettingSave(const QString &valueName, bool value);
    bool SettingLoad(const QString &valueName, const QString &defaultValue, bool *value) const;
    bool ItemChecked(const QString &name) const;
    void FormatEffect(int command, const char *open, const char *close);
    void MoreColours(QWidget *dropDown, QWidget *swatch, bool applyText);
    // Shows one of the common dialog's dialogs centred on the screen; show's answer, false
    // when the user cancelled.
    bool ShowCommonDialog(const std::function<bool()> &show);
    // The half-second pause window, modal over this window: pending events run meanwhile.
    void Pause();
    // The standard toolbar's own print: at once, without a dialog.
    void ToolbarPrint(QWidget *form);
    // Pops up a submenu under a toolbar button, at the lower edge of its band.
    void PopUnder(const char *menu, QAction *button, QWidget *band);
    // The close button's place on the selected tab, in the strip's pixels.
    QPoint CloseButtonPlace() const;
    // Status panel 5 after a switch: the size of the page's source.
    void DocumentStatusShow(const QString &text);
    // Brings the window of a tab to the front.
    void TabWindowShow(int index);
    // The document area's active window changed: the one left and the one in front hear of it.
    void DocumentWindowActivated(QMdiSubWindow *sub);

    QMdiArea *mdiCLIENT = nullptr;
    QHash<QString, QAction *> m_items;
    QHash<QString, QVector<QAction *>> m_arrays;
    QHash<QString, QMenu *> m_menus;
    QStringList m_names;
    QVector<QLabel *> m_panels;
    QPointer<QMenu> m_hoverMenu;
    // The document window in front when the document area last had one active.
    QPointer<QMdiSubWindow> m_frontDocument;
    bool m_iconsAttached = false;
    bool m_newDocCheckBusy = false;
    // Raised while the strip's selection is changed through its click handling.
    bool m_tabSelecting = false;
};
