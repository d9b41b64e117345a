#include "DocumentDialog.h"

#include "startup/Services.h"
#include "startup/clsDLGHOOK.h"
#include "startup/clsREGISTRY.h"

#include <QKeyEvent>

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
