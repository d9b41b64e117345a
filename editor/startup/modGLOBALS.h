#pragma once
// Program-wide flags of the one user-interface thread, all zero at start. Several subsystems
// test them to keep one piece of work from firing another.
#include <QString>
#include <functional>
#include <utility>

// Quiet flag: layout and view switches hold still while it is raised.
inline bool blnPRGBUSY = false;
// The document windows' Resize routines return at once while it is raised.
inline bool blnNORESIZE = false;
// 1 when a close was cancelled (by the user or a failed save).
inline int intCLOSECANCEL = 0;
// Raised while Pick Color copies the selection's colours into the format bar.
inline bool blnCOLORPICK = false;
// Raised while code sets the font boxes, so their click handlers do nothing.
inline bool blnFONTCOMBOSET = false;
// State of the document tab strip: 1 idle after start, 98 switch pending, 99 switching, 2 right button.
inline unsigned char bytTABCLICK = 0;
// Raised while documents are created, opened, saved as or reopened.
inline bool blnDOCOPERATION = false;
// 2: text wraps to the window; anything else: no wrapping.
inline unsigned char bytWORDWRAP = 0;
// The toolbar offset unit from the screen metrics.
inline long lngSYSMETRICS = 0;
// The system message font that every window's controls take.
inline QString strUIFONTNAME;
inline long lngUIFONTSIZE = 0;
// Undo protocol of the document windows.
inline bool blnUNDOPENDING = false;
inline bool blnUNDOGROUP = false;
// 1-based position at which the next text search starts (0: from the start).
inline long lngFINDPOSITION = 0;
// True once the spelling dictionary is loaded in this run.
inline bool blnDICTIONARYLOADED = false;
// Raised while the spelling checker steps through or replaces words in a text control.
inline bool blnSPELLCHANGE = false;

// What the last mouse release in a page editor found: the link (address|label|target), the
// HTML of the table around the element; and the target of the link last Alt+clicked.
inline QString strLINKTEXT;
inline QString strTABLESELECTED;
// Of a big element the release's records (those two and the picture record) are read from the
// page only when a command first asks for them: it calls MouseRecordsRead before it reads one.
inline std::function<void()> fnMOUSERECORDSPENDING;
inline void MouseRecordsRead()
{
    if (auto read = std::exchange(fnMOUSERECORDSPENDING, nullptr))
        read();
}
inline QString strLINKHREF;
// Picture tools: the file name the picture dialogs handed over last, and the request to stop
// the running thumbnail load.
inline QString strFILESELECTED;
inline bool blnTHUMBNAILSTOP = false;
