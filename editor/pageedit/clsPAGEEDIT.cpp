#include "clsPAGEEDIT.h"

#include "documents/ActiveDocument.h"

void clsPAGEEDIT::ProfileUpdateMenu()
{
    // The Insert > My Profile items come with the main window's menus.
}

void clsPAGEEDIT::HTMLLineBreak() { ActiveDocument::PageEditorPaste(ActiveDocument::Form(), "<BR>"); }
