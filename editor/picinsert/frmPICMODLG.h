#pragma once
// "Javascript Folder": the folder for the rollover script of the Mouse Over Picture dialog,
// chosen in a folder tree with Up and New Folder. It warns when the folder already holds a
// "scripts.js" and hands the folder back to the Mouse Over Picture dialog; it writes nothing.
// Modal. The twin of the Picture Explorer's copy and move dialog.
#include "picexplorer/frmPICCMDLG.h"

class frmPICMODLG : public frmPICCMDLG
{
    Q_OBJECT
public:
    explicit frmPICMODLG(QWidget *parent = nullptr);

    // The script file a folder would hold.
    static QString ScriptPath(const QString &folder);

public slots:
    void ChoiceConfirm();

protected:
    void Load() override;
    bool eventFilter(QObject *watched, QEvent *e) override;
};
