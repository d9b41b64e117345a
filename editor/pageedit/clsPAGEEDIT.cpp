/*
 * Carries out edit commands on the active document window. In a page window whose editor view is
 * checked, text and letter case changes go through the editor's DOM selection; otherwise they go
 * through the text cursor of the focused box that TextBox finds. The box commands share two flags:
 * UndoStepAfter leaves a step pending and the next UndoStepBefore closes it, so a change belongs
 * between the two, in the order before, change, after. Further methods show the selection's font
 * in the format bar and paint table colours. The rest builds link lists, in which
 * HTMLFilePathLocator makes absolute paths relative to the document.
 */
#include "clsPAGEEDIT.h"

#include "PageEditSupport.h"
#include "clsDOCEDIT.h"
#include "FormatDialogRules.h"
#include "TextCase.h"
#include "frmHYPERLNK.h"

#include "controls/buttons/htmlcol/HTMLCol.h"
#include "docwindows/CaretStatus.h"
#include "documents/DocumentTabs.h"
#include "mainwindow/KeyedToolBar.h"
#include "mainwindow/MainWindow.h"
#include "platform/shell/PasteGuard.h"
#include "platform/dhtmledit/ComponentStep.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "platform/dhtmledit/HtmlForms.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsOBJECTS.h"
#include "startup/modGLOBALS.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTabBar>

using namespace PageEditSupport;
using platform::DHTMLEditInterface;
using platform::DomObject;
using platform::step;

namespace {

DHTMLEditInterface *editorOf(QWidget *form)
{
    // The editor is looked up by its object name; a null form, or a window without such a child,
    // gives nullptr, which the callers test for.
    return form ? qobject_cast<DHTMLEditInterface *>(form->findChild<QObject *>(QStringLiteral("dhtmlEDITOR"))) : nullptr;
}

QString captionOf(QWidget *form) { return form ? form->windowTitle() : QString(); }

void buttonValue(KeyedToolBar *bar, const char *key, bool pressed)
{
    if (bar)
        KeyedToolBar::SetValue(bar->Button(QString::fromLatin1(key)), pressed ? 1 : 0);
}

// The selected text of a page editor range; an object selection has none and cannot take text.
bool rangeHoldsSomething(const DomObject &range)
{
    QString html;
    // A range whose markup cannot be read counts as empty, just like a caret.
    return step([&] { html = range.htmlText(); }) && !html.isEmpty();
}

bool lineBreak(clsPAGEEDIT *self, const char *tag) { return self->HTMLInsert(QString::fromLatin1(tag)); }

} // namespace

// --- Text insertion --------------------------------------------------------------------------

bool clsPAGEEDIT::TextString(const QString &WebString)
{
    QWidget *form = clsDOCEDIT::ActiveForm();
    bool changed = false;
    // Only the checked page editor view takes this branch. Under the preview or the source view
    // the text goes to the focused box, if there is one.
    if (form && IsPage(form) && Checked("mnuVIEWPAGEEDITOR")) {
        if (DHTMLEditInterface *e = editorOf(form)) {
            // pasteHTML reads its argument as markup, so plain text has to be converted first.
            const QString html = platform::dhtml::plainTextToHtml(WebString);
            DomObject selection, range;
            if (step([&] {
                    selection = e->DOM().selection();
                    range = selection.createRange();
                })) {
                // Asked before the paste, because afterwards the old content is gone. It decides
                // the result for an empty string: pasted over a selection it counts as a change,
                // at a bare caret it does not.
                const bool replaces = rangeHoldsSomething(range);
                bool pasted = step([&] { range.pasteHTML(html); });
                // A selected picture or table takes no text: the text goes in its place.
                if (!pasted)
                    pasted = step([&] {
                        selection.Clear();
                        // A new range is needed here: the one made earlier belongs to the object
                        // selection that has just been cleared.
                        selection.createRange().pasteHTML(html);
                    });
                changed = pasted && (replaces || !WebString.isEmpty());
            }
        }
        // Recorded also when the editor was missing or refused the text; only the return value
        // tells whether something changed.
        LastEdited(form, "PAGEEDIT");
        if (MainWindow *m = Main())
            m->HTMLDirtycheck();
    } else if (QPlainTextEdit *box = TextBox(form)) {
        UndoStepBefore(form);
        QTextCursor c = box->textCursor();
        changed = c.hasSelection() || !WebString.isEmpty();
        c.insertText(WebString);
        box->setTextCursor(c);
        LastEdited(form, "SOURCEEDIT");
        UndoStepAfter();
    }
    // Every run marks the document, also when nothing went in.
    if (form)
        MarkModified(form);
    else
        ModifiedStatus();
    // True only when text went in or a selection was replaced. The document is marked either way,
    // so the two must not be taken for the same thing.
    return changed;
}

