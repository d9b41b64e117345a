#pragma once
// The document service: creating document windows with their tabs, opening files by their
// extension, saving, reverting and closing documents, the modified indicator, the dialog
// filters and the recent-files list.
//
// Files are read and written only through DocumentText: a document keeps its encoding and
// line ends, a NUL byte never cuts it, and a write that fails leaves the old file whole and
// the document modified.
#include "documents/RecentFiles.h"
#include "status/MessageCatalogue.h"

#include <QPointer>
#include <QString>
#include <QVector>

class DocumentWindow;
class QWidget;
class MainWindow;

class clsDOCUMENTS
{
public:
    virtual ~clsDOCUMENTS() = default;

    // --- Windows and tabs
    static constexpr int kSlots = 256;
    // Every document window of the run by kind and slot; slot 0 is never used and a slot is
    // never reused.
    QVector<QPointer<QWidget>> frmHTMLDOCS = QVector<QPointer<QWidget>>(kSlots + 1);
    QVector<QPointer<QWidget>> frmTXTDOCS = QVector<QPointer<QWidget>>(kSlots + 1);
    long lngHTMLDOCCOUNT = 0;
    long lngTXTDOCCOUNT = 0;

    // A new untitled HTML document window, "HTML Document " + its number, with its tab, left
    // as the active window. Until a page window is registered the page is a text window.
    // When the run has made all the windows of its kind it may (kSlots), the user is told and
    // nullptr comes back: no window is made and no other window or tab changes.
    virtual DocumentWindow *DocumentCreatehtml();
    // The same for a text document window, "Text Document " + its number.
    virtual DocumentWindow *DocumentCreateTXT();
    // The message that tells the user the run has made all the windows of a kind it may.
    static constexpr long kMessageWindowsUsedUp = 24;
    // The active document window, or nullptr.
    DocumentWindow *ActiveDocument() const;
    // The window of a tab Tag ("HTML3", "TXT1"), or nullptr.
    QWidget *TagWindow(const QString &tag) const;
    // Brings a window to the front and selects its tab.
    void DocumentWindowFront(QWidget *form);
    // Removes the tab whose key is the caption; with no tab left, hides the tab band and
    // switches every document command off.
    void DocumentTabRemove(const QString &caption);
    // Asks the window's close question and closes it; false when the closing was cancelled.
    bool DocumentWindowClose(QWidget *form);
    // Closes a window whose close question has been answered: its tab goes with it.
    void DocumentWindowUnload(QWidget *form);
    // Preview In Browser: a page opens in the desktop's browser through the link allow-list,
    // from its file as last saved, or an untitled one from a new temporary file holding its
    // current text. A text document's file as last saved goes to the desktop's program for its
    // kind; an untitled one gets kMessageSaveBeforePreview. False when nothing was handed on.
    bool DocumentBrowserPreview();
    static constexpr long kMessageSaveBeforePreview = 30;
    // Closes every document window from the last tab to the first; stops at a cancel.
    bool DocumentCloseAll();
    // Closes every window but the selected tab's; a cancelled close keeps that window.
    void DocumentCloseAllOthers();
    // Saves every document from the last tab to the first, a cancelled Save As passed over;
    // then the first tab's window is in front.
    void DocumentSaveAll();

    // --- Modified indicator
    // Shows "Modified" or "Original" in status panel 4 and switches File > Save and the SAVE
    // button by the active document's modified mark.
    void DocumentModifiedStatus();

    // --- Opening
    // File > Open: the open dialog with multiple selection; an open file's tab is selected
    // instead of a second window.
    void DocumentOpenShow();
    // The files chosen in the open dialog, in its order: an open file's tab is selected
    // (when it is the last one) instead of a second window; each other file is opened and
    // put at the top of the recent files.
    void DocumentOpenFiles(const QStringList &files);
    // Opens one file in the window kind its upper-cased extension asks for; an open file's tab
    // is selected instead. Only a regular file within the size bound is opened: anything else
    // (a folder, a FIFO, a device, a missing file) gets message kMessageOpenFailed with the
    // reason, and nothing else changes. True when the file is open.
    virtual bool DocumentOpenType(const QString &NewFileName);
    // The whole file as text, "" when it cannot be read.
    QString DocumentOpenText(const QString &FileName);
    // "SOURCE" when the active page window shows its source view, else "HTML".
    QString OPENHTMLTYPE();
    // Opens a template as a new untitled document.
    void DocumentOpenTypeAsTemplate(const QString &NewFileName);
    // Reloads a window (the active one when none is given) from its file and marks it not
    // modified. A file that cannot be read leaves the text and the modified mark alone; the
    // user gets kMessageReopenFailed with the reason.
    void DocumentReOpenType(const QString &NewFileName, QWidget *form = nullptr);
    // The files of a common-dialog file-name text: NUL-separated folder and names, or one path.
    static int DocumentMultiSelectCount(const QString &text);
    static QString DocumentMultiSelectFile(const QString &text, int n);

