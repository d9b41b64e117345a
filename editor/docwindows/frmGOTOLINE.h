#pragma once
// Edit > Go To: moves the caret of the active document's focused text control to the start
// of a line. Modeless; the numbers used before stay in the list while the dialog is loaded.
#include "documents/DocumentDialog.h"

class QComboBox;
class QLabel;
class QPushButton;

class frmGOTOLINE : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmGOTOLINE(QWidget *parent = nullptr);

    QLabel *lblGOTOLINE = nullptr;
    QComboBox *cboGOTOLINE = nullptr;
    QPushButton *btnFINDLINE = nullptr;
    QWidget *sepbar1 = nullptr;
    QPushButton *btnCANCEL = nullptr;
    QPushButton *btnHELP = nullptr;

    // Find Line on the given text control (a QPlainTextEdit, a QTextEdit, a QLineEdit, or a
    // widget holding one); a null control updates the history only.
    void FindLine(QWidget *control);

    // The text control that has the focus in the active document window, or nullptr.
    static QWidget *ActiveTextControl();
    // The position at which line (counted from 0, as the control shows its lines) starts; -1
    // when the control has no such line or is no text control.
    static int LineIndex(QWidget *control, qint64 line);
    // The number of lines the control shows; -1 when it is no text control.
    static int LineCount(QWidget *control);

public slots:
    void btnFINDLINE_Click();
    void btnCANCEL_Click();
    void btnHELP_Click();
    void cboGOTOLINE_Change();

protected:
    void Load() override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void historyUpdate(qint64 number);
    void linesMessage(QWidget *control);
};
