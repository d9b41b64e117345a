#pragma once
// The page editor's own shortcut keys, free of any window: for one key event it tells which
// operations to run, in order, and what becomes of the key (kept, cancelled, or rewritten)
// before the page sees it. The HTML document window runs the operations and hands the key on.
//
// Key codes are the virtual-key codes the page editor reports (VirtualKey converts Qt's).
#include <QHash>
#include <QList>

namespace PageEditorKeys {

enum KeyCodes {
    vkBack = 8, vkLineFeed = 10, vkReturn = 13, vkMenu = 18, vkInsert = 45, vkDelete = 46,
    vkC = 67, vkE = 69, vkF = 70, vkH = 72, vkK = 75, vkL = 76, vkO = 79, vkP = 80, vkR = 82,
    vkS = 83, vkT = 84, vkV = 86, vkF1 = 112, vkF3 = 114, vkF12 = 123,
};

enum class Action {
    SaveAs,             // the Save As dialog
    MarkChanged,        // modified flag on, modified display refreshed
    ComponentFind,      // the page editor's own find
    JustifyLeft,
    JustifyCenter,
    InsertRow,
    DeleteRows,
    InsertColumn,
    DeleteColumns,
    KeyStatusReset,     // a release no longer settles the modified state; font boxes apply again
    Save,
    OpenDialog,
    BulletsToggle,
    InsertRegistered,   // ® replaces the selection; the clipboard is kept and given back
    InsertTrademark,    // ™
    InsertCopyright,    // ©
    LineBreak,          // "<BR>" replaces the selection
    FileSizeShow,       // status panel 5
    MarkTyped,          // marker "1", modified flag on, display refreshed
    HyperlinkDialog,
    ReplaceDialog,
    StatusHelpClear,    // status panel 1
    SaveSettled,        // save, marker "0", display refreshed; the release settled the state
    MarkPasted,         // modified flag on, marker "1", display refreshed; the state settled
    MarkReleased,       // marker "1", display refreshed; the modified flag unchanged
};

// What the window knows when a key arrives.
struct State {
    bool cellsItemEnabled = false;    // Table > Delete > Cells is enabled
    bool findNextEnabled = false;     // Edit > Find Next is enabled (a search has run)
    bool keyStatusSet = false;        // a release has settled the modified state
};

struct Outcome {
    QList<Action> actions;
    int keyCode = 0;       // the key code to hand on: 0 when cancelled
    bool altDown = false;  // key down only: the key was Alt itself
    bool keyStatusSet = false; // the state's flag after the event
};

Outcome KeyDown(int keyCode, bool ctrl, bool alt, const State &state);
Outcome KeyPress(int keyCode, bool ctrl, bool alt, const State &state);
Outcome KeyUp(int keyCode, bool ctrl, bool alt, const State &state);

// The modifiers each key went down with. A release carries the modifiers held at that moment:
// Ctrl let go a moment before the letter (quick typing, a key sequence sent by a tool) would
// otherwise lose a shortcut that runs on release.
class HeldKeys
{
public:
    void Down(int keyCode, bool ctrl, bool alt);
    // The modifiers that count for the release of keyCode: those still held, and those held
    // when it went down; the key is forgotten.
    void Up(int keyCode, bool &ctrl, bool &alt);

private:
    struct Mods {
        bool ctrl = false, alt = false;
    };
    QHash<int, Mods> m_down;
};

// The virtual-key code of a Qt key (letters, digits, the editing and function keys the table
// uses); 0 for any other key.
int VirtualKey(int qtKey);
// The Qt key of a virtual-key code that a rewrite hands on.
int QtKey(int virtualKey);

} // namespace PageEditorKeys
