#pragma once
// The CSS Manager's Rename: a new name for the file strFILESELECTED names, in the same folder.
// The file is renamed first; only a rename that happened changes the manager's list. A name
// that holds "/" or "\", or is "." or "..", and the name of another file are refused with a
// message, and the dialog stays open for another name.
#include "documents/DocumentDialog.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

class frmCSSRENM : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmCSSRENM(QWidget *parent = nullptr);

    QLabel *picICON = nullptr;
    QLabel *lblFILENAME = nullptr;
    QLineEdit *txtRENAME = nullptr;
    QPushButton *btnRENAME = nullptr;
    QPushButton *btnCANCEL = nullptr;

    // The new full path: the folder of the file and the typed name.
    QString NewPath() const;

public slots:
    void txtRENAME_Change();
    void btnRENAME_Click();
    void btnCANCEL_Click();

protected:
    void Load() override;
    void HelpPressed() override;

private:
    QString m_folder;
    QString m_name;
};
