// The pure rules behind Format > Text Case and the format dialogs:
// each fed a table of cases.
#include "common/TestEnv.h"

#include "pageedit/FormatDialogRules.h"
#include "pageedit/TextCase.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace FormatDialogRules;
using platform::DECMD_JUSTIFYRIGHT;
using platform::DECMD_ORDERLIST;
using platform::DECMD_UNORDERLIST;

// Convert takes a plain string. Page source goes through SourceSentence, tested further down,
// which leaves tags, scripts and comments as they are.
TEST(TextCaseRules, SentenceCase)
{
    const std::pair<const char *, const char *> cases[] = {
        // sentence starts: the text's start, ". ", CR LF and ">"; "!" and "?" are none
        {"one. two", "One. Two"},
        {"one\r\ntwo", "One\r\nTwo"},
        {"<b>one", "<b>One"},
        {"stop! go? now", "Stop! go? now"},
        // a word in capitals after a blank comes out small
        {"say HELLO there", "Say hello there"},
        // the names of months and days, also inside a longer word
        {"the dismay of may", "The disMay of May"},
        {"on monday in june", "On Monday in June"},
        // "i" between blanks, also two sharing one blank; not at the end or before a comma
        {"so i i said", "So I I said"},
        {"and i'm here", "And I'm here"},
        {"so i", "So i"},
        {"so i, then", "So i, then"},
        // a tab or a lone line feed keeps the capital proper case gives
        {"one\ttwo", "One\tTwo"},
        {"one\ntwo", "One\nTwo"},
    };
    // The rows have no names, so the input is printed to tell which one failed.
    for (const auto &[in, out] : cases)
        EXPECT_EQ(TextCase::Convert(TextCase::Kind::Sentence, in), out) << in;
}

TEST(TextCaseRules, ProperUpperAndLower)
{
    // A word starts at the text's start and after a blank or a control character such as \v, \f or
    // \x01. A bracket starts none, so "(word" keeps its small w. The last literal of the third row
    // is split because "\x01d" would be read as one hex escape that swallows the d.
    const std::pair<const char *, const char *> proper[] = {
        {"hello WORLD", "Hello World"},
        {"(word and more", "(word And More"},
        {"a\vb\fc\x01" "d", "A\vB\fC\x01" "d"},
        {"", ""},
    };
    for (const auto &[in, out] : proper)
        EXPECT_EQ(TextCase::Convert(TextCase::Kind::Proper, in), out) << in;

    // Capitals depend on the language: under Turkish rules "i" becomes a dotted capital and
    // "Mixed" would not give "MIXED". Fixing the default locale keeps the expected texts
    // independent of the machine.
    QLocale::setDefault(QLocale(QLocale::English));
    EXPECT_EQ(TextCase::Convert(TextCase::Kind::Upper, "Mixed 1 < 2"), "MIXED 1 < 2");
    EXPECT_EQ(TextCase::Convert(TextCase::Kind::Lower, "MiXed ÄÖ"), "mixed äö");
    // The locale's capitals of ß are two letters; in place the letter stays where it is.
    EXPECT_EQ(TextCase::Convert(TextCase::Kind::Upper, "straße"), "STRASSE");
    // Convert may lengthen the text, here from 6 characters to the 7 of "STRASSE". ConvertInPlace
    // must keep every character at its position, so a letter without a one-character capital stays
    // small.
    EXPECT_EQ(TextCase::ConvertInPlace(TextCase::Kind::Upper, "straße"), "STRAßE");
    // The rule holds for all four kinds. The length is taken from a QString, which counts ß as one
    // character, giving 16 here; the bytes of the literal would count it as two.
    for (TextCase::Kind k : {TextCase::Kind::Upper, TextCase::Kind::Lower, TextCase::Kind::Proper, TextCase::Kind::Sentence})
        EXPECT_EQ(TextCase::ConvertInPlace(k, "große Straße. ja").size(), QString("große Straße. ja").size());
}

