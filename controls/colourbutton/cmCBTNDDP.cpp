#include "cmCBTNDDP.h"

cmCBTNDDP::cmCBTNDDP(QObject *parent) : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &cmCBTNDDP::tick);
}

cmCBTNDDP::~cmCBTNDDP() { m_timer.stop(); }

void cmCBTNDDP::setEnabled(bool on)
{
    m_enabled = on;
    if (on)
        restart();
    else
        m_timer.stop();
}

void cmCBTNDDP::setInterval(int ms)
{
    if (ms <= 0) {
        m_interval = 0;
        m_enabled = false;
        m_timer.stop();
        return;
    }
    m_interval = ms;
    if (m_enabled)
        restart();
}

void cmCBTNDDP::restart()
{
    // An interval of 0 fires at every pass of the event loop.
    m_timer.start(m_interval);
}

void cmCBTNDDP::tick()
{
    // A handler that spins the event loop must not receive the next tick inside itself.
    if (m_inHandler || !m_enabled)
        return;
    m_inHandler = true;
    emit OnTimer();
    m_inHandler = false;
}
