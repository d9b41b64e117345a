// The plain-text document window on its own: its boxes, its modified mark and its close
// question.
#include "docwindows/frmDOCTXT.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/clsREGISTRY.h"
#include "startup/modGLOBALS.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {
struct AnsweringStatus : clsSTATUS {
    int answer = vbCancel;
    int asked = 0;
    int MessageBoxQuestionOpen(long, const QString &) override
    {
        ++asked;
        return answer;
    }
    void ItemStatusEnabled(const QString &) override {}
};

struct TextWindow : ::testing::Test {
    AnsweringStatus status;
    void SetUp() override
    {
        modTEXTLIB::TextLibraryLoad();
        if (!svc::clsREGISTRY)
            svc::clsREGISTRY = new clsREGISTRY;
        if (!svc::clsFILEFOLDR)
            svc::clsFILEFOLDR = new clsFILEFOLDR;
        svc::clsSTATUS = &status;
        if (!svc::clsDOCUMENTS)
            svc::clsDOCUMENTS = new clsDOCUMENTS;
        Form<mdiPRGMAIN>()->show();
    }
    void TearDown() override { svc::clsSTATUS = nullptr; }
};
} // namespace

TEST_F(TextWindow, ThePreferenceNamesTheShownBoxAndSwitchingKeepsTextAndMark)
{
    bytWORDWRAP = 1;
    frmDOCTXT w;
    EXPECT_TRUE(w.txtTEXTMAIN->isVisibleTo(&w));
    EXPECT_FALSE(w.txtTEXTMAINWRAPPED->isVisibleTo(&w));
    w.txtTEXTMAIN->setPlainText("some text");
    w.txtTEXTMAIN->moveCursor(QTextCursor::End);
    EXPECT_TRUE(w.blnDOCUNSAVED);
    w.blnDOCUNSAVED = false;
    bytWORDWRAP = 2;
    w.WordWrapSelect();
    EXPECT_TRUE(w.txtTEXTMAINWRAPPED->isVisibleTo(&w));
    EXPECT_FALSE(w.txtTEXTMAIN->isVisibleTo(&w));
    EXPECT_EQ(w.txtTEXTMAINWRAPPED->toPlainText(), "some text");
    EXPECT_EQ(w.txtTEXTMAINWRAPPED->textCursor().position(), 9);
    EXPECT_FALSE(w.blnDOCUNSAVED);
    EXPECT_EQ(w.DocumentText(), "some text");
}

TEST_F(TextWindow, TypingMarksTheDocumentAndShowsTheFileSize)
{
    bytWORDWRAP = 2;
    frmDOCTXT w;
    EXPECT_FALSE(w.blnDOCUNSAVED);
    const struct {
        int length;
        const char *shown;
    } cases[] = {{1234, "File Size: 1.2 Kb"}, {0, "File Size: 0.0 Kb"}, {999, "File Size: 1.0 Kb"}};
    for (const auto &c : cases) {
        w.txtTEXTMAINWRAPPED->setPlainText(QString(c.length, 'a'));
        EXPECT_TRUE(w.blnDOCUNSAVED);
        EXPECT_EQ(Form<mdiPRGMAIN>()->StatusPanel(5)->text(), c.shown);
    }
    // Text put in while loading marks nothing.
    w.blnDOCUNSAVED = false;
    w.blnDOCLOADING = true;
    w.txtTEXTMAINWRAPPED->setPlainText("loaded");
    EXPECT_FALSE(w.blnDOCUNSAVED);
    EXPECT_EQ(Form<mdiPRGMAIN>()->StatusPanel(5)->text(), "File Size: 1.0 Kb");
}

TEST_F(TextWindow, TheCloseQuestionComesOnlyForAModifiedDocument)
{
    bytWORDWRAP = 2;
    frmDOCTXT w;
    EXPECT_EQ(w.QueryUnload(0), 0);
    EXPECT_EQ(status.asked, 0);
    w.txtTEXTMAINWRAPPED->setPlainText("x");
    status.answer = clsSTATUS::vbCancel;
    EXPECT_EQ(w.QueryUnload(0), 1);
    EXPECT_EQ(intCLOSECANCEL, 1);
    EXPECT_TRUE(w.blnDOCUNSAVED);
    status.answer = clsSTATUS::vbNo;
    EXPECT_EQ(w.QueryUnload(0), 0);
    EXPECT_EQ(intCLOSECANCEL, 0);
    EXPECT_EQ(status.asked, 2);
}
