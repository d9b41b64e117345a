#pragma once
// "Select Folder": picks the folder of the profile file from a folder tree, with Up One Level
// and Create New Folder. It starts on the folder it is given and hands back the chosen folder
// ending in "/" after Select, the folder it was given after Cancel, Esc or the close box.
#include <QDialog>
#include <QString>

class FolderTreeview;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;

class frmMYPROFDLG : public QDialog
{
    Q_OBJECT
public:
    frmMYPROFDLG(const QString &folderPath, QWidget *owner);

    // The answer: the chosen folder after Select, else the starting folder.
    QString FolderPath() const { return strFOLDERPATH; }

    QToolBar *Toolbar1 = nullptr;
    QLabel *lblSelectAFolderWhe = nullptr;
    FolderTreeview *ftvFOLDERS = nullptr;
    QLabel *lblFOLDERNAME = nullptr;
    QLineEdit *txtSELECTED = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCANCEL = nullptr;
    QLineEdit *txtTEMPSTORE = nullptr;

public slots:
    void btnOK_Click();
    void btnCANCEL_Click();
    void UpOneLevel();
    void CreateNewFolder();

protected:
    void done(int r) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void NameBoxUpdate();
    // Select is on unless the tree's folder is the one compared against or My Computer.
    void SelectedFolderUpdate();
    void SelectedFolderUpdate(const QString &against);

    QString strFOLDERPATH;
    QString m_start;
};
