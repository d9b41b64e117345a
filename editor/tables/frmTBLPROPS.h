#pragma once
// Table Properties: the width, cell spacing and padding, border width and colours, background
// colour and picture of one table of the page editor, read from its start tag when the dialog
// opens (a double click on the table, or the table's context menu). OK writes the settings into
// that table's start tag, in the page as it stands then, as one undo step; the table's other
// attributes (an id, a class, a style ...) and everything inside it stay as they are.
#include "TableDialogParts.h"
#include "TableMarkup.h"

#include "platform/dhtmledit/DHTMLEditInterface.h"

#include <QPointer>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class UpDown;

class frmTBLPROPS : public TableDialogParts::PagesDialog
{
    Q_OBJECT
public:
    explicit frmTBLPROPS(QWidget *parent = nullptr);

    // Modeless over the main window; an open dialog is only shown again, keeping its table.
    static void ShowModeless();
    // Modal over owner; nothing while the dialog is open modeless.
    static void ShowModal(QWidget *owner);

    // General
    QCheckBox *chkTSIZE = nullptr;
    QRadioButton *optPERCENTAGE = nullptr;
    QRadioButton *optPIXELS = nullptr;
    QLabel *lblTABLEWIDTH = nullptr;
    UpDown *udnSIZE = nullptr;
    UpDown *udnCELLPAD = nullptr;
    UpDown *udnCELLSPACE = nullptr;
    // Borders
    UpDown *udnBORDERSIZE = nullptr;
    QCheckBox *chkBRDRCOL = nullptr;
    QCheckBox *chkBRDRHLT = nullptr;
    QCheckBox *chkBRDRSHDW = nullptr;
    TableDialogParts::ColourRow *rowBORDER = nullptr;     // btnSetColorfrmINSTBL1, picTEXTCOLOR
    TableDialogParts::ColourRow *rowHIGHLIGHT = nullptr;  // btnSetColorfrmINSTBL3, picBORDERCOLHL
    TableDialogParts::ColourRow *rowSHADOW = nullptr;     // btnSetColorfrmINSTBL2, picBORDERCOLSHADOW
    // Background
    QCheckBox *chkBACKCOL = nullptr;
    TableDialogParts::ColourRow *rowBACK = nullptr;       // btnSetColorfrmINSTBL, picBACKCOLOR
    QCheckBox *chkBACKGROUNDPICTURE = nullptr;
    QLabel *lblFILENAME = nullptr;
    QLineEdit *txtBACKPICTURE = nullptr;
    QPushButton *btnBROWSE = nullptr;
    // The table's markup as it was read.
    QPlainTextEdit *txtSTORE = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCANCEL = nullptr;
    QPushButton *btnHELP = nullptr;

    // The settings as OK writes them.
    TableMarkup::TableTag Settings() const;
    // The controls show a table's start tag.
    void TableTagRead(const QString &html);

    void chkTSIZE_Click();
    void chkBRDRCOL_Click();
    void chkBRDRHLT_Click();
    void chkBRDRSHDW_Click();
    void chkBACKCOL_Click();
    void chkBACKGROUNDPICTURE_Click();
    void btnBROWSE_Click();
    // Writes the settings into the table; true when its tag changed. A table that is no longer
    // in its page editor, or whose page the source view holds newer text of, is left alone
    // with a message.
    bool btnOK_Click();
    void btnCANCEL_Click();
    void btnHELP_Click();

protected:
    void Load() override;
    // A closed dialog is gone for its accessor at once: the next use makes a fresh one.
    void done(int r) override;

private:
    // The table read: its element, the page editor it stands in and that editor's window.
    platform::DomObject m_table;
    QPointer<QWidget> m_form;
};
