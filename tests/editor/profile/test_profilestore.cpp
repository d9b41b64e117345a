// The shared profile store and the profile folder: where the profile is read from, that reading
// a profile that is not there begins it empty, and that a profile file is the user's alone.
#include "ProfileFixture.h"

#include "common/FileTraps.h"

#include "pageedit/clsPAGEEDIT.h"
#include "platform/registry/Registry.h"

#include <QFileInfo>
#include <sys/stat.h>

namespace {
// Masking with 0777 leaves the permission bits alone, so the file type never disturbs a
// comparison. A failed stat gives mode_t(-1), which no masked mode can equal, so a missing file
// fails a check against 0600.
mode_t modeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 0777) : mode_t(-1);
}
} // namespace

// Each row stores a folder setting, asks ProfileLocation for the folder, then looks at the setting
// again and at the profile the store reads. An accepted folder is returned with a closing slash,
// yet its setting stays exactly as stored. A folder that is turned down is replaced by the program
// folder in both the answer and the setting.
TEST_F(ProfileTest, TheProfileFolderFollowsWhereAProfileOfTheUsersOwnLies)
{
    const QString mine = testenv::freshDir("mine");
    writeProfile(mine + "/My Profile.prb", {{0, "Mine"}});
    const QString shared = testenv::freshDir("shared");
    writeProfile(shared + "/My Profile.prb", {{0, "Planted"}});
    // The mode is widened after the profile is in place, so this folder differs from the accepted
    // one in its permissions and not in lacking a profile.
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0777), 0);
    const QString empty = testenv::freshDir("empty");

    struct Case {
        const char *name;
        QString stored;
        QString folder;      // what ProfileLocation gives
        QString storedAfter; // the setting afterwards
    };
    const Case cases[] = {
        {"first start", QString(), defaultFolder(), defaultFolder()},
        {"a folder with a profile, without a slash", mine, mine + "/", mine},
        {"a folder with a profile, with a slash", mine + "/", mine + "/", mine + "/"},
        {"a folder whose profile is gone", empty, defaultFolder(), defaultFolder()},
        {"a folder others may write to", shared, defaultFolder(), defaultFolder()},
        {"a relative folder", "work/mine", defaultFolder(), defaultFolder()},
        {"an old Windows folder", "C:\\Program Files\\Pelorin HTML\\", defaultFolder(), defaultFolder()},
    };
    for (const Case &c : cases) {
        setStoredFolder(c.stored);
        EXPECT_EQ(svc::clsPAGEEDIT->ProfileLocation(), c.folder) << c.name;
        EXPECT_EQ(storedFolder(), c.storedAfter) << c.name;
        ProfileStore::Shared().Release();
        // Details from the row before must not answer for this one, hence the Release just above.
        // "Planted" would show that the profile in the folder open to others had been read.
        EXPECT_EQ(ProfileStore::Shared().Detail(0), c.folder == mine + "/" ? "Mine" : "") << c.name;
    }
    // Reading the program folder's profile began it there, empty; the folders given up on got
    // nothing.
    EXPECT_EQ(testenv::readFile(defaultFile()), QByteArray());
    EXPECT_EQ(modeOf(defaultFile()), mode_t(0600));
    EXPECT_FALSE(QFileInfo::exists(empty + "/My Profile.prb"));
}

// When the program folder already holds a profile, ProfileLocation answers with that folder
// without recording it. The setting is therefore checked to be absent both before and after the
// call; without the first check the second would not show that the call left it alone.
TEST_F(ProfileTest, FirstStartWithAProfileInTheProgramFolderWritesNoSetting)
{
    writeProfile(defaultFile(), {{0, "Here"}});
    platform::Registry::instance().deleteValue(platform::Registry::HKEY_CURRENT_USER, subKey(), "Profile Location");
    ASSERT_EQ(storedFolder(), "<none>");
    EXPECT_EQ(svc::clsPAGEEDIT->ProfileLocation(), defaultFolder());
    EXPECT_EQ(storedFolder(), "<none>");
    EXPECT_EQ(ProfileStore::Shared().Detail(0), "Here");
}

