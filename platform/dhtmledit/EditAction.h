#pragma once
// The action of the user's that the page editor's calls are made for: a click or a key in a
// dialog (its OK: an unlink, a delete and an insert; several format commands). The calls of one
// action that change the page make one undo step, as those of an EditStep do, until anything
// else changes the page. A message box the action shows is a dialog too: the calls after the
// user's answer are one step with the rest.
#include <QtGlobal>

namespace platform {
namespace EditAction {

// Each click or key in a dialog window begins an action of its own, one in any other window
// ends it. The application's filter that sees the events first: called again after filters
// that may take them were installed.
void Install();

void Begin();
void End();
// The action going on; 0 when none does.
quint64 Current();

} // namespace EditAction
} // namespace platform
