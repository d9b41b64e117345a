// The in-cell editors: what each opens with, what it writes back and which events it raises,
// type-ahead in the list editors, the refused characters, and the check-box editor itself.
#include "GridFixture.h"

#include "controls/grid/GridEditors.h"
#include "controls/grid/grdchk.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QLineEdit>

#include "common/ModalAnswerer.h"

using zavgrid::ImageList2;

namespace {
// The order matters: the column type decides which editor opens, and CellTextSet makes the cell
// the current one, which is where BoxShow opens it.
void openAt(grd *g, int row, int col, int type, const QString &text)
{
    g->ColTypeSet(col, type);
    g->CellTextSet(row, col, text);
    g->BoxShow();
}
} // namespace

TEST_F(GridFixture, TextEditorOpensOnTheCellAndCommits)
{
    fill(2, 2);
    openAt(g, 1, 1, grd::CTTEXT, "old");
    auto *txt = g->textEditor();
    ASSERT_TRUE(txt->isVisible());
    EXPECT_EQ(txt->text(), "old");
    // The whole text is selected on opening, so the first key typed replaces it.
    EXPECT_EQ(txt->selectedText(), "old");
    auto *f = g->flexGrid();
    // CellLeft and CellTop count from the grid, and the fill box from the control. The shift is 30
    // across, and down it is the 285 of the header bar plus 30.
    const QRect cell(f->CellLeft() + 30, f->CellTop() + 285 + 30, f->CellWidth(), f->CellHeight());
    EXPECT_EQ(grd::twipsRect(g->fillBox()), cell);
    // The editor is 330 twips high whatever the height of the row, while the fill box covers
    // exactly the cell.
    EXPECT_EQ(grd::twipsRect(txt), QRect(cell.topLeft(), QSize(cell.width(), 330)));
    EXPECT_TRUE(txt->hasFocus());

    g->BoxShow(); // open already: nothing
    txt->setText("new");
    g->BoxHide();
    // Change is raised before the cell is written and ChangePost after it. A host that wants to
    // compare both texts must therefore keep the first one.
    EXPECT_EQ(events, (QStringList{"Change:old", "ChangePost:new"})) << "Change sees the old text, ChangePost the new";
    EXPECT_EQ(f->Text(), "new");
    EXPECT_FALSE(txt->isVisible());
    EXPECT_EQ(txt->text(), "");
    EXPECT_FALSE(g->fillBox()->isVisible());
    EXPECT_EQ(f->CellAlignment(), 1);
    EXPECT_TRUE(f->hasFocus()) << "the keyboard goes back to the grid";

    events.clear();
    g->BoxHide();
    EXPECT_TRUE(events.isEmpty()) << "nothing open: nothing raised";

    // Unchanged: no Change, still ChangePost.
    g->BoxShow();
    g->BoxHide();
    EXPECT_EQ(events, QStringList{"ChangePost:new"});
}

TEST_F(GridFixture, EditorLosingTheFocusWritesBack)
{
    fill(2, 2);
    // A second widget that can take the focus, so the editor can lose it without a call to
    // BoxHide.
    QLineEdit other(&host);
    other.move(10, 380);
    other.show();
    openAt(g, 0, 0, grd::CTTEXT, "a");
    g->textEditor()->setText("typed");
    other.setFocus();
    EXPECT_EQ(g->CellTextRead(0, 0), "typed");
    EXPECT_FALSE(g->textEditor()->isVisible());

    g->flexGrid()->setFocus();
    openAt(g, 0, 1, grd::CTTEXT, "b");
    g->textEditor()->setText("moved");
    // The write-back has to come before the current cell moves, or the text would land in the cell
    // clicked. Column 0 is still a text column from the first openAt, so the text editor opens
    // again.
    QTest::mouseClick(g->flexGrid()->viewport(), Qt::LeftButton, {}, QPoint(5, 25)); // row 1, column 0
    EXPECT_EQ(g->CellTextRead(0, 1), "moved") << "clicking another cell writes the editor back";
    EXPECT_EQ(g->RowCurrent(), 1);
    EXPECT_EQ(g->ColCurrent(), 0);
    EXPECT_TRUE(g->textEditor()->isVisible()) << "and opens the editor of the cell clicked";
    EXPECT_EQ(g->textEditor()->text(), "r1c0");
}

