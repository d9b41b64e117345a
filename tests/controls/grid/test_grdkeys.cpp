// The keyboard of the grid control as one table: (key, modifiers, column type, where the key
// goes) -> the editor that is open afterwards with what it holds, the current cell, the row
// count, the text of the edited cell and whether KeyDown reached the host.
#include "GridFixture.h"

#include "controls/grid/GridEditors.h"
#include "controls/grid/grdchk.h"

#include "platform/activex/ControlEvents.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>

namespace {

enum Target { Grid, Editor };
// Bit values, so that one row of the table can combine several of them. LastRow puts the edited
// cell in row 1 and not in row 0.
enum Setup { None = 0, AllowEdit = 1, CapsOn = 2, LastRow = 4 };

struct KeyCase {
    const char *name;
    int type;          // of column 1, whose cell in row 0 (or the last row) is edited
    const char *cell;  // its text
    Target target;     // the key goes to the grid, or to the editor opened on the cell first
    int setup;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    // Compared character for character with the result of state(), so a change of format there
    // means changing the whole table. No kd at the end means that the host did not see this key.
    const char *expect;
};

constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto Shift = Qt::ShiftModifier;
constexpr auto NoMods = Qt::NoModifier;
const int T = grd::CTTEXT, D = grd::CTDATE, I = grd::CTIMGCOMBO, C = grd::CTCHECK, B = grd::CTCOMBO;

// For keys sent to a text or combo editor the test first adds an exclamation mark, so old! or x!
// in the cell means committed and the plain text means cancelled or still open. A check editor is
// ticked instead, so a commit shows as a. The cell is read at its old row number: after
// Ctrl+Delete it shows r1c1, the text of the row that moved up. A check editor left with Down on
// the last row ends in column 0 of a new row, where the text editor opens.
const KeyCase keyTable[] = {
    // Keys on the grid.
    {"Ctrl+letter types into a text cell", T, "old", Grid, None, Qt::Key_B, Ctrl, "text:'oldb' r0c1 rows=2 cell='old' kd"},
    {"Ctrl+letter with Caps Lock", T, "old", Grid, CapsOn, Qt::Key_B, Ctrl, "text:'oldB' r0c1 rows=2 cell='old' kd"},
    {"Ctrl+digit", T, "", Grid, None, Qt::Key_5, Ctrl, "text:'5' r0c1 rows=2 cell='' kd"},
    {"Ctrl+Space", T, "a", Grid, None, Qt::Key_Space, Ctrl, "text:'a ' r0c1 rows=2 cell='a' kd"},
    {"Ctrl+non-character key types nothing", T, "old", Grid, None, Qt::Key_F5, Ctrl, "none r0c1 rows=2 cell='old' kd"},
    {"Ctrl+arrow moves, types nothing", T, "old", Grid, None, Qt::Key_Down, Ctrl, "none r1c1 rows=2 cell='old' kd"},
    {"Ctrl+V pastes filtered text", T, "old", Grid, None, Qt::Key_V, Ctrl, "text:'x y' r0c1 rows=2 cell='old' kd"},
    {"Ctrl+V on a check cell", C, "", Grid, None, Qt::Key_V, Ctrl, "check:0 r0c1 rows=2 cell='' kd"},
    {"Ctrl+Backspace", T, "abc", Grid, None, Qt::Key_Backspace, Ctrl, "text:'ab' r0c1 rows=2 cell='abc' kd"},
    {"Ctrl+Space ticks a clear check", C, "", Grid, None, Qt::Key_Space, Ctrl, "check:1 r0c1 rows=2 cell='' kd"},
    {"Ctrl+Space clears a tick", C, "a", Grid, None, Qt::Key_Space, Ctrl, "check:0 r0c1 rows=2 cell='a' kd"},
    {"Ctrl+letter keeps a clear check", C, "", Grid, None, Qt::Key_B, Ctrl, "check:0 r0c1 rows=2 cell='' kd"},
    {"Ctrl+letter keeps a tick", C, "a", Grid, None, Qt::Key_B, Ctrl, "check:1 r0c1 rows=2 cell='a' kd"},
    {"Ctrl+letter types into a combo cell", B, "x", Grid, None, Qt::Key_B, Ctrl, "combo:'xb' r0c1 rows=2 cell='x' kd"},
    {"Ctrl+letter opens a date cell", D, "", Grid, None, Qt::Key_B, Ctrl, "date r0c1 rows=2 cell='' kd"},
    {"Ctrl+letter opens an image cell", I, "Urgent", Grid, None, Qt::Key_B, Ctrl, "img:'Urgent' r0c1 rows=2 cell='Urgent' kd"},
    {"a letter alone opens nothing", T, "old", Grid, None, Qt::Key_B, NoMods, "none r0c1 rows=2 cell='old' kd"},
    {"Ctrl+Shift+letter is not Ctrl alone", T, "old", Grid, None, Qt::Key_B, Ctrl | Shift, "none r0c1 rows=2 cell='old' kd"},
    {"Shift+Tab moves left, no KeyDown", T, "old", Grid, None, Qt::Key_Tab, Shift, "none r0c0 rows=2 cell='old'"},
    {"Ctrl+Tab moves right", T, "old", Grid, None, Qt::Key_Tab, Ctrl, "none r0c2 rows=2 cell='old' kd"},
    {"Ctrl+Insert adds a row below", T, "old", Grid, AllowEdit, Qt::Key_Insert, Ctrl, "none r1c0 rows=3 cell='old' kd"},
    {"Ctrl+Insert without AllowGridEdit", T, "old", Grid, None, Qt::Key_Insert, Ctrl, "none r0c1 rows=2 cell='old' kd"},
    {"Ctrl+Delete removes the row", T, "old", Grid, AllowEdit, Qt::Key_Delete, Ctrl, "none r0c1 rows=1 cell='r1c1' kd"},
    {"Ctrl+Delete without AllowGridEdit", T, "old", Grid, None, Qt::Key_Delete, Ctrl, "none r0c1 rows=2 cell='old' kd"},
    // Keys in the editors.
    {"text: Down commits and moves", T, "old", Editor, None, Qt::Key_Down, NoMods, "none r1c1 rows=2 cell='old!' kd"},
    {"text: Down on the last row", T, "old", Editor, LastRow, Qt::Key_Down, NoMods, "text:'old!' r1c1 rows=2 cell='old' kd"},
    {"text: Enter commits", T, "old", Editor, None, Qt::Key_Return, NoMods, "none r0c1 rows=2 cell='old!' kd"},
    {"text: Esc cancels", T, "old", Editor, None, Qt::Key_Escape, NoMods, "none r0c1 rows=2 cell='old' kd"},
    {"text: Tab commits and moves right", T, "old", Editor, None, Qt::Key_Tab, NoMods, "none r0c2 rows=2 cell='old!' kd"},
    {"text: Shift+Tab moves right too", T, "old", Editor, None, Qt::Key_Tab, Shift, "none r0c2 rows=2 cell='old!' kd"},
    {"text: Insert adds a row", T, "old", Editor, AllowEdit, Qt::Key_Insert, NoMods, "none r1c0 rows=3 cell='old!' kd"},
    {"text: Insert without AllowGridEdit", T, "old", Editor, None, Qt::Key_Insert, NoMods, "text:'old!' r0c1 rows=2 cell='old' kd"},
    {"check: Down on the last row adds one", C, "", Editor, LastRow, Qt::Key_Down, NoMods, "text:'' r2c0 rows=3 cell='a'"},
    {"check: Up moves up and left", C, "", Editor, LastRow, Qt::Key_Up, NoMods, "none r0c0 rows=2 cell='a'"},
    {"check: Esc cancels", C, "", Editor, None, Qt::Key_Escape, NoMods, "none r0c1 rows=2 cell=''"},
    {"combo: Insert whatever AllowGridEdit", B, "x", Editor, None, Qt::Key_Insert, NoMods, "none r1c0 rows=3 cell='x!'"},
    {"combo: Ctrl+Delete whatever AllowGridEdit", B, "x", Editor, None, Qt::Key_Delete, Ctrl, "none r0c1 rows=1 cell='r1c1'"},
    {"combo: Enter commits", B, "x", Editor, None, Qt::Key_Return, NoMods, "none r0c1 rows=2 cell='x!'"},
    {"date: Esc cancels", D, "", Editor, None, Qt::Key_Escape, NoMods, "none r0c1 rows=2 cell=''"},
    {"image: Esc cancels, the text stays trimmed", I, "       Urgent", Editor, None, Qt::Key_Escape, NoMods,
     "none r0c1 rows=2 cell='Urgent'"},
};

// Caps Lock as a key event would leave it: a capital typed without Shift.
void setCapsLock(QWidget *w, bool on)
{
    // The grid takes the state of Caps Lock from the letter that arrives without Shift, so a
    // made-up event is enough and the real keyboard plays no part. A letter alone opens no editor,
    // so the cell is left as it was.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, on ? "A" : "a");
    QApplication::sendEvent(w, &press);
}

} // namespace

