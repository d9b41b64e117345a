#pragma once
// Format > Paragraph: the alignment and the list style of the paragraphs at the page editor's
// selection, read when the dialog opens and changed by OK in one step. OK sends only what the
// user changed, so an unchanged choice leaves the page and its modified state alone.
#include "FormatDialogRules.h"
#include "documents/DocumentDialog.h"

#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;

class frmPARAGRPH : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmPARAGRPH(QWidget *parent = nullptr);

    QGroupBox *framALIGN = nullptr;
    // By index: 0 Left, 1 Right, 2 Center, 3 Justified (shown Left, Center, Right, Justified).
    std::array<QRadioButton *, 4> optALIGN{};
    QGroupBox *framFORMATS = nullptr;
    QRadioButton *optBULLNONE = nullptr;
    QRadioButton *optBULLSTD = nullptr;
    QRadioButton *optBULLNUM = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCAncel = nullptr;
    QPushButton *btnHELP = nullptr;

    // What the dialog showed when it opened.
    FormatDialogRules::ParagraphState Shown() const { return m_shown; }

public slots:
    void btnOK_Click();
    void btnHELP_Click();

protected:
    void Load() override;
    void HelpPressed() override { btnHELP_Click(); }

private:
    int alignChosen() const;
    FormatDialogRules::ParagraphList listChosen() const;

    FormatDialogRules::ParagraphState m_shown;
};