TEST_F(GridFixture, DateEditor)
{
    fill(2, 2);
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    openAt(g, 0, 1, grd::CTDATE, "");
    EXPECT_EQ(g->dateEditor()->Value(), today);
    // Closing without a choice still commits: the date offered for the empty cell is written as
    // year, month and day, and Change is raised with the empty old text.
    g->BoxHide();
    EXPECT_EQ(g->CellTextRead(0, 1), today);
    EXPECT_EQ(events.first(), "Change:") << "the empty cell differs from today's date";

    openAt(g, 1, 1, grd::CTDATE, "2024-02-29");
    EXPECT_EQ(g->dateEditor()->Value(), "2024-02-29");
    g->BoxHide();
    EXPECT_EQ(g->dateEditor()->Value(), "") << "the picker is emptied after use";
    // The cell text is replaced before opening, so a picker that kept 2024-02-29 from the earlier
    // use would show up here.
    openAt(g, 1, 1, grd::CTDATE, "31/31/31");
    EXPECT_EQ(g->dateEditor()->Value(), today) << "a text that is no date leaves today's date";
    g->BoxHide();
}

TEST_F(GridFixture, CheckEditor)
{
    fill(2, 2);
    openAt(g, 0, 0, grd::CTCHECK, "A");
    auto *chk = g->checkEditor();
    ASSERT_TRUE(chk->isVisible());
    EXPECT_EQ(chk->Value(), 0) << "only a lower-case a is a tick";
    auto *f = g->flexGrid();
    // The box sits further in than the other editors: 60 twips from the left of the cell and 45
    // below the usual top offset.
    EXPECT_EQ(grd::twipsRect(chk).topLeft(), QPoint(f->CellLeft() + 60, f->CellTop() + 285 + 30 + 45));
    // Value 2 is the grey state. A cell can hold just a tick or nothing, so grey is not kept.
    chk->setValue(2);
    EXPECT_EQ(chk->box()->checkState(), Qt::PartiallyChecked);
    g->BoxHide();
    EXPECT_EQ(g->CellTextRead(0, 0), "") << "grey commits as clear";
    // Closing gives the cell the Marlett font, in which a lower-case a is drawn as a tick mark.
    EXPECT_EQ(f->CellFontName(), "Marlett");
    EXPECT_EQ(f->CellFontSize(), 12);
    EXPECT_EQ(chk->Value(), 0);

    openAt(g, 1, 0, grd::CTCHECK, "a");
    EXPECT_EQ(chk->Value(), 1);
    g->BoxHide();
    EXPECT_EQ(g->CellTextRead(1, 0), "a");

}

