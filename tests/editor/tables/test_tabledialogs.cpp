// Insert Table and Rows Or Columns against the recording page editor: what they hand the page
// editor, in one undo step, what they refuse, and which document they mark.
#include "editor/pageedit/PageEditFixture.h"

#include "pageedit/clsDOCEDIT.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "spinner/UpDown.h"
#include "status/MessageCatalogue.h"
#include "tables/frmTBLCOLROW.h"
#include "tables/frmTBLCRNEW.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

using namespace platform;

namespace {

class RecordingStatus : public clsSTATUS
{
public:
    QList<long> messages;
    void MessageBoxOpen(long Number, const QString &, const QString &) override { messages << Number; }
};

// The calls of the page editor that change the page or frame its undo steps.
QStringList edits(const FakeDHTMLEdit *e)
{
    QStringList out;
    for (const QString &c : e->calls)
        if (c.startsWith("ExecCommand") || c.startsWith("EditStep") || c.contains("Clear") || c.contains("innerHTML="))
            out << c;
    return out;
}

} // namespace

class TableDialogs : public PageEditTest
{
protected:
    void SetUp() override
    {
        PageEditTest::SetUp();
        saved = svc::clsSTATUS;
        svc::clsSTATUS = &status;
        page = open<FakePage>("/tmp/site/page.html");
        setView("mnuVIEWPAGEEDITOR");
    }
    void TearDown() override
    {
        if (FormLoaded<frmTBLCRNEW>())
            FormUnload<frmTBLCRNEW>();
        svc::clsSTATUS = saved;
        PageEditTest::TearDown();
    }
    frmTBLCRNEW *newTable()
    {
        frmTBLCRNEW::ShowModeless();
        return FormIfLoaded<frmTBLCRNEW>();
    }
    RecordingStatus status;
    clsSTATUS *saved = nullptr;
    FakePage *page = nullptr;
};

TEST_F(TableDialogs, InsertTableHandsTheStartValuesToThePageEditorAsOneStep)
{
    frmTBLCRNEW *d = newTable();
    ASSERT_NE(d, nullptr);
    page->dhtmlEDITOR->calls.clear();
    EXPECT_TRUE(d->btnINSERT_Click());
    DEInsertTableParam *p = d->Parameters();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->NumRows(), 3);
    EXPECT_EQ(p->NumCols(), 2);
    EXPECT_EQ(p->TableAttrs(), R"(BORDER="0" CELLSPACING="1" CELLPADDING="1" WIDTH="100%")");
    EXPECT_EQ(p->CellAttrs(), R"(WIDTH="50%" VALIGN="Top" ALIGN="Left")");
    // The selection goes, the table comes, the empty cells are looked for: one undo step. The
    // new table is not made absolutely positioned.
    const QStringList e = edits(page->dhtmlEDITOR);
    ASSERT_GE(e.size(), 4);
    EXPECT_EQ(e.first(), "EditStepBegin");
    EXPECT_EQ(e.at(1), "DOM selection.Clear()");
    EXPECT_EQ(e.at(2), "ExecCommand(5022,2,object)");
    EXPECT_EQ(e.last(), "EditStepEnd");
    EXPECT_TRUE(page->dhtmlEDITOR->calls.contains("DOM element.getElementsByTagName(TD)"));
    EXPECT_TRUE(page->windowCalls.isEmpty()) << page->windowCalls.join(' ').toStdString();
    EXPECT_TRUE(page->blnDOCUNSAVED);
    // The dialog stays open with its settings; a second Insert inserts a second table.
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->btnINSERT_Click());
    EXPECT_EQ(page->dhtmlEDITOR->calls.filter("ExecCommand(5022").size(), 2);
}

TEST_F(TableDialogs, InsertTableBorderWidthAndColoursFollowTheirBoxes)
{
    frmTBLCRNEW *d = newTable();
    EXPECT_FALSE(d->udnBORDERSIZE->isEnabled());
    EXPECT_FALSE(d->framCOLORS->isEnabled());
    d->chkBORDERS->setChecked(true);
    EXPECT_EQ(d->udnBORDERSIZE->Text(), "0");  // the first time on
    d->udnBORDERSIZE->setText("4");
    d->chkBRDRCOL->setChecked(true);
    EXPECT_TRUE(d->rowBORDER->btn->isEnabled());
    d->rowBORDER->SetColour(0x0000FF);
    d->chkBORDERS->setChecked(false);
    EXPECT_EQ(d->udnBORDERSIZE->Text(), "0");
    EXPECT_FALSE(d->rowBORDER->btn->isEnabled());
    // The colour checked while the border was on is still written, with a border of 0.
    EXPECT_TRUE(d->btnINSERT_Click());
    EXPECT_EQ(d->Parameters()->TableAttrs(), R"(BORDER="0" CELLSPACING="1" CELLPADDING="1" WIDTH="100%" BORDERCOLOR="FF0000")");
    d->chkBORDERS->setChecked(true);
    EXPECT_EQ(d->udnBORDERSIZE->Text(), "4");
    EXPECT_TRUE(d->rowBORDER->btn->isEnabled());
}

