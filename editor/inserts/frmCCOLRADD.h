#pragma once
// New Color: adds a code typed as six hexadecimal digits to the top of the HTML colour
// manager's list, which then shows that colour. Modeless, owned by the manager.
#include "documents/DocumentDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class PictureBox;

class frmCCOLRADD : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmCCOLRADD(QWidget *parent = nullptr);

    PictureBox *picICON = nullptr;
    QLabel *lblSHARP = nullptr;
    QLineEdit *txtCODE = nullptr;
    QPushButton *btnADD = nullptr;
    QPushButton *btnCANCEL = nullptr;

    // Keeps hexadecimal digits only, in upper case, at most six.
    static QString CodeDigits(const QString &typed);

public slots:
    void btnADD_Click();
    void btnCANCEL_Click();

protected:
    void Load() override;
    void HelpPressed() override;

private:
    void txtCODE_Change();
};
