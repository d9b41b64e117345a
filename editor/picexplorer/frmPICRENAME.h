#pragma once
// The Rename dialog of the Picture Explorer: a new file name for the selected picture, inside
// the explorer's selected folder.
#include "documents/DocumentDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmPICRENAME : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmPICRENAME(QWidget *parent = nullptr);

    QLabel *picICON = nullptr;
    QLabel *lblFILENAME = nullptr;
    QLineEdit *txtRENAME = nullptr;    // the new name
    QLineEdit *txtTEMPSTORE = nullptr; // the old name (hidden)
    QPushButton *btnRENAME = nullptr;
    QPushButton *btnCANCEL = nullptr;

    // The folder the picture is in, set by the opener.
    QString Folder;

    // Fills both names and selects the new one, as the opener does before showing it.
    void PictureSet(const QString &folder, const QString &name);

public slots:
    void txtRENAME_Change();
    void btnRENAME_Click();
    void btnCANCEL_Click();

protected:
    void Load() override;
    void HelpPressed() override;
};
