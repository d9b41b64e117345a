// The link, table and picture records the page editor's mouse events write, fed with element
// HTML as the page editor hands it out: filtered (saved form, values quoted) for elements,
// the document's form (DOM attribute spelling, simple values unquoted) for outer and
// selection HTML.
#include "docwindows/PageSelectionRecords.h"

#include <gtest/gtest.h>

using namespace PageSelectionRecords;

namespace {

// The samples are in the filtered form, with upper-case tags and quoted values. The table rows
// build their parent HTML from the same strings, so element and parent agree.
const QString kLink = QStringLiteral("<A href=\"page.html\">Click here</A>");
const QString kLinkBlank = QStringLiteral("<A href=\"page.html\" target=\"_blank\">Click here</A>");
const QString kPictureLink = QStringLiteral("<A href=\"x.html\"><IMG src=\"a.gif\" border=\"0\"></A>");
const QString kPicture = QStringLiteral("<IMG src=\"a.gif\" border=\"0\">");
const QString kCellWithLink = QStringLiteral("<TD>" "<A href=\"page.html\">Click here</A></TD>");

// The inputs are the element, its parent and the selection as HTML and as text. The record
// expected from them is address, label and target, joined by bars.
struct LinkCase {
    const char *name;
    QString filtered, parentFiltered, selectionHtml, selectionText;
    QString expected;
};

class LinkTextTable : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkTextTable, Describes)
{
    const LinkCase &c = GetParam();
    // Compared as std::string so that a failing row prints readable text.
    EXPECT_EQ(LinkText(c.filtered, c.parentFiltered, c.selectionHtml, c.selectionText).toStdString(),
              c.expected.toStdString());
}

// Differs from the "" in other rows: that string is empty but not null, while this one answers
// true to isNull().
const QString kNull; // an unreadable text: the selection is an object

// An empty part leaves two bars side by side, and these fold into one. AddressWithoutLabel would
// be "index.html||" and becomes "index.html|"; a click in a link without a target gives
// "page.html|Click here|". A picture inside a link takes the address from the parent and its own
// tag as label. A list item yields an empty record without bars, even when its parent holds a
// link. An address containing "<" is dropped and the selection becomes the label.
INSTANTIATE_TEST_SUITE_P(
    MouseUp, LinkTextTable,
    ::testing::Values(
        LinkCase{"ClickInLink", kLink, "<P>" + kLink + "</P>", "", "", "page.html|Click here|"},
        LinkCase{"ClickInLinkWithTarget", kLinkBlank, "<P>" + kLinkBlank + "</P>", "", "",
                 "page.html|Click here|_blank"},
        LinkCase{"SelectionInLinkCollapsesBars", kLink, "<P>" + kLink + "</P>", "Click here", "Click here",
                 "page.html|Click here|"},
        LinkCase{"PlainSelectionWithoutLink", "<P>Some words here</P>", "<BODY><P>Some words here</P></BODY>",
                 "words", "words", "|words|"},
        LinkCase{"PlainSelectionKeepsLineBreaks", "<P>one<BR>two</P>", "<BODY></BODY>", "one<BR>two",
                 "one\r\ntwo", "|one\r\ntwo|"},
        LinkCase{"PictureInLink", kPicture, kPictureLink, kNull, kNull,
                 "x.html|<IMG src=\"a.gif\" border=\"0\">|"},
        LinkCase{"SelectedPictureTagIsLabel", "<P>x</P>", "<BODY></BODY>", "<IMG src=a.gif border=0>", "",
                 "|<IMG src=a.gif border=0>|"},
        LinkCase{"AddressWithoutLabel", "<A href=\"index.html\"></A>", "<P></P>", "", "", "index.html|"},
        LinkCase{"ListItemStopsAtItem", "<LI>item text</LI>", "<UL><LI><A href=\"no.html\">x</A></LI></UL>", "",
                 "", ""},
        LinkCase{"BrokenAddressFallsBackToLabel", "<A href=\"a<b\">t</A>", "<P></P>", "lbl", "", "|lbl|"},
        LinkCase{"ClickInTextOutsideALinkTakesNoLabelFromTheParent", "<P>Some text.</P>",
                 "<BODY><H1>A page</H1><P>Some text.</P><IFRAME src=\"toc.html\"></IFRAME></BODY>", "", "", "|"}),
    [](const ::testing::TestParamInfo<LinkCase> &i) { return std::string(i.param.name); });

