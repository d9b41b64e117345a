#pragma once
// The Help Center: the program's HTML help pages in a browser with Home, Close, Back and
// Forward. Opened by clsLIBRARY::HelpCenterOpen on a page name; F1 returns to the home page.
// Closing it unloads it, so each opening starts with an empty history.
#include <QDialog>

class QPushButton;
namespace platform {
class WebBrowser;
}

class frmHELPDLOG : public QDialog
{
    Q_OBJECT
public:
    explicit frmHELPDLOG(QWidget *parent = nullptr);
    ~frmHELPDLOG() override;

    QPushButton *btnHOME;
    QPushButton *btnCLOSE;
    QPushButton *btnBACK;
    QPushButton *btnFORWARD;
    platform::WebBrowser *webWINDOW;

    // The help folder's home page.
    static QString HomePage();

    void btnHOME_Click();
    void btnBACK_Click();
    void btnFORWARD_Click();

protected:
    void resizeEvent(QResizeEvent *e) override;
    void done(int r) override;

private:
    void webWINDOW_CommandStateChange(int Command, bool Enable);
    void Form_Unload();
    bool m_backAllowed = false;
    bool m_forwardAllowed = false;
    bool m_unloaded = false;
};
