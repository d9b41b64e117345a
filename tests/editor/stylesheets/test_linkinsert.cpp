// The link insertion as a table over page texts, and its three commands on the active page.
#include "StyleSheetsFixture.h"

#include "stylesheets/StyleSheetLink.h"
#include "stylesheets/frmCSSMGR.h"

#include <QSignalSpy>

using StyleSheetLink::Change;
using StyleSheetLink::LinkInsert;

namespace {
const QString kTag = QStringLiteral("<link href=\"site.css\" rel=\"stylesheet\" type=\"text/css\"/>");
}

TEST(LinkInsert, PutsTheLinkInPlaceOfTheFirstStyleSheetOrAfterEachHeadTag)
{
    struct Case {
        const char *what;
        QString source;
        QString expected;
        Change change;
    };
    const QString tag = kTag;
    const Case cases[] = {
        // No style-sheet link: the tag on its own line right after each head tag written
        // "<HEAD>" or "<head>"; what followed the head tag now follows the link.
        {"upper case", "<HTML>\r\n<HEAD>\r\n<TITLE>t</TITLE>", "<HTML>\r\n<HEAD>\r\n" + tag + "\r\n<TITLE>t</TITLE>", Change::Added},
        {"lower case, LF lines", "<html>\n<head>\n</head>", "<html>\n<head>\n" + tag + "\n</head>", Change::Added},
        {"nothing behind the head tag", "<head></head>", "<head>\r\n" + tag + "</head>", Change::Added},
        {"both spellings: one after each", "<HEAD></HEAD><head></head>",
         "<HEAD>\r\n" + tag + "</HEAD><head>\r\n" + tag + "</head>", Change::Added},
        {"two heads: one after each", "<HEAD>\n</HEAD>\n<HEAD>\n</HEAD>",
         "<HEAD>\n" + tag + "\n</HEAD>\n<HEAD>\n" + tag + "\n</HEAD>", Change::Added},
        {"mixed case gets none", "<Head></Head>", "<Head></Head>", Change::NoHead},
        {"attributes get none", "<head lang=\"en\">\n<body>", "<head lang=\"en\">\n<body>", Change::NoHead},
        {"a head in a comment is none", "<!-- <head> --><head>", "<!-- <head> --><head>\r\n" + tag, Change::Added},
        {"a header is no head", "<body><header>x</header>", "<body><header>x</header>", Change::NoHead},
        {"no head", "<p>just text</p>", "<p>just text</p>", Change::NoHead},
        // The first style-sheet link, in any letter case and to any file, takes the new link's
        // place, up to its ">", and so does every identical copy of it; no second link is added.
        {"old style sheet in capitals",
         "<HEAD>\r\n<LINK HREF=\"old.css\" rel=\"stylesheet\">\r\n</HEAD>", "<HEAD>\r\n" + tag + "\r\n</HEAD>", Change::Replaced},
        {"identical copies too, other style sheets stay",
         "<head>\n<link href=\"a.css\" rel=\"stylesheet\">\n<link href=\"b.css\" rel=\"stylesheet\">\n"
         "<link href=\"a.css\" rel=\"stylesheet\">\n<LINK href=\"a.css\" rel=\"stylesheet\">",
         "<head>\n" + tag + "\n<link href=\"b.css\" rel=\"stylesheet\">\n" + tag + "\n<LINK href=\"a.css\" rel=\"stylesheet\">",
         Change::Replaced},
        {"a link to the same file", "<head><link href=\"site.css\" rel=\"stylesheet\"></head>", "<head>" + tag + "</head>",
         Change::Replaced},
        {"a \">\" in a quoted value is inside the tag", "<head><link href=\"a>b.css\" rel=\"stylesheet\" title='x'>",
         "<head>" + tag, Change::Replaced},
        {"an alternate style sheet is a style sheet", "<head><link href=\"b.css\" rel=\"alternate stylesheet\"></head>",
         "<head>" + tag + "</head>", Change::Replaced},
        {"rel before href is not recognised", "<head><link rel=\"stylesheet\" href=\"a.css\"></head>",
         "<head>\r\n" + tag + "<link rel=\"stylesheet\" href=\"a.css\"></head>", Change::Added},
        // A link that is no style sheet is never replaced: an icon, a feed.
        {"favicon kept, no style sheet", "<head>\n<link href=\"favicon.ico\" rel=\"icon\">\n</head>",
         "<head>\n" + tag + "\n<link href=\"favicon.ico\" rel=\"icon\">\n</head>", Change::Added},
        {"icon first, then the old style sheet",
         "<head>\n<link href=\"favicon.ico\" rel=\"icon\">\n<link href=\"alternate.xml\" rel=\"alternate\">\n"
         "<link href=\"old.css\" rel=\"stylesheet\">\n</head>",
         "<head>\n<link href=\"favicon.ico\" rel=\"icon\">\n<link href=\"alternate.xml\" rel=\"alternate\">\n" + tag + "\n</head>",
         Change::Replaced},
        {"links in scripts are text", "<head><script>'<link href=\"x.css\" rel=\"stylesheet\">'</script>",
         "<head>\r\n" + tag + "<script>'<link href=\"x.css\" rel=\"stylesheet\">'</script>", Change::Added},
        {"links in comments are text", "<head><!-- <link href=\"x.css\" rel=\"stylesheet\"> -->",
         "<head>\r\n" + tag + "<!-- <link href=\"x.css\" rel=\"stylesheet\"> -->", Change::Added},
    };
    for (const Case &c : cases) {
        const StyleSheetLink::Result r = LinkInsert(c.source, "site.css");
        EXPECT_EQ(r.text, c.expected) << c.what;
        EXPECT_EQ(int(r.change), int(c.change)) << c.what;
    }
}