TEST(LinkText, NoLabelNoLinkGivesBarsCollapsedOnce)
{
    // "||" folds to "|" in one pass, so an element with nothing leaves a lone bar.
    EXPECT_EQ(LinkText("<P></P>", "<BODY></BODY>", "", "").toStdString(), "|");
}

struct HoverCase {
    const char *name;
    QString filtered, parentFiltered, selectionHtml, selectionText;
    // Three outcomes have to stay apart: no value leaves the status panel as it is, an empty
    // string clears it, and text is shown in it.
    std::optional<QString> expected;
};

class HoverTable : public ::testing::TestWithParam<HoverCase> {};

TEST_P(HoverTable, StatusAddress)
{
    const HoverCase &c = GetParam();
    const auto got = HoverLinkAddress(c.filtered, c.parentFiltered, c.selectionHtml, c.selectionText);
    // An ASSERT, since the code below reads both optionals after testing only one. Past this line
    // they are either both set or both empty.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
        EXPECT_EQ(got->toStdString(), c.expected->toStdString());
    }
}

// The element is tried before its parent: bold text inside a link has no address of its own and
// takes q.html from around it. A cell that holds just a link shows the address, but a paragraph
// with words before the link clears the panel. "&amp;" in an address is shown as "&", and an empty
// address gives way to the selected text, here "chosen".
INSTANTIATE_TEST_SUITE_P(
    MouseOver, HoverTable,
    ::testing::Values(
        HoverCase{"LinkWithTarget", kLinkBlank, "<P>" + kLinkBlank + "</P>", "", "", QStringLiteral("page.html")},
        HoverCase{"LinkWithoutTarget", kLink, "<P>" + kLink + "</P>", "", "", QStringLiteral("page.html")},
        HoverCase{"AmpersandShownPlain", "<A href=\"p.asp?a=1&amp;b=2\">go</A>", "<SPAN></SPAN>", "", "",
                  QStringLiteral("p.asp?a=1&b=2")},
        HoverCase{"CellAroundLinkStillShows", kCellWithLink, "<TR>" + kCellWithLink + "</TR>", "", "",
                  QStringLiteral("page.html")},
        HoverCase{"ParagraphHoldingLinkClears", "<P>see " + kLink + "</P>", "<BODY></BODY>", "", "", QString()},
        HoverCase{"NoHrefLeavesPanel", "<SPAN>plain</SPAN>", "<B>bold</B>", "", "", std::nullopt},
        HoverCase{"TextInsideLinkUsesParent", "<B>bold</B>", "<A href=\"q.html\"><B>bold</B></A>", "", "",
                  QStringLiteral("q.html")},
        HoverCase{"EmptyAddressShowsSelectedText", "<A href=\"\">go</A>", "<SPAN></SPAN>", "", "chosen",
                  QStringLiteral("chosen")}),
    [](const ::testing::TestParamInfo<HoverCase> &i) { return std::string(i.param.name); });

// Outer HTML in the document's form, element first.
TEST(TableSelected, FindsTheTableAroundACellOrCaption)
{
    // Attribute values stand unquoted here, as in the document's form, and the result must be this
    // very string, unchanged.
    const QString table = QStringLiteral("<TABLE cellSpacing=2 border=1><TBODY><TR><TD>a</TD></TR></TBODY></TABLE>");
    const QString body = "<BODY>" + table + "</BODY>";
    // The list runs from the element outwards. Cell, row and TBODY do not contain "<TABLE", so the
    // fourth entry is the first match. The body contains it too, which is why the search has to
    // stop at the nearest one.
    EXPECT_EQ(TableSelected({"<TD>a</TD>", "<TR><TD>a</TD></TR>", "<TBODY><TR><TD>a</TD></TR></TBODY>", table, body}),
              table);
    const QString captioned = QStringLiteral("<TABLE><CAPTION>c</CAPTION></TABLE>");
    EXPECT_EQ(TableSelected({"<CAPTION>c</CAPTION>", captioned}), captioned);
    EXPECT_EQ(TableSelected({table, body}), table);
}

