// The table markup routines: the attribute texts of Insert Table, the size picker's table, the
// start-tag reader of Table Properties and the changes its OK makes, the typed counts.
#include "common/TestEnv.h"

#include "tables/TableMarkup.h"

#include <gtest/gtest.h>

using namespace TableMarkup;

// Both texts are compared whole, so the order of the attributes, their quotes and the single
// blanks between them are fixed here along with the values.
TEST(TableAttributes, StartValuesAndEveryAttribute)
{
    const NewTable start;
    EXPECT_EQ(TableAttributes(start), R"(BORDER="0" CELLSPACING="1" CELLPADDING="1" WIDTH="100%")");
    EXPECT_EQ(CellAttributes(start), R"(WIDTH="50%" VALIGN="Top" ALIGN="Left")");

    // Spacing and padding are left alone, so they show up below with their start value 1 beside
    // everything that is set here. With percent off the width loses its "%" and 600 is written
    // bare.
    NewTable t;
    t.borderWidth = "2";
    t.percent = false;
    t.width = "600";
    t.picture = true;
    t.pictureFile = "img/back.gif";
    // Each colour has its own switch next to its value. With the switches off, as in the start
    // values above, no colour attribute is written at all.
    for (bool &on : t.colourOn)
        on = true;
    t.colour[Back] = 0x0000FF;    // red
    t.colour[Border] = 0x00FF00;  // green
    t.colour[Light] = 0xFF0000;   // blue
    // Colours are numbers with red in the low byte, while the text puts red first. Here the bytes
    // 10, 20, 30 come out as 302010; three different bytes show the swap, which pure green would
    // hide.
    t.colour[Dark] = 0x102030;
    // Colours go without "#", the dark one before the light one.
    EXPECT_EQ(TableAttributes(t), R"(BORDER="2" CELLSPACING="1" CELLPADDING="1" WIDTH="600" BACKGROUND="img/back.gif" )"
                                  R"(BGCOLOR="FF0000" BORDERCOLOR="00FF00" BORDERCOLORDARK="302010" BORDERCOLORLIGHT="0000FF")");
}

// A cell's width is the number in the width box divided by the number of columns, rounded to a
// whole number, and it takes the table's unit: 1000 over 3 gives 333 without a sign, 30% over 4
// gives 7.5 and so 8%.
TEST(TableAttributes, CellWidthsAndEdges)
{
    struct Case {
        // Width and columns are texts, as typed into the dialog, so an empty or zero column count
        // has to be survivable.
        const char *width, *columns;
        bool percent, sizes, even;
        const char *table, *cells;
    };
    const Case cases[] = {
        {"1000", "3", false, true, true, R"(WIDTH="1000")", R"(WIDTH="333" VALIGN="Top" ALIGN="Left")"},
        {"100", "8", true, true, true, R"(WIDTH="100%")", R"(WIDTH="12%" VALIGN="Top" ALIGN="Left")"},  // 12.5: to even
        {"30", "4", true, true, true, R"(WIDTH="30%")", R"(WIDTH="8%" VALIGN="Top" ALIGN="Left")"},     // 7.5: to even
        {"100", "0", true, true, true, R"(WIDTH="100%")", R"(WIDTH="0%" VALIGN="Top" ALIGN="Left")"},   // no division
        {"100", "", true, true, true, R"(WIDTH="100%")", R"(WIDTH="0%" VALIGN="Top" ALIGN="Left")"},
        // no table width, yet the cells still share the width box's number
        {"100", "4", true, false, true, "", R"(WIDTH="25%" VALIGN="Top" ALIGN="Left")"},
        {"100", "4", true, true, false, R"(WIDTH="100%")", R"( VALIGN="Top" ALIGN="Left")"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.width) + "/" + c.columns);
        NewTable t;
        t.width = c.width;
        t.columns = c.columns;
        t.percent = c.percent;
        t.sizes = c.sizes;
        t.evenColumns = c.even;
        const QString table = TableAttributes(t);
        // BORDER, CELLSPACING and CELLPADDING hold no blanks, so section() from the fourth field
        // on leaves just what follows them. Without sizes that is the empty text.
        EXPECT_EQ(table.section(' ', 3), c.table);
        // With even columns off only the WIDTH part goes; the blank that stood before VALIGN
        // stays, and the comparison includes it.
        EXPECT_EQ(CellAttributes(t), c.cells);
    }
}

// Quotes, ampersands and angle brackets become entities, so a value stays inside its own quotes.
// The "&" of an entity just made must not be escaped a second time, or the name would read back
// changed.
TEST(TableAttributes, TypedValuesCannotBreakTheTag)
{
    NewTable t;
    t.picture = true;
    t.pictureFile = R"(a "b" & <c>.gif)";
    t.borderWidth = R"(1" onclick="x)";
    t.vAlign = R"(Top" style="x)";
    const QString table = TableAttributes(t);
    EXPECT_TRUE(table.contains(R"(BACKGROUND="a &quot;b&quot; &amp; &lt;c&gt;.gif")")) << table.toStdString();
    EXPECT_TRUE(table.startsWith(R"(BORDER="1&quot; onclick=&quot;x")")) << table.toStdString();
    EXPECT_TRUE(CellAttributes(t).contains(R"(VALIGN="Top&quot; style=&quot;x")"));
    // An empty picture is still written, empty.
    t.pictureFile.clear();
    EXPECT_TRUE(TableAttributes(t).contains(R"(BACKGROUND="")"));
}

