/*
 * Finds the active document window's editors by object name and carries text between them and the
 * dialogs. The readers go through member() with readText, or through PageEditor, so a renamed
 * child shows up as a false result at run time and not as a build error. NewestText sits on top
 * and picks which reader to ask. Calls into the page editor run inside platform::step, whose
 * result becomes part of the function's own.
 */
#include "ActiveDocument.h"

#include "DocumentWindow.h"
#include "clsDOCUMENTS.h"
#include "docwindows/WorkingCopy.h"
#include "platform/dhtmledit/ComponentStep.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "startup/Services.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/modGLOBALS.h"

#include <QVariant>
#include <QWidget>

namespace ActiveDocument {

namespace {
QObject *member(QWidget *form, const char *name)
{
    return form ? form->findChild<QObject *>(QString::fromLatin1(name)) : nullptr;
}

// Source boxes carry "text"; plain Qt text boxes "plainText".
bool readText(QObject *o, QString *text)
{
    if (!o)
        return false;
    // A property the object lacks gives an invalid variant, so an empty box still counts as read,
    // while a missing one leaves *text untouched.
    for (const char *name : {"text", "plainText"}) {
        const QVariant v = o->property(name);
        if (v.isValid()) {
            *text = v.toString();
            return true;
        }
    }
    return false;
}

} // namespace

DocumentWindow *Window() { return svc::clsDOCUMENTS ? svc::clsDOCUMENTS->ActiveDocument() : nullptr; }

QWidget *Form()
{
    DocumentWindow *w = Window();
    return w ? w->Widget() : nullptr;
}

bool SourceViewShown(QWidget *form)
{
    return form && form->property("strTABSEL").toString().trimmed() == QLatin1String("Source Editor");
}

platform::DHTMLEditInterface *PageEditor(QWidget *form)
{
    return qobject_cast<platform::DHTMLEditInterface *>(member(form, "dhtmlEDITOR"));
}

bool SourceText(QWidget *form, QString *text) { return readText(member(form, "srcTEXT"), text); }

bool SetSourceText(QWidget *form, const QString &text)
{
    QObject *o = member(form, "srcTEXT");
    // setProperty on an object without "text" would add a dynamic property to it, so the property
    // is looked up first.
    return o && o->property("text").isValid() && o->setProperty("text", text);
}

bool PageEditorHTML(QWidget *form, QString *html)
{
    platform::DHTMLEditInterface *ed = PageEditor(form);
    return ed && platform::step([&] { *html = ed->DocumentHTML(); });
}

bool PageEditorLoad(QWidget *form, const QString &path)
{
    platform::DHTMLEditInterface *ed = PageEditor(form);
    return ed && !path.isEmpty() && platform::step([&] { ed->LoadDocument(path); });
}

void PageEditorShowChange(QWidget *form, const QString &path)
{
    PageEditorLoad(form, path);
    if (DocumentWindow *doc = AsDocumentWindow(form))
        doc->SetUnsaved(true);
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentModifiedStatus();
}

bool PageEditorPaste(QWidget *form, const QString &html)
{
    platform::DHTMLEditInterface *ed = PageEditor(form);
    return ed && platform::step([&] { ed->DOM().selection().createRange().pasteHTML(html); });
}

bool TextBoxText(QWidget *form, QString *text)
{
    return readText(member(form, bytWORDWRAP == 1 ? "txtTEXTMAIN" : "txtTEXTMAINWRAPPED"), text);
}

bool NewestText(QWidget *form, QString *text)
{
    if (!form)
        return false;
    if (form->property("Tag").toString() != QLatin1String("HTML"))
        return TextBoxText(form, text);
    // A page in its Page Editor view whose mark is SOURCEEDIT still reads the source box; with any
    // other mark that view reads the page editor.
    const bool sourceNewer = form->property("strLASTEDITED").toString() == QLatin1String("SOURCEEDIT");
    return (SourceViewShown(form) || sourceNewer) ? SourceText(form, text) : PageEditorHTML(form, text);
}

QString WorkingCopyPath(QWidget *form)
{
    DocumentWindow *doc = AsDocumentWindow(form);
    const QString caption = doc ? doc->Caption() : QString();
    // The caption is used as the document's path: if such a file exists, the copy goes beside it,
    // otherwise to a new temporary path. Without the file service the result is empty.
    if (svc::clsFILEFOLDR && svc::clsFILEFOLDR->FileExists(caption))
        return WorkingCopy::BesidePath(caption);
    return svc::clsFILEFOLDR ? WorkingCopy::NewTemporaryPath() : QString();
}

} // namespace ActiveDocument
