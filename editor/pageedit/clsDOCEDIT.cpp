#include "clsDOCEDIT.h"

#include "ActivePageEditor.h"

#include "mainwindow/mdiPRGMAIN.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "startup/Forms.h"

platform::DHTMLEditInterface *ActivePageEditor()
{
    mdiPRGMAIN *m = FormIfLoaded<mdiPRGMAIN>();
    QWidget *form = m ? m->ActiveForm() : nullptr;
    if (!form || form->property("Tag").toString() != "HTML")
        return nullptr;
    return form->findChild<platform::DHTMLEditInterface *>("dhtmlEDITOR");
}

void clsDOCEDIT::BulletsSelect()
{
    if (platform::DHTMLEditInterface *e = ActivePageEditor()) {
        try {
            e->ExecCommand(platform::DECMD_UNORDERLIST, platform::OLECMDEXECOPT_DONTPROMPTUSER);
        } catch (...) {
        }
    }
}
