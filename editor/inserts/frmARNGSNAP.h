#pragma once
// Format > Arrange > Snap To Grid Settings: the grid spacing, in pixels, to which absolutely
// positioned elements snap while they are dragged. The spacing is the program's: OK gives it
// to every open page editor and stores it, and every page editor opened later starts with it.
#include "documents/DocumentDialog.h"

class QLineEdit;
class QPushButton;
namespace platform {
class DHTMLEditInterface;
}

class frmARNGSNAP : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmARNGSNAP(QWidget *parent = nullptr);

    // The stored spacing into a page editor; a stored text the editor refuses (or none) leaves
    // its spacing as it is.
    static void StoredSpacingApply(platform::DHTMLEditInterface *editor);

    QLineEdit *txtSNAPX = nullptr;
    QLineEdit *txtSNAPY = nullptr;
    QPushButton *btnDEFAULT = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCANCEL = nullptr;
    QPushButton *btnHELP = nullptr;

public slots:
    void btnDEFAULT_Click();
    void btnOK_Click();
    void btnCANCEL_Click();
    void btnHELP_Click();

protected:
    void Load() override;
    void HelpPressed() override { btnHELP_Click(); }
};
