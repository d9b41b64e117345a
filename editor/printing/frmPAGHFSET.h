#pragma once
// Header and Footer: which items appear above and below the text of every printed and
// previewed page, with a sample page that shows them. OK stores the eleven values at once;
// the drawing reads them anew for every page.
#include "documents/DocumentDialog.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;

class frmPAGHFSET : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmPAGHFSET(QWidget *parent = nullptr);

    QGroupBox *framHEADERDETAILS = nullptr;
    QCheckBox *chkHEADDATE = nullptr, *chkHEADTITLE = nullptr, *chkHEADTIME = nullptr, *chkHEADLINE = nullptr;
    QLineEdit *txtHEADDATE = nullptr, *txtHEADTITLE = nullptr, *txtHEADTIME = nullptr;
    QFrame *lneHEADER = nullptr;
    QGroupBox *framFOOTERETAILS = nullptr;
    QCheckBox *chkFOOTLINE = nullptr, *chkFOOTNAME = nullptr, *chkFOOTPGNO = nullptr, *chkFOOTFILENAME = nullptr;
    QFrame *lneFOOTER = nullptr;
    QLineEdit *txtFOOTNAME = nullptr, *txtFOOTPGNO = nullptr, *txtFOOTFILENAME = nullptr;
    QGroupBox *framPREVIEW = nullptr;
    QFrame *picSAMPLEPAGE = nullptr;
    QFrame *shpSHADOW = nullptr;
    QFrame *shpDATE = nullptr, *shpPROJECTNAME = nullptr, *shpTIME = nullptr;
    QFrame *lneHEADERSAMPLE = nullptr, *lneFOOTERSAMPLE = nullptr;
    QFrame *shpNAME = nullptr, *shpPAGENO = nullptr, *shpFILENAME = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCANCEL = nullptr;
    QPushButton *btnHELP = nullptr;

public slots:
    void btnOK_Click();
    void btnCANCEL_Click();
    void btnHELP_Click();

protected:
    void Load() override;
    void HelpPressed() override { btnHELP_Click(); }

private:
    struct Row {
        QCheckBox *check;
        const char *value;
        QLineEdit *text;    // a text item's box, or nullptr
        QFrame *sample;     // its bar or rule on the sample page
        QFrame *rule;       // the dialog's own rule of a rule item, or nullptr
    };
    QList<Row> rows() const;
    void HeaderFooterSampleUpdate();
    void RowUpdate(const Row &row);
    void CheckClick(QCheckBox *box);
};
