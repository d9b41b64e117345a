/*
 * Keeps a short list of recent pictures, as plain string lists for the ordering rules and as combo
 * boxes for storage. The objects service loads and saves combo boxes, so Load and Save give the
 * box the fixed list name before each call.
 */
#include "RecentPictures.h"

#include "startup/Services.h"
#include "startup/clsOBJECTS.h"

#include <QComboBox>

namespace RecentPictures {

QStringList Added(QStringList list, const QString &entry)
{
    if (!entry.isEmpty() && !list.contains(entry))
        list.prepend(entry);
    return list.mid(0, Limit);
}

QStringList Raised(QStringList list, const QString &entry)
{
    // Unlike Added, a known entry moves up: raising "b" in a, b, c gives b, a, c.
    list.removeAll(entry);
    list.prepend(entry);
    return list.mid(0, Limit);
}

QStringList Items(const QComboBox *list)
{
    QStringList out;
    for (int i = 0; list && i < list->count(); ++i)
        out << list->itemText(i);
    return out;
}

void SetItems(QComboBox *list, const QStringList &items)
{
    if (!list)
        return;
    list->clear();
    list->addItems(items);
    if (!items.isEmpty())
        list->setCurrentIndex(0);
}

void Load(QComboBox *list)
{
    if (!list || !svc::clsOBJECTS)
        return;
    list->setObjectName(ListName);
    // The loader shows the list when it is done; a work list stays hidden.
    const bool hidden = list->isHidden();
    svc::clsOBJECTS->ComboLoad(list, Owner, Limit);
    list->setHidden(hidden);
    // A list stored longer by an older version is cut here.
    SetItems(list, Items(list).mid(0, Limit));
}

void Save(QComboBox *list)
{
    if (!list || !svc::clsOBJECTS)
        return;
    list->setObjectName(ListName);
    svc::clsOBJECTS->ComboSave(list, Owner);
}

void StoredRaise(const QString &entry)
{
    // A temporary combo box carries the list through load, reorder and save, so no dialog needs to
    // be open.
    QComboBox work;
    Load(&work);
    SetItems(&work, Raised(Items(&work), entry));
    Save(&work);
}

} // namespace RecentPictures
