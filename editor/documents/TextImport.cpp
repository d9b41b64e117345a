#include "TextImport.h"

#include "ActiveDocument.h"
#include "DocumentDialogText.h"
#include "DocumentText.h"
#include "clsDOCUMENTS.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "startup/Services.h"

#include <QCoreApplication>
#include <QGuiApplication>

void mdiPRGMAIN::IMPORTTEXTFILE()
{
    // The shared dialog keeps whatever filter and folder its last user left.
    if (!cdlDIALOG.ShowOpen(this) || cdlDIALOG.FileName.isEmpty())
        return;
    TextImport::TextFileImport(cdlDIALOG.FileName);
}

namespace TextImport {

bool TextFileImport(const QString &FileName)
{
    if (!svc::clsDOCUMENTS)
        return false;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
    svc::clsDOCUMENTS->DocumentCreatehtml();
    QWidget *form = ActiveDocument::Form();
    QCoreApplication::processEvents();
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
