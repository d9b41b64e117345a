/*
 * Centres one dialog per setup by means of an event filter on the whole application.
 * DialogHookSetup installs the filter, DialogHookProc looks at each event until a dialog window
 * gets its Show event, then removes the filter and moves the window. DialogHookClose removes a
 * filter that no dialog has used up.
 */
#include "clsDLGHOOK.h"

#include "platform/shell/Twips.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {
class HookFilter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        ModDLGHOOK::DialogHookProc(watched, event);
        return false; // the dialog's own handling always runs
    }
};

QPointer<HookFilter> hook;

void unhook()
{
    if (hook) {
        qApp->removeEventFilter(hook);
        // This can run from inside the filter's own eventFilter, so the object must outlive the
        // call. Clearing the pointer at once lets the next setup install a new filter.
        hook->deleteLater();
        hook.clear();
    }
}

bool isDialogWindow(const QWidget *w)
{
    return w->isWindow() && (qobject_cast<const QDialog *>(w) || w->windowType() == Qt::Dialog);
}
} // namespace

void clsDLGHOOK::DialogHookClose() { unhook(); }

void clsDLGHOOK::DialogHookSetup()
{
    // A second setup while one is waiting changes nothing, so filters never pile up.
    if (hook || !qApp)
        return;
    hook = new HookFilter;
    qApp->installEventFilter(hook);
}

namespace ModDLGHOOK {

bool HookInstalled() { return !hook.isNull(); }

bool DialogHookProc(QObject *watched, QEvent *event)
{
    // A window's Show event comes before it is mapped: the place it gets here is where it appears.
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(watched);
    if (!isDialogWindow(w))
        return false;
    // The watch ends before the move, so events caused by the move, or a dialog opened later, are
    // not caught.
    unhook();
    DialogCentreProc(w);
    return true;
}

void CentrePosition(int screenW, int screenH, int w, int h, double tpp, int *x, int *y)
{
    const long tppi = std::lrint(tpp);
    const auto axis = [tppi](int screenPx, int size, double tppExact) {
        const long screenTw = std::lrint(screenPx * tppExact);
        // Rounding the twips per pixel shifts the result on scaled screens: 1920 pixels at 14.4
        // make 27648 twips, and 27648 / 14 gives 1974, so a 400 pixel window lands at 787, not
        // 760. At 15 the size comes back unchanged.
        const long screenPxBack = tppi > 0 ? screenTw / tppi : 0;
        return std::max(0, int(std::nearbyint((screenPxBack - size) * 0.5)));
    };
    *x = axis(screenW, w, tpp);
    *y = axis(screenH, h, tpp);
}

void DialogCentreProc(QWidget *dialog)
{
    if (!dialog)
        return;
    const QScreen *s = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
    const QSize screen = s ? s->geometry().size() : QSize(0, 0);
    const QRect r = dialog->frameGeometry();
    int x = 0, y = 0;
    CentrePosition(screen.width(), screen.height(), r.width(), r.height(), platform::twipsPerPixel(), &x, &y);
    // The position counts from the screen's own corner, which is not 0,0 on a second monitor.
    if (s)
        dialog->move(s->geometry().topLeft() + QPoint(x, y));
    else
        dialog->move(x, y);
    dialog->raise();
}

} // namespace ModDLGHOOK
