#pragma once
// The Spelling dialog: shows one unfamiliar word with suggestions and takes the answer (Add,
// Ignore, Ignore Once, Replace, Replace Once, Cancel). The check fills it, shows it modally
// and acts on the answer once the dialog is hidden again; the dialog stays loaded while the
// check runs and is unloaded when the check ends.
#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmSPELLING : public QDialog
{
    Q_OBJECT
public:
    enum class Answer { None, Add, Ignore, IgnoreOnce, Replace, ReplaceOnce, Cancel };

    explicit frmSPELLING(QWidget *parent = nullptr);
    ~frmSPELLING() override;

    QLabel *lblUNKNOWN = nullptr;
    QLineEdit *txtUNKNOWN = nullptr;
    QLabel *lblREPLACE = nullptr;
    QLineEdit *txtREPLACE = nullptr;
    QPushButton *optPASTE = nullptr;
    QPushButton *btnBESTFIT = nullptr;
    QLabel *lblSUGGESTIONS = nullptr;
    QListWidget *lstSUGGESTIONS = nullptr;
    QPushButton *btnIGNOREALL = nullptr;
    QPushButton *btnADD = nullptr;
    QPushButton *btnREPLACEALL = nullptr;
    QPushButton *btnIGNORE = nullptr;
    QPushButton *btnREPLACEONCE = nullptr;
    QWidget *sepbar1 = nullptr;
    QLabel *lblDICT = nullptr;
    QLineEdit *txtDICT = nullptr;
    QPushButton *btnCANCEL = nullptr;
    QPushButton *btnHELP = nullptr;

    // The dialog is being closed by an answer button or Cancel.
    bool blnBUTTONCLOSE = false;
    // The code of the last key pressed or character typed in the Replace with box; kept for
    // the whole run, as the dialog is loaded again for each check.
    static inline short intLASTKEY = 0;

    // Shows the dialog modally and waits; the answer given, Cancel when it was closed.
    Answer Ask();
    Answer LastAnswer() const { return m_answer; }

    // The best fit: selects the first suggestion that shares the longest beginning with the
    // unfamiliar word and puts it into the Replace with box.
    void SelectionsLoad();

public slots:
    void btnADD_Click();
    void btnIGNOREALL_Click();
    void btnIGNORE_Click();
    void btnREPLACEALL_Click();
    void btnREPLACEONCE_Click();
    void btnCANCEL_Click();
    void btnHELP_Click();
    void optPASTE_Click();
    void btnBESTFIT_Click();
    void lstSUGGESTIONS_Click();
    void lstSUGGESTIONS_DblClick();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void Form_Load();
    void answer(Answer a);
    void suggestionSelect(int row);

    Answer m_answer = Answer::None;
};
