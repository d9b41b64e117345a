#pragma once
// The page editing component reports a failed call by throwing; the page window's handlers
// skip a failing step and go on.
template <class F> bool step(F f)
{
    try {
        f();
        return true;
    } catch (...) {
        return false;
    }
}
