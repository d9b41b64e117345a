/*
 * Shows a small text window near the pointer after a delay and hides it again. A control calls
 * CreateTip, sets the text and calls ShowTip, which places the window and starts tmrSTART;
 * startTick then shows it. From there tmrSHOW hides it when its time is up, and tmrPARENT checks
 * whether the pointer has left the owner. Close requests meet in closeRequest, which only hides
 * the window until DestroyTip has allowed closing, and then discards it. ensureWindow builds a new
 * window whenever one is needed.
 */
#include "frmTOOLTIP.h"

#include "platform/shell/Twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cmath>

namespace zavctl {

class frmTOOLTIPWindow : public QWidget
{
public:
    explicit frmTOOLTIPWindow(frmTOOLTIP *tip)
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), m_tip(tip)
    {
        setObjectName("frmTOOLTIP");
        setAttribute(Qt::WA_ShowWithoutActivating);
        setMouseTracking(true);
        const double t = platform::twipsPerPixel();
        resize(int(std::lrint(3900 / t)), int(std::lrint(2445 / t)));

        lblTIP = new QLabel(this);
        lblTIP->setObjectName("lblTIP");
        lblTIP->setAttribute(Qt::WA_TranslucentBackground);
        QFont f("Tahoma");
        f.setPointSizeF(8.25);
        lblTIP->setFont(f);
        lblTIP->setMouseTracking(true);
        lblTIP->installEventFilter(this);
        lblTIP->move(0, 0);

        tmrSTART = makeTimer("tmrSTART", 600);
        tmrSHOW = makeTimer("tmrSHOW", 4000);
        tmrPARENT = makeTimer("tmrPARENT", 100);
        connect(tmrSTART, &QTimer::timeout, this, [this] { m_tip->startTick(); });
        connect(tmrSHOW, &QTimer::timeout, this, [this] { hide(); });
        connect(tmrPARENT, &QTimer::timeout, this, [this] { m_tip->parentTick(); });
        // Polling begins with the window's creation, not with its first showing, so parentTick
        // also runs while the tip is hidden.
        tmrPARENT->start();
    }

    void setForeColor(OLE_COLOR c)
    {
        m_fore = c;
        QPalette p = lblTIP->palette();
        p.setColor(QPalette::WindowText, ToQColor(TranslateColor(c)));
        lblTIP->setPalette(p);
    }
    void setBackColor(OLE_COLOR c)
    {
        m_back = c;
        update();
    }
    void setLabelText(const QString &t)
    {
        lblTIP->setText(t);
        // PlaceTip sizes the window from the label, so the label must fit its new text first.
        lblTIP->adjustSize();
        tmrSHOW->start(); // a text change restarts the visible time
    }

    QLabel *lblTIP = nullptr;
    QTimer *tmrSTART = nullptr;
    QTimer *tmrSHOW = nullptr;
    QTimer *tmrPARENT = nullptr;
    OLE_COLOR m_back = SystemColor(COLOR_INFOBK);
    OLE_COLOR m_fore = SystemColor(COLOR_INFOTEXT);

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), ToQColor(TranslateColor(m_back)));
        p.setPen(ToQColor(TranslateColor(SystemColor(COLOR_WINDOWFRAME))));
        p.drawRect(0, 0, width() - 1, height() - 1);
    }
    void closeEvent(QCloseEvent *e) override
    {
        // The platform asking the window to close is a close request like any other.
        if (m_tip->closeRequest())
            e->accept();
        else
            e->ignore();
    }
    void mouseMoveEvent(QMouseEvent *) override { m_tip->closeRequest(); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == lblTIP && (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter)) {
            // With the text gone, ShowTip does nothing until settext supplies a new one, so the
            // tip does not pop up again under the pointer.
            setLabelText(QString());
            // closeRequest may give the window up for deletion; the guarded pointer turns null if
            // it is already gone on return.
            QPointer<frmTOOLTIPWindow> self(this);
            m_tip->closeRequest();
            if (self)
                hide();
            return false;
        }
        return QWidget::eventFilter(o, e);
    }

private:
    QTimer *makeTimer(const char *name, int ms)
    {
        auto *t = new QTimer(this);
        t->setObjectName(name);
        t->setInterval(ms);
        return t;
    }
    frmTOOLTIP *m_tip;
};

static thread_local frmTOOLTIP *tip = nullptr;

frmTOOLTIP *frmTOOLTIP::existing() { return tip; }

frmTOOLTIP &frmTOOLTIP::instance()
{
    if (!tip) {
        tip = new frmTOOLTIP;
        // The window must go before the application does.
        if (QThread::currentThread() == qApp->thread())
            qAddPostRoutine([] {
                // Post routines run as the application object is destroyed, on its own thread, so
                // this sees that thread's tip. Clearing the pointer lets existing() return nullptr
                // to controls that end later.
                delete tip;
                tip = nullptr;
            });
    }
    return *tip;
}

// Even the getters come through here, so merely reading ShowTime can build a window. A new one
// starts with a margin of 3 and the default times and colours; m_allowClose is not reset.
frmTOOLTIPWindow *frmTOOLTIP::ensureWindow()
{
    if (!m_window) {
        m_window = new frmTOOLTIPWindow(this);
        m_margin = 3;
        m_window->lblTIP->move(m_margin, m_margin);
        m_window->setForeColor(m_window->m_fore);
    }
    return m_window;
}

