// The text routines of the Page Properties dialog: reading a page's values from its source and
// writing changed values back, as before/after tables of source strings.
#include "pageprops/PagePropsText.h"

#include "common/TestEnv.h"

#include <gtest/gtest.h>

using namespace PagePropsText;

namespace {
// Turns each \n of a test literal into \r\n, so a page with such line ends can be written
// readably. The literal must hold bare \n only, as an existing \r\n would become \r\r\n.
QString crlf(const char *s) { return QString::fromUtf8(s).replace("\n", "\r\n"); }
} // namespace

// An attribute is found by its whole name, ignoring letter case, and only where a name can stand:
// not as the tail of a longer name and not inside another attribute's value.
TEST(PagePropsText, AttributeReadersTakeWholeNamesOnly)
{
    // An empty expected value means that the attribute is absent. The other rows show what the
    // reader does to a value it finds: quotes of either kind are dropped, spaces around the equals
    // sign are skipped, and entities are decoded, so a&amp;b.gif comes back as a&b.gif.
    struct Case { const char *text, *name, *value; } cases[] = {
        {"bgcolor=\"#FFFFFF\" text=\"#000000\"", "BGCOLOR", "#FFFFFF"},
        {"bgcolor=\"#FFFFFF\" text=\"#000000\"", "text", "#000000"},
        // LINK inside VLINK or ALINK is not the link colour
        {"vlink=#800080 alink=#FF0000", "LINK", ""},
        {"vlink=#800080 link=#00FF00", "LINK", "#00FF00"},
        // TEXT inside a file name, BACKGROUND inside a style value
        {"background=\"texture.jpg\" link=\"#FF0000\"", "TEXT", ""},
        {"style=\"x background=y\" bgcolor=red", "BACKGROUND", ""},
        {"leftMargin=0 topMargin=0", "topmargin", "0"},
        {"topMargin=10", "TOPMARGIN", "10"},
        {"background=bg.gif text=#000000", "BACKGROUND", "bg.gif"},
        {"background='single.gif'", "BACKGROUND", "single.gif"},
        {"background=\"a&amp;b.gif\"", "BACKGROUND", "a&b.gif"},
        {"bgcolor = \"#00FF00\"", "BGCOLOR", "#00FF00"},
        {"", "BGCOLOR", ""},
    };
    // The message names the attribute text and the name asked for, as the loop would not otherwise
    // show which row failed.
    for (const Case &c : cases)
        EXPECT_EQ(BodyAttributeGet(c.text, c.name), QString::fromUtf8(c.value)) << c.text << " / " << c.name;
    // The reader for quoted values also returns the text between the quotes, without the quotes
    // themselves.
    EXPECT_EQ(BodyAttributeQuotedGet("background=\"images/bg.gif\"", "BACKGROUND"), "images/bg.gif");
    // With no closing quote the result is empty, not the rest of the text. A damaged tag therefore
    // gives no file name at all, rather than one that has swallowed the attributes behind it.
    EXPECT_EQ(BodyAttributeQuotedGet("background=\"never closed", "BACKGROUND"), "");
}

