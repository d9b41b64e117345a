#include "documents/DocumentText.h"
#include "common/FileTraps.h"
#include "common/TestEnv.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace DocumentText;

namespace {
struct Fixture {
    const char *name;
    QByteArray bytes;
    QByteArray encoding;
    bool bom;
    LineEnd lineEnd;
};

QByteArray big10MB()
{
    QByteArray line = "<p>Zeile mit Umlauten \xC3\xA4\xC3\xB6\xC3\xBC und Text, der sich wiederholt.</p>\r\n";
    QByteArray b;
    b.reserve(10 * 1024 * 1024 + line.size());
    while (b.size() < 10 * 1024 * 1024)
        b += line;
    return b;
}
} // namespace

TEST(DocumentText, UneditedFilesComeBackByteForByte)
{
    const Fixture fixtures[] = {
        {"utf8", "h\xC3\xA9llo w\xC3\xB6rld\nline two\n", "UTF-8", false, LineEnd::LF},
        {"utf8-bom", "\xEF\xBB\xBFna\xC3\xAFve\r\ncaf\xC3\xA9\r\n", "UTF-8", true, LineEnd::CRLF},
        {"cp1252", "caf\xE9 cr\xE8me \x80 \x93quoted\x94\r\nna\xEFve\r\n", "windows-1252", false, LineEnd::CRLF},
        {"cp1252-unassigned", "odd \x81\x8D\x8F\x90\x9D bytes\n", "windows-1252", false, LineEnd::LF},
        {"nul", QByteArray("before\0after\nmore\n", 18), "UTF-8", false, LineEnd::LF},
        {"mixed", "a\r\nb\nc\rd\r\n", "UTF-8", false, LineEnd::CRLF},
        {"old-mac", "one\rtwo\r", "UTF-8", false, LineEnd::CR},
        {"big", big10MB(), "UTF-8", false, LineEnd::CRLF},
    };
    for (const Fixture &f : fixtures) {
        const Loaded doc = Decode(f.bytes);
        EXPECT_EQ(doc.format.encoding, f.encoding) << f.name;
        EXPECT_EQ(doc.format.bom, f.bom) << f.name;
        EXPECT_EQ(doc.format.lineEnd, f.lineEnd) << f.name;
        EXPECT_FALSE(doc.text.contains('\r')) << f.name;
        bool ok = false;
        EXPECT_EQ(BytesToSave(doc.text, doc, true, &ok), f.bytes) << f.name;
        EXPECT_TRUE(ok);
    }
    // The NUL byte is part of the text, not its end.
    EXPECT_EQ(Decode(QByteArray("a\0b", 3)).text, QString::fromUtf16(u"a\u0000b", 3));
}

TEST(DocumentText, AMissingFinalLineEndIsAddedOnceInTheFilesOwnStyle)
{
    struct Case { QByteArray in, out; };
    for (const Case &c : {Case{"one\r\ntwo", "one\r\ntwo\r\n"}, Case{"one\ntwo", "one\ntwo\n"},
                          Case{"caf\xE9", "caf\xE9\r\n"}, Case{"", "\r\n"}}) {
        const Loaded doc = Decode(c.in);
        EXPECT_EQ(BytesToSave(doc.text, doc, true), c.out) << c.in.toStdString();
        EXPECT_EQ(BytesToSave(doc.text, doc, false), c.in) << "only where asked";
        // Saving the saved file again adds nothing more.
        const Loaded again = Decode(c.out);
        EXPECT_EQ(BytesToSave(again.text, again, true), c.out);
    }
}

