#pragma once
// The active document window as the document dialogs reach it: by member name, the way every
// subsystem reaches the main window's active form. Any widget that carries these serves:
//   property "Tag"            "HTML" for a page window, "TXT" for a text window
//   property "Caption"        its path once saved, else "HTML Document 3" (window title when absent)
//   property "blnDOCUNSAVED"  the modified flag
//   property "strTABSEL"      page window: "Page Editor", "Source Editor" or "Page Preview"
//   child "srcTEXT"           the source box, property "text"
//   child "dhtmlEDITOR"       the page editor, members DocumentHTML(), LoadDocument(QString) and
//                             pasteHTML(QString) (pastes at the selection) callable by name
//   children "txtTEXTMAIN", "txtTEXTMAINWRAPPED"   a text window's two boxes (plain text)
// Also the document operations the dialogs need beside the document service.
#include <QString>
#include <functional>

class QObject;
class QWidget;

namespace ActiveDocument {

// Where the active document window comes from; by default the main window's current document
// window. Returns the previous source.
using Provider = std::function<QWidget *()>;
Provider SetProvider(Provider provider);

// The active document window, or nullptr when none is open.
QWidget *Form();

QString Tag(QWidget *form);
QString Caption(QWidget *form);
void SetCaption(QWidget *form, const QString &caption);
void SetUnsaved(QWidget *form, bool unsaved);
// True when the page window shows its source editor.
bool SourceViewShown(QWidget *form);

// Each is false when the window lacks the member or the call fails.
bool SourceText(QWidget *form, QString *text);
bool SetSourceText(QWidget *form, const QString &text);
bool PageEditorHTML(QWidget *form, QString *html);
bool PageEditorLoad(QWidget *form, const QString &path);
bool PageEditorPaste(QWidget *form, const QString &html);
// The box of a text window that bytWORDWRAP names: txtTEXTMAIN at 1, else txtTEXTMAINWRAPPED.
bool TextBoxText(QWidget *form, QString *text);
bool SetTextBoxText(QWidget *form, const QString &text);
// The newest text of a window: a page's source box in the source view, else its page editor's
// HTML; a text window's shown box.
bool NewestText(QWidget *form, QString *text);

// Writes a document's text to a file: a page in the charset its META tag declares (UTF-8 when
// none), any other text in UTF-8; CR LF line ends and a final line end. The write is atomic.
bool DocumentSaveText(const QString &text, const QString &FileName);
// The working copy a page window reloads its page editor from: beside a saved document its
// path + ".tmpfl", else a new file in the temporary-files folder.
QString WorkingCopyPath(QWidget *form);

// Save As of a window: the common save dialog; when a file is chosen the newest text is written
// there, the path goes onto the recent-files list and becomes the window's caption, and the
// window is marked unmodified. False when the dialog was cancelled or the write failed.
bool DocumentSaveShow(QWidget *form);
// File > Open: the open dialog with several files allowed; each chosen file is opened and put
// onto the recent-files list.
void DocumentOpenShow();
// Opens a file as a new untitled document holding its content: a ".html" file in a new page
// window's page editor, any other file as the text of a new text window. False when nothing
// could be opened.
bool DocumentOpenTypeAsTemplate(const QString &NewFileName);
// Creates a new untitled text window and makes it active; set by the text document windows.
// Returns the previous creator.
using Creator = std::function<bool()>;
Creator SetTextDocumentCreator(Creator creator);
// Creates a new untitled text window through that creator; false when there is none.
bool DocumentCreateTXT();

} // namespace ActiveDocument
