#pragma once
// What the small dialogs of the status folder share: twips placement, labels, colours, and
// F1 (seen before the controls) opening the Help Center at its home page.
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>

class QAbstractButton;
class QFrame;
class QLabel;
class QPixmap;
class QWidget;

namespace statusdlg {
int px(int twips);
QRect tw(int left, int top, int width, int height);
void colour(QWidget *w, QPalette::ColorRole role, const QColor &c);
void setPointSize(QWidget *w, int pt);
// A design font in points as the designer gives them ("Tahoma" 8.25).
QFont designFont(const char *face, double points, bool bold = false);
// A transparent label, plain text, top-left aligned.
QLabel *label(QWidget *parent, const char *name, const QRect &r, const QColor &c, bool wrap = true);
// A one-pixel rule across r in a system colour (&H80000010 the button shadow...).
QFrame *line(QWidget *parent, const char *name, const QRect &r, qint32 sysColour);
// The small yellow warning triangle beside a help line.
QPixmap warningPicture();
// The general help: the main window's Help Center at its home page (before the main window
// is made, the Help Center's home page all the same).
void HelpIndex();
// F1 anywhere in the window opens the Help Center at its home page; the key goes no further.
void helpOnF1(QWidget *window);
// The window sees the key before its controls (a page or a library button would keep it):
// anywhere in the window it presses the button.
void keyPresses(QWidget *window, int key, QAbstractButton *button);
}
