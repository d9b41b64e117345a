// The two markup forms the page editor hands out, checked on text alone.
#include "platform/dhtmledit/HtmlForms.h"

#include <gtest/gtest.h>

using platform::dhtml::Form;
using platform::dhtml::Origin;
using platform::dhtml::rewrite;

namespace {

// One markup sample with both expected spellings. Form F writes attribute names in lower case and
// quotes each value; form D uses mixed-case names such as cellSpacing and quotes only some values.
// CellSpacing=2 thus becomes cellspacing="2" in F and cellSpacing=2 in D, while 50% and URL values
// such as page.html are quoted in both.
struct Case {
    const char *name;
    const char *in;
    const char *f;   // form F
    const char *d;   // form D
};

// Some rows differ only in where a character stands. The slash that ends a BR tag is dropped, but
// in href=a.css/ it belongs to the unquoted value and stays. A bare ampersand is escaped, while
// one that already starts an entity is left alone, so nothing is escaped twice. An element marked
// data-zav-aid goes with its content, whereas data-zav-id and data-zav-borders are removed as
// attributes and their elements stay.
const Case kCases[] = {
    {"tag and attribute case", "<table CellSpacing=2 BGCOLOR=#ff0000 border=1 width=\"80%\">",
     "<TABLE cellspacing=\"2\" bgcolor=\"#ff0000\" border=\"1\" width=\"80%\">",
     "<TABLE cellSpacing=2 bgColor=#ff0000 border=1 width=\"80%\">"},
    {"url values always quoted", "<a href=page.html target=_blank>x</a>",
     "<A href=\"page.html\" target=\"_blank\">x</A>", "<A href=\"page.html\" target=_blank>x</A>"},
    {"blanks around equals", "<IMG HEIGHT= 50 ALT= \"a b\" SRC= \"p.gif\" WIDTH= 80 BORDER= 0 >",
     "<IMG height=\"50\" alt=\"a b\" src=\"p.gif\" width=\"80\" border=\"0\">",
     "<IMG height=50 alt=\"a b\" src=\"p.gif\" width=80 border=0>"},
    {"spaced equals", "<HR size = \"1\"><MARQUEE ALIGN =left>", "<HR size=\"1\"><MARQUEE align=\"left\">",
     "<HR size=1><MARQUEE align=left>"},
    {"valueless attribute and single quotes", "<input type=checkbox checked value='say \"hi\"'>",
     "<INPUT type=\"checkbox\" checked value=\"say &quot;hi&quot;\">",
     "<INPUT type=checkbox checked value=\"say &quot;hi&quot;\">"},
    {"entities in values", "<a href=\"x.asp?a=1&b=2&amp;c=3\">", "<A href=\"x.asp?a=1&amp;b=2&amp;c=3\">",
     "<A href=\"x.asp?a=1&amp;b=2&amp;c=3\">"},
    {"entities in text", "a & b &lt; c &#169; &copy; \xc2\xa0 > d", "a &amp; b &lt; c &#169; &copy; &nbsp; &gt; d",
     "a &amp; b &lt; c &#169; &copy; &nbsp; &gt; d"},
    {"line ends", "<p>\none\rtwo\r\n</p>", "<P>\r\none\r\ntwo\r\n</P>", "<P>\r\none\r\ntwo\r\n</P>"},
    {"void elements", "<br/><img src=a.gif /><meta name=x><link href=a.css/><hr>",
     "<BR><IMG src=\"a.gif\"><META name=\"x\"><LINK href=\"a.css/\"><HR>",
     "<BR><IMG src=\"a.gif\"><META name=x><LINK href=\"a.css/\"><HR>"},
    {"comment verbatim", "<!-- <b>Keep</b> this --><b>x</b>", "<!-- <b>Keep</b> this --><B>x</B>",
     "<!-- <b>Keep</b> this --><B>x</B>"},
    {"script verbatim with handlers kept",
     "<p>&nbsp;<script language =\"javascript\" src=\"/scripts.js\">if (a<b && c) x='</p>';</script></p>",
     "<P>&nbsp;<SCRIPT language=\"javascript\" src=\"/scripts.js\">if (a<b && c) x='</p>';</SCRIPT></P>",
     "<P>&nbsp;<SCRIPT language=javascript src=\"/scripts.js\">if (a<b && c) x='</p>';</SCRIPT></P>"},
    {"event handler attribute", "<A onmouseover=\"MM_swapImage('a','','b.gif',1)\">",
     "<A onmouseover=\"MM_swapImage('a','','b.gif',1)\">", "<A onmouseover=\"MM_swapImage('a','','b.gif',1)\">"},
    {"fragment keeps its cells", "<td width=50%>a</td><td></td>",
     "<TD width=\"50%\">a</TD><TD></TD>", "<TD width=\"50%\">a</TD><TD></TD>"},
    {"row fragment", " <tr vAlign=top align=left >\r\n    <td vAlign=top align=left >&nbsp;</td></tr>",
     " <TR valign=\"top\" align=\"left\">\r\n    <TD valign=\"top\" align=\"left\">&nbsp;</TD></TR>",
     " <TR vAlign=top align=left>\r\n    <TD vAlign=top align=left>&nbsp;</TD></TR>"},
    {"unclosed items stay unclosed", "<ul><li>a<li>b</ul>", "<UL><LI>a<LI>b</UL>", "<UL><LI>a<LI>b</UL>"},
    {"stray less-than", "a < b <3", "a &lt; b &lt;3", "a &lt; b &lt;3"},
    {"doctype", "<!doctype html><html>", "<!DOCTYPE html><HTML>", "<!DOCTYPE html><HTML>"},
    {"editing aids removed",
     "<head><style data-zav-aid=\"1\">td{outline:1px dotted}</style><base href=\"file:///x/\" data-zav-aid>"
     "</head><body data-zav-borders=\"1\"><img src=a.gif data-zav-id=\"7\"><div data-zav-aid><b>g</b></div>x",
     "<HEAD></HEAD><BODY><IMG src=\"a.gif\">x", "<HEAD></HEAD><BODY><IMG src=\"a.gif\">x"},
    {"empty value", "<td title=\"\" width=\" 100%\">", "<TD title=\"\" width=\" 100%\">",
     "<TD title=\"\" width=\" 100%\">"},
};

}

