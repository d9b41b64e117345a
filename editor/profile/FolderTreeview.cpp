/*
 * Shows the disk's folders as a tree that reads each level when it is first needed. The top is
 * fixed: a desktop item holds a documents item and a computer item, and the latter holds the home
 * folder and the root. populate lists an item's folders once, guarded by a flag on the item, and
 * folderItem gives new items an empty child so that they can be opened. SetSelectedFolder walks a
 * path down through child, and Refresh clears the flag to read a level again.
 */
#include "FolderTreeview.h"

#include "startup/Services.h"
#include "startup/clsREGISTRY.h"
#include "startup/modTEXTLIB.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardItemModel>

namespace {
enum Role {
    PathRole = Qt::UserRole + 1, // the folder's path
    SpecialRole,                 // "Desktop", "My Documents", "My Computer"
    ListedRole,                  // its folders have been listed
};

// Paths are compared as plain strings, so each one stored or looked up takes this form first:
// "/a//b/" becomes "/a/b".
QString clean(const QString &path) { return path.isEmpty() ? QString() : QDir::cleanPath(path); }
} // namespace

FolderTreeview::FolderTreeview(QWidget *parent) : QTreeView(parent)
{
    m_model = new QStandardItemModel(this);
    setModel(m_model);
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setRootIsDecorated(true);
    setIndentation(25);
    setUniformRowHeights(true);

    const QString desktop = svc::clsREGISTRY ? svc::clsREGISTRY->SpecialFLDRDesktop() : QDir::homePath();
    const QString documents = svc::clsREGISTRY ? svc::clsREGISTRY->SpecialFLDRMyDocuments() : QDir::homePath();
    auto special = [](const QString &name, const char *icon, const QString &path) {
        auto *i = new QStandardItem(QIcon::fromTheme(QString::fromLatin1(icon)), name);
        // The shown name doubles as the key: SelectedFolder returns it and SetSelectedFolder
        // matches against it.
        i->setData(name, SpecialRole);
        i->setData(clean(path), PathRole);
        return i;
    };
    m_desktop = special(modTEXTLIB::strDESKTOP.isEmpty() ? QStringLiteral("Desktop") : modTEXTLIB::strDESKTOP,
                        "user-desktop", desktop);
    m_documents = special(modTEXTLIB::strMYDOCUMENTS.isEmpty() ? QStringLiteral("My Documents") : modTEXTLIB::strMYDOCUMENTS,
                          "folder-documents", documents);
    m_computer = special(modTEXTLIB::strMYCOMPUTER.isEmpty() ? QStringLiteral("My Computer") : modTEXTLIB::strMYCOMPUTER,
                         "computer", QString());
    m_model->appendRow(m_desktop);
    m_desktop->appendRow(m_documents);
    m_desktop->appendRow(m_computer);
    m_home = folderItem(m_computer, QStringLiteral("Home"), QDir::homePath());
    m_home->setIcon(QIcon::fromTheme(QStringLiteral("user-home")));
    m_root = folderItem(m_computer, QStringLiteral("/"), QStringLiteral("/"));
    m_root->setIcon(QIcon::fromTheme(QStringLiteral("drive-harddisk")));
    // Marked as listed so that populate leaves it alone; otherwise opening it would remove Home
    // and the root, to which m_home and m_root point.
    m_computer->setData(true, ListedRole);
    // The special items' own folders are listed like any other, after the fixed items.
    m_documents->appendRow(new QStandardItem);
    // Called directly because the expanded signal is not connected until below.
    populate(m_desktop);
    expand(m_desktop->index());

    connect(this, &QTreeView::expanded, this, [this](const QModelIndex &i) { populate(m_model->itemFromIndex(i)); });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { emit FolderChanged(); });
    connect(this, &QTreeView::doubleClicked, this, [this] { emit FolderDoubleClicked(); });
}

