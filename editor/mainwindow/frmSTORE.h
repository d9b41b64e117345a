#pragma once
// The hidden window that holds the context menus. It is loaded by the first use of any of its
// members and then stays loaded; it is never shown.
#include <QAction>
#include <QMenu>
#include <QWidget>

class frmSTORE : public QWidget
{
    Q_OBJECT
public:
    explicit frmSTORE(QWidget *parent = nullptr);

    // The text context menu.
    QMenu *mnuEDITTOP = nullptr;
    // "Page Tit&le...": switched by the enable engine together with Tools > Page Title.
    QAction *mnuEDITPAGETITLE = nullptr;
};
