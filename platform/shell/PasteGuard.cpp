#include "PasteGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace platform::pasteguard {

bool HasData(QClipboard::Mode mode)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(mode);
    return data && !data->formats().isEmpty();
}

namespace {

bool isTextBox(QObject *o)
{
    // Keys go to the box, the mouse to its viewport.
    for (QObject *w = o; w; w = w->parent()) {
        if (qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w))
            return true;
        if (w != o)
            break;
    }
    return false;
}

class Filter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto *k = static_cast<QKeyEvent *>(e);
            const bool paste = k->matches(QKeySequence::Paste)
                               || (k->key() == Qt::Key_Insert && k->modifiers() == Qt::ShiftModifier);
            return paste && isTextBox(o) && !HasData(QClipboard::Clipboard);
        }
        case QEvent::MouseButtonRelease: {
            auto *m = static_cast<QMouseEvent *>(e);
            return m->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()
                   && isTextBox(o) && !HasData(QClipboard::Selection);
        }
        default:
            return false;
        }
    }
};

} // namespace

void Install(QCoreApplication *app)
{
    static Filter *installed = nullptr;
    if (installed || !app)
        return;
    installed = new Filter(app);
    app->installEventFilter(installed);
}

}
