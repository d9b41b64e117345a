#pragma once
// The colour button's hover timer: a periodic timer on the user-interface thread, driven by
// its event loop, so enabling it returns at once and the palette window keeps handling input.
#include <QObject>
#include <QTimer>

class cmCBTNDDP : public QObject
{
    Q_OBJECT
public:
    explicit cmCBTNDDP(QObject *parent = nullptr);
    ~cmCBTNDDP() override;

    // True starts a new period, False stops.
    void setEnabled(bool on);
    // 0 or less stops the timer and leaves the interval at 0; a positive value starts a new
    // period of that length when the timer runs.
    void setInterval(int ms);

    bool isEnabled() const { return m_enabled; }
    int interval() const { return m_interval; }

signals:
    void OnTimer();

private:
    void restart();
    void tick();

    QTimer m_timer;
    bool m_enabled = false;
    int m_interval = 450;
    bool m_inHandler = false;
};
