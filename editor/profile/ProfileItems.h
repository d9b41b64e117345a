#pragma once
// The fifteen Insert > My Profile items in one table: the menu item, the details it puts in and
// how they are joined. An item is offered while one of its first two details (its only one, for
// a single detail) holds text.
#include <QString>
#include <QVector>

namespace ProfileItems {

enum class Join {
    Single,   // the detail as it stands
    FullName, // first names, a blank, surname
    Address,  // the filled details, one to a line
};

struct Item {
    const char *menu;      // the main window's menu item
    Join join;
    QVector<int> details;  // detail numbers, in the order they are joined
};

// In the order the menu refresh sets them.
const QVector<Item> &All();
// The item of a menu item name; nullptr when there is none.
const Item *Find(const QString &menu);

// What the item puts in from the details; "" when nothing.
QString Text(const Item &item, const QVector<QString> &details);
// Whether the menu offers it.
bool Enabled(const Item &item, const QVector<QString> &details);

} // namespace ProfileItems
