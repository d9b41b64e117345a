/*
 * Chains a Subclass into a window's procedure and takes it out again. Attaching saves the current
 * procedure and installs SubclassWindowProc, which finds the entry by window and chooses between
 * the owner and the saved procedure; detaching puts the saved one back.
 */
#include "modPRGMAIN.h"

#include "Subclass.h"

#include <QPointer>
#include <vector>

namespace zavsizeguard::modPRGMAIN {

namespace {

struct SubclassEntry {
    QWidget *hWnd = nullptr;
    QPointer<Subclass> owner;
    WNDPROC previous;
};

std::vector<SubclassEntry> &entries()
{
    static std::vector<SubclassEntry> e;
    return e;
}

SubclassEntry *find(QWidget *hWnd)
{
    for (SubclassEntry &e : entries())
        if (e.hWnd == hWnd)
            return &e;
    return nullptr;
}

} // namespace

void SubclassAttach(QWidget *hWnd, Subclass *owner)
{
    if (!hWnd)
        return;
    // Must come before the procedure is read: otherwise the saved one could be SubclassWindowProc
    // itself, which would then forward messages to itself without end.
    SubclassDetach(hWnd);
    SubclassEntry e;
    e.hWnd = hWnd;
    e.owner = owner;
    e.previous = GetWindowProc(hWnd);
    entries().push_back(e);
    SetWindowProc(hWnd, SubclassWindowProc);
}

void SubclassDetach(QWidget *hWnd)
{
    auto &list = entries();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->hWnd != hWnd)
            continue;
        // Copied out because erasing the entry destroys it.
        const WNDPROC previous = it->previous;
        list.erase(it); // later entries move down, keeping their order
        SetWindowProc(hWnd, previous);
        return;
    }
}

qintptr SubclassWindowProc(QWidget *hWnd, int Msg, qintptr wParam, qintptr lParam)
{
    SubclassEntry *e = find(hWnd);
    if (!e)
        return 0;
    // Copies: a handler may attach or detach windows while it runs.
    const QPointer<Subclass> owner = e->owner;
    const WNDPROC previous = e->previous;
    qintptr result = 0;
    if (owner && owner->Messages(Msg))
        result = owner->RaiseWndProc(Msg, wParam, lParam);
    else
        result = CallWindowProc(previous, hWnd, Msg, wParam, lParam);
    // Runs after the message was handled, so the owner could still see it. sethWnd leads back to
    // SubclassDetach, and for a dying window SetWindowProc changes only the table. The owner is
    // tested again because a handler may have deleted it.
    if (Msg == WM_NCDESTROY && owner)
        owner->sethWnd(nullptr);
    return result;
}

qintptr CallOldWndProc(QWidget *hWnd, int &Msg, qintptr &wParam, qintptr &lParam)
{
    const SubclassEntry *e = find(hWnd);
    if (!e)
        return 0;
    const WNDPROC previous = e->previous;
    return CallWindowProc(previous, hWnd, Msg, wParam, lParam);
}

QList<QWidget *> SubclassedWindows()
{
    QList<QWidget *> l;
    for (const SubclassEntry &e : entries())
        l << e.hWnd;
    return l;
}

} // namespace zavsizeguard::modPRGMAIN
