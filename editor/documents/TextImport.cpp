#include "TextImport.h"

#include "ActiveDocument.h"
#include "DocumentDialogText.h"
#include "DocumentText.h"
#include "clsDOCUMENTS.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "startup/Forms.h"
#include "startup/Services.h"

#include <QGuiApplication>

namespace TextImport {

void IMPORTTEXTFILE()
{
    mdiPRGMAIN *main = Form<mdiPRGMAIN>();
    if (!main->cdlDIALOG.ShowOpen(main) || main->cdlDIALOG.FileName.isEmpty())
        return;
    TextFileImport(main->cdlDIALOG.FileName);
}

bool TextFileImport(const QString &FileName)
{
    if (!svc::clsDOCUMENTS)
        return false;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    svc::clsDOCUMENTS->DocumentCreatehtml();
    QWidget *form = ActiveDocument::Form();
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
