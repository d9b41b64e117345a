// Insert > Files, and the mouse-over script of the picture tools.
#include "PageEditSupport.h"
#include "clsDOCEDIT.h"
#include "clsPAGEEDIT.h"

#include "documents/DocumentText.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/MainWindow.h"
#include "platform/dhtmledit/ComponentStep.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "platform/dhtmledit/HtmlForms.h"
#include "platform/dhtmledit/RtfToHtml.h"
#include "startup/Forms.h"
#include "startup/ProgramFolder.h"
#include "startup/Services.h"
#include "startup/clsDLGHOOK.h"
#include "startup/clsREGISTRY.h"
#include "startup/modTEXTLIB.h"
#include "status/MessageCatalogue.h"
#include "status/clsSTATUS.h"
#include "status/frmPLSEWAIT.h"

#include <QFileInfo>
#include <QPlainTextEdit>

using namespace PageEditSupport;
using platform::step;

namespace {

// The pictures the open dialog offers under All Pictures: PNG stands there with the others.
bool isPicture(const QString &ext)
{
    static const QStringList pictures = {"BMP", "JPG", "PNG", "GIF"};
    return pictures.contains(ext);
}

QString openFolder()
{
    const QString stored = svc::clsREGISTRY ? svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL,
                                                                           modTEXTLIB::strCMDOPENFOLDER, ProgramFolder::path())
                                            : QString();
    return QFileInfo(stored).isDir() ? stored : ProgramFolder::path();
}

void openFolderSave(const QString &folder)
{
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL,
                                     modTEXTLIB::strCMDOPENFOLDER, folder);
}

void refuse(long message, const QString &file)
{
    if (svc::clsSTATUS)
        svc::clsSTATUS->MessageBoxOpen(message, file, QString());
}

QString attributeValue(QString v)
{
    return v.replace('&', QLatin1String("&amp;")).replace('"', QLatin1String("&quot;"));
}

// What an HTML file gives the page: the content of its body, or all of it when it has none.
QString bodyOf(const QString &html)
{
    const qsizetype open = html.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
    const qsizetype from = open < 0 ? -1 : html.indexOf(u'>', open);
    if (from < 0)
        return html;
    const qsizetype close = html.indexOf(QLatin1String("</body"), from, Qt::CaseInsensitive);
    return html.mid(from + 1, close < 0 ? -1 : close - from - 1);
}

// A file as text, or false when it cannot be read or holds no text (a NUL byte).
bool readText(const QString &path, QString *text, QByteArray *bytes)
{
    DocumentText::Loaded doc;
    if (!DocumentText::ReadFile(path, &doc) || doc.original.contains('\0'))
        return false;
    *text = doc.text;
    *bytes = doc.original;
    return true;
}

} // namespace

