// The style-sheet editor: its selectors, rows and kept values, Save and Save As with the
// manager's list, Insert, the colour manager and Browse, the ways it is opened.
#include "StyleSheetsFixture.h"

#include "inserts/frmCCOLRINS.h"
#include "mainwindow/frmSTORE.h"
#include "spinner/UpDown.h"
#include "stylesheets/frmCSSNEW.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace StyleSheetFormat;

// Each test starts with a freshly opened editor in e and works its widgets and button slots
// directly. It then compares what the editor keeps in udtTAGVALUES with the boxes shown, the files
// written to dir, the stored list and the numbers of the status messages. A ModalAnswerer has to
// exist before the call that opens a dialog, because that call returns only when the dialog has
// closed; answered() then tells how many dialogs there were. A test that closes and reopens the
// editor must fetch e again.
class StyleSheetEditor : public StyleSheetsTest
{
protected:
    void SetUp() override
    {
        StyleSheetsTest::SetUp();
        frmCSSNEW::ShowNew();
        e = FormIfLoaded<frmCSSNEW>();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null e.
        ASSERT_NE(e, nullptr);
    }
    void TearDown() override
    {
        // Unloading goes by form type and not through e, so an editor that a test has reopened is
        // closed too, before the base fixture is taken down.
        FormUnload<frmCSSNEW>();
        StyleSheetsTest::TearDown();
    }
    // Matches the whole text of an entry and gives null if there is none. check() uses the result
    // without a test, so its selector must be spelt as in the tree.
    QTreeWidgetItem *item(const char *selector) const
    {
        const auto found = e->tvwTAGS->findItems(QString::fromLatin1(selector), Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    void select(const char *selector) { e->tvwTAGS->setCurrentItem(item(selector)); }
    void check(const char *selector) { item(selector)->setCheckState(0, Qt::Checked); }
    QStringList rowsShown() const
    {
        QStringList out;
        // Asks isHidden and not isVisible, since a panel also counts as not visible when a parent
        // is not on screen. The names come out in Row order, whatever their place in the window.
        for (int r = 0; r < RowCount; ++r)
            if (!e->RowPanel(Row(r))->isHidden())
                out << RowPanelName(Row(r));
        return out;
    }
    QString fileText(const QString &path) const { return QString::fromUtf8(testenv::readFile(path)); }
    frmCSSNEW *e = nullptr;
};

TEST_F(StyleSheetEditor, OpensOnBodyWithEverySelectorAtItsDefaults)
{
    EXPECT_EQ(e->windowTitle(), "New CSS Document");
    EXPECT_FALSE(e->isModal());
    EXPECT_EQ(e->tvwTAGS->topLevelItemCount(), 22);
    EXPECT_EQ(e->tvwTAGS->currentItem(), item("Body"));
    EXPECT_EQ(e->lblTITLE->text(), "Body (General)");
    EXPECT_EQ(rowsShown(), QStringList({"picFONTS", "picFONTSTYLE", "picWEIGHT", "picVARIANT", "picTRANSFORM",
                                        "picFONTDECORATION", "picLETTERSPACING", "picWORDSPACING", "picCOLOR",
                                        "picBACKCOLOR", "picBACKPOSITION", "picBACKPICTURE"}));
    // Stacked in that order, one under the other.
    EXPECT_LT(e->RowPanel(RowFonts)->y(), e->RowPanel(RowLetterSpacing)->y());
    // rowsShown() gives the order of the row numbers only, so the stacking on screen needs its own
    // look at the y positions.
    EXPECT_LT(e->RowPanel(RowColor)->y(), e->RowPanel(RowBackPicture)->y());
    const TagValues defaults = Defaults();
    for (int f = 0; f < FieldCount; ++f)
        EXPECT_EQ(e->FieldText(Field(f)), defaults[f]) << f;
    // The kept values count from 1, and their slots run past the 22 entries of the tree. All 30
    // must start at the defaults.
    for (int i = 1; i <= 30; ++i)
        EXPECT_EQ(e->udtTAGVALUES[i], defaults) << i;
    for (int i = 0; i < 22; ++i)
        EXPECT_EQ(e->tvwTAGS->topLevelItem(i)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(e->cboFONTS->count(), 7);
    EXPECT_EQ(e->cboLISTSTYLETYPE->count(), 9);
    EXPECT_TRUE(e->btnSAVEAS->isDefault());
}

TEST_F(StyleSheetEditor, EachSelectorShowsItsRowsAndKeepsItsOwnValues)
{
    select("HR");
    EXPECT_EQ(e->lblTITLE->text(), "HR (Horizontal Rule)");
    EXPECT_EQ(rowsShown(), QStringList({"picHEIGHT", "picCOLOR"}));
    EXPECT_EQ(e->udnHEIGHT->Text(), "1");
    // The boxes are shared by the selectors: the text typed here has to reach HR's slot, 7, before
    // Img and Body fill the same boxes.
    e->txtCOLOR->setText("#123456");
    select("Img");
    EXPECT_EQ(e->lblTITLE->text(), "Img (Pictures)");
    EXPECT_EQ(rowsShown(), QStringList({"picBORDER"}));
    for (UpDown *b : {e->udnBORDERLEFT, e->udnBORDERRIGHT, e->udnBORDERTOP, e->udnBORDERBOTTOM})
        EXPECT_EQ(b->Text(), "1");
    select("Body");
    e->cboFONTWEIGHT->setCurrentText("Bold");
    e->cboFONTS->setCurrentIndex(3);
    select("P");
    EXPECT_EQ(e->cboFONTWEIGHT->currentText(), "Normal");
    EXPECT_EQ(e->lblTITLE->text(), "P (Paragraph)");
    select("Body");
    EXPECT_EQ(e->cboFONTWEIGHT->currentText(), "Bold");
    // The colour went to HR alone, whose fonts stayed as they started.
    EXPECT_EQ(e->udtTAGVALUES[7][strCOLOR], "#123456");
    // HR has no font row, yet its slot holds a font. Choosing index 3 for Body must not leak into
    // it through the shared box.
    EXPECT_EQ(e->udtTAGVALUES[7][strFONTS], "Arial, Helvetica, sans-serif");
    EXPECT_EQ(e->udtTAGVALUES[1][strCOLOR], "#000000");
    // Ticking a box changes neither the selection nor a value.
    check("Table");
    EXPECT_EQ(e->tvwTAGS->currentItem(), item("Body"));
    e->btnCHECKALL_Click();
    e->btnUNCHECKALL_Click();
    EXPECT_EQ(e->tvwTAGS->currentItem(), item("Body"));
    EXPECT_EQ(e->udtTAGVALUES[1][strFONTWEIGHT], "Bold");
}

TEST_F(StyleSheetEditor, AChangeAfterAPressThatSelectsNothingIsKept)
{
    // A press on the shown entry, let go away from it: no click and no new selection follow.
    QWidget *view = e->tvwTAGS->viewport();
    const QPoint on = e->tvwTAGS->visualItemRect(item("Body")).center();
    QTest::mousePress(view, Qt::LeftButton, {}, on);
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(-20, -20));
    // The new weight has to be stored although neither signal came. If storing were held back from
    // the press until a click, "Lighter" would be lost as soon as Div filled the boxes.
    e->cboFONTWEIGHT->setCurrentText("Lighter");
    select("Div");
    select("Body");
    EXPECT_EQ(e->cboFONTWEIGHT->currentText(), "Lighter");
    EXPECT_EQ(e->udtTAGVALUES[1][strFONTWEIGHT], "Lighter");
}

TEST_F(StyleSheetEditor, SaveWritesTheCheckedSelectorsAndListsEachSave)
{
    // Nothing checked: message 16 and no dialog.
    e->btnOK_Click();
    EXPECT_EQ(status.numbers(), QList<long>({16}));
    // Emptied here, so that the check at the end of the test covers each save that follows.
    status.messages.clear();

    check("Img");
    select("Body");
    const QString typed = dir + "/mystyle";
    {
        // The editor's own dialog is given no start folder of its own the first time.
        QString startFolder = "<not shown>";
        // Wraps the usual answer so that InitDir is read while the dialog is open. After the click
        // it already holds the folder just used.
        const auto choose = answerFile(typed);
        ModalAnswerer a({[&](QWidget *w) {
            startFolder = e->cdlDIALOGLCL.InitDir;
            choose(w);
        }});
        e->btnOK_Click();
        EXPECT_EQ(a.answered(), 1);
        EXPECT_EQ(startFolder, "");
    }
    EXPECT_EQ(e->cdlDIALOGLCL.InitDir, dir) << "the next time it starts where it was used";
    const QString written = typed + ".css";
    EXPECT_EQ(fileText(written), golden("img.css"));
    // The name is kept as chosen; the file written has ".css" added.
    EXPECT_EQ(e->Tag, typed);
    EXPECT_EQ(e->FileWritten(), written);
    EXPECT_FALSE(QFileInfo::exists(typed));
    // The last checked selector is left shown.
    EXPECT_EQ(e->tvwTAGS->currentItem(), item("Img"));
    EXPECT_EQ(StyleSheetList::Entries(), QStringList({written}));
    // Saved again: the same file without a question, and a second, equal entry.
    check("H1");
    {
        // Stands ready to cancel a dialog; a count of 0 afterwards shows that Save used the name
        // it had kept.
        ModalAnswerer none({answerFile(QString())});
        e->btnOK_Click();
        EXPECT_EQ(none.answered(), 0);
    }
    // Each golden file is a whole style sheet: the closing line end comes once, after the last block.
    EXPECT_EQ(fileText(written), golden("h1.css").chopped(2) + golden("img.css"));
    EXPECT_EQ(StyleSheetList::Entries(), QStringList({written, written}));
    EXPECT_EQ(storedCount(), "2");

    // Save As proposes the name as chosen, writes exactly where it is told and leaves Save's
    // name as it is.
    QString proposed;
    const QString other = dir + "/other";
    {
        ModalAnswerer a({answerFile(other, &proposed)});
        e->btnSAVEAS_Click();
        EXPECT_EQ(a.answered(), 1);
    }
    EXPECT_EQ(proposed, "mystyle");
    EXPECT_TRUE(QFileInfo::exists(other));
    EXPECT_FALSE(QFileInfo::exists(other + ".css"));
    EXPECT_EQ(e->Tag, typed);
    EXPECT_EQ(e->FileWritten(), other);
    EXPECT_EQ(StyleSheetList::Entries(), QStringList({written, written, other}));
    // A name ending in ".CSS" gets no second extension.
    FormUnload<frmCSSNEW>();
    // The new editor has no kept name, so Save asks for a file again.
    frmCSSNEW::ShowNew();
    e = FormIfLoaded<frmCSSNEW>();
    check("HR");
    const QString capitals = dir + "/LOUD.CSS";
    {
        ModalAnswerer a({answerFile(capitals)});
        e->btnOK_Click();
        EXPECT_EQ(a.answered(), 1);
    }
    EXPECT_EQ(e->FileWritten(), capitals);
    EXPECT_EQ(StyleSheetList::Entries().last(), capitals);
    EXPECT_TRUE(status.messages.isEmpty());
}

// A count of the list that is no number is left as it is, and no entry is written under a
// guessed number over one of the list; the file is written all the same.
TEST_F(StyleSheetEditor, AListCountThatIsNoNumberGetsNoEntry)
{
    listStore({"/a.css", "/b.css"});
    // The two entries stay stored while their count becomes a word. Read as 0, it would put the
    // new file under number 1, over "/a.css".
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, key("\\Items Total"), "List Total", "one");
    check("HR");
    const QString path = dir + "/count.css";
    {
        ModalAnswerer a({answerFile(path)});
        e->btnSAVEAS_Click();
        EXPECT_EQ(a.answered(), 1);
    }
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(storedCount(), "one");
    EXPECT_EQ(svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, key("\\Details"), "1", "<none>"), "/a.css");
    EXPECT_EQ(svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, key("\\Details"), "2", "<none>"), "/b.css");
    EXPECT_EQ(e->FileWritten(), path);
}

