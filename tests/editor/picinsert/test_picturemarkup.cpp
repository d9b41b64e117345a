// The markup of the picture dialogs: Insert Picture's tag, what Picture Properties reads and
// writes back, the aspect lock, and the Mouse Over Picture anchor and include.
#include "picinsert/HtmlTagText.h"
#include "picinsert/PictureMarkup.h"

#include <gtest/gtest.h>

using namespace PictureMarkup;

TEST(PictureMarkup, InsertTagWritesTheSetFieldsEscapedInItsOrder)
{
    struct Row {
        InsertFields f;
        const char *tag;
    };
    // The fields are source, alt, width, height, hspace, vspace, border and align. Source and
    // border are written even when empty, the others only when set, and an align of Left in either
    // case is left out. The last row types a quote into the border: it becomes &quot;, so the
    // onload text stays inside the value and does not become an attribute.
    const Row rows[] = {
        {{"img/logo.gif", "logo", "120", "", "", "", "0", "Middle"},
         "<img src=\"img/logo.gif\" alt=\"logo\" WIDTH=\"120\" border=\"0\" align=\"Middle\">"},
        {{"", "", "", "", "", "", "", "Left"}, "<img src=\"\" border=\"\">"},
        {{"a.png", "", "10", "20", "3", "4", "2", "LEFT"},
         "<img src=\"a.png\" WIDTH=\"10\" height=\"20\" hspace=\"3\" vspace=\"4\" border=\"2\">"},
        {{"my pic&co.png", "Tom & \"Jerry\" <b>", "", "", "", "", "0\" onload=\"x", "Bottom"},
         "<img src=\"my pic&amp;co.png\" alt=\"Tom &amp; &quot;Jerry&quot; &lt;b&gt;\" border=\"0&quot; onload=&quot;x\" "
         "align=\"Bottom\">"},
    };
    for (const Row &r : rows)
        EXPECT_EQ(InsertTag(r.f), QString::fromUtf8(r.tag));
}

TEST(PictureMarkup, PropertiesReadTakesTheBoxesFromThePictureAndItsLink)
{
    struct Row {
        const char *record;
        Properties p; // source, width, height, alt, border, linked, address, target
    };
    // Width and height are settled separately: in the third row the height comes from the style
    // and the width from the attribute. The px unit is dropped, while a percentage keeps its sign.
    // A border that is absent or not a number reads as 0. An anchor with a name but no href does
    // not count as a link.
    const Row rows[] = {
        {"<IMG HEIGHT= 50 ALT= \"a b\" SRC= \"pics/a.gif\" WIDTH= 80 BORDER= 0 >", {"pics/a.gif", "80", "50", "a b", "0", false, "", ""}},
        // the style's size is the one the page shows
        {"<IMG style=\"WIDTH: 120px; HEIGHT: 60px\" height=\"40\" src=\"a.gif\">", {"a.gif", "120", "60", "", "0", false, "", ""}},
        {"<IMG height=\"40\" style=\"height: 60px\" src=\"a.gif\" width=\"50%\">", {"a.gif", "50%", "60", "", "0", false, "", ""}},
        // addresses as they stand; references read back
        {"<IMG src=\"my%20pic.gif\" alt=\"Tom &amp; Jerry\">", {"my%20pic.gif", "", "", "Tom & Jerry", "0", false, "", ""}},
        {"<A href=\"page 2.html\" target=_blank><IMG border=\"2\" src=\"a.gif\"></A>", {"a.gif", "", "", "", "2", true, "page 2.html", "_blank"}},
        {"<A name=\"top\"><IMG src=\"a.gif\" border=\"x\"></A>", {"a.gif", "", "", "", "0", false, "", ""}},
    };
    for (const Row &r : rows) {
        // Starts as the opposite of the expected answer, here and in the check after the loop, so
        // a call that leaves it alone fails.
        bool ok = false;
        const Properties p = PropertiesRead(QString::fromUtf8(r.record), &ok);
        EXPECT_TRUE(ok) << r.record;
        EXPECT_EQ(p.source, r.p.source) << r.record;
        EXPECT_EQ(p.width, r.p.width) << r.record;
        EXPECT_EQ(p.height, r.p.height) << r.record;
        EXPECT_EQ(p.alt, r.p.alt) << r.record;
        EXPECT_EQ(p.border, r.p.border) << r.record;
        EXPECT_EQ(p.linked, r.p.linked) << r.record;
        EXPECT_EQ(p.address, r.p.address) << r.record;
        EXPECT_EQ(p.target, r.p.target) << r.record;
    }
    bool ok = true;
    PropertiesRead("<P>no picture</P>", &ok);
    EXPECT_FALSE(ok);
}

