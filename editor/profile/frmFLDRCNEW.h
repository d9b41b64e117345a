#pragma once
// "New Folder": makes one folder, named by the user, inside the parent folder its opener puts
// into txtPREVIOUSFILENAME (a path, or "Desktop" or "My Documents"). Shared by the folder
// pickers; after it closes they read strNEWFOLDERPATH.
#include <QDialog>
#include <QString>

class PictureBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The folder the dialog made last; "" after Cancel. The close box leaves it as it was.
extern QString strNEWFOLDERPATH;

class frmFLDRCNEW : public QDialog
{
    Q_OBJECT
public:
    explicit frmFLDRCNEW(QWidget *owner = nullptr);

    // The parent folder followed by the typed name.
    QString FullPath() const;

    PictureBox *picICON = nullptr;
    QLabel *lblFILENAME = nullptr;
    QLineEdit *txtFILENAME = nullptr;
    QPushButton *btnCREATE = nullptr;
    QPushButton *btnCANCEL = nullptr;
    QLineEdit *txtPREVIOUSFILENAME = nullptr;

public slots:
    // Create is on for a name of no folder that exists there.
    void txtFILENAME_Change();
    void btnCREATE_Click();
    void btnCANCEL_Click();

protected:
    void done(int r) override;
};
