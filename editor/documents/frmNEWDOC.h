#pragma once
// File > New: blank documents, the wizards and the existing-document actions on the General
// page; on the Templates page a template from a subject folder below the Templates folder, or
// one opened recently, opened as a new untitled document holding its content. The recently
// opened templates and the placement are kept in the settings store.
#include "DocumentDialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class TemplateFolderTree;
class cbtn;

class frmNEWDOC : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmNEWDOC(QWidget *parent = nullptr);

    QListWidget *lstOPTIONS = nullptr;
    QWidget *picframGEN = nullptr;
    QWidget *picframTEMPL = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCANCEL = nullptr;
    QPushButton *btnHELP = nullptr;
    // General page
    cbtn *cbtn1 = nullptr;  // "HTML &Document"
    cbtn *cbtn2 = nullptr;  // "Te&xt Document"
    cbtn *cbtn3 = nullptr;  // "&CSS Document..."
    cbtn *cbtn4 = nullptr;  // "&New HTML from Text..."
    cbtn *cbtn5 = nullptr;  // "&Open Document..."
    cbtn *cbtn6 = nullptr;  // "&Frameset..."
    // Templates page
    TemplateFolderTree *ftvSUBJECTS = nullptr;
    QListWidget *lsvTEMPLATES = nullptr;   // item data: the key (file name)
    QListWidget *lstPREVIOUS = nullptr;
    QPushButton *btnCLEAR = nullptr;
    QPushButton *btnCLEARALL = nullptr;
    QLineEdit *txtSELECTED = nullptr;      // property "Tag": the chosen template's path

    // The key of the template list's items for a subject folder.
    static QString TemplateSubjectIcon(const QString &path);

public slots:
    void lstOPTIONS_Click();
    void TemplatesListFill(const QString &path);
    void lsvTEMPLATES_ItemClick(QListWidgetItem *item);
    void lsvTEMPLATES_DblClick();
    void lstPREVIOUS_Click();
    void lstPREVIOUS_DblClick();
    void txtSELECTED_Change();
    void btnOK_Click();
    void btnCANCEL_Click();
    void btnCLEAR_Click();
    void btnCLEARALL_Click();
    void btnHELP_Click();

protected:
    void Load() override;
    void EscapePressed() override { btnCANCEL_Click(); }
    void HelpPressed() override { btnHELP_Click(); }

private:
    // The Templates folder and its separator, which the recent entries leave out.
    static QString templatesPrefix();
    void previousSave();
    void clearButtonsUpdate();
    void generalAction(void (*action)());
};
