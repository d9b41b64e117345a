/*
 * Checks the list of recently opened files and the filters given to the file dialogs. The list
 * tests change a RecentFiles object, then compare its captions with what they expect and, in
 * several places, with the entries kept in the registry store. That store outlives the objects, so
 * the fixture empties it before each test, and a second object can play the part of a restarted
 * program. The filter test stands apart: it has clsDOCUMENTS set the filter of the main window's
 * dialog and reads it back as Qt filters.
 */
#include "documents/RecentFiles.h"
#include "startup/Services.h"
#include "startup/clsREGISTRY.h"
#include "startup/modTEXTLIB.h"

#include <QDir>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace {
struct Recent : ::testing::Test {
    void SetUp() override
    {
        modTEXTLIB::TextLibraryLoad();
        if (!svc::clsREGISTRY)
            svc::clsREGISTRY = new clsREGISTRY;
        // A temporary object is enough, because Clear empties the stored entries as well as the
        // object's own.
        RecentFiles().Clear();
    }
    static QString stored(int n)
    {
        // The fallback "?" tells a missing entry from one stored as empty, so a test that expects
        // "" needs an entry really written.
        return svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, RecentFiles::StoreKey(), "File " + QString::number(n), "?");
    }
};
} // namespace

TEST_F(Recent, KeepsEightMostRecentFirstWithoutDoublesAcrossARestart)
{
    {
        // No Save is called in this block: Add itself writes the store, which the second object
        // then loads.
        RecentFiles r;
        for (int i = 1; i <= 10; ++i)
            r.Add(QString("/web/page%1.html").arg(i));
        r.Add("/web/page5.html");  // already listed: moves up
        r.Add("/web/Page4.html");  // another file on Linux: file names keep their case
    }
    RecentFiles again; // a new run reads the store
    again.Load();
    // Ten additions leave page10 down to page3. Adding page5 again moves it to the top, and Page4
    // then pushes out page3, while page4 stays as the eighth. The number after & is the place in
    // the list, so it is rewritten at each move.
    const QStringList expect = {"&1 /web/Page4.html", "&2 /web/page5.html", "&3 /web/page10.html", "&4 /web/page9.html",
                                "&5 /web/page8.html", "&6 /web/page7.html", "&7 /web/page6.html", "&8 /web/page4.html"};
    EXPECT_EQ(again.captions().mid(0, 8), expect);
    for (int n = 0; n < 8; ++n) {
        EXPECT_EQ(stored(n), expect[n]);
        EXPECT_TRUE(again.visible(n));
    }
    EXPECT_FALSE(again.visible(8));
}

// An addition without a name finds its match at once: a list with entries stays as it was, an
// empty one gets an entry without a path, which stays hidden.
TEST_F(Recent, AnAdditionWithoutANameChangesNoEntry)
{
    RecentFiles r;
    r.Add("");
    EXPECT_EQ(r.captions()[0], "&1 ");
    EXPECT_EQ(stored(0), "&1 ");
    EXPECT_FALSE(r.visible(0));
    r.Clear();
    r.Add("/a.html");
    r.Add("/b.html");
    r.Add("");
    EXPECT_EQ(r.captions().mid(0, 3), (QStringList{"&1 /b.html", "&2 /a.html", ""}));
    EXPECT_EQ(stored(2), "");
}

TEST_F(Recent, PlaceholderRemovalAndHiddenEntries)
{
    RecentFiles r;
    // A caption without a number and path is only a placeholder: the first addition replaces it,
    // so the count is 1 and not 2.
    r.setCaption(0, "Empty");
    r.Add("/a.html");
    EXPECT_EQ(r.captions()[0], "&1 /a.html");
    EXPECT_EQ(r.count(), 1);
    r.Add("/b.html");
    r.Add("/c.html");
    // Places count from 0 and the list is c, b, a, so this removes b; a moves up and is renumbered
    // from &3 to &2.
    r.Remove(1);
    r.Save();
    EXPECT_EQ(r.captions().mid(0, 3), (QStringList{"&1 /c.html", "&2 /a.html", ""}));
    EXPECT_EQ(stored(2), "");
    r.MoveToTop(1);
    EXPECT_EQ(r.captions().mid(0, 2), (QStringList{"&1 /a.html", "&2 /c.html"}));
    r.setCaption(0, "&1 ");
    EXPECT_FALSE(r.visible(0)) << "an entry without a path stays hidden";
    r.Clear();
    EXPECT_EQ(r.count(), 0);
    EXPECT_EQ(stored(0), "");
}

