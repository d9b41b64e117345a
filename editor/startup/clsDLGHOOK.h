#pragma once
// Centres the next dialog on the screen while it opens. Every place that shows a common dialog
// wraps the show: DialogHookSetup just before, DialogHookClose just after. Only the first
// dialog window shown in between is moved (kept in size, not activated); a dialog that one
// opens later appears where it would.
class clsDLGHOOK
{
public:
    virtual ~clsDLGHOOK() = default;

    void DialogHookClose();
    void DialogHookSetup();
};

class QObject;
class QEvent;
class QWidget;

namespace ModDLGHOOK {
// The watch over the program's windows: true while it waits for the first dialog.
bool HookInstalled();
// Sees every event of the thread while installed; the first dialog being shown is centred
// and the watch ends.
bool DialogHookProc(QObject *watched, QEvent *event);
// Moves the dialog to the centre of its screen.
void DialogCentreProc(QWidget *dialog);
// The centred position of a window of w x h pixels on a screen of screenW x screenH pixels at
// tpp twips per pixel: the screen's size taken through whole twips per pixel, halves to even.
// A window larger than the screen is kept at the left or top edge instead of going negative.
void CentrePosition(int screenW, int screenH, int w, int h, double tpp, int *x, int *y);
}
