#include "SyncWait.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace platform {

namespace {
int g_depth = 0;
}

bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    if (done())
        return true;
    ++g_depth;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    // Wakes the blocking processEvents below when nothing else arrives, at the latest when the
    // time is up.
    QTimer wake;
    wake.setInterval(qBound(1, timeoutMs, 20));
    wake.start();
    bool ok = false;
    while (!(ok = done()) && clock.elapsed() < timeoutMs)
        loop.processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    --g_depth;
    // The X connection keeps the input held back in a queue of its own, which it reads again only
    // when the event loop is woken: keys typed during the wait would wait for the next mouse move.
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
    return ok;
}

void pendingEventsRun()
{
    ++g_depth;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    --g_depth;
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
}

void pendingInputRun()
{
    ++g_depth;
    // The X connection hands over the input it has read only when the event loop is woken.
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers);
    --g_depth;
}

bool syncWaitInProgress()
{
    return g_depth > 0;
}

}
