#pragma once
// The Copy To and Move To folder dialog of the Picture Explorer: a destination folder from a
// folder tree (Up and New Folder on the way), then the copy or move of one picture, asking
// before a file of the same name is replaced.
#include "documents/DocumentDialog.h"

class FolderTree;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class frmPICCMDLG : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmPICCMDLG(QWidget *parent = nullptr);

    QLabel *lblFOLDERS = nullptr;
    FolderTree *ftvFOLDERS = nullptr;
    QToolButton *btnUP = nullptr;  // toolbar key "UP"
    QToolButton *btnNEW = nullptr; // toolbar key "NEW"
    QLabel *lblFOLDERNAME = nullptr;
    QLineEdit *txtSELECTED = nullptr;  // the destination folder
    QLineEdit *txtTEMPSTORE = nullptr; // the source folder (hidden)
    QPushButton *btnOK = nullptr;
    QPushButton *btnCANCEL = nullptr;
    // The picture's file name.
    QString Tag;

    // Fills the dialog as the explorer's commands do: move or copy name from folder.
    void PictureSet(bool move, const QString &folder, const QString &name);
    bool IsMove() const;

public slots:
    void btnOK_Click();
    void btnCANCEL_Click();
    void Toolbar1_ButtonClick(const QString &key);
    // The New Folder dialog over this one, for a folder inside the tree's folder, which then
    // becomes the chosen one.
    void FolderNew();
    void SelectedFolderUpdate();
    void OKButtonCheck();

protected:
    void Load() override;
    void HelpPressed() override;
};