TEST(TextCaseRules, SentenceCaseOfASourceKeepsItsMarkup)
{
    // Only text between the markup changes. "Note" and "Page.html" keep their capitals, and so
    // does &Eacute;, since &eacute; names a different letter. A "<" followed by a blank opens no
    // tag, so in the last row "AND" is still text and comes out small.
    const std::pair<const char *, const char *> cases[] = {
        {"<p class=Note>hello WORLD. next <a href=\"Page.html\">Link</a> i think</p>",
         "<p class=Note>Hello world. Next <a href=\"Page.html\">Link</a> I think</p>"},
        {"<P>caf&Eacute; AU LAIT</P>", "<P>Caf&Eacute; au lait</P>"},
        {"<script>Var X = Y;</script><p>SO</p>", "<script>Var X = Y;</script><p>So</p>"},
        {"<!-- Keep THIS --><P>one. two</P>", "<!-- Keep THIS --><P>One. Two</P>"},
        {"a < b AND c", "A < b and c"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(TextCase::SourceSentence(in), out) << in;

    // A range changes only what it covers, and what is markup is judged on the whole source.
    struct Range {
        // The two offsets count characters of the whole source, tags included. In the first row 7
        // is the "<" of the link and 37 the "<" of </P>, so "ONE" lies outside and stays as it is.
        const char *html;
        int from, to;
        const char *out;
    };
    // The second range begins at 4, inside the word "class". Judged on the cut-out piece alone,
    // "lass=Note>" would pass for text and lose its capital. The third range is empty and must
    // change nothing.
    const Range ranges[] = {
        {"<P>ONE <a href=\"X.html\">TWO</a> THREE</P>", 7, 37, "<P>ONE <a href=\"X.html\">Two</a> three</P>"},
        {"<P class=Note>hello WORLD</P>", 4, 25, "<P class=Note>Hello world</P>"},
        {"abc", 1, 1, "abc"},
    };
    for (const Range &r : ranges)
        EXPECT_EQ(TextCase::SourceSentence(r.html, r.from, r.to), r.out) << r.html << " " << r.from << "-" << r.to;
}

TEST(FontSizeRules, EditorSizesMapToTheSevenEntries)
{
    // Sizes 1 to 7 have an entry, and blanks around the number do not matter. Anything else falls
    // back to "3 (12 pt)"; even "12" does, because the value is read as an editor size and not as
    // points.
    const std::pair<const char *, const char *> entries[] = {
        {"1", "1 (8 pt)"}, {"5", "5 (18 pt)"}, {"7", "7 (36 pt)"}, {" 2 ", "2 (10 pt)"},
        {"0", "3 (12 pt)"}, {"8", "3 (12 pt)"}, {"", "3 (12 pt)"}, {"12", "3 (12 pt)"}, {"x", "3 (12 pt)"},
    };
    for (const auto &[size, entry] : entries)
        EXPECT_EQ(FontSizeEntry(size), entry) << size;
    // The way back gives the points in the brackets, so "5 (18 pt)" gives 18. Text that is no
    // entry gives 0, also a bare number such as "9".
    const std::pair<const char *, int> points[] = {
        {"1 (8 pt)", 8}, {"3 (12 pt)", 12}, {"5 (18 pt)", 18}, {"7 (36 pt)", 36}, {"", 0}, {"9", 0}, {"x", 0},
    };
    for (const auto &[entry, pt] : points)
        EXPECT_EQ(FontSizePoints(entry), pt) << entry;
    EXPECT_EQ(FontSizeEntries().size(), 7);
}

TEST(ParagraphRules, OkSendsTheAlignmentAndOnlyTheListChanges)
{
    using L = ParagraphList;
    // A step is either an editor command number or, for justified text, the number 0 with a
    // command name.
    const ParagraphStep left{platform::DECMD_JUSTIFYLEFT, {}}, centre{platform::DECMD_JUSTIFYCENTER, {}},
        right{DECMD_JUSTIFYRIGHT, {}}, justify{0, "JustifyFull"}, bullets{DECMD_UNORDERLIST, {}},
        numbers{DECMD_ORDERLIST, {}};
    // The state shown when the dialog opened, then the alignment and list chosen at OK, then the
    // steps expected in exactly this order: alignment first, list after it.
    struct Case {
        const char *what;
        ParagraphState shown;
        int align;
        L list;
        QList<ParagraphStep> sent;
    };
    // The six flags are left, centred, right, justified, bulleted, numbered. List commands work as
    // switches: going from numbered to none sends the numbering command again, while going from
    // numbered to bullets sends only the bullets one. In "bullets already on" both lists are
    // reported, and choosing Bullets sends no list step, although the dialog would show Numbering.
    const Case cases[] = {
        {"centred and bulleted, unchanged", ParagraphShown(false, true, false, false, true, false), AlignCenter, L::Bullets, {centre}},
        {"nothing reported shows Left; aligned left", ParagraphShown(false, false, false, false, false, false), AlignLeft, L::None, {left}},
        {"nothing reported, Right chosen", ParagraphShown(false, false, false, false, false, false), AlignRight, L::None, {right}},
        {"justified, unchanged", ParagraphShown(false, false, false, true, false, false), AlignJustified, L::None, {justify}},
        {"left to justified", ParagraphShown(true, false, false, false, false, false), AlignJustified, L::None, {justify}},
        {"justified to left", ParagraphShown(false, false, false, true, false, false), AlignLeft, L::None, {left}},
        {"numbered to bullets", ParagraphShown(true, false, false, false, false, true), AlignLeft, L::Bullets, {left, bullets}},
        {"bulleted to numbers", ParagraphShown(true, false, false, false, true, false), AlignLeft, L::Numbering, {left, numbers}},
        {"numbered to none", ParagraphShown(true, false, false, false, false, true), AlignLeft, L::None, {left, numbers}},
        {"bulleted to none", ParagraphShown(true, false, false, false, true, false), AlignLeft, L::None, {left, bullets}},
        {"bullets already on", ParagraphShown(true, false, false, false, true, true), AlignLeft, L::Bullets, {left}},
        {"plain to bullets and right", ParagraphShown(true, false, false, false, false, false), AlignRight, L::Bullets, {right, bullets}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ParagraphSteps(c.shown, c.align, c.list), c.sent) << c.what;

    // The first alignment that is on wins; Numbering shows over Bullets.
    EXPECT_EQ(ParagraphShown(false, true, true, true, false, false).align, AlignCenter);
    EXPECT_EQ(ParagraphShown(false, false, true, true, false, false).align, AlignRight);
    EXPECT_EQ(ParagraphShown(false, false, false, false, true, true).list(), L::Numbering);
}

TEST(LinkRules, RecordOfTheSelection)
{
    struct Case {
        const char *record, *address, *text, *target;
    };
    // The first bar ends the address and the last one starts the target; bars in between belong to
    // the text, so "a.html|x | y|_blank" gives the text "x | y". With a single bar the rest is all
    // text and the target is empty. A text with a bar of its own therefore needs the closing bar
    // even without a target.
    const Case cases[] = {
        {"", "", "", ""},
        {"http://a.org|Home|_top", "http://a.org", "Home", "_top"},
        {"|plain text|", "", "plain text", ""},
        {"a.html|x | y|_blank", "a.html", "x | y", "_blank"},
        {"a.html|a|b|", "a.html", "a|b", ""},
        {"a.html|label", "a.html", "label", ""},
        {"alone", "alone", "", ""},
    };
    for (const Case &c : cases) {
        const LinkRecord r = LinkTextParse(c.record);
        EXPECT_EQ(r.address, c.address) << c.record;
        EXPECT_EQ(r.text, c.text) << c.record;
        EXPECT_EQ(r.target, c.target) << c.record;
    }
}

TEST(LinkRules, AddressShownAndLocationBuilt)
{
    struct Shown {
        const char *address, *type, *box;
    };
    // The address is split into the entry of the type box and what the address box shows.
    // "mailto:" is recognised in capitals too. Quotes are dropped and &amp; is shown as a plain &.
    // An empty address counts as "Other".
    const Shown shown[] = {
        {"http://www.x.org/a", "http://", "www.x.org/a"},
        {"HTTP://x.org", "Other", "HTTP://x.org"},
        {"HTTP://www.x.org", "http://", "HTTP://www.x.org"},
        {"mailto:ann@x.org", "mailto:", "ann@x.org"},
        {"MAILTO:ann@x.org", "mailto:", "ann@x.org"},
        {"a.html?x=1&amp;y=\"2\"", "Other", "a.html?x=1&y=2"},
        {"", "Other", ""},
    };
    for (const Shown &s : shown) {
        const LinkAddress a = LinkAddressShown(s.address);
        EXPECT_EQ(a.type, s.type) << s.address;
        EXPECT_EQ(a.address, s.box) << s.address;
    }
    EXPECT_EQ(LinkLocation("a.html", "https://"), "https://a.html");
    EXPECT_EQ(LinkLocation("a.html", "Other"), "a.html");
    // Without a type nothing is put in front. Both kinds of quote are taken out.
    EXPECT_EQ(LinkLocation("x\"y'z"), "xyz");
    EXPECT_EQ(LinkLocation("", "http://"), "");
    EXPECT_EQ(LinkLocation("\"'", "http://"), "");
}

TEST(LinkRules, FragmentIsQuotedAndEscaped)
{
    struct Case {
        const char *location, *target, *text, *out;
    };
    // Neither "None" nor an empty target writes a TARGET attribute. Address and target are escaped
    // because they stand inside quotes, but the text goes in unchanged since it may be HTML
    // itself, like the bold one in the last row.
    const Case cases[] = {
        {"docs/page2.html", "_blank", "Next", "<A HREF=\"docs/page2.html\" TARGET=\"_blank\">Next</A>"},
        {"docs/page2.html", "None", "Next", "<A HREF=\"docs/page2.html\">Next</A>"},
        {"a.html", "", "x", "<A HREF=\"a.html\">x</A>"},
        {"a.html", "main frame", "x", "<A HREF=\"a.html\" TARGET=\"main frame\">x</A>"},
        {"a.html", "a\"b>c", "x", "<A HREF=\"a.html\" TARGET=\"a&quot;b&gt;c\">x</A>"},
        {"q?a=1&b=<2>", "None", "<B>kept</B>", "<A HREF=\"q?a=1&amp;b=&lt;2&gt;\"><B>kept</B></A>"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LinkFragment(c.location, c.target, c.text), c.out) << c.location << " " << c.target;
}

TEST(FontCharRules, TheCharacterAndTheFontStayText)
{
    // The page form and the source form differ in two ways: the closing tag is small here and in
    // capitals there, and a blank is kept here but dropped there. Both escape the font name and
    // the character.
    EXPECT_EQ(FontCharPage("Symbol", "a"), "<FONT FACE=\"Symbol\">a</font>");
    EXPECT_EQ(FontCharPage("Symbol", " "), "<FONT FACE=\"Symbol\"> </font>");
    EXPECT_EQ(FontCharPage("A\"B<C", "<"), "<FONT FACE=\"A&quot;B&lt;C\">&lt;</font>");
    EXPECT_EQ(FontCharPage("Symbol", "&"), "<FONT FACE=\"Symbol\">&amp;</font>");
    EXPECT_EQ(FontCharSource("Symbol", "a"), "<FONT FACE=\"Symbol\">a</FONT>");
    // In the source form a blank leaves the element empty.
    EXPECT_EQ(FontCharSource("Symbol", " "), "<FONT FACE=\"Symbol\"></FONT>");
    EXPECT_EQ(FontCharSource("x\"", ">"), "<FONT FACE=\"x&quot;\">&gt;</FONT>");
}
