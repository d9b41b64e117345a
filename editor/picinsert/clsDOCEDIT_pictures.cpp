// Picture Properties from the page editor: a double click on a picture and the picture
// context menu's item.
#include "PictureMarkup.h"
#include "clsPICTURES.h"
#include "frmPICPROPS.h"

#include "docwindows/PageSelectionRecords.h"
#include "mainwindow/MainWindow.h"
#include "pageedit/clsDOCEDIT.h"
#include "platform/dhtmledit/ComponentStep.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/modGLOBALS.h"

using platform::DomObject;
using platform::step;

void clsDOCEDIT::PROPS()
{
    platform::DHTMLEditInterface *e = PageEditor();
    if (!e || !PageEditorNewest() || !svc::clsPICTURES)
        return;
    MouseRecordsRead();
    // The picture the event came from: a right click reaches the menu before its mouse release
    // records the picture.
    DomObject element;
    QString tag, filtered, parentTag, parentFiltered;
    if (step([&] {
            element = e->DOM().parentWindow().event().srcElement();
            tag = element.tagName();
        })
        && tag.compare(QLatin1String("IMG"), Qt::CaseInsensitive) == 0) {
        step([&] { filtered = e->FilterSourceCode(element.outerHTML()); });
        step([&] {
            const DomObject parent = element.parentElement();
            parentTag = parent.tagName();
            parentFiltered = e->FilterSourceCode(parent.outerHTML());
        });
        if (!filtered.isEmpty())
            svc::clsPICTURES->strIMGSELECTED = PageSelectionRecords::PictureSelected(filtered, parentTag, parentFiltered);
    }
    bool picture = false;
    PictureMarkup::PropertiesRead(svc::clsPICTURES->strIMGSELECTED, &picture);
    if (!picture)
        return;
    // It reads the record afresh when it loads.
    if (FormLoaded<frmPICPROPS>())
        FormUnload<frmPICPROPS>();
    frmPICPROPS *d = Form<frmPICPROPS>();
    if (MainWindow *m = MainWindowIfLoaded(); m && d->parentWidget() != m)
        d->setParent(m, d->windowFlags());
    d->exec();
}
