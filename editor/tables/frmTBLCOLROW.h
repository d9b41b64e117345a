#pragma once
// Table > Insert > Rows Or Columns: inserts the given number of rows, then of columns, at the
// page editor's selection in one step (one undo). Modal over the main window, centred on the
// screen; Insert is offered once a count was changed. More than 1000 of either is refused with
// a message and the dialog stays open.
#include <QDialog>

class QLabel;
class QPushButton;
class UpDown;

class frmTBLCOLROW : public QDialog
{
    Q_OBJECT
public:
    explicit frmTBLCOLROW(QWidget *parent = nullptr);

    // A fresh dialog, modal over owner; returns when it closes.
    static void ShowModal(QWidget *owner);

    QLabel *lblCAPTION = nullptr;
    UpDown *udnROWS = nullptr;
    UpDown *udnCOLS = nullptr;
    QPushButton *btnINSERT = nullptr;
    QPushButton *btnCANCEL = nullptr;

    void udn_Change();
    // Inserts and closes; false when the counts were refused.
    bool btnINSERT_Click();
    void btnCANCEL_Click();

protected:
    void keyPressEvent(QKeyEvent *e) override;
};
