// The grid control's input: the keys, mouse, focus and cell notifications of its flex grid,
// its editors and its header bar, passed on to the host as the control's events.
#include "grd.h"

#include "CapsLock.h"
#include "GridEditors.h"
#include "GridText.h"
#include "SortArrow.h"
#include "grdchk.h"

#include "controls/buttons/cframe.h"
#include "platform/activex/ControlEvents.h"
#include "platform/shell/PasteGuard.h"
#include "platform/shell/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <cmath>

using namespace zavgrid;

namespace {
// Key codes and shift masks as the events carry them.
enum : short {
    // Codes 8, 9, 13, 27 and 32 are also the character codes of the same keys, so the KeyPress
    // handlers below compare typed characters with some of these names too. The others work only
    // as key codes: 46 as a character is a full stop, not Delete.
    vkBack = 8, vkTab = 9, vkClear = 12, vkReturn = 13, vkShift = 16, vkControl = 17, vkMenu = 18, vkPause = 19,
    vkCapital = 20, vkEscape = 27, vkSpace = 32, vkUp = 38, vkDown = 40, vkInsert = 45, vkDelete = 46, vkV = 86,
    vkLWin = 91, vkApps = 93, vkNumLock = 144, vkScroll = 145,
    // Two codes no keyboard gives: a host's "down" and "up" for the combo editor.
    vkHostDown = 400, vkHostUp = 308
};
// Compared for equality, not tested as bits: Ctrl held together with Shift gives 3 and matches
// neither.
constexpr short ShiftAlone = 1, CtrlAlone = 2;

// Keys that stand for a character of their own code: space, digits and letters.
bool isCharacterKey(short code) { return code == vkSpace || (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z'); }

const QString RefusedText =
    QStringLiteral("You cannot use this character within the grid, as this is part of the grid structure.");
} // namespace

// Events arrive on two routes: signals of the constituents, and eventFilter for what they do not
// signal. Run it once, after the constituents exist; a second run would double the connections and
// pass each signal on twice.
void grd::connectConstituents()
{
    FlexGrid *g = grdFlxgrdMAIN;
    // The grid's keys are handled through its signals; the filter sees them as well so that
    // CapsLock::notice can follow the key state.
    g->installEventFilter(this);
    connect(g, &FlexGrid::KeyDown, this, &grd::grid_KeyDown);
    connect(g, &FlexGrid::KeyPress, this, [this](short &a) { emit KeyPress(a); });
    connect(g, &FlexGrid::KeyUp, this, [this](short &k, short &s) { emit KeyUp(k, s); });
    connect(g, &FlexGrid::MouseDown, this, [this](short &b, short &s, float &x, float &y) {
        // Works on the column LeaveCell stored, which need not be the current one.
        BarSummaryColCalc(lngSUMMARYCOL);
        emit MouseDown(b, s, x, y);
    });
    connect(g, &FlexGrid::MouseUp, this, [this](short &b, short &s, float &x, float &y) {
        emit MouseUp(b, s, x, y);
        // x counts from the grid's own left edge, so that edge is added: left 120 and x 45.6 store
        // 166. headerMouseDown stores its clicks the same way.
        lngHEADERCLICKX = int(std::lround(twipsRect(grdFlxgrdMAIN).left() + x));
    });
    connect(g, &FlexGrid::Click, this, [this] {
        // The host hears of the click before the editor opens, so what it changes in its handler
        // is in place when BoxShow runs.
        emit Click();
        BoxShow();
    });
    connect(g, &FlexGrid::DblClick, this, [this] {
        emit DblClick();
        BoxShow();
    });
    connect(g, &FlexGrid::LeaveCell, this, [this] {
        lngSUMMARYCOL = grdFlxgrdMAIN->Col();
        BoxHide();
    });
    // Moving to another cell can itself scroll the grid. The flag lets the next Scroll pass
    // without closing the box and is used up by it; a scroll without a cell change closes the box.
    connect(g, &FlexGrid::RowColChange, this, [this] { blnROWCOLCHANGE = true; });
    connect(g, &FlexGrid::Scroll, this, [this] {
        if (!blnROWCOLCHANGE)
            BoxHide();
        blnROWCOLCHANGE = false;
        // The bars follow the columns as they scroll.
        SummaryBarLayout();
        HeaderBarLayout();
    });

    for (QWidget *w : {static_cast<QWidget *>(txtCONTROL), static_cast<QWidget *>(cboCONTROL),
                       static_cast<QWidget *>(imgcboCONTROL), static_cast<QWidget *>(dtpCONTROL)}) {
        w->installEventFilter(this);
        // In an editor with an inner line edit, that child holds the focus and gets the keys, so
        // it needs the filter too. editorOf leads from the child back to the editor.
        if (QLineEdit *edit = w->findChild<QLineEdit *>())
            edit->installEventFilter(this);
    }
    // Needed for the loss of focus only: eventFilter leaves this editor's keys alone, and they
    // come through the two grdchk signals below.
    framGrdchkBOX->box()->installEventFilter(this);
    connect(framGrdchkBOX, &grdchk::KeyDown, this, &grd::chkBOX_KeyDown);
    connect(framGrdchkBOX, &grdchk::KeyUp, this, [this](short &k, short &s) { emit KeyUp(k, s); });
    connect(cboCONTROL, &GridCombo::Click, this, [this] { emit CboClick(); });
    connect(imgcboCONTROL, &GridCombo::Click, this, [this] { emit CboClick(); });
    connect(dtpCONTROL, &DatePicker::Click, this, [this] { emit Click(); });

    connect(framcCframHEADER, &cframe::MouseDown, this, [this](int b, int s, float x, float y) {
        // The frame signals plain ints while headerMouseDown takes references to short, hence the
        // local copies. Nothing written to them goes back to the frame.
        short button = short(b), shift = short(s);
        headerMouseDown(framcCframHEADER, button, shift, x, y);
    });
    connect(framcCframHEADER, &cframe::Click, this, [this] { emit SortClick(); });
    picTOPBAR->installEventFilter(this);
    framCTRL->installEventFilter(this);
    picFILLBOX->installEventFilter(this);

    // Refreshes the grid when the focus enters the control from outside. Moves between the grid
    // and its editors keep m_focusInside true and refresh nothing. When the application loses the
    // focus, now is null, so coming back counts as entering again.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        const bool inside = now && isAncestorOf(now);
        if (inside && !m_focusInside) {
            // Set before GridRefresh, so that a focus change during the refresh finds the flag
            // already true and does not start another one.
            m_focusInside = true;
            GridRefresh();
        }
        m_focusInside = inside;
    });
}

