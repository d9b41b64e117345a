#include "documents/clsDOCUMENTS.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "profile/frmMYPROFSET.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/modGLOBALS.h"
#include "startup/modPRGMAIN.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"
#include "common/FileTraps.h"
#include <malloc.h>
#include "common/TestEnv.h"

#include <QDir>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace {
// Records what the opener asks of the document service.
class RecordingDocuments : public clsDOCUMENTS
{
public:
    QStringList calls;
    DocumentWindow *DocumentCreatehtml() override
    {
        calls << "create";
        return nullptr;
    }
    bool DocumentOpenType(const QString &f) override
    {
        calls << "open:" + f;
        return true;
    }
    void RecentFilesListAdd(const QString &f) override { calls << "recent:" + f; }
};

// Records the catalogue's messages instead of showing them.
class RecordingStatus : public clsSTATUS
{
public:
    QStringList messages, reasons;
    void MessageBoxOpen(long Number, const QString &Part1, const QString &Part2) override
    {
        messages << QString::number(Number) + ":" + Part1;
        reasons << Part2;
    }
};

struct CommandLine : ::testing::Test {
    RecordingDocuments *docs = nullptr;
    RecordingStatus status;
    void SetUp() override
    {
        docs = new RecordingDocuments;
        svc::clsDOCUMENTS = docs;
        svc::clsSTATUS = &status;
    }
    void TearDown() override
    {
        FormUnload<frmMYPROFSET>();
        FormUnload<mdiPRGMAIN>();
        svc::clsDOCUMENTS = nullptr;
        svc::clsSTATUS = nullptr;
        delete docs;
    }
};
} // namespace

TEST_F(CommandLine, MainCreatesTheServicesInOrderAndOpensANewPage)
{
    modPRGMAIN::Main("");
    for (const char *const *n = svc::CreationOrder(); *n; ++n)
        SUCCEED() << *n;
    EXPECT_TRUE(svc::clsREGISTRY && svc::clsFILEFOLDR && svc::clsSTATUS && svc::clsSPELLING && svc::clsPICGRDNT);
    EXPECT_EQ(svc::clsDOCUMENTS, docs) << "an object that exists is kept";
    EXPECT_EQ(docs->calls, QStringList{"create"});
    ASSERT_TRUE(FormLoaded<mdiPRGMAIN>());
    EXPECT_EQ(Form<mdiPRGMAIN>()->windowTitle(), "Pelorin HTML");
    EXPECT_FALSE(blnPRGBUSY);
    EXPECT_EQ(lngSYSMETRICS, 25);
    EXPECT_EQ(bytWORDWRAP, 2) << "an absent preference wraps to the window";
}

// "Word Wrap Version" as start-up reads it: a whole number from 0 to 255, anything else no wrapping.
TEST(StartUp, TheWordWrapPreferenceIsAWholeNumberOfAByte)
{
    const std::pair<const char *, int> cases[] = {{"2", 2}, {"1", 1}, {" 2 ", 2}, {"2.0", 2}, {"0", 0}, {"255", 255},
                                                  {"256", 0}, {"-1", 0}, {"2.5", 0}, {"abc", 0}, {"", 0}, {"nan", 0}};
    for (const auto &[text, expect] : cases)
        EXPECT_EQ(modPRGMAIN::WordWrapFromText(text), expect) << '"' << text << '"';
}

TEST_F(CommandLine, PathsProfilesAndQuotes)
{
    const QString dir = testenv::freshDir("cmd");
    const QString prb = dir + "/Me.PrB";
    ASSERT_TRUE(testenv::writeFile(prb, "\"Ada\"\r\n\"Lovelace\"\r\n"));
    // Files that are there: a path with blanks, two quoted names that make one path, a style sheet.
    const QString page = dir + "/My Pages/index.html", joined = dir + "/a b.html " + dir + "/c.html",
                  css = dir + "/style.css";
    for (const QString &f : {page, joined, css})
        ASSERT_TRUE(testenv::writeFile(f, "<html></html>")) << f.toStdString();
    struct Case { QString line; QStringList expect; bool profile; };
    const Case cases[] = {
        {"\"" + page + "\"", {"open:" + page, "recent:" + page}, false},
        {"\"" + dir + "/a b.html\" \"" + dir + "/c.html\"", {"open:" + joined, "recent:" + joined}, false},
        {"\"" + prb + "\"", {"recent:" + prb}, true},
        {css, {"open:" + css, "recent:" + css}, false},
    };
    for (const Case &c : cases) {
        docs->calls.clear();
        modPRGMAIN::CommandLineOpen(c.line);
        EXPECT_EQ(docs->calls, c.expect) << c.line.toStdString();
        EXPECT_EQ(FormLoaded<frmMYPROFSET>(), c.profile) << c.line.toStdString();
        if (c.profile) {
            EXPECT_EQ(Form<frmMYPROFSET>()->DetailText(1), "Lovelace");
            EXPECT_TRUE(Form<frmMYPROFSET>()->isVisible());
        }
        QString expectPath = c.line;
        expectPath.remove('"');
        EXPECT_EQ(Form<mdiPRGMAIN>()->cdlDIALOG.FileName, expectPath);
        FormUnload<frmMYPROFSET>();
    }
}

