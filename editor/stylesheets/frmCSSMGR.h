#pragma once
// The CSS Manager: the remembered list of style sheets and the commands on them. Add puts a
// file on top, Delete and Delete All take entries off, Rename renames the file on disk and in
// the list, Export copies it elsewhere, Delete to Recycle Bin sends it to the trash, Open as
// Document opens it in a window and Apply links it into the active page. Modeless, over the
// main window; the list is read once when it opens and kept by Save List or a close that
// saves.
//
// Apply, Open as Document and Rename act on the path in the file-name box, the other commands
// on the selected entry.
#include "documents/DocumentDialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmCSSMGR : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmCSSMGR(QWidget *parent = nullptr);

    // The menu commands' way in: shows the manager over the main window, or brings the open
    // one forward.
    static void ManagerShow();

    // True while the list differs from the one last loaded or saved.
    bool blnCHANGES = false;

    // The style-sheet editor wrote a file that the store now lists: the list shows it too
    // at its end, where the store has it.
    void EntryAppended(const QString &path);
    // The rename dialog renamed a file: the entries of the old path take the new one, and the
    // list counts as changed.
    void EntryRenamed(const QString &oldPath, const QString &newPath);

    QGroupBox *framCSS = nullptr;
    QLabel *lblLIST = nullptr;
    QListWidget *lstCSSFILES = nullptr;
    QPushButton *btnADD = nullptr;
    QPushButton *btnREMOVE = nullptr;
    QPushButton *btnREMOVEALL = nullptr;
    QPushButton *btnRENAME = nullptr;
    QPushButton *btnSAVE = nullptr;
    QPushButton *btnDELETE = nullptr;
    QPushButton *btnCSSCOPY = nullptr;
    QLabel *lblFILENAME = nullptr;
    QLineEdit *txtSELCT = nullptr;
    QPushButton *btnINSERT = nullptr;
    QPushButton *btnOPEN = nullptr;
    QPushButton *btnCANCEL = nullptr;

public slots:
    void lstCSSFILES_Click();
    void lstCSSFILES_DblClick();
    void btnADD_Click();
    void btnREMOVE_Click();
    void btnREMOVEALL_Click();
    void btnRENAME_Click();
    void btnSAVE_Click();
    void btnDELETE_Click();
    void btnCSSCOPY_Click();
    void btnOPEN_Click();
    void btnINSERT_Click();
    void btnCANCEL_Click();
    void txtSELCT_Change();

protected:
    void Load() override;
    void HelpPressed() override;
    void done(int r) override;

private:
    void ButtonsEnable();
    // The selected entry's path; "" when none is selected.
    QString SelectedEntry() const;
    // Puts a path on top of the list, also when the list holds it already: a changed list.
    void EntryOnTop(const QString &path);
    // True when the path names a file on disk; otherwise the user is told, and nothing is
    // opened or linked.
    bool StyleSheetThere(const QString &path);
};