// The two setters differ in where the result stands. The plain one takes the old attribute out and
// appends the new one at the end; the quoted one replaces the value in place and appends only if
// the attribute was missing.
TEST(PagePropsText, AttributeSetters)
{
    // In both setters an empty value removes the attribute together with one separating space, so
    // "a=1 topmargin=5 b=2" becomes "a=1 b=2". The quoted setter expects its value to bring its
    // own quotes: a pair of quotes with nothing between them writes BACKGROUND="", while an empty
    // string removes the attribute. Backslashes are turned into forward slashes by both.
    struct Case { bool quoted; const char *text, *name, *value, *expected; } cases[] = {
        // a plain attribute moves to the end in OK's spelling
        {false, "bgcolor=\"#ffffff\" onload=\"init()\"", "BGCOLOR", "FFFFFF", "onload=\"init()\" BGCOLOR=FFFFFF"},
        // setting LINK leaves ALINK of the same colour alone
        {false, "alink=FF0000 link=FF0000", "LINK", "0000FF", "alink=FF0000 LINK=0000FF"},
        {false, "a=1 topmargin=5 b=2", "topmargin", "", "a=1 b=2"},
        {false, "a=1 topmargin=5", "topmargin", "", "a=1"},
        {false, "a=1", "marginwidth", "", "a=1"},
        {false, "onload=\"x\"", "BGCOLOR", "C:\\x", "onload=\"x\" BGCOLOR=C:/x"},
        // the picture is replaced where it stands, or removed with its quotes
        {true, "text=0 background=back.gif link=1", "BACKGROUND", "\"images/new.gif\"", "text=0 background=\"images/new.gif\" link=1"},
        {true, "text=0 background=\"back.gif\" link=1", "BACKGROUND", "", "text=0 link=1"},
        {true, "text=0", "BACKGROUND", "\"\"", "text=0 BACKGROUND=\"\""},
        {true, "text=0", "BACKGROUND", "\"a\\b.gif\"", "text=0 BACKGROUND=\"a/b.gif\""},
        {true, "text=0", "BACKGROUND", "", "text=0"},
    };
    for (const Case &c : cases) {
        // The row's flag picks the setter, so one table covers both and their rules can be
        // compared line by line.
        const QString got = c.quoted ? BodyAttributeQuotedSet(c.text, c.name, c.value) : BodyAttributeSet(c.text, c.name, c.value);
        EXPECT_EQ(got, QString::fromUtf8(c.expected)) << c.text << " / " << c.name << " = " << c.value;
    }
    // A value that is harmless inside a tag stays bare, in the form the margins are written in.
    EXPECT_EQ(PlainValue("10"), "10");
    // Inside the added quotes the > may stay as it is, since a quoted > does not end a tag; the
    // inner quotes must become &quot; or they would close the value early.
    EXPECT_EQ(PlainValue("1>2 \"x\""), "\"1>2 &quot;x&quot;\"") << "a value that would break the tag is quoted";
}

TEST(PagePropsText, TagsAreFoundWhateverTheirCaseAndOutsideCommentsAndScripts)
{
    // The page holds one decoy for each way a search can go wrong: a body tag in a comment,
    // another in a script string, a header element whose name begins with head, and a > inside a
    // quoted attribute of the real body.
    const QString page = "<!-- <body bgcolor=red> --><HTML><Head><script>var s = '<body>';</script>"
                         "<header></header><Title>a</Title></Head>\n<Body Text=\"a>b\">x</Body>";
    const Tag body = StartTagFind(page, "body");
    // The checks below cut the page at the tag's offsets, which mean nothing if no tag was found,
    // so the test stops here in that case.
    ASSERT_TRUE(body.found());
    // The end offset lies just behind the closing >, so end minus start is the length of the whole
    // tag. The > in "a>b" is passed over because it stands in quotes.
    EXPECT_EQ(page.mid(body.start, body.end - body.start), "<Body Text=\"a>b\">");
    // The search ignores case but the tag reports the page's own spelling, which a writer needs in
    // order to leave that spelling alone.
    EXPECT_EQ(body.name, "Body");
    const Tag head = StartTagFind(page, "head");
    EXPECT_EQ(page.mid(head.start, head.end - head.start), "<Head>");
    // The name must end where the searched one ends: header only begins with head and so does not
    // count.
    EXPECT_FALSE(StartTagFind("<header><bodyx>", "head").found());
    // A start tag that is never closed counts as not found, because it has no end to cut or insert
    // at.
    EXPECT_FALSE(StartTagFind("<body never ends", "body").found());
    // The two tags differ in attribute order, letter case and ending, so neither a fixed order nor
    // a fixed spelling will find both.
    const QString metas = "<meta content=\"x\" name=\"Author\"><META NAME=\"description\" content=\"d\"/>";
    EXPECT_EQ(MetaTagFind(metas, "author").start, 0);
    const Tag d = MetaTagFind(metas, "DESCRIPTION");
    // The attribute range starts behind the tag name and its space and stops before the closing
    // slash. Rewriting just this range leaves the tag's name and its ending untouched.
    EXPECT_EQ(metas.mid(d.attributesStart, d.attributesEnd - d.attributesStart), "NAME=\"description\" content=\"d\"");
}

