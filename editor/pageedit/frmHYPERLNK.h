#pragma once
// Insert > Hyperlink (Ctrl+K in the page editor): one link from a text, a location of one of
// four kinds (a web address with its link type, an open document, an address the page links to
// already, a file name) and an optional target, put in place of the page editor's selection.
// A selection whose text the Text box still shows keeps its markup inside the new link. The
// dialog is modeless and remembers the kind used last ("HTMLTYPE").
#include "documents/DocumentDialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

class frmHYPERLNK : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmHYPERLNK(QWidget *parent = nullptr);

    QGroupBox *framHTXT = nullptr;
    QLabel *lblPAGETEXT = nullptr;
    QLineEdit *txtPAGETEXT = nullptr;
    QRadioButton *optTargetDefaults = nullptr;
    QComboBox *cboTARGET = nullptr;
    QRadioButton *optCustomTarget = nullptr;
    QLineEdit *txtCUSTOM = nullptr;
    QGroupBox *framLOCATION = nullptr;
    QRadioButton *optWebsiteAddress = nullptr;
    QComboBox *cboLINKTYPE = nullptr;
    QLineEdit *txtHYPERLINK = nullptr;
    QRadioButton *optOpenedFiles = nullptr;
    QComboBox *cboFILELISTLINK = nullptr;
    QRadioButton *optInCurrentFile = nullptr;
    QComboBox *cboHTMLLIST = nullptr;
    QRadioButton *optFILENAME = nullptr;
    QLineEdit *txtFILENAME = nullptr;
    QPushButton *btnBROWSE = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCANCEL = nullptr;
    QPushButton *btnHELP = nullptr;
    QTextEdit *rtbTEMPSTORE = nullptr;

    // The target list or the custom target box, after the target option that is set.
    void HyperlinkTargetCheckEn();
    // The location the chosen kind gives ("" when its box is empty).
    QString Location() const;
    // The target the link gets: the list's entry or the custom text.
    QString Target() const;

public slots:
    void btnOK_Click();
    void btnBROWSE_Click();
    void btnHELP_Click();

protected:
    void Load() override;
    void HelpPressed() override { btnHELP_Click(); }
    void done(int r) override;

private:
    void LocationControlsEnable();
    // The link's text as markup: the selection's own markup when its text is the Text box's,
    // else the Text box escaped (the location when the box is empty).
    QString linkTextHtml(const QString &location);

    QString m_textShown; // the Text box as the dialog filled it
};
