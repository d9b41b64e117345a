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
    // A folder is selected and the name makes one visible file in it.
    bool TargetAllowed() const;

public slots:
    // Enables Save for an allowed target that holds no file yet.
    void SaveTest();
    void btnOK_Click();
    // Writes the newest text to the target and closes, over a file there too (a double-click
    // on a folder).
    void Save();
    // The New Folder dialog below the selected folder; the folder made becomes the selection.
    void Toolbar1_ButtonClick();

protected:
    void Load() override;

private:
    QPointer<QWidget> m_form;
};
