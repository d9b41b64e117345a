// The grid control as a host sees it: its interface, settings, layout, bars, sorting, row and
// column operations, and its text file.
#include "GridFixture.h"

#include "controls/buttons/Separators.h"
#include "controls/buttons/cframe.h"
#include "controls/grid/GridEditors.h"
#include "controls/grid/GridText.h"
#include "controls/grid/grdchk.h"
#include "platform/activex/ControlFactory.h"

#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMetaMethod>
#include <QRandomGenerator>
#include <sys/resource.h>

#include "common/TestEnv.h"

namespace {
// Starts at methodOffset(), the first index that belongs to the class itself, so members inherited
// from the base classes stay out. Names come out in declaration order, because moc numbers members
// of one kind as they are declared and removeDuplicates() keeps the first of equal names.
QStringList ownMembers(const QMetaObject *mo, QMetaMethod::MethodType type)
{
    QStringList names;
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.methodType() == type && m.access() == QMetaMethod::Public)
            names << QString::fromLatin1(m.name());
    }
    names.removeDuplicates(); // optional arguments give one entry per form
    return names;
}
} // namespace

TEST_F(GridFixture, CreatedByItsProgIdWithItsMembersInOrder)
{
    QObject *o = platform::ControlFactory::create("zavcontrols.GRD", &host);
    ASSERT_NE(qobject_cast<grd *>(o), nullptr);
    delete o;
    EXPECT_FALSE(platform::ControlFactory::isRegistered("ZAVControls.grdchk")) << "the check editor is the grid's own";

    const QMetaObject *mo = g->metaObject();
    QStringList props;
    // propertyOffset() skips the properties of the base classes in the same way, so adding,
    // removing or reordering a property of the grid changes this list.
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i)
        props << mo->property(i).name();
    EXPECT_EQ(props, (QStringList{"hwnd", "BorderStyle", "BarSummary", "BarHeader", "AllowGridEdit", "blnGRIDORDER",
                                  "lngPREVIOUSCOLNO"}));
    EXPECT_EQ(ownMembers(mo, QMetaMethod::Signal),
              (QStringList{"BtnBoxClick", "BtnBoxImgSelect", "CboBoxClick", "CboClick", "ChangeEvent", "ChangePostEvent",
                           "Click", "DblClick", "KeyDown", "KeyPress", "KeyUp", "MouseDown", "MouseUp", "SortClick",
                           "FileError", "propertyChanged"}));
    // QMetaMethod::Method covers Q_INVOKABLE members and leaves out slots, so a member turned into
    // a slot would drop out of this list and change the count below.
    const QStringList methods = ownMembers(mo, QMetaMethod::Method);
    EXPECT_EQ(methods.first(), "BarSummaryColCalc");
    // If GridLoad were gone, indexOf would give -1 and the left side 0, which is the place of
    // BarSummaryColCalc, so the comparison would still fail.
    EXPECT_EQ(methods.indexOf("GridLoad") + 1, methods.indexOf("GridRedraw"));
    EXPECT_EQ(methods.last(), "RowsSet");
    EXPECT_EQ(methods.size(), 57) << "all but the two key handlers that take references";

    // Callable by name, optional arguments included.
    EXPECT_TRUE(QMetaObject::invokeMethod(g, "ColsSet", Q_ARG(int, 3)));
    // Two arguments match the form that moc generates for a call without the optional third one.
    // The numeric text 7 is stored with two decimals.
    EXPECT_TRUE(QMetaObject::invokeMethod(g, "BarSummaryColSet", Q_ARG(int, 1), Q_ARG(QString, "7")));
    EXPECT_EQ(g->BarSummaryColRead(1), "7.00");
    // setProperty returns true only for a property declared on the class. For an unknown name it
    // would add a dynamic property and return false.
    EXPECT_TRUE(g->setProperty("blnGRIDORDER", false));
    EXPECT_FALSE(g->blnGRIDORDER);
}

