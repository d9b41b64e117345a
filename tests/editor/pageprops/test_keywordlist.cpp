// Keyword list files: what Export writes, what Import reads, and files that cannot be used.
#include "pageprops/KeywordListFile.h"

#include "common/FileTraps.h"
#include "common/TestEnv.h"
#include "documents/DocumentText.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace KeywordListFile;

TEST(KeywordListFile, ExportWritesOneLinePerKeyword)
{
    EXPECT_EQ(Bytes({"red", "light blue"}), QByteArray("red\r\nlight blue\r\n"));
    EXPECT_EQ(Bytes({}), QByteArray());
    // A comma or blanks at the ends would be lost on reading: such a keyword goes in quotes.
    EXPECT_EQ(Bytes({"a, b", " lead"}), QByteArray("\"a, b\"\r\n\" lead\"\r\n"));
    EXPECT_EQ(Bytes({"caf\u00e9"}), QByteArray("caf\xc3\xa9\r\n"));
}

TEST(KeywordListFile, ImportTable)
{
    struct Case { const char *text; QStringList items; } cases[] = {
        {"red\r\nlight blue\r\n", {"red", "light blue"}},
        // commas and line ends both separate; a quoted keyword holds its comma
        {"red, green\r\n\"a, b\"\r\n", {"red", "green", "a, b"}},
        // empty lines and empty items are left out, blanks around a keyword dropped
        {"\r\n\r\n  red  \r\n,,\r\n\tgreen\r\n", {"red", "green"}},
        // duplicates stay
        {"red\nred\n", {"red", "red"}},
        // text after a closing quote is no keyword; an unclosed quote runs to the end
        {"\"x\"y,z\n\"open", {"x", "z", "open"}},
        {"", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Items(QString::fromUtf8(c.text)), c.items) << c.text;
}

TEST(KeywordListFile, RoundTripThroughAFile)
{
    const QString path = testenv::freshDir("kwl") + "/My Keywords.kwl";
    const QStringList list = {"red", "light blue", "a, b", "Gr\u00fcn", " padded "};
    QString error;
    ASSERT_TRUE(Save(path, list, &error)) << error.toStdString();
    QStringList back;
    ASSERT_TRUE(Load(path, &back, &error)) << error.toStdString();
    EXPECT_EQ(back, list);
    // A file of the older program, in the Windows code page, reads the same.
    ASSERT_TRUE(testenv::writeFile(path, QByteArray("Gr\xfcn\r\nred\r\n")));
    ASSERT_TRUE(Load(path, &back, &error));
    EXPECT_EQ(back, QStringList({"Gr\u00fcn", "red"}));
}

TEST(KeywordListFile, FilesThatCannotBeUsedLeaveTheListAlone)
{
    const QString dir = testenv::freshDir("kwlbad");
    const QStringList kept = {"kept"};
    QStringList items = kept;
    QString error;
    EXPECT_FALSE(Load(dir + "/missing.kwl", &items, &error));
    EXPECT_FALSE(error.isEmpty());
    ASSERT_TRUE(testenv::writeFile(dir + "/picture.kwl", QByteArray("GIF89a\0\0\x01", 9)));
    EXPECT_FALSE(Load(dir + "/picture.kwl", &items, &error)) << "a binary file is no keyword list";
    ASSERT_TRUE(testenv::writeFile(dir + "/huge.kwl", QByteArray(int(kMaxBytes) + 1, 'a')));
    EXPECT_FALSE(Load(dir + "/huge.kwl", &items, &error));
    EXPECT_FALSE(Load(dir, &items, &error)) << "a folder";
    EXPECT_EQ(items, kept);

    // A folder in the file's place cannot be replaced: nothing written, the reason given.
    QDir().mkpath(dir + "/taken.kwl");
    error.clear();
    EXPECT_FALSE(Save(dir + "/taken.kwl", kept, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(Save(dir + "/no/such/folder/a.kwl", kept, &error));
}

// Whatever a list holds, Export writes what Import reads back as the same list: quotes, commas
// beside quotes, a keyword that is only a byte-order mark, an empty one.
TEST(KeywordListFile, EveryListReadsBackAsWritten)
{
    const QString path = testenv::freshDir("kwl-any") + "/list.kwl";
    const QStringList lists[] = {
        {"\"quoted\""},
        {"say \"hi\", bye", "plain"},
        {QStringLiteral(u"\ufeff")},
        {QStringLiteral(u"\ufeffmarked"), "next"},
        {"", "after an empty one", ""},
        {"\"", "\"\"", "a\"b", " \"lead", "trail\" "},
        {"one, two", "\tindented", QStringLiteral(u"caf\u00e9 \u041f\u0440\u0438")},
    };
    for (const QStringList &list : lists) {
        SCOPED_TRACE(list.join('|').toStdString());
        EXPECT_EQ(Items(DocumentText::Decode(Bytes(list)).text), list);
        QString error;
        ASSERT_TRUE(Save(path, list, &error)) << error.toStdString();
        QStringList back;
        ASSERT_TRUE(Load(path, &back, &error)) << error.toStdString();
        EXPECT_EQ(back, list);
    }
    // Keywords that a plain line gives back stay plain lines.
    EXPECT_EQ(Bytes({"red", "light blue"}), QByteArray("red\r\nlight blue\r\n"));
    EXPECT_EQ(Bytes({"say \"hi\", bye"}), QByteArray("\"say \"\"hi\"\", bye\"\r\n"));
}

TEST(KeywordListFile, AFifoOrADeviceIsNoKeywordList)
{
    const QString dir = testenv::freshDir("kwl-special");
    testenv::Fifo fifo(dir + "/pipe.kwl");
    ASSERT_TRUE(fifo.ok());
    const QStringList kept = {"kept"};
    for (const QString &path : {fifo.path(), QString("/dev/zero")}) {
        QStringList items = kept;
        QString error;
        EXPECT_FALSE(Load(path, &items, &error)) << path.toStdString();
        EXPECT_EQ(error, "This is a device, a pipe or a socket, not a file.");
        EXPECT_EQ(items, kept);
    }
}
