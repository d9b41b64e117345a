// Entry and stepping of the number box: the buttons and keys that step, the limits, typed and
// pasted characters, and the events each raises, in order.
#include "common/TestEnv.h"
#include "UpDownFixture.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QToolButton>

namespace {

// Two buttons, four plain keys and two keys with a modifier, which must step just like the plain
// ones. Failure messages show the position in this list, counted from 0.
enum class Act { UpButton, DownButton, Up, Down, PageUp, PageDown, ShiftUp, CtrlDown };

void perform(UpDownFixture *, UpDownTextBox *text, UpDownButtons *buttons, Act a)
{
    // Clicks go straight to the arrow widgets, while keys go to the text box, which has to turn
    // them into steps.
    switch (a) {
    case Act::UpButton: QTest::mouseClick(buttons->upArrow(), Qt::LeftButton); break;
    case Act::DownButton: QTest::mouseClick(buttons->downArrow(), Qt::LeftButton); break;
    case Act::Up: QTest::keyClick(text, Qt::Key_Up); break;
    case Act::Down: QTest::keyClick(text, Qt::Key_Down); break;
    case Act::PageUp: QTest::keyClick(text, Qt::Key_PageUp); break;
    case Act::PageDown: QTest::keyClick(text, Qt::Key_PageDown); break;
    case Act::ShiftUp: QTest::keyClick(text, Qt::Key_Up, Qt::ShiftModifier); break;
    case Act::CtrlDown: QTest::keyClick(text, Qt::Key_Down, Qt::ControlModifier); break;
    }
}

bool isKey(Act a) { return a != Act::UpButton && a != Act::DownButton; }

} // namespace

using UpDownEntry = UpDownFixture;

// A step raises its click event first, then Change with the raw result, then a second Change if
// the limit corrects it. From 10 with a maximum of 10 the text goes to 11 and back, which gives
// Change:11 and Change:10.
TEST_F(UpDownEntry, StepsHoldTheLimitsAndRaiseTheirEvents)
{
    struct Case { const char *text; double interval; bool dec; int max, min; Act act; const char *result; QStringList events; };
    // Without decimals 1 plus 0.4 still reads 1, so no Change is raised, while 1 plus 0.5 rounds
    // to 2. A text that is no number jumps to Max on an up step and to Min on a down step. A
    // negative interval turns the direction round, 5 becoming 4. With Max 3 and Min 8 an up step
    // goes from 5 to 6 and then to 3: it tests only the maximum, so the minimum does not pull it
    // to 8.
    const Case cases[] = {
        {"5", 1, false, 10, 0, Act::UpButton, "6", {"DownClick", "Change:6"}},
        {"5", 1, false, 10, 0, Act::DownButton, "4", {"UpClick", "Change:4"}},
        {"10", 1, false, 10, 0, Act::UpButton, "10", {"DownClick", "Change:11", "Change:10"}},
        {"0", 1, false, 10, 0, Act::Down, "0", {"UpClick", "Change:-1", "Change:0"}},
        {"1", 1, false, 10, 1, Act::DownButton, "1", {"UpClick", "Change:0", "Change:1"}},
        {"1", 0.1, true, 10, 0, Act::Up, "1.1", {"DownClick", "Change:1.1"}},
        {"0.0", 0.1, true, 10, 0, Act::DownButton, "0.0", {"UpClick", "Change:-0.1", "Change:0.0"}},
        {"1", 0.4, false, 10, 0, Act::UpButton, "1", {"DownClick"}},
        {"1", 0.5, false, 10, 0, Act::UpButton, "2", {"DownClick", "Change:2"}},
        {"", 1, false, 10, 0, Act::Up, "10", {"DownClick", "Change:10"}},
        {"", 1, false, 10, 0, Act::Down, "0", {"UpClick", "Change:0"}},
        {"", 1, true, 10, 0, Act::Down, "0.0", {"UpClick", "Change:0.0"}},
        {"12abc", 1, false, 10, 0, Act::Up, "10", {"DownClick", "Change:10"}},
        {"12abc", 1, true, 10, 0, Act::UpButton, "10.0", {"DownClick", "Change:10.0"}},
        {"5", 1, false, 10, 0, Act::PageUp, "6", {"DownClick", "Change:6"}},
        {"5", 1, false, 10, 0, Act::PageDown, "4", {"UpClick", "Change:4"}},
        {"5", 1, false, 10, 0, Act::ShiftUp, "6", {"DownClick", "Change:6"}},
        {"5", 1, false, 10, 0, Act::CtrlDown, "4", {"UpClick", "Change:4"}},
        {"5", -1, false, 10, 0, Act::UpButton, "4", {"DownClick", "Change:4"}},
        {"5", 1, false, 3, 8, Act::UpButton, "3", {"DownClick", "Change:6", "Change:3"}},
        {"2.5", 1, true, 10, 0, Act::Up, "3.5", {"DownClick", "Change:3.5"}},
    };
    for (const Case &c : cases) {
        start(c.text, c.interval, c.dec, c.max, c.min);
        // For a button the focus is first taken off the text box, so the focus check after the
        // step proves that the click brought it back. For a key the focus stays where start put
        // it.
        if (!isKey(c.act))
            host.setFocus(); // a button press brings the caret to the text box
        perform(this, text, buttons, c.act);
        EXPECT_EQ(box->Text(), c.result) << c.text << " act " << int(c.act);
        EXPECT_EQ(events, c.events) << c.text << " act " << int(c.act);
        EXPECT_TRUE(text->hasFocus()) << c.text << " act " << int(c.act);
        // Only the key steps are held to a caret position; start had put the caret at the end, so
        // 0 shows that the step moved it.
        if (isKey(c.act))
            EXPECT_EQ(text->cursorPosition(), 0) << "a step key puts the caret at the start";
    }
}

