#pragma once
// The flags of the running spell check, shared by the service and its dialog; False at start.

// The check has finished and its message, if any, has been shown.
inline bool blnSPELLFINISHED = false;
// The user stopped the check (Cancel, or the dialog closed by its close box).
inline bool blnSPELLSTOP = false;
