#pragma once
// The Preferences dialog: four pages (General, Spelling, Colors, Fonts) of the preferences that
// live under "frmPREFRNCE\Details" (and "ICONMENU" under "MDIFPRGMAIN\Details", the dictionary
// under "frmSPELLING\Details", the HTML font as the page views' font). Nothing is written before
// OK but the window position; Clear Recent List acts at once.
#include <QDialog>

class PictureBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class frmPREFRNCE : public QDialog
{
    Q_OBJECT
public:
    explicit frmPREFRNCE(QWidget *parent = nullptr);

    QListWidget *lstOPTIONS = nullptr;
    PictureBox *picBORDERTITLE = nullptr;
    QLabel *lblTITLE = nullptr;
    // The four pages.
    QWidget *picframPALETTES = nullptr; // General
    QWidget *picframSPELL = nullptr;
    QWidget *picframCOLORS = nullptr;
    QWidget *picframFONTS = nullptr;
    // General
    PictureBox *picWORDWRAP = nullptr;
    QRadioButton *optNOWORDWRAP = nullptr;
    QRadioButton *optWINDOWWRAP = nullptr;
    PictureBox *picRECENTLISTS = nullptr;
    QPushButton *btnOPENLST = nullptr;
    QCheckBox *chkICONMENUS = nullptr;
    // Spelling
    PictureBox *picSPELLOPT = nullptr;
    QCheckBox *chkCUSTNOS = nullptr;
    QCheckBox *chkCUSTCHARS = nullptr;
    QCheckBox *chkCUSTUPCASE = nullptr;
    PictureBox *picLANG = nullptr;
    QRadioButton *optDICTUSA = nullptr;
    QRadioButton *optDICTUK = nullptr;
    // Colors
    PictureBox *picPALETTE = nullptr;
    QRadioButton *optPALETTE1 = nullptr;
    QRadioButton *optPALETTE2 = nullptr;
    QRadioButton *optPALETTE3 = nullptr;
    QRadioButton *optPALETTE4 = nullptr;
    // Fonts
    PictureBox *picTEXT = nullptr;
    QComboBox *cboFONTNAMETXT = nullptr;
    QComboBox *cboFONTSIZETXT = nullptr;
    QLineEdit *txtSAMPLETEXT = nullptr;
    PictureBox *picEXPLORER = nullptr;
    QComboBox *cboFONTNAMEHTML = nullptr;
    QLineEdit *txtSAMPLEHTML = nullptr;

    QPushButton *btnOK = nullptr;
    QPushButton *btnCANCEL = nullptr;
    QPushButton *btnHELP = nullptr;

    void lstOPTIONS_Click();
    void btnOK_Click();
    void btnCANCEL_Click();
    void btnHELP_Click();
    void btnOPENLST_Click();
    void FontSamplesUpdate();

    // Whether a stored dictionary name is exactly the UK one.
    static bool DictionaryIsUK(const QString &stored);

public slots:
    // Esc: as Cancel. The close box: as Cancel, but the profile window stays loaded.
    void reject() override;
    void done(int r) override;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void PageSelectStep(int step);
    void IconsDraw();
    QString Load(const QString &subKey, const QString &name, const QString &def) const;
    void Save(const QString &subKey, const QString &name, const QString &value) const;

    bool m_spellLoadFirst = true;
    bool m_closeBox = false;
    // The text font as stored, kept when its face is not installed here.
    QString m_storedTextFont;
};
