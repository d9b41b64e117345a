#pragma once
// The About box: product name, the running version, the legal texts and a button that starts
// an e-mail to the maker's support address. Enter and Esc close it; F1 opens the Help Center.
#include <QDialog>

class QLabel;
class QPushButton;
class PictureBox;
class cbtn;

class frmABOUTPLR : public QDialog
{
    Q_OBJECT
public:
    explicit frmABOUTPLR(QWidget *parent = nullptr);

    QLabel *Label3;
    QLabel *lblVERSION;
    PictureBox *Picture1;
    QLabel *lblWARNING;
    QLabel *lblDISC;
    QLabel *lblCOPYRIGHT;
    cbtn *cbtnEMAIL;
    QPushButton *btnCLOSE;

    // The texts of the box.
    static QString LegalWarning();
    static QString Disclaimer();
    static QString Copyright();

    void cbtnEMAIL_Click();
};