// ---------------------------------------------------------------------------------------------
// Keys on the grid.

void grd::grid_KeyDown(short &KeyCode, short &Shift)
{
    FlexGrid *g = grdFlxgrdMAIN;
    // Shift+Tab goes one column left and stops at column 0. It returns early, so the host gets no
    // KeyDown for this key.
    if (Shift == ShiftAlone && KeyCode == vkTab) {
        BoxHide();
        // Runs before setCol, while Col() is still the column being left.
        BarSummaryColCalc(g->Col());
        if (g->Col() > 0)
            g->setCol(g->Col() - 1);
        KeyCode = 0; // handled here; the grid does not move again
        return;
    }
    // Ctrl combinations act here and still fall through to the KeyDown event at the end, so the
    // host hears of them after the grid has changed.
    if (Shift == CtrlAlone) {
        if (KeyCode == vkV) {
            BoxShow();
            // Only into the text editor, and only what the editor would take as typed.
            if (txtCONTROL->isVisible()) {
                // Replaces the editor's whole text, not just a selection, and the cursor then goes
                // to the end.
                txtCONTROL->setText(PasteFilter(platform::pasteguard::Text()));
                txtCONTROL->setCursorPosition(int(txtCONTROL->text().size()));
            }
        } else {
            if (KeyCode == vkDelete && blnALLOWGRIDEDIT)
                RowDel(g->Row());
            switch (KeyCode) {
            case vkInsert:
                // The new row goes below the current one: from row 4 it is added at index 5.
                if (blnALLOWGRIDEDIT)
                    RowAdd(QString(), g->Row() + 1);
                break;
            case vkBack:
                BoxShow();
                BoxBackspace();
                break;
            case vkTab:
                BarSummaryColCalc(g->Col());
                if (g->Col() < g->Cols() - 1)
                    g->setCol(g->Col() + 1);
                break;
            case vkEscape: BoxHide(); break;
            case vkShift: case vkApps: case vkCapital: case vkDelete: case vkLWin: case vkControl: case vkClear:
            case vkMenu: case vkPause: case vkScroll: case vkNumLock:
                break;
            default:
                // A key without a character of its own code types nothing and opens nothing.
                if (isCharacterKey(KeyCode)) {
                    // The editor has to be open first, because BoxKeyAdd writes into the editor
                    // that fits the column's type.
                    BoxShow();
                    BoxKeyAdd(KeyCode);
                }
                break;
            }
        }
    }
    if (KeyCode == vkReturn)
        BoxHide();
    emit KeyDown(KeyCode, Shift);
}