bool clsPAGEEDIT::HTMLInsert(const QString &html)
{
    // Unlike TextString this goes by which side holds the newest text and not by the menu check,
    // so it also reaches an editor hidden behind the preview.
    QWidget *form = clsDOCEDIT::ActiveForm();
    DHTMLEditInterface *e = editorOf(form);
    if (!e || !clsDOCEDIT::PageEditorNewest())
        return false;
    DomObject selection;
    if (!step([&] { selection = e->DOM().selection(); }))
        return false;
    // What it replaces comes back with one undo.
    platform::EditStep undoStep(e);
    // The result is ignored on purpose of the flow: with a bare caret there may be nothing to
    // clear, and the insertion goes on regardless.
    step([&] { selection.Clear(); });
    // The range is created after the clearing, so it stands at the emptied place and not around
    // the old selection.
    if (!step([&] { selection.createRange().pasteHTML(html); }))
        return false;
    LastEdited(form, "PAGEEDIT");
    return true;
}

void clsPAGEEDIT::HTMLLineBreak() { lineBreak(this, "<BR>"); }
void clsPAGEEDIT::HTMLLineBreakCA() { lineBreak(this, "<br clear=\"all\">"); }
void clsPAGEEDIT::HTMLLineBreakCL() { lineBreak(this, "<br clear=\"left\">"); }
void clsPAGEEDIT::HTMLLineBreakCR() { lineBreak(this, "<br clear=\"right\">"); }

// --- Letter case -------------------------------------------------------------------------------

namespace {
bool askWholeDocument()
{
    // Without the status service the answer counts as No, so the whole document is never converted
    // unasked.
    return svc::clsSTATUS && svc::clsSTATUS->MessageBoxQuestionOpen(9) == clsSTATUS::vbYes;
}
} // namespace

// Converts the selection, in the page editor or in the focused box. Only the sentence kind may go
// on to the whole document when nothing is selected, and only after the user agrees. In each path
// the text is written back only when the conversion altered it, so a run without effect does not
// count as an edit.
void clsPAGEEDIT::TextCaseChange(TextCase::Kind kind)
{
    QWidget *form = clsDOCEDIT::ActiveForm();
    if (!form)
        return;
    const bool sentence = kind == TextCase::Kind::Sentence;
    if (IsPage(form) && Checked("mnuVIEWPAGEEDITOR")) {
        DHTMLEditInterface *e = editorOf(form);
        DomObject range;
        QString text;
        // An object selection (a picture, a table) has no text to change.
        if (!e || !step([&] {
                range = e->DOM().selection().createRange();
                text = range.caseText();
            }))
            return;
        // Moves the range from the empty selection to the whole body; the conversion below then
        // works on whichever range is current.
        if (text.isEmpty() && sentence && askWholeDocument())
            step([&] {
                range = e->DOM().body().createTextRange();
                text = range.caseText();
            });
        const QString converted = TextCase::ConvertInPlace(kind, text);
        // The text is converted in place through the range and not pasted as HTML, and the edit is
        // recorded only when the write succeeds.
        if (converted != text && step([&] { range.setCaseText(converted); })) {
            LastEdited(form, "PAGEEDIT");
            if (MainWindow *m = Main())
                m->HTMLDirtycheck();
        }
        if (sentence)
            UndoStepAfter();
        return;
    }
    QPlainTextEdit *box = TextBox(form);
    if (!box)
        return;
    UndoStepBefore(form);
    QTextCursor c = box->textCursor();
    if (c.hasSelection()) {
        // Qt separates the paragraphs of a selection with U+2029; newlines are put in so that the
        // converter and the comparison see ordinary text.
        const QString selected = c.selectedText().replace(QChar(0x2029), QLatin1Char('\n'));
        // A page's source keeps its markup here too: a link's address must not change case.
        const int from = c.selectionStart(), to = c.selectionEnd();
        // For a page's source the converter gets the whole text, since a selection alone does not
        // show whether it begins inside a tag. The same range is then cut out of the result, which
        // relies on the conversion keeping the text's length.
        const QString converted = sentence && IsPage(form)
                                      ? TextCase::SourceSentence(BoxText(box), from, to).mid(from, to - from)
                                      : TextCase::Convert(kind, selected);
        if (converted != selected) {
            // insertText leaves the caret behind the new text without a selection, so the
            // selection is rebuilt from its start. With start 10 and 5 characters it runs from 10
            // to 15, and another case command can follow at once.
            const int start = c.selectionStart();
            c.insertText(converted);
            c.setPosition(start);
            c.setPosition(start + int(converted.size()), QTextCursor::KeepAnchor);
            box->setTextCursor(c);
        }
    } else if (sentence && askWholeDocument()) {
        const QString whole = BoxText(box);
        // In a page's source only the text between the tags is the document's text.
        const QString converted = IsPage(form) ? TextCase::SourceSentence(whole) : TextCase::Convert(kind, whole);
        if (converted != whole) {
            // Read before the whole document is selected, because select moves the cursor's
            // position.
            const int caret = c.position();
            c.select(QTextCursor::Document);
            c.insertText(converted);
            // Limited to the new length, since Qt refuses a position beyond the end of the
            // document.
            c.setPosition(qMin(caret, int(converted.size())));
            box->setTextCursor(c);
        }
    }
    UndoStepAfter();
}