TEST(PictureMarkup, PropertiesWriteKeepsWhatTheDialogDoesNotEdit)
{
    struct Row {
        const char *what;
        const char *record;
        // Changes the properties as a user of the dialog would, starting from what was read from
        // the record.
        std::function<void(Properties &)> edit;
        const char *html;
        // True where the record's own link is to be dropped or is replaced by the one in the html;
        // false where there was none, or where the link also holds other content and the html
        // carries the picture alone.
        bool unlink;
    };
    // Attributes already present keep their places and new ones go to the end. Alt and border are
    // written even if nobody touched them, so a bare picture gains alt="" and border="0". A new
    // size goes into the style, where there is one for it, and into the attributes: 120px becomes
    // 200px and width="200" is added. The target None means no target attribute, and takes away an
    // existing one. An empty address means no link, whatever the target says.
    const Row rows[] = {
        {"other attributes stay", "<IMG id=\"x\" class=\"c\" src=\"a.png\">", [](Properties &p) { p.alt = "pic"; },
         "<IMG id=\"x\" class=\"c\" src=\"a.png\" alt=\"pic\" border=\"0\">", false},
        {"a size not above 0 goes", "<IMG src=\"a.gif\" width=\"80\" height=\"40\" align=\"left\">", [](Properties &p) { p.width = "0"; },
         "<IMG src=\"a.gif\" height=\"40\" align=\"left\" alt=\"\" border=\"0\">", false},
        {"the style follows the boxes", "<IMG style=\"width: 120px; height: 60px; border: 1px solid\" src=\"a.gif\">",
         [](Properties &p) { p.width = "200"; p.height = "50%"; },
         "<IMG style=\"width: 200px; height: 50%; border: 1px solid\" src=\"a.gif\" alt=\"\" border=\"0\" width=\"200\" height=\"50%\">", false},
        {"typed values are escaped", "<IMG src=\"a.gif\">", [](Properties &p) { p.source = "b\".gif"; p.alt = "<x>"; },
         "<IMG src=\"b&quot;.gif\" alt=\"&lt;x&gt;\" border=\"0\">", false},
        {"a new link has its end tag", "<IMG src=\"a.gif\">", [](Properties &p) { p.address = "page2.html"; p.target = "None"; },
         "<A href=\"page2.html\"><IMG src=\"a.gif\" alt=\"\" border=\"0\"></A>", false},
        {"a new link with a target", "<IMG src=\"a.gif\">", [](Properties &p) { p.address = "p.html"; p.target = "main"; },
         "<A href=\"p.html\" target=\"main\"><IMG src=\"a.gif\" alt=\"\" border=\"0\"></A>", false},
        {"an emptied address removes the link", "<A href=\"x.html\" target=\"_blank\"><IMG src=\"a.gif\"></A>",
         [](Properties &p) { p.address.clear(); }, "<IMG src=\"a.gif\" alt=\"\" border=\"0\">", true},
        {"a changed link keeps its other attributes", "<A class=\"nav\" href=\"x.html\" target=\"_blank\"><IMG src=\"a.gif\"></A>",
         [](Properties &p) { p.address = "y.html"; p.target = "None"; },
         "<A class=\"nav\" href=\"y.html\"><IMG src=\"a.gif\" alt=\"\" border=\"0\"></A>", true},
        {"an unchanged link around the picture alone", "<A href=\"x.html\"><IMG src=\"a.gif\"></A>", [](Properties &p) { p.alt = "a"; },
         "<A href=\"x.html\"><IMG src=\"a.gif\" alt=\"a\" border=\"0\"></A>", true},
        {"an unchanged link holding more than the picture", "<A href=\"x.html\"><IMG src=\"a.gif\"> Home</A>",
         [](Properties &p) { p.alt = "a"; }, "<IMG src=\"a.gif\" alt=\"a\" border=\"0\">", false},
    };
    for (const Row &r : rows) {
        const QString record = QString::fromUtf8(r.record);
        const Properties read = PropertiesRead(record);
        // A copy, because the write is given both the values as read and the values as edited, and
        // read must keep the former.
        Properties now = read;
        r.edit(now);
        const Paste paste = PropertiesWrite(record, read, now);
        EXPECT_EQ(paste.html, QString::fromUtf8(r.html)) << r.what;
        EXPECT_EQ(paste.unlink, r.unlink) << r.what;
        // What was written reads back as what the dialog held.
        const Properties back = PropertiesRead(paste.html);
        // Source and alt survive in every row. A width need not: the typed 0 is left out of the
        // tag and would read back as empty.
        EXPECT_EQ(back.source, now.source) << r.what;
        EXPECT_EQ(back.alt, now.alt) << r.what;
    }
}