QStandardItem *FolderTreeview::folderItem(QStandardItem *parent, const QString &name, const QString &path)
{
    auto *i = new QStandardItem(QIcon::fromTheme(QStringLiteral("folder")), name);
    i->setData(clean(path), PathRole);
    // Every folder may hold folders: its item learns when it first opens.
    i->appendRow(new QStandardItem);
    parent->appendRow(i);
    return i;
}

void FolderTreeview::populate(QStandardItem *item)
{
    if (!item || item->data(ListedRole).toBool())
        return;
    // The flag is set even if the path is empty or the folder has no subfolders, so neither is
    // tried again at each opening.
    item->setData(true, ListedRole);
    // Items the tree holds of its own (the desktop's) stay; the placeholder and folders go.
    const int fixed = item == m_desktop ? 2 : 0;
    if (item->rowCount() > fixed)
        item->removeRows(fixed, item->rowCount() - fixed);
    const QString path = item->data(PathRole).toString();
    if (path.isEmpty())
        return;
    const QFileInfoList folders = QDir(path).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &f : folders)
        folderItem(item, f.fileName(), f.absoluteFilePath());
}

QStandardItem *FolderTreeview::child(QStandardItem *item, const QString &name)
{
    // Listing comes first: an item added to an unlisted folder would be thrown away by populate
    // when that folder is later opened.
    populate(item);
    // Joining the root and "usr" gives "//usr", which clean reduces to "/usr" on Unix systems,
    // matching the stored path.
    const QString path = clean(item->data(PathRole).toString() + QLatin1Char('/') + name);
    for (int r = 0; r < item->rowCount(); ++r) {
        QStandardItem *c = item->child(r);
        if (c->data(SpecialRole).toString().isEmpty() && c->data(PathRole).toString() == path)
            return c;
    }
    // A hidden folder on the way to the one asked for.
    if (!QFileInfo(path).isDir())
        return nullptr;
    // The listing leaves hidden folders out, so this one is appended after the sorted rows, and a
    // Refresh of its parent drops it again.
    return folderItem(item, name, path);
}

QString FolderTreeview::SelectedFolder() const
{
    const QModelIndex i = currentIndex();
    if (!i.isValid())
        return QString();
    const QString special = i.data(SpecialRole).toString();
    return special.isEmpty() ? i.data(PathRole).toString() : special;
}

bool FolderTreeview::SetSelectedFolder(const QString &folder)
{
    QStandardItem *target = nullptr;
    for (QStandardItem *s : {m_desktop, m_documents, m_computer})
        if (folder == s->data(SpecialRole).toString())
            target = s;
    if (!target) {
        // A relative path or a folder that does not exist is refused, and the selection stays
        // unchanged.
        if (!QDir::isAbsolutePath(folder) || !QFileInfo(folder).isDir())
            return false;
        const QString path = clean(folder);
        if (path == m_desktop->data(PathRole).toString())
            target = m_desktop;
        else if (path == m_documents->data(PathRole).toString())
            target = m_documents;
        else {
            const QString home = m_home->data(PathRole).toString();
            QString rest = path;
            target = m_root;
            // The added slash keeps "/home/user2" from counting as inside "/home/user". For
            // "/home/user/a/b" the walk starts at Home with "a" and "b"; for the home folder
            // itself no names remain and Home is selected.
            if (home != QLatin1String("/") && (path == home || path.startsWith(home + QLatin1Char('/')))) {
                target = m_home;
                rest = path.mid(home.size());
            }
            for (const QString &name : rest.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
                target = child(target, name);
                if (!target)
                    return false;
            }
        }
    }
    const QModelIndex index = target->index();
    // The ancestors are opened so that the item is visible; it is not opened itself.
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
        expand(p);
    setCurrentIndex(index);
    scrollTo(index);
    return true;
}

void FolderTreeview::Refresh()
{
    QStandardItem *item = m_model->itemFromIndex(currentIndex());
    // An unlisted item is skipped, as its first opening reads the disk anyway. The computer item's
    // children are fixed.
    if (!item || item == m_computer || !item->data(ListedRole).toBool())
        return;
    // populate replaces the items below, so folders that were open under this one come back
    // closed.
    item->setData(false, ListedRole);
    populate(item);
}
