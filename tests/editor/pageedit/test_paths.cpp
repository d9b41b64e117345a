// Links from a page to files, the link scans of the link dialogs, and the small text routines.
#include "PageEditFixture.h"

#include "documents/DocumentTabs.h"
#include "pageedit/clsHTMLTOOLS.h"
#include "pageedit/clsPAGEEDIT.h"

#include <QComboBox>
#include <QDir>
#include <QTextEdit>

namespace {

QStringList items(const QComboBox &box)
{
    QStringList out;
    for (int i = 0; i < box.count(); ++i)
        out << box.itemText(i);
    return out;
}

} // namespace

TEST(RelativePath, FromThePagePathToTheFile)
{
    // A real folder tree, though the link comes from the two paths alone.
    const QString root = testenv::freshDir("paths") + "/site";
    for (const char *f : {"index.html", "logo.gif", "img/big/logo.gif", "sub/page.html", "img/logo.gif",
                          "a/b/c/page.html", "a/x/y/pic.gif", "sub/a/b/c/d/e/f/g/x.gif", "Site/x.gif",
                          "a/b/c/d/e/f/x.gif", "a/b/c/d/e/f/g/x.gif"})
        ASSERT_TRUE(testenv::writeFile(root + "/" + f, "x"));
    struct Case {
        QString page, file, link;
    };
    const Case cases[] = {
        {root + "/index.html", root + "/logo.gif", "logo.gif"},
        {root + "/index.html", root + "/img/big/logo.gif", "img/big/logo.gif"},
        {root + "/sub/page.html", root + "/logo.gif", "../logo.gif"},
        {root + "/sub/page.html", root + "/img/logo.gif", "../img/logo.gif"},
        {root + "/a/b/c/page.html", root + "/a/x/y/pic.gif", "../../x/y/pic.gif"},
        // Outside the page's folder, six folders below the shared folder are the most a
        // relative link climbs down; deeper files get their full path. Below the page's own
        // folder any depth is relative.
        {root + "/sub/page.html", root + "/a/b/c/d/e/f/x.gif", "../a/b/c/d/e/f/x.gif"},
        {root + "/sub/page.html", root + "/a/b/c/d/e/f/g/x.gif", root + "/a/b/c/d/e/f/g/x.gif"},
        {root + "/a/page.html", root + "/sub/a/b/c/d/e/f/g/x.gif", root + "/sub/a/b/c/d/e/f/g/x.gif"},
        {root + "/sub/page.html", root + "/sub/a/b/c/d/e/f/g/x.gif", "a/b/c/d/e/f/g/x.gif"},
        {root + "/sub/a/b/c/d/e/f/g/page.html", root + "/logo.gif", "../../../../../../../../logo.gif"},
        // A file that does not exist (yet) links as one that does.
        {root + "/sub/page.html", root + "/img/missing.gif", "../img/missing.gif"},
        // Folders differing only in case are different folders.
        {root + "/sub/page.html", root.chopped(4) + "Site/x.gif", "../../Site/x.gif"},
        // The page itself, and a page not yet saved.
        {root + "/index.html", root + "/index.html", "index.html"},
        {"HTML Document 1", root + "/logo.gif", root + "/logo.gif"},
        // Anything that is no absolute path stays as it is.
        {root + "/index.html", "img/a.gif", "img/a.gif"},
        {root + "/index.html", "http://example.org/a.gif", "http://example.org/a.gif"},
        {root + "/index.html", "\"quoted.html\" target=_top", "\"quoted.html\" target=_top"},
        {root + "/index.html", "img\\a.gif", "img/a.gif"},
        {root + "/index.html", "logo.gif", "logo.gif"},
        {root + "/index.html", "", ""},
        // Steps in the paths themselves.
        {root + "/sub/./page.html", root + "/img/../logo.gif", "../logo.gif"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(clsPAGEEDIT::HTMLFilePathLocator(c.page, c.file), c.link) << c.page.toStdString() << " -> "
                                                                            << c.file.toStdString();
}

TEST(LinkScan, TargetsInEveryQuotingAndCase)
{
    const QString html = "<A href=\"a%20b.html\">1</A><a HREF='single.html'>2</a><a Href=bare.html>3</a>"
                         "<a href = \"spaced.html\">4</a><a data-href=\"no.html\">5</a><a href=\"x&amp;y.html\">6</a>"
                         "<link href=\"\" rel=stylesheet>";
    EXPECT_EQ(clsPAGEEDIT::LinkTargets(html),
              QStringList({"a b.html", "single.html", "bare.html", "spaced.html", "x&amp;y.html"}));
    // A quote that does not close within 800 characters ends the scan.
    const QString open = "<a href=\"first.html\">x</a><a href=\"" + QString(900, 'x') + "\">";
    EXPECT_EQ(clsPAGEEDIT::LinkTargets(open), QStringList({"first.html"}));
}

TEST(LinkScan, ValuesAsThePageWritesThem)
{
    EXPECT_EQ(clsHTMLTOOLS::HrefValues("<A HREF=\"p.html\" target=\"_blank\">x</A><a href=q.html >y</a>"),
              QStringList({"\"p.html\" target=\"_blank\"", "q.html"}));
    EXPECT_TRUE(clsHTMLTOOLS::HrefValues("<p>no links</p>").isEmpty());
    const QString far = QString(900, ' ') + "<a href=\"a.html\">x</a><a href=\"" + QString(900, 'y') + "\">";
    EXPECT_EQ(clsHTMLTOOLS::HrefValues(far), QStringList({"\"a.html\""}));
}

TEST(TextRoutines, TextFindAndStoredFolderNames)
{
    EXPECT_EQ(clsPAGEEDIT::TextFind("<TITLE>Home</TITLE>", "<title>"), "Home");
    EXPECT_EQ(clsPAGEEDIT::TextFind("<title>Home", "<title>"), "");
    EXPECT_EQ(clsPAGEEDIT::TextFind("<p>x</p>", "<title>"), "");
    const QString root = testenv::freshDir("propercase");
    ASSERT_TRUE(QDir().mkpath(root + "/Web/Pages"));
    ASSERT_TRUE(testenv::writeFile(root + "/Web/file.txt", "x"));
    EXPECT_EQ(clsPAGEEDIT::TextConvertPropercase(root + "/Web/Pages/"), root + "/Web/Pages");
    EXPECT_EQ(clsPAGEEDIT::TextConvertPropercase(root + "/Web/file.txt"), "");
    EXPECT_EQ(clsPAGEEDIT::TextConvertPropercase(root + "/Missing"), "");
    EXPECT_EQ(clsPAGEEDIT::TextConvertPropercase("/"), "/");
}

class LinkListTest : public PageEditTest
{
};

TEST_F(LinkListTest, LinksComeFromTheUnsavedPageAndOpenFilesRelativeToIt)
{
    const QString root = testenv::freshDir("linklists");
    ASSERT_TRUE(testenv::writeFile(root + "/page.html", "<a href=\"saved.html\">old</a>"));
    FakeText *notes = open<FakeText>(root + "/docs/notes.txt");
    notes->setWindowTitle(root + "/docs/notes.txt");
    FakePage *page = open<FakePage>(root + "/page.html");
    // The tabs the link list walks.
    for (const QString &key : {root + "/docs/notes.txt", root + "/page.html", QString("HTML Document 2")})
        DocumentTabs::Add(main->tabDOCUMENTS, key, key);
    page->dhtmlEDITOR->html = "<A href=\"unsaved.html\">new</A><a href='" + root + "/img/a.gif'>p</a>";

    QComboBox links;
    QTextEdit store;
    links.addItem("stale");
    svc::clsPAGEEDIT->HTMLDocumentFindLinks(&store, &links, root + "/page.html", true);
    EXPECT_EQ(items(links), QStringList({"img/a.gif", "unsaved.html"}));
    EXPECT_TRUE(store.toPlainText().contains("unsaved.html"));

    // As the page writes them, an absolute path made relative.
    page->dhtmlEDITOR->html = "<a href=\"p.html\" target=_top>x</a><IMG><a href=" + root + "/img/b.gif>y</a>";
    svc::clsHTMLTOOLS->WebFilePathURL(nullptr, &links, root + "/page.html", true);
    EXPECT_EQ(items(links), QStringList({"img/b.gif", "\"p.html\" target=_top"}));

    // Open documents with a file, relative to the active page; an untitled one has no link.
    QComboBox files;
    svc::clsPAGEEDIT->ComboUpdateActiveFiles(&files);
    EXPECT_EQ(items(files), QStringList({"page.html", "docs/notes.txt"}));
    EXPECT_EQ(files.currentIndex(), 0);
}
