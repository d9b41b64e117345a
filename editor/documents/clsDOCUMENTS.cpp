#include "clsDOCUMENTS.h"

#include "docwindows/WorkingCopy.h"
#include "docwindows/frmDOCTXT.h"
#include "documents/ActiveDocument.h"
#include "documents/CharsetMeta.h"
#include "documents/DocumentTabs.h"
#include "documents/DocumentText.h"
#include "documents/DocumentWindow.h"
#include "documents/InterruptedSave.h"
#include "mainwindow/KeyedToolBar.h"
#include "mainwindow/MainWindow.h"
#include "platform/shell/LocalFile.h"
#include "profile/frmMYPROFSET.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsDLGHOOK.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsREGISTRY.h"
#include "startup/modGLOBALS.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"
#include "status/frmPLSEWAIT.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QToolButton>

#include <optional>

namespace {
DocumentWindowFactory &htmlFactory()
{
    static DocumentWindowFactory f;
    return f;
}

MainWindow *mainForm() { return MainWindowForm(); }
QTabBar *tabs() { return mainForm()->tabDOCUMENTS; }

QString settingLoad(const QString &name, const QString &def)
{
    return svc::clsREGISTRY ? svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL, name, def)
                            : def;
}
void settingSave(const QString &name, const QString &value)
{
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL, name, value);
}
bool fileExists(const QString &path) { return QFileInfo(path).isFile(); }
// The start folder of the open or save dialog: the one it was used in last. The first time,
// and when that folder is gone (it would be taken as a file name), the user's documents
// folder, not the program's own data; the home folder when there is none.
QString startFolder(const QString &valueName)
{
    const QString documents = svc::clsREGISTRY ? svc::clsREGISTRY->SpecialFLDRWindows(5) : QString();
    for (const QString &f : {settingLoad(valueName, QString()), documents})
        if (!f.isEmpty() && QFileInfo(f).isDir())
            return f;
    return QDir::homePath();
}
// A setting read as a Boolean: "True" or "False" in any case, or a number (0 is False); nothing
// for any other text.
std::optional<bool> BooleanText(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double n = t.toDouble(&ok);
    return ok ? std::optional<bool>(n != 0) : std::nullopt;
}

QString extension(const QString &path)
{
    return svc::clsFILEFOLDR ? svc::clsFILEFOLDR->FileExtension(path) : QFileInfo(path).suffix().toUpper();
}
QString folderOf(const QString &path)
{
    return svc::clsFILEFOLDR ? svc::clsFILEFOLDR->FolderPathFromFilename(path) : QFileInfo(path).path() + "/";
}

// The open and save dialogs come up centred on the screen.
void centring(bool on)
{
    if (svc::clsDLGHOOK)
        on ? svc::clsDLGHOOK->DialogHookSetup() : svc::clsDLGHOOK->DialogHookClose();
}

struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};
} // namespace

void SetHtmlWindowFactory(DocumentWindowFactory factory) { htmlFactory() = std::move(factory); }
DocumentWindowFactory HtmlWindowFactory() { return htmlFactory(); }
DocumentWindow *AsDocumentWindow(QWidget *w) { return dynamic_cast<DocumentWindow *>(w); }

// --- Windows and tabs --------------------------------------------------------------------

DocumentWindow *clsDOCUMENTS::ActiveDocument() const
{
    return MainWindowLoaded() ? AsDocumentWindow(mainForm()->ActiveForm()) : nullptr;
}

DocumentWindow *clsDOCUMENTS::DocumentCreatehtml()
{
    // Without a page window a new page is a text document.
    return Create(bool(htmlFactory()));
}

DocumentWindow *clsDOCUMENTS::DocumentCreateTXT() { return Create(false); }