TEST(DocumentText, EditedTextKeepsEncodingBomAndLineEnds)
{
    const Loaded cp = Decode("caf\xE9\r\nend\r\n");
    bool ok = false;
    EXPECT_EQ(BytesToSave("caf\u00e9 cr\u00e8me \u20ac\nend\n", cp, true, &ok), QByteArray("caf\xE9 cr\xE8me \x80\r\nend\r\n"));
    EXPECT_TRUE(ok);
    BytesToSave("Привет", cp, true, &ok);
    EXPECT_FALSE(ok) << "a character Windows-1252 cannot hold is reported, not turned into '?'";

    const Loaded bom = Decode("\xEF\xBB\xBFx\ny\n");
    EXPECT_EQ(BytesToSave("x\nz", bom, true), QByteArray("\xEF\xBB\xBFx\nz\n"));

    Format cyr{"windows-1251", false, LineEnd::LF};
    EXPECT_EQ(Encode("Привет\n", cyr, true, &ok), QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2\n"));
    EXPECT_TRUE(ok);
}

TEST(DocumentText, RawLineEndsInATextTakeTheDocumentsStyleOnce)
{
    // A page editor hands its text out with "\r\n" line ends.
    const struct {
        LineEnd style;
        QByteArray out;
    } cases[] = {{LineEnd::CRLF, "<P>a</P>\r\n<P>b</P>\r\nc\r\n"}, {LineEnd::LF, "<P>a</P>\n<P>b</P>\nc\n"},
                 {LineEnd::CR, "<P>a</P>\r<P>b</P>\rc\r"}};
    for (const auto &c : cases) {
        const Format f{"UTF-8", false, c.style};
        EXPECT_EQ(Encode("<P>a</P>\r\n<P>b</P>\rc\r\n", f, true), c.out);
        EXPECT_EQ(Encode("<P>a</P>\r\n<P>b</P>\rc", f, true), c.out) << "a missing final line end is added once";
    }
}

TEST(DocumentText, AFailedWriteLeavesTheOldFileWhole)
{
    const QString dir = testenv::freshDir("atomic");
    const QString file = dir + "/page.txt";
    ASSERT_TRUE(WriteFileAtomic(file, "first version\n"));
    EXPECT_EQ(testenv::readFile(file), "first version\n");
    ASSERT_TRUE(WriteFileAtomic(file, "second\n"));
    EXPECT_EQ(testenv::readFile(file), "second\n");

    QString error;
    EXPECT_FALSE(WriteFileAtomic(dir + "/no/such/folder/x.txt", "x", &error));
    EXPECT_FALSE(error.isEmpty());

    {
        testenv::ReadOnlyFolder locked(dir);
        if (!locked.ok())
            GTEST_SKIP() << "no way to make a folder read-only here";
        SCOPED_TRACE(locked.how().toStdString());
        EXPECT_FALSE(WriteFileAtomic(file, "third\n", &error));
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(testenv::readFile(file), "second\n");
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{"page.txt"});
}

// A folder the user may not add to, holding a file the user may write: the file itself is
// written, longer or shorter than it was, and stays the same file.
TEST(DocumentText, AWritableFileInAFolderThatTakesNoNewFileIsWrittenOver)
{
    const QString dir = testenv::freshDir("closed");
    const QString file = dir + "/page.txt";
    ASSERT_TRUE(WriteFileAtomic(file, "first version\n"));
    const auto stated = [&] {
        struct stat st {};
        ::stat(QFile::encodeName(file).constData(), &st);
        return st;
    };
    const auto before = stated().st_ino;
    testenv::ClosedFolder closed(dir);
    if (!closed.ok())
        GTEST_SKIP() << "no way to close a folder to new files here";
    SCOPED_TRACE(closed.how().toStdString());
    ASSERT_FALSE(QFile(dir + "/probe").open(QIODevice::WriteOnly)) << "the folder takes no new file";
    QString error;
    EXPECT_TRUE(WriteFileAtomic(file, "a much longer second version\nof two lines\n", &error)) << error.toStdString();
    EXPECT_EQ(testenv::readFile(file), "a much longer second version\nof two lines\n");
    EXPECT_TRUE(WriteFileAtomic(file, "short\n", &error)) << error.toStdString();
    EXPECT_EQ(testenv::readFile(file), "short\n");
    EXPECT_EQ(stated().st_ino, before);
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{"page.txt"});
    // Permissions asked for are the file's after the write.
    EXPECT_TRUE(WriteFileAtomic(file, "third\n", &error, QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(stated().st_mode & 07777, 0600u);
}

// The same folder on a disk that fills up while the file is written over: the write fails in the
// system's words and the file holds its old content, not the part of the new one that fitted.
TEST(DocumentText, AWriteOverTheFileThatFailsPartWayPutsTheOldContentBack)
{
    const QString dir = testenv::freshDir("closed-full");
    testenv::FullFolder full(dir, 64 * 1024);
    if (!full.ok())
        GTEST_SKIP() << "neither a small file system nor a file-size limit can be made here";
    const QString file = dir + "/page.txt";
    QByteArray old;
    for (int i = 0; i < 1000; ++i)
        old += "line " + QByteArray::number(i) + " of the old content\r\n";
    ASSERT_TRUE(WriteFileAtomic(file, old));
    testenv::ClosedFolder closed(dir);
    if (!closed.ok())
        GTEST_SKIP() << "no way to close a folder to new files here";
    SCOPED_TRACE((full.how() + " / " + closed.how()).toStdString());
    QString error;
    EXPECT_FALSE(WriteFileAtomic(file, QByteArray(200 * 1024, 'n'), &error));
    EXPECT_EQ(error, full.reason());
    EXPECT_EQ(testenv::readFile(file), old);
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{"page.txt"});
}

// Every encoding and line-end style the reader knows: read a real file, change one character,
// write it back: the bytes differ from the file's in that character only.
TEST(DocumentText, EachEncodingAndLineEndComesBackWithOnlyTheEditedCharacterChanged)
{
    const QString dir = testenv::freshDir("table");
    const struct {
        const char *name;
        QByteArray encoding;
        bool bom;
        QString text; // "\n" stands for the line end
    } encodings[] = {
        {"utf-8", "UTF-8", false, QStringLiteral(u"Caf\u00e9 \u20ac 5\n\u201cquoted\u201d line\n\nend\n")},
        {"utf-8 bom", "UTF-8", true, QStringLiteral(u"Caf\u00e9 \u20ac 5\n\u201cquoted\u201d line\n\nend\n")},
        {"utf-8 second bom", "UTF-8", true, QStringLiteral(u"\ufeffCaf\u00e9 \u20ac 5\n\u201cquoted\u201d line\n")},
        {"utf-16le", "UTF-16LE", true, QStringLiteral(u"Caf\u00e9 \u041f\u0440\u0438 \u20ac\n\u201cquoted\u201d line\n\nend\n")},
        {"utf-16le second bom", "UTF-16LE", true, QStringLiteral(u"\ufeffCaf\u00e9 \u041f\n\u201cquoted\u201d line\n")},
        {"utf-16be", "UTF-16BE", true, QStringLiteral(u"Caf\u00e9 \u041f\u0440\u0438 \u20ac\n\u201cquoted\u201d line\n\nend\n")},
        {"windows-1252", "windows-1252", false, QStringLiteral(u"Caf\u00e9 \u20ac 5\n\u201cquoted\u201d line\n\nend\n")},
    };
    const struct {
        const char *name;
        LineEnd style;
        QString chars;
    } lineEnds[] = {{"CR LF", LineEnd::CRLF, "\r\n"}, {"LF", LineEnd::LF, "\n"}, {"CR", LineEnd::CR, "\r"}};
    for (const auto &e : encodings)
        for (const auto &le : lineEnds) {
            SCOPED_TRACE(std::string(e.name) + ", " + le.name);
            QString raw = e.text;
            raw.replace('\n', le.chars);
            const QByteArray onDisk = testenv::encodedByHand(raw, e.encoding, e.bom);
            const QString path = dir + "/" + e.name + "-" + le.name + ".txt";
            ASSERT_TRUE(testenv::writeFile(path, onDisk));

            Loaded doc;
            ASSERT_TRUE(ReadFile(path, &doc));
            EXPECT_EQ(doc.format.encoding, e.encoding);
            EXPECT_EQ(doc.format.bom, e.bom);
            EXPECT_EQ(doc.format.lineEnd, le.style);
            EXPECT_EQ(doc.text, e.text) << "every character, a second byte-order mark too";

            // The "q" of "quoted" becomes an "X".
            const qsizetype at = doc.text.indexOf('q');
            QString edited = doc.text;
            edited[at] = 'X';
            bool ok = false;
            const QByteArray bytes = BytesToSave(edited, doc, true, &ok);
            ASSERT_TRUE(ok);
            QString rawEdited = edited;
            rawEdited.replace('\n', le.chars);
            EXPECT_EQ(bytes, testenv::encodedByHand(rawEdited, e.encoding, e.bom));
            ASSERT_EQ(bytes.size(), onDisk.size());
            int differing = 0;
            for (qsizetype i = 0; i < bytes.size(); ++i)
                differing += bytes[i] != onDisk[i];
            EXPECT_EQ(differing, 1) << "one byte of the character in any of these encodings";

            ASSERT_TRUE(WriteFileAtomic(path, bytes));
            Loaded again;
            ASSERT_TRUE(ReadFile(path, &again));
            EXPECT_EQ(again.text, edited);
            EXPECT_EQ(again.format, doc.format);
        }
}

// A FIFO, an endless device, a folder and a missing file give no text, and the reason why.
TEST(DocumentText, OnlyFilesThatCanBeReadAreRead)
{
    const QString dir = testenv::freshDir("readable");
    testenv::Fifo fifo(dir + "/pipe.txt");
    ASSERT_TRUE(fifo.ok());
    for (const QString &path : {fifo.path(), QString("/dev/zero"), dir, dir + "/missing.txt"}) {
        Loaded doc;
        doc.text = "kept";
        QString reason;
        EXPECT_FALSE(ReadFile(path, &doc, &reason)) << path.toStdString();
        EXPECT_EQ(doc.text, "kept");
        EXPECT_FALSE(reason.isEmpty()) << path.toStdString();
    }
}

// A text whose lines end in different ways: every edit writes back each line the user left
// with the line end it was read with; a line the user made takes the end of the line it was
// split from.
TEST(DocumentText, EveryLineKeepsItsOwnLineEnd)
{
    const QByteArray file = "first\r\nsecond\nthird\rfourth\r\nfifth\n";
    const struct {
        const char *edit;
        std::function<QString(QString)> change;
        QByteArray saved;
    } cases[] = {
        {"a letter in the second line", [](QString t) { return t.replace("second", "seXond"); },
         "first\r\nseXond\nthird\rfourth\r\nfifth\n"},
        {"a letter in every line", [](QString t) { return t.replace('i', 'I').replace('o', 'O'); },
         "fIrst\r\nsecOnd\nthIrd\rfOurth\r\nfIfth\n"},
        {"the third line split", [](QString t) { return t.replace("third", "th\nird"); },
         "first\r\nsecond\nth\rird\rfourth\r\nfifth\n"},
        {"the first line split", [](QString t) { return t.replace("first", "fi\nrst"); },
         "fi\r\nrst\r\nsecond\nthird\rfourth\r\nfifth\n"},
        {"a new line after the fourth", [](QString t) { return t.replace("fourth\n", "fourth\nnew\n"); },
         "first\r\nsecond\nthird\rfourth\r\nnew\r\nfifth\n"},
        {"the second and third lines joined", [](QString t) { return t.replace("second\nthird", "secondthird"); },
         "first\r\nsecondthird\rfourth\r\nfifth\n"},
        {"the third line removed", [](QString t) { return t.replace("third\n", ""); },
         "first\r\nsecond\nfourth\r\nfifth\n"},
        {"a line added at the top", [](QString t) { return "zero\n" + t; }, "zero\r\nfirst\r\nsecond\nthird\rfourth\r\nfifth\n"},
        {"a line added at the end", [](QString t) { return t + "sixth\n"; }, "first\r\nsecond\nthird\rfourth\r\nfifth\nsixth\n"},
        {"two lines far apart edited, one line added between",
         [](QString t) { return t.replace("first", "First").replace("third", "third\nplus").replace("fifth", "Fifth"); },
         "First\r\nsecond\nthird\rplus\rfourth\r\nFifth\n"},
    };
    const Loaded doc = Decode(file);
    EXPECT_EQ(doc.text, "first\nsecond\nthird\nfourth\nfifth\n");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.edit);
        bool ok = false;
        EXPECT_EQ(BytesToSave(c.change(doc.text), doc, true, &ok), c.saved);
        EXPECT_TRUE(ok);
    }
    // The same with a thousand lines between two edits: the lines between keep their own ends.
    QByteArray longFile = "top\n";
    for (int i = 0; i < 1000; ++i)
        longFile += "line " + QByteArray::number(i) + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
    longFile += "bottom\r\n";
    const Loaded big = Decode(longFile);
    QString edited = big.text;
    edited.replace("top\n", "top\nadded\n").replace("bottom", "Bottom").replace("line 501\n", "line 501\nsplit\n");
    QByteArray expected = longFile;
    expected.replace("top\n", "top\nadded\n").replace("bottom", "Bottom").replace("line 501\r\n", "line 501\r\nsplit\r\n");
    EXPECT_EQ(BytesToSave(edited, big, true), expected);
}