TEST_F(StyleSheetEditor, AFileThatCannotBeWrittenIsReportedAndNotListed)
{
    check("HR");
    {
        // No file can be created in /proc, whatever rights the user running the test has, so the
        // write is sure to fail.
        ModalAnswerer a({answerFile("/proc/pelorin-style.css")});
        e->btnSAVEAS_Click();
        EXPECT_EQ(a.answered(), 1);
    }
    EXPECT_EQ(status.numbers(), QList<long>({10}));
    EXPECT_EQ(status.messages.first().second, "/proc/pelorin-style.css");
    EXPECT_TRUE(StyleSheetList::Entries().isEmpty());
    EXPECT_TRUE(e->FileWritten().isEmpty());
    EXPECT_TRUE(e->Tag.isEmpty());
}

TEST_F(StyleSheetEditor, SelectAllWritesAllTwentyTwoAndBrowseGivesAPictureTheStyleSheetFinds)
{
    testenv::writeFile(dir + "/pictures/back.png", "png");
    select("Table");
    {
        ModalAnswerer a({answerFile(dir + "/pictures/back.png")});
        e->btnBROWSE_Click();
        EXPECT_EQ(a.answered(), 1);
    }
    EXPECT_EQ(e->txtBACKPICTURE->text(), dir + "/pictures/back.png");
    // The full path is kept in Table's slot, 2. It is made relative only on writing, when the
    // folder of the style sheet is known: from css/ to pictures/ gives "../pictures/back.png".
    EXPECT_EQ(e->udtTAGVALUES[2][strBACKPICTURE], dir + "/pictures/back.png");
    EXPECT_EQ(globalSetting(modTEXTLIB::strCMDOPENFOLDER), dir + "/pictures/");
    e->btnCHECKALL_Click();
    const QString css = dir + "/css/all.css";
    QDir().mkpath(dir + "/css");
    {
        ModalAnswerer a({answerFile(css)});
        e->btnSAVEAS_Click();
        EXPECT_EQ(a.answered(), 1);
    }
    const QString text = fileText(css);
    // Each block opens with this text once, so the count is the number of selectors written.
    EXPECT_EQ(text.count(" { \r\n"), 22);
    EXPECT_TRUE(text.startsWith("Body { \r\n"));
    EXPECT_TRUE(text.contains("}\r\n\r\nImg { \r\n"));
    EXPECT_TRUE(text.endsWith("px;\r\n}\r\n\r\n\r\n")) << "the last block, its empty line and one more line end";
    EXPECT_TRUE(text.contains("Table { \r\n"));
    // Only Table was given a picture; the other 21 blocks leave the line out.
    EXPECT_EQ(text.count("background-image"), 1);
    EXPECT_TRUE(text.contains("        background-image: url(../pictures/back.png);\r\n"));
    e->btnUNCHECKALL_Click();
    e->btnOK_Click();
    EXPECT_EQ(status.numbers(), QList<long>({16}));
}

