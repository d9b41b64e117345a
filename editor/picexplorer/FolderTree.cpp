/*
 * Shows the folders of the disk as a tree that reads each folder only when its node is opened or a
 * path is followed through it. Every node carries its cleaned absolute path and a flag telling
 * whether its subfolders have been read. SetSelectedFolder walks down from a top node, filling and
 * opening nodes on the way, and Refresh drops what was read and uses the same walk to restore the
 * selection.
 */
#include "FolderTree.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardPaths>

namespace {
constexpr int PathRole = Qt::UserRole;
// Set once a node's subfolders have been read, so that fill does not add them a second time.
constexpr int FilledRole = Qt::UserRole + 1;

QString clean(const QString &path)
{
    return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Whether path is folder or lies below it.
bool within(const QString &path, const QString &folder)
{
    // The added slash keeps /home/ab from counting as inside /home/a; the root already ends in
    // one.
    return !folder.isEmpty() && (path == folder || path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/'));
}
} // namespace

FolderTree::FolderTree(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setIndentation(16);
    header()->setStretchLastSection(true);
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (QFileInfo(desktop).isDir())
        addNode(nullptr, "Desktop", desktop);
    if (QFileInfo(documents).isDir())
        addNode(nullptr, "Documents", documents);
    addNode(nullptr, "File System", "/");
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *item) { fill(item); });
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (item)
            emit SelectionChange(item->data(0, PathRole).toString());
    });
    connect(this, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *item) { emit FolderConfirmed(item->data(0, PathRole).toString()); });
}

QTreeWidgetItem *FolderTree::addNode(QTreeWidgetItem *parent, const QString &caption, const QString &path)
{
    auto *item = new QTreeWidgetItem(QStringList(caption));
    item->setData(0, PathRole, clean(path));
    item->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
    // The arrow is shown before the folder is read, because a node without children could
    // otherwise not be opened to trigger fill.
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    if (parent)
        parent->addChild(item);
    else
        addTopLevelItem(item);
    return item;
}

void FolderTree::fill(QTreeWidgetItem *item)
{
    if (!item || item->data(0, FilledRole).toBool())
        return;
    item->setData(0, FilledRole, true);
    const QDir dir(item->data(0, PathRole).toString());
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names)
        addNode(item, name, dir.filePath(name));
    if (names.isEmpty())
        item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
}

QTreeWidgetItem *FolderTree::child(QTreeWidgetItem *item, const QString &path)
{
    fill(item);
    for (int i = 0; i < item->childCount(); ++i)
        if (within(path, item->child(i)->data(0, PathRole).toString()))
            return item->child(i);
    return nullptr;
}

QString FolderTree::SelectedFolder() const
{
    const QTreeWidgetItem *item = currentItem();
    return item ? item->data(0, PathRole).toString() : QString();
}

void FolderTree::SetSelectedFolder(const QString &wanted)
{
    QString path = clean(wanted);
    // A folder that does not exist gives way to its nearest existing parent; the root ends the
    // climb.
    while (!path.isEmpty() && path != "/" && !QFileInfo(path).isDir())
        path = clean(QFileInfo(path).path());
    if (path.isEmpty())
        return;
    // The deepest top node that holds the path: the desktop and documents before the file system.
    QTreeWidgetItem *node = nullptr;
    int best = -1;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        const QString top = topLevelItem(i)->data(0, PathRole).toString();
        // For /home/u/Desktop/x both / and /home/u/Desktop match, and the longer path wins.
        if (within(path, top) && top.size() > best) {
            node = topLevelItem(i);
            best = int(top.size());
        }
    }
    // Each step reads one level and moves to the child holding the path. If no child does, as with
    // a hidden folder that fill does not list, the deepest node reached is selected.
    while (node && node->data(0, PathRole).toString() != path) {
        QTreeWidgetItem *next = child(node, path);
        if (!next)
            break;
        node->setExpanded(true);
        node = next;
    }
    if (node) {
        // Making the current item current again raises no currentItemChanged, so listeners are
        // told here.
        if (currentItem() == node)
            emit SelectionChange(node->data(0, PathRole).toString());
        setCurrentItem(node);
        scrollToItem(node);
    }
}

void FolderTree::Refresh()
{
    const QString selected = SelectedFolder();
    // Forget what the open nodes read; they read their folders again when opened.
    QList<QTreeWidgetItem *> stack;
    for (int i = 0; i < topLevelItemCount(); ++i)
        stack << topLevelItem(i);
    // Deleting nodes can move the current item, and listeners must not see those passing
    // selections. The block also silences itemExpanded, which is why open nodes are filled by a
    // direct call below.
    blockSignals(true);
    for (QTreeWidgetItem *item : stack) {
        const bool open = item->isExpanded();
        qDeleteAll(item->takeChildren());
        item->setData(0, FilledRole, false);
        item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        if (open) {
            fill(item);
            item->setExpanded(true);
        }
    }
    blockSignals(false);
    // Only open top nodes were reopened above; this call opens the path to the former selection
    // again, or to its nearest existing parent if it is gone.
    SetSelectedFolder(selected);
}
