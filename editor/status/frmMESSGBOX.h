#pragma once
// The program's own message window: a numbered message or question of the catalogue with its
// headline, detail line, help line, system icon and one of three button bars. Modal to the
// whole program, without an owner. Y, N, C (Yes/No/Cancel bar only), O (Close) and Esc act as
// the buttons; F1 opens the Help Center and leaves the window open.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class PictureBox;
class clsSTATUS;

class frmMESSGBOX : public QDialog
{
    Q_OBJECT
public:
    explicit frmMESSGBOX(QWidget *parent = nullptr);

    QWidget *picframWINDOW;
    PictureBox *picDESCRIPTION;
    QLabel *lblDESCRIPTION;
    QLabel *lblFILENAME;
    QLabel *imgWARNING;
    QLabel *lblHELPTEXT;
    QFrame *lneSHADOW;
    QFrame *lneHIGHLIGHT;
    QFrame *cframBTNBARYNC;
    QFrame *cframBTNBARYN;
    QFrame *cframBTNBARO;
    QPushButton *btnYES[2];
    QPushButton *btnNO[2];
    QPushButton *btnCANCEL;
    QPushButton *btnOK;

    // Where the buttons write their answer (6, 7, 2).
    clsSTATUS *answerTo = nullptr;

    // The keys of the visible bar: 27 Esc, 89 Y, 78 N, 67 C, 79 O.
    void MessageBoxKeyHandle(int key);
    // Draws system icon number Index into the icon box.
    void IconDraw(int Index);

    // The key code a key event stands for: capitals for letters, 27 for Esc, 112 for F1.
    static int KeyCodeOf(int qtKey);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *e) override;
    void done(int r) override;
    // The texts are set by now: the window grows so each reads whole.
    void showEvent(QShowEvent *e) override;

private:
    void Form_Load();
    void Form_Unload();
    bool keyDown(int qtKey);
    void answer(int value);
    bool m_unloaded = false;
};