struct GridKeys : GridFixture {
    // Puts the outcome into one line: the open editor with its content, the current cell, the row
    // count, the text in column 1 of the given row and the KeyDown mark. CellTextRead does not
    // move the current cell, so taking the line changes nothing.
    QString state(int row, Qt::Key key) const
    {
        // The blank at the end keeps a short code from matching the start of a longer one, such as
        // 4 in 40.
        const QString keyDown = QString("KeyDown %1 ").arg(platform::KeyCode(key));
        QString ed = "none";
        if (g->textEditor()->isVisible())
            ed = "text:'" + g->textEditor()->text() + "'";
        else if (g->comboEditor()->isVisible())
            ed = "combo:'" + g->comboEditor()->Text() + "'";
        else if (g->imageComboEditor()->isVisible())
            ed = "img:'" + g->imageComboEditor()->Text() + "'";
        else if (g->dateEditor()->isVisible())
            ed = "date";
        else if (g->checkEditor()->isVisible())
            ed = QString("check:%1").arg(g->checkEditor()->Value());
        // The cell text is filled in last. Put in earlier, a text containing a percent sign and a
        // digit would be taken for a placeholder by the next arg().
        return ed + QString(" r%1c%2 rows=%3 cell='%4'").arg(g->RowCurrent()).arg(g->ColCurrent()).arg(g->RowsCurrent())
                        .arg(g->CellTextRead(row, 1))
               + (events.filter(keyDown).isEmpty() ? "" : " kd");
    }

