#pragma once
// What the tests on the real page editor share: the program's services and main window with
// one page window open, and a page body set, read and searched in it.
#include "common/PageWindow.h"
#include "common/TestEnv.h"

#include "docwindows/frmDOCHTML.h"
#include "documents/clsDOCUMENTS.h"
#include "platform/dhtmledit/DHTMLEdit.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace realpage {

// The services with that status service, the main window shown, and a page window on a page
// of a fresh folder of that name.
inline frmDOCHTML *Open(clsSTATUS *status, const QString &folder)
{
    return testenv::PageWindowOpen(folder, "<html><body><p id=a>alpha</p></body></html>", status);
}

inline void Close(frmDOCHTML *&page)
{
    testenv::PageWindowClose(page);
    page = nullptr;
}

inline platform::DHTMLEdit &Editor(frmDOCHTML *page) { return *qobject_cast<platform::DHTMLEdit *>(page->dhtmlEDITOR); }

// A fresh page body, as the user's page stands after it was opened.
inline void Page(frmDOCHTML *page, const QString &body)
{
    Editor(page).setDocumentHTML("<html><head></head><body>" + body + "</body></html>");
    // The window's own answer to the new page (the styles list, the first refresh).
    QCoreApplication::processEvents();
}

inline QString Body(frmDOCHTML *page)
{
    platform::DHTMLEdit &ed = Editor(page);
    return ed.FilterSourceCode(ed.DOM().body().innerHTML());
}

inline void Select(frmDOCHTML *page, const QString &text)
{
    platform::DomObject r = Editor(page).DOM().body().createTextRange();
    ASSERT_TRUE(r.findText(text)) << text.toStdString();
    r.select();
}

} // namespace realpage
