#pragma once
// Page Setup: the printer, paper size, orientation and the four margins for printing and the
// print preview, with a scaled sample of the page, and the way to the Header and Footer
// dialog. A choice of printer, paper or orientation goes to the current printer at once, so
// the sample is measured from the printer itself; OK stores the margins and keeps the paper
// and orientation for the next opening in this run; Cancel puts the printer back as it was.
#include "PageGeometry.h"
#include "documents/DocumentDialog.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class UpDown;
class sepbar;

class frmPAGSETUP : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmPAGSETUP(QWidget *parent = nullptr);

    QGroupBox *framPRINTER = nullptr;
    QLabel *lblPRINTER = nullptr;
    QComboBox *cboPRINTER = nullptr;
    QLabel *lblPAPERSIZE = nullptr;
    QComboBox *cboPAPERSIZE = nullptr;
    QLabel *lblSAMPLEWIDTH = nullptr;
    QLabel *lblSAMPLEHEIGHT = nullptr;
    QLabel *lblORIENTATION = nullptr;
    QRadioButton *optORIENTPORT = nullptr;
    QRadioButton *optORIENTLAND = nullptr;
    sepbar *sepbar1 = nullptr;
    QPushButton *btnHF = nullptr;
    QGroupBox *framMARGINS = nullptr;
    QLabel *lblLeft = nullptr, *lblRIGHTMARGIN = nullptr, *lblTop = nullptr, *lblBOTTOMMARGIN = nullptr;
    UpDown *udnLEFT = nullptr, *udnRIGHT = nullptr, *udnTOP = nullptr, *udnBOTTOM = nullptr;
    QGroupBox *framPREVIEW = nullptr;
    QWidget *picFRAMESAMPLE = nullptr;
    QFrame *picPAGESAMPLE = nullptr;
    QFrame *shpMARGINAREA = nullptr;
    QFrame *framSAMPLEMARGINS = nullptr;
    QFrame *shpSHADOW = nullptr;
    QLabel *lblPRINTERROR = nullptr;
    QPushButton *btnOKfrmFILPGS = nullptr;
    QPushButton *btnCAncelpagset = nullptr;
    QPushButton *btnHELP = nullptr;

    // Kept from one opening to the next within a run: the orientation and paper-size code to
    // apply again ("" until known).
    static QString strLASTORIENTATION;
    static QString strLASTPAPERSIZE;
    // This opening's choice.
    bool blnPAGESETUPOK = false;
    QString strORIENTATION;
    QString strPAPERSIZE;

    // The sample page's places in twips as last drawn.
    const PageGeometry::Sample &SampleShown() const { return m_sample; }

public slots:
    void cboPRINTER_Click();
    void cboPAPERSIZE_Click();
    void optORIENTPORT_Click();
    void optORIENTLAND_Click();
    void udnMARGIN_Change();
    void btnOKfrmFILPGS_Click();
    void btnCAncelpagset_Click();
    void btnHELP_Click();
    void btnHF_Click();

protected:
    void Load() override;
    void HelpPressed() override { btnHELP_Click(); }
    void done(int r) override;

private:
    void PaperSizeShow();
    void PageSampleDraw();
    // Selects a list entry as code does: the entry's click handler runs.
    void ComboSelect(QComboBox *box, const QString &text);
    void LoadFinalStep();

    PageGeometry::Sample m_sample;
    // The printer as this opening found it, for Cancel.
    QString m_openPrinter;
    int m_openPaper = 0;
    int m_openOrientation = 0;
};
