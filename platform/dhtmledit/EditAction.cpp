#include "EditAction.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

quint64 g_actions = 0;
quint64 g_action = 0;

class DialogActions : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
            break;
        default:
            return false;
        }
        // The window system's windows and the actions see the event too: the widget tells.
        if (o->isWidgetType()) {
            if (qobject_cast<QDialog *>(static_cast<QWidget *>(o)->window()))
                EditAction::Begin();
            else
                EditAction::End();
        }
        return false;
    }
};

} // namespace

void EditAction::Install()
{
    static QPointer<DialogActions> actions;
    if (!qApp)
        return;
    if (!actions)
        actions = new DialogActions(qApp);
    // First of the application's filters, the last installed: one before it may take the event.
    qApp->removeEventFilter(actions);
    qApp->installEventFilter(actions);
}

void EditAction::Begin() { g_action = ++g_actions; }
void EditAction::End() { g_action = 0; }
quint64 EditAction::Current() { return g_action; }

} // namespace platform
