#pragma once
// Tools > Calculator: a desk calculator in a tool window whose number can be typed into the
// active document at the caret. Its memory outlives the window and the program. The keys are
// the engine's (CalcEngine); the window shows what the engine holds after each key. Input is by
// the keys alone: Enter presses "=", Escape closes the window.
#include "CalcEngine.h"

#include "documents/DocumentDialog.h"

#include <QHash>

class PictureBox;
class QLabel;
class QPushButton;

class frmCALCULAT : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmCALCULAT(QWidget *parent = nullptr);

    PictureBox *picframSCREEN = nullptr;
    QLabel *lblDISPLAYNUMBER = nullptr;
    QLabel *lblDISPLAYFUNCTION = nullptr;
    QLabel *lblDISPLAYMEM = nullptr;
    QPushButton *btnINSERT = nullptr;
    QPushButton *btnCLOSE = nullptr;
    QPushButton *btnHELP = nullptr;

    // A key by its caption, as a click on it does ("7", "+", "M+", ...).
    QPushButton *Key(const QString &caption) const { return m_keys.value(caption); }
    const CalcEngine &Engine() const { return m_engine; }

public slots:
    void btnINSERT_Click();
    void btnCLOSE_Click();
    void btnHELP_Click();

protected:
    void Load() override;
    void HelpPressed() override { btnHELP_Click(); }
    void paintEvent(QPaintEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void KeyPressed(const QString &caption);
    void Show();
    void MemorySave();
    void GradientDraw();

    CalcEngine m_engine;
    QHash<QString, QPushButton *> m_keys;
    bool m_gradientQueued = false;
};