TEST(PagePropsText, ReadingThePage)
{
    // The line breaks inside the title and inside the BODY tag are deliberate: both must read as a
    // single space, and with \r\n they are two characters long.
    const Reading r = Read(crlf("<html><head><title>My \"Page\"\nnew line</title>\n"
                                "<meta name=\"description\" content=\"A page\"/>\n"
                                "<META NAME=\"AUTHOR\" CONTENT=\"Ann &amp; Bob\">\n"
                                "<meta name=\"keywords\" content=\"red, green ,blue,\"/>\n"
                                "</head><BODY bgcolor=\"#FFFFFF\" text=\"#000000\"\nlink=\"#0000FF\" vlink=#800080 "
                                "alink=\"#FF0000\" background=\"images/bg.gif\" topmargin=0 leftmargin=\"5\">"));
    EXPECT_EQ(r.page.title, "My \"Page\" new line");
    EXPECT_EQ(r.page.description, "A page");
    EXPECT_EQ(r.page.author, "Ann & Bob");
    // The spaces around an item are trimmed, and the comma at the end adds no empty fourth
    // keyword.
    EXPECT_EQ(r.page.keywords, QStringList({"red", "green", "blue"}));
    // A colour is kept with red in its lowest byte, the reverse of the page's order: link #0000FF
    // is stored as 0xFF0000 and alink #FF0000 as 0xFF. The rows run background, text, link,
    // visited link, active link.
    EXPECT_EQ(r.page.colours, (std::array<qint32, ColourRows>{0xFFFFFF, 0, 0xFF0000, 0x800080, 0xFF}));
    EXPECT_TRUE(r.page.backgroundPicture);
    EXPECT_EQ(r.page.backgroundFile, "images/bg.gif");
    EXPECT_TRUE(r.page.margins);
    // The boxes run top, left, width, height. Only the first two have attributes here; the other
    // two keep their initial value because at least one margin is present.
    EXPECT_EQ(r.page.margin, (std::array<QString, MarginRows>{"0", "5", "1", "1"})) << "width and height keep 1";
    EXPECT_TRUE(r.body);
    EXPECT_FALSE(r.bodyAttributes.contains('\n')) << "a tag on several lines reads as one line";

    // An empty item in the middle is kept, but a comma at the very end adds none: "red,,blue,"
    // gives three items, the second empty. Empty content gives an empty list, not a list with one
    // empty keyword.
    struct Keywords { const char *content; QStringList items; } keywords[] = {
        {"red,green,blue", {"red", "green", "blue"}},
        {"red, green, blue", {"red", "green", "blue"}},
        {"red,,blue,", {"red", "", "blue"}},
        {"", {}},
    };
    for (const Keywords &k : keywords)
        EXPECT_EQ(KeywordsSplit(k.content), k.items) << k.content;
    // Joining drops the empty item at the front without leaving a comma for it, while the empty
    // item between a and b still shows as two commas.
    EXPECT_EQ(KeywordsJoin({"", "a", "", "b"}), "a,,b");

    // A BODY with attributes but no margin: all four boxes 0; a bare BODY or none: they keep 1.
    const Reading noMargin = Read("<body vlink=#800080>");
    EXPECT_FALSE(noMargin.page.margins);
    EXPECT_EQ(noMargin.page.margin[TopMargin], "0");
    EXPECT_EQ(noMargin.page.colours[Link], 0xFF0000) << "the link colour keeps its initial blue";
    for (const char *bare : {"<BODY>\r\n", "<p>no body</p>"}) {
        const Reading b = Read(bare);
        EXPECT_FALSE(b.page.margins || b.page.backgroundPicture) << bare;
        EXPECT_EQ(b.page.margin[TopMargin], "1") << bare;
    }
    EXPECT_FALSE(Read("<p>").body);

    // Colours in other forms: a name the browser knows shows as its colour; junk keeps the row's.
    const Reading named = Read("<body bgcolor=white text=\"#f00\" link=nonsense>");
    EXPECT_EQ(named.page.colours[Background], 0xFFFFFF);
    // The short form doubles each digit, so #f00 is FF0000, which is 0xFF with red in the lowest
    // byte.
    EXPECT_EQ(named.page.colours[TextColour], 0xFF);
    EXPECT_EQ(named.page.colours[Link], 0xFF0000);
    // A colour given by name is marked as not hexadecimal. The writing cases below expect such a
    // name to survive as long as its colour is unchanged.
    EXPECT_FALSE(named.colourHex[Background]);
}