TEST_F(StyleSheetEditor, InsertWritesTheStyleSheetFirstAndLinksItIntoThePage)
{
    FakeText *notes = open<FakeText>(dir + "/notes.txt");
    activate(notes);
    check("P");
    // P is ticked, so message 15 can come only from the active document being no page. The next
    // press has a page but no tick and gets 16.
    e->btnADD_Click();
    EXPECT_EQ(status.numbers(), QList<long>({15}));
    status.messages.clear();

    CssPage *page = pageOpen("index.html", "<html>\n<head>\n</head>\n</html>", "S");
    activate(page);
    e->btnUNCHECKALL_Click();
    e->btnADD_Click();
    EXPECT_EQ(status.numbers(), QList<long>({16}));
    status.messages.clear();
    check("P");
    {
        ModalAnswerer a({answerFile(dir + "/css/site.css")});
        QDir().mkpath(dir + "/css");
        e->btnADD_Click();
        EXPECT_EQ(a.answered(), 1);
    }
    EXPECT_TRUE(QFileInfo::exists(dir + "/css/site.css"));
    EXPECT_EQ(page->srcTEXT->text(),
              "<html>\n<head>\n<link href=\"css/site.css\" rel=\"stylesheet\" type=\"text/css\"/>\n</head>\n</html>");
    EXPECT_TRUE(page->blnDOCUNSAVED);
    // Again: the same file, linked once.
    e->btnADD_Click();
    // The link from the first press is a style-sheet link by now, so it is replaced and not joined
    // by a second one. No dialog is answered here, as the name is already kept.
    EXPECT_EQ(page->srcTEXT->text().count("<link"), 1);
    EXPECT_TRUE(status.messages.isEmpty());
}

