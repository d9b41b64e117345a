#pragma once
// What the document service needs of a document window, whatever its kind. The text window
// and the page window both implement it; the page window registers its maker with
// SetHtmlWindowFactory, and until one is registered a page opens in a text window.
//
// The rest of the program reaches the same members by name (properties "Caption", "Tag",
// "blnDOCUNSAVED", "blnDOCLOADING"; int QueryUnload(int)).
#include <QString>
#include <functional>

class QWidget;

class DocumentWindow
{
public:
    virtual ~DocumentWindow() = default;

    virtual QWidget *Widget() = 0;

    // The document's identity: its file's full path, or the untitled name.
    virtual QString Caption() const = 0;
    virtual void SetCaption(const QString &caption) = 0;
    // "HTML" or "TXT".
    virtual QString Tag() const = 0;
    virtual void SetTag(const QString &tag) = 0;

    virtual bool Unsaved() const = 0;
    virtual void SetUnsaved(bool unsaved) = 0;
    virtual void SetLoading(bool loading) = 0;

    // The file's last-modified stamp as the window keeps it for its file-change check.
    virtual QString LastModified() const = 0;
    virtual void SetLastModified(const QString &stamp) = 0;

    // Reads a file into the window; false, with the window as it was, when the file cannot be
    // read or the window cannot show it (a page its page editor cannot load).
    virtual bool FileLoad(const QString &path) = 0;
    // Called with the path FileLoad will get, or an empty one for a new document, as soon as
    // the window is made and before it is placed: a window whose view loads on its own may
    // start on the file, or on its empty page, meanwhile.
    virtual void FileLoadBegin(const QString &) {}
    // Writes the document to a path; false with the reason when nothing was written (the old
    // file is then whole).
    virtual bool FileSave(const QString &path, QString *error) = 0;
    // The file read holds bytes that are no text in the encoding it was read in (or that the
    // window cannot hold as they are): written from its text, it may change.
    virtual bool NotText() const { return false; }

    // The close question; true when the window may close.
    virtual bool CloseAllowed() = 0;

    // The window has come to the front of the document area, by whatever way: its states go
    // to the main window's menus, bars and status bar. back: it was in front already and the
    // program itself comes back to the front.
    virtual void Activated(bool back) { (void)back; }
    // Another window has come to the front, or the program has gone to the back.
    virtual void Deactivated() {}
};

// The maker of page windows; empty until the page window registers one.
using DocumentWindowFactory = std::function<DocumentWindow *()>;
void SetHtmlWindowFactory(DocumentWindowFactory factory);
DocumentWindowFactory HtmlWindowFactory();

// The document window behind a widget, or nullptr.
DocumentWindow *AsDocumentWindow(QWidget *w);