// Before and after OK, for the cases of the dialog's writer.
TEST(PagePropsText, WritingThePage)
{
    // Each row is one press of OK: the page is read, the values are changed, and the whole result
    // is compared, so damage anywhere else in the page fails the row too.
    struct Case {
        const char *name, *before;
        // Works on the values just read, as the user's edits would. An empty body stands for OK
        // with nothing touched, which still rewrites hexadecimal colours in the fixed form.
        std::function<void(Page &)> change;
        // Colours are written without # and with red first again, so a stored 0xFF becomes FF0000.
        // Where a BODY exists, missing colours are added in the fixed order; a page without one
        // gets none. New head entries go directly behind the head tag, so the last one inserted
        // stands first: author, description, title and keywords are inserted in that order and
        // read keywords, title, description, author.
        const char *after;
    } cases[] = {
        {"nothing changed: the colours are written in OK's form, onload keeps its place",
         "<BODY bgcolor=\"#ffffff\" onload=\"init()\">", [](Page &) {},
         "<BODY onload=\"init()\" BGCOLOR=FFFFFF TEXT=000000 LINK=0000FF VLINK=800080 ALINK=FF0000>"},
        {"a picture and a text colour: the picture's name stays whole",
         "<body background=\"texture.jpg\" text=\"#000000\">", [](Page &p) { p.colours[TextColour] = 0xFF; },
         "<body background=\"texture.jpg\" BGCOLOR=FFFFFF TEXT=FF0000 LINK=0000FF VLINK=800080 ALINK=FF0000>"},
        {"margins unchecked: all four disappear with their values",
         "<body topmargin=10 leftmargin=\"10\" marginwidth=10 marginheight=10>", [](Page &p) { p.margins = false; },
         "<body BGCOLOR=FFFFFF TEXT=000000 LINK=0000FF VLINK=800080 ALINK=FF0000>"},
        {"margins checked, one box emptied: that one goes; width and height before top and left",
         "<body>", [](Page &p) { p.margins = true; p.margin = {"5", "6", "", "8"}; },
         "<body BGCOLOR=FFFFFF TEXT=000000 LINK=0000FF VLINK=800080 ALINK=FF0000 marginheight=8 topmargin=5 leftmargin=6>"},
        {"margins of a page rewritten: the later of each pair is the Top and the Left box",
         "<body topmargin=1 leftmargin=1 marginwidth=1 marginheight=1>", [](Page &p) { p.margin = {"1", "20", "1", "1"}; },
         "<body BGCOLOR=FFFFFF TEXT=000000 LINK=0000FF VLINK=800080 ALINK=FF0000 marginwidth=1 marginheight=1 topmargin=1 leftmargin=20>"},
        {"picture unchecked: background goes with its quotes",
         "<body background=\"back.gif\" bgcolor=FFFFFF text=000000 link=0000FF vlink=800080 alink=FF0000>",
         [](Page &p) { p.backgroundPicture = false; },
         "<body BGCOLOR=FFFFFF TEXT=000000 LINK=0000FF VLINK=800080 ALINK=FF0000>"},
        {"picture checked with an empty name", "<body>", [](Page &p) { p.backgroundPicture = true; },
         "<body BACKGROUND=\"\" BGCOLOR=FFFFFF TEXT=000000 LINK=0000FF VLINK=800080 ALINK=FF0000>"},
        {"an unquoted picture replaced by a quoted one, a quote in its name escaped",
         "<body background=back.gif>", [](Page &p) { p.backgroundFile = "a\"b.gif"; },
         "<body background=\"a&quot;b.gif\" BGCOLOR=FFFFFF TEXT=000000 LINK=0000FF VLINK=800080 ALINK=FF0000>"},
        {"mixed-case BODY is changed, in its own spelling; only the first BODY",
         "<Body bgcolor=\"#ffffff\">Hello</Body><body>", [](Page &p) { p.colours[Background] = 0xFF; },
         "<Body BGCOLOR=FF0000 TEXT=000000 LINK=0000FF VLINK=800080 ALINK=FF0000>Hello</Body><body>"},
        {"a colour name kept as written while its colour is not changed",
         "<body bgcolor=white text=#000000 link=#0000FF vlink=#800080 alink=#FF0000>", [](Page &) {},
         "<body bgcolor=white TEXT=000000 LINK=0000FF VLINK=800080 ALINK=FF0000>"},
        {"a colour name replaced once the user picks a colour", "<body bgcolor=white>",
         [](Page &p) { p.colours[Background] = 0xFF00; },
         "<body BGCOLOR=00FF00 TEXT=000000 LINK=0000FF VLINK=800080 ALINK=FF0000>"},
        {"an empty author box leaves the author tag", "<head><meta name=\"author\" content=\"Ann\"></head>",
         [](Page &p) { p.author.clear(); }, "<head><meta name=\"author\" content=\"Ann\"></head>"},
        {"existing META tags: only the content changes, the tag keeps its spelling and attributes",
         "<HEAD>\n<META name=\"description\" content=\"Old\" lang=\"en\">\n<META content=\"Ann\" NAME=\"AUTHOR\">\n</HEAD>",
         [](Page &p) { p.description = "New"; p.author = "Bob"; },
         "<HEAD>\n<META name=\"description\" content=\"New\" lang=\"en\">\n<META content=\"Bob\" NAME=\"AUTHOR\">\n</HEAD>"},
        {"two META tags with the same content and a new author: only the author changes",
         "<head><meta name=\"author\" content=\"\"><meta name=\"description\" content=\"\"></head>",
         [](Page &p) { p.author = "Editorial Staff"; },
         "<head><meta name=\"author\" content=\"Editorial Staff\"><meta name=\"description\" content=\"\"></head>"},
        {"a quote, an ampersand and a tag in the description are escaped",
         "<head>\n</head>", [](Page &p) { p.description = "Say \"hi\" & <b>"; },
         "<head>\n<meta name=\"description\" content=\"Say &quot;hi&quot; &amp; &lt;b>\"/>\n\n</head>"},
        {"keywords on a page without them go after the head tag",
         "<HEAD>\n<TITLE>T</TITLE>\n</HEAD>", [](Page &p) { p.keywords = {"alpha", "beta"}; },
         "<HEAD>\n<meta name=\"Keywords\" content=\"alpha,beta\"/>\n\n<TITLE>T</TITLE>\n</HEAD>"},
        {"an emptied keyword list leaves the tag",
         "<head><meta name=\"keywords\" content=\"a\"></head>", [](Page &p) { p.keywords.clear(); },
         "<head><meta name=\"keywords\" content=\"a\"></head>"},
        {"a title on a page without one; the head is found whatever its case, only the first",
         "<Head>\n</Head><HEAD></HEAD>", [](Page &p) { p.title = "My Page"; },
         "<Head>\n<TITLE>My Page\n</TITLE>\n</Head><HEAD></HEAD>"},
        {"a title element spelled <Title> is changed; a < in the title cannot end it",
         "<head><Title>Old</Title></head>", [](Page &p) { p.title = "a</Title><script>"; },
         "<head><Title>a&lt;/Title>&lt;script>\r\n</Title></head>"},
        {"head tag followed by text on its line: the inserted tag keeps a line of its own",
         "<head><title>T</title></head>", [](Page &p) { p.author = "A"; },
         "<head>\r\n<meta name=\"author\" content=\"A\"/>\r\n<title>T</title></head>"},
        {"insertions of one OK stand in the reverse order of the steps; an empty line after each META",
         "<head>\n</head>", [](Page &p) { p.author = "A"; p.description = "D"; p.title = "T"; p.keywords = {"k"}; },
         "<head>\n<meta name=\"Keywords\" content=\"k\"/>\n\n<title>T\n</title>\n<meta name=\"description\" content=\"D\"/>\n\n"
         "<meta name=\"author\" content=\"A\"/>\n\n</head>"},
        {"a title after a head tag with no line end behind it: none after </title> either",
         "<head></head>", [](Page &p) { p.title = "T"; }, "<head>\r\n<title>T\r\n</title></head>"},
        {"no head tag at all: nothing inserted", "<html><body>x</body></html>",
         [](Page &p) { p.title = "T"; p.author = "A"; },
         "<html><body BGCOLOR=FFFFFF TEXT=000000 LINK=0000FF VLINK=800080 ALINK=FF0000>x</body></html>"},
        {"a <header> is not the head and a comment's <body> is not the body",
         "<!-- <body> --><header></header><p>", [](Page &p) { p.title = "T"; },
         "<!-- <body> --><header></header><p>"},
        {"text right after the start tag stays after the new tag", "<body>Hello", [](Page &) {},
         "<body BGCOLOR=FFFFFF TEXT=000000 LINK=0000FF VLINK=800080 ALINK=FF0000>Hello"},
        {"line ends follow the page's own style", "<head>\r\n</head>", [](Page &p) { p.title = "T"; },
         "<head>\r\n<title>T\r\n</title>\r\n</head>"},
    };
    for (const Case &c : cases) {
        const QString before = QString::fromUtf8(c.before);
        const Reading r = Read(before);
        // The change is made on a copy. The writer receives both the reading and the new values,
        // and so can tell an untouched value from one the user has edited.
        Page values = r.page;
        c.change(values);
        // The reading must come from the very text that is written to, here the same string for
        // both.
        EXPECT_EQ(Write(before, r, values), QString::fromUtf8(c.after)) << c.name;
    }
}

