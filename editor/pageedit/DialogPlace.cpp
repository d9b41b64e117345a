/*
 * Gives a dialog its fixed frame and its opening place. Order matters in both routes: the size is
 * settled first, then the default move is made, and the stored placement comes last so that it can
 * override the default.
 */
#include "DialogPlace.h"

#include "platform/shell/Twips.h"
#include "startup/Services.h"
#include "startup/clsREGISTRY.h"

#include <QDialog>
#include <QScreen>

namespace DialogPlace {

void FixedDialog(QDialog *dialog)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
}

namespace {
void storedPlace(QDialog *dialog)
{
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->FormDimensionsSetup(dialog, false);
}
} // namespace

void Restore(QDialog *dialog)
{
    dialog->adjustSize();
    // Without an owner no default move is made.
    if (const QWidget *owner = dialog->parentWidget())
        dialog->move(owner->window()->frameGeometry().center() - dialog->rect().center());
    storedPlace(dialog);
}

void RestoreAt(QDialog *dialog, int leftTwips, int topTwips)
{
    dialog->adjustSize();
    // Without an owner the dialog's own screen counts; its corner is added because screens share
    // one coordinate space.
    const QWidget *on = dialog->parentWidget() ? dialog->parentWidget()->window() : dialog;
    const QPoint origin = on->screen() ? on->screen()->geometry().topLeft() : QPoint();
    dialog->move(origin + QPoint(platform::twipsToPixels(leftTwips), platform::twipsToPixels(topTwips)));
    storedPlace(dialog);
}

} // namespace DialogPlace
