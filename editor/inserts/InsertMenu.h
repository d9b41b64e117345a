#pragma once
// The Insert menu's own inserts and the way its tools are opened: the thirteen form components
// with their counters, the horizontal lines, the modeless tool windows and the colour
// manager's preset from the selected text.
#include "mainwindow/MainWindow.h"
#include "startup/Forms.h"

#include <QString>

namespace InsertMenu {

// The markup of a form component item ("mnuINSERTOBJECTSBUTTON") numbered n; "" for an item
// that is none.
QString FormComponentHTML(const QString &item, qint32 n);
// The counter an item numbers with: Form - Post, Form - Get and Field Set Box share "FORM";
// every other item has its own (its name). "" for an item that is none.
QString CounterOf(const QString &item);
// The main window's counter value (0 before its first click).
qint32 Counter(MainWindow *main, const QString &counter);

// A form component into the active page at the page editor's selection. Its counter advances
// first, at every click, and runs on for the whole program run; false when nothing went in.
bool FormComponent(MainWindow *main, const QString &item);
// Horizontal Line 1px or Horizontal Line Default.
bool HorizontalLine(bool onePixel);

// Markup in place of the page editor's selection of the active page, while its page editor
// view shows; the main window's modified check follows. False when nothing went in.
bool PageHTML(const QString &html);
// Plain text at the caret of the active document in every view that can take it, with the
// editing engine's undo and modified protocols; an empty text inserts nothing. False when
// nothing went in.
bool Text(const QString &text);

// Shows a tool window (a DocumentDialog) modeless with the main window as owner; an open one
// is brought forward.
template <class W> W *ToolShow(MainWindow *main)
{
    W *w = Form<W>();
    if (main && w->parentWidget() != main)
        w->setParent(main, w->windowFlags() | Qt::Dialog);
    // Loaded before it shows: the load may still change its size.
    w->Form_Load();
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

// The tool windows of the Insert, Tools and Arrange menus: modeless, but for the modal snap
// settings.
void MarqueeShow(MainWindow *main);
void DateShow(MainWindow *main);
void TimeShow(MainWindow *main);
void CalculatorShow(MainWindow *main);
void SnapSettingsShow(MainWindow *main);

// Tools > HTML Color Manager: the manager preset from the text selected in the active
// document's text box, when that text is a colour code, then shown modeless.
void ColourManagerOpen(MainWindow *main);
// The code a selected text presets: "#RRGGBB" as selected, or "RRGGBB" as "#" and the digits in
// upper case; "" for any text that is no such code.
QString ColourPreset(const QString &selection);

} // namespace InsertMenu
