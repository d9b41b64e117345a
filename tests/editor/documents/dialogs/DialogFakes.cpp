/*
 * Gives dialog tests a main window with recording services and page windows over a fake editor.
 * DialogServices puts its recorders into the svc globals for as long as it lives and puts the
 * former ones back at the end. NewPage and NewText open documents through the recorder and return
 * the window that is then active. ChooseFile and CancelDialog make callbacks that answer an open
 * dialog.
 */
#include "DialogFakes.h"

#include "controls/buttons/htmlcol/HTMLCol.h"
#include "docwindows/frmDOCTXT.h"
#include "documents/DocumentText.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "platform/dhtmledit/FakeDHTMLEdit.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/modGLOBALS.h"
#include "startup/modTEXTLIB.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabBar>
#include <QVBoxLayout>

TestPageWindow::TestPageWindow()
{
    editor = new platform::FakeDHTMLEdit(this);
    editor->setObjectName("dhtmlEDITOR");
    source = new HTMLCol(this);
    source->setObjectName("srcTEXT");
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(editor);
    lay->addWidget(source);
}

QStringList TestPageWindow::loaded() const
{
    QStringList paths;
    for (const QString &call : editor->calls)
        if (call.startsWith("LoadDocument("))
            paths << call.mid(13).chopped(1);
    return paths;
}

// Only a ComponentError counts as a failed load; any other exception goes on to the caller.
bool TestPageWindow::FileLoad(const QString &path)
{
    try {
        editor->LoadDocument(path);
        return true;
    } catch (const platform::ComponentError &) {
        return false;
    }
}

bool TestPageWindow::FileSave(const QString &path, QString *error)
{
    // Any other value of strTABSEL saves the editor's html.
    const QString text = strTABSEL == "Source Editor" ? source->text() : editor->html;
    return DocumentText::WriteFileAtomic(path, text.toUtf8(), error);
}

DialogServices::DialogServices()
{
    modTEXTLIB::TextLibraryLoad();
    // Must come before the two pointers are saved, so that the services put back later are the
    // ones in place after this call.
    svc::CreateAll();
    m_oldStatus = svc::clsSTATUS;
    m_oldDocuments = svc::clsDOCUMENTS;
    status = new RecordingStatus;
    documents = new RecordingDocuments;
    svc::clsSTATUS = status;
    svc::clsDOCUMENTS = documents;
    SetHtmlWindowFactory([]() -> DocumentWindow * { return new TestPageWindow; });
    bytWORDWRAP = 2;
    Form<mdiPRGMAIN>()->show();
    documents->RecentFilesListClear();
    templates = modTEXTLIB::strTEMPLATESFOLDER;
    // Each instance starts with an empty templates folder; all that was in it is deleted,
    // subfolders included.
    QDir(templates).removeRecursively();
    QDir().mkpath(templates);
}

// The windows go first, while the recorders still exist. The former services are put back before
// the recorders are deleted, so the globals never point to a deleted object.
DialogServices::~DialogServices()
{
    mdiPRGMAIN *main = Form<mdiPRGMAIN>();
    for (QWidget *w : main->DocumentWindows())
        delete w->parentWidget();
    while (main->tabDOCUMENTS->count())
        main->tabDOCUMENTS->removeTab(0);
    SetHtmlWindowFactory(nullptr);
    svc::clsSTATUS = m_oldStatus;
    svc::clsDOCUMENTS = m_oldDocuments;
    delete status;
    delete documents;
}

TestPageWindow *DialogServices::NewPage()
{
    documents->DocumentCreatehtml();
    // Gives nullptr when the active window is of another class.
    return dynamic_cast<TestPageWindow *>(Form<mdiPRGMAIN>()->ActiveForm());
}

frmDOCTXT *DialogServices::NewText()
{
    documents->DocumentCreateTXT();
    return dynamic_cast<frmDOCTXT *>(Form<mdiPRGMAIN>()->ActiveForm());
}

QList<QWidget *> DialogServices::Windows() const { return Form<mdiPRGMAIN>()->DocumentWindows(); }

// A position outside the list gives nullptr.
TestPageWindow *DialogServices::Page(int i) const { return dynamic_cast<TestPageWindow *>(Windows().value(i)); }

std::function<void(QWidget *)> ChooseFile(const QString &path)
{
    // The path is captured by value, so the callback may outlive the argument.
    return [path](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        if (!d)
            return;
        // selectFile leaves the name box alone while it has the focus; type into it instead.
        const QFileInfo target(path);
        // Only the file name is typed below, so the folder has to be set first.
        d->setDirectory(target.absolutePath());
        if (auto *name = d->findChild<QLineEdit *>("fileNameEdit"))
            name->setText(target.fileName());
        else
            d->selectFile(path);
        // Called by name because accept is protected in QFileDialog.
        QMetaObject::invokeMethod(d, "accept");
    };
}

std::function<void(QWidget *)> CancelDialog()
{
    return [](QWidget *w) {
        if (auto *d = qobject_cast<QDialog *>(w))
            d->reject();
    };
}