// --- Text-box commands -------------------------------------------------------------------------

void clsPAGEEDIT::UndoStepBefore(QWidget *form)
{
    // With no step pending there is nothing to close, so a first command passes straight through.
    if (!blnUNDOPENDING)
        return;
    // Both flags are cleared before the window is called, so a handler that comes back here finds
    // nothing pending and returns. The window's method is called by name, which spares this code
    // from knowing its class.
    blnUNDOGROUP = false;
    blnUNDOPENDING = false;
    if (form)
        QMetaObject::invokeMethod(form, "EditUndoNewEvent");
}

// Only notes that a step is due; the window hears of it at the next UndoStepBefore.
void clsPAGEEDIT::UndoStepAfter() { blnUNDOPENDING = true; }

QString clsPAGEEDIT::BoxText(const QPlainTextEdit *box)
{
    // The raw text keeps no-break spaces, which toPlainText would turn into ordinary blanks. One
    // character replaces one, so offsets in the result equal cursor positions, as TextCaseChange
    // needs for its range.
    QString t = box->document()->toRawText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return t;
}

QPlainTextEdit *clsPAGEEDIT::TextBox(QWidget *form)
{
    if (!form)
        return nullptr;
    // The window publishes its focused control as a property. An HTMLCol is a wrapper, so its
    // inner box is returned; a control of another kind, or none, gives nullptr.
    QObject *control = form->property("ActiveControl").value<QObject *>();
    if (auto *source = qobject_cast<HTMLCol *>(control))
        return source->box();
    return qobject_cast<QPlainTextEdit *>(control);
}

namespace {
// A text-box command between the two halves of the undo step, on the active window's box.
void boxCommand(void (QPlainTextEdit::*command)())
{
    QWidget *form = clsDOCEDIT::ActiveForm();
    QPlainTextEdit *box = clsPAGEEDIT::TextBox(form);
    // Tested before the undo flags are touched: without a text box the pending step stays as it
    // was.
    if (!box)
        return;
    clsPAGEEDIT::UndoStepBefore(form);
    (box->*command)();
    clsPAGEEDIT::UndoStepAfter();
}
} // namespace

// Copy changes no text but closes the run of edits before it all the same.
void clsPAGEEDIT::EditCopy() { boxCommand(&QPlainTextEdit::copy); }
void clsPAGEEDIT::EditCut() { boxCommand(&QPlainTextEdit::cut); }
void clsPAGEEDIT::EditPaste()
{
    // When HasData says no, the box command is skipped altogether, so a paste without effect does
    // not close the run of edits either.
    if (platform::pasteguard::HasData())
        boxCommand(&QPlainTextEdit::paste);
}

