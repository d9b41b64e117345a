// The page clean-up on its own: its passes on small pages, what it keeps byte for byte, the
// two kinds of line end, and the size report.
#include "pageedit/PageClean.h"

#include <QLocale>
#include <gtest/gtest.h>

TEST(PageClean, ThePassesOnSmallPages)
{
    const struct {
        const char *in, *out;
    } cases[] = {
        {"", ""},
        {"<p>Hello</p>\r\n<p>World</p>", "<p>Hello</p>\r\n<p>World</p>"},
        {"<P >Text</P>", "<P>Text</P>"},
        {"<P></P><P> </P>x", "\r\nx"},
        {"a ,b .c", "a,b.c"},
        {"<ul>\r\n<li>one</li>\r\n</ul>", "<UL><li>one</li></ul>"},
        {"<TD colSpan=2>\r\nx</TD><TD>y</TD>", "<TD colSpan=2>x</TD>\r\n<TD>y</TD>"},
        {"text\twith\ttabs  and   blanks", "textwithtabs and blanks"},
        {"<table><tr><td>a</td><td>b</td></tr></table>", "\r\n<TABLE>\r\n<TR><td>a</td>\r\n<TD>b</td></tr></table>"},
        // non-breaking spaces are blanks like the others; other references stay
        {"&nbsp;&nbsp;", " "},
        {"<p>a&nbsp; &nbsp;b &amp; c</p>", "<p>a b &amp; c</p>"},
        {"<TD>&nbsp;</TD>", "<TD></TD>"},
        // a text with LF line ends gets LF back
        {"<p>Hello</p>\n<p>World</p>", "<p>Hello</p>\n<p>World</p>"},
        {"<ul>\n<li>one</li>\n</ul>", "<UL><li>one</li></ul>"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PageClean::Clean(QString::fromUtf8(c.in)).toStdString(), c.out) << c.in;
}

TEST(PageClean, PreformattedTextScriptsAndStylesComeBackByteForByte)
{
    const QString pre = "<pre class=\"code\">  first  line\r\n\tsecond\n\r\n  </pre>";
    const QString script = "<SCRIPT type=\"text/javascript\">\r\nif (a  <b && c > d) {\r\n  x = \"  \";\r\n}\r\n</SCRIPT >";
    const QString style = "<style>\r\np  { margin: 0 }\r\n</style>";
    const QString area = "<textarea name=t>  keep\r\n  me</textarea>";
    const QString page = "<html>\r\n<head>\r\n" + style + "\r\n" + script + "\r\n</head>\r\n<body>\r\n<p>one  two</p>\r\n" + pre
                         + "\r\n" + area + "\r\n<p>end</p>\r\n</body>\r\n</html>";
    const QString out = PageClean::Clean(page);
    for (const QString &kept : {pre, script, style, area})
        EXPECT_TRUE(out.contains(kept)) << qPrintable(kept) << "\nin\n" << qPrintable(out);
    EXPECT_TRUE(out.contains("<p>one two</p>")) << "around them the page is cleaned: " << qPrintable(out);

    // a block without its end tag is kept to the end of the text; a tag that only begins alike
    // is no block
    EXPECT_EQ(PageClean::Clean("<p>a</p>  <pre>x  \r\ny"), "<p>a</p>\r\n<pre>x  \r\ny");
    EXPECT_EQ(PageClean::Clean("<prefix>a  b</prefix>"), "<prefix>a b</prefix>");
    EXPECT_EQ(PageClean::Clean("<PRE>a  b</pre ><p>x  y</p>"), "<PRE>a  b</pre >\r\n<p>x y</p>");
    // a comment is cleaned like the text around it, and a block tag in it opens no block
    EXPECT_EQ(PageClean::Clean("<!--  a\r\n  <script>  --><p>x  y</p>"), "<!-- a <script> -->\r\n<p>x y</p>");
}

TEST(PageClean, TheReportSaysHowManyThousandCharactersWentInTheUsersNumbers)
{
    const QLocale was;
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(PageClean::Report(0, 0), "Reduced file size by : 0 Kb");
    EXPECT_EQ(PageClean::Report(2000, 766), "Reduced file size by : 1.234 Kb");
    EXPECT_EQ(PageClean::Report(10, 30), "Reduced file size by : -0.02 Kb") << "a text that grew";
    EXPECT_EQ(PageClean::Report(1500000, 0), "Reduced file size by : 1500 Kb");
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(PageClean::Report(2000, 766), "Reduced file size by : 1,234 Kb");
    QLocale::setDefault(was);
}
