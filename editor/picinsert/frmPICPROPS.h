#pragma once
// Picture Properties: the picture selected in the page editor (its file, size with the aspect
// lock, alternative text, border) and the link around it with its target. It reads what the
// page editor's last mouse release recorded of the picture and, on OK, puts the rebuilt
// picture (and link) in place of the selected one; every attribute it does not edit stays.
// Modal over the main window.
#include "PictureMarkup.h"
#include "documents/DocumentDialog.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class UpDown;

class frmPICPROPS : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmPICPROPS(QWidget *parent = nullptr);

    QLineEdit *txtIMAGESOURCE = nullptr;
    QPushButton *btnBROWSE = nullptr;
    QPushButton *btnTHUMBNAIL = nullptr;
    QLineEdit *txtPICWIDTH = nullptr;
    QLineEdit *txtPICHEIGHT = nullptr;
    QLabel *lblWIDTHORIG = nullptr;
    QLabel *lblHEIGHTORIG = nullptr;
    QCheckBox *chkLOCK = nullptr;
    QPushButton *btnRESET = nullptr;
    QLineEdit *txtALTTEXT = nullptr;
    UpDown *udnBORDERSIZE = nullptr;
    QTextEdit *txtBORDERHYPERLINK = nullptr;
    QPushButton *btnHTMLOPEN = nullptr;
    QRadioButton *optTargetDefaults = nullptr;
    QComboBox *cboTARGET = nullptr;
    QRadioButton *optCustomTarget = nullptr;
    QLineEdit *txtCUSTOM = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCANCEL = nullptr;
    QPushButton *btnHELP = nullptr;
    QPlainTextEdit *txtSRC = nullptr; // the working text: the recorded picture or link

    // The own size of the picture as last read (empty until a picture file was read).
    QString OwnWidth() const;
    QString OwnHeight() const;
    // What the boxes hold now, as OK would write it.
    PictureMarkup::Properties Values() const;

public slots:
    void HyperlinkTargetCheckEn();
    void btnOK_Click();
    void btnCANCEL_Click();
    void btnHELP_Click();
    void btnRESET_Click();
    void btnTHUMBNAIL_Click();
    void btnBROWSE_Click();
    void btnHTMLOPEN_Click();

protected:
    void Load() override;
    void HelpPressed() override { btnHELP_Click(); }

private:
    void SizeChangedShow();
    void PictureSizeLoad(const QString &path);
    void HyperlinkParse(const PictureMarkup::Properties &read);
    void AspectLock(bool fromHeight);
    // The open dialog for a box; false when it was cancelled (the box then keeps its text).
    bool browseInto(QWidget *box, const QString &text, const std::function<void(const QString &)> &set);
    QString documentPath() const;

    PictureMarkup::Properties m_read;
    QString strTARGET; // the chosen target
};
