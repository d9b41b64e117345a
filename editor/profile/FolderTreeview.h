#pragma once
// The folder tree of the folder pickers. Its top item is the desktop; below it "My Documents",
// "My Computer" (the home folder and the file system's root) and the desktop's own folders.
// The selected folder is a text: a folder path, or "Desktop", "My Documents" or "My Computer"
// for those items. Folders are listed when their item first opens; hidden folders show only
// on the way to a folder that was asked for.
#include <QTreeView>

class QStandardItem;
class QStandardItemModel;

class FolderTreeview : public QTreeView
{
    Q_OBJECT
public:
    explicit FolderTreeview(QWidget *parent = nullptr);

    // The selected folder: a path without a trailing "/" (but the root "/"), a special name,
    // or "" when nothing is selected.
    QString SelectedFolder() const;
    // Selects a special item by name, or a folder by path (a trailing "/" ignored; the
    // desktop's and documents folder's paths select their items). False, and the selection
    // stays, when no such folder exists.
    bool SetSelectedFolder(const QString &folder);
    // Lists the selected folder's folders again (after one was made in it).
    void Refresh();

signals:
    // The selection moved, by the user or by SetSelectedFolder.
    void FolderChanged();
    void FolderDoubleClicked();

private:
    QStandardItem *folderItem(QStandardItem *parent, const QString &name, const QString &path);
    void populate(QStandardItem *item);
    QStandardItem *child(QStandardItem *item, const QString &name);

    QStandardItemModel *m_model = nullptr;
    QStandardItem *m_desktop = nullptr;
    QStandardItem *m_documents = nullptr;
    QStandardItem *m_computer = nullptr;
    QStandardItem *m_home = nullptr;
    QStandardItem *m_root = nullptr;
};
