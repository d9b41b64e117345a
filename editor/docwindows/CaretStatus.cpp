#include "CaretStatus.h"

#include "mainwindow/KeyedToolBar.h"
#include "mainwindow/MainWindow.h"
#include "pageedit/FindState.h"
#include "startup/Forms.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace CaretStatus {

QString LineColumnText(const QString &text, int caret)
{
    caret = qBound(0, caret, int(text.size()));
    const int line = int(text.left(caret).count(QLatin1Char('\n')));
    // A search from -1 would start at the text's end: the caret at 0 is on the first line.
    const int start = caret == 0 ? 0 : int(text.lastIndexOf(QLatin1Char('\n'), caret - 1)) + 1;
    return QString("Line: %1, Column: %2").arg(line + 1).arg(caret + 1 - start);
}

void TextSelectLineNumber(QPlainTextEdit *box)
{
    MainWindow *m = MainWindowIfLoaded();
    if (!m || !m->ActiveForm() || !box)
        return;
    QString t = box->document()->toRawText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    if (QLabel *panel = m->StatusPanel(2))
        panel->setText(LineColumnText(t, box->textCursor().position()));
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
