#pragma once
// The folder tree of the template dialogs: the sub-folders of one root folder, hidden ones
// left out, with a selected folder that is set and read as a path.
#include <QTreeView>

class QFileSystemModel;

class TemplateFolderTree : public QTreeView
{
    Q_OBJECT
public:
    explicit TemplateFolderTree(QWidget *parent = nullptr);

    void SetRootFolder(const QString &path);
    QString RootFolder() const { return m_root; }
    // The selected folder's path without a trailing "/", "" when none is selected.
    QString SelectedFolder() const { return m_selected; }
    // Selects a folder below the root (a trailing "/" is ignored); false when there is none.
    bool SetSelectedFolder(const QString &path);
    // Reads the folders again, after one was made.
    void Reread();

signals:
    // A newly selected folder, by the user or by SetSelectedFolder.
    void FolderSelected(const QString &path);
    void FolderDoubleClicked();

protected:
    void focusInEvent(QFocusEvent *e) override;

private:
    void onCurrentChanged(const QModelIndex &current);
    QFileSystemModel *m_model = nullptr;
    QString m_root;
    QString m_selected;
};