TEST(PictureMarkup, TheAspectLockFollowsThePicturesOwnSize)
{
    struct Row {
        const char *typed;
        // The picture's own size along the typed side and along the other one. The same function
        // thus serves a typed width and a typed height.
        double ownTyped, ownOther;
        std::optional<QString> other;
    };
    // The other side is typed * ownOther / ownTyped, rounded to the nearest whole number with
    // halves going up: 151 * 100 / 200 = 75.5 gives 76 and 149 gives 74.5, so 75. There is no
    // answer, which differs from an empty text, when the typed value is not a number or either own
    // size is 0.
    const Row rows[] = {
        {"150", 200, 100, "75"}, {"151", 200, 100, "76"}, {"149", 200, 100, "75"}, {"50", 100, 200, "100"},
        {"1", 3, 2, "1"},        {"abc", 200, 100, {}},   {"", 200, 100, {}},      {"120", 0, 100, {}},
        {"120", 200, 0, {}},
    };
    for (const Row &r : rows)
        EXPECT_EQ(AspectFollow(r.typed, r.ownTyped, r.ownOther), r.other) << r.typed;
}

TEST(PictureMarkup, RolloverAnchorCallsTheScriptWithEscapedValues)
{
    // The values are the picture, the picture shown under the mouse, the name, the border, the
    // link and the target.
    Rollover r{"a.gif", "b.gif", "pic1", "0", "", "None"};
    // With an empty link neither HREF nor TARGET is written, and the tag closes right after the
    // restore call.
    EXPECT_EQ(RolloverAnchor(r), "<A onmouseover=\"MM_swapImage('document.pic1','document.pic1','b.gif',1)\"\r\n"
                                 "onmouseout = MM_swapImgRestore()>\r\n"
                                 "<IMG src=\"a.gif\" name=\"pic1\" border=\"0\"></A>");
    r.link = "page2.html";
    r.target = "_blank";
    EXPECT_EQ(RolloverAnchor(r), "<A onmouseover=\"MM_swapImage('document.pic1','document.pic1','b.gif',1)\"\r\n"
                                 "onmouseout = MM_swapImgRestore()\r\n"
                                 "HREF=\"page2.html\" TARGET=\"_blank\">\r\n"
                                 "<IMG src=\"a.gif\" name=\"pic1\" border=\"0\"></A>");
    r.target = "None";
    EXPECT_FALSE(RolloverAnchor(r).contains("TARGET"));
    // An empty target is not the same as None: the attribute is written with an empty value.
    r.target = "";
    EXPECT_TRUE(RolloverAnchor(r).contains("HREF=\"page2.html\" TARGET=\"\">"));
    // A quote, a backslash or a line end cannot end the script's strings or the attribute.
    r = Rollover{"a \"b\".gif", "it's\\n\".gif", "p'1", "0", "", "None"};
    // The script values are escaped twice, first for the script string and then for the attribute.
    // A quote becomes a backslash and a quote, then a backslash and &quot;. The name shows the
    // difference: p\'1 inside the script, but plain p'1 in the name attribute, where an apostrophe
    // does no harm between double quotes.
    EXPECT_EQ(RolloverAnchor(r), "<A onmouseover=\"MM_swapImage('document.p\\'1','document.p\\'1','it\\'s\\\\n\\&quot;.gif',1)\"\r\n"
                                 "onmouseout = MM_swapImgRestore()>\r\n"
                                 "<IMG src=\"a &quot;b&quot;.gif\" name=\"p'1\" border=\"0\"></A>");
    // The line end turns into the four characters \r\n, since a script string in quotes cannot run
    // over a raw line end.
    EXPECT_EQ(ScriptString("a\r\nb"), "a\\r\\nb");
}

