#pragma once
// The texts a window shows, read the way a user sees them: the window's title, a button's,
// label's or check box's caption, a frame's title, the items of a list or a menu, tool tips, and
// the window's inside in twips.
#include <QString>
#include <QStringList>

class QObject;
class QWidget;

namespace windowtexts {

// The caption of one control: the title of a window, frame or menu, the text of a button,
// label, box or menu item; a library control's Caption.
QString Caption(const QObject *o);
// The tool tip of a control or menu item; a library control's ToolTip.
QString Tip(const QObject *o);
// The items of a list, drop-down, tab strip or menu, in order; menu items by their captions and
// separators left out.
QStringList Items(const QObject *o);
// The named object below (or at) the window; nullptr when there is none. "btnYES(1)" names the
// second of the objects of that name.
QObject *Named(QWidget *window, const QString &name);
// Every object of the window, one line each: class, name, caption, tool tip, place and size in
// twips, items.
QString Dump(QWidget *window);

} // namespace windowtexts