TEST_F(ProfileTest, ReadingAProfileThatIsNotThereBeginsItEmpty)
{
    const QString dir = testenv::freshDir("reading");
    ProfileStore &store = ProfileStore::Shared();
    // Load on a missing path creates the file and makes it the store's current path. The mode and
    // the emptiness of the new file are checked further down, together with the one Overlay
    // creates.
    store.Load(dir + "/My Profile.prb");
    EXPECT_EQ(store.FilePath(), dir + "/My Profile.prb");
    store.SetDetail(0, "Typed");
    // Overlay also creates a missing file and moves the current path to it, but the typed detail
    // survives because there is nothing in the file to replace it.
    EXPECT_TRUE(store.Overlay(dir + "/other.prb"));
    EXPECT_EQ(store.Details()[0], "Typed") << "an empty file holds no record";
    EXPECT_EQ(store.FilePath(), dir + "/other.prb");
    // With no parent folder nothing can be created. A failed Overlay must leave the current path
    // at other.prb, which is checked after the next failure too.
    EXPECT_FALSE(store.Overlay(dir + "/no folder/My Profile.prb"));
    // The link's target is never made. If the store created a file through the link, nowhere.prb
    // would turn up in the listing below.
    ASSERT_TRUE(QFile::link(dir + "/nowhere.prb", dir + "/link.prb"));
    EXPECT_FALSE(store.Overlay(dir + "/link.prb")) << "a dangling link is not written through";
    EXPECT_EQ(store.FilePath(), dir + "/other.prb");
    // Qt lists a broken symbolic link only when QDir::System is given, so without that flag
    // link.prb would be missing here. The sort makes the order independent of the directory;
    // capitals come before small letters, which puts "My Profile.prb" first.
    QStringList made = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    made.sort();
    EXPECT_EQ(made, QStringList({"My Profile.prb", "link.prb", "other.prb"}));
    for (const char *name : {"/My Profile.prb", "/other.prb"}) {
        EXPECT_EQ(testenv::readFile(dir + name), QByteArray()) << name;
        EXPECT_EQ(modeOf(dir + name), mode_t(0600)) << name;
    }

    // A file read over the details leaves those it has no record for.
    writeProfile(dir + "/a.prb", {{0, "Ada"}, {24, "http://a.example"}});
    // The file has a single quoted record, which covers detail 0 alone: "Ada" gives way to
    // "Byron", while detail 24 keeps the address that came from a.prb.
    ASSERT_TRUE(testenv::writeFile(dir + "/b.prb", "\"Byron\"\r\n"));
    store.Load(dir + "/a.prb");
    EXPECT_TRUE(store.Overlay(dir + "/b.prb"));
    EXPECT_EQ(store.Details()[0], "Byron");
    EXPECT_EQ(store.Details()[24], "http://a.example");
    EXPECT_EQ(store.FilePath(), dir + "/b.prb");
}

TEST_F(ProfileTest, AWrittenProfileIsTheUsersAloneAndAFailedWriteKeepsTheOldFile)
{
    const QString dir = testenv::freshDir("writing");
    const QString path = dir + "/My Profile.prb";
    ProfileStore &store = ProfileStore::Shared();
    store.Hold();
    store.Load(path);
    store.SetDetail(0, "Lovelace");
    ASSERT_TRUE(store.Save(path));
    EXPECT_EQ(modeOf(path), mode_t(0600));

    // An old file that others could read becomes the user's alone at the next save.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    store.SetDetail(1, "Ada");
    ASSERT_TRUE(store.Save(path));
    EXPECT_EQ(modeOf(path), mode_t(0600));
    // The saved bytes are parsed again instead of asking the store, so the check covers what
    // reached the disk. A record the file lacks is an empty optional, which value_or turns into a
    // plain mismatch.
    EXPECT_EQ(ProfileFile::Read(testenv::readFile(path))[1].value_or(""), "Ada");

    QString why;
    // The folder "gone" does not exist, so Save must return false and give a reason through the
    // optional second argument.
    EXPECT_FALSE(store.Save(dir + "/gone/My Profile.prb", &why));
    EXPECT_FALSE(why.isEmpty());
    // Here a regular file stands where the path needs a folder. This call passes no pointer for
    // the reason, so Save has to cope without one.
    ASSERT_TRUE(testenv::writeFile(dir + "/a file", "x"));
    EXPECT_FALSE(store.Save(dir + "/a file/My Profile.prb"));
    EXPECT_EQ(ProfileFile::Read(testenv::readFile(path))[0].value_or(""), "Lovelace");
}