TEST(PictureMarkup, ScriptIncludeIsFoundOnce)
{
    EXPECT_EQ(ScriptInclude("scripts.js"), "<p>&nbsp;<script language =\"javascript\" src=\"scripts.js\"></script></p>");
    // Tag case and the spacing around the equals sign differ from what ScriptInclude writes, yet
    // the page must still count as having the script.
    const QString page = "<HTML><BODY><P>&nbsp;<SCRIPT language=\"javascript\" src=\"js/scripts.js\"></SCRIPT></P></BODY></HTML>";
    EXPECT_TRUE(IncludesScript(page, "js/scripts.js"));
    // The whole src has to match, not just its last part; otherwise a script of the same name in
    // another folder would pass for this one.
    EXPECT_FALSE(IncludesScript(page, "scripts.js"));
    // A file name in the page's text is no include; it has to be the source of a script tag.
    EXPECT_FALSE(IncludesScript("<P>scripts.js</P>", "scripts.js"));
}

// Where the rollover script is written and what the include names: the folder dialog's choice
// wins over typed text, no location writes nothing, a typed location may name the script file
// itself, and the include always names the file, relative to the page where it was typed.
TEST(PictureMarkup, RolloverScriptGoesToTheChosenFolderAndTheIncludeNamesIt)
{
    // Here file is the path the script is written to, empty for none, and src is what the include
    // names. With a chosen folder, src is that folder plus "/scripts.js", so "/web/js/" gives
    // "/web/js//scripts.js"; the same joining on an empty folder gives the default "/scripts.js".
    // A typed folder is resolved against the page's folder and linked from there: "/other" with
    // "/web/page.html" gives "../other/scripts.js". An untitled page has no folder, so an absolute
    // location keeps its full path in src.
    const struct {
        const char *location, *chosen, *pagePath, *file, *src;
    } cases[] = {
        // Untitled page, nothing chosen: the default include, no file.
        {"", "", "", "", "/scripts.js"},
        // Saved page, the default location: beside the page.
        {"/web/", "", "/web/page.html", "/web/scripts.js", "scripts.js"},
        // A chosen folder (it ends in a slash, so the include holds two).
        {"/web/js/", "/web/js/", "/web/page.html", "/web/js/scripts.js", "/web/js//scripts.js"},
        {"/web/js/", "/web/js/", "", "/web/js/scripts.js", "/web/js//scripts.js"},
        // Typing after choosing changes only the visible text.
        {"/elsewhere", "/web/js/", "/web/page.html", "/web/js/scripts.js", "/web/js//scripts.js"},
        {"/web/", "/web/js/", "/web/page.html", "/web/js/scripts.js", "/web/js//scripts.js"},
        {"/web/js/scripts.js", "/web/lib/", "/web/page.html", "/web/lib/scripts.js", "/web/lib//scripts.js"},
        // Emptied after choosing: no file, the include names the chosen folder.
        {"", "/web/js/", "/web/page.html", "", "/web/js//scripts.js"},
        // Typed by hand: that folder, a relative one inside the page's folder; linked from the page.
        {"/other", "", "/web/page.html", "/other/scripts.js", "../other/scripts.js"},
        {"/web/js", "", "/web/page.html", "/web/js/scripts.js", "js/scripts.js"},
        {"js", "", "/web/page.html", "/web/js/scripts.js", "js/scripts.js"},
        {"./", "", "/web/page.html", "/web/scripts.js", "scripts.js"},
        {"../lib/", "", "/web/sub/page.html", "/web/lib/scripts.js", "../lib/scripts.js"},
        // Typed as the script file itself: that file, not a folder of its name.
        {"site/scripts.js", "", "/web/page.html", "/web/site/scripts.js", "site/scripts.js"},
        {"/web/site/scripts.js", "", "/web/page.html", "/web/site/scripts.js", "site/scripts.js"},
        {"/web/scripts.js", "", "/web/page.html", "/web/scripts.js", "scripts.js"},
        {"/lib/scripts.js", "", "", "/lib/scripts.js", "/lib/scripts.js"},
        // Another file's name is a folder's.
        {"site/page.js", "", "/web/page.html", "/web/site/page.js/scripts.js", "site/page.js/scripts.js"},
        // A relative folder of an untitled page lies nowhere: no file.
        {"js", "", "", "", "js/scripts.js"},
        {"js/scripts.js", "", "", "", "js/scripts.js"},
    };
    for (const auto &c : cases) {
        // The rows have no names, so a failure is identified by its three inputs.
        SCOPED_TRACE(std::string(c.location) + " | " + c.chosen + " | " + c.pagePath);
        const ScriptPlace place = RolloverScriptPlace(c.location, c.chosen, c.pagePath);
        EXPECT_EQ(place.file, c.file);
        EXPECT_EQ(place.src, c.src);
    }
}

