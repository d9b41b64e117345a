#pragma once
// The Print Preview window: one printed page at a time at one of six zoom steps, with page
// moves, zoom, scrolling, Print and Help. The printing service fills the page and zoom boxes
// and renders the pages (clsPRINTING::PrintPreview, PageSelect); the window lays the page
// picture out for the zoom and scrolls it. Places are kept in twips as the rules give them.
#include <QDialog>
#include <QImage>

class KeyedToolBar;
class QComboBox;
class QFrame;
class QLabel;
class QScrollBar;
class QStatusBar;

class frmPRNTPRVW : public QDialog
{
    Q_OBJECT
public:
    explicit frmPRNTPRVW(QWidget *parent = nullptr);
    ~frmPRNTPRVW() override;

    QFrame *framcTOOLBARprinprev = nullptr;
    KeyedToolBar *tlbPRINTPREVIEW = nullptr;
    QComboBox *cbocPAGENO = nullptr;
    QComboBox *cbocPAGEZOOM = nullptr;
    QFrame *picFRAMEPREVIEW = nullptr;
    QLabel *imgPAGEMAIN = nullptr;
    QScrollBar *vscBAR = nullptr;
    QScrollBar *hscBAR = nullptr;
    QWidget *picSCRFILL1 = nullptr;
    QStatusBar *stbSTATUS = nullptr;
    // The rendered page, drawn at least as large as the page picture shows it; the paper's
    // size in twips; the page it is (0-based, -1 before the first).
    QImage picSTOREPAGE;
    QSize StorePageTwips;
    int StorePageIndex = -1;

    // Status panel 1 to 7.
    QLabel *StatusPanel(int index) const;
    // Writes a text into the page or zoom box as code does: the entry with exactly that text
    // is selected and the box's handler runs; a text that no entry has changes nothing.
    bool ComboTextSet(QComboBox *box, const QString &text);

    // The page picture's place and size in twips, relative to the preview area.
    int PictureLeft() const { return m_left; }
    int PictureTop() const { return m_top; }
    int PictureWidth() const { return m_width; }
    int PictureHeight() const { return m_height; }
    void SetPictureSize(int width, int height);
    void SetPicturePlace(int left, int top);
    // Shows a copy of picSTOREPAGE in the page picture.
    void PictureShow();
    // The screen pixels a page picture of this size in twips takes.
    QSize PicturePixels(int width, int height) const;
    // The preview area's inner size and the bars' thickness, in twips.
    int AreaWidth() const;
    int AreaHeight() const;
    int BarThickness() const;

    // Window layout on every resize: the area under the toolbar, the bars along its edges.
    void Form_Resize();

public slots:
    void cbocPAGENO_Click();
    void cbocPAGEZOOM_Click();
    void tlbPRINTPREVIEW_ButtonClick(const QString &Key);
    void hscBAR_Change(int value);
    void vscBAR_Change(int value);

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void done(int r) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void Form_Load();
    void Form_Unload();
    void picFRAMEPREVIEW_KeyUp(int key);
    void HelpOpen();
    void applyPicture();

    int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    bool m_unloaded = false;
};
