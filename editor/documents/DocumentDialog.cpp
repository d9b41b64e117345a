#include "DocumentDialog.h"

#include "startup/Services.h"
#include "startup/clsDLGHOOK.h"
#include "startup/clsREGISTRY.h"

#include "platform/dhtmledit/TypeAhead.h"
#include "platform/webbrowser/SyncWait.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

DocumentDialog::DocumentDialog(QWidget *parent, const QString &name, const QString &caption, Placement restored,
                               Placement saved)
    : QDialog(parent), m_restored(restored), m_saved(saved)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

namespace {
class EnterRunsButton : public QObject
{
public:
    EnterRunsButton(QPlainTextEdit *box, QPushButton *button) : QObject(box), m_button(button) {}

    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
            return false;
        if ((k->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier)
            static_cast<QPlainTextEdit *>(watched)->insertPlainText(QStringLiteral("\n"));
        else if (m_button && m_button->isEnabled())
            m_button->click();
        return true;
    }

private:
    QPointer<QPushButton> m_button;
};
} // namespace

void DocumentDialog::EnterRunsDefault(QPlainTextEdit *box, QPushButton *defaultButton)
{
    box->installEventFilter(new EnterRunsButton(box, defaultButton));
}

void DocumentDialog::Form_Load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    if (m_centred)
        ModDLGHOOK::DialogCentreProc(this);
    if (m_restored != Placement::None && svc::clsREGISTRY)
        svc::clsREGISTRY->FormDimensionsSetup(this, m_restored == Placement::PositionAndSize);
    Load();
}

void DocumentDialog::setVisible(bool visible)
{
    const bool showing = visible && !isVisible();
    // Shown again by its command, from behind the window typed in: the keys typed on at once
    // are the tool window's, as at its first showing.
    const bool again = visible && isVisible() && !isActiveWindow() && !isModal();
    if (again)
        platform::TypeAheadHoldFor(this);
    QDialog::setVisible(visible);
    if (!showing && !again)
        return;
    if (!isModal()) {
        // keys typed on at once are the tool window's, not the page's below it
        platform::TypeAheadActivate(this);
        return;
    }
    // Keys typed on while the dialog comes up were addressed to the window below, which the
    // dialog blocks and which would drop them: they wait until the desktop has made the dialog
    // the active window, and go to it. The wait runs inside the dialog's own loop, where a
    // close that comes meanwhile ends the dialog as any close does.
    activateWindow();
    const QPointer<DocumentDialog> self(this);
    QMetaObject::invokeMethod(this, [self] {
        platform::waitUntil([self] { return !self || !self->isVisible() || self->isActiveWindow(); }, 1000);
    }, Qt::QueuedConnection);
}

void DocumentDialog::showEvent(QShowEvent *e)
{
    Form_Load();
    QDialog::showEvent(e);
}

void DocumentDialog::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_F1) {
        e->accept();
        HelpPressed();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        EscapePressed();
        return;
    }
    QDialog::keyPressEvent(e);
}

void DocumentDialog::done(int r)
{
    if (m_saved != Placement::None && svc::clsREGISTRY)
        svc::clsREGISTRY->FormDimensionsSave(this, m_saved == Placement::PositionAndSize);
    QDialog::done(r);
}
