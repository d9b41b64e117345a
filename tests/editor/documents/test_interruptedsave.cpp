#include "documents/DocumentText.h"
#include "documents/InterruptedSave.h"
#include "common/FileTraps.h"
#include "common/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace InterruptedSave;

namespace {

QByteArray lines(const char *what, int count)
{
    QByteArray b;
    for (int i = 0; i < count; ++i)
        b += QByteArray(what) + " line " + QByteArray::number(i) + "\r\n";
    return b;
}

unsigned modeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

QStringList copiesIn(const QString &folder)
{
    return QDir(folder).entryList({"*.copy", "*.record"}, QDir::Files | QDir::Hidden);
}

// A program that dies the moment its write passes a size, as a kill in the middle of the write
// would leave it: the file-size limit's signal, at its default, ends it there.
int crashedWriting(const QString &path, const QByteArray &bytes, qint64 limit)
{
    const pid_t child = ::fork();
    if (child == 0) {
        struct rlimit none {0, 0}, size {rlim_t(limit), rlim_t(limit)};
        ::setrlimit(RLIMIT_CORE, &none);
        ::setrlimit(RLIMIT_FSIZE, &size);
        std::signal(SIGXFSZ, SIG_DFL);
        DocumentText::WriteFileAtomic(path, bytes);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

} // namespace

// A kill in the middle of a write over a file in a folder that takes no new file: the file is
// torn, and its whole old content waits in the user's cache folder, the user's alone; putting
// it back gives the old file byte for byte and keeps what the file held.
TEST(InterruptedSave, ACrashWhileTheFileIsWrittenOverLeavesAWholeCopyOfItsOldContent)
{
    const QString dir = testenv::freshDir("crash");
    const QString file = dir + "/page.html";
    const QByteArray old = lines("old", 4000), fresh = lines("the new and longer", 12000);
    ASSERT_TRUE(testenv::writeFile(file, old));
    QByteArray torn;
    {
        testenv::ClosedFolder closed(dir);
        if (!closed.ok())
            GTEST_SKIP() << "no way to close a folder to new files here";
        SCOPED_TRACE(closed.how().toStdString());
        ASSERT_LT(old.size(), 200 * 1024);
        ASSERT_EQ(crashedWriting(file, fresh, 200 * 1024), SIGXFSZ) << "the write was cut off part way";
        torn = testenv::readFile(file);
        ASSERT_NE(torn, old);
        ASSERT_NE(torn, fresh);
        EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{"page.html"});
    }
    const QList<Copy> left = Left(file);
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].file, QFileInfo(file).canonicalFilePath());
    EXPECT_EQ(left[0].size, old.size());
    EXPECT_EQ(testenv::readFile(left[0].copy), old);
    EXPECT_EQ(modeOf(left[0].copy), 0600u);
    EXPECT_EQ(modeOf(Folder()), 0700u);
    EXPECT_EQ(Left(file).size(), 1) << "looking does not take it away";

    QString kept, error;
    ASSERT_TRUE(Restore(left[0], &kept, &error)) << error.toStdString();
    EXPECT_EQ(testenv::readFile(file), old);
    EXPECT_EQ(testenv::readFile(kept), torn);
    EXPECT_EQ(QFileInfo(kept).path(), KeptFolder());
    EXPECT_EQ(modeOf(kept), 0600u);
    EXPECT_TRUE(Left(file).isEmpty());
    EXPECT_TRUE(copiesIn(Folder()).isEmpty());
}

// A new save never writes over a copy an earlier one left: each waits, oldest first, and one
// file's copies are not another's.
TEST(InterruptedSave, EachSaveThatBrokeOffKeepsACopyOfItsOwn)
{
    const QString dir = testenv::freshDir("two");
    const QString file = dir + "/two.txt", other = dir + "/other.txt";
    ASSERT_TRUE(testenv::writeFile(file, "x") && testenv::writeFile(other, "y"));
    for (const auto &[path, content] : {std::pair{file, QByteArray("first")}, {other, "elsewhere"}, {file, "second"}}) {
        Guard g;
        ASSERT_TRUE(g.Keep(path, content, nullptr));
    } // ended unreleased, as a crash leaves it
    const QList<Copy> left = Left(file);
    ASSERT_EQ(left.size(), 2);
    EXPECT_EQ(testenv::readFile(left[0].copy), "first");
    EXPECT_EQ(testenv::readFile(left[1].copy), "second");
    QString kept;
    ASSERT_TRUE(PutAside(left[0], &kept, nullptr));
    EXPECT_EQ(testenv::readFile(kept), "first");
    EXPECT_EQ(QFileInfo(kept).fileName().left(4), "two ");
    EXPECT_TRUE(kept.endsWith(".txt"));
    ASSERT_EQ(Left(file).size(), 1);
    EXPECT_EQ(testenv::readFile(Left(file)[0].copy), "second");
    ASSERT_EQ(Left(other).size(), 1);
    EXPECT_EQ(testenv::readFile(Left(other)[0].copy), "elsewhere");
    for (const QString &p : {file, other})
        for (const Copy &c : Left(p))
            PutAside(c, nullptr, nullptr);
}