DocumentWindow *clsDOCUMENTS::Create(bool html, const QString &file)
{
    MainWindow *m = mainForm();
    QWidget *before = m->ActiveForm();
    const bool maximised = !before || !before->parentWidget() || before->parentWidget()->isMaximized();
    long &count = html ? lngHTMLDOCCOUNT : lngTXTDOCCOUNT;
    ++count;
    // A full table makes no window and touches no other window or tab.
    if (count > kSlots) {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(kMessageWindowsUsedUp);
        return nullptr;
    }
    if (html)
        blnDOCOPERATION = true;
    m->tabDOCUMENTS->setVisible(true);

    DocumentWindow *doc = html ? htmlFactory()() : new frmDOCTXT;
    doc->FileLoadBegin(file);
    QWidget *w = doc->Widget();
    (html ? frmHTMLDOCS : frmTXTDOCS)[count] = w;
    const QString kind = html ? "HTML" : "TXT";
    const QString caption = (html ? "HTML Document " : "Text Document ") + QString::number(count);
    doc->SetCaption(caption);
    // The tab is there before the window comes to the front: what runs then (the window before
    // it waiting for its page) would show the caption of a window the strip lacks.
    const int index = DocumentTabs::Add(m->tabDOCUMENTS, caption, caption + "     ");
    DocumentTabs::SetTag(m->tabDOCUMENTS, index, kind + QString::number(count));
    m->tabDOCUMENTS->setTabToolTip(index, caption);
    QMdiSubWindow *sub = m->DocumentWindowAdd(w);
    QObject::connect(sub, &QMdiSubWindow::aboutToActivate, w, [this, w] {
        // A window brought forward another way than by its tab selects its tab.
        // The selection changes no window: this one is coming to the front already.
        DocumentWindow *d = AsDocumentWindow(w);
        const int index = d ? DocumentTabs::Find(tabs(), d->Caption()) : -1;
        if (index >= 0 && index != tabs()->currentIndex()) {
            const bool op = blnDOCOPERATION;
            const quint8 state = bytTABCLICK;
            blnDOCOPERATION = true;
            bytTABCLICK = 0;
            mainForm()->TabSelect(index);
            bytTABCLICK = state;
            blnDOCOPERATION = op;
        }
    });

    m->TabSelect(index);
    if (m->tabDOCUMENTS->count() == 1)
        m->strTABPREVIOUSTXT.clear();

    if (html) {
        const QString stored = svc::clsREGISTRY ? svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU,
                                                      modTEXTLIB::strREGROOT + "mdiPRGMAIN" + modTEXTLIB::strREGDETAILS, "", "True")
                                                : "True";
        if (const std::optional<bool> shown = BooleanText(stored))
            m->cframTABS->setVisible(*shown);
        if (QAction *item = m->Item("mnuVIEWTBARTABS"))
            item->setChecked(m->cframTABS->isVisibleTo(m));
        m->ViewToolbarTabs();
    } else {
        m->cframTABS->setVisible(true);
    }
    if (!maximised)
        sub->showNormal();
    doc->SetTag(kind);
    if (html)
        blnDOCOPERATION = false;
    doc->SetUnsaved(false);
    DocumentModifiedStatus();
    m->TABSCLOSESHOW();
    return doc;
}

QWidget *clsDOCUMENTS::TagWindow(const QString &tag) const
{
    bool html = false;
    const int n = DocumentTabs::TagSlot(tag, &html);
    return n ? (html ? frmHTMLDOCS : frmTXTDOCS)[n].data() : nullptr;
}

void clsDOCUMENTS::TabSelectSwitch(int index)
{
    // The strip's click handling brings the tab's window to the front.
    bytTABCLICK = 98;
    mainForm()->TabSelect(index);
}

bool clsDOCUMENTS::DocumentBrowserPreview()
{
    DocumentWindow *doc = ActiveDocument();
    if (!doc || !svc::clsLIBRARY)
        return false;
    QString path = doc->Caption();
    const QString handle = QString::number(mainForm()->winId());
    if (doc->Tag() != "HTML") {
        // A text is shown from its file as last saved, by the program the desktop has for its
        // kind; one never saved has no file to show.
        if (fileExists(path))
            return svc::clsLIBRARY->DocumentFileRun(handle, path);
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(kMessageSaveBeforePreview, path);
        return false;
    }
    if (!fileExists(path)) {
        // An untitled page is shown from a new temporary file holding its current text.
        if (!svc::clsFILEFOLDR)
            return false;
        QWidget *form = doc->Widget();
        const QAction *pageView = mainForm()->Item("mnuVIEWPAGEEDITOR");
        QString text;
        if (pageView && pageView->isChecked())
            ActiveDocument::PageEditorHTML(form, &text);
        else
            ActiveDocument::SourceText(form, &text);
        const QString folder = svc::clsFILEFOLDR->TempInternetFolderLocation();
        path = folder + "/" + svc::clsFILEFOLDR->FileNameCreateTemp("html", folder);
        // In the charset the page declares, so the browser reads it as the page editor does.
        const QString charset = CharsetMeta::DeclaredCharset(text);
        DocumentText::WriteFileAtomic(path, CharsetMeta::EncodePage(text, charset.isEmpty() ? QStringLiteral("UTF-8") : charset));
    }
    svc::clsLIBRARY->InternetLinkRun(handle, modTEXTLIB::strHTTP, path);
    return true;
}