// Starts an edit with the key that opened the editor, added to the end of the cell's text. Key
// codes stand for capital letters only, so the case comes from Caps Lock: with it off, a cell
// holding "12" and code 65 give "12a". Column types outside the switch ignore the key.
void grd::BoxKeyAdd(short KeyCode)
{
    QChar c(KeyCode);
    if (KeyCode >= 'A' && KeyCode <= 'Z' && !CapsLock::on())
        c = c.toLower();
    const QString typed = grdFlxgrdMAIN->Text() + c;
    switch (colType()) {
    case CTTEXT:
        txtCONTROL->setText(typed);
        txtCONTROL->setCursorPosition(int(typed.size()));
        break;
    case CTCOMBO:
        cboCONTROL->setText(typed);
        cboCONTROL->setSelStart(int(typed.size()));
        break;
    case CTCHECK:
        // A check cell with text in it counts as checked. Space turns the state over, from text to
        // 0 and from empty to 1; another character key just shows the state the cell has.
        if (!grdFlxgrdMAIN->Text().isEmpty())
            framGrdchkBOX->setValue(KeyCode == vkSpace ? 0 : 1);
        else
            framGrdchkBOX->setValue(KeyCode == vkSpace ? 1 : 0);
        break;
    default: break;
    }
}

// ---------------------------------------------------------------------------------------------
// Keys in the editors.

bool grd::editorCommonKey(short KeyCode, short Shift, bool rowKeysAllowed)
{
    // Returns true when the key needs nothing more from the calling editor, which then skips its
    // own Escape or reopening step. rowKeysAllowed holds back only the row change itself: a
    // refused Insert still counts as handled.
    FlexGrid *g = grdFlxgrdMAIN;
    if (Shift == CtrlAlone) {
        if (KeyCode == vkDelete && rowKeysAllowed)
            RowDel(g->Row());
        // With Ctrl alone held every key ends here, so Ctrl+Escape does not cancel an edit.
        return true;
    }
    switch (KeyCode) {
    case vkInsert:
        if (rowKeysAllowed)
            RowAdd(QString(), g->Row() + 1);
        return true;
    case vkReturn: BoxHide(); return true;
    case vkTab:
        // The box closes and the summary is worked out while the edited cell's column is still
        // current; only then does the column move. In the last column Tab just closes the box.
        BoxHide();
        BarSummaryColCalc(g->Col());
        if (g->Col() < g->Cols() - 1)
            g->setCol(g->Col() + 1);
        return true;
    // Shift going down is a key press of its own. Without this case the list and check editors
    // would take it for an ordinary key and call BoxShow.
    case vkShift: return true;
    default: return false;
    }
}

// Returns true for Up and Down even when there is no row to go to. With 5 rows, Down moves from
// row 3 to row 4; on row 4 it does nothing and still counts as handled.
bool grd::editorRowMove(short KeyCode)
{
    FlexGrid *g = grdFlxgrdMAIN;
    if (KeyCode == vkDown && g->Row() < g->Rows() - 1) {
        g->setRow(g->Row() + 1);
        BoxHide();
    } else if (KeyCode == vkUp && g->Row() > 0) {
        g->setRow(g->Row() - 1);
        BoxHide();
    }
    return KeyCode == vkDown || KeyCode == vkUp;
}

void grd::txtCONTROL_KeyDown(short &KeyCode, short &Shift)
{
    // The tests run from left to right and do the work: Escape is looked at only after the row
    // move and the common keys have both declined the key.
    if (!editorRowMove(KeyCode) && !editorCommonKey(KeyCode, Shift, blnALLOWGRIDEDIT) && KeyCode == vkEscape) {
        // Hidden and emptied before BoxHide, so the cancelled text is gone by the time the box
        // closes.
        hideEditor(txtCONTROL);
        txtCONTROL->clear();
        BoxHide();
    }
    emit KeyDown(KeyCode, Shift);
}

