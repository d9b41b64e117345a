#pragma once
// Mouse Over Picture: a picture that shows a second picture while the mouse is over it,
// optionally linked, put in at the caret of the active page together with the include of the
// rollover script "scripts.js", which OK writes into the chosen folder (beside the page by
// default). Modeless.
#include "PictureMarkup.h"
#include "documents/DocumentDialog.h"

class PictureBox;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QWidget;
class UpDown;

class frmPICMOPIC : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmPICMOPIC(QWidget *parent = nullptr);

    // Shows the dialog modeless over the main window; an open one only comes to the front.
    static frmPICMOPIC *ShowModeless();

    QListWidget *lstPICTURE = nullptr;
    PictureBox *picBORDERTITLE = nullptr;
    QLabel *lblTITLE = nullptr;
    QWidget *picFRAMEOBJECT = nullptr;
    QWidget *picFRAMEHYPERLINK = nullptr;
    QLineEdit *txtPICTURE1 = nullptr;
    QPushButton *btnPICTURE1 = nullptr;
    QLineEdit *txtPICTURE2 = nullptr;
    QPushButton *btnPICTURE2 = nullptr;
    QLineEdit *txtNAME = nullptr;
    UpDown *udnBORDERSIZE = nullptr;
    QGroupBox *framJAVASCRIPT = nullptr;
    QRadioButton *optJAVADEFLOCN = nullptr;
    QLineEdit *txtJAVADEFLOCN = nullptr;
    QRadioButton *optJAVACUSTLOCN = nullptr;
    QLineEdit *txtJAVALOCN = nullptr; // its "Tag" property: the folder the folder dialog chose
    QPushButton *btnJAVAOPEN = nullptr;
    QRadioButton *optTARGETDEF = nullptr;
    QComboBox *cboTARGET = nullptr;
    QRadioButton *optTARGETCUSTOM = nullptr;
    QLineEdit *txtCUSTOM = nullptr;
    QGroupBox *framLOCATION = nullptr;
    QRadioButton *optWEBADDRESS = nullptr;
    QComboBox *cboLINKTYPE = nullptr;
    QLineEdit *txtHYPERLINK = nullptr;
    QRadioButton *optOPENEDFILES = nullptr;
    QComboBox *cboFILELIST = nullptr;
    QRadioButton *optCURRENTFILE = nullptr;
    QComboBox *cboHTMLLIST = nullptr;
    QTextEdit *rtbTEMPSTORE = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCANCEL = nullptr;
    QPushButton *btnHELP = nullptr;

    // The folder dialog's choice: the folder (ending in "/") into the location box, and
    // whether the user already agreed to replace the scripts.js there.
    void ScriptFolderChosen(const QString &folder, bool replaceAgreed);
    // Where OK writes scripts.js and what the include names, from the location box and the
    // folder the folder dialog chose.
    PictureMarkup::ScriptPlace ScriptPlace() const;
    // The link of the anchor by the link kind; "" for none.
    QString Link() const;
    QString Target() const;

    // The text of the script file as it is written.
    static QString ScriptFileText();

public slots:
    // The gradient of the title strip, painted when the dialog loads and at every paint.
    void TitleStripPaint();
    void lstPICTURE_Click();
    void btnPICTURE1_Click();
    void btnPICTURE2_Click();
    void btnJAVAOPEN_Click();
    void LocationOptionClick();
    void TargetRule();
    void LinkKindClick();
    void btnOK_Click();
    void btnCANCEL_Click();
    void btnHELP_Click();

protected:
    void Load() override;
    void HelpPressed() override { btnHELP_Click(); }
    void paintEvent(QPaintEvent *e) override;

private:
    void pictureBrowse(QLineEdit *box);
    QString documentPath() const;
    QString documentFolder() const;
    // Whether scripts.js may go to path, asking before another file of that name is replaced.
    bool scriptMayWrite(const QString &path);
    // Whether a script file can be written at path (its folder there and writable; no folder
    // of that name). False for no path.
    static bool scriptPlaceWritable(const QString &path);
    // Writes it there; false, the user told, when it cannot.
    bool scriptWrite(const QString &path);
    // OK's steps; true when the dialog closes.
    bool okSteps();

    QButtonGroup *m_location = nullptr;
    QButtonGroup *m_targets = nullptr;
    QButtonGroup *m_kinds = nullptr;
    QString m_replaceAgreed; // the script path whose replacement the user agreed to
};
