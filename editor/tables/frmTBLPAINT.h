#pragma once
// Table Paint: the settings of the table painter. While the window is shown, every click on a
// table in the page editor (on its border or between its cells, not inside a cell) paints the
// chosen colours onto it, or removes them; the page editor's click handler reads the check
// boxes, the option and the swatches below by name. Modeless over the main window; every
// opening starts unchecked, only the position is kept.
#include "TableDialogParts.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;

class frmTBLPAINT : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmTBLPAINT(QWidget *parent = nullptr);

    // Loaded at the first use, shown modeless over the main window; shown again when open.
    static void ShowModeless();
    // The window is shown, so clicks on tables paint them.
    static bool Painting();

    QGroupBox *framCOLORS = nullptr;
    QWidget *picframOBJECTS = nullptr;
    QCheckBox *chkBACKCOLOR = nullptr;
    QCheckBox *chkBORDERCOLOR = nullptr;
    QCheckBox *chkBORDERHLIGHT = nullptr;
    QCheckBox *chkBORDERSHADOW = nullptr;
    TableDialogParts::ColourRow *rowBACKGROUND = nullptr;  // btnBACKGROUNDCOLOR, picBACKCOLOR
    TableDialogParts::ColourRow *rowBORDER = nullptr;      // btnBORDERCOLOR, picTEXTCOLOR
    TableDialogParts::ColourRow *rowHIGHLIGHT = nullptr;   // btnBORDERHLIGHT, picHIGHLIGHT
    TableDialogParts::ColourRow *rowSHADOW = nullptr;      // btnBORDERSHADOW, picSHADOW
    QGroupBox *framFUNCTIONS = nullptr;
    QWidget *picframTODO = nullptr;
    QRadioButton *optAPPLYCOLOR = nullptr;
    QRadioButton *optREMOVECOLOR = nullptr;
    QPushButton *btnCLOSE = nullptr;
    QPushButton *btnHELP = nullptr;

    void btnCLOSE_Click();
    void btnHELP_Click();

protected:
    void Load() override;
    // A closed dialog is gone for its accessor at once: the next use makes a fresh one.
    void done(int r) override;
    void HelpPressed() override { btnHELP_Click(); }

private:
    QList<std::pair<QCheckBox *, TableDialogParts::ColourRow *>> m_rows;
};
