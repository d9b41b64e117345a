#include "mdiPRGMAIN.h"

#include "startup/Services.h"
#include "startup/clsREGISTRY.h"
#include "startup/modTEXTLIB.h"
#include "platform/shell/Twips.h"

#include <QCloseEvent>

mdiPRGMAIN::mdiPRGMAIN(QWidget *parent) : QMainWindow(parent)
{
    setObjectName("mdiPRGMAIN");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(modTEXTLIB::strPRODUCTNAME);
    // Design size 10890 by 6645 twips; the stored placement wins.
    resize(platform::twipsToPixels(10890), platform::twipsToPixels(6645));
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->FormDimensionsSetup(this, true);
}

void mdiPRGMAIN::closeEvent(QCloseEvent *e)
{
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->FormDimensionsSave(this, true);
    e->accept();
}
