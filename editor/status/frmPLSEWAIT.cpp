#include "frmPLSEWAIT.h"

#include "startup/Forms.h"
#include "startup/modSYSCOLORS.h"
#include "status/StatusDialogs.h"
#include "platform/webbrowser/SyncWait.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

using statusdlg::px;

namespace {
// Lets the pending events run once; keys and clicks wait, so no handler is entered midway.
void pendingEventsRun() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void speck(QDialog *w, int twips)
{
    w->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    w->setAttribute(Qt::WA_ShowWithoutActivating, false);
    w->setFixedSize(std::max(1, px(twips)), std::max(1, px(twips)));
    w->setAutoFillBackground(true);
    statusdlg::colour(w, QPalette::Window, modSYSCOLORS::ToQColor(qint32(0x80000005)));
}

QLabel *pleaseWait(QWidget *parent, const char *name, qint32 sysColour)
{
    auto *l = new QLabel("Please wait .....", parent);
    l->setObjectName(name);
    l->setFont(statusdlg::designFont("Tahoma", 9.75, true));
    l->setGeometry(px(180), px(90), px(1545), px(285));
    statusdlg::colour(l, QPalette::WindowText, modSYSCOLORS::ToQColor(sysColour));
    return l;
}
} // namespace

frmPLSEWAIT::frmPLSEWAIT(QWidget *parent) : QDialog(parent)
{
    setObjectName("frmPLSEWAIT");
    speck(this, 30);
    setFont(statusdlg::designFont("Tahoma", 8.25));
    // the labels and the bar lie outside the speck and are never seen
    lblPLEASEWAIT1 = pleaseWait(this, "lblPLEASEWAIT1", qint32(0x80000008));
    lblPLEASEWAIT2 = pleaseWait(this, "lblPLEASEWAIT2", qint32(0x8000000F));
    prgWAITING = new QProgressBar(this);
    prgWAITING->setObjectName("prgWAITING");
    prgWAITING->setGeometry(px(240), px(585), px(4875), px(225));
    tmrWAITING = new QTimer(this);
    tmrWAITING->setInterval(500);
    connect(tmrWAITING, &QTimer::timeout, this, &frmPLSEWAIT::tmrWAITING_Timer);
    if (const QScreen *s = QGuiApplication::primaryScreen())
        move(s->geometry().center());
}

void frmPLSEWAIT::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (m_loaded)
        return;
    m_loaded = true;
    pendingEventsRun();
    tmrWAITING->start();
    pendingEventsRun();
}

void frmPLSEWAIT::tmrWAITING_Timer()
{
    tmrWAITING->stop(); // only the first tick acts
    pendingEventsRun();
    // Leave the accessor first, so that a show right after this one gets a new window.
    FormForget<frmPLSEWAIT>(this);
    m_ended = true;
    done(0);
    deleteLater();
}

int frmPLSEWAIT::exec()
{
    setWindowModality(Qt::ApplicationModal);
    // The speck takes no focus: keys typed meanwhile stay addressed to the window they were
    // typed into, which gets them once the pause is over.
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    show();
    // Ends at its tick, or when it is unloaded or hidden meanwhile; bounded against a tick that
    // never comes.
    const QPointer<frmPLSEWAIT> self(this);
    platform::waitUntil([self] { return !self || self->m_ended || !self->isVisible(); }, 10000);
    if (self && !m_ended) {
        FormForget<frmPLSEWAIT>(this);
        hide();
        deleteLater();
    }
    return 0;
}

frmPLSWAIT2::frmPLSWAIT2(QWidget *parent) : QDialog(parent)
{
    setObjectName("frmPLSWAIT2");
    speck(this, 90);
}

void frmPLSWAIT2::setVisible(bool visible)
{
    if (!visible) {
        QDialog::setVisible(false);
        return;
    }
    FormForget<frmPLSWAIT2>(this);
    deleteLater();
}

int frmPLSWAIT2::exec()
{
    setVisible(true);
    return 0;
}