// Both forms are made from the same source text, so a failure in one says nothing about the other.
// The row's name is printed to tell which sample failed.
TEST(HtmlForms, CaseTable)
{
    for (const Case &c : kCases) {
        const QString in = QString::fromUtf8(c.in);
        EXPECT_EQ(rewrite(in, Form::F), QString::fromUtf8(c.f)) << c.name;
        EXPECT_EQ(rewrite(in, Form::D), QString::fromUtf8(c.d)) << c.name;
    }
}

// Reuses the samples above to show that a form is a fixed point of its own rewrite and that either
// form leads to the other. Border=1 becomes border="1" in F, border=1 in D, and border="1" again
// from D. A new row in the table must therefore hold for these four checks as well as for its two
// expected texts.
TEST(HtmlForms, IdempotentAndFormsConvertIntoEachOther)
{
    for (const Case &c : kCases) {
        const QString in = QString::fromUtf8(c.in);
        // Both forms come straight from the source, so the conversions below are compared with
        // results that did not pass through the other form.
        const QString f = rewrite(in, Form::F), d = rewrite(in, Form::D);
        EXPECT_EQ(rewrite(f, Form::F), f) << c.name;
        EXPECT_EQ(rewrite(d, Form::D), d) << c.name;
        EXPECT_EQ(rewrite(d, Form::F), f) << c.name;
        EXPECT_EQ(rewrite(f, Form::D), d) << c.name;
    }
}

