#pragma once
// The page editing component reports a failed call by throwing ComponentError; its callers
// that skip a failing step and go on run each step through this: false when the step failed.
#include "DomObject.h"

namespace platform {

template <class F> bool step(F f)
{
    try {
        f();
        return true;
    } catch (const ComponentError &) {
        return false;
    }
}

} // namespace platform