void clsPAGEEDIT::InsertFiles()
{
    MainWindow *m = Main();
    QWidget *form = clsDOCEDIT::ActiveForm();
    const clsDOCEDIT::View view = clsDOCEDIT::ActiveView();
    // The preview takes no inserts: the item is off there.
    if (!m || !form || view == clsDOCEDIT::View::Preview || view == clsDOCEDIT::View::None)
        return;
    platform::CommonDialog &dlg = m->cdlDIALOG;
    dlg.DialogTitle = modTEXTLIB::strOPEN;
    dlg.FileName.clear();
    dlg.FileNames.clear();
    dlg.Flags = 0x280204;
    dlg.InitDir = openFolder();
    if (svc::clsDOCUMENTS) {
        const bool pictures = view == clsDOCEDIT::View::PageEditor;
        if (pictures)
            svc::clsDOCUMENTS->CMDialogFilterInsertFiles();
        else
            svc::clsDOCUMENTS->CMDialogFilterOpenDocument();
        // all files: the last entry of either filter
        dlg.FilterIndex = pictures ? 10 : 7;
    }
    if (svc::clsDLGHOOK)
        svc::clsDLGHOOK->DialogHookSetup();
    const bool chosen = dlg.ShowOpen(m);
    if (svc::clsDLGHOOK)
        svc::clsDLGHOOK->DialogHookClose();
    QStringList files;
    if (chosen) {
        files = dlg.FileNames;
        if (files.isEmpty())
            for (int i = 1; i <= clsDOCUMENTS::DocumentMultiSelectCount(dlg.FileName); ++i)
                files << clsDOCUMENTS::DocumentMultiSelectFile(dlg.FileName, i);
    }
    // The folder of the files chosen, or none after a cancel, starts the next open dialog.
    const QString folder = files.isEmpty() ? QString() : QFileInfo(files.first()).absolutePath();
    dlg.InitDir = folder;
    openFolderSave(folder);

    // Every file is read before anything goes in, so a file that fails leaves the document as
    // it was; the files then go in as one insertion at the caret, in the order chosen.
    const bool page = IsPage(form);
    const bool editor = view == clsDOCEDIT::View::PageEditor;
    QString insertion;
    for (const QString &name : files) {
        const QString ext = QFileInfo(name).suffix().toUpper();
        if (isPicture(ext)) {
            if (!page)
                continue; // a text has no pictures
            if (!editor) {
                refuse(MessageCatalogue::InsertPictureRefusedMessage, name);
                return;
            }
            const QString link = HTMLFilePathLocator(form->windowTitle(), name);
            insertion += "<IMG src=\"" + attributeValue(link) + "\">";
            continue;
        }
        QString text;
        QByteArray bytes;
        if (!readText(name, &text, &bytes)) {
            refuse(MessageCatalogue::InsertFileRefusedMessage, name);
            return;
        }
        if (!editor)
            insertion += text;
        else if (ext == QLatin1String("HTML"))
            insertion += bodyOf(text);
        else if (bytes.startsWith("{\\rtf"))
            insertion += platform::dhtml::rtfToHtml(bytes);
        else
            // taken as text, never as markup: what the file says is what the page shows
            insertion += platform::dhtml::plainTextToHtml(text);
    }
    // The document counts as modified after every run that got this far, a cancel included.
    if (insertion.isEmpty()) {
        MarkModified(form);
        return;
    }

    bool done = false;
    if (editor) {
        if (platform::DHTMLEditInterface *e = clsDOCEDIT::PageEditor()) {
            platform::DomObject selection;
            if (step([&] { selection = e->DOM().selection(); })) {
                // in place of a selected text; a selected picture or table goes first
                done = step([&] { selection.createRange().pasteHTML(insertion); });
                if (!done) {
                    step([&] { selection.Clear(); });
                    done = step([&] { selection.createRange().pasteHTML(insertion); });
                }
            }
        }
        if (done) {
            LastEdited(form, "PAGEEDIT");
            m->HTMLDirtycheck();
        }
    } else if (QPlainTextEdit *box = TextBox(form)) {
        UndoStepBefore(form);
        // A pause for pending paints before a long text goes into the source box.
        if (page)
            Form<frmPLSEWAIT>()->show();
        QTextCursor c = box->textCursor();
        c.insertText(insertion);
        box->setTextCursor(c);
        UndoStepAfter();
        if (QObject *source = page ? form->findChild<QObject *>(QStringLiteral("srcTEXT")) : nullptr)
            source->setProperty("Tag", QStringLiteral("1"));
        LastEdited(form, "SOURCEEDIT");
    }
    MarkModified(form);
}

QString clsPAGEEDIT::JavaScriptMouseOverFile()
{
    static const char *const lines[] = {
        "function MM_swapImage() { //v2.0",
        "  var i,j=0,objStr,obj,swapArray=new Array(),oldArray=document.MM_swapImgData;",
        "  //alert(MM_swapImage.arguments.length);",
        "  for (i=0; i < (MM_swapImage.arguments.length-2); i+=3) {",
        "    //alert(MM_swapImage.arguments[i]);",
        "    objStr = MM_swapImage.arguments[(navigator.appName == 'Netscape')?i:i+1];",
        "    if ((objStr.indexOf('document.layers[')==0 && document.layers==null) || (objStr.indexOf('document.all[')==0 && document.all==null)) {",
        "      objStr = 'document'+objStr.substring(objStr.lastIndexOf('.'),objStr.length); }",
        "    obj = eval(objStr);",
        "    if (obj != null) {",
        "      swapArray[j++] = obj;",
        "      swapArray[j++] = (oldArray==null || oldArray[j-1]!=obj)?obj.src:oldArray[j];",
        "      obj.src = MM_swapImage.arguments[i+2]; } }",
        "  document.MM_swapImgData = swapArray; }",
        "function MM_swapImgRestore() { //v2.0",
        "  if (document.MM_swapImgData != null) {",
        "    for (var i=0; i<(document.MM_swapImgData.length-1); i+=2) {",
        "      document.MM_swapImgData[i].src = document.MM_swapImgData[i+1]; } } }",
    };
    QStringList out;
    for (const char *l : lines)
        out << QString::fromLatin1(l);
    return out.join(QLatin1String("\r\n"));
}
