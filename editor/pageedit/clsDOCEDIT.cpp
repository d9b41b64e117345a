#include "clsDOCEDIT.h"

#include "documents/ActiveDocument.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"

void clsDOCEDIT::BulletsSelect()
{
    if (platform::DHTMLEditInterface *e = ActiveDocument::PageEditor(ActiveDocument::Form())) {
        try {
            e->ExecCommand(platform::DECMD_UNORDERLIST, platform::OLECMDEXECOPT_DONTPROMPTUSER);
        } catch (...) {
        }
    }
}