// The up button raises DownClick, as the original box does.
TEST_F(UpDownEntry, AHostHandlerInsideAStepIsSeenByTheLimitTest)
{
    start("5", 1, false, 10, 0);
    // The handler runs inside the step, before the limit is tested. The box has to read the text
    // again afterwards: if it went on with the 5 it started from, the result would be 6.
    QObject::connect(box, &UpDown::DownClick, box, [this] { box->setText("abc"); });
    perform(this, text, buttons, Act::UpButton);
    EXPECT_EQ(box->Text(), "10") << "a text that is no number jumps to the limit";
}

TEST_F(UpDownEntry, TypedCharactersPassTheFilter)
{
    // The key is pressed after the typed characters, and None means that the case only types.
    enum Special { None, Backspace, CtrlC, CtrlX, Enter, Delete };
    struct Case { const char *text; bool dec; int maxLength; const char *typed; Special key; const char *result; QStringList events; };
    // KeyPress carries the character code after the filter: 49 is the digit 1, 46 the point, 8
    // Backspace, and 0 a refused character. It comes before the Change it leads to. The length
    // limit acts later than the filter, so in a full box the digit 3 still raises KeyPress:51 but
    // no Change. With room for three characters, typing 34 after 12 adds the 3 and drops the 4.
    const Case cases[] = {
        {"", false, 0, "12", None, "12", {"KeyPress:49", "Change:1", "KeyPress:50", "Change:12"}},
        {"", false, 0, ".", None, "", {"KeyPress:0"}},
        {"1", true, 0, ".", None, "1.", {"KeyPress:46", "Change:1."}},
        {"1.", true, 0, ".", None, "1.", {"KeyPress:0"}},
        {"", false, 0, "-+a ", None, "", {"KeyPress:0", "KeyPress:0", "KeyPress:0", "KeyPress:0"}},
        {"12", false, 0, "", Backspace, "1", {"KeyPress:8", "Change:1"}},
        {"12", false, 0, "", CtrlC, "12", {"KeyPress:0"}},
        {"12", false, 0, "", CtrlX, "12", {"KeyPress:0"}},
        {"12", false, 0, "", Enter, "12", {"KeyPress:0"}},
        {"12", false, 0, "", Delete, "12", {}},
        {"12", false, 2, "3", None, "12", {"KeyPress:51"}},
        {"12", false, 3, "34", None, "123", {"KeyPress:51", "Change:123", "KeyPress:52"}},
    };
    for (const Case &c : cases) {
        start(c.text, 1, c.dec, 100, 0, c.maxLength);
        // The whole text is selected so that a cut would have something to remove. If Ctrl+X got
        // through, the text would be empty and a Change would be logged.
        if (c.key == CtrlX || c.key == CtrlC)
            text->selectAll();
        QTest::keyClicks(text, c.typed);
        switch (c.key) {
        // The caret stands at the end of the text, where start put it, so Backspace takes the 2
        // off 12.
        case Backspace: QTest::keyClick(text, Qt::Key_Backspace); break;
        case CtrlC: QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier); break;
        case CtrlX: QTest::keyClick(text, Qt::Key_X, Qt::ControlModifier); break;
        case Enter: QTest::keyClick(text, Qt::Key_Return); break;
        case Delete: QTest::keyClick(text, Qt::Key_Delete); break; // at the end: nothing to delete
        case None: break;
        }
        EXPECT_EQ(box->Text(), c.result) << c.typed << " key " << int(c.key);
        EXPECT_EQ(events, c.events) << c.typed << " key " << int(c.key);
    }
}

