#pragma once
// Linking a style sheet into the active HTML page, for the three commands that do it: the CSS
// Manager's Apply, the style-sheet editor's Insert and the main window's Insert Style Sheet.
//
// The page is changed as text: a link to the same style sheet that the page has already is
// put in the new link's place; otherwise the link goes on its own line after the head tag (after
// a charset declaration that opens the head, which belongs first), or after the last style
// sheet the head links already, so that the new one wins where both set a property. Other
// links (an icon, a feed, other style sheets) stay as they are.
#include <QString>

class QWidget;

namespace StyleSheetLink {

// The link tag for a location as the page refers to the style sheet; the location is escaped
// for the attribute (a quote, "&") and for the address ("%", "#", "?").
QString LinkTag(const QString &location);

enum class Change {
    Replaced, // the page's link to the same style sheet was put in the new link's place
    Added,    // the link was added to the head
    NoHead,   // the page has no head tag: nothing changed
};
struct Result {
    QString text;
    Change change = Change::NoHead;
};
// The page's source with the link to location (unescaped, as the page's folder sees it). The
// head tag may be written in any letter case and carry attributes; comments, scripts and style
// elements are not searched. The new line takes the source's own line-end style.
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
