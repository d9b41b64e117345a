#pragma once
// The main window's menus as data: one row per menu, submenu, item, item array or separator,
// in menu order, each row one level deeper than the menu it belongs to. The window builds its
// menu bar from these rows and connects every command row to the slot named after it with
// "_Click" appended ("mnuFILESAVE" runs mnuFILESAVE_Click()); an item array's slot takes the
// item's index.
#include <QString>

class QAction;
#include <vector>

namespace MenuTable {

enum Flags : unsigned {
    None = 0,
    Checked = 1,     // checked at start
    Hidden = 2,      // not visible at start
    Disabled = 4,    // disabled at start
    OpenClick = 8,   // a menu whose opening runs its own _Click slot
};

struct Row {
    int depth;            // 0 for the menus of the menu bar
    const char *name;     // control name
    const char *caption;  // "-" for a separator; an item array's captions are joined by '|'
    const char *shortcut; // Qt key sequence text, "" for none
    unsigned flags;
    int count;            // items of an item array (0 for a single item)
};

// Every row of the menu bar, in menu order.
const std::vector<Row> &Rows();

// A caption that only names a key which the document editors handle (no shortcut of its own).
struct KeyHint {
    const char *name;
    const char *text;
    const char *hint;
};
const std::vector<KeyHint> &KeyHints();

// The 100 picture keys of the menu image list, in list order (position 1 first).
const std::vector<const char *> &IconKeys();

// Menu item to picture key.
struct IconRow {
    const char *name;
    const char *key;
};
const std::vector<IconRow> &IconRows();

// The 0-based position of a picture key in the image list, or -1.
int IconIndex(const QString &key);

// The picture of a key: a freedesktop theme icon name, or one of our own pictures
// (":/pelorin/menu/..."); "" for an unknown key.
QString ThemeIconName(const QString &key);

// Gives a menu item the picture of a key: its index in the image list as "PictureIndex" and
// its theme icon. False, and nothing changed, for a missing item or an unknown key.
bool PictureAttach(QAction *item, const QString &key);

} // namespace MenuTable