// The first number is the rows, the second the columns. Lines end in CR LF except the last, and
// each cell holds a &nbsp;, which CellEmpty() counts as content.
TEST(PickerTable, RowsOfCellsWithSpaces)
{
    EXPECT_EQ(PickerTable(2, 3), "<TABLE cellSpacing=0 cellPadding=0 width=\" 100%\" border=0>\r\n"
                                 " <tr vAlign=top align=left >\r\n"
                                 "    <td vAlign=top align=left >&nbsp;</td>\r\n"
                                 "    <td vAlign=top align=left >&nbsp;</td>\r\n"
                                 "    <td vAlign=top align=left >&nbsp;</td>\r\n"
                                 "  </tr>\r\n"
                                 " <tr vAlign=top align=left >\r\n"
                                 "    <td vAlign=top align=left >&nbsp;</td>\r\n"
                                 "    <td vAlign=top align=left >&nbsp;</td>\r\n"
                                 "    <td vAlign=top align=left >&nbsp;</td>\r\n"
                                 "  </tr>\r\n"
                                 "</table>");
    EXPECT_EQ(PickerTable(1, 1).count("<td"), 1);
}

// Attribute names match in any case and values may be quoted or not. What the tag lacks keeps the
// start value, and a width without "%" also switches percent off.
TEST(TableTagRead, AttributesAsThePageEditorGivesThem)
{
    struct Case {
        const char *html;
        bool percent;
        const char *width, *spacing, *padding, *border;
    };
    const Case cases[] = {
        {R"(<TABLE cellSpacing=2 cellPadding=3 width="80%" bgColor=#ff0000 border=1><TBODY><TR><TD>x</TD></TR></TBODY></TABLE>)",
         true, "80", "2", "3", "1"},
        {"<TABLE>", true, "100", "1", "1", "1"},                                       // the dialog's start values
        {"<table CELLSPACING=12 cellpadding=100 WIDTH=640 BORDER=12>", false, "640", "12", "100", "12"},
        {"<TABLE border=1>", true, "100", "1", "1", "1"},                                // unquoted before ">"
        {R"(<TABLE border="3" width=" 100%">)", true, "100", "1", "1", "3"},              // quoted, blank inside
        {"<TABLE width=640 height=20 border>", false, "640", "1", "1", "1"},              // a bare border is 1
        {R"(<TABLE cellSpacing="x" border="none">)", true, "100", "0", "1", "0"},         // no number reads 0
        {"<TABLE borderWidth=5 style=\"width: 10px\">", true, "100", "1", "1", "1"},      // no WIDTH of its own
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.html);
        const TableTag t = TableTagRead(c.html);
        EXPECT_EQ(t.percent, c.percent);
        EXPECT_EQ(t.width, c.width);
        EXPECT_EQ(t.spacing, c.spacing);
        EXPECT_EQ(t.padding, c.padding);
        EXPECT_EQ(t.border, c.border);
    }
    // The same first case again for its colour: #ff0000 reads as 255 because red sits in the low
    // byte. Attributes that are absent leave their switches off.
    const TableTag red = TableTagRead(cases[0].html);
    EXPECT_TRUE(red.colourOn[Back]);
    EXPECT_EQ(red.colour[Back], 255);
    EXPECT_FALSE(red.colourOn[Border] || red.colourOn[Light] || red.colourOn[Dark] || red.picture);
}