// The literals the program's text analyses search for, on markup the program itself writes.
// The engine writes a PRE, TEXTAREA or LISTING with its text right after the start tag, where a
// parser drops a line break: a text that begins with one gets one more. Markup read as text (a
// source, or that markup again) keeps its line breaks as they stand.
TEST(HtmlForms, APreformattedTextKeepsTheLineBreakItBeginsWith)
{
    // The first four rows begin the text of a PRE, TEXTAREA or LISTING with a line break, written
    // as LF, CR LF or CR, and gain exactly one CR LF. In the others nothing is added, because the
    // break is not the first thing after such a start tag: it follows text, a blank or a child's
    // start tag, stands in a P or DIV, or follows an end tag.
    const struct {
        const char *in, *page;   // the engine's markup; form F of it
    } cases[] = {
        {"<pre>\ntext</pre>", "<PRE>\r\n\r\ntext</PRE>"},
        {"<textarea name=\"t\">\r\nline</textarea>", "<TEXTAREA name=\"t\">\r\n\r\nline</TEXTAREA>"},
        {"<LISTING>\n\nx</LISTING>", "<LISTING>\r\n\r\n\r\nx</LISTING>"},
        {"<p>a</p><pre class=\"c\">\rtext\n</pre>", "<P>a</P><PRE class=\"c\">\r\n\r\ntext\r\n</PRE>"},
        {"<pre>text\n</pre>", "<PRE>text\r\n</PRE>"},
        {"<pre> \ntext</pre>", "<PRE> \r\ntext</PRE>"},
        {"<pre><b>\nx</b></pre>", "<PRE><B>\r\nx</B></PRE>"},
        {"<p>\nx</p><div>\ny</div>", "<P>\r\nx</P><DIV>\r\ny</DIV>"},
        {"</pre>\nx", "</PRE>\r\nx"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.in);
        const QString in = QString::fromUtf8(c.in), page = QString::fromUtf8(c.page);
        // Only Origin::Page adds the extra break. One LF after the PRE start tag comes out as two
        // CR LF, so a parser that drops the first still leaves the one that belongs to the text.
        EXPECT_EQ(rewrite(in, Form::F, Origin::Page), page);
        // The table holds no form D, so the expected text is derived from form F. This works
        // because reading that page as text adds no further break.
        EXPECT_EQ(rewrite(in, Form::D, Origin::Page), rewrite(page, Form::D));
        // If this pass added a break too, the text would grow by one line each time the markup was
        // read and written again.
        EXPECT_EQ(rewrite(page, Form::F), page) << "read as text, the markup stays as it is";
        // Leaving out the origin means Origin::Text, so a caller that passes on the engine's own
        // markup has to say so.
        EXPECT_EQ(rewrite(in, Form::F), rewrite(in, Form::F, Origin::Text));
    }
    EXPECT_EQ(rewrite("<pre>\n\ntext</pre>", Form::F), "<PRE>\r\n\r\ntext</PRE>") << "a source gains nothing";
}