void clsDOCUMENTS::DocumentWindowFront(QWidget *form)
{
    DocumentWindow *doc = AsDocumentWindow(form);
    if (!doc || !MainWindowLoaded())
        return;
    TabSelectSwitch(DocumentTabs::Find(tabs(), doc->Caption()));
    // Its tab was selected already: the window comes forward all the same.
    if (mainForm()->ActiveForm() != form)
        if (auto *sub = qobject_cast<QMdiSubWindow *>(form->parentWidget())) {
            sub->mdiArea()->setActiveSubWindow(sub);
            DocumentModifiedStatus();
        }
}

void clsDOCUMENTS::DocumentTabRemove(const QString &caption)
{
    if (!MainWindowLoaded())
        return;
    MainWindow *m = mainForm();
    const int index = DocumentTabs::Find(m->tabDOCUMENTS, caption);
    if (index >= 0)
        m->tabDOCUMENTS->removeTab(index);
    if (m->tabDOCUMENTS->count() == 0) {
        m->cframTABS->hide();
        m->btnCLOSE->hide();
        if (svc::clsSTATUS)
            svc::clsSTATUS->ItemStatusEnabled("");
    }
}

bool clsDOCUMENTS::DocumentWindowClose(QWidget *form)
{
    DocumentWindow *doc = AsDocumentWindow(form);
    if (!doc || !doc->CloseAllowed())
        return false;
    DocumentWindowUnload(form);
    DocumentModifiedStatus();
    mainForm()->TABSCLOSESHOW();
    return true;
}

void clsDOCUMENTS::DocumentWindowUnload(QWidget *form)
{
    // The tab goes only now: a closing that a later window cancels keeps every tab.
    DocumentWindow *doc = AsDocumentWindow(form);
    if (doc)
        DocumentTabRemove(doc->Caption());
    // After a page window the window left in front runs maximised.
    const bool page = doc && doc->Tag() == "HTML";
    form->hide();
    auto *sub = qobject_cast<QMdiSubWindow *>(form->parentWidget());
    if (!sub) {
        delete form;
        return;
    }
    QPointer<QMdiArea> area = sub->mdiArea();
    delete sub;
    // A document window has no control box, and Qt then gives the main window its own caption
    // back when a maximised one goes: the window now in front names itself there again.
    if (QMdiSubWindow *front = area ? area->activeSubWindow() : nullptr) {
        if (page)
            front->showMaximized();
        const QString title = front->windowTitle();
        front->setWindowTitle(QString());
        front->setWindowTitle(title);
    }
}

bool clsDOCUMENTS::DocumentCloseAll()
{
    intCLOSECANCEL = 0;
    for (int i = tabs()->count() - 1; i >= 0; --i) {
        if (i >= tabs()->count())
            continue;
        QWidget *w = TagWindow(DocumentTabs::Tag(tabs(), i));
        if (!w)
            continue;
        DocumentWindowFront(w);
        DocumentWindowClose(w);
        if (intCLOSECANCEL == 1)
            return false;
    }
    return true;
}

void clsDOCUMENTS::DocumentCloseAllOthers()
{
    const QString keep = DocumentTabs::Key(tabs(), tabs()->currentIndex());
    QWidget *kept = TagWindow(DocumentTabs::Tag(tabs(), tabs()->currentIndex()));
    for (int i = tabs()->count() - 1; i >= 0; --i) {
        if (i >= tabs()->count() || DocumentTabs::Key(tabs(), i) == keep)
            continue;
        if (QWidget *w = TagWindow(DocumentTabs::Tag(tabs(), i))) {
            DocumentWindowFront(w);
            DocumentWindowClose(w);
        }
    }
    intCLOSECANCEL = 0;
    if (kept) {
        DocumentWindowFront(kept);
        if (kept->parentWidget())
            kept->parentWidget()->showMaximized();
    }
}

