#pragma once
// Subclass: watches the messages of someone else's window (normally the host window of a
// control). Point it at a window with hWnd, list the message numbers wanted in Messages, and
// they arrive as WndProc; a handler that wants the window's own answer calls CallWndProc.
// Messages not listed go on to the window's previous procedure. The window's last message
// detaches it. Private to this library.
#include <QObject>
#include <QVector>

class QWidget;

class Subclass : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QWidget *hWnd READ hWnd WRITE sethWnd)
public:
    explicit Subclass(QObject *parent = nullptr);
    ~Subclass() override;

    // The previous procedure's answer for the subclassed window; 0 when detached.
    qintptr CallWndProc(int &Msg, qintptr &wParam, qintptr &lParam);

    QWidget *hWnd() const { return m_hWnd; }
    // Detaches from the window it had, then attaches to hWndNew (nullptr: none).
    void sethWnd(QWidget *hWndNew);

    bool Messages(int nMessage) const { return m_messages.contains(nMessage); }
    // Lists (bSubclass True) or unlists a message number; the list keeps its order.
    void setMessages(int nMessage, bool bSubclass);

    // Raises WndProc with a fresh result of 0 and returns the result the handler left.
    qintptr RaiseWndProc(int &Msg, qintptr &wParam, qintptr &lParam);

signals:
    void WndProc(int &Msg, qintptr &wParam, qintptr &lParam, qintptr &lngRES);

private:
    QWidget *m_hWnd = nullptr;
    QVector<int> m_messages;
};
