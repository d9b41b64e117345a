#pragma once
// The list-box chores of the document dialogs: a most-recent-first list without doubles, and a
// list kept in the settings store.
#include <QString>

class QListWidget;

namespace DialogLists {

// Removes every entry equal to text (exact, case-sensitive), inserts text at the top and
// selects it.
void ListAddUnique(QListWidget *list, const QString &text);
// A list stored under the settings root + owner: "\Items Total" value "List Total" holds the
// count, "\Details" values "1".."n" the entries from the top. A save deletes nothing.
void ListLoad(QListWidget *list, const QString &owner);
void ListSave(QListWidget *list, const QString &owner);

} // namespace DialogLists