TEST_F(GridFixture, PersistedSettings)
{
    QStringList changed;
    QObject::connect(g, &grd::propertyChanged, &host, [&](const QString &k) { changed << k; });
    platform::PropertyBag bag;
    // WriteProperties stores just the settings that differ from their defaults, so an untouched
    // instance writes nothing.
    g->WriteProperties(bag);
    EXPECT_EQ(bag.count(), 0) << "a new instance holds its defaults";

    // A style of 5 is taken as 1, while -1 is kept as it stands. Both calls change the setting,
    // which accounts for the two BorderStyle entries in the list of changes.
    g->setBorderStyle(5);
    EXPECT_EQ(g->BorderStyle(), 1);
    g->setBorderStyle(-1);
    EXPECT_EQ(g->BorderStyle(), -1);
    g->setBarHeader(false);
    g->setBarSummary(true);
    g->setAllowGridEdit(true);
    // The two bar setters raise no propertyChanged, although their values are stored.
    // AllowGridEdit is the reverse case: it is announced here but missing from the bag.
    EXPECT_EQ(changed, (QStringList{"BorderStyle", "BorderStyle", "AllowGridEdit"}));
    g->WriteProperties(bag);
    EXPECT_EQ(bag.names(), (QStringList{"BarHeaderVal", "BarSummaryVal", "BorderStyle"}));

    grd other(&host);
    other.ReadProperties(bag);
    EXPECT_EQ(other.BorderStyle(), -1);
    EXPECT_FALSE(other.BarHeader());
    EXPECT_TRUE(other.BarSummary());
    EXPECT_FALSE(other.AllowGridEditRead()) << "AllowGridEdit is never stored";
    EXPECT_TRUE(other.headerFrame()->isHidden());
    EXPECT_FALSE(other.summaryFrame()->isHidden());

    platform::PropertyBag damaged;
    damaged.WriteProperty("borderstyle", "not a number");
    grd third(&host);
    third.ReadProperties(damaged);
    EXPECT_EQ(third.BorderStyle(), 0) << "a damaged value leaves the setting as it was";
}

TEST_F(GridFixture, LayoutFollowsBorderAndBars)
{
    // One pixel is 15 twips here: 520 x 15 = 7800 and 323 x 15 = 4845. The control is sized in
    // pixels, but its layout is checked in twips.
    g->resize(520, 323); // 7800 x 4845 twips
    const int W = 7800, H = 4845;
    g->setBarHeader(false);
    g->setBarSummary(false);
    // The border takes 30 twips on each side, hence the 60 off the width and off the height.
    EXPECT_EQ(grd::twipsRect(g->flexGrid()), QRect(30, 30, W - 60, H - 60));
    g->setBarHeader(true);
    // The header bar is 285 twips high and pushes the grid down to 30 + 285 = 315. The height
    // shrinks by the same amount, to 4845 - 60 - 285 = 4500.
    EXPECT_EQ(grd::twipsRect(g->flexGrid()), QRect(30, 315, W - 60, H - 60 - 285));
    g->setBarSummary(true);
    // The summary bar takes another 315 twips, which leaves 4185 for the grid. The bar then starts
    // where the grid ends, at 315 + 4185 = 4500.
    EXPECT_EQ(grd::twipsRect(g->flexGrid()).height(), H - 60 - 285 - 315);
    EXPECT_EQ(grd::twipsRect(g->summaryFrame()).top(), 315 + H - 60 - 285 - 315);
    g->setBorderStyle(-1);
    EXPECT_EQ(grd::twipsRect(g->flexGrid()), QRect(0, 285, W, H - 285 - 315)) << "no inset, like 0";

    // Smaller than its bars: the grid keeps its height and the summary bar follows its bottom.
    const QRect before = grd::twipsRect(g->flexGrid());
    // 30 pixels are 450 twips, less than the 285 + 315 = 600 that the two bars need. The height
    // left for the grid would be -150, so the old height of 4245 stays.
    g->resize(520, 30);
    EXPECT_EQ(grd::twipsRect(g->flexGrid()).height(), before.height());
    // QRect::bottom() is top + height - 1, so the first row below the grid is bottom() + 1.
    EXPECT_EQ(grd::twipsRect(g->summaryFrame()).top(), grd::twipsRect(g->flexGrid()).bottom() + 1);
}