TEST_F(UpDownEntry, PastedTextPassesTheSameFilter)
{
    // Shift+Insert and the menu do paste, but only what the filter leaves. They raise no KeyPress
    // and a single Change for the whole paste, not one for each character.
    enum Route { CtrlV, ShiftInsert, Menu };
    struct Case { const char *text; bool dec; int maxLength; const char *clip; Route route; const char *result; QStringList events; };
    // Pasting 2.5.5 after 1 keeps the first point and drops the second, which gives 12.55. If the
    // filter leaves nothing, as with abc, or if the box is already full, there is no Change at
    // all. With a limit of three characters, 12 has room for just one more, so 345 adds only its
    // 3.
    const Case cases[] = {
        // Ctrl+V is a clipboard shortcut, refused as its character 22: nothing is pasted.
        {"", false, 0, "12ab3", CtrlV, "", {"KeyPress:0"}},
        {"1", true, 0, "2.5.5", ShiftInsert, "12.55", {"Change:12.55"}},
        {"1.", true, 0, ".5", CtrlV, "1.", {"KeyPress:0"}},
        {"", false, 0, "1.5", Menu, "15", {"Change:15"}},
        {"", false, 0, "abc", Menu, "", {}},
        {"", false, 0, "-7", Menu, "7", {"Change:7"}},
        {"12", false, 3, "345", ShiftInsert, "123", {"Change:123"}},
        {"12", false, 2, "345", Menu, "12", {}},
    };
    for (const Case &c : cases) {
        start(c.text, 1, c.dec, 100, 0, c.maxLength);
        // The clipboard is shared by all cases, so each puts its own text there before it pastes.
        QGuiApplication::clipboard()->setText(c.clip);
        switch (c.route) {
        case CtrlV: QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier); break;
        case ShiftInsert: QTest::keyClick(text, Qt::Key_Insert, Qt::ShiftModifier); break;
        case Menu: {
            QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), text->mapToGlobal(QPoint(5, 5)));
            // The box has to open its menu without blocking, because the test can look for the
            // popup only after this call has returned.
            QApplication::sendEvent(text, &e);
            QMenu *menu = nullptr;
            // The assignment inside the condition is intended: it polls for the popup and leaves
            // the one it finds in menu for the steps below.
            EXPECT_TRUE(testenv::waitFor([&] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())); }, 5000));
            ASSERT_TRUE(menu);
            // Looking the action up by object name and not by its caption keeps the test
            // independent of the language of the menu.
            QAction *paste = menu->findChild<QAction *>("edit-paste");
            ASSERT_TRUE(paste) << "the text box's menu offers Paste";
            EXPECT_TRUE(paste->isEnabled());
            paste->trigger();
            // Triggering the action from code does not close the menu. Left open, it would still
            // be the active popup when the next case looks for its own.
            menu->close();
            break;
        }
        }
        EXPECT_EQ(box->Text(), c.result) << c.clip << " route " << int(c.route);
        EXPECT_EQ(events, c.events) << c.clip << " route " << int(c.route);
    }
}

TEST_F(UpDownEntry, TheHostDecidesTheCharacterTyped)
{
    // The host's handler runs after the filter and has the last word through the reference. Typing
    // -56, the minus arrives as 0 and is turned into A, the 5 is set to 0 and swallowed, and the 6
    // becomes 7, which leaves A7.
    QObject::connect(box, &UpDown::KeyPress, box, [](short &k) {
        if (k == 0)
            k = 'A'; // even one the filter refused
        else if (k == '5')
            k = 0;
        else if (k == '6')
            k = '7';
    });
    start("", 1, false, 10, 0);
    QTest::keyClicks(text, "-56");
    EXPECT_EQ(box->Text(), "A7");
}

TEST_F(UpDownEntry, KeyDownAndKeyUpAreNeverRaised)
{
    start("5", 1, false, 10, 0);
    QTest::keyClick(text, Qt::Key_Up);
    QTest::keyClick(text, Qt::Key_Down);
    QTest::keyClicks(text, "1x");
    EXPECT_FALSE(events.contains("KeyDown"));
    EXPECT_FALSE(events.contains("KeyUp"));
    // The 1 is logged as 49 and the refused x as 0, which makes two. An arrow key that raised a
    // KeyPress with 0 would push the sum higher.
    EXPECT_EQ(events.count("KeyPress:0") + events.count("KeyPress:49"), 2);
}