TEST(LinkInsert, EscapesTheLocationAndKnowsItAgain)
{
    struct Case {
        const char *location, *href;
    };
    for (const Case &c : {Case{"css/site.css", "css/site.css"}, Case{"my \"best\".css", "my &quot;best&quot;.css"},
                          Case{"a&b.css", "a&amp;b.css"}, Case{"100% #1?.css", "100%25 %231%3F.css"},
                          Case{"/home/u/Styles/site.css", "/home/u/Styles/site.css"}}) {
        const QString tag = StyleSheetLink::LinkTag(c.location);
        EXPECT_EQ(tag, QStringLiteral("<link href=\"%1\" rel=\"stylesheet\" type=\"text/css\"/>").arg(c.href));
        // The page's link is found again, and replaced, not doubled.
        const StyleSheetLink::Result r = LinkInsert("<head>" + tag + "</head>", c.location);
        EXPECT_EQ(int(r.change), int(Change::Replaced)) << c.location;
        EXPECT_EQ(r.text, "<head>" + tag + "</head>");
    }
}

// --- The three commands --------------------------------------------------------------------

class LinkCommands : public StyleSheetsTest
{
};

TEST_F(LinkCommands, InsertStyleSheetAsksForTheFileAndLinksItIntoTheSource)
{
    // A text document gets message 15 and no dialog.
    FakeText *notes = open<FakeText>(dir + "/notes.txt");
    activate(notes);
    main->FCNCSSINSERT();
    EXPECT_EQ(status.numbers(), QList<long>({15}));

    const QString css = file("css/main.css");
    // The source box holds its lines with LF ends.
    CssPage *page = pageOpen("index.html", "<HTML>\n<HEAD>\n<TITLE>x</TITLE>\n</HEAD>", "S");
    activate(page);
    status.messages.clear();
    // Cancelled: nothing stored, nothing changed.
    settingSave(modTEXTLIB::strCMDOPENFOLDER, dir + "/");
    QString title;
    {
        ModalAnswerer cancel({answerFile(QString(), nullptr, &title)});
        main->FCNCSSINSERT();
        EXPECT_EQ(cancel.answered(), 1);
    }
    EXPECT_EQ(title, "Insert Cascade Style Sheet");
    EXPECT_EQ(page->srcTEXT->text(), "<HTML>\n<HEAD>\n<TITLE>x</TITLE>\n</HEAD>");
    EXPECT_FALSE(page->blnDOCUNSAVED);
    {
        ModalAnswerer choose({answerFile(css)});
        main->FCNCSSINSERT();
        EXPECT_EQ(choose.answered(), 1);
    }
    EXPECT_EQ(page->srcTEXT->text(), "<HTML>\n<HEAD>\n<link href=\"css/main.css\" rel=\"stylesheet\" type=\"text/css\"/>"
                                     "\n<TITLE>x</TITLE>\n</HEAD>");
    EXPECT_EQ(page->strLASTEDITED, "SOURCEEDIT");
    EXPECT_TRUE(page->blnDOCUNSAVED);
    EXPECT_EQ(globalSetting(modTEXTLIB::strCMDOPENFOLDER), dir + "/css/");
    // The source view stays on screen; the page editor is not reloaded.
    EXPECT_TRUE(page->windowCalls.isEmpty());
    EXPECT_TRUE(status.messages.isEmpty());
}

// A page with an icon and an old style sheet: Insert Style Sheet leaves the icon and the new
// sheet only. A head tag with attributes takes no link: the user is told, the page is kept.
TEST_F(LinkCommands, InsertStyleSheetReplacesTheOldSheetAndKeepsTheIcon)
{
    const QString css = file("new.css");
    CssPage *page = pageOpen("index.html",
                             "<html>\n<head>\n<link href=\"favicon.ico\" rel=\"icon\">\n"
                             "<link href=\"old.css\" rel=\"stylesheet\" type=\"text/css\">\n</head>\n</html>",
                             "S");
    activate(page);
    {
        ModalAnswerer choose({answerFile(css)});
        main->FCNCSSINSERT();
        EXPECT_EQ(choose.answered(), 1);
    }
    EXPECT_EQ(page->srcTEXT->text(), "<html>\n<head>\n<link href=\"favicon.ico\" rel=\"icon\">\n"
                                     "<link href=\"new.css\" rel=\"stylesheet\" type=\"text/css\"/>\n</head>\n</html>");
    EXPECT_TRUE(page->blnDOCUNSAVED);
    EXPECT_TRUE(status.messages.isEmpty());

    const QString withLang = "<html lang=\"en\">\n<head lang=\"en\">\n<title>x</title>\n</head>\n</html>";
    CssPage *other = pageOpen("other.html", withLang, "S");
    activate(other);
    {
        ModalAnswerer choose({answerFile(css)});
        main->FCNCSSINSERT();
        EXPECT_EQ(choose.answered(), 1);
    }
    EXPECT_EQ(other->srcTEXT->text(), withLang);
    EXPECT_FALSE(other->blnDOCUNSAVED);
    EXPECT_EQ(status.numbers(), QList<long>({85}));
}

