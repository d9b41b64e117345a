#include "TemplateFolderTree.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFocusEvent>
#include <QHeaderView>

namespace {
QString withoutSlash(QString p)
{
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}
} // namespace

TemplateFolderTree::TemplateFolderTree(QWidget *parent) : QTreeView(parent)
{
    m_model = new QFileSystemModel(this);
    m_model->setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    m_model->setReadOnly(true);
    setModel(m_model);
    for (int c = 1; c < m_model->columnCount(); ++c)
        hideColumn(c);
    header()->hide();
    setRootIsDecorated(false);
    setIndentation(25);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current, const QModelIndex &) { onCurrentChanged(current); });
    connect(this, &QTreeView::doubleClicked, this, [this] { emit FolderDoubleClicked(); });
}

void TemplateFolderTree::SetRootFolder(const QString &path)
{
    m_root = withoutSlash(path);
    m_model->setRootPath(m_root);
    setRootIndex(m_model->index(m_root));
}

bool TemplateFolderTree::SetSelectedFolder(const QString &path)
{
    const QString p = withoutSlash(path);
    if (m_root.isEmpty() || !QFileInfo(p).isDir() || !(p + QLatin1Char('/')).startsWith(m_root + QLatin1Char('/')) || p == m_root)
        return false;
    const QModelIndex i = m_model->index(p);
    if (!i.isValid())
        return false;
    setCurrentIndex(i);
    // The model may hand out the index before the selection changes; report the folder anyway.
    if (m_selected != p)
        onCurrentChanged(i);
    return true;
}

void TemplateFolderTree::Reread()
{
    const QString root = m_root;
    const QString selected = m_selected;
    m_model->setRootPath(QString());
    SetRootFolder(root);
    if (!selected.isEmpty()) {
        const QModelIndex i = m_model->index(selected);
        if (i.isValid())
            setCurrentIndex(i);
    }
}

void TemplateFolderTree::focusInEvent(QFocusEvent *e)
{
    // On a key focus the view makes a folder current without selecting it: it shows only a
    // frame, and a save would go where the user never pointed. The keys choose from there.
    const bool chosen = currentIndex().isValid();
    QTreeView::focusInEvent(e);
    if (!chosen && currentIndex().isValid() && !selectionModel()->isSelected(currentIndex()))
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void TemplateFolderTree::onCurrentChanged(const QModelIndex &current)
{
    const QString p = current.isValid() ? withoutSlash(m_model->filePath(current)) : QString();
    if (p == m_selected)
        return;
    m_selected = p;
    emit FolderSelected(p);
}