void clsDOCUMENTS::DocumentSaveAll()
{
    intCLOSECANCEL = 0;
    for (int i = tabs()->count() - 1; i >= 0; --i) {
        QWidget *w = TagWindow(DocumentTabs::Tag(tabs(), i));
        if (!w)
            continue;
        DocumentWindowFront(w);
        // A cancelled Save As leaves that document unsaved; the others are still saved.
        DocumentSaveExists();
    }
    if (tabs()->count())
        DocumentWindowFront(TagWindow(DocumentTabs::Tag(tabs(), 0)));
}

// --- Modified indicator ------------------------------------------------------------------

void clsDOCUMENTS::DocumentModifiedStatus()
{
    if (!MainWindowLoaded())
        return;
    MainWindow *m = mainForm();
    QLabel *panel = m->StatusPanel(4);
    QAction *save = m->Item("mnuFILESAVE");
    DocumentWindow *doc = ActiveDocument();
    if (!doc) {
        if (panel)
            panel->setText(QString());
        if (save)
            save->setEnabled(false);
    } else if (doc->Unsaved()) {
        if (panel && panel->text() == "Modified")
            return;
        if (panel)
            panel->setText("Modified");
        if (save)
            save->setEnabled(true);
    } else {
        if (panel)
            panel->setText("Original");
        if (save)
            save->setEnabled(false);
    }
    if (m->tlbSTANDARD && save)
        if (QAction *button = m->tlbSTANDARD->Button("SAVE"))
            button->setEnabled(save->isEnabled());
}

// --- Opening -----------------------------------------------------------------------------

QString clsDOCUMENTS::FileStamp(const QString &path)
{
    const QFileInfo fi(path);
    if (path.isEmpty() || !fi.isFile())
        return QString();
    return fi.lastModified().toString(Qt::ISODateWithMs) + " " + QString::number(fi.size());
}

QString clsDOCUMENTS::DocumentOpenText(const QString &FileName)
{
    DocumentText::Loaded doc;
    return !FileName.isEmpty() && DocumentText::ReadFile(FileName, &doc) ? doc.text : QString();
}

QString clsDOCUMENTS::OPENHTMLTYPE()
{
    QWidget *w = MainWindowLoaded() ? mainForm()->ActiveForm() : nullptr;
    return w && w->property("strTABSEL").toString().trimmed() == "Source Editor" ? "SOURCE" : "HTML";
}

DocumentWindow *clsDOCUMENTS::OpenText(const QString &path)
{
    DocumentWindow *doc = Create(false);
    if (!doc)
        return nullptr;
    const QString old = doc->Caption();
    DocumentTabs::Rename(tabs(), old, path);
    doc->SetCaption(path);
    doc->SetLoading(true);
    if (!doc->FileLoad(path)) {
        // Gone or changed since it was looked at: no empty window stands for the file.
        doc->SetUnsaved(false);
        DocumentWindowClose(doc->Widget());
        return nullptr;
    }
    return doc;
}

bool clsDOCUMENTS::OpenRefused(const QString &path, long message)
{
    QString reason;
    if (platform::localfile::Readable(path, &reason))
        return false;
    if (svc::clsSTATUS)
        svc::clsSTATUS->MessageBoxOpen(message, path, reason);
    return true;
}

void clsDOCUMENTS::InterruptedSavesOffer(const QString &path)
{
    if (!svc::clsSTATUS)
        return;
    // Oldest first: the first copy holds the content from before the first save that broke off.
    // Once one is back in the file the others are only kept.
    bool restored = false;
    for (const InterruptedSave::Copy &c : InterruptedSave::Left(path)) {
        QString error;
        if (!restored
            && svc::clsSTATUS->MessageBoxQuestionOpen(kQuestionInterruptedSave,
                                                      path + "\n" + MessageCatalogue::KeptLine(InterruptedSave::KeptFolder()))
                   == clsSTATUS::vbYes) {
            restored = InterruptedSave::Restore(c, nullptr, &error);
            // The copy stays, to be offered again.
            if (!restored)
                svc::clsSTATUS->MessageBoxOpen(kMessageSaveFailed, path, error);
        } else {
            InterruptedSave::PutAside(c, nullptr, &error);
        }
    }
}