TEST_F(ProfileTest, ReadersSeeTheWindowsEditsAndTheFileWhenItChanges)
{
    writeProfile(defaultFile(), {{3, "Engineer"}});
    ProfileStore &store = ProfileStore::Shared();
    EXPECT_EQ(store.Detail(3), "Engineer");

    // Another instance writes the file: the next reader reads it again.
    writeProfile(defaultFile(), {{3, "Analyst"}, {4, "07700 900000"}});
    // The modification time is pushed five seconds ahead so that the second write differs from the
    // first even when both fall within one step of the file system's clock. QFile can set a file
    // time only while the file is open.
    QFile f(defaultFile());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    f.close();
    EXPECT_EQ(store.Detail(3), "Analyst");

    // While the window holds the store its edits are the details; letting go drops them.
    store.Hold();
    store.SetDetail(3, "Typed, not saved");
    EXPECT_EQ(store.Detail(3), "Typed, not saved");
    // The detail goes back to "Analyst", the text now in the file, and not to the "Engineer" that
    // was read first.
    store.Release();
    EXPECT_EQ(store.Detail(3), "Analyst");
}

// One folder is taken through several modes. With 0755 others can read but not write, so it does
// not count as shared; with 0777 it does.
TEST_F(ProfileTest, ASharedFolderIsOneOthersMayWriteTo)
{
    const QString own = testenv::freshDir("own");
    EXPECT_FALSE(ProfileStore::FolderShared(own));
    ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0755), 0);
    EXPECT_FALSE(ProfileStore::FolderShared(own));
    ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0777), 0);
    EXPECT_TRUE(ProfileStore::FolderShared(own));
    // The leading 1 is the sticky bit. It limits who may remove or rename entries, but others can
    // still create files in the folder.
    ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 01777), 0);
    EXPECT_TRUE(ProfileStore::FolderShared(own)) << "a sticky folder such as /tmp is still shared";
    // A missing folder is reported as not shared, so a false answer does not mean that the folder
    // exists.
    EXPECT_FALSE(ProfileStore::FolderShared(own + "/missing"));
}

// A profile is a few lines: a file far larger, a FIFO or a device is not read, and the details
// stay as they were.
TEST_F(ProfileTest, OnlyAProfileSizedFileIsRead)
{
    const QString dir = testenv::freshDir("profile-special");
    ProfileStore &store = ProfileStore::Shared();
    // A known detail and path are loaded first, so that a refused file which still changed either
    // of them would show.
    writeProfile(dir + "/mine.prb", {{0, "Ada"}});
    store.Load(dir + "/mine.prb");
    ASSERT_EQ(store.Details()[0], "Ada");
    ASSERT_TRUE(testenv::writeFile(dir + "/commas.prb", QByteArray(50 * 1024 * 1024, ',')));
    // Opening a FIFO for reading normally waits until a writer appears, and /dev/zero never comes
    // to an end. A store that simply opened and read them would hang the test instead of failing
    // it.
    testenv::Fifo fifo(dir + "/pipe.prb");
    ASSERT_TRUE(fifo.ok());
    for (const QString &path : {dir + "/commas.prb", fifo.path(), QString("/dev/zero")}) {
        EXPECT_FALSE(store.Overlay(path)) << path.toStdString();
        EXPECT_EQ(store.Details()[0], "Ada");
        EXPECT_EQ(store.FilePath(), dir + "/mine.prb");
    }
}
