#pragma once
// The program's one main window: the document windows, menus, toolbars and status bar.
#include "platform/commondialog/CommonDialog.h"

#include <QMainWindow>
#include <QString>

class mdiPRGMAIN : public QMainWindow
{
    Q_OBJECT
public:
    explicit mdiPRGMAIN(QWidget *parent = nullptr);

    // Caption and Key of the tab selected last.
    QString strTABPREVIOUS;
    QString strTABPREVIOUSTXT;
    // The common dialog that serves the whole program.
    platform::CommonDialog cdlDIALOG;

protected:
    void closeEvent(QCloseEvent *e) override;
};
