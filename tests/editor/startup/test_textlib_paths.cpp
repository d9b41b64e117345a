/*
 * Pins down the version texts, path routines and file operations by exact results. The string and
 * path routines run through tables of cases, while the file routines go through a clsFILEFOLDR
 * made in each test and, where files are needed, work in a folder taken from testenv::freshDir.
 * Failing operations are observed through svc::clsSTATUS, which one test points at a MessageLog of
 * its own and sets back to null on leaving.
 */
#include "startup/clsFILEFOLDR.h"
#include "startup/modASSCHK.h"
#include "startup/modTEXTLIB.h"
#include "common/FileTraps.h"
#include "common/TestEnv.h"
#include "startup/Services.h"
#include "status/MessageCatalogue.h"
#include "MessageLog.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

TEST(TextTable, VersionTextsAndSettingsRoot)
{
    // Minor and patch are padded to three digits and joined with no second point, so 1, 2, 6 gives
    // 1.002006, which still reads as one decimal number. The label alone sets a point between
    // them.
    EXPECT_EQ(modTEXTLIB::VersionText(1, 2, 6), "1.002006");
    EXPECT_EQ(modTEXTLIB::VersionLabelText(1, 2, 6), "Version: 1.002.006");
    EXPECT_EQ(modTEXTLIB::VersionText(10, 15, 123), "10.015123");
    EXPECT_EQ(modTEXTLIB::VersionLabelText(10, 15, 123), "Version: 10.015.123");
    modTEXTLIB::TextLibraryLoad();
    EXPECT_EQ(modTEXTLIB::strREGROOT, "SOFTWARE\\ZAV Software Dev.\\Pelorin HTML\\");
    // The parts are joined with nothing in between, so each must bring its own backslash.
    EXPECT_EQ(modTEXTLIB::strREGROOT + modTEXTLIB::strREGPREFERENCES + modTEXTLIB::strREGDETAILS,
              "SOFTWARE\\ZAV Software Dev.\\Pelorin HTML\\frmPREFRNCE\\Details");
    EXPECT_TRUE(modTEXTLIB::strTEMPLATESFOLDER.endsWith("/ZAV Software Dev./Pelorin HTML/Templates"));
    // The brackets matter: + binds tighter than <<, and without them the sum 256 would be shifted.
    // As written the value is 128 + 8388608 = 8388736.
    EXPECT_EQ(modTEXTLIB::lngVISITEDLINKCOLOR, 128 + (128 << 16));
}

