// Text ranges of the page editor over the real engine: the page text a body range gives,
// search by whole words across blocks and scripts, moving a range by characters of that
// text, and writing a range's text inside the page's markup.
#include "platform/dhtmledit/DHTMLEdit.h"
#include "common/TestEnv.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace platform;

namespace {

DHTMLEdit *g_ranges = nullptr;

class TextRanges : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { g_ranges = new DHTMLEdit; }
    static void TearDownTestSuite()
    {
        delete g_ranges;
        g_ranges = nullptr;
    }
    DHTMLEdit &ed() { return *g_ranges; }
    void setBody(const QString &body) { ed().setDocumentHTML("<html><head></head><body>" + body + "</body></html>"); }
    QString body() { return ed().FilterSourceCode(ed().DOM().body().innerHTML()); }
    DomObject bodyRange() { return ed().DOM().body().createTextRange(); }
    // The texts of every hit of a search from the top.
    QStringList hits(const QString &what, int flags)
    {
        QStringList out;
        DomObject r = bodyRange();
        while (r.findText(what, 1073741823, flags)) {
            out << r.text();
            r.collapse(false);
        }
        return out;
    }
};

} // namespace

TEST_F(TextRanges, TheBodyTextAndRangesMovedThroughIt)
{
    setBody("<p>one <b>two</b></p><p>three<br>four</p><table><tr><td>c1</td><td>c2</td></tr></table><p>x&nbsp;y</p>");
    const QString text = "one two\r\nthree\r\nfour\r\nc1 c2\r\nx y";
    EXPECT_EQ(bodyRange().text(), text);

    // a range from offsets of that text covers exactly those characters
    const struct {
        int from, to;
        const char *covered;
    } spans[] = {{0, 3, "one"},    {4, 7, "two"},          {4, 12, "two\r\nthr"}, {9, 20, "three\r\nfour"},
                 {22, 26, "c1 c"}, {29, 32, "x y"},        {0, 32, nullptr},
                 // a start inside a line break begins at the next text
                 {20, 24, "c1"}};
    for (const auto &s : spans) {
        DomObject r = bodyRange();
        r.collapse(true);
        EXPECT_EQ(r.moveEnd("character", s.to), s.to);
        EXPECT_EQ(r.moveStart("character", s.from), s.from);
        EXPECT_EQ(r.text(), s.covered ? QString(s.covered) : text) << s.from << ".." << s.to;
    }
    DomObject r = bodyRange();
    r.collapse(true);
    EXPECT_EQ(r.moveEnd("character", 1000), text.size()) << "a move stops at the end";
    EXPECT_EQ(r.moveStart("character", -5), 0);
    EXPECT_THROW(r.moveStart("word", 1), ComponentError);

    // select shows a copy: moving the range afterwards leaves the selection where it was
    r = bodyRange();
    r.moveEnd("character", -static_cast<int>(text.size()) + 3);
    r.select();
    r.collapse(false);
    EXPECT_EQ(ed().DOM().selection().createRange().text(), "one");
}

TEST_F(TextRanges, WholeWordsAcrossBlocksAndScripts)
{
    setBody(QString::fromUtf8("<p>cat</p><p>Cat. xcat cat_ caf\xc3\xa9 cat</p><p>\xd0\xbc\xd0\xb8\xd1\x80 "
                              "\xd0\xbc\xd0\xb8\xd1\x80\xd1\x83 \xd0\x9c\xd0\x98\xd0\xa0</p><p>one</p><p>two</p>"));
    EXPECT_EQ(hits("cat", 0).size(), 5);
    EXPECT_EQ(hits("cat", 2), QStringList({"cat", "Cat", "cat", "cat"}));
    EXPECT_EQ(hits("cat", 6), QStringList({"cat", "cat", "cat"}));
    EXPECT_EQ(hits("Cat", 4), QStringList({"Cat"}));
    EXPECT_EQ(hits(QString::fromUtf8("\xd0\xbc\xd0\xb8\xd1\x80"), 2),
              QStringList({QString::fromUtf8("\xd0\xbc\xd0\xb8\xd1\x80"), QString::fromUtf8("\xd0\x9c\xd0\x98\xd0\xa0")}));
    // a search runs across block boundaries, which count as word ends
    EXPECT_EQ(hits("onetwo", 0), QStringList({"one\r\ntwo"}));
    EXPECT_EQ(hits("one", 2), QStringList({"one"}));
    EXPECT_TRUE(hits("dog", 0).isEmpty());
}

TEST_F(TextRanges, WritingTextKeepsTheMarkupAroundIt)
{
    setBody("<p><b>Ths</b> is <i>a tst</i> <a href=\"x.html\">Ths</a></p>");
    DomObject r = bodyRange();
    ASSERT_TRUE(r.findText("Ths", 1073741823, 2));
    r.setText("This");
    EXPECT_EQ(body(), "<P><B>This</B> is <I>a tst</I> <A href=\"x.html\">Ths</A></P>");
    ASSERT_TRUE(r.findText("Ths", 1073741823, 2));
    r.setText("This");
    r = bodyRange();
    ASSERT_TRUE(r.findText("tst", 1073741823, 2));
    r.setText("t<e>st");
    EXPECT_EQ(body(), "<P><B>This</B> is <I>a t&lt;e&gt;st</I> <A href=\"x.html\">This</A></P>");
    EXPECT_EQ(bodyRange().text(), "This is a t<e>st This");
    ed().ExecCommand(DECMD_UNDO);
    EXPECT_EQ(body(), "<P><B>This</B> is <I>a tst</I> <A href=\"x.html\">This</A></P>") << "one write, one undo step";
}

