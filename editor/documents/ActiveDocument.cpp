#include "ActiveDocument.h"

#include "CharsetMeta.h"
#include "DocumentText.h"
#include "clsDOCUMENTS.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/modGLOBALS.h"
#include "startup/modTEXTLIB.h"

#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QVariant>
#include <QWidget>

namespace ActiveDocument {

namespace {
Provider &provider()
{
    static Provider p;
    return p;
}

Creator &textCreator()
{
    static Creator c;
    return c;
}

QObject *member(QWidget *form, const char *name)
{
    return form ? form->findChild<QObject *>(QString::fromLatin1(name)) : nullptr;
}

bool readText(QObject *o, QString *text)
{
    if (!o)
        return false;
    const QVariant v = o->property("text");
    if (v.isValid()) {
        *text = v.toString();
        return true;
    }
    const QVariant p = o->property("plainText");
    if (!p.isValid())
        return false;
    *text = p.toString();
    return true;
}

bool writeText(QObject *o, const QString &text)
{
    if (!o)
        return false;
    if (o->property("text").isValid())
        return o->setProperty("text", text);
    if (o->property("plainText").isValid())
        return o->setProperty("plainText", text);
    return false;
}

const char *textBoxName() { return bytWORDWRAP == 1 ? "txtTEXTMAIN" : "txtTEXTMAINWRAPPED"; }
} // namespace

Provider SetProvider(Provider p)
{
    Provider old = provider();
    provider() = std::move(p);
    return old;
}

QWidget *Form()
{
    if (provider())
        return provider()();
    mdiPRGMAIN *main = FormIfLoaded<mdiPRGMAIN>();
    QMdiArea *area = main ? main->findChild<QMdiArea *>() : nullptr;
    QMdiSubWindow *sub = area ? area->currentSubWindow() : nullptr;
    return sub ? sub->widget() : nullptr;
}

QString Tag(QWidget *form) { return form ? form->property("Tag").toString() : QString(); }

QString Caption(QWidget *form)
{
    if (!form)
        return QString();
    const QVariant v = form->property("Caption");
    return v.isValid() ? v.toString() : form->windowTitle();
}

void SetCaption(QWidget *form, const QString &caption)
{
    if (!form)
        return;
    if (form->property("Caption").isValid())
        form->setProperty("Caption", caption);
    else
        form->setWindowTitle(caption);
}

void SetUnsaved(QWidget *form, bool unsaved)
{
    if (form)
        form->setProperty("blnDOCUNSAVED", unsaved);
}

bool SourceViewShown(QWidget *form)
{
    return form && form->property("strTABSEL").toString() == QLatin1String("Source Editor");
}

bool SourceText(QWidget *form, QString *text) { return readText(member(form, "srcTEXT"), text); }

bool SetSourceText(QWidget *form, const QString &text) { return writeText(member(form, "srcTEXT"), text); }

bool PageEditorHTML(QWidget *form, QString *html)
{
    QObject *ed = member(form, "dhtmlEDITOR");
    QString r;
    if (!ed || !QMetaObject::invokeMethod(ed, "DocumentHTML", Qt::DirectConnection, Q_RETURN_ARG(QString, r)))
        return false;
    *html = r;
    return true;
}

bool PageEditorLoad(QWidget *form, const QString &path)
{
    QObject *ed = member(form, "dhtmlEDITOR");
    return ed && QMetaObject::invokeMethod(ed, "LoadDocument", Qt::DirectConnection, Q_ARG(QString, path));
}

bool PageEditorPaste(QWidget *form, const QString &html)
{
    QObject *ed = member(form, "dhtmlEDITOR");
    return ed && QMetaObject::invokeMethod(ed, "pasteHTML", Qt::DirectConnection, Q_ARG(QString, html));
}

bool TextBoxText(QWidget *form, QString *text) { return readText(member(form, textBoxName()), text); }

bool SetTextBoxText(QWidget *form, const QString &text) { return writeText(member(form, textBoxName()), text); }

bool NewestText(QWidget *form, QString *text)
{
    if (!form)
        return false;
    if (Tag(form) == QLatin1String("HTML"))
        return SourceViewShown(form) ? SourceText(form, text) : PageEditorHTML(form, text);
    return TextBoxText(form, text);
}

bool DocumentSaveText(const QString &text, const QString &FileName)
{
    if (FileName.isEmpty())
        return false;
    const QString charset = CharsetMeta::DeclaredCharset(text);
    const QByteArray bytes = CharsetMeta::EncodePage(text, charset.isEmpty() ? QStringLiteral("UTF-8") : charset);
    return DocumentText::WriteFileAtomic(FileName, bytes);
}

QString WorkingCopyPath(QWidget *form)
{
    const QString caption = Caption(form);
    if (svc::clsFILEFOLDR && svc::clsFILEFOLDR->FileExists(caption))
        return caption + modTEXTLIB::strTMPFLEXT;
    if (!svc::clsFILEFOLDR)
        return QString();
    const QString folder = svc::clsFILEFOLDR->TempInternetFolderLocation();
    return folder + QLatin1Char('/') + svc::clsFILEFOLDR->FileNameCreateTemp(QStringLiteral("html"), folder);
}

bool DocumentSaveShow(QWidget *form)
{
    if (!form || !svc::clsDOCUMENTS)
        return false;
    QString text;
    if (!NewestText(form, &text))
        return false;
    const bool page = Tag(form) == QLatin1String("HTML");
    if (page)
        svc::clsDOCUMENTS->CMDialogFilterSaveWebOnly();
    else
        svc::clsDOCUMENTS->CMDialogFilterSAVETextOnly();
    mdiPRGMAIN *main = ::Form<mdiPRGMAIN>();
    main->cdlDIALOG.DialogTitle = modTEXTLIB::strSAVEAS;
    main->cdlDIALOG.FileName.clear();
    if (!main->cdlDIALOG.ShowSave(main) || main->cdlDIALOG.FileName.isEmpty())
        return false;
    const QString path = main->cdlDIALOG.FileName;
    if (!DocumentSaveText(text, path))
        return false;
    svc::clsDOCUMENTS->RecentFilesListAdd(path);
    SetCaption(form, path);
    SetUnsaved(form, false);
    return true;
}

Creator SetTextDocumentCreator(Creator creator)
{
    Creator old = textCreator();
    textCreator() = std::move(creator);
    return old;
}

bool DocumentCreateTXT() { return textCreator() && textCreator()(); }

void DocumentOpenShow()
{
    if (!svc::clsDOCUMENTS)
        return;
    svc::clsDOCUMENTS->CMDialogFilterOpenDocument();
    mdiPRGMAIN *main = ::Form<mdiPRGMAIN>();
    main->cdlDIALOG.FileName.clear();
    main->cdlDIALOG.Flags |= platform::CommonDialog::cdlOFNAllowMultiselect;
    if (!main->cdlDIALOG.ShowOpen(main))
        return;
    const QStringList files = main->cdlDIALOG.FileNames;
    for (const QString &f : files) {
        svc::clsDOCUMENTS->DocumentOpenType(f);
        svc::clsDOCUMENTS->RecentFilesListAdd(f);
    }
}

bool DocumentOpenTypeAsTemplate(const QString &NewFileName)
{
    if (!svc::clsDOCUMENTS || !QFileInfo(NewFileName).isFile())
        return false;
    if (QFileInfo(NewFileName).suffix().toUpper() == QLatin1String("HTML")) {
        svc::clsDOCUMENTS->DocumentCreatehtml();
        QWidget *form = Form();
        if (!form || !PageEditorLoad(form, NewFileName))
            return false;
        SetUnsaved(form, false);
        return true;
    }
    DocumentText::Loaded doc;
    if (!DocumentText::ReadFile(NewFileName, &doc) || !DocumentCreateTXT())
        return false;
    QWidget *form = Form();
    if (!form || !SetTextBoxText(form, doc.text))
        return false;
    SetUnsaved(form, false);
    return true;
}

} // namespace ActiveDocument