// The page mixes upper and lower case, quoted and unquoted values and self-closing tags, so the
// literals are found only if the rewrite makes them uniform. The title comparison near the end
// takes 20 characters, which is the whole element: 7 for the start tag, 3 for New, 2 for the line
// end and 8 for the end tag.
TEST(HtmlForms, AnalysesFindTheirLiteralsAfterARoundTrip)
{
    const QString page = QString::fromUtf8(
        "<html><head>\r\n"
        "<meta http-equiv=\"content-type\" content=\"text/html; charset=Windows-1252\"> \r\n"
        "<meta name=\"author\" content=\"Editorial Staff\"/>\r\n"
        "<meta name=\"Keywords\" content=\"alpha,beta\"/>\r\n"
        "<TITLE>New\r\n</TITLE>\r\n"
        "<link href=\"css/site.css\" rel=\"stylesheet\" type=\"text/css\"/>\r\n"
        "</head>\r\n"
        "<BODY onload=\"init()\" BGCOLOR=FFFFFF TEXT=000000 LINK=0000FF VLINK=800080 ALINK=FF0000>\r\n"
        "<A HREF=\"docs/page2.html\" TARGET=_blank>Next</A>\r\n"
        "<img src=\"img/logo.gif\" alt=\"logo\" WIDTH=\"120\" border=\"0\" align=\"Middle\">\r\n"
        "<TABLE BORDER=\"0\" CELLSPACING=\"1\" CELLPADDING=\"1\" WIDTH=\"100%\"><TR>"
        "<TD WIDTH=\"50%\" VALIGN=\"Top\" ALIGN=\"Left\"></TD></TR></TABLE>\r\n"
        "<TABLE cellSpacing=0 cellPadding=0 width=\" 100%\" border=0><tr><td>&nbsp;</td></tr></TABLE>\r\n"
        "</BODY></html>");
    const QString f = rewrite(page, Form::F);
    const QString d = rewrite(page, Form::D);
    // The lower-case copy serves searches that ignore case. Checks made on f itself also fix the
    // case of tag and attribute names.
    const QString lf = f.toLower();
    EXPECT_TRUE(lf.contains("<meta name=\"author\""));
    EXPECT_TRUE(lf.contains("<meta name=\"keywords\""));
    EXPECT_TRUE(lf.contains("meta http-equiv=\"content-type\""));
    EXPECT_TRUE(lf.contains("charset="));
    EXPECT_TRUE(f.contains("<TITLE>New\r\n</TITLE>"));
    EXPECT_TRUE(f.contains("<HEAD>"));
    EXPECT_TRUE(lf.contains("<link href=\"css/site.css\""));
    // Attributes keep the order of the source, so a search that runs from href into target depends
    // on the page having them in that order.
    EXPECT_TRUE(f.contains("<A href=\"docs/page2.html\" target=\"_blank\">"));   // href first, quoted
    EXPECT_TRUE(f.contains("href=\"docs/page2.html\" target="));
    EXPECT_TRUE(f.contains("onload=\"init()\""));
    EXPECT_TRUE(f.contains("<BODY"));
    EXPECT_TRUE(f.contains("></TD>"));
    EXPECT_TRUE(f.contains(">&nbsp;</TD>"));
    // form D as read by the table dialog: spacing digits right after the name and "="
    const QString ud = d.toUpper();
    // Only the second table has a spacing of 0; the first has 1. The search gives -1 when the text
    // is absent, hence the check against 0.
    const int sp = ud.indexOf("CELLSPACING=0");
    EXPECT_GE(sp, 0);
    EXPECT_TRUE(ud.contains(" BORDER=0"));
    // The blank before 100% is part of the value. It is kept, and form D needs the quotes around
    // it.
    EXPECT_TRUE(ud.contains(" WIDTH=\" 100%\""));
    EXPECT_TRUE(d.contains("<TABLE"));
    EXPECT_TRUE(ud.contains("<IMG "));
    EXPECT_TRUE(ud.contains(" SRC=\"IMG/LOGO.GIF\""));
    // the title is the same text in both forms
    EXPECT_EQ(f.mid(f.indexOf("<TITLE>"), 20), d.mid(d.indexOf("<TITLE>"), 20));
    // a second filling of empty cells finds nothing more to do
    QString filled = f;
    // The literal starts with the closing bracket of the preceding tag, so it matches an empty
    // cell, but would also match a cell whose content ends in a tag. In this page only the 50%
    // cell matches.
    filled.replace("></TD>", ">&nbsp;</TD>");
    EXPECT_FALSE(rewrite(filled, Form::F).contains("></TD>"));
    // The filled cells must pass through unchanged, or a page would differ after each round of
    // filling and rewriting.
    EXPECT_EQ(rewrite(filled, Form::F), filled);
}

TEST(HtmlForms, LineEndHelpers)
{
    using namespace platform::dhtml;
    // The first line end in the text decides, even when a different one follows.
    EXPECT_EQ(lineEndOf("a\nb\r\n"), "\n");
    EXPECT_EQ(lineEndOf("a\r\nb"), "\r\n");
    EXPECT_EQ(lineEndOf("a\rb"), "\r");
    // Text without a line end gets CR LF as the default.
    EXPECT_EQ(lineEndOf("ab"), "\r\n");
    // The three kinds of line end are first brought to CR LF and then turned into the wanted one,
    // so a mixed text comes out uniform.
    EXPECT_EQ(withLineEnds(toCrLf("a\nb\rc\r\nd"), "\n"), "a\nb\nc\nd");
}