#include "documents/clsDOCUMENTS.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "platform/commondialog/CommonDialog.h"
#include "startup/Forms.h"

TEST(DialogFilters, EntriesBecomeDialogFiltersInOrder)
{
    clsDOCUMENTS docs;
    docs.CMDialogFilterOpenDocument();
    const QStringList open = platform::CommonDialog::QtFilters(Form<mdiPRGMAIN>()->cdlDIALOG.Filter);
    // The size is asserted first because the lines below index into the list, where open[1] is the
    // dialog's entry 2.
    ASSERT_EQ(open.size(), 7);
    EXPECT_EQ(open[1], "HTML Documents (*.html *.htm)") << "entry 2 lists HTML pages only";
    EXPECT_EQ(open.last(), "All Files (*.*)");
    docs.CMDialogFilterSaveWebOnly();
    const QStringList save = platform::CommonDialog::QtFilters(Form<mdiPRGMAIN>()->cdlDIALOG.Filter);
    EXPECT_EQ(save, (QStringList{"HTML Documents (*.html)", "HTM Documents (*.htm)", "All Files (*.*)"}));
    docs.CMDialogFilterInsertFiles();
    const QStringList ins = platform::CommonDialog::QtFilters(Form<mdiPRGMAIN>()->cdlDIALOG.Filter);
    ASSERT_EQ(ins.size(), 10);
    EXPECT_EQ(ins[0], "All Documents and Pictures (*.bmp *.jpg *.png *.gif *.html *.htm *.txt)");
    EXPECT_EQ(ins[2], "All Pictures (*.bmp *.jpg *.png *.gif)");
    EXPECT_EQ(ins[9], "All Files (*.*)") << "the entry numbers the callers choose stay";
    docs.CMDialogFilterOpenPictures();
    EXPECT_EQ(platform::CommonDialog::QtFilters(Form<mdiPRGMAIN>()->cdlDIALOG.Filter),
              (QStringList{"All Pictures (*.bmp *.jpg *.png *.gif)", "JPG Pictures (*.jpg)", "PNG Pictures (*.png)",
                           "GIF Pictures (*.gif)", "BMP Pictures (*.bmp)", "All Files (*.*)"}));
    FormUnload<mdiPRGMAIN>();
}

// An entry kept relative (by an older run, or written by hand) is read as a full path: it names
// the file the program would open from the folder it runs in, and an open document's full path
// finds it.
TEST_F(Recent, AnEntryKeptRelativeIsReadAsAFullPath)
{
    const QString before = QDir::currentPath();
    // The working folder belongs to the whole process, so it is put back even when an ASSERT
    // leaves the test early.
    const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
    ASSERT_TRUE(QDir::setCurrent(QDir::rootPath() + "tmp"));
    const std::pair<const char *, const char *> rows[] = {
        {"&1 site/ten.txt", "&1 /tmp/site/ten.txt"},
        {"&2 ./a/../b.html", "&2 /tmp/b.html"},
        {"&3 /web//page.html", "&3 /web/page.html"},
        {"&4 /web/page.html", "&4 /web/page.html"},
        {"&5 ", "&5 "},
    };
    // Written straight to the store, past RecentFiles, so that Load meets entries in these forms.
    for (int n = 0; n < int(std::size(rows)); ++n)
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, RecentFiles::StoreKey(), "File " + QString::number(n), rows[n].first);
    RecentFiles r;
    r.Load();
    // Rows 3 and 4 both end as /web/page.html: Load cleans each path but merges no doubles. The
    // row without a path must not turn into the working folder.
    for (int n = 0; n < int(std::size(rows)); ++n)
        EXPECT_EQ(r.captions()[n].toStdString(), rows[n].second);
    r.Add("/tmp/site/ten.txt");
    EXPECT_EQ(r.captions()[0], "&1 /tmp/site/ten.txt");
    EXPECT_EQ(r.captions()[1], "&2 /tmp/b.html") << "the entry moved up, not doubled";
}
