// The page editor's shortcut keys: which operations a key runs and whether the page gets it,
// cancelled or rewritten.
#include "docwindows/PageEditorKeys.h"

#include <gtest/gtest.h>
#include <utility>

using namespace PageEditorKeys;
using A = Action;

namespace {

// Picks which of the three handlers a row goes to, so key down, key press and key up can share one
// table and one test body.
enum class Ev { Down, Press, Up };

// A row is filled by position, so a new field belongs at the end or every row must change. The
// name becomes part of the test's name: it has to be unique and made of letters, digits and
// underscores.
struct KeyCase {
    const char *name;
    Ev event;
    int key;
    bool ctrl, alt;
    State state;
    // Compared as a whole list, so order counts as well as content: Ctrl+Delete in a table must
    // give MarkChanged before DeleteRows, and the reverse would fail.
    QList<Action> actions;
    int handedOn; // key code the page gets: 0 cancelled
};

// The three handlers take the same arguments and return the same Outcome, which lets one call
// stand for any of them. They get the state by argument, so a row depends on no row before it.
Outcome run(const KeyCase &c)
{
    switch (c.event) {
    case Ev::Down: return KeyDown(c.key, c.ctrl, c.alt, c.state);
    case Ev::Press: return KeyPress(c.key, c.ctrl, c.alt, c.state);
    // Up is reached through the default, so a value added to Ev would run KeyUp until it gets a
    // case of its own.
    default: return KeyUp(c.key, c.ctrl, c.alt, c.state);
    }
}

class KeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, ActionsAndKey)
{
    const KeyCase &c = GetParam();
    const Outcome o = run(c);
    // Both checks are EXPECT, so a row with wrong actions still reports the key code it handed on.
    EXPECT_EQ(o.actions, c.actions);
    EXPECT_EQ(o.keyCode, c.handedOn);
}

// State is filled by position here. Reordering its flags would still compile, and the rows would
// then test other states than their names say.
const State kPlain{};
const State kInTable{true, false, false};
const State kSearched{false, true, false};
const State kSettled{false, false, true};