bool clsDOCUMENTS::DocumentOpenType(const QString &NewFileName)
{
    // Tab keys are unique: a file that is open already is brought forward instead.
    const int open = DocumentTabs::Find(tabs(), NewFileName);
    if (open >= 0) {
        bytTABCLICK = 98;
        TabSelectSwitch(open);
        return true;
    }
    // Asked before anything is made: a FIFO would block the open for good, a device never end.
    if (OpenRefused(NewFileName, kMessageOpenFailed))
        return false;
    InterruptedSavesOffer(NewFileName);
    const QString ext = extension(NewFileName);
    if (ext == "PRB")
        return frmMYPROFSET::ProfileFileOpen(NewFileName);
    DocumentWindow *doc = nullptr;
    if ((ext == "HTML" || ext == "HTM") && htmlFactory()) {
        doc = Create(true, NewFileName);
        if (!doc)
            return false; // no room for another page window: the user was told
        DocumentTabs::Rename(tabs(), doc->Caption(), NewFileName);
        doc->SetCaption(NewFileName);
        if (!doc->FileLoad(NewFileName)) {
            // A page the page editor cannot load opens as text.
            doc->SetUnsaved(false);
            DocumentWindowClose(doc->Widget());
            doc = nullptr;
        }
    }
    if (!doc)
        doc = OpenText(NewFileName);
    if (!doc) {
        OpenRefused(NewFileName, kMessageOpenFailed);
        return false;
    }
    doc->SetUnsaved(false);
    DocumentModifiedStatus();
    doc->SetLastModified(FileStamp(NewFileName));
    mainForm()->TABSCLOSESHOW();
    doc->SetLoading(false);
    // A picture or a program shown as text looks like text that is merely odd: the user hears
    // that saving it may change it before typing into it.
    if (doc->NotText() && svc::clsSTATUS)
        svc::clsSTATUS->MessageBoxOpen(kMessageNotText, NewFileName);
    return true;
}

void clsDOCUMENTS::DocumentOpenShow()
{
    blnDOCOPERATION = true;
    platform::CommonDialog &dlg = mainForm()->cdlDIALOG;
    dlg.DialogTitle = modTEXTLIB::strOPEN;
    dlg.InitDir = startFolder(modTEXTLIB::strCMDOPENFOLDER);
    dlg.FileName.clear();
    dlg.FileNames.clear();
    dlg.Flags = 0x80204;
    CMDialogFilterOpenDocument();
    dlg.FilterIndex = 2;
    centring(true);
    const bool chosen = dlg.ShowOpen(mainForm());
    centring(false);
    if (!chosen) {
        blnDOCOPERATION = false;
        return;
    }
    QStringList files = dlg.FileNames;
    if (files.isEmpty()) {
        const QString text = dlg.FileName;
        for (int i = 1; i <= DocumentMultiSelectCount(text); ++i)
            files << DocumentMultiSelectFile(text, i);
    }
    DocumentOpenFiles(files);
    blnDOCOPERATION = false;
}

void clsDOCUMENTS::DocumentOpenFiles(const QStringList &files)
{
    for (int i = 0; i < files.size(); ++i) {
        BusyCursor busy;
        const QString path = files[i];
        mainForm()->cdlDIALOG.InitDir = folderOf(path);
        settingSave(modTEXTLIB::strCMDOPENFOLDER, folderOf(path));
        // A page brought forward in its source view lets the view's pending work run first.
        const auto sourcePause = [this] {
            if (DocumentWindow *front = ActiveDocument(); front && front->Tag() == "HTML" && OPENHTMLTYPE() == "SOURCE")
                (new frmPLSWAIT2(mainForm()))->exec();
        };
        const int open = DocumentTabs::Find(tabs(), path);
        if (open >= 0) {
            if (i == files.size() - 1) {
                blnDOCOPERATION = false;
                bytTABCLICK = 98;
                TabSelectSwitch(open);
            }
            sourcePause();
            continue;
        }
        // A file that was refused leaves every open document as it was.
        if (!DocumentOpenType(path))
            continue;
        const bool profile = extension(path) == "PRB";
        DocumentWindow *doc = ActiveDocument();
        // A file that found no window changes nothing else, the previous window's mark least.
        if (!profile && !(doc && doc->Caption() == path))
            continue;
        RecentFilesListAdd(path);
        if (!profile) {
            doc->SetUnsaved(false);
            if (doc->Widget()->parentWidget())
                doc->Widget()->parentWidget()->showMaximized();
            DocumentModifiedStatus();
            doc->SetLastModified(FileStamp(path));
        }
        sourcePause();
    }
}

