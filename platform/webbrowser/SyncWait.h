#pragma once
#include <functional>

namespace platform {

// Waits in a local event loop until done() holds or timeoutMs passed. Keys and mouse input are
// held back meanwhile, so no handler is re-entered halfway by the user. Returns done().
bool waitUntil(const std::function<bool()> &done, int timeoutMs);

// Runs the events already waiting, with keys and mouse input held back as in waitUntil().
void pendingEventsRun();

// Hands over the keys and mouse input that the window system has read already, for a caller
// whose own event filter takes that input; the events posted meanwhile run too, timers do not.
// Counts as a wait for syncWaitInProgress().
void pendingInputRun();

// True while some waitUntil() is in progress; timers that would call a page component skip
// their turn while this holds.
bool syncWaitInProgress();

}