// An OK in the source view leaves the dialog open; the next OK rewrites what the first wrote.
TEST(PagePropsText, ASecondWriteReplacesWhatTheFirstInserted)
{
    const QString page = "<html><head>\n</head><body>x</body></html>";
    const Reading r = Read(page);
    Page values = r.page;
    values.title = "T";
    values.description = "D";
    values.author = "A";
    values.keywords = {"k"};
    // The first write finds neither a title nor any META tag, so it inserts all four head entries.
    const QString once = Write(page, r, values);
    values.title = "T2";
    values.description = "D2";
    // The text is read again first, because the tags inserted by the first write are absent from
    // the old reading. With them found, the second write must replace and not insert.
    const QString twice = Write(once, Read(once), values);
    // Counting each tag shows duplicates that a search for the new text alone would miss.
    EXPECT_EQ(twice.count("<title>", Qt::CaseInsensitive), 1);
    EXPECT_EQ(twice.count("name=\"description\""), 1);
    EXPECT_EQ(twice.count("name=\"author\""), 1);
    EXPECT_EQ(twice.count("name=\"Keywords\""), 1);
    EXPECT_EQ(twice.count("<body"), 1);
    // The title keeps one line end before its closing tag. If each write added another, this exact
    // text would no longer be there.
    EXPECT_TRUE(twice.contains("<title>T2\n</title>"));
    EXPECT_TRUE(twice.contains("content=\"D2\""));
    EXPECT_EQ(Write(twice, Read(twice), values), twice) << "a third OK with nothing new changes nothing";
}