TEST_F(StyleSheetEditor, TheColourManagerFillsTheBoxOfTheSelectorShown)
{
    select("H3");
    e->txtCOLOR->setText("#3A6B9C");
    {
        ModalAnswerer a({[](QWidget *w) {
            auto *m = qobject_cast<frmCCOLRINS *>(w);
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->Tag(), "Color");
            EXPECT_EQ(m->CurrentCode(), "#3A6B9C");
            // Only red moves, from 3A to 255, or FF; green 6B and blue 9C must come back as they
            // went in.
            m->sldRED->setValue(255);
            m->btnINSERT->click();
        }});
        e->btnCOLOR_Click();
        EXPECT_EQ(a.answered(), 1);
    }
    EXPECT_EQ(e->txtCOLOR->text(), "#FF6B9C");
    EXPECT_EQ(e->udtTAGVALUES[15][strCOLOR], "#FF6B9C");
    // Slot 14 lies next to H3's slot, 15, and would show a colour stored one place off.
    EXPECT_EQ(e->udtTAGVALUES[14][strCOLOR], "#000000");
    // Cleared so that the colour does not carry over into later tests.
    strSTARTCOLOR.clear();
}

TEST_F(StyleSheetEditor, OpenedAgainItComesForwardAsItIsAndAfterCloseStartsAfresh)
{
    check("Form");
    select("Form");
    e->cboFONTSTYLE->setCurrentText("Italic");
    frmCSSNEWRegister();
    frmSTORE *store = Form<frmSTORE>();
    // The menu is not really opened here, so its signal is sent by hand before the entry's enabled
    // state is read.
    emit store->mnuEDITTOP->aboutToShow();
    ASSERT_TRUE(store->mnuEDITCSSEDIT->isEnabled());
    store->mnuEDITCSSEDIT->trigger();
    EXPECT_EQ(FormIfLoaded<frmCSSNEW>(), e);
    EXPECT_EQ(e->cboFONTSTYLE->currentText(), "Italic");
    EXPECT_EQ(e->parentWidget(), main);
    e->btnCANCEL_Click();
    QApplication::processEvents();
    // A disabled action ignores trigger(), so it is enabled first.
    main->Item("mnuTOOLSCSSNEW")->setEnabled(true);
    main->Item("mnuTOOLSCSSNEW")->trigger();
    e = FormIfLoaded<frmCSSNEW>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(item("Form")->checkState(0), Qt::Unchecked);
    // Slot 3 is Form's. The "Italic" set before the close must be gone, just like the tick.
    EXPECT_EQ(e->udtTAGVALUES[3][strFONTSTYLE], "Normal");
    EXPECT_EQ(e->lblTITLE->text(), "Body (General)");
    // This pointer is static and outlasts the test, so it is set back to null for the tests that
    // follow.
    frmSTORE::StyleSheetNewShow = nullptr;
}