    // --- Saving
    // File > Save: writes the active document to its file, or asks for a name. False when
    // nothing was written (Save As cancelled, the write failed and the user was told, or the
    // user chose not to write text over a file that is no text).
    bool DocumentSaveExists();
    // File > Save As: asks for a name, writes there and renames the window and its tab.
    virtual bool DocumentSaveShow();
    // Writes a text to a file, adding a missing final line end: a page in the charset it
    // declares, anything else as UTF-8; false, with the system's reason in *error, when it could
    // not be written (the old file stays whole).
    bool DocumentSaveText(const QString &strtext, const QString &FileName, QString *error = nullptr);
    // The catalogue messages shown when a document cannot be written, opened or reopened; the
    // system's reason goes with them.
    static constexpr long kMessageSaveFailed = 10;
    static constexpr long kMessageOpenFailed = 8;
    static constexpr long kMessageReopenFailed = 19;
    // The message that refuses Save As onto the file of another open document.
    static constexpr long kMessageFileOpen = MessageCatalogue::FileOpenElsewhereMessage;
    // A file whose bytes are no text: the warning when it opens, the question before its text
    // is written over it. A document of such a file that was not changed is not written.
    static constexpr long kMessageNotText = MessageCatalogue::NotTextFileMessage;
    static constexpr long kQuestionNotText = MessageCatalogue::NotTextSaveQuestion;
    // A save in place of the file that a crash broke off left its earlier content: asked at the
    // file's next open.
    static constexpr long kQuestionInterruptedSave = MessageCatalogue::InterruptedSaveQuestion;

    // --- Recent files (the File > Open submenu's items are its view)
    virtual void RecentFilesListAdd(const QString &NewFileName);
    void RecentFilesListClear();
    // Fills the menu from the store; a main window that is still being built is named, as
    // the program's accessor does not know it yet.
    void RecentFilesListLoad(MainWindow *main = nullptr);
    void RecentFilesListSave();
    void RecentFilesListSelectFile(const QString &FileType);
    const RecentFiles &RecentList() const { return m_recent; }

    // The file's last-modified stamp as text; "" when there is no such file.
    static QString FileStamp(const QString &path);

    // The file-type lists of the program-wide common dialog: each sets its Filter.
    void CMDialogFilterInsertFiles();
    void CMDialogFilterOpenCSS();
    void CMDialogFilterOpenDocument();
    void CMDialogFilterOpenMETAKeywordList();
    void CMDialogFilterOpenPictures();
    void CMDialogFilterOpenWebOnly();
    void CMDialogFilterSaveCSS();
    void CMDialogFilterSaveMETAKeywordList();
    void CMDialogFilterSavePictures();
    void CMDialogFilterSAVETextOnly();
    void CMDialogFilterSaveWebOnly();

private:
    void setFilter(const QString &filter);
    // A file named is handed to the new window to start on before the window is placed.
    DocumentWindow *Create(bool html, const QString &file = QString());
    DocumentWindow *OpenText(const QString &path);
    // True, after telling the user (message and reason), when path is no file that can be opened.
    bool OpenRefused(const QString &path, long message);
    // Offers back the earlier content that saves of the file which did not end left; the user
    // chooses the version the file keeps, and the other one is kept as well.
    void InterruptedSavesOffer(const QString &path);
    bool Write(DocumentWindow *doc, const QString &path);
    // True unless the document's file is no text, path is that file and the user says No.
    bool WriteOverNotTextAllowed(DocumentWindow *doc, const QString &path);
    void AfterWrite(DocumentWindow *doc);
    void RecentMenuShow(MainWindow *main = nullptr);
    void TabSelectSwitch(int index);

    RecentFiles m_recent;
};