TEST_F(GridFixture, RowsAndCellTexts)
{
    fill(3, 2);
    g->RowDel(1);
    EXPECT_EQ(column(0), (QStringList{"r0c0", "r2c0"}));
    events.clear();
    // The text is split at the tab into one cell per column, and the new row goes in before the
    // old row 1. The current cell moves to the first column of the new row.
    g->RowAdd("x\ty", 1);
    EXPECT_EQ(column(1), (QStringList{"r0c1", "y", "r2c1"}));
    EXPECT_EQ(g->RowCurrent(), 1);
    EXPECT_EQ(g->ColCurrent(), 0);
    EXPECT_EQ(events.filter("Change:").size(), 1);

    g->CellTextSet(2, 1, "set");
    EXPECT_EQ(g->RowCurrent(), 2);
    EXPECT_EQ(g->ColCurrent(), 1);
    // The current cell is moved away from (2, 1) first. Otherwise a read that moves it there could
    // not be told from one that leaves it alone.
    g->ColSetFocus(0);
    EXPECT_EQ(g->CellTextRead(2, 1), "set");
    EXPECT_EQ(g->ColCurrent(), 0) << "reading a text leaves the current cell";
    g->RowSetFocus(0);
    // Unlike CellTextRead, this changes the current cell, so a caller that needs its position
    // afterwards must keep it and set it again. A cell that was given no colour reads as this
    // value and not as 0.
    EXPECT_EQ(g->CellColorRead(2, 1), 0x80000005u);
    EXPECT_EQ(g->RowCurrent(), 2) << "reading a colour moves to the cell read";
    EXPECT_EQ(g->ColCurrent(), 1);
    g->ColSetFocus(0);
    // The current cell is (2, 0) at this point. A write that failed to reach column 7 and fell
    // back on the current cell would overwrite r2c0.
    g->CellTextSet(2, 7, "nowhere");
    EXPECT_EQ(column(0), (QStringList{"r0c0", "x", "r2c0"})) << "a cell the grid lacks writes no other cell";
    EXPECT_EQ(g->CellTextRead(2, 7), "");

    g->RowsSet(1);
    // Deleting the last remaining row empties it instead of removing it, so RowDel leaves one row
    // in place.
    g->RowDel(0);
    EXPECT_EQ(g->RowsCurrent(), 1);
    EXPECT_EQ(column(0), QStringList{""});

    events.clear();
    g->RowsSet(1);
    EXPECT_EQ(events.filter("Change:").size(), 1) << "even when the count stays";
}

TEST_F(GridFixture, ColumnsAndTypes)
{
    fill(2, 4);
    auto *f = g->flexGrid();
    const int before = f->ColWidth(1);
    // A width of exactly 200 leaves the column as it was, whereas 200.4 is rounded and set. Code
    // that relies on this call to set a width must take that difference into account.
    g->ColWidth(1, 200);
    EXPECT_EQ(f->ColWidth(1), before);
    g->ColWidth(1, 200.4);
    EXPECT_EQ(f->ColWidth(1), 200);
    // Halves go to the even neighbour: 300.5 gives 300, and below 150.5 gives 150 while 151.5
    // gives 152. Rounding halves upwards would give 301 and 151 for the first two.
    g->ColWidth(1, 300.5);
    EXPECT_EQ(f->ColWidth(1), 300);
    g->ColAdd(150.5);
    EXPECT_EQ(f->ColWidth(4), 150);
    g->ColAdd(151.5);
    EXPECT_EQ(f->ColWidth(5), 152);

    g->ColsSet(4);
    g->ColSetFocus(1);
    // ColDel removes the last column, whichever one has the focus. Had the focused column 1 gone,
    // cell (0, 1) would now read r0c2.
    g->ColDel();
    EXPECT_EQ(g->ColsCurrent(), 3);
    EXPECT_EQ(g->CellTextRead(0, 1), "r0c1");
    g->ColsSet(1);
    // As with rows, the last remaining column is emptied and kept.
    g->ColDel();
    EXPECT_EQ(g->ColsCurrent(), 1);
    EXPECT_EQ(column(0), (QStringList{"", ""}));

    // Column types can be set up to column 10000, far beyond the columns the grid has here. For
    // 10001 the setting is dropped without an error and reads back as an empty text.
    g->ColTypeSet(10000, 3);
    EXPECT_EQ(g->ColTypeRead(10000), "3");
    g->ColTypeSet(10001, 3);
    EXPECT_EQ(g->ColTypeRead(10001), "");
    g->ColsSet(2000000000);
    EXPECT_EQ(g->ColsCurrent(), 1) << "a count beyond the grid's bounds is refused";
}