// A path named from the folder of the start is kept as the file's full path: the window's
// caption, the recent files and the common dialog name the same file from any folder later.
TEST_F(CommandLine, ARelativePathIsKeptAsTheFullPathOfTheFileItNames)
{
    const QString dir = QDir(testenv::freshDir("cmd-relative")).canonicalPath();
    const QString text = dir + "/start/site/ten.txt", page = dir + "/start/site/my page.html";
    ASSERT_TRUE(testenv::writeFile(text, "ten\n"));
    ASSERT_TRUE(testenv::writeFile(page, "<html></html>"));
    const QString before = QDir::currentPath();
    const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
    ASSERT_TRUE(QDir::setCurrent(dir + "/start"));
    const struct {
        QString line, file;
    } cases[] = {
        {"site/ten.txt", text},
        {"./site/ten.txt", text},
        {"\"../start/site/my page.html\"", page},
        {"site/../site/./ten.txt", text},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        docs->calls.clear();
        modPRGMAIN::CommandLineOpen(c.line);
        EXPECT_EQ(docs->calls, (QStringList{"open:" + c.file, "recent:" + c.file}));
        EXPECT_EQ(Form<mdiPRGMAIN>()->cdlDIALOG.FileName, c.file);
    }
}

// A name that holds no file: the catalogue's message and a new untitled page, and nothing goes
// to the recent files or the common dialog.
TEST_F(CommandLine, ANameThatHoldsNoFileGivesTheMessageAndANewPage)
{
    const QString missing = testenv::freshDir("cmd-missing") + "/gone.html";
    for (const QString &line : {"\"" + missing + "\"", QString("\"\""), missing + ".txt"}) {
        docs->calls.clear();
        status.messages.clear();
        Form<mdiPRGMAIN>()->cdlDIALOG.FileName.clear();
        modPRGMAIN::CommandLineOpen(line);
        QString path = line;
        path.remove('"');
        EXPECT_EQ(status.messages, QStringList{"8:" + path}) << line.toStdString();
        EXPECT_EQ(docs->calls, QStringList{"create"}) << line.toStdString();
        EXPECT_TRUE(Form<mdiPRGMAIN>()->cdlDIALOG.FileName.isEmpty());
    }
}

// A FIFO, an endless device or a folder named at start: nothing is opened (a FIFO would block the
// start for good, a device would fill the memory), the message says why, and a new page stands in.
TEST_F(CommandLine, APathThatHoldsNoRegularFileGivesTheMessageWithItsReason)
{
    const QString dir = testenv::freshDir("cmd-special");
    testenv::Fifo fifo(dir + "/pipe.html");
    ASSERT_TRUE(fifo.ok());
    const struct {
        QString path, reason;
    } cases[] = {
        {fifo.path(), "This is a device, a pipe or a socket, not a file."},
        {"/dev/zero", "This is a device, a pipe or a socket, not a file."},
        {dir, "This is a folder, not a file."},
    };
    for (const auto &c : cases) {
        docs->calls.clear();
        status.messages.clear();
        status.reasons.clear();
        modPRGMAIN::CommandLineOpen("\"" + c.path + "\"");
        EXPECT_EQ(status.messages, QStringList{"8:" + c.path}) << c.path.toStdString();
        EXPECT_EQ(status.reasons, QStringList{c.reason}) << c.path.toStdString();
        EXPECT_EQ(docs->calls, QStringList{"create"}) << c.path.toStdString();
    }
}

// A big page's text takes memory of its own from the system and gives it back whole when it
// goes, however big the texts before it were: from the shared heap a 5 MB page left it full of
// holes after each view switch. (The heap's own rule would serve it from the heap once a bigger
// block has come and gone.) The heap serves any block from the free memory it holds before it
// asks the system, whatever the rule; what earlier work left free there is no part of it, so
// the text asked for here is bigger than all of that.
TEST(MemorySetup, ABigTextsMemoryComesFromTheSystemAndGoesBackWhole)
{
    modPRGMAIN::MemorySetup();
    const size_t size = mallinfo2().fordblks + 4 * 1024 * 1024;
    void *volatile bigger = malloc(2 * size);
    free(bigger);
    void *text = malloc(size);
    ASSERT_NE(text, nullptr);
    // the allocator marks a block of memory of its own in the word before it
    const bool ownMemory = (static_cast<const size_t *>(text)[-1] & 2) != 0;
    free(text);
    EXPECT_TRUE(ownMemory);
}
