/*
 * Shows HTML help pages in a browser control under a row of buttons. The constructor loads no
 * page, so the opener or the Home button has to navigate. Clicks go to the browser, and its
 * CommandStateChange signal comes back to enable or disable Back and Forward. Closing and
 * destruction both end in Form_Unload, which saves the window's dimensions once.
 */
#include "frmHELPDLOG.h"

#include "platform/shell/Twips.h"
#include "platform/webbrowser/WebBrowser.h"
#include "startup/ProgramFolder.h"
#include "startup/Services.h"
#include "startup/clsREGISTRY.h"
#include "startup/modMETRICS.h"
#include "status/StatusDialogs.h"

#include <QPushButton>
#include <QResizeEvent>

namespace {
int px(int twips) { return platform::twipsToPixels(twips); }

// Only the left edge varies: a step of 1215 leaves 75 twips after a 1140 wide button, while the
// step from 1305 to 2610 sets Back and Forward apart.
QPushButton *button(QWidget *parent, const char *name, const char *caption, int left)
{
    auto *b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    b->setGeometry(px(left), px(45), px(1140), px(375));
    b->setAutoDefault(true); // Enter presses the button that has the focus, Home when none has
    return b;
}
} // namespace

QString frmHELPDLOG::HomePage() { return ProgramFolder::Join(ProgramFolder::Join(ProgramFolder::path(), "help"), "index.html"); }

frmHELPDLOG::frmHELPDLOG(QWidget *parent) : QDialog(parent)
{
    setObjectName("frmHELPDLOG");
    setWindowTitle("Help Center");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // the resize guard: never smaller than 300 x 200 pixels
    setMinimumSize(300, 200);
    // The browser does not exist yet, but Qt holds back the resize event of a hidden window until
    // it is shown, so resizeEvent finds it in place.
    resize(px(6030), px(5535));

    btnHOME = button(this, "btnHOME", "&Home", 90);
    btnCLOSE = button(this, "btnCLOSE", "&Close", 1305);
    btnBACK = button(this, "btnBACK", "&Back", 2610);
    btnFORWARD = button(this, "btnFORWARD", "&Forward", 3825);
    btnHOME->setDefault(true); // Enter
    webWINDOW = new platform::WebBrowser(this);
    webWINDOW->setObjectName("webWINDOW");
    webWINDOW->move(0, px(450));
    // Help pages reach the whole help folder, wherever in it they lie.
    webWINDOW->setLocalFolders({ProgramFolder::Join(ProgramFolder::path(), "help")});

    connect(btnHOME, &QPushButton::clicked, this, &frmHELPDLOG::btnHOME_Click);
    connect(btnCLOSE, &QPushButton::clicked, this, &frmHELPDLOG::close);
    connect(btnBACK, &QPushButton::clicked, this, &frmHELPDLOG::btnBACK_Click);
    connect(btnFORWARD, &QPushButton::clicked, this, &frmHELPDLOG::btnFORWARD_Click);
    connect(webWINDOW, &platform::WebBrowser::CommandStateChange, this, &frmHELPDLOG::webWINDOW_CommandStateChange);
    // The window sees F1 and Esc before its controls, the page included, which would
    // otherwise keep them: F1 goes home, Esc closes as the Close button does.
    statusdlg::keyPresses(this, Qt::Key_F1, btnHOME);
    statusdlg::keyPresses(this, Qt::Key_Escape, btnCLOSE);

    modMETRICS::FormFontsSetup(this);
    // Without the registry service the size set above stays.
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->FormDimensionsSetup(this, true);
}

// Covers a window deleted without being closed; after done() the flag makes this call do nothing.
frmHELPDLOG::~frmHELPDLOG() { Form_Unload(); }

void frmHELPDLOG::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    // At 15 twips to the pixel, a 402 by 369 window leaves 396 by 333 for the page: 30 pixels go
    // to the buttons above and 6 to the right and bottom margins.
    const int w = width() - webWINDOW->x() - px(90);
    const int h = height() - webWINDOW->y() - px(90);
    if (w > 0 && h > 0)
        webWINDOW->resize(w, h);
}

void frmHELPDLOG::btnHOME_Click()
{
    webWINDOW->Navigate2(HomePage());
    // Focus moves from the button to the page, so the next keys go there.
    webWINDOW->setFocus();
}

void frmHELPDLOG::btnBACK_Click()
{
    webWINDOW->GoBack();
    webWINDOW->setFocus();
}

void frmHELPDLOG::btnFORWARD_Click()
{
    webWINDOW->GoForward();
    webWINDOW->setFocus();
}

void frmHELPDLOG::webWINDOW_CommandStateChange(int Command, bool Enable)
{
    // A signal reports one direction, and the flags remember the other. Back true followed by
    // Forward false leaves Back enabled and Forward disabled.
    if (Command == platform::WebBrowser::CSC_NAVIGATEFORWARD)
        m_forwardAllowed = Enable;
    else if (Command == platform::WebBrowser::CSC_NAVIGATEBACK)
        m_backAllowed = Enable;
    btnBACK->setEnabled(m_backAllowed);
    btnFORWARD->setEnabled(m_forwardAllowed);
}

void frmHELPDLOG::Form_Unload()
{
    if (m_unloaded)
        return;
    // Set before saving, so a call that comes in during the save is stopped too.
    m_unloaded = true;
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->FormDimensionsSave(this, true);
}

void frmHELPDLOG::done(int r)
{
    // Saves while the window is still up, before the base class hides it.
    Form_Unload();
    QDialog::done(r);
}