// The search asks whether an entry contains a table, not whether it is one, so its result outside
// a table need not be a table.
TEST(TableSelected, OutsideATableTakesTheNearestHolderOrTheOutermost)
{
    const QString body = QStringLiteral("<BODY><P>x</P><TABLE><TR><TD>a</TD></TR></TABLE></BODY>");
    // The paragraph has no table but the body holds one beside it, so the body is returned and the
    // HTML element around it is not reached.
    EXPECT_EQ(TableSelected({"<P>x</P>", body, "<HTML>" + body + "</HTML>"}), body);
    // No entry contains a table here, and the last one, the outermost, is the answer.
    EXPECT_EQ(TableSelected({"<B>x</B>", "<P><B>x</B></P>", "<BODY><P><B>x</B></P></BODY>"}),
              QStringLiteral("<BODY><P><B>x</B></P></BODY>"));
    // An empty chain has no outermost entry to fall back on and gives an empty string.
    EXPECT_EQ(TableSelected({}), QString());
    // "<TABLE" is searched exactly: a lower-case tag is no table.
    EXPECT_EQ(TableSelected({"<table></table>", "<BODY></BODY>"}), QStringLiteral("<BODY></BODY>"));
}

// Entry 0 is the element and entries 1 to 9 are its ancestors, so the table at index 10 is one
// step too far. The fallback is then d9, the last entry looked at, and not the last of the chain.
TEST(TableSelected, LooksNoHigherThanTheNinthAncestor)
{
    QStringList chain;
    for (int i = 0; i < 10; ++i)
        chain << QStringLiteral("<DIV id=d%1></DIV>").arg(i);
    chain << QStringLiteral("<TABLE></TABLE>");
    EXPECT_EQ(TableSelected(chain), QStringLiteral("<DIV id=d9></DIV>"));
}

TEST(PictureSelected, TakesTheLinkAroundAPicture)
{
    // With "A" as the parent's tag the whole link is returned, so link and picture are handled
    // together. With "P" below, the picture is returned alone.
    EXPECT_EQ(PictureSelected(kPicture, "A", kPictureLink), kPictureLink);
    EXPECT_EQ(PictureSelected(kPicture, "P", "<P>" + kPicture + "</P>"), kPicture);
    EXPECT_EQ(PictureSelected(kPicture, "a", kPictureLink), kPicture); // tag names compare exactly
}

TEST(ContextMenuName, ByTagName)
{
    const struct {
        const char *tag;
        // Whether Ctrl is down, or no value when that is not known. For a paragraph, both true and
        // no value give no menu; a table row gets its menu even with Ctrl.
        std::optional<bool> ctrl;
        const char *menu;
    } cases[] = {
        {"TD", false, "mnuTABLETOP"},      {"TR", true, "mnuTABLETOP"},     {"TABLE", false, "mnuTABLESELTOP"},
        {"IMG", false, "mnuPICTURETOP"},   {"INPUT", false, "mnuRCHTMLTOP"}, {"TEXTAREA", false, "mnuRCHTMLTOP"},
        {"SELECT", false, "mnuRCHTMLTOP"}, {"LEGEND", false, "mnuRCHTMLTOP"}, {"FIELDSET", false, "mnuRCHTMLTOP"},
        {"P", false, "mnuEDITTOP"},        {"P", true, ""},                  {"P", std::nullopt, ""},
        {"td", false, "mnuEDITTOP"},
    };
    // Tags are matched in upper case: "td" is not taken for a cell and falls through to the
    // general edit menu. The tag is printed because rows share this one line.
    for (const auto &c : cases)
        EXPECT_EQ(ContextMenuName(c.tag, c.ctrl).toStdString(), c.menu) << c.tag;
}

} // namespace
