#include "UpDownTextBox.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <limits>

UpDownTextBox::UpDownTextBox(QWidget *parent)
    : QLineEdit(parent)
{
    setAcceptDrops(false);
    // The program may set any length of text; the user's limit is our own MaxLength.
    QLineEdit::setMaxLength(std::numeric_limits<int>::max());
}

int UpDownTextBox::room() const
{
    if (m_maxLength <= 0)
        return std::numeric_limits<int>::max();
    return std::max(0, m_maxLength - int(text().size() - selectedText().size()));
}

QMenu *UpDownTextBox::createContextMenu()
{
    QMenu *menu = createStandardContextMenu();
    if (!menu)
        return nullptr;
    // The standard menu's entries carry no names: the paste entry is known by its text, in
    // the text box's own translation, or by the paste shortcut it shows.
    const QString pasteText = QLineEdit::tr("&Paste");
    const QString pasteKeys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction *a : menu->actions()) {
        const QStringList parts = a->text().split(QLatin1Char('\t'));
        const bool paste = a->objectName() == QLatin1String("edit-paste") || parts.first() == pasteText
                           || (parts.size() > 1 && !pasteKeys.isEmpty() && parts.last() == pasteKeys);
        if (!paste)
            continue;
        a->setObjectName(QStringLiteral("edit-paste"));
        disconnect(a, &QAction::triggered, this, nullptr);
        connect(a, &QAction::triggered, this, [this] { emit pasteRequested(QClipboard::Clipboard); });
    }
    return menu;
}

void UpDownTextBox::contextMenuEvent(QContextMenuEvent *e)
{
    if (QMenu *menu = createContextMenu()) {
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(e->globalPos());
    }
}

void UpDownTextBox::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
        emit pasteRequested(QClipboard::Selection);
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}