// Bytes that are no text in the encoding they are read in: NUL bytes, bytes Windows-1252 does
// not define, sequences that are not UTF-8 after a UTF-8 mark, half a UTF-16 character.
TEST(DocumentText, BytesThatAreNoTextAreTold)
{
    const struct {
        const char *name;
        QByteArray bytes;
        bool notText;
    } cases[] = {
        {"plain", "plain text\r\n", false},
        {"utf-8", "caf\xC3\xA9\n", false},
        {"windows-1252", "caf\xE9 \x80\n", false},
        {"nul", QByteArray("a\0b\n", 4), true},
        {"undefined in windows-1252", "odd \x81 byte\n", true},
        {"bad utf-8 after a mark", "\xEF\xBB\xBF" "caf\xE9\n", true},
        {"half a utf-16 character", QByteArray("\xFF\xFE" "a\0b", 5), true},
        {"a lone utf-16 surrogate", QByteArray("\xFF\xFE" "\x00\xD8" "a\0", 6), true},
        {"utf-16", QByteArray("\xFF\xFE" "a\0\x3D\xD8\x00\xDE", 8), false},
        {"png", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), true},
    };
    for (const auto &c : cases) {
        const Loaded doc = Decode(c.bytes);
        EXPECT_EQ(doc.notText, c.notText) << c.name;
        // Read and written back unedited, any of them is the same bytes.
        EXPECT_EQ(BytesToSave(doc.text, doc, false), c.bytes) << c.name;
    }
}

// The size a text will have on disk, counted as it is typed, is the size of what is written:
// in every encoding, with each line's own line end and a final one added.
TEST(DocumentText, TheSizeCountedIsTheSizeWritten)
{
    const QByteArray files[] = {
        "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\r\nline\nend\r",
        "\xEF\xBB\xBFmark\r\nand more\r\n",
        "caf\xE9 \x80\r\nline\n",
        QByteArray("\xFF\xFE" "a\0\r\0\n\0b\0", 10),
        QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
        "no line end",
        "",
    };
    for (const QByteArray &bytes : files) {
        const Loaded doc = Decode(bytes);
        for (const QString &edited : {doc.text, doc.text + "x", "new\n" + doc.text, doc.text + QStringLiteral(u"\n\u00e9\u20ac"),
                                      QString(doc.text).replace('\n', "\n\n")})
            for (const bool finalEnd : {true, false})
                EXPECT_EQ(SavedSize(edited, doc, finalEnd), BytesToSave(edited, doc, finalEnd).size())
                    << bytes.toStdString() << " / " << edited.toStdString() << " / " << finalEnd;
    }
}