void clsPAGEEDIT::EditDelete()
{
    QWidget *form = clsDOCEDIT::ActiveForm();
    QPlainTextEdit *box = TextBox(form);
    if (!box)
        return;
    UndoStepBefore(form);
    // The Delete key, so the box and its window treat it as the user's key.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
    // sendEvent delivers at once and takes no ownership, so the events can live on the stack and
    // the deletion is done before the step is marked as pending.
    QApplication::sendEvent(box, &press);
    QApplication::sendEvent(box, &release);
    UndoStepAfter();
}

void clsPAGEEDIT::EditSelectAll()
{
    QPlainTextEdit *box = TextBox(clsDOCEDIT::ActiveForm());
    if (!box)
        return;
    box->selectAll();
    CaretStatus::TextSelectLineNumber(box);
    // Both numbers count a line break as one character: the lines "ab" and "c" give 4 for the text
    // and 4 for the selection.
    const int length = int(box->toPlainText().size());
    CaretStatus::TextSelectStatus(length, int(box->textCursor().selectedText().size()));
}

void clsPAGEEDIT::EditSelectNone()
{
    QPlainTextEdit *box = TextBox(clsDOCEDIT::ActiveForm());
    if (!box)
        return;
    QTextCursor c = box->textCursor();
    // Moving the cursor without keeping the anchor drops the selection and leaves the caret at its
    // start; without a selection the caret does not move.
    c.setPosition(c.selectionStart());
    box->setTextCursor(c);
    CaretStatus::TextSelectStatus(int(box->toPlainText().size()), 0);
}

// --- Format state ------------------------------------------------------------------------------

namespace {

// Selects the entry of that text, letter case aside; false when the box does not list it (the
// box then stays as it is).
bool comboShow(QComboBox *box, const QString &text)
{
    if (!box)
        return false;
    // When the text is already shown there is no index change and so no signal. An editable box
    // may show text that is not in its list, and that also counts as success.
    if (box->currentText() == text)
        return true;
    const int i = box->findText(text, Qt::MatchFixedString);
    if (i >= 0)
        box->setCurrentIndex(i);
    return i >= 0;
}

} // namespace

// Shows the font and size of the page editor's selection in the format bar's two boxes.
// blnFONTCOMBOSET must stay set for as long as the boxes are being changed, or the display would
// be applied as if the user had chosen it.
void clsPAGEEDIT::FontSizeDocTypeSetup()
{
    QWidget *form = clsDOCEDIT::ActiveForm();
    MainWindow *m = Main();
    DHTMLEditInterface *e = editorOf(form);
    if (!IsPage(form) || !m || !e)
        return;
    // The boxes' own handlers must not send what is shown back to the editor.
    const bool wasSetting = blnFONTCOMBOSET;
    blnFONTCOMBOSET = true;
    QVariant size, name;
    // Size and name are asked for in separate steps, so when one is refused the other can still be
    // shown.
    step([&] { size = e->ExecCommand(platform::DECMD_GETFONTSIZE, platform::OLECMDEXECOPT_DONTPROMPTUSER); });
    step([&] { name = e->ExecCommand(platform::DECMD_GETFONTNAME, platform::OLECMDEXECOPT_DODEFAULT); });
    if (name.isValid() && !name.isNull()) {
        const QString n = name.toString();
        // A face the list lacks leaves the box as it is.
        if (n != m->cboFONTNAME->currentText())
            comboShow(m->cboFONTNAME, n == QLatin1String("Helvetica") ? QStringLiteral("Arial") : n);
    }
    // An invalid or null size is passed on as an empty string, and FontSizeEntry decides what the
    // box shows for it.
    comboShow(m->cboFONTSIZE, FormatDialogRules::FontSizeEntry(size.isValid() && !size.isNull() ? size.toString() : QString()));
    // The former value is restored instead of false, so a caller that had already set the flag
    // keeps it set.
    blnFONTCOMBOSET = wasSetting;
}