void grd::chkBOX_KeyDown(short &KeyCode, short &Shift)
{
    FlexGrid *g = grdFlxgrdMAIN;
    // Kept for the test at the end: Shift itself, and Ctrl with a key other than Delete, go back
    // unchanged, while the other handled keys go back as 0.
    const short code = KeyCode;
    // Must come before editorRowMove, which would report Down on the last row as handled without
    // adding a row.
    if (KeyCode == vkDown && g->Row() == g->Rows() - 1) {
        // On the last row a new empty row, its first column's editor open.
        RowAdd(QString(), g->Rows());
        g->setRow(g->Row() + 1);
        BoxHide();
        BoxShow();
    } else if (editorRowMove(KeyCode)) {
        if (KeyCode == vkUp) {
            g->setCol(g->Col() - 1);
            BoxHide();
        }
    } else if (editorCommonKey(KeyCode, Shift, blnALLOWGRIDEDIT)) {
    } else if (KeyCode == vkEscape) {
        hideEditor(framGrdchkBOX);
        framGrdchkBOX->setValue(0);
        // The close that follows leaves a hidden check editor's cell alone: uncover it here.
        picFILLBOX->hide();
    } else {
        // Any other key goes back to the check box unchanged, so that the box can still act on it.
        BoxShow();
        return;
    }
    // Handled here: the check box does not move the focus on it as well.
    if (code != vkShift && !(Shift == CtrlAlone && code != vkDelete))
        KeyCode = 0;
}

void grd::cboCONTROL_KeyDown(short &KeyCode, short &Shift)
{
    FlexGrid *g = grdFlxgrdMAIN;
    if (KeyCode == vkHostDown) {
        // A copy, because chkBOX_KeyDown sets the code it is given to 0; the caller's KeyCode
        // stays as it was.
        short down = vkDown; // the check editor's Down, a new last row included
        chkBOX_KeyDown(down, Shift);
        return;
    }
    if (KeyCode == vkHostUp) {
        if (g->Row() > 0)
            g->setRow(g->Row() - 1);
        return;
    }
    listEditor_KeyDown(cboCONTROL, KeyCode, Shift);
}

void grd::cboCONTROL_KeyUp(short &KeyCode, short &Shift) { emit KeyUp(KeyCode, Shift); }

// Shared by the two combos and the date picker; the cast below relies on getting no other editor.
// Up and Down are not row moves here: they end in BoxShow, and editorKeyEvent leaves them to the
// editor.
void grd::listEditor_KeyDown(QWidget *editor, short &KeyCode, short &Shift)
{
    if (editorCommonKey(KeyCode, Shift, true))
        return;
    if (KeyCode == vkEscape) {
        hideEditor(editor);
        if (editor == dtpCONTROL)
            dtpCONTROL->setValue(QString());
        else
            static_cast<GridCombo *>(editor)->setText(QString());
        if (editor != imgcboCONTROL)
            BoxHide();
    } else {
        BoxShow();
    }
}

void grd::refuseCharacter(QWidget *editor, short &KeyAscii)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Text Error"), RefusedText, QMessageBox::Ok, this);
    // The message takes the focus from the editor with the active-window reason, which eventFilter
    // ignores, so the editor can still be open when exec returns.
    box.exec();
    KeyAscii = 0;
    grdFlxgrdMAIN->setFocus(Qt::OtherFocusReason);
    // While the window is not active again the focus moves without notice: close the editor
    // as its loss of focus would.
    if (editor->isVisible())
        editorLostFocus(editor);
}

void grd::txtCONTROL_KeyPress(short &KeyAscii)
{
    // The host still gets a KeyPress for a refused character, with code 0. Tab, Return and Escape
    // become 0 as well, since the key-down step has already dealt with them.
    if (KeyAscii == ',' || KeyAscii == '"')
        refuseCharacter(txtCONTROL, KeyAscii);
    else if (KeyAscii == vkTab || KeyAscii == vkReturn || KeyAscii == vkEscape)
        KeyAscii = 0;
    emit KeyPress(KeyAscii);
}

