#include "DocumentDialog.h"

#include "startup/Services.h"
#include "startup/clsDLGHOOK.h"
#include "startup/clsREGISTRY.h"

#include "platform/dhtmledit/TypeAhead.h"
#include "platform/webbrowser/SyncWait.h"

#include <QKeyEvent>
#include <QPointer>

DocumentDialog::DocumentDialog(QWidget *parent, const QString &name, const QString &caption, Placement restored,
                               Placement saved)
    : QDialog(parent), m_restored(restored), m_saved(saved)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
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
    QDialog::setVisible(visible);
    if (!showing)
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
