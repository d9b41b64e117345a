#pragma once
// The folder tree of the Picture Explorer and its folder dialog: the desktop, the documents
// folder and the whole file system as top nodes, folders read when a node is opened, hidden
// folders left out. Its selected folder is a path; setting it opens the nodes on the way.
#include <QTreeWidget>

class FolderTree : public QTreeWidget
{
    Q_OBJECT
public:
    explicit FolderTree(QWidget *parent = nullptr);

    // The selected folder's path ("" when none).
    QString SelectedFolder() const;
    // Selects the folder (the nearest existing folder above it when it is gone).
    void SetSelectedFolder(const QString &path);
    // Reads the open nodes' folders again (a new folder appears).
    void Refresh();

signals:
    // A folder became the selected one, by the user or by SetSelectedFolder.
    void SelectionChange(const QString &path);
    // A folder was confirmed (double click or Enter).
    void FolderConfirmed(const QString &path);

private:
    QTreeWidgetItem *addNode(QTreeWidgetItem *parent, const QString &caption, const QString &path);
    void fill(QTreeWidgetItem *item);
    QTreeWidgetItem *child(QTreeWidgetItem *item, const QString &path);
};
