#pragma once
// Window procedures over Qt windows: each window has a procedure that answers the messages
// the layer sends it, which a library can read, replace and call, as subclassing needs. The
// layer watches the window with an event filter and sends two messages: the size query
// before the window shows and after each resize (its answer becomes the window's minimum and
// maximum size, so smaller or larger sizes are refused), and the last message when the window
// is destroyed (the window must not be touched then).
#include <QWidget>
#include <functional>

namespace zavsizeguard {

constexpr int WM_GETMINMAXINFO = 36;
constexpr int WM_NCDESTROY = 130;

struct POINTAPI {
    qint32 x = 0;
    qint32 y = 0;
};
// The size query's record, sent by address in lParam.
struct MINMAXINFO {
    POINTAPI ptReserved;
    POINTAPI ptMaxSize;
    POINTAPI ptMaxPosition;
    POINTAPI ptMinTrackSize;
    POINTAPI ptMaxTrackSize;
};
static_assert(sizeof(MINMAXINFO) == 40, "five points of two 32-bit coordinates");

using WNDPROC = std::function<qintptr(QWidget *hWnd, int Msg, qintptr wParam, qintptr lParam)>;

// The window's current procedure: DefWindowProc until one is set.
WNDPROC GetWindowProc(QWidget *hWnd);
// Installs a procedure and returns the one it replaces. The window is asked for its size
// limits again on the next turn of the event loop.
WNDPROC SetWindowProc(QWidget *hWnd, WNDPROC proc);
qintptr CallWindowProc(const WNDPROC &proc, QWidget *hWnd, int Msg, qintptr wParam, qintptr lParam);
// Sends a message to the window's current procedure.
qintptr SendMessage(QWidget *hWnd, int Msg, qintptr wParam, qintptr lParam);
// The default procedure: leaves the size query as the layer filled it, answers 0.
qintptr DefWindowProc(QWidget *hWnd, int Msg, qintptr wParam, qintptr lParam);
// Sends the size query now and applies its answer.
void UpdateSizeLimits(QWidget *hWnd);

} // namespace zavsizeguard
