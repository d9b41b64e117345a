#pragma once
// The style-sheet editor, "New CSS Document": a new style sheet built from 22 fixed selectors.
// The selector selected in the Tags List shows the property rows it offers with its own values;
// every change is kept for that selector at once, and its check box says whether it goes into
// the style sheet. Save and Save As write the checked selectors as a CSS file and add it to the
// CSS Manager's list; Insert links the file written last into the active page. Modeless, one
// instance; its values live while it is open.
#include "StyleSheetFormat.h"

#include "documents/DocumentDialog.h"
#include "platform/commondialog/CommonDialog.h"

#include <QVector>

class PictureBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class UpDown;

class frmCSSNEW : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmCSSNEW(QWidget *parent = nullptr);

    // The commands' way in (the Tools menu, the context menus, the New dialog): the editor as
    // "New CSS Document" over the main window, or the open one brought forward as it is.
    static void ShowNew();

    // The name Save writes to without asking, as chosen in Save's dialog (the file written gets
    // ".css" when the name lacks it); "" until then. Save As proposes it.
    QString Tag;
    // The editor's own save dialog.
    platform::CommonDialog cdlDIALOGLCL;
    // The file Save or Save As wrote last: the one Insert links.
    QString FileWritten() const { return m_written; }

    // Each selector's values: record i belongs to selector i (1 to 22).
    QVector<StyleSheetFormat::TagValues> udtTAGVALUES;
    // While set, a change of a value control is not kept.
    bool blnTAGLOADING = false;

    // Shows the selected selector's rows and values.
    void TagValuesShow();
    // Keeps the value controls for the selected selector.
    void TagValuesStore();
    void PropertyRowsHide();
    // A value control's text by field, and a row's panel.
    QString FieldText(StyleSheetFormat::Field field) const;
    QWidget *RowPanel(StyleSheetFormat::Row row) const;

    QWidget *picSIDEBAR = nullptr;
    QTreeWidget *tvwTAGS = nullptr;
    QPushButton *btnCHECKALL = nullptr;
    QPushButton *btnUNCHECKALL = nullptr;
    QWidget *picTOPBAR = nullptr;
    PictureBox *picBORDERTITLE = nullptr;
    QLabel *lblTITLE = nullptr;
    QComboBox *cboFONTS = nullptr;
    QComboBox *cboFONTSIZE = nullptr;
    QComboBox *cboFONTSTYLE = nullptr;
    QComboBox *cboFONTWEIGHT = nullptr;
    QComboBox *cboFONTVARIANT = nullptr;
    QComboBox *cboFONTTRANSFORM = nullptr;
    QComboBox *cboFONTDECORATION = nullptr;
    UpDown *udnLETTERSPACING = nullptr;
    UpDown *udnWORDSPACING = nullptr;
    UpDown *udnHEIGHT = nullptr;
    QLineEdit *txtCOLOR = nullptr;
    QPushButton *btnCOLOR = nullptr;
    QLineEdit *txtBACKCOLOR = nullptr;
    QPushButton *btnBACKCOLOR = nullptr;
    QComboBox *cboBACKPOSITIONHPOSN = nullptr;
    QComboBox *cboBACKPOSITIONVPOSN = nullptr;
    QLineEdit *txtBACKPICTURE = nullptr;
    QPushButton *btnBROWSE = nullptr;
    UpDown *udnBORDERLEFT = nullptr;
    UpDown *udnBORDERRIGHT = nullptr;
    UpDown *udnBORDERTOP = nullptr;
    UpDown *udnBORDERBOTTOM = nullptr;
    QComboBox *cboLISTSTYLETYPE = nullptr;
    QComboBox *cboLISTSTYLEPOSITION = nullptr;
    QPushButton *btnADD = nullptr;
    QPushButton *btnSAVEAS = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCANCEL = nullptr;

public slots:
    void btnADD_Click();
    void btnOK_Click();
    void btnSAVEAS_Click();
    void btnCOLOR_Click();
    void btnBACKCOLOR_Click();
    void btnBROWSE_Click();
    void btnCHECKALL_Click();
    void btnUNCHECKALL_Click();
    void btnCANCEL_Click();
    // Links the file written last into the active page; writes one first when there is none.
    void StyleSheetLinkInsert();

protected:
    void Load() override;
    void HelpPressed() override;
    void done(int r) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *BuildRows();
    void SetFieldText(StyleSheetFormat::Field field, const QString &text);
    // The checked selectors, 1-based, in list order.
    QList<int> CheckedSelectors() const;
    // Save and Save As: the checked selectors written to a file the dialog names (Save: Tag
    // when set). False when nothing was written.
    bool StyleSheetSave(bool saveAs);
    bool FileChoose(const QString &proposed, QString *path);

    QWidget *m_fields[StyleSheetFormat::FieldCount] = {};
    QWidget *m_rows[StyleSheetFormat::RowCount] = {};
    QString m_written;
};

// Lets the context menus open the editor; run once at start-up.
void frmCSSNEWRegister();