// Rows are easiest to read by what ends a key early. Ctrl+L gives JustifyLeft alone and key 0,
// with no KeyStatusReset, while Ctrl+F is also cancelled but does reset. Ctrl+Insert is taken for
// a row only inside a table; outside it the key is kept. With Ctrl and Alt together Ctrl wins, so
// Insert adds a row, not a column. Ctrl+K and Ctrl+H act on release, and the page still gets the
// key. On a press, vkLineFeed is handed on as vkReturn.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTable,
    ::testing::Values(
        KeyCase{"TypedLetter", Ev::Down, 'A', false, false, kPlain, {A::KeyStatusReset}, 'A'},
        KeyCase{"F12SavesAsKeyKept", Ev::Down, vkF12, false, false, kPlain, {A::SaveAs, A::KeyStatusReset}, vkF12},
        KeyCase{"BackspaceMarks", Ev::Down, vkBack, false, false, kPlain, {A::MarkChanged, A::KeyStatusReset}, vkBack},
        KeyCase{"F3BeforeSearchFindsCancelled", Ev::Down, vkF3, false, false, kPlain,
                {A::ComponentFind, A::KeyStatusReset}, 0},
        KeyCase{"F3AfterSearchCancelledOnly", Ev::Down, vkF3, false, false, kSearched, {A::KeyStatusReset}, 0},
        KeyCase{"CtrlFCancelled", Ev::Down, vkF, true, false, kPlain, {A::KeyStatusReset}, 0},
        KeyCase{"CtrlLJustifies", Ev::Down, vkL, true, false, kSettled, {A::JustifyLeft}, 0},
        KeyCase{"CtrlECentres", Ev::Down, vkE, true, false, kPlain, {A::JustifyCenter}, 0},
        KeyCase{"CtrlInsertInTable", Ev::Down, vkInsert, true, false, kInTable, {A::InsertRow}, 0},
        KeyCase{"CtrlDeleteInTableMarksThenDeletes", Ev::Down, vkDelete, true, false, kInTable,
                {A::MarkChanged, A::DeleteRows}, 0},
        KeyCase{"AltInsertInTable", Ev::Down, vkInsert, false, true, kInTable, {A::InsertColumn}, 0},
        KeyCase{"AltDeleteInTable", Ev::Down, vkDelete, false, true, kInTable, {A::MarkChanged, A::DeleteColumns}, 0},
        KeyCase{"CtrlAltInsertIsARow", Ev::Down, vkInsert, true, true, kInTable, {A::InsertRow}, 0},
        KeyCase{"CtrlInsertOutsideTableKept", Ev::Down, vkInsert, true, false, kPlain, {A::KeyStatusReset}, vkInsert},
        KeyCase{"CtrlSSaves", Ev::Down, vkS, true, false, kPlain, {A::KeyStatusReset, A::Save}, 0},
        KeyCase{"CtrlOOpens", Ev::Down, vkO, true, false, kPlain, {A::KeyStatusReset, A::OpenDialog}, 0},
        KeyCase{"CtrlPCancelled", Ev::Down, vkP, true, false, kPlain, {A::KeyStatusReset}, 0},
        KeyCase{"CtrlEnterBulletsKeyKept", Ev::Down, vkReturn, true, false, kPlain,
                {A::KeyStatusReset, A::BulletsToggle}, vkReturn},
        KeyCase{"CtrlAltR", Ev::Down, vkR, true, true, kPlain, {A::KeyStatusReset, A::InsertRegistered}, 0},
        KeyCase{"CtrlAltT", Ev::Down, vkT, true, true, kPlain, {A::KeyStatusReset, A::InsertTrademark}, 0},
        KeyCase{"CtrlAltC", Ev::Down, vkC, true, true, kPlain, {A::KeyStatusReset, A::InsertCopyright}, 0},
        KeyCase{"CtrlCAloneKept", Ev::Down, vkC, true, false, kPlain, {A::KeyStatusReset}, vkC},
        KeyCase{"PressLetterMarks", Ev::Press, 'a', false, false, kPlain, {A::FileSizeShow, A::MarkTyped}, 'a'},
        KeyCase{"PressAfterSettledNoMark", Ev::Press, 'a', false, false, kSettled, {A::FileSizeShow}, 'a'},
        KeyCase{"PressCtrlSCancelled", Ev::Press, vkS, true, false, kPlain, {A::FileSizeShow, A::MarkTyped}, 0},
        KeyCase{"PressCtrlEnterBreaks", Ev::Press, vkReturn, true, false, kPlain,
                {A::LineBreak, A::FileSizeShow, A::MarkTyped}, 0},
        KeyCase{"PressLineFeedBecomesEnter", Ev::Press, vkLineFeed, false, false, kPlain,
                {A::FileSizeShow, A::MarkTyped}, vkReturn},
        KeyCase{"PressCtrlLCancelled", Ev::Press, vkL, true, false, kPlain, {A::FileSizeShow, A::MarkTyped}, 0},
        KeyCase{"UpLetter", Ev::Up, 'A', false, false, kPlain, {A::StatusHelpClear, A::MarkReleased}, 'A'},
        KeyCase{"UpCtrlK", Ev::Up, vkK, true, false, kPlain, {A::HyperlinkDialog, A::StatusHelpClear, A::MarkReleased},
                vkK},
        KeyCase{"CtrlHDownKept", Ev::Down, vkH, true, false, kPlain, {A::KeyStatusReset}, vkH},
        KeyCase{"UpCtrlHReplaces", Ev::Up, vkH, true, false, kPlain,
                {A::ReplaceDialog, A::StatusHelpClear, A::MarkReleased}, vkH},
        KeyCase{"UpHAloneNothing", Ev::Up, vkH, false, false, kPlain, {A::StatusHelpClear, A::MarkReleased}, vkH},
        KeyCase{"UpCtrlSSettles", Ev::Up, vkS, true, false, kPlain, {A::StatusHelpClear, A::SaveSettled}, 0},
        KeyCase{"UpCtrlVPasted", Ev::Up, vkV, true, false, kPlain, {A::StatusHelpClear, A::MarkPasted}, vkV},
        KeyCase{"UpAfterSettledNoMark", Ev::Up, 'A', false, false, kSettled, {A::StatusHelpClear}, 'A'}),
    [](const ::testing::TestParamInfo<KeyCase> &i) { return std::string(i.param.name); });

// altDown follows the key and not the modifier: both calls pass alt as true, yet it is set for
// vkMenu and stays clear for L.
TEST(PageEditorKeys, AltDownOnlyForAltItself)
{
    EXPECT_TRUE(KeyDown(vkMenu, false, true, {}).altDown);
    EXPECT_FALSE(KeyDown(vkL, true, true, {}).altDown);
}

