#include "CaretStatus.h"

#include "mainwindow/KeyedToolBar.h"
#include "mainwindow/MainWindow.h"
#include "pageedit/FindState.h"
#include "startup/Forms.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace CaretStatus {

int BlockRows(QTextDocument *doc, const QTextBlock &block)
{
    doc->documentLayout()->blockBoundingRect(block); // lays the block out when it is not yet
    return qMax(1, block.layout() ? block.layout()->lineCount() : 1);
}

int DisplayLine(QPlainTextEdit *box, int position, int *lineStart)
{
    QTextDocument *doc = box->document();
    position = qBound(0, position, qMax(0, doc->characterCount() - 1));
    const QTextBlock at = doc->findBlock(position);
    if (!at.isValid()) {
        *lineStart = 0;
        return 0;
    }
    if (box->lineWrapMode() == QPlainTextEdit::NoWrap) {
        *lineStart = at.position();
        return at.blockNumber();
    }
    int line = 0;
    for (QTextBlock b = doc->begin(); b.isValid() && b != at; b = b.next())
        line += BlockRows(doc, b);
    BlockRows(doc, at);
    const QTextLayout *layout = at.layout();
    const int row = layout ? qMax(0, layout->lineForTextPosition(position - at.position()).lineNumber()) : 0;
    const QTextLine l = layout ? layout->lineAt(row) : QTextLine();
    *lineStart = at.position() + (l.isValid() ? l.textStart() : 0);
    return line + row;
}

QString LineColumnText(QPlainTextEdit *box)
{
    const int caret = box->textCursor().selectionStart();
    int start = 0;
    const int line = DisplayLine(box, caret, &start);
    return QString("Line: %1, Column: %2").arg(line + 1).arg(caret + 1 - start);
}

void TextSelectLineNumber(QPlainTextEdit *box)
{
    MainWindow *m = MainWindowIfLoaded();
    if (!m || !m->ActiveForm() || !box)
        return;
    if (QLabel *panel = m->StatusPanel(2))
        panel->setText(LineColumnText(box));
}

// Runs inside key and caret handlers: it must not run the event loop, or the keys queued
// behind the current one are handled in the middle of it, out of order and into a selection
// the handler has made for a moment.
void TextSelectStatus(int length, int selection)
{
    MainWindow *m = MainWindowIfLoaded();
    if (!m)
        return;
    const bool text = length >= 1;
    const bool sel = text && selection >= 1;
    auto set = [m](const char *name, bool on) {
        if (QAction *a = m->Item(name))
            a->setEnabled(on);
    };
    set("mnuEDITCUT", sel);
    set("mnuEDITCOPY", sel);
    set("mnuEDITDELETE", sel);
    set("mnuEDITSELECTALL", text);
    set("mnuEDITFIND", text);
    set("mnuEDITREPLACE", text);
    // Find Next is on in every text once a search has run.
    set("mnuEDITFINDNEXT", text && blnFINDNEXTENABLED);
    set("mnuTOOLSSPELLING", text);
    if (!m->tlbSTANDARD)
        return;
    const std::pair<const char *, const char *> follow[] = {
        {"SPELLING", "mnuTOOLSSPELLING"}, {"CUT", "mnuEDITCUT"}, {"COPY", "mnuEDITCOPY"}, {"PASTE", "mnuEDITPASTE"},
        {"UNDO", "mnuEDITUNDO"}, {"REDO", "mnuEDITREDO"}, {"FIND", "mnuEDITFIND"}, {"REPLACE", "mnuEDITREPLACE"}};
    for (const auto &[key, item] : follow) {
        QAction *b = m->tlbSTANDARD->Button(key);
        QAction *a = m->Item(item);
        if (b && a)
            b->setEnabled(a->isEnabled());
    }
}

QString FileSizeText(int length)
{
    return "File Size: " + QLocale().toString((length + 2) / 1000.0, 'f', 1) + " Kb";
}

} // namespace CaretStatus
