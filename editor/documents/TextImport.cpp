#include "TextImport.h"

#include "ActiveDocument.h"
#include "DocumentDialogText.h"
#include "DocumentText.h"
#include "DocumentWindow.h"
#include "clsDOCUMENTS.h"
#include "startup/Services.h"
#include "platform/webbrowser/SyncWait.h"

#include <QGuiApplication>

namespace TextImport {

bool TextFileImport(const QString &FileName)
{
    if (!svc::clsDOCUMENTS)
        return false;
    // The text goes into the page made for it, never into the page that was active.
    DocumentWindow *page = svc::clsDOCUMENTS->DocumentCreatehtml();
    if (!page)
        return false;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Keys typed meanwhile wait until the text is in, so they follow it.
    platform::pendingEventsRun();
    QWidget *form = page->Widget();
    platform::pendingEventsRun();
    DocumentText::Loaded doc;
    QString fragment;
    if (DocumentText::ReadFile(FileName, &doc))
        fragment = DocumentDialogText::TextImportFragment(doc.text);
    if (form && !fragment.isEmpty())
        ActiveDocument::PageEditorPaste(form, fragment);
    QGuiApplication::restoreOverrideCursor();
    return form != nullptr;
}

} // namespace TextImport
