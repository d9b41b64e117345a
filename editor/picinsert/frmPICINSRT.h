#pragma once
// Insert Picture: one picture address (a file or a web address) and a few settings make one
// IMG tag at the selection of the active page. While the address is typed the dialog shows a
// preview and the picture's facts (local files only, read after the typing pauses) and keeps
// the recent pictures; Browse opens the Picture Explorer, which hands its picture back.
// Modeless; it stays open after an insert.
#include "PicturePreview.h"
#include "documents/DocumentDialog.h"

#include <QSizeF>

class PictureBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class UpDown;

class frmPICINSRT : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmPICINSRT(QWidget *parent = nullptr);

    // Shows the dialog modeless over the main window, loading it first; an open one comes to
    // the front.
    static frmPICINSRT *ShowModeless();

    // Builds the tag from the fields and puts it at the active page's selection; true when it
    // went in (the document is then marked modified). Anywhere else nothing goes in, nothing
    // is marked, and the user is told.
    bool INSERTPIC();
    // The tag the fields make now, for a page whose file is documentPath.
    QString ImageTag(const QString &documentPath) const;

    // A picture drawn elsewhere goes to the top of the recent list.
    void RecentRaise(const QString &path);

    // The preview's size in twips inside its 990 x 885 box, from the picture's own size.
    static QSizeF PreviewFit(double width, double height);
    // The kind's caption, as the facts show it.
    static QString KindText(qint32 kind);

    QListWidget *lstOPTIONS = nullptr;
    PictureBox *picBORDERTITLE = nullptr;
    QLabel *lblTITLE = nullptr;
    QWidget *picframPICTURE = nullptr;
    QWidget *picframDETAILS = nullptr;
    QLineEdit *txtFILENAME = nullptr;
    QPushButton *btnBROWSE = nullptr;
    QTreeWidget *cboRECENT = nullptr;
    QComboBox *cboRECENTA = nullptr; // the kept list, never shown
    QPushButton *btnCLEAR = nullptr;
    QPushButton *btnCLEARALL = nullptr;
    QGroupBox *framPROPS = nullptr;
    QLabel *lblPICTYPE = nullptr;
    QLabel *lblPICHEIGHT = nullptr;
    QLabel *lblPIXELDEPTH = nullptr;
    QLabel *lblPICWIDTH = nullptr;
    QWidget *framPREVIEW = nullptr;
    QWidget *picMAINDEF = nullptr;
    QLabel *imgMAIN = nullptr;
    UpDown *udnBORDERSIZE = nullptr;
    QLineEdit *txtPICHEIGHT = nullptr;
    QLineEdit *txtPICWIDTH = nullptr;
    QLineEdit *txtDESCRIPTION = nullptr;
    QLineEdit *txtHSPACE = nullptr;
    QLineEdit *txtVSPACE = nullptr;
    QComboBox *cboALIGNMENT = nullptr;
    QPushButton *btnINSERT = nullptr;
    QPushButton *btnCLOSE = nullptr;
    QPushButton *btnHELP = nullptr;

    // The preview and facts reader; tests wait on it.
    PicturePreview *Preview() const { return m_preview; }

public slots:
    void lstOPTIONS_Click();
    void txtFILENAME_Change();
    void txtDESCRIPTION_Change();
    void btnBROWSE_Click();
    void btnINSERT_Click();
    void btnCLOSE_Click();
    void btnHELP_Click();
    void btnCLEAR_Click();
    void btnCLEARALL_Click();
    void RecentTreeFill();

protected:
    void Load() override;
    void HelpPressed() override { btnHELP_Click(); }
    void done(int r) override;

private:
    void pageStep(int step);
    void previewShow(const PicturePreview::Result &r);
    void cboRECENT_NodeClick(QTreeWidgetItem *node);
    QString documentPath() const;

    PicturePreview *m_preview = nullptr;
    bool blnRECENTUPDATE = false;
};