TEST_F(GridFixture, CellOperations)
{
    fill(2, 2);
    // Pairs of the value passed and the cell text expected. A tick is stored as a lower-case a.
    // The value ticks the cell if it is that letter, the word true in either case shown, or a text
    // whose leading number is 1: blanks before it and letters after it do not count, so 1.0x ticks
    // and -1 does not.
    const struct {
        const char *value;
        const char *cell;
    } checks[] = {{"a", "a"}, {"TRUE", "a"}, {"true", "a"}, {"A", ""}, {" 1", "a"}, {"1.0x", "a"}, {"-1", ""}, {"", ""}};
    for (const auto &c : checks) {
        // Starting from another text shows that a clear value really empties the cell, since a
        // call that wrote nothing would leave old there.
        g->CellTextSet(0, 0, "old");
        g->CellChkSet(0, 0, c.value);
        EXPECT_EQ(g->CellTextRead(0, 0), c.cell) << c.value;
    }

    g->CellFormatSet(1, 1, "Courier New", "12", true, true, 0xFF, 0x00FF00);
    auto *f = g->flexGrid();
    EXPECT_EQ(f->CellFontName(), "Courier New");
    EXPECT_EQ(f->CellFontSize(), 12);
    // Without the optional arguments, bold and strike-through are switched off and the colours go
    // to 0 and 16777215, which is 0xFFFFFF. The call therefore resets a format and does not just
    // add to it; the size is the exception.
    g->CellFormatSet(1, 1);
    EXPECT_FALSE(f->CellFontBold());
    EXPECT_FALSE(f->CellFontStrikeThrough());
    EXPECT_EQ(f->CellForeColor(), 0u);
    EXPECT_EQ(f->CellBackColor(), 16777215u);
    EXPECT_EQ(f->CellFontSize(), 12) << "no size leaves the size";
    // The colour comes first here, then row and column, while CellColorRead takes row and column.
    g->CellColorSet(0x123456, 0, 1);
    EXPECT_EQ(g->CellColorRead(0, 1), 0x123456u);

    g->imgComboAdd("High", 0, "High");
    // Without a key of its own the entry gets one built from its text, UrgentM1.
    g->imgComboAdd("Urgent", 1);
    EXPECT_EQ(g->imageComboEditor()->ItemKey(1), "UrgentM1");
    g->imageComboEditor()->setText("High");
    g->CellLoadIMAGES(0, 0, QString());
    EXPECT_FALSE(f->CellPicture().isNull()) << "the image combo's text names the picture";
    EXPECT_EQ(f->RowSel(), 0);
    g->CellLoadIMAGES(0, 0, "       Urgent");
    EXPECT_TRUE(f->CellPicture().isNull()) << "the written form of an image cell is no key";
    // Urgent finds a picture although the key of the combo entry is UrgentM1, so the lookup does
    // not go by that key.
    g->CellLoadIMAGES(0, 0, "Urgent");
    EXPECT_FALSE(f->CellPicture().isNull());

    // ComboAdd puts the new entry at the top, so three additions end up in reverse order. Code
    // that works with list positions has to allow for that shift.
    g->ComboAdd("one");
    g->ComboAdd("two");
    g->ComboAdd("three");
    auto *cbo = g->comboEditor();
    EXPECT_EQ(cbo->count(), 3);
    EXPECT_EQ(cbo->itemText(0), "three");
    EXPECT_EQ(cbo->itemText(2), "one");
    EXPECT_EQ(cbo->Text(), "") << "adding selects nothing";
    // Positions past the end are ignored: neither 40000, which does not fit 16 bits, nor 5 removes
    // an entry from the list of three.
    g->ComboDel(40000);
    g->ComboDel(5);
    EXPECT_EQ(cbo->count(), 3);
    g->ComboDel(0);
    EXPECT_EQ(cbo->itemText(0), "two");

    g->GridReset();
    EXPECT_EQ(g->RowsCurrent(), 1);
    EXPECT_EQ(g->RowCurrent(), 0);
    EXPECT_EQ(g->CellTextRead(0, 1), "");
}

