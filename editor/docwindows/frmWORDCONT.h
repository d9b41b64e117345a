#pragma once
// Tools > Word Count: counts the active document once as the dialog opens (words,
// characters, lines and printed pages of the whole document; words and characters of the
// selection) and shows the figures until it is closed.
#include "WordCount.h"
#include "documents/DocumentDialog.h"

#include <QFont>

class QLineEdit;
class QPushButton;

class frmWORDCONT : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmWORDCONT(QWidget *parent = nullptr);

    QWidget *sepbarDOCUMENT = nullptr;
    QLineEdit *txtWORDS = nullptr;
    QLineEdit *txtDOCLEN = nullptr;
    QLineEdit *txtDOCLINES = nullptr;
    QLineEdit *txtDOCPAGES = nullptr;
    QWidget *sepbarSELECTION = nullptr;
    QLineEdit *txtWORDSSEL = nullptr;
    QLineEdit *txtDOCLENSEL = nullptr;
    QWidget *sepbar1 = nullptr;
    QPushButton *btnCLOSE = nullptr;
    QPushButton *btnHELP = nullptr;

    // The texts a document window counts: its source box in the Source Editor view, the
    // page's visible text in the other views of a page, its focused text box otherwise.
    struct Texts {
        QString document, selection;
        QFont font;
    };
    // False when the window is missing or its text cannot be read.
    static bool DocumentTexts(QWidget *form, bool sourceEditorView, Texts *texts);

    // Counts the texts and shows the six figures.
    void WordCountShow(const Texts &texts);

public slots:
    void btnCLOSE_Click();
    void btnHELP_Click();

protected:
    void Load() override;
    // Escape closes as the Close button does.
    void EscapePressed() override { btnCLOSE_Click(); }
    void keyPressEvent(QKeyEvent *e) override;
    // Stores the place; the hourglass of the closing goes.
    void done(int r) override;

private:
    bool m_closingHourglass = false;
};