// A copy is whole only with its record, written after it, and only of the size the record
// gives. One that a crash cut short is never offered; one without a record was made before its
// file was touched and goes. A copy a running save holds is not offered either.
TEST(InterruptedSave, ATornCopyIsNeverOfferedAsWhole)
{
    const QString dir = testenv::freshDir("torn");
    const QByteArray old = lines("old", 50);
    const struct {
        const char *name;
        std::function<void(const QString &copy, const QString &record)> tear;
        bool stays;
    } cases[] = {
        {"cut short", [](const QString &copy, const QString &) { QFile(copy).resize(100); }, true},
        {"no record", [](const QString &, const QString &record) { QFile::remove(record); }, false},
        {"record cut short", [](const QString &, const QString &record) {
             QFile f(record);
             f.resize(f.size() - 3);
         }, false},
        {"another file's record", [&](const QString &, const QString &record) {
             QByteArray r = testenv::readFile(record);
             r.replace("%2Ftorn%2F", "%2Ftore%2F");
             testenv::writeFile(record, r);
         }, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir + "/" + c.name + ".txt";
        ASSERT_TRUE(testenv::writeFile(file, old));
        {
            Guard g;
            ASSERT_TRUE(g.Keep(file, old, nullptr));
        }
        const QStringList made = copiesIn(Folder());
        ASSERT_EQ(made.size(), 2);
        const QString copy = Folder() + "/" + made.filter(".copy").first();
        c.tear(copy, Folder() + "/" + made.filter(".record").first());
        EXPECT_TRUE(Left(file).isEmpty());
        EXPECT_EQ(QFileInfo::exists(copy), c.stays);
        EXPECT_EQ(testenv::readFile(file), old);
        for (const QString &name : copiesIn(Folder()))
            QFile::remove(Folder() + "/" + name);
    }

    const QString file = dir + "/running.txt";
    ASSERT_TRUE(testenv::writeFile(file, old));
    Guard running;
    ASSERT_TRUE(running.Keep(file, old, nullptr));
    EXPECT_TRUE(Left(file).isEmpty());
    EXPECT_EQ(copiesIn(Folder()).size(), 2) << "a running save's copy is left alone";
    running.Release();
    EXPECT_TRUE(copiesIn(Folder()).isEmpty());
}

// With no room for the copy the file is not written over: the save fails in the system's words,
// naming the folder, and leaves the file and the folders as they were.
TEST(InterruptedSave, NoRoomForTheCopyLeavesTheFileUntouched)
{
    const QString dir = testenv::freshDir("noroom");
    const QString file = dir + "/big.txt";
    const QByteArray old = lines("old", 3000);
    ASSERT_TRUE(testenv::writeFile(file, old));
    QDir().mkpath(Folder());
    testenv::FullFolder full(Folder(), 16 * 1024);
    if (!full.ok())
        GTEST_SKIP() << "neither a small file system nor a file-size limit can be made here";
    testenv::ClosedFolder closed(dir);
    if (!closed.ok())
        GTEST_SKIP() << "no way to close a folder to new files here";
    SCOPED_TRACE((full.how() + " / " + closed.how()).toStdString());
    QString error;
    EXPECT_FALSE(DocumentText::WriteFileAtomic(file, "new", &error));
    EXPECT_TRUE(error.startsWith(full.reason())) << error.toStdString();
    EXPECT_TRUE(error.contains(Folder())) << error.toStdString();
    EXPECT_EQ(testenv::readFile(file), old);
    EXPECT_TRUE(copiesIn(Folder()).isEmpty());
}
