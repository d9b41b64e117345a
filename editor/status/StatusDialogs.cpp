/*
 * Builds the common pieces of small dialogs: labels and rules at fixed places, twips turned into
 * pixels, fonts, palette colours and window-wide shortcuts. The widget builders return children of
 * the parent passed in, which owns them, so callers need not delete them. Colours go through
 * colour(), which edits a copy of the widget's palette and sets it back.
 */
#include "StatusDialogs.h"

#include "mainwindow/MainWindow.h"
#include "platform/shell/Twips.h"
#include "startup/Services.h"
#include "startup/clsLIBRARY.h"
#include "startup/modSYSCOLORS.h"

#include <QAbstractButton>
#include <QFrame>
#include <QShortcut>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

// Q_INIT_RESOURCE must be used outside any namespace; inside statusdlg the link would fail.
static void initStatusResources() { Q_INIT_RESOURCE(statusicons); }

namespace statusdlg {

QFrame *line(QWidget *parent, const char *name, const QRect &r, qint32 sysColour)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setGeometry(r.x(), r.y(), r.width(), 1);
    f->setAutoFillBackground(true);
    colour(f, QPalette::Window, modSYSCOLORS::ToQColor(sysColour));
    return f;
}

QPixmap warningPicture()
{
    initStatusResources();
    return QIcon(":/pelorin/status/warning.svg").pixmap(25, 25);
}

int px(int twips) { return platform::twipsToPixels(twips); }
QRect tw(int l, int t, int w, int h) { return QRect(px(l), px(t), px(w), px(h)); }

void colour(QWidget *w, QPalette::ColorRole role, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

void setPointSize(QWidget *w, int pt)
{
    QFont f = w->font();
    f.setPointSize(pt);
    w->setFont(f);
}

QFont designFont(const char *face, double points, bool bold)
{
    QFont f(QString::fromLatin1(face));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QLabel *label(QWidget *parent, const char *name, const QRect &r, const QColor &c, bool wrap)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(r);
    l->setWordWrap(wrap);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text keeps a < or & in a label's text from being read as markup.
    l->setTextFormat(Qt::PlainText);
    colour(l, QPalette::WindowText, c);
    return l;
}

void HelpIndex()
{
    if (MainWindow *m = MainWindowIfLoaded())
        m->HELPINDEX();
    else if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen("index.html");
}

void helpOnF1(QWidget *window)
{
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
    f1->setContext(Qt::WindowShortcut);
    QObject::connect(f1, &QShortcut::activated, window, &HelpIndex);
}

// The key goes through click(), which does nothing on a disabled button. The connection ends by
// itself when the button is destroyed.
void keyPresses(QWidget *window, int key, QAbstractButton *button)
{
    auto *k = new QShortcut(QKeySequence(key), window);
    k->setContext(Qt::WindowShortcut);
    QObject::connect(k, &QShortcut::activated, button, &QAbstractButton::click);
}

} // namespace statusdlg