TEST_F(GridFixture, ImageComboEditor)
{
    fill(2, 2);
    g->imgComboAdd("Urgent", 1, "Urgent");
    g->imgComboAdd("Users", 2, "Users");
    // An image cell stores its text behind seven blanks. Opening removes them and closing puts
    // them back, and the comparison that decides on Change ignores them.
    openAt(g, 0, 1, grd::CTIMGCOMBO, "       Urgent");
    auto *img = g->imageComboEditor();
    EXPECT_EQ(events.filter("CboBoxClick").size(), 1);
    EXPECT_EQ(g->flexGrid()->Text(), "Urgent") << "opening trims the cell";
    EXPECT_EQ(img->Text(), "Urgent");
    EXPECT_EQ(img->SelectedItem(), 1);
    events.clear();
    g->BoxHide();
    EXPECT_EQ(g->CellTextRead(0, 1), "       Urgent");
    EXPECT_EQ(events, QStringList{"ChangePost:       Urgent"}) << "unchanged: no Change";
    EXPECT_FALSE(g->flexGrid()->CellPicture().isNull());
    EXPECT_EQ(g->flexGrid()->CellBackColor(), 0xFFFFFFu);

    // A forced close with the editor closed: the cell loses its picture and turns white.
    g->ColSetFocus(1);
    g->RowSetFocus(1);
    g->CellLoadIMAGES(1, 1, "Users");
    // Picture and colour are set first, so that their loss can be seen. The assertion below makes
    // sure there was a picture to lose.
    g->CellColorSet(0x0000FF, 1, 1);
    ASSERT_FALSE(g->flexGrid()->CellPicture().isNull());
    // RowAdd closes the editor by force before it inserts, even with none open, and that treats
    // the current cell (1, 1) of the image column. The new row goes below it, so its position
    // stays the same.
    g->RowAdd(QString(), 2);
    EXPECT_TRUE(g->flexGrid()->formatAt(1, 1).picture.isNull());
    EXPECT_EQ(g->CellColorRead(1, 1), 0xFFFFFFu);
}

TEST_F(GridFixture, ComboEditorFormatsNumbers)
{
    fill(2, 2);
    openAt(g, 0, 1, grd::CTCOMBO, "5");
    EXPECT_EQ(g->comboEditor()->Text(), "5");
    g->BoxHide();
    // Closing turns a number into two decimals. The result differs from the 5 in the cell, so
    // Change is raised although nothing was typed.
    EXPECT_EQ(g->CellTextRead(0, 1), "5.00");
    EXPECT_EQ(events.filter("Change:").size(), 1);
}

TEST_F(GridFixture, TypeAheadInTheListEditors)
{
    fill(1, 2);
    // Additions go to the top, so the list reads Urgent, Users. That is why the letter u finds
    // Urgent first.
    g->ComboAdd("Users");
    g->ComboAdd("Urgent");
    g->ColTypeSet(1, grd::CTCOMBO);
    g->ColSetFocus(1);
    g->BoxShow();
    auto *cbo = g->comboEditor();
    // The editor opened with the text of the cell. It is emptied so that the search starts from
    // the first key.
    cbo->setText(QString());
    QTest::keyClick(cbo, Qt::Key_U);
    EXPECT_EQ(cbo->Text(), "urgent") << "the first entry in list order, the typed letter's case kept";
    // The completed part is selected behind the cursor, so the next key replaces it: s makes us,
    // which completes to users, and z then replaces ers and gives usz.
    EXPECT_EQ(cbo->lineEdit()->cursorPosition(), 1);
    EXPECT_EQ(cbo->lineEdit()->selectedText(), "rgent");
    QTest::keyClick(cbo, Qt::Key_S);
    EXPECT_EQ(cbo->Text(), "users");
    QTest::keyClick(cbo, Qt::Key_Z);
    EXPECT_EQ(cbo->Text(), "usz") << "no entry: the key takes its ordinary course";
    g->BoxHide();

    g->imgComboAdd("Urgent", 1);
    g->ColTypeSet(0, grd::CTIMGCOMBO);
    g->ColSetFocus(0);
    g->BoxShow();
    auto *img = g->imageComboEditor();
    QTest::keyClick(img, Qt::Key_X);
    EXPECT_EQ(img->Text(), "x") << "the image combo shows the typed text";
    // The x matched no entry and stands as text. It has to go first, or the search would look for
    // xu.
    QTest::keyClick(img, Qt::Key_Backspace);
    QTest::keyClick(img, Qt::Key_U);
    EXPECT_EQ(img->Text(), "urgent");
    EXPECT_EQ(img->SelectedItem(), 1);
    g->BoxHide();
}