TEST_F(TableDialogs, InsertTableRefusesWhatCannotGoIn)
{
    frmTBLCRNEW *d = newTable();
    // Too many rows: a message, and nothing reaches the page.
    d->udnROWS->setText("100000");
    page->dhtmlEDITOR->calls.clear();
    EXPECT_FALSE(d->btnINSERT_Click());
    EXPECT_EQ(status.messages, QList<long>{MessageCatalogue::TableCountMessage});
    EXPECT_TRUE(page->dhtmlEDITOR->calls.filter("ExecCommand").isEmpty());
    EXPECT_FALSE(page->blnDOCUNSAVED);
    d->udnROWS->setText("3");

    // Nothing goes in while the source view holds newer text than the page editor; the
    // Insert still marks the document.
    setView("mnuVIEWSOURCEEDITOR");
    page->strLASTEDITED = "SOURCEEDIT";
    EXPECT_FALSE(d->btnINSERT_Click());
    EXPECT_TRUE(page->blnDOCUNSAVED);
    EXPECT_TRUE(page->dhtmlEDITOR->calls.filter("ExecCommand").isEmpty());
    EXPECT_EQ(page->strLASTEDITED, "SOURCEEDIT");

    // A text document has no page editor: nothing goes in, and it is marked all the same.
    FakeText *text = open<FakeText>("/tmp/site/notes.txt");
    ASSERT_EQ(main->ActiveForm(), text);
    EXPECT_FALSE(d->btnINSERT_Click());
    EXPECT_TRUE(text->blnDOCUNSAVED);
}

TEST_F(TableDialogs, RowsOrColumnsInsertsAllInOneStepAndKeepsToTheLimit)
{
    auto *d = new frmTBLCOLROW(main);
    EXPECT_FALSE(d->btnINSERT->isEnabled());
    d->udnROWS->setText("3");
    EXPECT_TRUE(d->btnINSERT->isEnabled());
    d->udnCOLS->setText("2");
    page->dhtmlEDITOR->calls.clear();
    EXPECT_TRUE(d->btnINSERT_Click());
    EXPECT_EQ(edits(page->dhtmlEDITOR),
              QStringList({"EditStepBegin", "ExecCommand(5021,0,)", "ExecCommand(5021,0,)", "ExecCommand(5021,0,)",
                           "ExecCommand(5020,0,)", "ExecCommand(5020,0,)", "EditStepEnd"}));
    EXPECT_TRUE(page->blnDOCUNSAVED);
    EXPECT_TRUE(main->updatesEnabled());

    // Beyond the limit: a message, the dialog stays, nothing is inserted.
    page->blnDOCUNSAVED = false;
    auto *big = new frmTBLCOLROW(main);
    big->show();
    big->udnROWS->setText("100000");
    page->dhtmlEDITOR->calls.clear();
    EXPECT_FALSE(big->btnINSERT_Click());
    EXPECT_EQ(status.messages, QList<long>{MessageCatalogue::TableCountMessage});
    EXPECT_TRUE(big->isVisible());
    EXPECT_TRUE(page->dhtmlEDITOR->calls.filter("ExecCommand").isEmpty());
    EXPECT_FALSE(page->blnDOCUNSAVED);
    // Outside a table nothing goes in, and the document is marked all the same; so it is
    // with nothing asked for.
    big->udnROWS->setText("2");
    page->dhtmlEDITOR->failingCommands << DECMD_INSERTROW << DECMD_INSERTCOL;
    EXPECT_TRUE(big->btnINSERT_Click());
    EXPECT_TRUE(page->blnDOCUNSAVED);
    page->dhtmlEDITOR->failingCommands.clear();
    page->blnDOCUNSAVED = false;
    auto *none = new frmTBLCOLROW(main);
    none->udnROWS->setText("0");
    none->udnCOLS->setText("0");
    page->dhtmlEDITOR->calls.clear();
    EXPECT_TRUE(none->btnINSERT_Click());
    EXPECT_TRUE(page->dhtmlEDITOR->calls.filter("ExecCommand").isEmpty());
    EXPECT_TRUE(page->blnDOCUNSAVED);
}
