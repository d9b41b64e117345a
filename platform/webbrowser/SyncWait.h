#pragma once
#include <functional>

namespace platform {

// Waits in a local event loop until done() holds or timeoutMs passed. Keys and mouse input are
// held back meanwhile, so no handler is re-entered halfway by the user. Returns done().
bool waitUntil(const std::function<bool()> &done, int timeoutMs);

// Runs the events already waiting, with keys and mouse input held back as in waitUntil().
void pendingEventsRun();

// True while some waitUntil() is in progress; timers that would call a page component skip
// their turn while this holds.
bool syncWaitInProgress();

}