    // Gives the widget that keys must be sent to, or null if no editor is open. For the check
    // editor that is the inner box and not the widget around it.
    QWidget *openEditor() const
    {
        // The casts give the list one element type, as the editors are of different classes.
        for (QWidget *w : {static_cast<QWidget *>(g->textEditor()), static_cast<QWidget *>(g->comboEditor()),
                           static_cast<QWidget *>(g->imageComboEditor()), static_cast<QWidget *>(g->dateEditor())})
            if (w->isVisible())
                return w;
        return g->checkEditor()->isVisible() ? g->checkEditor()->box() : nullptr;
    }
};

TEST_F(GridKeys, KeyTable)
{
    // After the refused characters are dropped, this pastes as x y, the text that the Ctrl+V row
    // expects.
    QGuiApplication::clipboard()->setText("x, \"y\"");
    // Added once, before the loop, because the entries of the image combo last from row to row of
    // the table.
    g->imgComboAdd("Urgent", 1, "Urgent");
    for (const KeyCase &k : keyTable) {
        // The row before may have left an editor open. It is closed while its column type still
        // holds, and what it writes back is overwritten by the fill that follows.
        g->BoxHide();
        g->ColTypeSet(1, k.type);
        // Restores two rows after cases that add or delete one. The third column gives Tab a place
        // to go to the right of column 1.
        fill(2, 3);
        const int row = k.setup & LastRow ? 1 : 0;
        // Also makes (row, 1) the current cell, from which the key or BoxShow below starts.
        g->CellTextSet(row, 1, QString::fromUtf8(k.cell));
        g->flexGrid()->setTextMatrix(row == 0 ? 1 : 0, 0, "a"); // a ticked cell beside, for the check rows
        g->ColTypeSet(0, grd::CTTEXT);
        g->setAllowGridEdit(k.setup & AllowEdit);
        g->flexGrid()->setFocus();
        // The grid remembers Caps Lock between keys, so it is set for each row of the table, on or
        // off.
        setCapsLock(g->flexGrid(), k.setup & CapsOn);
        QWidget *to = g->flexGrid();
        if (k.target == Editor) {
            g->BoxShow();
            to = openEditor();
            // Without an open editor there is no target for the key, so the test stops here and
            // names the row.
            ASSERT_NE(to, nullptr) << k.name;
            // Something typed, so a commit shows in the cell.
            if (to == g->textEditor())
                g->textEditor()->setText(g->textEditor()->text() + "!");
            else if (to == g->comboEditor())
                g->comboEditor()->setText(g->comboEditor()->Text() + "!");
            else if (to == g->checkEditor()->box())
                g->checkEditor()->setValue(1);
            if (k.type == grd::CTCHECK)
                g->flexGrid()->setTextMatrix(row == 0 ? 1 : 0, 1, "a");
        }
        // Drops the events of the preparation, Caps Lock key included, so kd can come just from
        // the key under test.
        events.clear();
        QTest::keyClick(to, k.key, k.mods);
        EXPECT_EQ(state(row, k.key), QString::fromUtf8(k.expect)) << k.name << "\n" << events.join(" | ").toStdString();
    }
    setCapsLock(g->flexGrid(), false);
}

// A host that sets the key code to 0 in KeyDown stops the grid's own move.
TEST_F(GridKeys, HostCancelsAKey)
{
    fill(3, 3);
    // The handler gets the key code by reference and changes the variable of the grid itself. The
    // grid looks at the code again after the signal, so 0 leaves it nothing to act on.
    QObject::connect(g, &grd::KeyDown, &host, [](short &k, short &) { k = 0; });
    QTest::keyClick(g->flexGrid(), Qt::Key_Down);
    EXPECT_EQ(g->RowCurrent(), 0);
    // Null for receiver and slot removes every connection of this signal, so KeyDown reaches no
    // listener from here on.
    QObject::disconnect(g, &grd::KeyDown, nullptr, nullptr);
    QTest::keyClick(g->flexGrid(), Qt::Key_Down);
    EXPECT_EQ(g->RowCurrent(), 1);

    // The two codes no keyboard gives, through the combo editor's public handler.
    short down = 400, up = 308, none = 0;
    // Row 2 is the last of three. The code 400 acts like Down there and adds a row, which gives
    // four rows with the current one at 3; 308 then moves up to 2. The handler takes references,
    // so the codes have to be variables.
    g->RowSetFocus(2);
    g->cboCONTROL_KeyDown(down, none);
    EXPECT_EQ(g->RowsCurrent(), 4);
    EXPECT_EQ(g->RowCurrent(), 3);
    g->BoxHide();
    g->cboCONTROL_KeyDown(up, none);
    EXPECT_EQ(g->RowCurrent(), 2);
}
