// The index page and the frame page: the golden pages beside this file, the frame line's
// options, every template's nesting, escaping and the settings a page cannot be made from.
#include "common/TestEnv.h"
#include "framesets/FramesetLayout.h"
#include "framesets/FramesetPage.h"
#include "startup/modTEXTLIB.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace FramesetPage;

namespace {

// The file is read without text translation, so its CRLF line ends reach the comparison intact. A
// file that cannot be opened records a failure but does not stop the test; the empty text returned
// then fails the caller's comparison as well.
QString golden(const QString &name)
{
    QFile f(QStringLiteral(FRAMESET_GOLDEN_DIR "/") + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return QString::fromUtf8(f.readAll());
}

// The dialog's defaults, with the sizes its sample gives the template as it starts.
Frameset defaults(int number)
{
    // Tests that build their settings here get the text library loaded on the way; a test that
    // does not call defaults() has to load it itself, as the last two do.
    modTEXTLIB::TextLibraryLoad();
    using namespace FramesetLayout;
    // Setup places the template's bars and frames, and ResizeAll then derives the size texts from
    // that layout, so the order matters. All four frames are filled below, whatever number the
    // template uses.
    const Sample s = ResizeAll(number, Setup(number, Sample()));
    Frameset f;
    f.Template = number;
    f.Title = "New frameset";
    for (int k = 0; k < 4; ++k) {
        f.Frames[k].File = f.Frames[k].Name = QStringLiteral("Frame%1.html").arg(k + 1);
        f.Frames[k].Height = s.H[k];
        f.Frames[k].Width = s.W[k];
    }
    return f;
}

// A built page has no line end after its last line, so the last element is the closing HTML tag
// and not an empty string. Tests can therefore count lines from either end.
QStringList lines(const QString &page) { return page.split("\r\n"); }

} // namespace

// The file that Create writes is the page and one line end.
TEST(FramesetPage, GoldenIndexPages)
{
    Frameset one = defaults(1);
    one.Frames[0].Height = "70";
    one.Frames[1].Height = "30";
    one.Frames[1].Resize = true;
    EXPECT_EQ(FramesetHTMLBuild(one) + "\r\n", golden("template01.html"));

    // The dialog's Create test compares its written index with this same golden file, so a change
    // to template 8's defaults touches both tests.
    EXPECT_EQ(FramesetHTMLBuild(defaults(8)) + "\r\n", golden("template08.html"));

    Frameset ten = defaults(10);
    ten.Borders = false;
    ten.Frames[2].Scroll = false;
    EXPECT_EQ(FramesetHTMLBuild(ten) + "\r\n", golden("template10.html"));

    Frameset fourteen = defaults(14);
    fourteen.Title = "Tom & Jerry <home>";
    fourteen.Frames[0].Name = "Menu \"left\"";
    fourteen.Frames[2].File = "pages/a&b.html";
    fourteen.Frames[3].Resize = true;
    EXPECT_EQ(FramesetHTMLBuild(fourteen) + "\r\n", golden("template14.html"));
}

TEST(FramesetPage, EveryTemplateNestsItsFramesetsAndUsesItsFramesOnly)
{
    struct Shape {
        int number;
        const char *skeleton;  // S rows/cols line, G grid line, C closing line, digits frames
    };
    // Template 5 reads SS12C3: the outer frameset opens, a nested one opens, holds frames 1 and 2
    // and closes, then frame 3 follows. The outer closing line is not in the skeleton, because it
    // belongs to the fixed tail checked separately.
    const Shape shapes[] = {
        {1, "S12"}, {2, "S12"}, {3, "S123"}, {4, "S12"}, {5, "SS12C3"}, {6, "S1S23C"}, {7, "S1S23C4"},
        {8, "G1234"}, {9, "SS12C3"}, {10, "SSS12C3C4"}, {11, "S12"}, {12, "S123"}, {13, "SS12C3"}, {14, "SSS12C3C4"},
    };
    for (const Shape &shape : shapes) {
        SCOPED_TRACE(shape.number);
        Frameset f = defaults(shape.number);
        // One-digit names let the skeleton loop tell the frames apart by a single character.
        for (int k = 0; k < 4; ++k)
            f.Frames[k].Name = QString::number(k + 1);
        const QStringList page = lines(FramesetHTMLBuild(f));
        // Five head lines and seven tail lines are fixed. With fewer than twelve the two slices
        // would overlap and the count of middle lines would go negative.
        ASSERT_GE(page.size(), 12);
        EXPECT_EQ(page.mid(0, 5), QStringList({"<HTML>", "<HEAD>", "<TITLE>New frameset</TITLE>",
                                              "<meta name=\"generator\" content=\"Pelorin HTML\">", "</HEAD>"}));
        EXPECT_EQ(page.mid(page.size() - 7), QStringList({"<NOFRAMES>", "<BODY>", "<P>Your browser cannot view this page.</P>",
                                                         "</BODY>", "</NOFRAMES>", "</FRAMESET>", "</HTML>"}));
        QString skeleton;
        for (const QString &line : page.mid(5, page.size() - 12)) {
            // The text up to and including the opening quote is 13 characters long, so the
            // character at index 13 is the frame's digit. The grid ending is tested before the
            // general frameset opening, since a line matching both must count as G. An unknown
            // line becomes a question mark, so it spoils the match instead of vanishing.
            if (line.startsWith("<FRAME Name=\""))
                skeleton += line.mid(13, 1);
            else if (line == "</FRAMESET>")
                skeleton += 'C';
            else if (line.endsWith("%\" >"))
                skeleton += 'G';
            else if (line.startsWith("<FRAMESET "))
                skeleton += 'S';
            else
                skeleton += '?';
        }
        EXPECT_EQ(skeleton, QString::fromLatin1(shape.skeleton));
    }
}

TEST(FramesetPage, TheSizesOfEachTemplatesFramesets)
{
    struct Sizes {
        int number;
        QStringList framesets;
    };
    // Framesets are listed in page order, the outer one before the nested one. The percentages of
    // each line add up to 100, as in 9, 82 and 9 for template 7, and the direction that is not
    // split is given as 1*.
    const Sizes cases[] = {
        {4, {"<FRAMESET cols=\"25%,75%\" rows=\"1*\">"}},
        {5, {"<FRAMESET rows=\"89%,11%\" cols=\"1*\">", "<FRAMESET cols=\"25%,75%\" rows=\"1*\">"}},
        {6, {"<FRAMESET rows=\"9%,91%\" cols=\"1*\">", "<FRAMESET cols=\"25%,75%\" rows=\"1*\">"}},
        {7, {"<FRAMESET rows=\"9%,82%,9%\" cols=\"1*\">", "<FRAMESET cols=\"25%,75%\" rows=\"1*\">"}},
        {9, {"<FRAMESET cols=\"25%,75%\" rows=\"1*\">", "<FRAMESET rows=\"39%,61%\" cols=\"1*\">"}},
        {12, {"<FRAMESET rows=\"39%,46%,15%\" cols=\"1*\">"}},
        {13, {"<FRAMESET rows=\"39%,61%\" cols=\"1*\">", "<FRAMESET cols=\"25%,75%\" rows=\"1*\">"}},
    };
    for (const Sizes &c : cases) {
        QStringList framesets;
        for (const QString &line : lines(FramesetHTMLBuild(defaults(c.number))))
            if (line.startsWith("<FRAMESET "))
                framesets << line;
        EXPECT_EQ(framesets, c.framesets) << c.number;
    }
}

TEST(FramesetPage, FrameLineOptions)
{
    Frameset f = defaults(2);
    f.Frames[1].Scroll = false;
    f.Frames[1].Resize = true;
    const QStringList page = lines(FramesetHTMLBuild(f));
    // Five head lines and one frameset line come first, so frame 1 is at index 6. Resize off
    // writes noresize; Resize on writes nothing in its place, which leaves the two spaces expected
    // in frame 2's line.
    EXPECT_EQ(page[6], "<FRAME Name=\"Frame1.html\" scrolling=\"auto\" marginwidth=\"10\" marginheight=\"10\" "
                       "frameborder=\"yes\" noresize src=\"Frame1.html\">");
    EXPECT_EQ(page[7], "<FRAME Name=\"Frame2.html\" scrolling=\"no\" marginwidth=\"10\" marginheight=\"10\" "
                       "frameborder=\"yes\"  src=\"Frame2.html\">");
    // Settings of frames a template does not use never reach its page.
    f.Frames[2].Name = "third";
    f.Frames[3].File = "fourth.html";
    const QString text = FramesetHTMLBuild(f);
    EXPECT_FALSE(text.contains("third"));
    EXPECT_FALSE(text.contains("fourth"));
    EXPECT_TRUE(text.endsWith("</HTML>"));
    EXPECT_EQ(FramesetHTMLBuild(defaults(1)).count("<NOFRAMES>"), 1);
    Frameset none = defaults(1);
    // A template number of 0 gives an empty page, not a page without frames.
    none.Template = 0;
    EXPECT_EQ(FramesetHTMLBuild(none), "");
}

TEST(FramesetPage, NamesAndFilesAreEscaped)
{
    Frameset f = defaults(1);
    f.Title = "";
    // The ampersand must be escaped before the other characters or in a single pass; otherwise the
    // quote's own entity would come out as &amp;quot;.
    f.Frames[0].Name = "a\"b<c>&d";
    f.Frames[0].File = "x\"y.html";
    const QStringList page = lines(FramesetHTMLBuild(f));
    EXPECT_EQ(page[2], "<TITLE></TITLE>");
    EXPECT_TRUE(page[6].startsWith("<FRAME Name=\"a&quot;b&lt;c&gt;&amp;d\" scrolling")) << page[6].toStdString();
    EXPECT_TRUE(page[6].endsWith(" src=\"x&quot;y.html\">"));
}

TEST(FramesetPage, ProblemsThatStopThePage)
{
    struct Bad {
        int frame;
        const char *height, *width, *file;
        const char *problem;
    };
    // Each row overwrites all three settings of one frame, counted from 1, and spoils just one of
    // them, so the message must name that one. Sizes of 0 and 104 are refused while 100 passes,
    // and a leading space or plus sign is refused although a usual number conversion would accept
    // it. A file name of blanks counts as missing.
    const Bad cases[] = {
        {1, "7O", "100", "a.html", "Frame 1 height"},   // a letter O for a nought
        {2, "11", "", "a.html", "Frame 2 width"},
        {2, "-4", "100", "a.html", "Frame 2 height"},
        {1, "0", "100", "a.html", "Frame 1 height"},
        {1, "89", "104", "a.html", "Frame 1 width"},
        {1, " 89", "100", "a.html", "Frame 1 height"},
        {1, "+89", "100", "a.html", "Frame 1 height"},
        {2, "11", "100", "  ", "Frame 2 file name"},
    };
    for (const Bad &b : cases) {
        Frameset f = defaults(1);
        f.Frames[b.frame - 1].Height = b.height;
        f.Frames[b.frame - 1].Width = b.width;
        f.Frames[b.frame - 1].File = b.file;
        EXPECT_EQ(Problem(f), QString::fromLatin1(b.problem)) << b.height << " " << b.width;
    }
    // An empty text means that the page can be built, and every template must start in that state.
    for (int number = 1; number <= 14; ++number)
        EXPECT_EQ(Problem(defaults(number)), "") << number;
    // Frames the template does not use are not looked at.
    Frameset two = defaults(2);
    two.Frames[2].Height = "abc";
    two.Frames[3].File = "";
    EXPECT_EQ(Problem(two), "");
}

TEST(FramesetPage, FramePage)
{
    modTEXTLIB::TextLibraryLoad();
    // The page ends without a line end, like the index page. The one name given serves as both
    // title and body text, and is escaped in both places.
    EXPECT_EQ(FramePageBuild("Frame1.html"), "<HTML>\r\n<HEAD>\r\n<TITLE>Frame1.html</TITLE>\r\n"
                                             "<meta name=\"generator\" content=\"Pelorin HTML\">\r\n</HEAD>\r\n<BODY>\r\n"
                                             "Frame1.html\r\n</BODY>\r\n</HTML>");
    EXPECT_TRUE(FramePageBuild("Tom & <Jerry>").contains("<TITLE>Tom &amp; &lt;Jerry&gt;</TITLE>\r\n"));
    EXPECT_TRUE(FramePageBuild("Tom & <Jerry>").contains("<BODY>\r\nTom &amp; &lt;Jerry&gt;\r\n</BODY>"));
}

TEST(FramesetPage, WebAddresses)
{
    modTEXTLIB::TextLibraryLoad();
    for (const char *web : {"http://example.org/", "HTTPS://example.org/a.html", "ftp://host/x", "WWW.example.org/", "pages/www.x.html"})
        EXPECT_TRUE(IsWebAddress(web)) << web;
    // Only the frame's own file is looked at: a folder named like a site is still a folder.
    for (const char *local : {"Frame1.html", "/home/u/www.site.org/Frame1.html", "http.html"})
        EXPECT_FALSE(IsWebAddress(local)) << local;
}
