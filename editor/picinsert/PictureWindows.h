#pragma once
// What the picture windows share: the main window owns them, a window with no stored place
// opens over it, the dialogs' fixed frame and gradient title strip, and the active document's
// path that their relative addresses start from.
#include "mainwindow/MainWindow.h"
#include "startup/Forms.h"

#include <QString>
#include <QWidget>
#include <functional>

class PictureBox;
class QLabel;

namespace PictureWindows {

// The owner a picture window is made with: the one given, else the main window.
inline QWidget *Owner(QWidget *given) { return given ? given : MainWindowIfLoaded(); }

// A dialog of fixed inner size in twips with a title and a close box, centred over its owner;
// its stored place, restored when it loads, wins.
void FixedDialog(QWidget *dialog, int width, int height);
// The title strip over a dialog's pages; title receives its label (highlight-text colour).
PictureBox *TitleStrip(QWidget *dialog, int left, int width, QLabel **title);

// The active document's file, or its untitled name; "" with none open.
QString DocumentPath();

// Shows one of the program's common dialogs through show, centred on the screen by the
// program's dialog hook around it; show's answer.
bool CentredShow(const std::function<bool()> &show);

// The Help Center at its home page, as the main window's Help Contents opens it.
void HelpIndexOpen();

// The program's open dialog for a picture file, starting in the last open folder; the chosen
// file's folder becomes that folder. "" when cancelled (the stored folder stays).
QString PictureOpenChoose(QWidget *owner);

// Shows a picture dialog modeless over the main window, loading it first; an open one only
// comes to the front.
template <class W> W *ShowModeless()
{
    W *d = Form<W>();
    if (MainWindow *m = MainWindowIfLoaded(); m && d->parentWidget() != m)
        d->setParent(m, d->windowFlags());
    d->Form_Load();
    d->show();
    d->raise();
    d->activateWindow();
    return d;
}

} // namespace PictureWindows
