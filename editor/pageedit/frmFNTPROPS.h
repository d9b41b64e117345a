#pragma once
// Font Properties: the font face, HTML size, bold, italic, underline, text colour and
// background colour of the page editor's selection, with a sample line, applied by OK at once.
// OK applies only what the user changed: an untouched dialog leaves the page as it was, a
// face the selection has but the system lacks is not replaced, and a colour the editor did not
// report (a selection of several colours) is left alone unless the user picks one.
#include "documents/DocumentDialog.h"

class ColourRow;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

class frmFNTPROPS : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmFNTPROPS(QWidget *parent = nullptr);

    QLabel *lblFONTS = nullptr;
    QComboBox *cboFONTNAMEfonts = nullptr;
    QListWidget *lstFONTNAMEfonts = nullptr;
    QLabel *lblFONTSIZE = nullptr;
    QComboBox *cboFONTSIZE = nullptr;
    QListWidget *lstFONTSIZE = nullptr;
    QGroupBox *framEFFECTS = nullptr;
    QCheckBox *chkBOLD = nullptr;
    QCheckBox *chkITALIC = nullptr;
    QCheckBox *chkUNDERLINE = nullptr;
    QLabel *lblTEXTCOLOR = nullptr;
    ColourRow *btnTEXTCOLOR = nullptr;
    QLabel *lblTEXTBACKCOLOR = nullptr;
    ColourRow *btnBACKGROUNDCOLOR = nullptr;
    QFrame *atxtBORDER = nullptr;
    QLabel *rtbSAMPLEWINDOW1 = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCANCEL = nullptr;
    QPushButton *btnHELP = nullptr;

    // Draws the sample line from the choices.
    void SamplePreviewUpdate();

public slots:
    void btnOK_Click();
    void btnHELP_Click();

protected:
    void Load() override;
    void HelpPressed() override { btnHELP_Click(); }
    void changeEvent(QEvent *e) override;

private:
    void fontChosen(int index);
    void sizeChosen(int index);

    bool m_loading = false;
    bool m_page = false;          // the active window is a page in its page editor view
    int m_fontShown = -1;         // the face entry shown at load; -1 none
    int m_sizeShown = 2;
    bool m_sizeReported = false;  // the editor reported one size for the selection
    bool m_fontTouched = false;
    bool m_sizeTouched = false;
    int m_textShown = 0, m_backShown = 0;
    bool m_textReported = false, m_backReported = false;
};