void clsDOCUMENTS::DocumentOpenTypeAsTemplate(const QString &NewFileName)
{
    const bool page = extension(NewFileName) == "HTML" && htmlFactory();
    // The new window, never the active one: without room for it nothing is loaded.
    DocumentWindow *doc = page ? DocumentCreatehtml() : DocumentCreateTXT();
    if (!doc)
        return;
    if (page) {
        doc->FileLoad(NewFileName);
    } else if (auto *txt = dynamic_cast<frmDOCTXT *>(doc)) {
        // An untitled copy: written as a new document, not as the template's bytes.
        txt->TextSet(DocumentOpenText(NewFileName));
    }
    doc->SetUnsaved(false);
    DocumentModifiedStatus();
}

void clsDOCUMENTS::DocumentReOpenType(const QString &NewFileName, QWidget *form)
{
    DocumentWindow *doc = form ? AsDocumentWindow(form) : ActiveDocument();
    // A file that is gone, or no longer a file that can be read, would empty the document: it
    // keeps its text and its mark, and the user hears why.
    if (!doc || OpenRefused(NewFileName, kMessageReopenFailed))
        return;
    // A page goes back to its page editor first, view tab, View menu and title bar with it,
    // so the window shows the file it reloads whichever view was on show.
    QWidget *w = doc->Widget();
    if (doc->Tag() == "HTML" && w->metaObject()->indexOfMethod("ClickPageEditFORCE()") >= 0) {
        QMetaObject::invokeMethod(w, "ClickPageEditFORCE");
        // The page editor shown, what waits for it runs before the file goes in.
        (new frmPLSEWAIT(mainForm()))->exec();
    }
    doc->SetLoading(true);
    const bool ok = doc->FileLoad(NewFileName);
    doc->SetLoading(false);
    if (!ok)
        return;
    doc->SetUnsaved(false);
    DocumentModifiedStatus();
}

int clsDOCUMENTS::DocumentMultiSelectCount(const QString &text)
{
    const int n = text.count(QChar(0));
    return n ? n : 1;
}

QString clsDOCUMENTS::DocumentMultiSelectFile(const QString &text, int n)
{
    if (!text.contains(QChar(0)))
        return text;
    const QStringList parts = text.split(QChar(0));
    QString folder = parts.first();
    if (!folder.endsWith('/') && !folder.endsWith('\\'))
        folder += '/';
    return n >= 1 && n < parts.size() ? folder + parts[n] : folder;
}

// --- Saving ------------------------------------------------------------------------------

bool clsDOCUMENTS::WriteOverNotTextAllowed(DocumentWindow *doc, const QString &path)
{
    if (!doc->NotText() || path != doc->Caption())
        return true;
    return svc::clsSTATUS && svc::clsSTATUS->MessageBoxQuestionOpen(kQuestionNotText, path) == clsSTATUS::vbYes;
}

bool clsDOCUMENTS::Write(DocumentWindow *doc, const QString &path)
{
    QString error;
    if (doc->FileSave(path, &error))
        return true;
    // Nothing was written: the user hears of it and the document stays as it was.
    if (svc::clsSTATUS)
        svc::clsSTATUS->MessageBoxOpen(kMessageSaveFailed, path, error);
    return false;
}

void clsDOCUMENTS::AfterWrite(DocumentWindow *doc)
{
    doc->SetUnsaved(false);
    DocumentModifiedStatus();
    doc->SetLastModified(FileStamp(doc->Caption()));
}

bool clsDOCUMENTS::DocumentSaveExists()
{
    DocumentWindow *doc = ActiveDocument();
    if (!doc)
        return false;
    bool result = false;
    if (!fileExists(doc->Caption())) {
        result = DocumentSaveShow();
    } else if (doc->NotText() && !doc->Unsaved()) {
        // Nothing was changed: a file that is no text is not written over for nothing.
        result = true;
    } else if (!WriteOverNotTextAllowed(doc, doc->Caption())) {
        result = false;
    } else if ((result = Write(doc, doc->Caption()))) {
        if (tabs()->currentIndex() >= 0)
            tabs()->setTabToolTip(tabs()->currentIndex(), doc->Caption());
        AfterWrite(doc);
    }
    mainForm()->TABSCLOSESHOW();
    return result;
}

