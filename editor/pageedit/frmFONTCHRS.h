#pragma once
// Insert > Font Characters: the character grid of a font, kept open beside the documents. Insert
// puts the chosen character in at the caret of whatever document and view is active: in the page
// editor a FONT element naming the font, in the source view the same markup as text, in a text
// document the bare character. A double click inserts and closes.
#include "documents/DocumentDialog.h"

class FontChars;
class QFrame;
class QPushButton;

class frmFONTCHRS : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmFONTCHRS(QWidget *parent = nullptr);

    FontChars *fchFONTS = nullptr;
    QFrame *sepbar1 = nullptr;
    QPushButton *btnINSERT = nullptr;
    QPushButton *btnCLOSE = nullptr;
    QPushButton *btnHELP = nullptr;

    // The character the grid reported last; empty until one is chosen.
    QString Chosen() const { return m_chosen; }

public slots:
    void btnINSERT_Click();
    void btnHELP_Click();
    void fchFONTS_Click();
    void fchFONTS_DblClick();

protected:
    void Load() override;
    void HelpPressed() override { btnHELP_Click(); }
    void done(int r) override;

private:
    QString m_chosen;
};
