// Tools > Cascade Style Sheets > Insert Style Sheet of the main window.
#include "mdiPRGMAIN.h"

#include "stylesheets/StyleSheetLink.h"

void mdiPRGMAIN::FCNCSSINSERT()
{
    if (!StyleSheetLink::ActivePage())
        return;
    QString path;
    if (StyleSheetLink::StyleSheetChoose(this, &path))
        StyleSheetLink::Apply(StyleSheetLink::Caller::MainWindow, path);
}