bool clsDOCUMENTS::DocumentSaveShow()
{
    DocumentWindow *doc = ActiveDocument();
    if (!doc)
        return false;
    blnDOCOPERATION = true;
    bool result = false;
    platform::CommonDialog &dlg = mainForm()->cdlDIALOG;
    dlg.DialogTitle = modTEXTLIB::strSAVEAS;
    dlg.InitDir = startFolder(modTEXTLIB::strCMDSAVEFOLDER);
    dlg.FileName.clear();
    dlg.FileNames.clear();
    dlg.Flags = platform::CommonDialog::cdlOFNExplorer | platform::CommonDialog::cdlOFNHideReadOnly
                | platform::CommonDialog::cdlOFNOverwritePrompt;
    if (doc->Tag() == "HTML")
        CMDialogFilterSaveWebOnly();
    else
        CMDialogFilterSAVETextOnly();
    dlg.FilterIndex = 1;
    centring(true);
    const bool chosen = dlg.ShowSave(mainForm());
    centring(false);
    if (chosen) {
        const QString path = dlg.FileName;
        settingSave(modTEXTLIB::strCMDSAVEFOLDER, folderOf(path));
        // Another window holds that file: writing it would overwrite that document's file
        // and leave two windows under one name.
        const bool elsewhere = path != doc->Caption() && DocumentTabs::Find(tabs(), path) >= 0;
        if (elsewhere) {
            if (svc::clsSTATUS)
                svc::clsSTATUS->MessageBoxOpen(kMessageFileOpen, path);
        } else if (WriteOverNotTextAllowed(doc, path) && Write(doc, path)) {
            result = true;
            RecentFilesListAdd(path);
            DocumentTabs::Rename(tabs(), doc->Caption(), path);
            if (tabs()->currentIndex() >= 0)
                tabs()->setTabToolTip(tabs()->currentIndex(), path);
            doc->SetCaption(path);
            AfterWrite(doc);
        }
    }
    blnDOCOPERATION = false;
    mainForm()->TABSCLOSESHOW();
    return result;
}

bool clsDOCUMENTS::DocumentSaveText(const QString &strtext, const QString &FileName, QString *error)
{
    DocumentText::Format format;
    format.lineEnd = DocumentText::DetectLineEnd(strtext);
    bool ok = false;
    // A page is read back by the charset it declares: it is written in that one.
    const QByteArray bytes = WorkingCopy::PageBytes(strtext, format, &ok);
    return ok && DocumentText::WriteFileAtomic(FileName, bytes, error);
}

// --- Recent files ------------------------------------------------------------------------

void clsDOCUMENTS::RecentMenuShow(MainWindow *main)
{
    MainWindow *m = main ? main : MainWindowIfLoaded();
    if (!m)
        return;
    for (int n = 0; n <= RecentFiles::kSlots; ++n)
        if (QAction *item = m->Item("mnuFILERECENT", n)) {
            item->setText(m_recent.captions().value(n));
            item->setVisible(n < RecentFiles::kSlots && m_recent.visible(n));
        }
}

void clsDOCUMENTS::RecentFilesListLoad(MainWindow *main)
{
    m_recent.Load();
    RecentMenuShow(main);
}

void clsDOCUMENTS::RecentFilesListSave()
{
    m_recent.Save();
    RecentMenuShow();
}

void clsDOCUMENTS::RecentFilesListClear()
{
    m_recent.Clear();
    RecentMenuShow();
}

void clsDOCUMENTS::RecentFilesListAdd(const QString &NewFileName)
{
    QString name = NewFileName;
    if (name.isEmpty() && MainWindowLoaded())
        name = mainForm()->cdlDIALOG.FileName;
    if (name.isEmpty())
        if (DocumentWindow *doc = ActiveDocument())
            name = doc->Caption();
    m_recent.Add(name);
    RecentFilesListSave();
}