TEST(PathRoutines, StringFindLast)
{
    // Positions count from 1 and 0 means not found. The search runs backwards from start, or from
    // the end when start is -1; compare 0 heeds case and 1 ignores it.
    struct Case { const char *text, *find; long start, compare, expect; };
    // The backslashes of C:\a\b\c stand at 3, 5 and 7, so a search from the end gives 7 and one
    // from 4 gives 3. A start of 0 or past the end finds nothing. An empty search text gives back
    // the start 2, but 0 for a start of -1.
    const Case cases[] = {
        {"\\file", "\\", -1, 0, 1},     {".htaccess", ".", -1, 0, 1}, {"name", ".", -1, 0, 0},
        {"C:\\a\\b\\c", "\\", -1, 0, 7}, {"C:\\a\\b\\c", "\\", 4, 0, 3}, {"ab", "abc", -1, 0, 0},
        {"abc", "b", 0, 0, 0},          {"abc", "", -1, 0, 0},        {"abc", "", 2, 0, 2},
        {"abc", "c", 9, 0, 0},          {"aXbx", "x", -1, 1, 4},      {"aXb", "x", -1, 0, 0},
        {"aXb", "x", -1, 1, 2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(modASSCHK::StringFindLast(c.text, c.find, c.start, c.compare), c.expect)
            << c.text << " / " << c.find << " from " << c.start;
}

TEST(PathRoutines, StringSplitAndBackslash)
{
    struct Case { const char *text, *delim; QStringList expect; };
    // Empty pieces are kept, so two delimiters in a row give an empty piece between them, and an
    // empty text gives one empty piece. "aaa" cut at "aa" gives three pieces, the number that two
    // overlapping matches make.
    const Case cases[] = {
        {"two words", " ", {"two", "words"}}, {"two  words", " ", {"two", "", "words"}},
        {" ", " ", {"", ""}},                  {"single", " ", {"single"}},
        {"", " ", {""}},                       {"abc", "", {"abc"}},
        {"aaa", "aa", {"", "", "" }},           {"a,b,,c", ",", {"a", "b", "", "c"}},
    };
    for (const Case &c : cases) {
        // The list starts with an old entry, so a split that appended instead of replacing would
        // fail.
        QStringList pieces{"stale"};
        modASSCHK::StringSplit(c.text, pieces, c.delim);
        EXPECT_EQ(pieces, c.expect) << '"' << c.text << '"';
    }
    EXPECT_EQ(modASSCHK::PathAddBackslash("/home/web"), "/home/web/");
    EXPECT_EQ(modASSCHK::PathAddBackslash("/"), "/");
    // An empty path becomes the root here, whereas FileSlashCheck leaves it empty; the two cannot
    // be swapped.
    EXPECT_EQ(modASSCHK::PathAddBackslash(""), "/");
    EXPECT_FALSE(modASSCHK::InDevelopmentEnvironment());
    EXPECT_EQ(modASSCHK::PathShortName("/no/such/path"), "");
}

TEST(FileRoutines, TakingPathsApart)
{
    clsFILEFOLDR f;
    const QString dir = testenv::freshDir("paths");
    // The only point is in the folder's name, so a routine that looks for the last point in the
    // whole path would cut in the wrong place.
    const QString noExt = dir + "/my.site/page";
    ASSERT_TRUE(testenv::writeFile(noExt, "x"));
    ASSERT_TRUE(testenv::writeFile(dir + "/Web/page.html", "x"));

    struct Ext { QString in, out; };
    // A point counts only after the last separator, slash or backslash, and the result is in upper
    // case. A name that begins with its only point is all extension.
    for (const Ext &c : {Ext{"page.html", "HTML"}, Ext{"/web/Page.HtM", "HTM"}, Ext{"README", ""},
                         Ext{"/srv/my.site/page", ""}, Ext{"C:\\my.site\\page", ""}, Ext{"", ""},
                         Ext{"archive.tar.gz", "GZ"}, Ext{".htaccess", "HTACCESS"}, Ext{"dir.x/", ""}})
        EXPECT_EQ(f.FileExtension(c.in), c.out) << c.in.toStdString();

    // With true the name is cut off whether or not the file exists. With false that happens only
    // for the file that is really there; the missing one comes back as its whole path.
    EXPECT_EQ(f.FileNameFromPath("/no/Web/index.html", true), "index.html");
    EXPECT_EQ(f.FileNameFromPath("/no/Web/index.html", false), "/no/Web/index.html");
    EXPECT_EQ(f.FileNameFromPath("dir/sub/page.html", true), "page.html");
    EXPECT_EQ(f.FileNameFromPath("C:\\Web\\index.html", true), "index.html");
    EXPECT_EQ(f.FileNameFromPath(dir + "/Web/page.html", false), "page.html");
    EXPECT_EQ(f.FileNameFromPath("/web/", true), "");

    EXPECT_EQ(f.FolderPathFromFilename("/srv/Web/index.html"), "/srv/Web/");
    EXPECT_EQ(f.FolderPathFromFilename("/srv/Web/"), "/srv/Web/");
    EXPECT_EQ(f.FolderPathFromFilename("index.html"), "");
    // Folder and file share a name, so removing the name wherever it occurs would damage the
    // folder part.
    EXPECT_EQ(f.FolderPathFromFilename("/index/index"), "/index/");
    EXPECT_EQ(f.FolderPathFromFilename("C:\\Web\\index.html"), "C:\\Web\\");

    EXPECT_EQ(f.FileSlashCheck(""), "");
    EXPECT_EQ(f.FileSlashCheck("abc"), "abc/");
    EXPECT_EQ(f.FileSlashCheck("/srv/Web"), "/srv/Web/");
    EXPECT_EQ(f.FileSlashCheck("/srv/Web/"), "/srv/Web/");
    EXPECT_EQ(f.FileSlashCheck("/"), "/");

    // The folder part stays and only the extension goes. A bare name without a point gives an
    // empty text.
    EXPECT_EQ(f.FileNameFromPathNOExtension("/srv/Web/page.html"), "/srv/Web/page");
    EXPECT_EQ(f.FileNameFromPathNOExtension("page"), "");
    EXPECT_EQ(f.FileNameFromPathNOExtension(noExt), noExt);
}

TEST(FileRoutines, ExistenceFoldersAndFileOperations)
{
    clsFILEFOLDR f;
    const QString dir = testenv::freshDir("files");
    const QString a = dir + "/a.txt";
    ASSERT_TRUE(testenv::writeFile(a, "alpha"));
    EXPECT_TRUE(f.FileExists(a));
    EXPECT_FALSE(f.FileExists(dir)) << "a folder is no file";
    EXPECT_FALSE(f.FileExists(""));
    EXPECT_TRUE(f.FolderExists(dir));
    EXPECT_FALSE(f.FolderExists(a));

    f.FolderCreate(dir + "/missing/child");
    EXPECT_FALSE(f.FolderExists(dir + "/missing/child")) << "the parent must exist";
    f.FolderCreate(dir + "/sub");
    EXPECT_TRUE(f.FolderExists(dir + "/sub"));

    f.FileRename(a, dir + "/b.txt");
    EXPECT_FALSE(f.FileExists(a));
    EXPECT_TRUE(f.FileExists(dir + "/b.txt"));
    ASSERT_TRUE(testenv::writeFile(dir + "/c.txt", "gamma"));
    // Both files exist beforehand with different contents, so reading "alpha" afterwards tells a
    // refused rename from an overwrite.
    f.FileRename(dir + "/c.txt", dir + "/b.txt");
    EXPECT_EQ(testenv::readFile(dir + "/b.txt"), "alpha") << "a rename never overwrites";
    f.FileMove(dir + "/b.txt", dir + "/sub");
    EXPECT_EQ(testenv::readFile(dir + "/sub/b.txt"), "alpha");
    f.FileDelete(dir + "/sub/b.txt");
    EXPECT_FALSE(f.FileExists(dir + "/sub/b.txt"));
    EXPECT_TRUE(QFileInfo::exists(testenv::home() + "/.local/share/Trash/files/b.txt")) << "deleted files go to the trash";
}

// A delete, move or rename that fails says so with the catalogue's message, the file and the
// system's reason, and changes nothing; one that works says nothing.
TEST(FileRoutines, AFailedDeleteMoveOrRenameTellsTheUserWhy)
{
    clsFILEFOLDR f;
    MessageLog status;
    svc::clsSTATUS = &status;
    // Declared after status, so it runs first on leaving and the global pointer never outlives the
    // local log.
    const auto restore = qScopeGuard([] { svc::clsSTATUS = nullptr; });
    const QString dir = testenv::freshDir("failing");
    const QString a = dir + "/a.txt", b = dir + "/b.txt", locked = dir + "/locked", kept = locked + "/kept.txt";
    ASSERT_TRUE(testenv::writeFile(a, "alpha"));
    ASSERT_TRUE(testenv::writeFile(b, "beta"));
    ASSERT_TRUE(testenv::writeFile(kept, "kept"));
    const QString missing = QString::fromLocal8Bit(std::strerror(ENOENT));
    const QString taken = QString::fromLocal8Bit(std::strerror(EEXIST));
    using namespace MessageCatalogue;
    const struct {
        const char *what;
        std::function<void()> run;
        long message;
        QString file, reason; // reason "": whatever the system says, not empty
    } cases[] = {
        {"delete a missing file", [&] { f.FileDelete(dir + "/gone.txt"); }, FileDeleteFailedMessage, dir + "/gone.txt", missing},
        {"rename onto a name that is taken", [&] { f.FileRename(a, b); }, FileRenameFailedMessage, a, taken},
        {"rename a missing file", [&] { f.FileRename(dir + "/gone.txt", dir + "/new.txt"); }, FileRenameFailedMessage, dir + "/gone.txt", missing},
        {"move onto a file that is there", [&] { f.FileMove(a, b); }, FileMoveFailedMessage, a, taken},
        {"move a missing file", [&] { f.FileMove(dir + "/gone.txt", locked); }, FileMoveFailedMessage, dir + "/gone.txt", missing},
        {"move into a read-only folder", [&] { f.FileMove(a, locked); }, FileMoveFailedMessage, a, {}},
        {"delete from a read-only folder", [&] { f.FileDelete(kept); }, FileDeleteFailedMessage, kept, {}},
        {"rename in a read-only folder", [&] { f.FileRename(kept, locked + "/new.txt"); }, FileRenameFailedMessage, kept, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        status.messages.clear();
        testenv::ReadOnlyFolder ro(locked);
        // The words "read-only" in a row's text decide whether it is skipped where the folder
        // cannot be locked, so rewording a row changes what runs.
        if (!ro.ok() && QString(c.what).contains("read-only"))
            continue;
        c.run();
        ASSERT_EQ(status.messages.size(), 1u);
        EXPECT_EQ(status.messages[0].number, c.message);
        EXPECT_EQ(status.messages[0].detail, c.file);
        if (c.reason.isEmpty())
            EXPECT_FALSE(status.messages[0].reason.isEmpty());
        else
            EXPECT_EQ(status.messages[0].reason, c.reason);
        // The rows share these three files, so a change left by one failure would spoil the rows
        // after it.
        EXPECT_EQ(testenv::readFile(a), "alpha");
        EXPECT_EQ(testenv::readFile(b), "beta");
        EXPECT_EQ(testenv::readFile(kept), "kept");
    }
    // Catches stray files too, such as a new.txt left by a rename that should have failed.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList({"a.txt", "b.txt"}));
    EXPECT_EQ(QDir(locked).entryList(QDir::Files), QStringList{"kept.txt"});

    // What works says nothing.
    status.messages.clear();
    f.FileRename(a, dir + "/c.txt");
    // Needs the folder writable again, which is why it stands after the loop, where the last
    // round's ReadOnlyFolder is gone.
    f.FileMove(dir + "/c.txt", locked);
    f.FileDelete(locked + "/c.txt");
    EXPECT_TRUE(status.messages.empty());
    EXPECT_FALSE(QFileInfo::exists(locked + "/c.txt"));
}

TEST(FileRoutines, TemporaryNamesAreWellFormedAndFree)
{
    clsFILEFOLDR f;
    const QString dir = testenv::freshDir("temp");
    QSet<QString> seen;
    for (int i = 0; i < 300; ++i) {
        const QString n = f.FileNameCreateTemp("HTML", dir);
        // T, six characters and ".html" make 12. The bmp name below is also 12 long, so its
        // shorter extension leaves seven characters after the T.
        ASSERT_EQ(n.size(), 12);
        EXPECT_TRUE(n.startsWith('T'));
        EXPECT_TRUE(n.endsWith(".html"));
        EXPECT_FALSE(n.contains(' '));
        EXPECT_FALSE(n.mid(1, 6).contains('4'));
        EXPECT_FALSE(QFileInfo::exists(dir + "/" + n));
        EXPECT_FALSE(seen.contains(n));
        seen.insert(n);
        ASSERT_TRUE(testenv::writeFile(dir + "/" + n, "")); // taken from now on
    }
    const QString bmp = f.FileNameCreateTemp("bmp", dir);
    EXPECT_EQ(bmp.size(), 12);
    EXPECT_TRUE(bmp.endsWith(".bmp"));

    // The temporary-files folder: created only when Templates exists, its path given either way.
    const QString t = f.TempInternetFolderLocation();
    EXPECT_TRUE(t.endsWith("/Templates/Temporary Files"));
}
