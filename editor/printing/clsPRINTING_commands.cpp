// The File menu's Print, Print Preview and Page Setup for the active document window. Each
// picks its route by the document's kind and view: the page editor and the page preview print
// the rendered page, laid out by their browser components; the source view and text documents
// are laid out by the program's own engine. Both print on the current printer with the Page
// Setup margins, header and footer.
#include "clsPRINTING.h"

#include "platform/dhtmledit/ComponentStep.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "platform/webbrowser/LocalPages.h"
#include "platform/webbrowser/WebBrowser.h"
#include "startup/Services.h"
#include "startup/clsFILEFOLDR.h"
#include "status/frmPLSEWAIT.h"
#include "mainwindow/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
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

platform::DHTMLEditInterface *editorOf(QWidget *form)
{
    return form->findChild<platform::DHTMLEditInterface *>(QStringLiteral("dhtmlEDITOR"));
}

// The page editor prints its own page, without its editing aids.
clsPRINTING::PageRender editorRender(QWidget *form)
{
    platform::DHTMLEditInterface *editor = editorOf(form);
    if (!editor)
        return {};
    return [editor](const QPageLayout &layout) {
        QByteArray pdf;
        platform::step([&] { pdf = editor->PrintToPdf(layout); });
        return pdf;
    };
}

// The preview prints the page it shows.
clsPRINTING::PageRender browserRender(platform::WebBrowser *browser)
{
    if (!browser)
        return {};
    return [browser](const QPageLayout &layout) { return browser->PrintToPdf(layout); };
}

// The print preview of what the page editor holds now, rendered by the preview browser. The
// page goes to a temporary copy of its own beside the page (so its pictures and links
// resolve), never over the document's working copy, and the copy is gone when the preview
// closes. Where the page's folder cannot be written the copy lies in the temporary folder and
// the preview reads it as if it lay beside the page.
void pageEditorPreview(clsPRINTING *printing, QWidget *form)
{
    platform::DHTMLEditInterface *editor = editorOf(form);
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
    QString besidePage;
    if (!copy || !copy->open()) {
        const QString temp = svc::clsFILEFOLDR ? svc::clsFILEFOLDR->TempInternetFolderLocation() : QString();
        // Made when missing, as the views make it for their working copies.
        if (!temp.isEmpty())
            QDir().mkpath(temp);
        copy = std::make_unique<QTemporaryFile>((temp.isEmpty() ? QDir::tempPath() : temp) +
                                                QStringLiteral("/print-XXXXXX.html"));
        if (!copy->open())
            return;
        if (!folder.isEmpty()) {
            besidePage = folder + QStringLiteral("/.") + page.fileName() + QStringLiteral(".print.tmpfl");
            platform::localpages::setStandIn(besidePage, copy->fileName());
        }
    }
    copy->write(html.toUtf8());
    copy->flush();
    const bool shown = browser->isVisible();
    browser->Navigate2(copy->fileName());
    // The rendering waits for the copy to have loaded.
    printing->PagePreview(browserRender(browser));
    if (!shown) {
        browser->hide();
        browser->ReleasePage();
    }
    if (!besidePage.isEmpty())
        platform::localpages::removeStandIn(besidePage);
}

} // namespace

void clsPRINTING::FilePrint(QWidget *form)
{
    switch (viewOf(form)) {
    case View::PagePreview:
        fileNameRecord(form);
        PagePrint(browserRender(browserOf(form)), false);
        break;
    case View::PageEditor:
        fileNameRecord(form);
        PagePrint(editorRender(form), false);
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
    // Unlike File > Print, nothing asks first: the page goes to the current printer as it is.
    switch (viewOf(form)) {
    case View::PagePreview:
        fileNameRecord(form);
        PagePrint(browserRender(browserOf(form)), true);
        break;
    case View::PageEditor:
        fileNameRecord(form);
        PagePrint(editorRender(form), true);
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
    switch (viewOf(form)) {
    case View::PageEditor:
        fileNameRecord(form);
        pageEditorPreview(this, form);
        break;
    case View::PagePreview:
        fileNameRecord(form);
        PagePreview(browserRender(browserOf(form)));
        break;
    case View::SourceEditor:
        fileNameRecord(form);
        PrintPreview(form->findChild<QObject *>(QStringLiteral("srcTEXT")), form->property("Tag").toString());
        break;
    case View::Text:
        fileNameRecord(form);
        PrintPreview(textControl(form), form->property("Tag").toString());
        break;
    case View::None: break;
    }
}

void clsPRINTING::FilePageSetup(QWidget *form)
{
    // One Page Setup for every view: the rendered page prints on its paper, inside its
    // margins and with its header and footer, as the source does.
    const View view = viewOf(form);
    if (view == View::None)
        return;
    fileNameRecord(form);
    PageSettings();
}
