#pragma once
// The Picture Explorer's preview: one picture file at its own size in a modal window; an
// animated GIF plays.
#include "documents/DocumentDialog.h"

class QFrame;
class QLabel;
class QMovie;
class QPushButton;

class frmPICPREVW : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmPICPREVW(QWidget *parent = nullptr);

    QFrame *framBOX = nullptr;
    QLabel *imgPICTURE = nullptr;
    QPushButton *btnCLOSE = nullptr;

    // Loads the file and sizes the window to it.
    void PictureShow(const QString &path);

public slots:
    void btnCLOSE_Click();

protected:
    void Load() override;
    void HelpPressed() override;

private:
    QMovie *m_movie = nullptr;
};
