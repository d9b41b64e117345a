/*
 * Ties one Subclass object to at most one window at a time. sethWnd moves its registration in
 * modPRGMAIN, whose window procedure asks Messages whether a number is wanted and, if so, hands
 * the message over through RaiseWndProc.
 */
#include "Subclass.h"

#include "modPRGMAIN.h"

using namespace zavsizeguard;

Subclass::Subclass(QObject *parent)
    : QObject(parent)
{
}

Subclass::~Subclass()
{
    if (m_hWnd)
        modPRGMAIN::SubclassDetach(m_hWnd);
}

qintptr Subclass::CallWndProc(int &Msg, qintptr &wParam, qintptr &lParam)
{
    if (!m_hWnd)
        return 0;
    return modPRGMAIN::CallOldWndProc(m_hWnd, Msg, wParam, lParam);
}

void Subclass::sethWnd(QWidget *hWndNew)
{
    if (hWndNew == m_hWnd)
        return;
    if (m_hWnd)
        modPRGMAIN::SubclassDetach(m_hWnd);
    m_hWnd = hWndNew;
    if (m_hWnd)
        modPRGMAIN::SubclassAttach(m_hWnd, this);
}

void Subclass::setMessages(int nMessage, bool bSubclass)
{
    const int at = int(m_messages.indexOf(nMessage));
    if (bSubclass && at < 0)
        m_messages.append(nMessage);
    else if (!bSubclass && at >= 0)
        m_messages.remove(at);
}

qintptr Subclass::RaiseWndProc(int &Msg, qintptr &wParam, qintptr &lParam)
{
    // Stays 0 when no handler is connected. Handlers need a direct connection, because the
    // arguments are references.
    qintptr lngRES = 0;
    emit WndProc(Msg, wParam, lParam, lngRES);
    return lngRES;
}