// Writes inside one text keep the page text right without reading the page again; a Replace
// All is one edit, its hits found in the page as it stood.
TEST_F(TextRanges, WritesKeepThePageTextAndReplaceAllIsOneStep)
{
    setBody("<p>one cat</p><p>two <b>cat</b>s and cat</p><p>\xd0\xba\xd0\xbe\xd1\x82 cat</p>");
    DomObject r = bodyRange();
    QString expected = bodyRange().text();
    const struct {
        const char *find, *with;
    } writes[] = {{"one", "a longer one"}, {"and", ""}, {"two", "2"}};
    for (const auto &w : writes) {
        r = bodyRange();
        ASSERT_TRUE(r.findText(w.find, 1073741823, 0)) << w.find;
        r.setText(w.with);
        expected.replace(QString(w.find), QString(w.with));
        EXPECT_EQ(bodyRange().text(), expected) << w.find;
    }
    // the page text as it is made afresh (an attribute change makes it so) is the same
    ed().DOM().body().setClassName("x");
    EXPECT_EQ(bodyRange().text(), expected);
    r = bodyRange();
    ASSERT_TRUE(r.findText("2", 1073741823, 0));
    EXPECT_EQ(r.moveStart("character", -1000), -int(expected.indexOf("2")));

    setBody("<p>cat <b>cat</b>s concat Cat.</p><p>cat</p>");
    EXPECT_EQ(ed().TextReplaceAll("cat", "dog", 2), 3) << "whole words: not cats, not concat";
    EXPECT_EQ(body(), "<P>dog <B>cat</B>s concat dog.</P><P>dog</P>");
    ed().ExecCommand(DECMD_UNDO);
    EXPECT_EQ(body(), "<P>cat <B>cat</B>s concat Cat.</P><P>cat</P>") << "one undo step";
    EXPECT_EQ(ed().TextReplaceAll("cat", "<i>", 4), 4);
    EXPECT_EQ(body(), "<P>&lt;i&gt; <B>&lt;i&gt;</B>s con&lt;i&gt; Cat.</P><P>&lt;i&gt;</P>") << "text, never markup";
    EXPECT_EQ(ed().TextReplaceAll("zebra", "x", 0), 0);
    EXPECT_EQ(ed().TextReplaceAll("", "x", 0), 0);
}

// Clearing a selection and pasting in its place puts the markup exactly where the selection
// was: blanks around it stay, it takes no formatting from before it; a selection across cells
// keeps the cells; a block pasted into a paragraph stands beside the paragraph.
TEST_F(TextRanges, ClearAndPasteReplaceTheSelectionInPlace)
{
    const struct {
        const char *page, *find;
        int grow;
        const char *paste, *result;
    } cases[] = {
        {"<p>Alpha beta gamma</p>", "beta", 0, "<A href=\"l.html\">beta</A>", "<P>Alpha <A href=\"l.html\">beta</A> gamma</P>"},
        {"<p><b>Bold</b> plain word</p>", "plain", 0, "<I>x</I>", "<P><B>Bold</B> <I>x</I> word</P>"},
        {"<p>one <b>two</b> three</p>", "one two", 0, "<I>x</I>", "<P><I>x</I> three</P>"},
        {"<p>one <b>two</b> three</p>", "two", 0, "<I>x</I>", "<P>one <B><I>x</I></B> three</P>"},
        {"<table><tr><td>c1</td><td>c2</td></tr></table>", "1", 2, "y", "<TABLE><TBODY><TR><TD>cy</TD><TD>2</TD></TR></TBODY></TABLE>"},
        {"<p>one two</p>", "one ", 0, "<HR>", "<HR><P>two</P>"},
        {"<p>one two</p>", "two", 0, "<HR>", "<P>one </P><HR>"},
        {"<p><i>one two</i></p>", " ", 0, "<DIV>d</DIV>", "<P><I>one</I></P><DIV>d</DIV><P><I>two</I></P>"},
    };
    for (const auto &c : cases) {
        setBody(c.page);
        DomObject r = bodyRange();
        ASSERT_TRUE(r.findText(c.find)) << c.find;
        if (c.grow)
            r.moveEnd("character", c.grow);
        r.select();
        DomObject selection = ed().DOM().selection();
        selection.Clear();
        selection.createRange().pasteHTML(c.paste);
        EXPECT_TRUE(QRegularExpression(QRegularExpression::anchoredPattern(c.result)).match(body()).hasMatch())
            << c.page << " gave " << body().toStdString();
    }
}
