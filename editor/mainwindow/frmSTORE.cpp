#include "frmSTORE.h"

frmSTORE::frmSTORE(QWidget *parent) : QWidget(parent)
{
    setObjectName("frmSTORE");
    mnuEDITTOP = new QMenu(this);
    mnuEDITTOP->setObjectName("mnuEDITTOP");
    mnuEDITPAGETITLE = mnuEDITTOP->addAction("Page Tit&le...");
    mnuEDITPAGETITLE->setObjectName("mnuEDITPAGETITLE");
}
