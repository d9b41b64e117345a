#pragma once
// File > Page Properties: the page-wide settings of the active HTML page on five pages of one
// modal dialog: its colours (text and links, with a preview), its title, description and
// author, its keyword list (kept in keyword list files too), its background colour and
// picture, and its margins. The dialog reads them from the page's source text when it opens
// and writes only what changed back into that text when OK is pressed; in the page editor the
// page is then reloaded from a working copy and the dialog closes, in the source view the
// source changes and the dialog stays open.
//
// Opened through clsDOCEDIT::FILEPROPS, loaded afresh at every opening; only its place is kept.
#include "PagePropsText.h"
#include "documents/DocumentDialog.h"

#include <QPointer>
#include <array>

class PictureBox;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class UpDown;
class cbtnddp;

class frmPAGPROPS : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmPAGPROPS(QWidget *parent = nullptr);

    QListWidget *lstOPTIONS = nullptr;  // "Colors", "Details", "Keywords", "Background", "Margins"
    PictureBox *picBORDERTITLE = nullptr;
    QLabel *lblTITLE = nullptr;
    QWidget *picframCOLORS = nullptr;
    QWidget *picframDETAILS = nullptr;
    QWidget *picframKEYWORDS = nullptr;
    QWidget *picframBACKGROUND = nullptr;
    QWidget *picframMARGINS = nullptr;

    // Details
    QPlainTextEdit *txtBORDERMETATITLE = nullptr;
    QPlainTextEdit *txtBORDERMETADESC = nullptr;
    QLineEdit *txtMETAAUTHOR = nullptr;
    QLabel *lblTTLCNT = nullptr;
    QLabel *lblDSCCNT = nullptr;

    // Keywords
    QLineEdit *txtKEYADD = nullptr;
    QListWidget *lstKEYWORDS = nullptr;
    QLabel *lblKEYWORDSLIST = nullptr;
    QPushButton *btnAdd = nullptr;
    QPushButton *btnDEletepropkey = nullptr;
    QPushButton *btnDEleteAllpropkey = nullptr;
    QPushButton *btnMOVEUP = nullptr;
    QPushButton *btnMOVEDOWN = nullptr;
    QPushButton *btnIMPORT = nullptr;
    QPushButton *btnEXPORT = nullptr;

    // The five colour rows, in the order background, text, link, visited link, active link
    // (PagePropsText::ColourRow): the drop-down lends its palette and holds the chosen colour,
    // the swatch shows the colour (also the one under the pointer while the palette is open),
    // the arrow button opens the palette.
    cbtnddp *cbtndBACKGROUNDCOLOR = nullptr;
    cbtnddp *btndTEXTCOLORprop = nullptr;
    cbtnddp *btndLINKCOLOR = nullptr;
    cbtnddp *btndVLINKCOLOR = nullptr;
    cbtnddp *btndACTIVELINKCOLOR = nullptr;
    QFrame *picBACK = nullptr;
    QFrame *picTEXT = nullptr;
    QFrame *picLINK = nullptr;
    QFrame *picVLINK = nullptr;
    QFrame *picALINKCOL = nullptr;
    QPushButton *btnBACKCOL = nullptr;
    QPushButton *btnTEXTCOL = nullptr;
    QPushButton *btnLINKCOL = nullptr;
    QPushButton *btnVLINKCOL = nullptr;
    QPushButton *btnALINKCOL = nullptr;
    QWidget *picCOLORWINDOW = nullptr;
    QLabel *lblTEXTCOL = nullptr;
    QLabel *lblHLINKCOL = nullptr;
    QLabel *lblVHLINKCOL = nullptr;
    QLabel *lblALINKCOL = nullptr;
    QPushButton *btnRESET = nullptr;

    // Background
    QCheckBox *chkBACKPIC = nullptr;
    QLabel *lblPIC = nullptr;
    QLabel *lblBACKPICTURE = nullptr;
    QLineEdit *txtBACKPIC = nullptr;
    QPushButton *btnBROWSE = nullptr;

    // Margins
    QCheckBox *chkMARGINS = nullptr;
    QLabel *lblMARGINS = nullptr;
    UpDown *udnTOPMARGIN = nullptr;
    UpDown *udnLEFTMARGIN = nullptr;
    UpDown *udnMARGINWIDTH = nullptr;
    UpDown *udnMARGINHEIGHT = nullptr;
    QLabel *lblTOPMARGIN = nullptr;
    QLabel *lblLeftMargin = nullptr;
    QLabel *lblMARGINWIDTH = nullptr;
    QLabel *lblMARGINHEIGHT = nullptr;

    QPushButton *btnOKfrmFILPRP = nullptr;
    QPushButton *btnCANCEL = nullptr;
    QPushButton *btnHELP = nullptr;

    // The row's controls by PagePropsText::ColourRow.
    cbtnddp *ColourDropDown(int row) const { return m_drop.at(row); }
    QFrame *ColourSwatch(int row) const { return m_swatch.at(row); }
    // A swatch's colour (0x00BBGGRR).
    static qint32 SwatchColour(const QWidget *swatch);

    // What the dialog read from the page (again after each OK in the source view).
    const PagePropsText::Reading &Loaded() const { return m_read; }
    // The values as the dialog holds them; the colours are the chosen ones.
    PagePropsText::Page Values() const;
    // The working copy the last OK reloaded the page editor from.
    QString WorkingCopy() const { return m_workingCopy; }

public slots:
    void lstOPTIONS_Click();
    // Writes the values into the page. False when the working copy could not be written (the
    // user is told, the page is left as it was and the dialog stays open).
    bool btnOKfrmFILPRP_Click();
    void btnCANCEL_Click();
    void btnHELP_Click();

    void txtKEYADD_Change();
    void lstKEYWORDS_Click();
    void btnAdd_Click();
    void btnDEletepropkey_Click();
    void btnDEleteAllpropkey_Click();
    void btnMOVEUP_Click();
    void btnMOVEDOWN_Click();
    // Keyword list files through the program's common dialog; a file that cannot be read or
    // written is reported and the list kept.
    void btnEXPORT_Click();
    void btnIMPORT_Click();

    void btnRESET_Click();
    void btnBROWSE_Click();
    void chkBACKPIC_Click();
    void chkMARGINS_Click();
    // The colour dialog for a row, started from its chosen colour; a cancel keeps it.
    void ColourMoreClick(int row);

protected:
    void Load() override;
    void EscapePressed() override { btnCANCEL_Click(); }
    void HelpPressed() override { btnHELP_Click(); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pageShow(const PagePropsText::Page &p);
    void swatchSet(int row, qint32 colour);
    void colourChosen(int row, qint32 colour);
    void KeywordButtonsEnable();
    void keywordsLabelShort();
    void ColorPreviewUpdate();
    void BackgroundMarginsEnable();
    void pageStep(int by);
    void keywordMove(int by);
    int keywordSelected() const;

    std::array<cbtnddp *, PagePropsText::ColourRows> m_drop = {};
    std::array<QFrame *, PagePropsText::ColourRows> m_swatch = {};
    std::array<QPushButton *, PagePropsText::ColourRows> m_arrow = {};
    std::array<QLabel *, PagePropsText::ColourRows> m_glyph = {};
    std::array<UpDown *, PagePropsText::MarginRows> m_margin = {};
    QPointer<QWidget> m_form;
    PagePropsText::Reading m_read;
    QString m_workingCopy;
};
