#include "DialogPlace.h"

#include "startup/Services.h"
#include "startup/clsREGISTRY.h"

#include <QDialog>

namespace DialogPlace {

void FixedDialog(QDialog *dialog)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
}

void Restore(QDialog *dialog)
{
    dialog->adjustSize();
    if (const QWidget *owner = dialog->parentWidget())
        dialog->move(owner->window()->frameGeometry().center() - dialog->rect().center());
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->FormDimensionsSetup(dialog, false);
}

} // namespace DialogPlace