void clsPAGEEDIT::FormatCheck()
{
    QWidget *form = clsDOCEDIT::ActiveForm();
    MainWindow *m = Main();
    if (!form || !m)
        return;
    QObject *control = form->property("ActiveControl").value<QObject *>();
    const QString tag = control ? control->property("Tag").toString() : QString();
    buttonValue(m->tlbFORMAT, "ALIGNLEFT", true);
    buttonValue(m->tlbFORMAT, "ALIGNCENTER", false);
    buttonValue(m->tlbFORMAT, "ALIGNRIGHT", false);
    // The tag is rewritten as a plain whole number: " 3 " becomes "3", while an empty or
    // non-numeric tag becomes "0".
    if (control)
        control->setProperty("Tag", QString::number(tag.trimmed().toInt()));
    ModifiedStatus();
}

void clsPAGEEDIT::FormatIndentDecrease()
{
    UndoStepBefore(clsDOCEDIT::ActiveForm());
    UndoStepAfter();
}

bool clsPAGEEDIT::FormatPaletteApply(const DomObject &table, const TablePaint &choice)
{
    // The order is shared with the paint and colour arrays of TablePaint and with the two name
    // lists in FormatPalette: background, border, light border, dark border. An entry moved in one
    // must move in all of them.
    static const char *const properties[4] = {"bgColor", "borderColor", "borderColorLight", "borderColorDark"};
    // The colours of one click come back with one undo.
    platform::EditStep undoStep(table.owner());
    bool changed = false;
    for (int i = 0; i < 4; ++i) {
        if (!choice.paint[i])
            continue;
        const QString name = QString::fromLatin1(properties[i]);
        // Without apply the wanted value is empty, which removes the colour. With it, the value
        // 255, red in the low byte, becomes "#FF0000".
        const QString wanted = choice.apply ? clsDOCEDIT::ColourHtml(choice.colour[i]) : QString();
        QString now;
        step([&] { now = table.get(name).toString(); });
        // An equal colour is not written again, whatever the case of its hex digits, so "#ff0000"
        // matches "#FF0000" and the result stays false if nothing else differs.
        if (now.compare(wanted, Qt::CaseInsensitive) == 0)
            continue;
        if (step([&] { table.put(name, wanted); }))
            changed = true;
    }
    return changed;
}

namespace {
// A control's ticked or selected state, as check boxes and options report it.
bool ticked(QObject *o)
{
    if (!o)
        return false;
    const QVariant v = o->property("Value");
    // Both conversions are needed: the number -1 is ticked through toInt, while the text "true"
    // gives 0 there and is ticked only through toBool.
    if (v.isValid())
        return v.toInt() != 0 || v.toBool();
    return o->property("checked").toBool();
}
} // namespace

void clsPAGEEDIT::FormatPalette(const DomObject &htblPAGE)
{
    QWidget *paint = nullptr;
    // The dialog is found by its object name among the top-level windows, so this code needs no
    // access to its class. When it does not exist, the table and the modified mark are left alone.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmTBLPAINT"))
            paint = w;
    if (!paint)
        return;
    static const char *const boxes[4] = {"chkBACKCOLOR", "chkBORDERCOLOR", "chkBORDERHLIGHT", "chkBORDERSHADOW"};
    static const char *const swatches[4] = {"picBACKCOLOR", "picTEXTCOLOR", "picHIGHLIGHT", "picSHADOW"};
    TablePaint choice;
    for (int i = 0; i < 4; ++i) {
        choice.paint[i] = ticked(paint->findChild<QObject *>(QString::fromLatin1(boxes[i])));
        // The value is narrowed to 32 bits, so a colour with the high bit set turns negative:
        // 2147483663 becomes -2147483633.
        if (QObject *s = paint->findChild<QObject *>(QString::fromLatin1(swatches[i])))
            choice.colour[i] = qint32(s->property("BackColor").toLongLong());
    }
    choice.apply = ticked(paint->findChild<QObject *>(QStringLiteral("optAPPLYCOLOR")));
    FormatPaletteApply(htblPAGE, choice);
    // Every click on a table marks the document, also one that changed no colour.
    MarkModified(clsDOCEDIT::ActiveForm());
}

// --- Relative paths and link lists -------------------------------------------------------------

