#pragma once
// What the document dialogs act on in their tests: the real document service and main window,
// with page windows that hold the page editing component's recording stand-in, and a message
// catalogue that records instead of showing.
#include "documents/DocumentWindow.h"
#include "documents/clsDOCUMENTS.h"
#include "status/clsSTATUS.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class HTMLCol;
class frmDOCTXT;
namespace platform {
class FakeDHTMLEdit;
}

// A page window: the document service's window interface, the recording page editor as
// "dhtmlEDITOR" and a source box "srcTEXT"; the view and the newer editor by name.
class TestPageWindow : public QWidget, public DocumentWindow
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString Tag READ Tag WRITE SetTag)
    Q_PROPERTY(bool blnDOCUNSAVED MEMBER blnDOCUNSAVED)
    Q_PROPERTY(QString strTABSEL MEMBER strTABSEL)
    Q_PROPERTY(QString strLASTEDITED MEMBER strLASTEDITED)
public:
    TestPageWindow();
    platform::FakeDHTMLEdit *editor = nullptr;
    HTMLCol *source = nullptr;
    bool blnDOCUNSAVED = false;
    QString strTABSEL = "Page Editor";
    QString strLASTEDITED = "PAGEEDIT";

    // The main window's timer asks every second; the file never changes behind a test's back.
    Q_INVOKABLE void NewDocVersCheck() {}

    // The paths the page editor loaded, in order.
    QStringList loaded() const;

    QWidget *Widget() override { return this; }
    QString Caption() const override { return windowTitle(); }
    void SetCaption(const QString &caption) override { setWindowTitle(caption); }
    QString Tag() const override { return m_tag; }
    void SetTag(const QString &tag) override { m_tag = tag; }
    bool Unsaved() const override { return blnDOCUNSAVED; }
    void SetUnsaved(bool unsaved) override { blnDOCUNSAVED = unsaved; }
    void SetLoading(bool) override {}
    QString LastModified() const override { return m_stamp; }
    void SetLastModified(const QString &stamp) override { m_stamp = stamp; }
    bool FileLoad(const QString &path) override;
    // Writes the shown view's text as UTF-8.
    bool FileSave(const QString &path, QString *error) override;
    bool CloseAllowed() override { return true; }

private:
    QString m_tag = "HTML";
    QString m_stamp;
};

class RecordingStatus : public clsSTATUS
{
public:
    QList<long> messages;
    void MessageBoxOpen(long Number, const QString & = QString(), const QString & = QString()) override
    {
        messages << Number;
    }
    int MessageBoxQuestionOpen(long, const QString & = QString()) override { return vbNo; }
    void ItemStatusEnabled(const QString &) override {}
    void StatusBarText(const QString &) override {}
};

// The real document service; it also notes every file it was asked to open.
class RecordingDocuments : public clsDOCUMENTS
{
public:
    QStringList opened;
    // Runs after each Save As that wrote its file.
    std::function<void()> afterSaveAs;
    bool DocumentSaveShow() override
    {
        const bool saved = clsDOCUMENTS::DocumentSaveShow();
        if (saved && afterSaveAs)
            afterSaveAs();
        return saved;
    }
    bool DocumentOpenType(const QString &NewFileName) override
    {
        opened << NewFileName;
        return clsDOCUMENTS::DocumentOpenType(NewFileName);
    }
};

// Answers for the program's common file dialog: choose a path, or cancel.
std::function<void(QWidget *)> ChooseFile(const QString &path);
std::function<void(QWidget *)> CancelDialog();

// Installs the recording services over a shown main window whose page windows are
// TestPageWindows; closes every document window and restores everything afterwards.
class DialogServices
{
public:
    DialogServices();
    ~DialogServices();
    RecordingStatus *status = nullptr;
    RecordingDocuments *documents = nullptr;
    QString templates;  // the program folder's Templates folder, emptied

    // A new untitled page or text window, made by the document service and left active.
    TestPageWindow *NewPage();
    frmDOCTXT *NewText();
    // The document windows of the main window, in the order they were made.
    QList<QWidget *> Windows() const;
    TestPageWindow *Page(int i) const;

private:
    clsSTATUS *m_oldStatus;
    clsDOCUMENTS *m_oldDocuments;
};