TEST_F(UpDownEntry, MouseOnTheTextBox)
{
    start("5", 1, false, 10, 0);
    QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(3, 3));
    // Click follows the release, and the left button is reported as 1.
    EXPECT_EQ(events, (QStringList{"MouseDown:1", "MouseUp:1", "Click"}));
    events.clear();
    QTest::mouseDClick(text, Qt::LeftButton, {}, QPoint(3, 3));
    // A double click brings other mouse events with it, so the test asks only that DblClick is
    // among them.
    EXPECT_TRUE(events.contains("DblClick")) << events.join(",").toStdString();
    events.clear();
    QTest::mouseClick(text, Qt::RightButton, {}, QPoint(3, 3));
    // The right button is reported as 2 and raises no Click.
    EXPECT_EQ(events.first(), "MouseDown:2");
    EXPECT_FALSE(events.contains("Click"));
    // The right click may have opened a context menu. An open popup would take the input of
    // whatever comes next, so it is closed if there is one.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

TEST_F(UpDownEntry, AClickBesideTheArrowsForwardsTheFocus)
{
    start("5", 1, false, 10, 0);
    // The focus has to be away from the text box first, or the check after the click would prove
    // nothing.
    host.setFocus();
    ASSERT_FALSE(text->hasFocus());
    // One pixel to the left of the up arrow, so the click lands on the buttons widget itself and
    // not on an arrow that would step.
    const QPoint beside(buttons->upArrow()->geometry().left() - 1, 1);
    ASSERT_FALSE(text->geometry().contains(beside)) << "a spot of the buttons that neither text box nor arrow covers";
    QTest::mouseClick(buttons, Qt::LeftButton, {}, beside);
    EXPECT_TRUE(text->hasFocus());
    EXPECT_TRUE(events.isEmpty()) << "nothing but the focus moves";
}

TEST_F(UpDownEntry, TheLengthLimitHoldsTheUserNotTheProgram)
{
    start("", 1, false, 10, 0, 2);
    // Five characters pass a limit of two, and 12345 is also far above the Max of 10: a text set
    // by code is neither cut nor brought into range.
    box->setText("12345");
    EXPECT_EQ(box->Text(), "12345");
}

// What the user types becomes the number it reads as, within Min and Max, once the user leaves
// the box or presses Enter; Ctrl+A selects the text so that typing replaces it.
// Ctrl+A selects the whole text, so what is typed next replaces it; what is typed goes out as
// typed, the limits holding only for the steps.
TEST_F(UpDownEntry, CtrlASelectsTheTextAndTypedTextStandsAsTyped)
{
    // A second field gives the focus somewhere to go, so that the user can leave the number box.
    QLineEdit other(&host);
    other.move(10, 60);
    other.show();
    struct Case { const char *text; bool selectAll; const char *typed; const char *result; };
    // With the 1 selected, typing 4 gives 4; without the selection it is added at the end and
    // gives 14. The 500 stays although Max is 100, and 007 keeps its zeros, so leaving the box
    // neither limits nor reformats the text.
    const Case cases[] = {
        {"1", true, "4", "4"},
        {"0", true, "2", "2"},
        {"1", false, "4", "14"},
        {"1", true, "500", "500"},
        {"1", true, "007", "007"},
    };
    for (const Case &c : cases) {
        start(c.text, 1, false, 100, 0);
        if (c.selectAll) {
            QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
            EXPECT_EQ(text->selectedText(), c.text) << "Ctrl+A selects the whole text";
            // Ctrl+C and Ctrl+X are reported to the host as a refused character, but Ctrl+A must
            // raise no KeyPress at all. The log was emptied by start, so it holds only what this
            // key caused.
            EXPECT_TRUE(events.filter("KeyPress").isEmpty()) << "Ctrl+A is no character for the host";
        }
        QTest::keyClicks(text, c.typed);
        // The text is read only after the focus has moved on, so a correction made on leaving the
        // box would show up in the result.
        other.setFocus();
        EXPECT_EQ(box->Text(), c.result) << c.text << " typed " << c.typed;
        // Each character raises a Change of its own, 500 giving 5, 50 and 500, so the test looks
        // for the final text among them.
        EXPECT_TRUE(events.contains("Change:" + QString(c.result))) << events.join(' ').toStdString();
    }
}
