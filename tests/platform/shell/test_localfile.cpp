// Reading a file the user named: regular files within the bound only, never a wait on a FIFO,
// never an endless read.
#include "platform/shell/LocalFile.h"

#include "common/FileTraps.h"
#include "common/TestEnv.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace platform::localfile;

TEST(LocalFile, OnlyARegularFileWithinTheBoundIsRead)
{
    const QString dir = testenv::freshDir("localfile");
    const QString page = dir + "/page.html";
    ASSERT_TRUE(testenv::writeFile(page, QByteArray("<p>x</p>\0tail", 13)));
    testenv::Fifo fifo(dir + "/pipe.html");
    ASSERT_TRUE(fifo.ok());
    const QString huge = dir + "/huge.html";
    ASSERT_TRUE(testenv::sparseFile(huge, kMaxBytes + 1));
    struct Row {
        const char *name;
        QString path;
        Refusal refusal;
        QString reason; // what the user is told; "" where any text will do
    } rows[] = {
        {"a page", page, Refusal::None, ""},
        {"a FIFO", fifo.path(), Refusal::NotRegular, "This is a device, a pipe or a socket, not a file."},
        {"an endless device", "/dev/zero", Refusal::NotRegular, "This is a device, a pipe or a socket, not a file."},
        {"a folder", dir, Refusal::NotRegular, "This is a folder, not a file."},
        {"a missing file", dir + "/gone.html", Refusal::Missing, "No such file or directory"},
        {"under a file", page + "/inside.html", Refusal::Missing, "Not a directory"},
        {"no name", "", Refusal::Missing, "No such file or directory"},
        {"past the bound", huge, Refusal::TooLarge, "The file is larger than 256 MB."},
    };
    for (const Row &r : rows) {
        QString reason;
        EXPECT_EQ(Check(r.path, &reason), r.refusal) << r.name;
        QByteArray bytes = "untouched";
        reason.clear();
        EXPECT_EQ(Read(r.path, &bytes, &reason), r.refusal == Refusal::None) << r.name;
        if (r.refusal == Refusal::None) {
            EXPECT_EQ(bytes, QByteArray("<p>x</p>\0tail", 13)) << "a NUL byte ends nothing";
            EXPECT_TRUE(reason.isEmpty());
        } else {
            EXPECT_EQ(bytes, QByteArray("untouched")) << r.name;
            EXPECT_EQ(reason, r.reason) << r.name;
        }
    }
}

TEST(LocalFile, AReadStopsAtTheBoundEvenWhenTheFileSaysItIsSmaller)
{
    const QString dir = testenv::freshDir("localfile-bound");
    const QString file = dir + "/ten.txt";
    ASSERT_TRUE(testenv::writeFile(file, "0123456789"));
    QByteArray bytes;
    EXPECT_TRUE(Read(file, &bytes, nullptr, 10));
    EXPECT_EQ(bytes, "0123456789");
    QString reason;
    EXPECT_FALSE(Read(file, &bytes, &reason, 9));
    EXPECT_EQ(reason, "The file is larger than 9 bytes.");
    // A file of the system that claims no size at all and holds more than the bound: the read
    // ends at the bound, not at the end of the file.
    bytes = "untouched";
    EXPECT_EQ(Check("/proc/self/maps", nullptr, 64), Refusal::None) << "its size reads as 0";
    EXPECT_FALSE(Read("/proc/self/maps", &bytes, &reason, 64));
    EXPECT_EQ(bytes, "untouched");
    EXPECT_EQ(reason, "The file is larger than 64 bytes.");
    EXPECT_TRUE(Read("/proc/self/maps", &bytes));
    EXPECT_GT(bytes.size(), 64);
}

// A big page is held as it was read: the buffer is the file's size, not rounded up to the next
// power of two (3 MB of bytes would take 4 MB).
TEST(LocalFile, ABigFileIsReadIntoABufferOfItsOwnSize)
{
    const QString file = testenv::freshDir("localfile-big") + "/big.html";
    const QByteArray content(3'000'000, 'x');
    ASSERT_TRUE(testenv::writeFile(file, content));
    QByteArray bytes;
    ASSERT_TRUE(Read(file, &bytes));
    EXPECT_EQ(bytes, content);
    EXPECT_LE(bytes.capacity(), content.size() + 1);
}

TEST(LocalFile, OpenHandsOverOnlyARegularFile)
{
    const QString dir = testenv::freshDir("localfile-open");
    const QString words = dir + "/words.dct";
    ASSERT_TRUE(testenv::writeFile(words, "one\r\ntwo\r\n"));
    testenv::Fifo fifo(dir + "/words-pipe.dct");
    ASSERT_TRUE(fifo.ok());
    QFile f;
    ASSERT_TRUE(Open(words, &f));
    EXPECT_EQ(f.readAll(), "one\r\ntwo\r\n");
    f.close();
    QFile g;
    QString reason;
    EXPECT_FALSE(Open(fifo.path(), &g, &reason));
    EXPECT_FALSE(g.isOpen());
    EXPECT_FALSE(Open("/dev/zero", &g));
    EXPECT_FALSE(Open(words, &g, &reason, 4)) << "past the bound";
    EXPECT_EQ(SizeText(kMaxBytes), "256 MB");
    EXPECT_EQ(SizeText(4096), "4 KB");
}