TEST(PagePropsText, ValuesRoundTripThroughThePage)
{
    const QString page = "<html><head></head><body></body></html>";
    const Reading r = Read(page);
    Page values = r.page;
    // These values contain the characters that have a meaning in the source: ampersand, angle
    // bracket and quote. Each must be escaped on writing and decoded on reading, exactly once each
    // way.
    values.title = "Fish & <Chips> \"now\"";
    values.description = "Line one \"quoted\" & more";
    values.author = "O'Brien <ob@example.org>";
    // The keywords may hold an ampersand or a quote but no comma, since a comma separates the
    // items in the tag.
    values.keywords = {"a&b", "c\"d"};
    // The first three colours read differently from either end, so a mistake in the byte order in
    // one direction shows: 0x123456 would return as 0x563412.
    values.colours = {0x123456, 0x654321, 0xABCDEF, 0x0F0F0F, 0xF0F0F0};
    values.backgroundPicture = true;
    values.backgroundFile = "pics/a b&c.gif";
    values.margins = true;
    // Four different numbers, so that two boxes exchanged on the way out or back cannot go
    // unnoticed.
    values.margin = {"1", "2", "3", "4"};
    // The second reading sees nothing but the written source, so every value compared below has
    // really passed through the page's text.
    const Reading back = Read(Write(page, r, values));
    EXPECT_EQ(back.page.title, values.title);
    EXPECT_EQ(back.page.description, values.description);
    EXPECT_EQ(back.page.author, values.author);
    EXPECT_EQ(back.page.keywords, values.keywords);
    EXPECT_EQ(back.page.colours, values.colours);
    EXPECT_EQ(back.page.backgroundFile, values.backgroundFile);
    EXPECT_EQ(back.page.margin, values.margin);
}