TEST(HtmlTagText, StartTagsAreReadInBothFormsAndRewrittenInPlace)
{
    // The text holds a tag whose name only begins with IMG, which must be passed over, and then
    // one tag with each way to write an attribute: single quotes with spaces around the equals
    // sign, double quotes, no value, and no quotes.
    const QString text = "x<IMGX a=1><img  src = 'a b.gif' alt=\"say &quot;hi&quot;\" ismap width=5 />y";
    const auto tag = HtmlTagText::FindStartTag(text, "IMG");
    // An assertion that stops the test, because the result is dereferenced from here on.
    ASSERT_TRUE(tag);
    // The end is the position just after the closing bracket, so end - start is the length of the
    // tag.
    EXPECT_EQ(text.mid(tag->start, tag->end - tag->start), "<img  src = 'a b.gif' alt=\"say &quot;hi&quot;\" ismap width=5 />");
    // src, alt, ismap and width; the slash before the bracket is not counted as an attribute.
    ASSERT_EQ(tag->attributes.size(), 4);
    EXPECT_EQ(tag->find("SRC")->value, "a b.gif");
    // Values are handed out with their references resolved, although the text keeps them escaped.
    EXPECT_EQ(tag->find("alt")->value, "say \"hi\"");
    EXPECT_FALSE(tag->find("ismap")->hasValue);
    EXPECT_EQ(tag->find("width")->value, "5");
    // A value replaces the attribute where it stands, in double quotes and without the spaces
    // around the equals sign; nullopt removes it, and an unknown name is added before the closing
    // slash. The alt text is not in the list and keeps its exact spelling, as does everything
    // outside the tag.
    EXPECT_EQ(HtmlTagText::Rewritten(text, *tag, {{"src", "c.gif"}, {"width", std::nullopt}, {"title", "t"}}),
              "x<IMGX a=1><img  src=\"c.gif\" alt=\"say &quot;hi&quot;\" ismap title=\"t\" />y");
    // The quote is never closed, so the tag has no end and nothing is found.
    EXPECT_FALSE(HtmlTagText::FindStartTag("<img src=\"a.gif", "IMG"));
    // Decimal, hexadecimal and named references are resolved; an unknown name and a lone ampersand
    // stay as they are.
    EXPECT_EQ(HtmlTagText::Unescaped("&#65;&#x42;&lt;&bogus;&"), "AB<&bogus;&");
    // An empty value removes the property, whose name matches in any case, along with the
    // separator before it. The semicolon inside the parentheses belongs to the value and must not
    // split it.
    EXPECT_EQ(HtmlTagText::StyleWith("a: url(x;y); width: 5px", "WIDTH", ""), "a: url(x;y)");
}
