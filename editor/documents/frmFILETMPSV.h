#pragma once
// Save As Template: writes the newest text of the active document into a folder below the
// Templates folder, where the New dialog offers it. The document itself is left as it is.
#include "DocumentDialog.h"
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;
class TemplateFolderTree;

class frmFILETMPSV : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmFILETMPSV(QWidget *parent = nullptr);

    QToolBar *Toolbar1 = nullptr;
    QLabel *lblTEMPLATEFOLDERS = nullptr;
    TemplateFolderTree *ftvFOLDERS = nullptr;
    QLabel *lblFILENAME = nullptr;
    QLineEdit *txtSELECTED = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCANCEL = nullptr;

    // The file Save writes: selected folder + "/" + name + "." + the window's Tag.
    QString TargetPath() const;
    // Asks for a folder name and makes it below the selected folder, which then selects it.
    // Returns the new folder's path, "" when none was made.
    QString NewFolder(const QString &name);

public slots:
    // Enables Save for a plain, free file name in a selected folder.
    void SaveTest();
    void btnOK_Click();
    void Toolbar1_ButtonClick();

protected:
    void Load() override;

private:
    QPointer<QWidget> m_form;
};