QWidget *frmTOOLTIP::window() const { return m_window.data(); }

void frmTOOLTIP::CreateTip(QWidget *owner) { m_owner = owner; }

void frmTOOLTIP::DestroyTip()
{
    if (m_window)
        m_window->setLabelText(QString());
    m_allowClose = true;
    closeRequest();
}

void frmTOOLTIP::setMargin(int pixels)
{
    // Must come before m_margin is set, because building a window resets the margin to 3.
    frmTOOLTIPWindow *w = ensureWindow();
    m_margin = pixels;
    w->lblTIP->move(pixels, pixels);
}

int frmTOOLTIP::ShowTime() { return ensureWindow()->tmrSHOW->interval(); }

void frmTOOLTIP::setShowTime(int ms) { ensureWindow()->tmrSHOW->setInterval(ms); }

QString frmTOOLTIP::text() { return ensureWindow()->lblTIP->text(); }

void frmTOOLTIP::settext(const QString &t)
{
    ensureWindow()->setLabelText(t);
    PlaceTip();
}

OLE_COLOR frmTOOLTIP::ToolBackColor() { return ensureWindow()->m_back; }
void frmTOOLTIP::setToolBackColor(OLE_COLOR c) { ensureWindow()->setBackColor(c); }
OLE_COLOR frmTOOLTIP::ToolForeColor() { return ensureWindow()->m_fore; }
void frmTOOLTIP::setToolForeColor(OLE_COLOR c) { ensureWindow()->setForeColor(c); }

void frmTOOLTIP::PlaceTip()
{
    frmTOOLTIPWindow *w = ensureWindow();
    const QPoint pos = QCursor::pos();
    // The placing formula works in twips; at 15 twips a pixel the tip's top-left corner is at
    // the pointer's x and 19 pixels below it.
    const double t = platform::twipsPerPixel();
    const double left = (pos.x() - 2) * t + 30;
    const double top = (pos.y() + 18) * t + 15;
    // The margin counts on both sides: a label 80 pixels wide with a margin of 3 gives a window 86
    // wide.
    const double width = w->lblTIP->width() * t + 2 * m_margin * t;
    const double height = w->lblTIP->height() * t + 2 * m_margin * t;
    w->setGeometry(int(std::lrint(left / t)), int(std::lrint(top / t)), int(std::lrint(width / t)),
                   int(std::lrint(height / t)));
    w->tmrSHOW->start();
}

void frmTOOLTIP::ShowTip()
{
    frmTOOLTIPWindow *w = ensureWindow();
    if (w->isVisible() || w->lblTIP->text().isEmpty())
        return;
    PlaceTip();
    const QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect s = screen->geometry();
        QRect g = w->geometry();
        // QRect::right() is the last pixel inside, hence the + 1. On a screen 1920 wide starting
        // at 0, a tip 100 wide at x = 1850 is moved to 1820.
        if (g.left() + g.width() > s.right() + 1)
            g.moveLeft(s.right() + 1 - g.width());
        if (g.top() + g.height() > s.bottom() + 1)
            g.moveTop(s.bottom() + 1 - g.height());
        w->setGeometry(g);
    }
    // A delay already running is not restarted, so repeated calls do not put the tip off.
    if (!w->tmrSTART->isActive())
        w->tmrSTART->start();
}

void frmTOOLTIP::startTick()
{
    frmTOOLTIPWindow *w = m_window;
    if (!w)
        return;
    w->show();
    w->raise();
    if (!w->tmrSHOW->isActive())
        w->tmrSHOW->start();
    if (!w->tmrPARENT->isActive())
        w->tmrPARENT->start();
    // The timer repeats by default, so it is stopped once the tip is up.
    w->tmrSTART->stop();
}

void frmTOOLTIP::parentTick()
{
    frmTOOLTIPWindow *w = m_window;
    if (!w)
        return;
    // While hidden, the tip follows the pointer. Each PlaceTip also restarts tmrSHOW, so the
    // visible time does not run out before the tip appears.
    if (!w->isVisible())
        PlaceTip();
    const QPoint pos = QCursor::pos();
    // If the owner is gone the rectangle stays empty at the origin, and a pointer anywhere but
    // (0,0) asks for a close.
    QRect r(0, 0, 0, 0);
    if (m_owner)
        r = QRect(m_owner->mapToGlobal(QPoint(0, 0)), m_owner->size());
    // Window rectangles end one past their last pixel; that edge counts as inside.
    const int right = r.left() + r.width(), bottom = r.top() + r.height();
    if (pos.x() < r.left() || pos.x() > right || pos.y() < r.top() || pos.y() > bottom)
        closeRequest();
}

bool frmTOOLTIP::closeRequest()
{
    frmTOOLTIPWindow *w = m_window;
    if (!w)
        return true;
    w->hide();
    // A refused close leaves the window, its settings and its timers in place for the next
    // ShowTip.
    if (!m_allowClose)
        return false;
    w->tmrSTART->stop();
    w->tmrSHOW->stop();
    w->tmrPARENT->stop();
    // Cleared at once because deleteLater waits for the event loop; until then ensureWindow would
    // otherwise hand out the dying window.
    m_window = nullptr;
    w->deleteLater();
    return true;
}

} // namespace zavctl
