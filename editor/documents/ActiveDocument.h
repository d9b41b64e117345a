#pragma once
// The parts of the active document window that the document dialogs read and write by name,
// beside what the document service offers on every window (DocumentWindow):
//   property "strTABSEL"      page window: "Page Editor", "Source Editor" or "Page Preview"
//   property "strLASTEDITED"  page window: "SOURCEEDIT" while the source box holds newer text
//   child "srcTEXT"           the source box, property "text"
//   child "dhtmlEDITOR"       the page editing component
//   children "txtTEXTMAIN", "txtTEXTMAINWRAPPED"   a text window's two boxes
// The component reports a failed call by throwing; here a failed call is a false result.
#include <QString>

class DocumentWindow;
class QWidget;
namespace platform {
class DHTMLEditInterface;
}

namespace ActiveDocument {

// The document service's active window, nullptr when none is open; Form() is its widget.
DocumentWindow *Window();
QWidget *Form();

// True when the page window shows its source editor.
bool SourceViewShown(QWidget *form);
platform::DHTMLEditInterface *PageEditor(QWidget *form);

// Each is false when the window lacks the member or the call fails.
bool SourceText(QWidget *form, QString *text);
bool SetSourceText(QWidget *form, const QString &text);
bool PageEditorHTML(QWidget *form, QString *html);
bool PageEditorLoad(QWidget *form, const QString &path);
// A dialog's change written to the working copy at path: the page editor reloads it and the
// document is marked changed.
void PageEditorShowChange(QWidget *form, const QString &path);
// Pastes markup at the page editor's selection, through its object model's text range.
bool PageEditorPaste(QWidget *form, const QString &html);
// The box of a text window that bytWORDWRAP names: txtTEXTMAIN at 1, else txtTEXTMAINWRAPPED.
bool TextBoxText(QWidget *form, QString *text);
// The newest text of a window: a page's source box while it holds newer text than the page
// editor (or is shown), else the page editor's HTML; a text window's shown box.
bool NewestText(QWidget *form, QString *text);

// The working copy a page window reloads its page editor from: beside a saved document its
// path + ".tmpfl", else a new file in the temporary-files folder; "" when none can be made.
QString WorkingCopyPath(QWidget *form);

} // namespace ActiveDocument