namespace {

// The folders of a cleaned absolute path, and its last part (the file's name).
QStringList folderParts(const QString &cleanAbsolute, QString *name)
{
    // "/site/img/x.png" splits into "", "site", "img" and "x.png": the folders are site and img,
    // the name is x.png. The root "/" gives no folders and an empty name.
    QStringList parts = cleanAbsolute.split(QLatin1Char('/'));
    parts.removeFirst(); // before the root "/"
    *name = parts.isEmpty() ? QString() : parts.takeLast();
    return parts;
}

QString slashes(QString path) { return path.replace(QLatin1Char('\\'), QLatin1Char('/')); }

} // namespace

// Makes a link from the document WEBLOCN to a file by dropping the folders both share, then
// climbing with "../" and descending by name. From /site/a/page.htm to /site/img/x.png one folder
// is shared, one has to be left and one entered, which gives "../img/x.png".
QString clsPAGEEDIT::HTMLFilePathLocator(const QString &WEBLOCN, const QString &strFILELOCATION)
{
    const QString file = slashes(strFILELOCATION);
    if (file.trimmed().isEmpty())
        return QString();
    const QString document = slashes(WEBLOCN);
    // Only two absolute paths can be compared. A file that is already relative, or a document not
    // yet saved under a path, gets the file back with forward slashes.
    if (!file.startsWith(QLatin1Char('/')) || !document.startsWith(QLatin1Char('/')))
        return file;
    // A trailing "/" names a folder: keep it on the link.
    const bool folder = file.endsWith(QLatin1Char('/')) && file.size() > 1;
    // Noted beforehand because cleanPath drops the trailing "/", after which the folder's own name
    // is treated as a file name.
    QString fileName, pageName;
    const QStringList target = folderParts(QDir::cleanPath(file), &fileName);
    const QStringList page = folderParts(QDir::cleanPath(document), &pageName);
    int common = 0;
    // Whole folder names are compared, case included, so /site/ab and /site/a share only site.
    while (common < target.size() && common < page.size() && target[common] == page[common])
        ++common;
    // Outside the page's folder, a file more than six folders below the folder both share is
    // linked by its full path.
    if (common < page.size() && target.size() - common > 6)
        return file;
    QString link;
    for (int up = common; up < page.size(); ++up)
        link += QLatin1String("../");
    for (int down = common; down < target.size(); ++down)
        link += target[down] + QLatin1Char('/');
    link += fileName;
    if (folder && !link.endsWith(QLatin1Char('/')))
        link += QLatin1Char('/');
    return link;
}

void clsPAGEEDIT::ComboUpdateActiveFiles(QComboBox *ComboName)
{
    MainWindow *m = Main();
    if (!ComboName)
        return;
    ComboName->hide();
    ComboName->clear();
    // The window's title serves as the document's path; without an active window it is empty and
    // the links stay absolute.
    const QString active = captionOf(clsDOCEDIT::ActiveForm());
    if (m && m->tabDOCUMENTS && svc::clsOBJECTS) {
        for (int i = 0; i < m->tabDOCUMENTS->count(); ++i) {
            const QString key = DocumentTabs::Key(m->tabDOCUMENTS, i);
            // A document without a file has nothing to link to.
            if (!QDir::isAbsolutePath(slashes(key)))
                continue;
            QString link = HTMLFilePathLocator(active, key);
            // The path may carry "&" as an HTML entity; the list holds the plain character.
            link.replace(QLatin1String("&amp;"), QLatin1String("&"));
            if (!link.isEmpty())
                svc::clsOBJECTS->ComboBoxAddUnique(ComboName, link);
        }
    }
    if (ComboName->count() > 0)
        ComboName->setCurrentIndex(0);
    ComboName->show();
}

void clsPAGEEDIT::HyperlinkListReset()
{
    QComboBox *list = Form<frmHYPERLNK>()->cboFILELISTLINK;
    list->hide();
    list->clear();
    list->show();
}