TEST_F(GridFixture, RefusedCharactersAndFilteredPaste)
{
    fill(1, 1);
    openAt(g, 0, 0, grd::CTTEXT, "");
    auto *txt = g->textEditor();
    QTest::keyClicks(txt, "ab");
    // Must exist before the key is sent, because the message box holds up keyClick until it is
    // answered.
    ModalAnswerer answer({"OK"});
    QTest::keyClick(txt, Qt::Key_Comma);
    EXPECT_EQ(answer.answered(), 1);
    ASSERT_FALSE(answer.seenTexts().isEmpty());
    EXPECT_TRUE(answer.seenTexts().first().startsWith("Text Error\nYou cannot use this character within the grid"));
    EXPECT_EQ(g->CellTextRead(0, 0), "ab") << "the editor closes with what was typed before";
    EXPECT_FALSE(txt->isVisible());
    // The host is told of the refused key with code 0.
    EXPECT_TRUE(events.contains("KeyPress 0"));

    // Comma, quote and line break are dropped from the paste, which leaves xyzw. The cell held ab,
    // so the editor text is set to 1 to give a known start.
    QGuiApplication::clipboard()->setText("x,y\"z\nw");
    g->BoxShow();
    txt->setText("1");
    QTest::keyClick(txt, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(txt->text(), "1xyzw") << "a paste into the editor takes no refused character";
    // The menu belongs to the caller, and the pointer deletes it at the end of the test.
    std::unique_ptr<QMenu> menu(txt->contextMenu());
    int pastes = 0;
    for (QAction *a : menu->actions())
        if (a->text().startsWith("&Paste")) {
            ++pastes;
            a->trigger();
        }
    EXPECT_EQ(pastes, 1);
    EXPECT_EQ(txt->text(), "1xyzwxyzw") << "and so does the context menu's Paste";
    g->BoxHide();
}

TEST(GridCheckBox, ClicksValueAndSettings)
{
    QWidget host;
    auto *chk = new grdchk(&host);
    host.show();
    int clicks = 0;
    QObject::connect(chk, &grdchk::Click, &host, [&] { ++clicks; });
    // The counter is set back after this call, so that just the mouse clicks below are counted.
    chk->setValue(2);
    clicks = 0;
    // A point in the bottom right corner, outside the inner box. It tests the click handling of
    // the surrounding widget, and the assertion stops the test if the box ever grows over it.
    const QPoint beside(chk->width() - 2, chk->height() - 2);
    ASSERT_FALSE(chk->box()->geometry().contains(beside));
    QTest::mouseClick(chk, Qt::LeftButton, {}, beside);
    EXPECT_EQ(chk->Value(), 0) << "grey becomes clear";
    QTest::mouseClick(chk, Qt::LeftButton, {}, beside);
    EXPECT_EQ(chk->Value(), 1) << "clear becomes checked";
    EXPECT_EQ(clicks, 2);
    QTest::mouseClick(chk->box(), Qt::LeftButton);
    EXPECT_EQ(chk->Value(), 0) << "a click on the box itself cycles clear and checked";
    // Cut down to 16 bits, 70000 would become 4464. The value is refused as a whole and the old 0
    // stays.
    chk->setValue(70000);
    EXPECT_EQ(chk->Value(), 0) << "outside the 16-bit range: not taken";

    chk->setValue(1);
    chk->setBackColor(0x00FF00);
    platform::PropertyBag bag;
    chk->WriteProperties(bag);
    EXPECT_EQ(bag.ReadProperty("value").toInt(), 1);
    EXPECT_EQ(bag.ReadProperty("BackColor").toUInt(), 0x00FF00u);

    grdchk other(&host);
    // Taken before loading, since the stored colour must reach the palette of the inner box and
    // leave that of the surrounding widget alone.
    const QColor frameBefore = other.palette().color(QPalette::Window);
    other.ReadProperties(bag);
    EXPECT_EQ(other.Value(), 1);
    EXPECT_EQ(other.BackColor(), 0x00FF00u);
    EXPECT_EQ(other.palette().color(QPalette::Window), frameBefore) << "a stored colour is the box's only";
    EXPECT_EQ(other.box()->palette().color(QPalette::Window), QColor(0, 255, 0));
}