void grd::dtpCONTROL_KeyPress(short &KeyAscii)
{
    if (KeyAscii == ',' || KeyAscii == '"')
        refuseCharacter(dtpCONTROL, KeyAscii);
}

// Returns true when the character is used up and the combo must not insert it. Backspace lifts the
// lock and goes on to the combo; Return on an empty text is swallowed.
bool grd::listEditor_KeyPress(GridCombo *editor, short &KeyAscii)
{
    QString candidate;
    if (KeyAscii == vkBack) {
        editor->setLocked(false);
        return false;
    }
    if (KeyAscii == vkReturn) {
        if (editor->Text().isEmpty()) {
            KeyAscii = 0;
            return true;
        }
        candidate = editor->Text();
    } else {
        // What the text would be after this key, without anything right of the cursor: "Lon" with
        // the cursor at 2 and an "x" typed gives "Lox".
        candidate = editor->Text().left(editor->SelStart()) + QChar(ushort(KeyAscii));
    }
    if (ComboAutoComplete(candidate, editor))
        KeyAscii = 0;
    return KeyAscii == 0;
}

// One key press in an editor: its key-down handling, then its character; true when the key is
// used up here.
bool grd::editorKeyEvent(QWidget *editor, QKeyEvent *e)
{
    short code = platform::KeyCode(e->key());
    short shift = platform::ShiftCode(e->modifiers());
    const short before = code;
    const bool ctrlAlone = shift == CtrlAlone;
    bool used = false;
    if (editor == txtCONTROL) {
        txtCONTROL_KeyDown(code, shift);
        // Tells which keys the widget must not see again. Other Ctrl combinations stay unused, so
        // the line edit keeps its own, such as copy. The test reads code after the handler, which
        // passes it through the host's KeyDown.
        used = code == vkUp || code == vkDown || (code == vkDelete && ctrlAlone)
               || (!ctrlAlone && (code == vkInsert || code == vkReturn || code == vkTab || code == vkEscape));
    } else {
        if (editor == cboCONTROL)
            cboCONTROL_KeyDown(code, shift);
        else
            listEditor_KeyDown(editor, code, shift);
        used = (code == vkDelete && ctrlAlone)
               || (!ctrlAlone && (code == vkInsert || code == vkReturn || code == vkTab || code == vkEscape));
    }
    // A code set to 0 on the way cancels the whole key, its character included. A key that had no
    // code to begin with goes on, as it may still type something.
    if (before != 0 && code == 0)
        return true;

    const QString text = e->text();
    if (text.isEmpty() || (e->key() == Qt::Key_Backtab))
        return used;
    // Codes above 32767 turn negative in a short, and the casts to ushort undo that: 65292 becomes
    // -244 and then 65292 again.
    short ascii = short(text.at(0).unicode());
    const short typed = ascii;
    if (editor == txtCONTROL)
        txtCONTROL_KeyPress(ascii);
    else if (editor == dtpCONTROL)
        dtpCONTROL_KeyPress(ascii);
    else if (listEditor_KeyPress(static_cast<GridCombo *>(editor), ascii))
        return true;
    if (ascii == 0)
        return true;
    if (ascii != typed && editor == txtCONTROL && txtCONTROL->isVisible()) {
        // The host put another character in place of the typed one.
        txtCONTROL->insert(PasteFilter(QString(QChar(ushort(ascii)))));
        return true;
    }
    return used;
}

// ---------------------------------------------------------------------------------------------
// Mouse on the header bar.

void grd::headerMouseDown(QWidget *part, short &Button, short &Shift, float &X, float &Y)
{
    emit MouseDown(Button, Shift, X, Y);
    // Stored at the press, so the position is already there when the release leads to SortClick.
    lngHEADERCLICKX = int(std::lround(twipsRect(part).left() + X));
}

// ---------------------------------------------------------------------------------------------
// Focus.

void grd::editorLostFocus(QWidget *editor)
{
    // The text editor works out the current column and then closes. The others close first and
    // then work out the column LeaveCell stored.
    if (editor == txtCONTROL) {
        BarSummaryColCalc(grdFlxgrdMAIN->Col());
        BoxHide();
    } else {
        BoxHide();
        BarSummaryColCalc(lngSUMMARYCOL);
    }
}

