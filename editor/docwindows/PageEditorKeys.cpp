/*
 * Turns one key event and the window's State into an Outcome: actions in running order, the key
 * code to hand on and the new keyStatusSet. The caller must carry that flag into the next State:
 * KeyDown clears it for keys it does not finish early, KeyUp sets it after Ctrl+S or Ctrl+V, and
 * while it is set no MarkTyped or MarkReleased is issued. VirtualKey and QtKey translate codes at
 * either end.
 */
#include "PageEditorKeys.h"

#include <Qt>

namespace PageEditorKeys {

Outcome KeyDown(int keyCode, bool ctrl, bool alt, const State &state)
{
    Outcome o;
    o.keyCode = keyCode;
    o.keyStatusSet = state.keyStatusSet;
    o.altDown = keyCode == vkMenu;
    auto act = [&](Action a) { o.actions << a; };

    if (keyCode == vkF12)
        act(Action::SaveAs);
    // No return here, so later rules still apply: Ctrl+Delete with the cells item enabled gives
    // MarkChanged, then DeleteRows, and key code 0.
    if (keyCode == vkBack || keyCode == vkDelete)
        act(Action::MarkChanged);
    if (keyCode == vkF3 && !state.findNextEnabled)
        act(Action::ComponentFind);
    // F3 is cancelled whether or not ComponentFind was added above.
    if ((keyCode == vkF && ctrl) || keyCode == vkF3)
        o.keyCode = 0;

    if (ctrl && keyCode == vkL) {
        o.keyCode = 0;
        act(Action::JustifyLeft);
        return o;
    }
    if (ctrl && keyCode == vkE) {
        o.keyCode = 0;
        act(Action::JustifyCenter);
        return o;
    }
    if (state.cellsItemEnabled && (keyCode == vkInsert || keyCode == vkDelete) && (ctrl || alt)) {
        o.keyCode = 0;
        // Ctrl wins when both modifiers are down, so rows are changed rather than columns.
        if (ctrl)
            act(keyCode == vkInsert ? Action::InsertRow : Action::DeleteRows);
        else
            act(keyCode == vkInsert ? Action::InsertColumn : Action::DeleteColumns);
        return o;
    }

    // The shortcuts that returned above leave keyStatusSet as it was.
    act(Action::KeyStatusReset);
    o.keyStatusSet = false;

    if (!ctrl)
        return o;
    if (keyCode == vkS) {
        o.keyCode = 0;
        act(Action::Save);
    }
    switch (keyCode) {
    case vkO:
        o.keyCode = 0;
        act(Action::OpenDialog);
        break;
    case vkP:
        o.keyCode = 0;
        break;
    // The key itself is kept; KeyPress later cancels Ctrl+Return and adds LineBreak.
    case vkReturn:
        act(Action::BulletsToggle);
        break;
    case vkR:
    case vkT:
    case vkC:
        // Without Alt the key passes on unchanged, so plain Ctrl+C still reaches the page as 67.
        if (alt) {
            o.keyCode = 0;
            act(keyCode == vkR ? Action::InsertRegistered
                               : keyCode == vkT ? Action::InsertTrademark : Action::InsertCopyright);
        }
        break;
    default:
        break;
    }
    return o;
}

Outcome KeyPress(int keyCode, bool ctrl, bool, const State &state)
{
    Outcome o;
    o.keyCode = keyCode;
    o.keyStatusSet = state.keyStatusSet;
    if (ctrl && keyCode == vkS)
        o.keyCode = 0;
    if (ctrl && keyCode == vkReturn) {
        o.keyCode = 0;
        o.actions << Action::LineBreak;
    }
    // Tests the incoming code, so 10 becomes 13 without a LineBreak, and a Ctrl+Return cancelled
    // above stays 0.
    if (keyCode == vkLineFeed)
        o.keyCode = vkReturn;
    o.actions << Action::FileSizeShow;
    if (ctrl && keyCode == vkL)
        o.keyCode = 0;
    if (!state.keyStatusSet)
        o.actions << Action::MarkTyped;
    return o;
}

Outcome KeyUp(int keyCode, bool ctrl, bool, const State &state)
{
    Outcome o;
    o.keyCode = keyCode;
    o.keyStatusSet = state.keyStatusSet;
    if (ctrl && keyCode == vkK)
        o.actions << Action::HyperlinkDialog;
    if (ctrl && keyCode == vkH)
        o.actions << Action::ReplaceDialog;
    o.actions << Action::StatusHelpClear;
    if (ctrl && keyCode == vkS) {
        o.keyCode = 0;
        o.actions << Action::SaveSettled;
        o.keyStatusSet = true;
    }
    if (ctrl && keyCode == vkV) {
        o.actions << Action::MarkPasted;
        o.keyStatusSet = true;
    }
    // Reads the outcome's flag, not the state's, so a Ctrl+S or Ctrl+V settled in this very event
    // adds no MarkReleased.
    if (!o.keyStatusSet)
        o.actions << Action::MarkReleased;
    return o;
}

void HeldKeys::Down(int keyCode, bool ctrl, bool alt)
{
    // a repeated key keeps the modifiers of its latest press
    m_down.insert(keyCode, {ctrl, alt});
}

void HeldKeys::Up(int keyCode, bool &ctrl, bool &alt)
{
    const auto it = m_down.constFind(keyCode);
    if (it == m_down.cend())
        return;
    // Modifiers are only added, never taken away. If K went down with Ctrl and is released without
    // it, ctrl becomes true and KeyUp still gives HyperlinkDialog.
    ctrl = ctrl || it->ctrl;
    alt = alt || it->alt;
    m_down.erase(it);
}

int VirtualKey(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey; // Qt's letters share the virtual-key codes
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return qtKey;
    // Both code ranges run without gaps: F3 is two past F1, giving 112 + 2 = 114.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return vkF1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return vkBack;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vkReturn;
    case Qt::Key_Alt: return vkMenu;
    case Qt::Key_Insert: return vkInsert;
    case Qt::Key_Delete: return vkDelete;
    default: return 0;
    }
}

int QtKey(int virtualKey)
{
    if ((virtualKey >= 65 && virtualKey <= 90) || (virtualKey >= 48 && virtualKey <= 57))
        return virtualKey;
    if (virtualKey >= vkF1 && virtualKey <= vkF1 + 23)
        return Qt::Key_F1 + (virtualKey - vkF1);
    // The keypad's Enter comes back as Key_Return, because VirtualKey maps both to 13.
    switch (virtualKey) {
    case vkBack: return Qt::Key_Backspace;
    case vkReturn: return Qt::Key_Return;
    case vkMenu: return Qt::Key_Alt;
    case vkInsert: return Qt::Key_Insert;
    case vkDelete: return Qt::Key_Delete;
    default: return 0;
    }
}

} // namespace PageEditorKeys
