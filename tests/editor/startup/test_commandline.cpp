#include "documents/clsDOCUMENTS.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "profile/frmMYPROFSET.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/modGLOBALS.h"
#include "startup/modPRGMAIN.h"
#include "startup/modTEXTLIB.h"
#include "common/TestEnv.h"

#include <gtest/gtest.h>

namespace {
// Records what the opener asks of the document service.
class RecordingDocuments : public clsDOCUMENTS
{
public:
    QStringList calls;
    void DocumentCreatehtml() override { calls << "create"; }
    void DocumentOpenType(const QString &f) override { calls << "open:" + f; }
    void RecentFilesListAdd(const QString &f) override { calls << "recent:" + f; }
};

struct CommandLine : ::testing::Test {
    RecordingDocuments *docs = nullptr;
    void SetUp() override
    {
        docs = new RecordingDocuments;
        svc::clsDOCUMENTS = docs;
    }
    void TearDown() override
    {
        FormUnload<frmMYPROFSET>();
        FormUnload<mdiPRGMAIN>();
        svc::clsDOCUMENTS = nullptr;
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

TEST_F(CommandLine, PathsProfilesAndQuotes)
{
    const QString prb = testenv::freshDir("cmd") + "/Me.PrB";
    ASSERT_TRUE(testenv::writeFile(prb, "\"Ada\"\r\n\"Lovelace\"\r\n"));
    struct Case { QString line; QStringList expect; bool profile; };
    const Case cases[] = {
        {"\"/home/u/My Pages/index.html\"", {"open:/home/u/My Pages/index.html", "recent:/home/u/My Pages/index.html"}, false},
        {"\"/a b.html\" \"/c.html\"", {"open:/a b.html /c.html", "recent:/a b.html /c.html"}, false},
        {"\"" + prb + "\"", {"recent:" + prb}, true},
        {"\"\"", {"open:", "recent:"}, false},
        {"/srv/style.css", {"open:/srv/style.css", "recent:/srv/style.css"}, false},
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
