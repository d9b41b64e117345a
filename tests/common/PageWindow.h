#pragma once
// One HTML page window in a shown main window over the program's services, for the tests of
// the real page editor that share one window across their cases. Closing it asks nothing: its
// edits are thrown away.
#include "common/TestEnv.h"

#include "docwindows/frmDOCHTML.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"

#include <QApplication>

namespace testenv {

class QuietStatus : public clsSTATUS
{
public:
    int MessageBoxQuestionOpen(long, const QString &) override { return vbNo; }
};

// The page opened from a file of that HTML in a fresh folder, over that status service (one
// that answers No by default); nullptr when it did not open.
inline frmDOCHTML *PageWindowOpen(const QString &folder, const QByteArray &html, clsSTATUS *status = nullptr)
{
    static QuietStatus quiet;
    svc::clsSTATUS = status ? status : &quiet;
    svc::CreateAll();
    modTEXTLIB::TextLibraryLoad();
    QApplication::setQuitOnLastWindowClosed(false);
    frmDOCHTMLRegister();
    mdiPRGMAIN *m = Form<mdiPRGMAIN>();
    m->resize(1000, 700);
    m->show();
    const QString path = freshDir(folder) + "/page.html";
    writeFile(path, html);
    svc::clsDOCUMENTS->DocumentOpenType(path);
    return qobject_cast<frmDOCHTML *>(m->ActiveForm());
}

inline void PageWindowClose(frmDOCHTML *page)
{
    if (page)
        svc::clsDOCUMENTS->DocumentWindowClose(page);
    FormUnload<mdiPRGMAIN>();
}

} // namespace testenv