// Finds the editor that an object is or lies inside, and null for the grid and the bars.
// isWidgetType guards the cast, as a filter is handed plain QObjects. An editor added to the
// control has to be listed here as well as where the filters are installed.
QWidget *grd::editorOf(QObject *o) const
{
    for (QWidget *w : {static_cast<QWidget *>(txtCONTROL), static_cast<QWidget *>(cboCONTROL),
                       static_cast<QWidget *>(imgcboCONTROL), static_cast<QWidget *>(dtpCONTROL),
                       static_cast<QWidget *>(framGrdchkBOX)})
        if (o == w || (o->isWidgetType() && w->isAncestorOf(static_cast<QWidget *>(o))))
            return w;
    return nullptr;
}

bool grd::eventFilter(QObject *o, QEvent *e)
{
    const QEvent::Type t = e->type();
    if (t == QEvent::KeyPress || t == QEvent::KeyRelease || t == QEvent::ShortcutOverride) {
        auto *ke = static_cast<QKeyEvent *>(e);
        // Qt sends ShortcutOverride ahead of the KeyPress for the same stroke; noticing both would
        // count one press twice.
        if (t != QEvent::ShortcutOverride)
            CapsLock::notice(ke);
        QWidget *editor = editorOf(o);
        if (editor == framGrdchkBOX || (!editor && o != picFILLBOX))
            return false; // the grid and the check editor raise their own key events
        if (o == picFILLBOX) {
            if (t == QEvent::KeyPress && (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)) {
                BoxHide();
                return true;
            }
            return false;
        }
        if (t == QEvent::ShortcutOverride) {
            // The editor keys the host's shortcuts must not take.
            const int k = ke->key();
            // Accepting the override makes Qt deliver the key as a normal KeyPress instead of
            // firing a shortcut.
            if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape || k == Qt::Key_Tab
                || k == Qt::Key_Backtab || k == Qt::Key_Insert || k == Qt::Key_Delete)
                e->accept();
            return false;
        }
        if (t == QEvent::KeyPress)
            return editorKeyEvent(editor, ke);
        // A held key repeats its releases too; only the real one is passed on.
        if (!ke->isAutoRepeat()) {
            short code = platform::KeyCode(ke->key()), shift = platform::ShiftCode(ke->modifiers());
            if (editor == cboCONTROL)
                cboCONTROL_KeyUp(code, shift);
            else
                emit KeyUp(code, shift);
        }
        return false;
    }
    if (t == QEvent::FocusOut) {
        QWidget *editor = editorOf(o);
        const Qt::FocusReason why = static_cast<QFocusEvent *>(e)->reason();
        // Opening an editor's own popup or switching windows is not leaving it, so the editor
        // stays open for those two reasons.
        if (editor && why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason) {
            QWidget *now = QApplication::focusWidget();
            // Focus that went to a child of the editor is still in it. No focus widget at all
            // counts as a loss.
            if (!now || (now != editor && !editor->isAncestorOf(now)))
                editorLostFocus(editor);
        }
        return false;
    }
    // Mouse on the header bar, its captions and the sort-arrow frame.
    const bool label = std::find(lblHBAR.begin(), lblHBAR.end(), o) != lblHBAR.end();
    if (label || o == picTOPBAR || o == framCTRL) {
        auto *part = static_cast<QWidget *>(o);
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease) {
            auto *me = static_cast<QMouseEvent *>(e);
            const double tw = platform::twipsPerPixel();
            // button() is the one that changed; on a release, buttons() would no longer contain
            // it.
            short button = platform::ButtonCode(Qt::MouseButtons(me->button()));
            short shift = platform::ShiftCode(me->modifiers());
            float x = float(me->position().x() * tw), y = float(me->position().y() * tw);
            if (t == QEvent::MouseButtonPress)
                headerMouseDown(part, button, shift, x, y);
            else {
                if (o == framCTRL) {
                    emit MouseUp(button, shift, x, y);
                    lngHEADERCLICKX = int(std::lround(twipsRect(part).left() + x));
                }
                // Qt sends the release to the part that was pressed, even with the mouse
                // elsewhere. Dragging off before letting go therefore cancels the sort click.
                if (part->rect().contains(me->position().toPoint()))
                    emit SortClick();
            }
            return true;
        }
        // Qt sends this in place of the second press, so headerMouseDown does not run for it and
        // the stored position stays that of the first press.
        if (t == QEvent::MouseButtonDblClick) {
            emit SortClick();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}
