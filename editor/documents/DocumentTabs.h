#pragma once
// The document tabs of the main window's tab strip. Each tab carries a Key (the document's
// caption, unique in the strip), a Caption, a tool tip and a Tag ("HTML" or "TXT" and the
// window's slot number). Indices here are 0-based, as the strip counts.
#include <QString>

class QTabBar;

namespace DocumentTabs {

// Appends a tab; -1 when the key is already taken.
int Add(QTabBar *bar, const QString &key, const QString &caption);
// The index of the tab with this key (compared exactly), or -1.
int Find(const QTabBar *bar, const QString &key);
QString Key(const QTabBar *bar, int index);
// False when another tab has the key already.
bool SetKey(QTabBar *bar, int index, const QString &key);
QString Tag(const QTabBar *bar, int index);
void SetTag(QTabBar *bar, int index, const QString &tag);
// The slot number that a Tag names and whether it names a page window; 0 when it names none.
int TagSlot(const QString &tag, bool *html);
// The tab caption of a path: the file name after the last "\" (after the last "/" when there
// is none) and five blanks.
QString CaptionOf(const QString &path);
// Re-keys the tab of oldKey for a file: caption, key and tool tip. False when there is no
// such tab or the path is another tab's key.
bool Rename(QTabBar *bar, const QString &oldKey, const QString &path);

} // namespace DocumentTabs
