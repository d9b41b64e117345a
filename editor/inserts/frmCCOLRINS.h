#pragma once
// Tools > HTML Color Manager: mixes a colour from red, green and blue, keeps codes in a saved
// list and inserts a code ("#" and six hexadecimal digits) into the active document, or, when
// the style-sheet editor opened it, into that editor's colour box. Modeless from the Tools
// menu (Insert leaves it open); modal from the style-sheet editor (Insert closes it).
#include "documents/DocumentDialog.h"

#include <QPointer>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSlider;

// The colour the next loading of the manager starts with, when it is not empty; the style-sheet
// editor hands its box's text over here. Nothing clears it.
inline QString strSTARTCOLOR;

class frmCCOLRINS : public DocumentDialog
{
    Q_OBJECT
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)
public:
    explicit frmCCOLRINS(QWidget *parent = nullptr);

    // "Color" or "BackColor" while the style-sheet editor waits for a code; "" otherwise.
    QString Tag() const { return m_tag; }
    void setTag(const QString &t) { m_tag = t; }

    // The style-sheet editor's way in: its box's text becomes the starting colour, and Insert
    // writes the chosen code back into the box and closes. Modal over the owner; an open
    // manager is closed (keeping its list) and loaded afresh.
    static void StyleSheetOpen(QWidget *owner, const QString &tag, QLineEdit *box);

    // The current code: shown on the Add button and in the colour box. The component boxes
    // keep their values until one of them or a slider changes.
    QString CurrentCode() const { return m_code; }
    void CodeShow(const QString &code);

    // The caption of the Add button before the code.
    static QString AddCaptionPrefix();

    QGroupBox *framCOLORS = nullptr;
    QGroupBox *framLIBRARY = nullptr;
    QLineEdit *txtRED = nullptr;
    QLineEdit *txtGREEN = nullptr;
    QLineEdit *txtBLUE = nullptr;
    QSlider *sldRED = nullptr;
    QSlider *sldGREEN = nullptr;
    QSlider *sldBLUE = nullptr;
    QPushButton *btnADD = nullptr;
    QLabel *picACTUALCOLOR = nullptr;
    QListWidget *lstWEBCOLORS = nullptr;
    QPushButton *btnCODE = nullptr;
    QPushButton *btnDELETE = nullptr;
    QPushButton *btnDELETEALL = nullptr;
    QPushButton *btnSAVE = nullptr;
    QPushButton *btnINSERT = nullptr;
    QPushButton *btnCANCEL = nullptr;
    QPushButton *btnHELP = nullptr;

public slots:
    void btnADD_Click();
    void btnSAVE_Click();
    void btnCODE_Click();
    void btnDELETE_Click();
    void btnDELETEALL_Click();
    void btnINSERT_Click();
    void btnCANCEL_Click();
    void btnHELP_Click();
    void lstWEBCOLORS_Click();
    void lstWEBCOLORS_DblClick();
    // Delete and Delete All follow whether the list holds items (New Color enables them).
    void DeleteButtonsEnable(bool on);

protected:
    void Load() override;
    void HelpPressed() override { btnHELP_Click(); }
    void done(int r) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ColorCodeRefresh();
    void CodeSplit(const QString &code);
    void BoxRule(QLineEdit *box, QSlider *slider);
    void SliderMoved(QLineEdit *box, int value);
    // The selected list item, when it is a code; "" otherwise.
    QString SelectedCode() const;

    QString m_tag;
    QString m_code = QStringLiteral("#000000");
    QPointer<QLineEdit> m_styleBox;
    bool blnNOCODEUPDATE = true;
    bool blnSLIDERDRAG = false;
    bool blnCOLORCHANGED = false;
};
