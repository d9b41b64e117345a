#pragma once
// Table > New Table: the "Table" dialog. Four pages set the rows and columns, cell padding,
// spacing and alignment, the border and its colours, the width, and the background colour or
// picture; Insert puts such a table in place of the active page editor's selection and fills
// its empty cells when asked. Modeless over the main window: it keeps its settings while it is
// open, and each Insert goes to the document active then. Only its position is kept.
#include "TableDialogParts.h"
#include "TableMarkup.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class UpDown;
namespace platform {
class DEInsertTableParam;
}

class frmTBLCRNEW : public TableDialogParts::PagesDialog
{
    Q_OBJECT
public:
    explicit frmTBLCRNEW(QWidget *parent = nullptr);

    // Loaded at the first use, shown modeless over the main window; shown again when open.
    static void ShowModeless();

    // General
    UpDown *udnROWS = nullptr;
    UpDown *udnCOLS = nullptr;
    UpDown *udnCELLPAD = nullptr;
    UpDown *udnCELLSPACE = nullptr;
    QComboBox *cboHALIGN = nullptr;
    QComboBox *cboVALIGN = nullptr;
    // Appearance
    QGroupBox *framBORDERS = nullptr;
    QCheckBox *chkBORDERS = nullptr;
    QLabel *lblBRDRTHICK = nullptr;
    UpDown *udnBORDERSIZE = nullptr;
    QGroupBox *framCOLORS = nullptr;
    QCheckBox *chkBRDRCOL = nullptr;
    QCheckBox *chkBRDRHLT = nullptr;
    QCheckBox *chkBRDRSHDW = nullptr;
    TableDialogParts::ColourRow *rowBORDER = nullptr;     // btnSetColorfrmINSTBL1, picTEXTCOLOR
    TableDialogParts::ColourRow *rowHIGHLIGHT = nullptr;  // btnSetColorfrmINSTBL3, picBORDERCOLHL
    TableDialogParts::ColourRow *rowSHADOW = nullptr;     // btnSetColorfrmINSTBL2, picBORDERCOLSHADOW
    // Sizes
    QCheckBox *chkTSIZE = nullptr;
    QRadioButton *optPERCENTAGE = nullptr;
    QRadioButton *optPIXELS = nullptr;
    QLabel *lblTABLEWIDTH = nullptr;
    UpDown *udnSIZE = nullptr;
    QLabel *lblDESC = nullptr;
    QCheckBox *chkCELLSPACE = nullptr;
    QCheckBox *chkPOPULATE = nullptr;
    // Background
    QCheckBox *chkBACKCOL = nullptr;
    QLabel *lblSELCTCOL = nullptr;
    TableDialogParts::ColourRow *rowBACK = nullptr;       // btnSetColorfrmINSTBL, picBACKCOLOR
    QCheckBox *chkBACKGROUNDPICTURE = nullptr;
    QLabel *lblFILENAME = nullptr;
    QLineEdit *txtBACKPICTURE = nullptr;
    QPushButton *btnBROWSE = nullptr;
    // Buttons
    QPushButton *btnINSERT = nullptr;
    QPushButton *btnCLosetable = nullptr;
    QPushButton *btnHELP = nullptr;

    // The insert-table parameter object, made at load and kept for the dialog's life.
    platform::DEInsertTableParam *Parameters() const { return m_parameters; }
    // The settings as Insert reads them from the controls.
    TableMarkup::NewTable Settings() const;

    void chkBORDERS_Click();
    void chkBRDRCOL_Click();
    void chkBRDRHLT_Click();
    void chkBRDRSHDW_Click();
    void chkBACKCOL_Click();
    void chkBACKGROUNDPICTURE_Click();
    void chkTSIZE_Click();
    void WidthUnitShow();
    void btnBROWSE_Click();
    // Inserts the table; true when one went in. Too many rows or columns are refused with a
    // message and nothing changes.
    bool btnINSERT_Click();
    void btnCLosetable_Click();
    void btnHELP_Click();

protected:
    void Load() override;
    // A closed dialog is gone for its accessor at once: the next use makes a fresh one.
    void done(int r) override;

private:
    platform::DEInsertTableParam *m_parameters = nullptr;
};