// Collects the href values of a markup text in order of appearance, duplicates included. Unlike
// clsHTMLTOOLS::HrefValues it allows blanks around "=", drops the quotes and turns "%20" into a
// blank: HREF = "my%20page.htm" gives my page.htm.
QStringList clsPAGEEDIT::LinkTargets(const QString &html)
{
    QStringList out;
    const qsizetype n = html.size();
    // These characters continue an attribute name, so the "href" at the end of data-href or
    // xlink:href is passed over.
    auto nameChar = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char(':'); };
    for (qsizetype at = html.indexOf(QLatin1String("href"), 0, Qt::CaseInsensitive); at >= 0;
         at = html.indexOf(QLatin1String("href"), at + 4, Qt::CaseInsensitive)) {
        // A whole attribute name, then "=" with blanks allowed around it.
        if (at > 0 && nameChar(html.at(at - 1)))
            continue;
        qsizetype p = at + 4;
        while (p < n && html.at(p).isSpace())
            ++p;
        if (p >= n || html.at(p) != QLatin1Char('='))
            continue;
        ++p;
        while (p < n && html.at(p).isSpace())
            ++p;
        if (p >= n)
            break;
        QString value;
        const QChar quote = html.at(p);
        if (quote == QLatin1Char('"') || quote == QLatin1Char('\'')) {
            const qsizetype close = html.indexOf(quote, p + 1);
            // A quote that is never closed, or closes more than 800 characters on, ends the whole
            // search and not just this value; what was found before is still returned.
            if (close < 0 || close - p > 800)
                break;
            value = html.mid(p + 1, close - p - 1);
        } else {
            qsizetype end = p;
            // An unquoted value ends at the first blank or ">", or with the text itself.
            while (end < n && !html.at(end).isSpace() && html.at(end) != QLatin1Char('>'))
                ++end;
            value = html.mid(p, end - p);
        }
        value.replace(QLatin1String("%20"), QLatin1String(" "));
        value = value.trimmed();
        if (!value.isEmpty())
            out << value;
    }
    return out;
}

void clsPAGEEDIT::HTMLDocumentFindLinks(QTextEdit *CurrentText, QComboBox *ComboName, const QString &FileName,
                                        bool ClearList)
{
    // LinkListFill gets the two parts that differ between the link lists: how values are found and
    // how a path is made relative. This list also turns the "&" entity into the plain character.
    LinkListFill(CurrentText, ComboName, FileName, ClearList, &clsPAGEEDIT::LinkTargets,
                 [](const QString &base, const QString &target) {
                     return HTMLFilePathLocator(base, target).replace(QLatin1String("&amp;"), QLatin1String("&"));
                 });
}

// Returns the text between the first Search, in any letter case, and the next "<": for "title>" in
// a page head that is the title. An empty result can mean no match, no "<" after it, or nothing in
// between.
QString clsPAGEEDIT::TextFind(const QString &WebString, const QString &Search)
{
    const qsizetype at = WebString.indexOf(Search, 0, Qt::CaseInsensitive);
    if (at < 0)
        return QString();
    const qsizetype from = at + Search.size();
    const qsizetype lt = WebString.indexOf(QLatin1Char('<'), from);
    return lt < 0 ? QString() : WebString.mid(from, lt - from);
}

QString clsPAGEEDIT::TextConvertPropercase(const QString &strtext)
{
    const QString path = QDir::cleanPath(slashes(strtext.trimmed()));
    // Only an existing folder given by its absolute path is looked up; for anything else the
    // result is empty.
    if (!path.startsWith(QLatin1Char('/')) || !QFileInfo(path).isDir())
        return QString();
    if (path == QLatin1String("/"))
        return path;
    // Each folder's name as its parent lists it: on a file system that ignores case the path
    // given may differ from the one stored.
    QString stored;
    for (const QString &part : path.mid(1).split(QLatin1Char('/'))) {
        // Each level is listed from the spelling built so far, starting at the root, and hidden
        // folders are included so that they can match too.
        const QStringList names = QDir(stored.isEmpty() ? QStringLiteral("/") : stored)
                                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QString name = part;
        // An exact match wins, so where Docs and docs both exist the one given is kept. If the
        // parent cannot be listed, the part also stays as given.
        if (!names.contains(part))
            for (const QString &n : names)
                if (n.compare(part, Qt::CaseInsensitive) == 0) {
                    name = n;
                    break;
                }
        stored += QLatin1Char('/') + name;
    }
    return stored;
}