namespace {
// Column 1 of a 3 x 4 grid holds these texts, row by row.
void columnFill(grd *g, const QStringList &texts)
{
    // The size is set before the texts, as the cells must exist to be written. value(r) gives an
    // empty text for rows beyond the end of the list.
    g->ColsSet(3);
    g->RowsSet(4);
    for (int r = 0; r < 4; ++r)
        g->flexGrid()->setTextMatrix(r, 1, texts.value(r));
}
} // namespace

TEST_F(GridFixture, SummaryBar)
{
    // The total is 1.5 + 0 + 2 + 0 = 3.50: a text without a leading number and an empty cell both
    // count as 0.
    columnFill(g, {"1.5", "abc", "2", ""});
    g->BarSummaryColCalc(1);
    EXPECT_EQ(g->BarSummaryColRead(1), "3.50");
    EXPECT_EQ(g->summaryCell(1)->Alignment(), 1);
    EXPECT_TRUE(g->summaryCell(1)->isHidden()) << "totalling does not show the cell";
    // Reading stops at the comma, so 1,5 counts as 1 and the total falls to 1 + 0 + 2 = 3.00.
    g->flexGrid()->setTextMatrix(0, 1, "1,5");
    g->BarSummaryColCalc(1);
    EXPECT_EQ(g->BarSummaryColRead(1), "3.00");
    g->BarSummaryColCalc(2);
    EXPECT_EQ(g->BarSummaryColRead(2), "0.00");

    // A caption that is no number is shown as given, and 7 becomes 7.00. The alignment of 2 set
    // here has to outlast the next call, which passes none.
    g->BarSummaryColSet(0, "abc", 2);
    EXPECT_EQ(g->BarSummaryColRead(0), "abc");
    g->BarSummaryColSet(0, "7");
    EXPECT_EQ(g->BarSummaryColRead(0), "7.00");
    EXPECT_EQ(g->summaryCell(0)->Alignment(), 2) << "alignment 4 keeps the alignment";
    g->BarSummaryColVisible(0, true);
    EXPECT_FALSE(g->summaryCell(0)->isHidden());
    // Position 21 lies outside the bar: setting it has no effect and reading it gives an empty
    // text.
    g->BarSummaryColSet(21, "x");
    EXPECT_EQ(g->BarSummaryColRead(21), "");
}

// Under a decimal comma the total and the captions set are written with it; the cells are still
// read with ".".
TEST_F(GridFixture, SummaryBarInTheUsersNumberFormat)
{
    // A default-constructed QLocale is a copy of the current default. That default holds for the
    // whole process, so it must be put back at the end or later tests would format numbers with a
    // comma.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    columnFill(g, {"1.5", "abc", "2", ""});
    g->BarSummaryColCalc(1);
    EXPECT_EQ(g->BarSummaryColRead(1), "3,50");
    // Cells are cut at the comma even under this locale: 1 + 2 = 3,00 and not 4,00.
    columnFill(g, {"1,5", "2,5", "", ""});
    g->BarSummaryColCalc(1);
    EXPECT_EQ(g->BarSummaryColRead(1), "3,00");
    g->BarSummaryColSet(0, "7");
    EXPECT_EQ(g->BarSummaryColRead(0), "7,00");
    // A caption, unlike a cell, is read in the user's format. Cut at the comma it would turn into
    // 2,00.
    g->BarSummaryColSet(0, "2,25");
    EXPECT_EQ(g->BarSummaryColRead(0), "2,25");
    QLocale::setDefault(before);
}

