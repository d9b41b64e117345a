/*
 * Maps case-folded ProgIDs to creator functions in one process-wide table, which registration
 * fills and creation, lookup and listing read.
 */
#include "ControlFactory.h"

#include <QHash>
#include <QWidget>

namespace platform {

namespace {
struct Entry {
    QString progId;
    ControlFactory::Creator creator;
};
QHash<QString, Entry> &table()
{
    // Built on the first call, so a registration that runs during another source file's static
    // initialisation finds a ready table whatever the initialisation order.
    static QHash<QString, Entry> t;
    return t;
}
} // namespace

void ControlFactory::registerClass(const QString &progId, Creator creator)
{
    // Registering a name that differs only in case replaces the earlier entry, its spelling
    // included.
    table().insert(progId.toCaseFolded(), Entry{progId, std::move(creator)});
}

QObject *ControlFactory::create(const QString &progId, QWidget *parent)
{
    auto it = table().constFind(progId.toCaseFolded());
    return it == table().constEnd() ? nullptr : it->creator(parent);
}

bool ControlFactory::isRegistered(const QString &progId) { return table().contains(progId.toCaseFolded()); }

QStringList ControlFactory::progIds()
{
    QStringList ids;
    for (const Entry &e : table())
        ids << e.progId;
    ids.sort(Qt::CaseInsensitive);
    return ids;
}

} // namespace platform
