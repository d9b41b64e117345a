// The File menu's Print, Print Preview and Page Setup for the active document window. Each
// picks its route by the document's kind and view: the page editor and the page preview print
// the rendered page through their browser components; the source view and text documents go
// through the program's own engine.
#include "clsPRINTING.h"

#include "platform/dhtmledit/ComponentStep.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "platform/webbrowser/WebBrowser.h"
#include "startup/Services.h"
#include "startup/clsFILEFOLDR.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTemporaryFile>
#include <QVariant>
#include <memory>

namespace {

enum class View { None, PageEditor, SourceEditor, PagePreview, Text };

bool isPage(QWidget *form) { return form && form->property("Tag").toString() == QLatin1String("HTML"); }

View viewOf(QWidget *form)
{
    if (!form)
        return View::None;
    if (!isPage(form))
        return View::Text;
    const QString view = form->property("strTABSEL").toString();
    if (view == QLatin1String("Page Preview"))
        return View::PagePreview;
    if (view == QLatin1String("Source Editor"))
        return View::SourceEditor;
    if (view == QLatin1String("Page Editor"))
        return View::PageEditor;
    return View::None;
}

// The text box a text document shows.
QObject *textControl(QWidget *form)
{
    QObject *c = form->property("ActiveControl").value<QObject *>();
    if (!c)
        c = form->findChild<QPlainTextEdit *>();
    return c;
}

void fileNameRecord(QWidget *form)
{
    strPRINTFILENAME = svc::clsFILEFOLDR ? svc::clsFILEFOLDR->FileNameFromPath(form->windowTitle(), false)
                                          : form->windowTitle();
}

platform::WebBrowser *browserOf(QWidget *form)
{
    return form->findChild<platform::WebBrowser *>(QStringLiteral("webPREVIEW"));
}

// The browser's print preview of what the page editor holds now. The page goes to a
// temporary copy of its own beside the page (so its pictures and links resolve), never over
// the document's working copy, and the copy is gone when the preview closes.
void pageEditorPreview(QWidget *form)
{
    auto *editor = form->findChild<platform::DHTMLEditInterface *>(QStringLiteral("dhtmlEDITOR"));
    platform::WebBrowser *browser = browserOf(form);
    if (!editor || !browser)
        return;
    QString html;
    if (!platform::step([&] { html = editor->DocumentHTML(); }))
        return;
    const QFileInfo page(form->windowTitle());
    const QString folder = page.isAbsolute() && page.exists() ? page.absolutePath() : QString();
    std::unique_ptr<QTemporaryFile> copy;
    if (!folder.isEmpty())
        copy = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/.") + page.fileName() +
                                                QStringLiteral(".print-XXXXXX.tmpfl"));
    if (!copy || !copy->open()) {
        const QString temp = svc::clsFILEFOLDR ? svc::clsFILEFOLDR->TempInternetFolderLocation() : QString();
        copy = std::make_unique<QTemporaryFile>((temp.isEmpty() ? QDir::tempPath() : temp) +
                                                QStringLiteral("/print-XXXXXX.html"));
        if (!copy->open())
            return;
    }
    copy->write(html.toUtf8());
    copy->flush();
    const bool shown = browser->isVisible();
    browser->Navigate2(copy->fileName());
    // The preview waits for the copy to have loaded before it renders.
    browser->ExecWB(platform::WebBrowser::OLECMDID_PRINTPREVIEW, platform::WebBrowser::OLECMDEXECOPT_DODEFAULT);
    if (!shown)
        browser->hide();
}

} // namespace

void clsPRINTING::FilePrint(QWidget *form)
{
    switch (viewOf(form)) {
    case View::PagePreview:
        if (platform::WebBrowser *b = browserOf(form))
            b->ExecWB(platform::WebBrowser::OLECMDID_PRINT, platform::WebBrowser::OLECMDEXECOPT_PROMPTUSER);
        break;
    case View::PageEditor:
        if (auto *e = form->findChild<platform::DHTMLEditInterface *>(QStringLiteral("dhtmlEDITOR")))
            platform::step([&] { e->PrintDocument(true); });
        break;
    case View::SourceEditor:
        fileNameRecord(form);
        PagesPrint(form->findChild<QObject *>(QStringLiteral("srcTEXT")), false, form->property("Tag").toString());
        break;
    case View::Text:
        fileNameRecord(form);
        PagesPrint(textControl(form), false, form->property("Tag").toString());
        break;
    case View::None: break;
    }
}

void clsPRINTING::ToolbarPrint(QWidget *form)
{
    // Unlike File > Print, nothing asks first: the page editor prints itself and the preview
    // runs its browser's print with the default option.
    switch (viewOf(form)) {
    case View::PageEditor:
        if (auto *e = form->findChild<platform::DHTMLEditInterface *>(QStringLiteral("dhtmlEDITOR")))
            platform::step([&] { e->PrintDocument(false); });
        break;
    case View::PagePreview:
        if (platform::WebBrowser *b = browserOf(form))
            b->ExecWB(platform::WebBrowser::OLECMDID_PRINT, platform::WebBrowser::OLECMDEXECOPT_DODEFAULT);
        break;
    case View::SourceEditor:
        fileNameRecord(form);
        PagesPrint(form->findChild<QObject *>(QStringLiteral("srcTEXT")), true, form->property("Tag").toString());
        break;
    case View::Text:
        fileNameRecord(form);
        PagesPrint(textControl(form), true, form->property("Tag").toString());
        break;
    case View::None: break;
    }
}

void clsPRINTING::FilePrintPreview(QWidget *form)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    switch (viewOf(form)) {
    case View::PageEditor: pageEditorPreview(form); break;
    case View::PagePreview:
        if (platform::WebBrowser *b = browserOf(form))
            b->ExecWB(platform::WebBrowser::OLECMDID_PRINTPREVIEW, platform::WebBrowser::OLECMDEXECOPT_DODEFAULT);
        break;
    case View::SourceEditor:
        fileNameRecord(form);
        QApplication::restoreOverrideCursor();
        PrintPreview(form->findChild<QObject *>(QStringLiteral("srcTEXT")), form->property("Tag").toString());
        return;
    case View::Text:
        fileNameRecord(form);
        QApplication::restoreOverrideCursor();
        PrintPreview(textControl(form), form->property("Tag").toString());
        return;
    case View::None: break;
    }
    QApplication::restoreOverrideCursor();
}

void clsPRINTING::FilePageSetup(QWidget *form)
{
    switch (viewOf(form)) {
    case View::PagePreview:
    case View::PageEditor:
        // The browser's own page setup needs no page loaded, so no copy of the page is written.
        if (platform::WebBrowser *b = browserOf(form))
            b->ExecWB(platform::WebBrowser::OLECMDID_PAGESETUP, platform::WebBrowser::OLECMDEXECOPT_DODEFAULT);
        break;
    case View::SourceEditor:
    case View::Text:
        fileNameRecord(form);
        PageSettings();
        break;
    case View::None: break;
    }
}
