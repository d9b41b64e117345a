#pragma once
// The recent pictures of the Insert Picture dialog, newest first, kept in the settings store
// under "frmPICINSRT" as the list "cboRECENTA". At most Limit entries are kept: the oldest
// go when a new one comes in.
#include <QString>
#include <QStringList>

class QComboBox;

namespace RecentPictures {

constexpr int Limit = 20;
inline const QString Owner = QStringLiteral("frmPICINSRT");
inline const QString ListName = QStringLiteral("cboRECENTA");

// A new entry at the top, unless it is empty or already listed (exact text; it then keeps its
// place); the list cut to Limit.
QStringList Added(QStringList list, const QString &entry);
// The entry at the top, taken out of its old place first; the list cut to Limit.
QStringList Raised(QStringList list, const QString &entry);

// The stored list into a combo box named ListName (cut to Limit), and back.
void Load(QComboBox *list);
void Save(QComboBox *list);
QStringList Items(const QComboBox *list);
void SetItems(QComboBox *list, const QStringList &items);

// A picture written by another tool goes to the top of the stored list.
void StoredRaise(const QString &entry);

} // namespace RecentPictures