TEST_F(GridFixture, HeaderBarCoversTwentyOneColumns)
{
    // 25 columns are more than the header has labels for, which shows that the positions 0 to 20
    // are filled and the extra columns do no harm to them.
    g->ColsSet(25);
    g->GridRefresh();
    for (int i = 0; i <= 20; ++i) {
        EXPECT_FALSE(g->headerLabel(i)->isHidden()) << i;
        // Each label starts exactly at its column, and the separator before a column lies 75
        // twips, or 5 pixels, to the left of that start. Column 0 has no separator before it.
        EXPECT_EQ(grd::twipsRect(g->headerLabel(i)).left(), g->flexGrid()->ColPos(i)) << i;
        if (i >= 1)
            EXPECT_EQ(grd::twipsRect(g->headerSeparator(i)).left(), g->flexGrid()->ColPos(i) - 75) << i;
    }
    g->BarHeaderCaptionSet(3, "Three");
    EXPECT_EQ(g->BarHeaderCaptionRead(3), "Three");
    g->BarHeaderCaptionSet(21, "none");
    EXPECT_EQ(g->BarHeaderCaptionRead(21), "");

    g->ColsSet(2);
    g->GridRefresh();
    EXPECT_EQ(grd::twipsRect(g->headerSeparator(2)).left(), g->flexGrid()->ColPos(1) + g->flexGrid()->ColWidth(1) - 75)
        << "the separator after the last column";
}

TEST_F(GridFixture, SortingAlternates)
{
    g->ColsSet(6);
    g->RowsSet(3);
    const QStringList values{"10", "9", "b"};
    // Each column holds the same three values, rotated by its number. Columns 0 and 3 start as 10,
    // 9, b, and columns 2 and 5 as b, 10, 9.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c)
            g->flexGrid()->setTextMatrix(r, c, values[(r + c) % 3]);
    auto sortOn = [&](int c) {
        g->ColSetFocus(c);
        g->SortFlex(c);
        const QStringList col = column(c);
        // Ascending means numbers by value, then text. A plain text sort would put 10 before 9 and
        // match neither order, giving the question mark.
        const bool asc = col == (QStringList{"9", "10", "b"}), desc = col == (QStringList{"b", "10", "9"});
        const bool ascArrow = g->sortArrowLines()[0] == QLine(30, 60, 120, 60);
        EXPECT_EQ(asc, ascArrow) << "the arrow shows the order";
        return asc ? "asc" : desc ? "desc" : "?";
    };
    QStringList seen;
    // Sorting the same column again reverses the order, while a change of column carries on with
    // the last one: 3 goes down then up, 5 starts up and goes down, and 2 starts down.
    for (int c : {3, 3, 5, 5, 2})
        seen << sortOn(c);
    EXPECT_EQ(seen, (QStringList{"desc", "asc", "asc", "desc", "desc"}));
    EXPECT_EQ(grd::twipsRect(g->sortArrow()).left(), g->flexGrid()->CellLeft() + g->flexGrid()->CellWidth() - 230);

    // A column the grid lacks: nothing sorted, yet the state moves on.
    g->ColSetFocus(1);
    const bool order = g->blnGRIDORDER;
    const QStringList col1 = column(1);
    // The remembered column is the current one, 1, and not the argument 9. SortFlex therefore
    // relies on the caller to set the focus to the column first, as sortOn does.
    g->SortFlex(9);
    EXPECT_EQ(column(1), col1);
    EXPECT_EQ(g->blnGRIDORDER, !order);
    EXPECT_EQ(g->lngPREVIOUSCOLNO, 1);

    // A press on an exact column boundary sorts the last column.
    g->GridRefresh();
    // The left edge of label 2 is where column 2 begins, once GridRefresh has aligned the labels.
    // BarHeaderSort takes no argument, so the column has to come from the press, and this call
    // must follow it.
    QTest::mousePress(g->headerLabel(2), Qt::LeftButton, {}, QPoint(0, 2));
    QTest::mouseRelease(g->headerLabel(2), Qt::LeftButton, {}, QPoint(0, 2));
    g->BarHeaderSort();
    EXPECT_EQ(g->ColCurrent(), 5);
    EXPECT_EQ(g->lngPREVIOUSCOLNO, 5);
}

