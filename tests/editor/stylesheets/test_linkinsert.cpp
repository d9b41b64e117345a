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

TEST(LinkInsert, PutsOneLinkAfterTheHeadOrInPlaceOfTheLinkToTheSameFile)
{
    struct Case {
        const char *what;
        QString source;
        QString expected;
        Change change;
    };
    const QString tag = kTag;
    const Case cases[] = {
        // Head variants.
        {"upper case", "<HTML>\r\n<HEAD>\r\n<TITLE>t</TITLE>", "<HTML>\r\n<HEAD>\r\n" + tag + "\r\n<TITLE>t</TITLE>", Change::Added},
        {"lower case, LF lines", "<html>\n<head>\n</head>", "<html>\n<head>\n" + tag + "\n</head>", Change::Added},
        {"mixed case", "<Head></Head>", "<Head>\r\n" + tag + "</Head>", Change::Added},
        {"attributes", "<head lang=\"en\" data-x='a>b'>\n<body>", "<head lang=\"en\" data-x='a>b'>\n" + tag + "\n<body>",
         Change::Added},
        {"two heads: the first", "<HEAD></HEAD><HEAD></HEAD>", "<HEAD>\r\n" + tag + "</HEAD><HEAD></HEAD>", Change::Added},
        {"a head in a comment is none", "<!-- <head> --><head>", "<!-- <head> --><head>\r\n" + tag, Change::Added},
        {"a header is no head", "<body><header>x</header>", "<body><header>x</header>", Change::NoHead},
        {"no head", "<p>just text</p>", "<p>just text</p>", Change::NoHead},
        // An existing style-sheet link to the same file, in any spelling, takes the new link's place.
        {"same file", "<HEAD>\r\n<LINK HREF=\"site.css\" REL=\"StyleSheet\">\r\n<link href=\"site.css\" rel=\"stylesheet\">",
         "<HEAD>\r\n" + tag + "\r\n<link href=\"site.css\" rel=\"stylesheet\">", Change::Replaced},
        {"rel before href", "<head><link rel=stylesheet href='site.css' media=\"all\"></head>", "<head>" + tag + "</head>",
         Change::Replaced},
        // Other links stay: an icon, a feed, another style sheet.
        {"favicon kept", "<head>\n<link href=\"favicon.ico\" rel=\"icon\">\n<link href=\"favicon.ico\" rel=\"icon\">",
         "<head>\n" + tag + "\n<link href=\"favicon.ico\" rel=\"icon\">\n<link href=\"favicon.ico\" rel=\"icon\">",
         Change::Added},
        // A new style sheet comes after those the head has, so that it has the last word.
        {"other style sheets kept", "<head>\n<link href=\"old.css\" rel=\"stylesheet\">\n<LINK REL=\"alternate stylesheet\" "
         "HREF=\"b.css\">\n<link rel=\"alternate\" href=\"site.css\">\n</head>\n<body><link href=\"c.css\" rel=\"stylesheet\">",
         "<head>\n<link href=\"old.css\" rel=\"stylesheet\">\n<LINK REL=\"alternate stylesheet\" HREF=\"b.css\">\n" + tag
             + "\n<link rel=\"alternate\" href=\"site.css\">\n</head>\n<body><link href=\"c.css\" rel=\"stylesheet\">",
         Change::Added},
        {"a style sheet of the body is not the head's", "<head><title>t</title><body><link href=\"c.css\" rel=\"stylesheet\">",
         "<head>\r\n" + tag + "<title>t</title><body><link href=\"c.css\" rel=\"stylesheet\">", Change::Added},
        // A charset declaration that opens the head stays first; one further down is passed by.
        {"meta charset first", "<head>\n<META charset=\"utf-8\">\n<title>t</title>",
         "<head>\n<META charset=\"utf-8\">\n" + tag + "\n<title>t</title>", Change::Added},
        {"http-equiv first", "<head><!-- c --><meta http-equiv='Content-Type' content=\"text/html; charset=utf-8\"/><title>",
         "<head><!-- c --><meta http-equiv='Content-Type' content=\"text/html; charset=utf-8\"/>\r\n" + tag + "<title>",
         Change::Added},
        {"charset, then a style sheet", "<head><meta charset=utf-8><link href=a.css rel=stylesheet></head>",
         "<head><meta charset=utf-8><link href=a.css rel=stylesheet>\r\n" + tag + "</head>", Change::Added},
        {"other meta first", "<head><meta name=\"author\" content=\"x\"><meta charset=\"utf-8\">",
         "<head>\r\n" + tag + "<meta name=\"author\" content=\"x\"><meta charset=\"utf-8\">", Change::Added},
        {"a meta of the body is not the head's", "<head></head><body><meta charset=utf-8>",
         "<head>\r\n" + tag + "</head><body><meta charset=utf-8>", Change::Added},
        {"links in scripts are text", "<head><script>'<link href=\"site.css\" rel=\"stylesheet\">'</script>",
         "<head>\r\n" + tag + "<script>'<link href=\"site.css\" rel=\"stylesheet\">'</script>", Change::Added},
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
        // The page's link to the same file is found again, and replaced, not doubled.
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