void clsDOCUMENTS::RecentFilesListSelectFile(const QString &FileType)
{
    bool ok = false;
    const int slot = FileType.toInt(&ok);
    if (!ok || slot < 0 || slot >= RecentFiles::kSlots)
        return;
    blnDOCOPERATION = true;
    RecentFilesListLoad();
    bytTABCLICK = 98;
    const QString path = m_recent.path(slot);
    const int open = DocumentTabs::Find(tabs(), path);
    if (open >= 0) {
        blnDOCOPERATION = false;
        TabSelectSwitch(open);
        return;
    }
    if (fileExists(path)) {
        m_recent.MoveToTop(slot);
        const bool opened = DocumentOpenType(path);
        RecentFilesListSave();
        if (opened && extension(path) != "PRB")
            if (DocumentWindow *doc = ActiveDocument()) {
                doc->SetLastModified(FileStamp(path));
                doc->SetUnsaved(false);
                DocumentModifiedStatus();
            }
    } else {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(8, path);
        m_recent.Remove(slot);
        RecentFilesListSave();
    }
    blnDOCOPERATION = false;
}

// --- Dialog filters ----------------------------------------------------------------------

void clsDOCUMENTS::setFilter(const QString &filter) { mainForm()->cdlDIALOG.Filter = filter; }
void clsDOCUMENTS::CMDialogFilterInsertFiles()
{
    // PNG goes with JPEG in the picture entries; no entry is added, so the entry numbers the
    // callers choose stay.
    setFilter("All Documents and Pictures (*.bmp;*.jpg;*.png;*.gif;*.html;*.htm;*.txt;)|*.bmp;*.jpg;*.png;*.gif;*.html;*.htm;*.txt;|"
              "All Documents (*.html;*.htm;*.txt;*.prb)|*.html;*.htm;*.txt;*.prb|"
              "All Pictures (*.bmp;*.jpg;*.png;*.gif)|*.bmp;*.jpg;*.png;*.gif|HTML Documents (*.html;*.htm)|*.html;*.htm|"
              "Text Documents (*.txt)|*.txt|Du Divadud Adaz (*.prb)|*.prb|JPG Pictures (*.jpg)|*.jpg|"
              "GIF Pictures (*.gif)|*.gif|BMP Pictures (*.bmp)|*.bmp|All Files (*.*)|*.*");
}

void clsDOCUMENTS::CMDialogFilterOpenCSS() { setFilter("Cascade Style Sheets (*.css)|*.css|All Files (*.*)|*.*"); }

void clsDOCUMENTS::CMDialogFilterOpenDocument()
{
    setFilter("All Documents (*.html;*.htm;*.txt;*.xml;*.css;*.prb)|*.html;*.htm;*.txt;*.xml;*.css;*.prb|"
              "HTML Documents (*.html;*.htm)|*.html;*.htm|Text Documents (*.txt)|*.txt|XML Documents (*.xml)|*.xml|"
              "Cascade Style Sheets (*.css)|*.css|Du Divadud Adaz (*.prb)|*.prb|All Files (*.*)|*.*");
}

void clsDOCUMENTS::CMDialogFilterOpenMETAKeywordList() { setFilter("Keyword Lists (*.kwl)|*.kwl|All Files (*.*)|*.*"); }

void clsDOCUMENTS::CMDialogFilterOpenPictures()
{
    setFilter("All Pictures (*.bmp;*.jpg;*.png;*.gif)|*.bmp;*.jpg;*.png;*.gif|JPG Pictures (*.jpg)|*.jpg|"
              "PNG Pictures (*.png)|*.png|GIF Pictures (*.gif)|*.gif|BMP Pictures (*.bmp)|*.bmp|All Files (*.*)|*.*");
}

void clsDOCUMENTS::CMDialogFilterOpenWebOnly() { setFilter("HTML Documents (*.html;*.htm)|*.html;*.htm"); }

void clsDOCUMENTS::CMDialogFilterSaveCSS() { setFilter("Cascade Style Sheets (*.css)|*.css|All Files (*.*)|*.*"); }

void clsDOCUMENTS::CMDialogFilterSaveMETAKeywordList() { setFilter("Keyword Lists (*.kwl)|*.kwl"); }

void clsDOCUMENTS::CMDialogFilterSavePictures() { setFilter("BMP Pictures (*.bmp)|*.bmp"); }

void clsDOCUMENTS::CMDialogFilterSAVETextOnly()
{
    setFilter("Text Documents (*.txt)|*.txt|XML Documents (*.xml)|*.xml|Cascade Style Sheets (*.css)|*.css|All Files|*.*");
}

void clsDOCUMENTS::CMDialogFilterSaveWebOnly()
{
    setFilter("HTML Documents (*.html)|*.html|HTM Documents (*.htm)|*.htm|All Files|*.*");
}
