#pragma once
// File > New > Frameset: the user picks one of fourteen frameset layouts, sizes the frames by
// dragging the bars of a live sample, sets each frame's file, name, scrollbar and resizing and
// the page title and borders; Create writes the index page where the user chooses and every
// frame page that does not exist yet beside it, and opens them all as documents.
//
// Modal over the main window, loaded afresh at every opening; only its place is kept.
#include "FramesetLayout.h"
#include "FramesetPage.h"
#include "documents/DocumentDialog.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabBar;

class frmFRAMESET : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmFRAMESET(QWidget *parent = nullptr);

    // A fresh dialog, shown modally over the main window; returns when it closes.
    static void ShowNew();

    QLineEdit *txtTITLE = nullptr;
    QCheckBox *chkBORDERS = nullptr;
    QListWidget *lsvTEMPLATES = nullptr;  // item data: the template number
    // The sample: framSAMPLEWINDOW holds the frames and the bars; framBOX clips it.
    QWidget *framSELECTED = nullptr;
    QWidget *framBOX = nullptr;
    QWidget *framSAMPLEWINDOW = nullptr;
    QFrame *framPAGE[4] = {};
    QFrame *framBAR[3] = {};
    // The frame selection; never shown. Tabs "Index" and "Frame1".. with keys "INDEX", "FRAME1"..
    QTabBar *tabFRAMES = nullptr;
    QWidget *picINDEX = nullptr;
    QWidget *picFRAMEFRAMES[4] = {};
    QLineEdit *txtFILENAME[4] = {};
    QPushButton *optFRAME[4] = {};
    QLineEdit *txtNAME[4] = {};
    QLineEdit *txtHSIZE[4] = {};
    QLineEdit *txtWSIZE[4] = {};
    QCheckBox *chkSCROLL[4] = {};
    QCheckBox *chkRESIZE[4] = {};
    QPushButton *btnCREATE = nullptr;
    QPushButton *btnCANCEL = nullptr;
    QPushButton *btnHELP = nullptr;
    QWidget *sepbar1 = nullptr;

    // The template the sample shows.
    int lngTEMPLATE = 1;
    // The index page last built, and the folder of the last index page written, with its "/".
    QString strINDEXHTML;
    QString strFOLDER;

    // The sample's frames and bars in twips, and its size boxes as they stand.
    FramesetLayout::Sample SampleState() const;
    // The settings of the dialog as the pages are built from them.
    FramesetPage::Frameset Settings() const;
    // The template of the list's selected item; 0 when none is selected.
    int SelectedTemplate() const;

    // Relayouts of the sample after a bar moved, and all three after a template choice.
    void FramesResizeBar1();
    void FramesResizeBar2();
    void FramesResizeBar3();
    void FramesResizeAll();
    // Builds the index page from the dialog into strINDEXHTML; false (and nothing built) when
    // no template is selected.
    bool FramesetHTMLBuild();
    // Writes the page of every frame of the template whose file does not exist yet.
    void FramePagesCreate();
    void FramePageCreate(const QString &fileName, const QString &frameName);
    // Opens a frame's file (as its file box names it) as a document when it exists.
    void FramePageOpen(const QString &fileName);
    // The file chosen in the open dialog; false when the dialog was cancelled.
    bool FrameFileBrowse(QString *path);
    // Where a frame's file lies: a full path as it is, a name inside strFOLDER.
    QString FramePath(const QString &fileName) const;

public slots:
    void lsvTEMPLATES_ItemClick(QListWidgetItem *item);
    void lsvTEMPLATES_DblClick();
    void framPAGE_Click(int frame);
    void tabFRAMES_Click();
    void optFRAME_Click(int frame);
    // A move of the pointer over a bar with the given buttons held, x and y in twips from the
    // bar's corner: with the left button alone the bar follows, kept where every frame fits.
    void framBAR_MouseMove(int bar, Qt::MouseButtons buttons, double x, double y);
    // Writes and opens the frameset; true when done and the dialog closed. A cancelled save
    // dialog, a setting that cannot be written or a failed write returns to the dialog.
    bool btnCREATE_Click();
    void btnCANCEL_Click();
    void btnHELP_Click();

protected:
    void Load() override;
    void EscapePressed() override { btnCANCEL_Click(); }
    void HelpPressed() override { btnHELP_Click(); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void templateApply(int number);
    void relayout(int bar);
    void sampleShow();
    void framesColour(int highlighted);
    bool indexWrite(const QString &path);

    FramesetLayout::Sample m_sample;
};
