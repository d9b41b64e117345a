#include "clsPAGEEDIT.h"

#include "ActivePageEditor.h"

#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "platform/dhtmledit/DomObject.h"

void clsPAGEEDIT::ProfileUpdateMenu()
{
    // The Insert > My Profile items come with the main window's menus.
}

void clsPAGEEDIT::HTMLLineBreak()
{
    if (platform::DHTMLEditInterface *e = ActivePageEditor()) {
        try {
            e->DOM().selection().createRange().pasteHTML("<BR>");
        } catch (...) {
        }
    }
}