// The handlers keep nothing between calls. The caller carries keyStatusSet from an Outcome into
// the next State, as the test does by hand.
TEST(PageEditorKeys, KeyStatusFollowsSaveAndPasteUntilTheNextKeyDown)
{
    State s;
    // Releasing Ctrl+S starts from a clear flag and returns it set. It goes back into s, so the
    // key downs below begin from the state after a save.
    s.keyStatusSet = KeyUp(vkS, true, false, s).keyStatusSet;
    EXPECT_TRUE(s.keyStatusSet);
    // Keys that end early keep it; one that reaches the reset clears it.
    EXPECT_TRUE(KeyDown(vkL, true, false, s).keyStatusSet);
    // A plain letter runs KeyStatusReset, as the TypedLetter row shows, and so the flag comes back
    // clear. Ctrl+L above never gets that far.
    EXPECT_FALSE(KeyDown('A', false, false, s).keyStatusSet);
    EXPECT_TRUE(KeyUp(vkV, true, false, {}).keyStatusSet);
}

// HeldKeys remembers the modifiers at key down, and Up adds them to the ones read at the release,
// through its reference arguments. It adds and does not replace: "pressed late" has no Ctrl at key
// down but Ctrl at the release, and still expects the dialog.
TEST(PageEditorKeys, AReleaseCountsTheModifiersItsKeyWentDownWith)
{
    struct Case {
        const char *name;
        bool downCtrl, upCtrl;
        // Serves both keys of the inner loop: the hyperlink dialog for K and the replace dialog
        // for H.
        bool hyperlink;
    };
    // Ctrl let go before the letter, still held, pressed only after it, never
    const Case cases[] = {{"released first", true, false, true},
                          {"held", true, true, true},
                          {"pressed late", false, true, true},
                          {"plain", false, false, false}};
    for (const Case &c : cases) {
        for (const auto &[key, action] : {std::pair{vkK, A::HyperlinkDialog}, std::pair{vkH, A::ReplaceDialog}}) {
            // A fresh object for each key and case, so no modifier remembered from an earlier
            // round can make this one pass.
            HeldKeys held;
            bool ctrl = c.downCtrl, alt = false;
            held.Down(key, ctrl, alt);
            // Stands for the modifier as the release event reports it. Up may then raise it: in
            // "released first" it goes in false and must come out true.
            ctrl = c.upCtrl;
            held.Up(key, ctrl, alt);
            EXPECT_EQ(KeyUp(key, ctrl, alt, {}).actions.contains(action), c.hyperlink) << c.name << " " << key;
            // Alt was up at both ends, so a remembered Ctrl must not leak into it.
            EXPECT_FALSE(alt) << c.name;
        }
    }
    // each key keeps its own, and a release forgets it
    HeldKeys held;
    // Two keys are down together with opposite modifiers. If only the latest key down were
    // remembered, S would come back with Alt instead of Ctrl.
    held.Down(vkS, true, false);
    held.Down('A', false, true);
    bool ctrl = false, alt = false;
    held.Up('A', ctrl, alt);
    EXPECT_FALSE(ctrl);
    EXPECT_TRUE(alt);
    // Up writes into these variables. Without the reset, the Alt just raised for A would still be
    // set when S is checked.
    ctrl = alt = false;
    held.Up(vkS, ctrl, alt);
    EXPECT_TRUE(ctrl);
    EXPECT_FALSE(alt);
    ctrl = false;
    // The first release removed the entry for S, so this one finds nothing to add and ctrl stays
    // as it was passed in.
    held.Up(vkS, ctrl, alt);
    EXPECT_FALSE(ctrl) << "a second release of a key let go already";
}

TEST(PageEditorKeys, QtKeysMapBothWays)
{
    // Only keys that map one to one belong here, because each pair is checked in both directions.
    const int pairs[][2] = {{Qt::Key_Backspace, vkBack}, {Qt::Key_Return, vkReturn}, {Qt::Key_Alt, vkMenu},
                            {Qt::Key_Insert, vkInsert}, {Qt::Key_Delete, vkDelete}, {Qt::Key_S, vkS},
                            {Qt::Key_F3, vkF3},         {Qt::Key_F12, vkF12}};
    for (const auto &p : pairs) {
        EXPECT_EQ(VirtualKey(p[0]), p[1]);
        EXPECT_EQ(QtKey(p[1]), p[0]);
    }
    // Enter and Return share vkReturn, and QtKey answers Key_Return for it. Enter therefore cannot
    // make the round trip and is checked one way only.
    EXPECT_EQ(VirtualKey(Qt::Key_Enter), vkReturn);
    // 0 is the answer for a key without a mapping, so callers must not take it for a key code.
    EXPECT_EQ(VirtualKey(Qt::Key_Escape), 0);
}

} // namespace