// A page's DOCTYPE as its text writes it, and markup given back that text where it declares the
// same; a declaration that differs, or none, leaves the markup as it is.
TEST(HtmlForms, ThePagesOwnDoctypeStandsWhereTheMarkupDeclaresTheSame)
{
    // The line feed between the two identifiers is part of the declaration. It tests that a
    // DOCTYPE spanning two lines is found whole and still matches markup that has it on one line.
    const QString loose = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"\n  \"http://www.w3.org/TR/html4/loose.dtd\">";
    // Declarations count as the same when they differ only in the case of the keyword or name, the
    // kind of quotes or the blanks between parts. A page with HTML in capitals thus gets its
    // capitals back in place of html, but a markup declaration with a public identifier the page
    // lacks is left alone.
    const struct {
        const char *what;
        QString page;    // the page's text
        // A byte-order mark, blanks and comments may precede the declaration, but one that comes
        // after the html tag is not found. A malformed one is still returned as written, and then
        // replaces nothing.
        QString doctype; // what pageDoctype finds
        QString markup;  // as the object model writes it
        QString result;
    } cases[] = {
        {"upper-case name", "<!DOCTYPE HTML>\n<html>", "<!DOCTYPE HTML>", "<!DOCTYPE html>\r\n<HTML>", "<!DOCTYPE HTML>\r\n<HTML>"},
        {"lower-case keyword", "<!doctype html><html>", "<!doctype html>", "<!DOCTYPE html>\r\n<HTML>", "<!doctype html>\r\n<HTML>"},
        {"public and system identifiers", loose + "\n<html>", loose,
         "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">\r\n<HTML>",
         platform::dhtml::toCrLf(loose) + "\r\n<HTML>"},
        {"single quotes", "<!DOCTYPE html SYSTEM 'about:legacy-compat'>", "<!DOCTYPE html SYSTEM 'about:legacy-compat'>",
         "<!DOCTYPE html SYSTEM \"about:legacy-compat\">\r\n<HTML>", "<!DOCTYPE html SYSTEM 'about:legacy-compat'>\r\n<HTML>"},
        {"after a byte-order mark, blanks and a comment", QString(QChar(0xFEFF)) + "\n<!-- made by hand -->\n<!DOCTYPE HTML>", "<!DOCTYPE HTML>",
         "<!-- made by hand -->\r\n<!DOCTYPE html>\r\n<HTML>", "<!-- made by hand -->\r\n<!DOCTYPE HTML>\r\n<HTML>"},
        {"another declaration", "<!DOCTYPE HTML>", "<!DOCTYPE HTML>",
         "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\r\n<HTML>", "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\r\n<HTML>"},
        {"none in the markup", "<!DOCTYPE HTML>", "<!DOCTYPE HTML>", "<HTML>", "<HTML>"},
        {"none in the page", "<html><!DOCTYPE HTML>", "", "<!DOCTYPE html>\r\n<HTML>", "<!DOCTYPE html>\r\n<HTML>"},
        {"not a declaration that reads", "<!DOCTYPE HTML PUBLIC unquoted>", "<!DOCTYPE HTML PUBLIC unquoted>",
         "<!DOCTYPE html>\r\n<HTML>", "<!DOCTYPE html>\r\n<HTML>"},
    };
    for (const auto &c : cases) {
        // The finder is checked by itself first, since the next line feeds its result into the
        // replacement and would otherwise blur which of the two failed.
        EXPECT_EQ(platform::dhtml::pageDoctype(c.page), c.doctype) << c.what;
        EXPECT_EQ(platform::dhtml::withPageDoctype(c.markup, platform::dhtml::pageDoctype(c.page)), c.result) << c.what;
    }
}