TEST_F(GridFixture, TextFileRoundTrips)
{
    const QString dir = testenv::freshDir("gridfile");
    // The cells are listed row by row. The zero-row case can get its three columns back only from
    // the first line of the file, and the header with bars shows that just the first bar ends the
    // column count.
    const struct {
        const char *name;
        int rows, cols;
        QString header;
        QStringList cells;
        bool checkColumn;
    } cases[] = {
        {"1x1, empty header", 1, 1, QString(), {"one"}, false},
        {"zero rows", 0, 3, "empty", {}, false},
        {"header with |", 1, 2, "a|b|c", {"x", "y"}, false},
        {"comma and quote", 2, 2, "h,\"", {"a,b", "say \"hi\"", "\"", ","}, false},
        {"leading blanks", 1, 2, "  lead", {"   three", "       Urgent"}, false},
        {"check column", 2, 2, "tasks", {"a", "task one", "", "task two"}, true},
        {"many columns", 1, 120, "wide header", QStringList(120, "c"), false},
    };
    for (const auto &c : cases) {
        g->ColTypeSet(0, c.checkColumn ? grd::CTCHECK : grd::CTTEXT);
        g->ColsSet(c.cols);
        g->RowsSet(c.rows);
        for (int i = 0; i < c.cells.size(); ++i)
            g->flexGrid()->setTextMatrix(i / c.cols, i % c.cols, c.cells[i]);
        const QString path = dir + "/" + QString::fromUtf8(c.name) + ".grd";
        ASSERT_TRUE(g->GridSave(path, c.header)) << c.name;
        // Resetting and shrinking to one column makes sure that the sizes and texts found after
        // loading come from the file.
        g->GridReset();
        g->ColsSet(1);
        EXPECT_EQ(g->GridLoad(path), c.header) << c.name;
        EXPECT_EQ(g->RowsCurrent(), c.rows) << c.name;
        EXPECT_EQ(g->ColsCurrent(), c.cols) << c.name;
        QStringList back;
        for (int r = 0; r < g->RowsCurrent(); ++r)
            for (int col = 0; col < g->ColsCurrent(); ++col)
                back << g->CellTextRead(r, col);
        EXPECT_EQ(back, c.cells) << c.name;
        // With no rows there is no cell whose format could be looked at. Loading gives a check
        // column the Marlett font and the other columns Tahoma.
        if (c.rows > 0) {
            EXPECT_EQ(g->flexGrid()->formatAt(0, 0).fontName, c.checkColumn ? "Marlett" : "Tahoma") << c.name;
            if (c.cols > 1)
                EXPECT_EQ(g->flexGrid()->formatAt(0, 1).fontName, "Tahoma") << c.name;
            EXPECT_EQ(g->flexGrid()->formatAt(0, 0).alignment, 1) << c.name;
        }
    }
    EXPECT_TRUE(events.filter("FileError").isEmpty());
    // The file format itself: other texts stand as they are.
    g->ColTypeSet(0, grd::CTTEXT);
    g->ColsSet(1);
    g->RowsSet(1);
    g->CellTextSet(0, 0, "plain");
    ASSERT_TRUE(g->GridSave(dir + "/plain.grd", ""));
    // The first line is the column count, a bar and the header, here empty. One line per row
    // follows, and lines end in CR LF.
    EXPECT_EQ(testenv::readFile(dir + "/plain.grd"), QByteArray("1|\r\nplain\r\n"));
}