TEST_F(LinkCommands, EachCallerRefreshesTheViewsItsOwnWay)
{
    const QString css = file("site.css");
    const QString pageText = "<HTML><HEAD><TITLE>x</TITLE></HEAD><BODY>b</BODY></HTML>";
    struct Case {
        StyleSheetLink::Caller caller;
        const char *view;
        const char *lastEdited;
        bool fromPageEditor; // the source was brought up to date first
        bool reloaded;       // the page editor was loaded from the new source
        bool viewSwitched;   // the page editor was switched to
    };
    const Case cases[] = {
        {StyleSheetLink::Caller::Editor, "P", "PAGEEDIT", true, true, false},
        {StyleSheetLink::Caller::Editor, "S", "SOURCEEDIT", false, false, false},
        {StyleSheetLink::Caller::MainWindow, "P", "PAGEEDIT", true, true, false},
        // The manager takes the page editor's text whenever it is the newer one, and ends
        // with the page editor on screen, through the view's own switch.
        {StyleSheetLink::Caller::Manager, "S", "PAGEEDIT", true, false, true},
        {StyleSheetLink::Caller::Manager, "S", "SOURCEEDIT", false, false, true},
        {StyleSheetLink::Caller::Manager, "P", "PAGEEDIT", true, true, false},
    };
    int n = 0;
    for (const Case &c : cases) {
        CssPage *page = pageOpen(QStringLiteral("page%1.html").arg(++n), "<HTML><HEAD></HEAD></HTML>", c.view);
        page->strLASTEDITED = c.lastEdited;
        page->dhtmlEDITOR->html = pageText;
        activate(page);
        QSignalSpy switched(main->Item("mnuVIEWPAGEEDITOR"), &QAction::triggered);
        ASSERT_TRUE(StyleSheetLink::Apply(c.caller, css));
        const QString source = page->srcTEXT->text();
        EXPECT_EQ(source.contains("<TITLE>"), c.fromPageEditor) << n << " " << source.toStdString();
        EXPECT_TRUE(source.contains("<link href=\"site.css\" rel=\"stylesheet\" type=\"text/css\"/>")) << n;
        EXPECT_EQ(page->windowCalls.contains("ClickPageEdit"), c.reloaded) << n;
        EXPECT_EQ(switched.count(), c.viewSwitched ? 1 : 0) << n;
        EXPECT_EQ(page->strLASTEDITED, "SOURCEEDIT");
    }
}

TEST_F(LinkCommands, APageWithoutAHeadIsToldSoAndKeptAsItWas)
{
    const QString css = file("site.css");
    CssPage *page = pageOpen("index.html", "<p>a fragment</p>", "S");
    activate(page);
    EXPECT_FALSE(StyleSheetLink::Apply(StyleSheetLink::Caller::Editor, css));
    EXPECT_EQ(status.numbers(), QList<long>({85}));
    EXPECT_EQ(page->srcTEXT->text(), "<p>a fragment</p>");
    EXPECT_FALSE(page->blnDOCUNSAVED);
    // An untitled page links the full path.
    CssPage *untitled = open<CssPage>("HTML Document 3");
    untitled->srcTEXT->setText("<head></head>");
    untitled->strLASTEDITED = "SOURCEEDIT";
    activate(untitled);
    ASSERT_TRUE(StyleSheetLink::Apply(StyleSheetLink::Caller::Editor, css));
    EXPECT_EQ(untitled->srcTEXT->text(), "<head>\n" + StyleSheetLink::LinkTag(css) + "</head>");
}

// The main window's other source command: the selection wrapped in a pair of tags.
TEST_F(LinkCommands, WrappingTheSourceSelectionPutsTheTagsAroundItOrAtTheCaret)
{
    struct Case {
        int start, length;
        const char *expected;
    };
    for (const Case &c : {Case{4, 3, "<p>x<STRONG>abc</STRONG>y</p>"}, Case{4, 0, "<p>x<STRONG></STRONG>abcy</p>"}}) {
        CssPage *page = pageOpen(QStringLiteral("wrap%1.html").arg(c.length), "<p>xabcy</p>", "S");
        activate(page);
        page->srcTEXT->setSelStart(QString::number(c.start));
        page->srcTEXT->setSelLength(QString::number(c.length));
        EXPECT_TRUE(main->InsertHTMLTAGS("<STRONG>", "</STRONG>"));
        EXPECT_EQ(page->srcTEXT->text(), c.expected);
        EXPECT_TRUE(page->blnDOCUNSAVED) << "the source box's change marks the page";
    }
}
