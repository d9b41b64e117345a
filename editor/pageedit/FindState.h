#pragma once
// The text search's program-wide flags and counters, shared by the search engine, the Find and
// Replace dialog and the Find Next command. Where a search starts belongs to each document: it
// is the end of that document's own selection.

// Matches accepted since the counters were last reset.
inline long lngFINDCOUNT = 0;
// The same, since the current Replace or Replace All click began.
inline long lngREPLACECOUNT = 0;
// The current Replace All ran to the end of the text.
inline bool blnREPLACEALLEND = false;
// Set by the first Find Next of the run and never cleared.
inline bool blnFINDNEXTENABLED = false;
