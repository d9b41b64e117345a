#pragma once
// The two pauses callers put between two steps, so that pending paints, timers and window
// events run first. Neither shows anything to read; user input waits meanwhile.
//  frmPLSEWAIT: a 2 x 2 pixel speck that closes itself at the first tick of its half-second
//    timer; shown modally it is a pause of about 500 ms.
//  frmPLSWAIT2: closes itself while it loads; showing it returns at once.
#include <QDialog>

class QLabel;
class QProgressBar;
class QTimer;

class frmPLSEWAIT : public QDialog
{
    Q_OBJECT
public:
    explicit frmPLSEWAIT(QWidget *parent = nullptr);

    QTimer *tmrWAITING;
    QLabel *lblPLEASEWAIT1;
    QLabel *lblPLEASEWAIT2;
    QProgressBar *prgWAITING;

    // Shown modally, the pause holds keys and clicks back until it ends: a modal loop of its
    // own would hand them to the speck, which drops them.
    int exec() override;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void tmrWAITING_Timer();
    bool m_loaded = false;
    bool m_ended = false;
};

class frmPLSWAIT2 : public QDialog
{
    Q_OBJECT
public:
    explicit frmPLSWAIT2(QWidget *parent = nullptr);
    // Showing it, modally or not, unloads it.
    void setVisible(bool visible) override;
    int exec() override;
};