TEST_F(GridFixture, FileFailuresReportAndKeepTheGrid)
{
    const QString dir = testenv::freshDir("gridfail");
    fill(2, 2);
    const QString good = dir + "/good.grd";
    ASSERT_TRUE(g->GridSave(good, "kept"));

    EXPECT_FALSE(g->GridSave(dir + "/missing/folder/x.grd", "h"));
    ASSERT_EQ(events.filter("FileError").size(), 1);
    EXPECT_TRUE(events.filter("FileError").first().contains("could not be saved")) << events.join("|").toStdString();

    // A failed save keeps the file that was there.
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner);
    // Permissions do not bind root, so the probe finds out whether the lock works. If it does not,
    // the save succeeds and the file carries the header new from here on.
    const bool readOnlyDir = !QFile(dir + "/probe").open(QIODevice::WriteOnly); // root writes anyway
    g->CellTextSet(0, 0, "changed");
    const bool saved = g->GridSave(good, "new");
    // Write permission must return before the damaged files below can be created.
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (readOnlyDir) {
        EXPECT_FALSE(saved);
        EXPECT_TRUE(testenv::readFile(good).startsWith("2|kept"));
    }
    g->CellTextSet(0, 0, "r0c0");

    // Three kinds of damage: a column count beyond the bounds, rows under a count of zero columns,
    // and a first line without a count.
    testenv::writeFile(dir + "/bad1.grd", "2000000000|\r\nx\r\n");
    testenv::writeFile(dir + "/bad2.grd", "0|\r\nx\r\ny\r\n");
    testenv::writeFile(dir + "/bad3.grd", "not a grid\r\n");
    events.clear();
    // The missing file and the folder passed as a file join the three damaged ones, which makes
    // five errors, one for each load. An empty return value alone does not signal failure, since a
    // good file may have an empty header.
    for (const QString &bad : {dir + "/nothing.grd", dir, dir + "/bad1.grd", dir + "/bad2.grd", dir + "/bad3.grd"}) {
        EXPECT_EQ(g->GridLoad(bad), "") << bad.toStdString();
        EXPECT_EQ(g->RowsCurrent(), 2) << bad.toStdString();
        EXPECT_EQ(g->ColsCurrent(), 2) << bad.toStdString();
        EXPECT_EQ(g->CellTextRead(1, 1), "r1c1") << bad.toStdString();
    }
    EXPECT_EQ(events.filter("FileError").size(), 5);

    testenv::writeFile(dir + "/empty.grd", "");
    EXPECT_EQ(g->GridLoad(dir + "/empty.grd"), "");
    EXPECT_EQ(g->RowsCurrent(), 0) << "an empty file is an empty grid";
    EXPECT_EQ(g->ColsCurrent(), 0);
    EXPECT_EQ(g->GridLoad(good), readOnlyDir ? "kept" : "new");
    EXPECT_EQ(g->CellTextRead(1, 1), "r1c1");
}

// Random files through the control's loader: no crash, the grid within its bounds, and the
// memory of the process bounded.
TEST_F(GridFixture, FuzzLoader)
{
    const QString path = testenv::freshDir("gridfuzz") + "/f.grd";
    // The fixed seed gives the same 300 files on each run, so a failure can be repeated.
    QRandomGenerator rng(7);
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    static const char alphabet[] = "0123456789|,\"\r\n ab";
    for (int i = 0; i < 300; ++i) {
        // Every fourth file opens with a number and a bar, so that it gets past the first line and
        // reaches the code that reads rows.
        QByteArray b = i % 4 == 0 ? QByteArray::number(rng.bounded(20000)) + "|" : QByteArray();
        const int n = int(rng.bounded(3000));
        // About one byte in eight is arbitrary, and the rest are characters with a meaning in the
        // format. The - 1 leaves out the terminating zero of the array.
        for (int k = 0; k < n; ++k)
            b += rng.bounded(8) == 0 ? char(rng.bounded(256)) : alphabet[rng.bounded(int(sizeof alphabet) - 1)];
        ASSERT_TRUE(testenv::writeFile(path, b));
        g->GridLoad(path);
        // The product is taken in 64 bits, since rows times columns could overflow an int before
        // the comparison.
        ASSERT_LE(qint64(g->RowsCurrent()) * g->ColsCurrent(), zavgrid::MaxCells);
        ASSERT_LE(g->ColsCurrent(), zavgrid::MaxCols);
    }
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // ru_maxrss is in KiB on Linux, so 256 * 1024 is 256 MiB. It is a high-water mark: memory that
    // a load took and gave back still counts.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 256 * 1024) << "peak memory grew by more than 256 MiB";
}
