// Open Link: where a link of the page leads, on POSIX paths, and what the context items do.
#include "MainWindowFixture.h"
#include "common/DesktopRecorder.h"
#include "common/TestEnv.h"

#include "documents/clsDOCUMENTS.h"
#include "mainwindow/OpenLink.h"
#include "mainwindow/frmSTORE.h"
#include "startup/clsLIBRARY.h"
#include "status/MessageCatalogue.h"

#include <QFile>
#include <QTabBar>

using OpenLink::Action;

namespace {

// A small site on disk that both tests share: a page in "pages" to start from, targets beside,
// below and above it, and "x.html" outside the site's root folder.
struct Site {
    QString base, site, doc;
    Site()
    {
        base = testenv::freshDir("openlink");
        site = base + "/site";
        doc = site + "/pages/doc.html";
        for (const QString &f : {doc, site + "/images/a.html", site + "/pages/sub/page.html", site + "/root.html",
                                 site + "/pages/my page.html", base + "/x.html", site + "/launch.desktop",
                                 site + "/tool"})
            testenv::writeFile(f, "<html></html>");
        // The execute permission alone makes this file a program, since its content is the same as
        // that of the pages. The desktop entry gets no such permission and has to be recognised by
        // its name.
        QFile::setPermissions(site + "/tool", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

} // namespace

TEST(OpenLinkResolve, LinksOfAPageOnPosixPaths)
{
    const Site s;
    struct Row {
        // The text as the page holds it: the target, then optionally a label and a frame name
        // after bars. With "|Label|" the target is empty and there is nothing to open.
        QString link;
        QString document; // "" untitled
        QString root;     // "" none set
        Action action;
        // The absolute file for a link that could be worked out, even when it is missing or a
        // program. Without a folder or site root the link itself stands here, and for mail the
        // address without its scheme.
        QString path;
    } rows[] = {
        {"../images/a.html", s.doc, "", Action::OpenDocument, s.site + "/images/a.html"},
        {"sub/page.html", s.doc, "", Action::OpenDocument, s.site + "/pages/sub/page.html"},
        // "../" counts where it stands, not as a climb from the document's folder.
        {"sub/../sub/page.html", s.doc, "", Action::OpenDocument, s.site + "/pages/sub/page.html"},
        {"a/../../root.html", s.doc, "", Action::OpenDocument, s.site + "/root.html"},
        {"../../x.html", s.doc, "", Action::OpenDocument, s.base + "/x.html"},
        {"./sub/page.html", s.doc, "", Action::OpenDocument, s.site + "/pages/sub/page.html"},
        // From the site's root folder, or not at all.
        {"/root.html", s.doc, s.site, Action::OpenDocument, s.site + "/root.html"},
        {"/pages/sub/page.html", s.doc, s.site + "/", Action::OpenDocument, s.site + "/pages/sub/page.html"},
        {"/../root.html", s.doc, s.site, Action::OpenDocument, s.site + "/root.html"},
        {"/root.html", s.doc, "", Action::NoSiteRoot, "/root.html"},
        // The page's own parts of a link.
        {"sub/page.html#top", s.doc, "", Action::OpenDocument, s.site + "/pages/sub/page.html"},
        {"sub/page.html?x=1", s.doc, "", Action::OpenDocument, s.site + "/pages/sub/page.html"},
        {"my%20page.html", s.doc, "", Action::OpenDocument, s.site + "/pages/my page.html"},
        {"\"sub/page.html\"|Label|_blank", s.doc, "", Action::OpenDocument, s.site + "/pages/sub/page.html"},
        {"file://" + s.site + "/root.html", "", "", Action::OpenDocument, s.site + "/root.html"},
        // Programs and desktop entries never run.
        {"../tool", s.doc, "", Action::Program, s.site + "/tool"},
        {"../launch.desktop", s.doc, "", Action::Program, s.site + "/launch.desktop"},
        {"file://" + s.site + "/tool", "", "", Action::Program, s.site + "/tool"},
        // No such file, a folder, no folder to start from.
        {"missing.html", s.doc, "", Action::Missing, s.site + "/pages/missing.html"},
        {"sub", s.doc, "", Action::Missing, s.site + "/pages/sub"},
        {"../../../../../../../../../../x.html", s.doc, "", Action::Missing, "/x.html"},
        {"sub/page.html", "", "", Action::NoFolder, "sub/page.html"},
        // Links with a scheme go to the desktop, mail to the mail program.
        {"http://example.org/a.html", s.doc, "", Action::Web, "http://example.org/a.html"},
        {"MAILTO:someone@example.org", s.doc, "", Action::Mail, "someone@example.org"},
        {"javascript:alert(1)", s.doc, "", Action::Web, "javascript:alert(1)"},
        {"", s.doc, "", Action::Nothing, ""},
        {"|Label|", s.doc, "", Action::Nothing, ""},
    };
    // For "../images/a.html" the start is the document's folder "pages"; one step up gives the
    // site, and the file is "images/a.html" in it. In "a/../../root.html" the folder "a" does not
    // exist, so the steps are worked out on the text. Climbing past the top stops at "/".
    for (const Row &r : rows) {
        const OpenLink::Target t = OpenLink::Resolve(r.link, r.document, r.root);
        // Compared as numbers so that a failure prints readable values.
        EXPECT_EQ(int(t.action), int(r.action)) << r.link.toStdString();
        EXPECT_EQ(t.path, r.path) << r.link.toStdString();
    }
    // Of the addresses for the desktop, only the allow-list's schemes go there.
    EXPECT_TRUE(clsLIBRARY::LinkAllowed(clsLIBRARY::LinkTarget("http://", "http://example.org/a.html")));
    // Resolve() reports this link as one for the desktop, in the rows above, so it is this list
    // that keeps it from being opened.
    EXPECT_FALSE(clsLIBRARY::LinkAllowed(clsLIBRARY::LinkTarget("http://", "javascript:alert(1)")));
    // A file address is refused here although Resolve() accepts one: a page named that way opens
    // in the editor, not through the desktop.
    EXPECT_FALSE(clsLIBRARY::LinkAllowed(clsLIBRARY::LinkTarget("http://", "file:///usr/bin/xterm")));
}

TEST_F(MainWindowTest, OpenLinkOpensAFileOnceAndNeverRunsAProgram)
{
    const Site s;
    // Stands in for the status service, so messages are recorded instead of shown. It is a local
    // object, so the saved pointer must be back in place before the test ends.
    MessageLog recorder;
    clsSTATUS *saved = svc::clsSTATUS;
    svc::clsSTATUS = &recorder;
    DesktopRecorder desktop;
    svc::clsDOCUMENTS->DocumentOpenType(s.doc);
    frmSTORE *store = Form<frmSTORE>();

    // The menu items take their link from this global, so it is set before each trigger.
    strLINKTEXT = "sub/page.html|Page|";
    store->mnuHLINKLINKOPEN->trigger();
    // Taken once both documents are open; every later step must leave this count alone.
    const int tabs = main->tabDOCUMENTS->count();
    ASSERT_GE(main->DocumentWindows().size(), 2);
    EXPECT_EQ(main->ActiveForm()->property("Caption").toString(), s.site + "/pages/sub/page.html");
    // An open file comes to the front instead of opening twice, from every menu's item.
    strLINKTEXT = "../doc.html";
    // The active document is now "pages/sub/page.html", so "../doc.html" leads back to the first
    // one.
    store->mnuTABLEHLINKOPEN->trigger();
    EXPECT_EQ(main->ActiveForm()->property("Caption").toString(), s.doc);
    strLINKTEXT = "sub/page.html";
    store->mnuPICTUREHLINKOPEN->trigger();
    EXPECT_EQ(main->ActiveForm()->property("Caption").toString(), s.site + "/pages/sub/page.html");
    EXPECT_EQ(main->tabDOCUMENTS->count(), tabs);

    // Relative to "pages/sub", so it takes two steps up to reach the tool in the site's folder.
    strLINKTEXT = "../../tool|Run|";
    store->mnuHLINKLINKOPEN->trigger();
    // No root folder is set for this link, so it ends in a message and opens nothing.
    strLINKTEXT = "/root.html|Root|";
    store->mnuHLINKLINKOPEN->trigger();
    strLINKTEXT = "mailto:someone@example.org|Mail|";
    store->mnuHLINKLINKOPEN->trigger();
    EXPECT_EQ(main->tabDOCUMENTS->count(), tabs);
    // Two messages for three links: the mail link is handed to the desktop without one.
    ASSERT_EQ(recorder.messages.size(), 2u);
    EXPECT_EQ(recorder.messages[0].first, MessageCatalogue::LinkProgramMessage);
    EXPECT_EQ(recorder.messages[1].first, MessageCatalogue::LinkNoSiteRootMessage);
    EXPECT_EQ(desktop.opened, QList<QUrl>({QUrl("mailto:someone@example.org")}));

    strLINKTEXT.clear();
    // The real service returns before the documents are closed, so nothing that closing reports
    // goes to the local recorder.
    svc::clsSTATUS = saved;
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentCloseAll();
}