// A colour is understood with or without "#", quoted or bare, or by name, and always ends up as a
// number with red lowest.
TEST(TableTagRead, ColoursPicturesDuplicatesAndNestedTables)
{
    const TableTag c = TableTagRead(R"(<TABLE borderColor="#00FF00" borderColorLight=blue borderColorDark=102030 bgColor=FF0000>)");
    EXPECT_TRUE(c.colourOn[Border] && c.colourOn[Light] && c.colourOn[Dark] && c.colourOn[Back]);
    EXPECT_EQ(c.colour[Border], 0x00FF00);
    EXPECT_EQ(c.colour[Light], 0xFF0000);  // blue, red in the low byte
    EXPECT_EQ(c.colour[Dark], 0x302010);
    EXPECT_EQ(c.colour[Back], 0x0000FF);

    const TableTag quoted = TableTagRead(R"(<TABLE background="my pictures/back one.gif" border=1>)");
    EXPECT_TRUE(quoted.picture);
    EXPECT_EQ(quoted.pictureFile, "my pictures/back one.gif");
    EXPECT_EQ(quoted.border, "1");
    EXPECT_EQ(TableTagRead("<TABLE background=back.gif border=2>").pictureFile, "back.gif");
    // Entities are decoded on reading, the reverse of what TableAttributes() does on writing.
    EXPECT_EQ(TableTagRead(R"(<TABLE background="a&amp;b.gif">)").pictureFile, "a&b.gif");

    // The first of a repeated attribute counts, but the last background.
    const TableTag twice = TableTagRead(R"(<TABLE border=2 BORDER=5 width=10 width=20% background=a.gif BACKGROUND="b.gif">)");
    EXPECT_EQ(twice.border, "2");
    EXPECT_EQ(twice.width, "10");
    // Number and unit come from the same attribute: the first width is 10, so the "%" of the
    // second one must not switch percent on.
    EXPECT_FALSE(twice.percent);
    EXPECT_EQ(twice.pictureFile, "b.gif");

    // Only the table's own start tag is read, not a nested table's, nor a ">" inside a value.
    const TableTag outer = TableTagRead(R"(<TABLE title="a > b" cellSpacing=4><TR><TD><TABLE cellSpacing=9 border=7 bgColor=red>)"
                                        R"(</TABLE></TD></TR></TABLE>)");
    EXPECT_EQ(outer.spacing, "4");
    // The outer table has no border of its own, so this is the start value; 7 would mean the
    // nested tag had been read.
    EXPECT_EQ(outer.border, "1");
    EXPECT_FALSE(outer.colourOn[Back]);
    // Leading blanks are dropped and the text ends at the first ">" outside quotes.
    EXPECT_EQ(FirstTag(R"(  <TABLE title="a > b" id=t><TR>)"), R"(<TABLE title="a > b" id=t>)");
    EXPECT_EQ(FirstTag("no tag"), "");
}

TEST(TableTagChanges, OnlyTheDialogsAttributesChange)
{
    const QString tag = R"(<TABLE id=keep class="fancy x" style="margin: 0" cellSpacing=2 cellPadding=3 width="80%" bgColor=#ff0000 border=1>)";
    // Starting from what the tag already says makes each setting altered below the only possible
    // source of a change.
    TableTag wanted = TableTagRead(tag);
    // Read and written back as it is: nothing changes.
    EXPECT_TRUE(TableTagChanges(tag, wanted).isEmpty());

    wanted.width = "50";
    wanted.percent = false;
    wanted.colourOn[Back] = false;
    wanted.colourOn[Dark] = true;
    wanted.colour[Dark] = 0x808080;
    wanted.picture = true;
    wanted.pictureFile = R"(x "y".gif)";
    // Spacing 2, padding 3 and border 1 are as before and so are missing from the list, as are id,
    // class and style. Values are plain here: the quotes in the file name are not turned into
    // entities, and colours carry a "#", unlike in TableAttributes().
    const QList<AttributeChange> changes = TableTagChanges(tag, wanted);
    QStringList seen;
    // A leading "-" stands for an attribute to be removed, which has no value to show.
    for (const AttributeChange &c : changes)
        seen << (c.remove ? "-" + c.name : c.name + "=" + c.value);
    EXPECT_EQ(seen, QStringList({"BORDERCOLORDARK=#808080", "WIDTH=50", "-BGCOLOR", "BACKGROUND=x \"y\".gif"}));

    // Unticked sizes take the width away; a bare table gets the dialog's numbers.
    TableTag bare;
    bare.sizes = false;
    QStringList written;
    for (const AttributeChange &c : TableTagChanges("<TABLE width=10 id=a>", bare))
        written << (c.remove ? "-" + c.name : c.name + "=" + c.value);
    // Reading this tag would also give 1 for spacing, padding and border, yet they are listed: an
    // attribute the tag lacks is written even when its value equals the start value.
    EXPECT_EQ(written, QStringList({"CELLSPACING=1", "CELLPADDING=1", "-WIDTH", "BORDER=1"}));
    // A colour in other letters, or named, is the same colour.
    TableTag named = TableTagRead("<TABLE bgColor=red cellSpacing=1 cellPadding=1 width=100% border=1>");
    EXPECT_TRUE(TableTagChanges("<TABLE bgColor=red cellSpacing=1 cellPadding=1 width=100% border=1>", named).isEmpty());
}

TEST(TableCounts, TypedCountsAndEmptyCells)
{
    EXPECT_EQ(CountValue("3"), 3);
    EXPECT_EQ(CountValue(" 25"), 25);
    EXPECT_EQ(CountValue("2.5"), 2);
    EXPECT_EQ(CountValue("3.5"), 4);
    EXPECT_EQ(CountValue("abc"), 0);
    EXPECT_EQ(CountValue(""), 0);
    // A count that is too large is not cut down to the limit, so a caller can still tell that it
    // has to refuse it.
    EXPECT_GT(CountValue("100000"), kMaxCount);

    EXPECT_TRUE(CellEmpty(""));
    EXPECT_TRUE(CellEmpty("<BR>"));
    // Only nothing at all or a single <BR> is empty. One blank, a &nbsp; or a second <BR> already
    // makes the cell filled.
    for (const char *full : {" ", "&nbsp;", "<B>x</B>", "<BR><BR>", "x"})
        EXPECT_FALSE(CellEmpty(full)) << full;
}
