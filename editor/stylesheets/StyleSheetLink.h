#pragma once
// Linking a style sheet into the active HTML page, for the three commands that do it: the CSS
// Manager's Apply, the style-sheet editor's Insert and the main window's Insert Style Sheet.
//
// The page is changed as text: the page's first style-sheet link written "<link href=" is put
// in the new link's place, with every identical copy of it; a page without one gets the link
// on its own line after each head tag written "<HEAD>" or "<head>". Links that are no style
// sheet (an icon, a feed) stay as they are.
#include <QString>

class QWidget;

namespace StyleSheetLink {

// The link tag for a location as the page refers to the style sheet; the location is escaped
// for the attribute (a quote, "&") and for the address ("%", "#", "?").
QString LinkTag(const QString &location);

enum class Change {
    Replaced, // the page's first style-sheet link was put in the new link's place
    Added,    // the link was added after the head tags
    NoHead,   // no style-sheet link and no head tag written "<HEAD>" or "<head>": nothing changed
};
struct Result {
    QString text;
    Change change = Change::NoHead;
};
// The page's source with the link to location (unescaped, as the page's folder sees it).
// Comments, scripts and style elements are not searched. The new line takes the source's own
// line-end style.
Result LinkInsert(const QString &source, const QString &location);

// The three commands differ in when they bring the source up to date first and in how they
// show the result.
enum class Caller { Manager, Editor, MainWindow };

// The active document window when it is an HTML page; otherwise nullptr, after telling the
// user that only a page takes a style sheet.
QWidget *ActivePage();
// Links the style sheet at cssPath into the active page; false when nothing changed.
bool Apply(Caller caller, const QString &cssPath);

// The main window's open dialog for a style sheet, starting in the folder of the last file
// opened; the chosen file's folder is kept. False when cancelled.
bool StyleSheetChoose(QWidget *owner, QString *path);

} // namespace StyleSheetLink
