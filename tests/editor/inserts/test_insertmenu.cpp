// The Insert menu's own inserts: the form components with their counters, the horizontal
// lines, the enabled states in the preview and the colour manager's preset.
#include "InsertsFixture.h"

#include "inserts/InsertMenu.h"
#include "inserts/frmCCOLRINS.h"

#include <QAction>
#include <QPushButton>

class InsertMenuTest : public InsertsTest
{
};

TEST_F(InsertMenuTest, FormComponentsAndTheirCounters)
{
    struct Row {
        const char *item;
        const char *html; // the markup each insert makes, in order
    };
    // One run through the menu: each row is one click, counters shared where the menu shares them.
    const Row rows[] = {
        {"mnuINSERTOBJECTSFORMPOST", "<FORM METHOD=POST ACTION=TEST NAME=\"FORM 1\"> </FORM>"},
        {"mnuINSERTOBJECTSFIELDSET", "<FIELDSET><LEGEND> Test 2</LEGEND></FIELDSET>"},
        {"mnuINSERTOBJECTSFORMGET", "<FORM METHOD=GET ACTION=TEST NAME=\"FORM 3\"> </FORM>"},
        {"mnuINSERTOBJECTSBUTTON", "<INPUT TYPE=SUBMIT VALUE=\"Submit 1\">"},
        {"mnuINSERTOBJECTSBUTTON", "<INPUT TYPE=SUBMIT VALUE=\"Submit 2\">"},
        {"mnuINSERTOBJECTSBUTTONRESET", "<INPUT TYPE=RESET VALUE=\"Reset 1\">"},
        {"mnuINSERTOBJECTSTEXTBOX", "<INPUT TYPE=TEXT SIZE=20 NAME=\"Text 1\">"},
        {"mnuINSERTOBJECTSHIDDEN", "<INPUT TYPE=HIDDEN NAME=\"Hidden 1\">"},
        {"mnuINSERTOBJECTSPWD", "<INPUT TYPE=PASSWORD SIZE=20 NAME=\"Password 1\">"},
        {"mnuINSERTOBJECTSMULTI", "<TEXTAREA NAME=\"Multiline 1\" ROWS=5 COLS=20></TEXTAREA>"},
        {"mnuINSERTOBJECTSLISTBOX", "<SELECT NAME=\"Listbox 1\" SIZE=5><OPTION SELECTED>TEST</OPTION></SELECT>"},
        {"mnuINSERTOBJECTSLISTDD", "<SELECT NAME=\"Dropdown 1\" SIZE=1><OPTION SELECTED>TEST</OPTION></SELECT>"},
        {"mnuINSERTOBJECTSCHKBOX", "<INPUT TYPE=CHECKBOX NAME=\"Checkbtn 1\" VALUE=V1>"},
        {"mnuINSERTOBJECTSOPTBTN", "<INPUT TYPE=RADIO NAME=\"Radiobtn 1\" VALUE=V1>"},
        {"mnuINSERTOBJECTSOPTBTN", "<INPUT TYPE=RADIO NAME=\"Radiobtn 2\" VALUE=V1>"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.item);
        reset("P");
        call((QString(r.item) + "_Click").toLatin1().constData());
        EXPECT_EQ(pasted(), QStringList{r.html});
        EXPECT_TRUE(page->dhtmlEDITOR->calls.contains("DOM selection.Clear()"));
        EXPECT_EQ(page->strLASTEDITED, "PAGEEDIT");
        // The page editor changed, and the main window's check marks the document at once.
        EXPECT_TRUE(page->blnDOCUNSAVED);
    }
    EXPECT_EQ(InsertMenu::Counter(main, "FORM"), 3);
    EXPECT_EQ(InsertMenu::Counter(main, "mnuINSERTOBJECTSBUTTON"), 2);
    EXPECT_EQ(InsertMenu::Counter(main, "mnuINSERTOBJECTSTEXTBOX"), 1);

    // No leading blank, no leading zero: the tenth text box is Text 10.
    for (int i = 2; i <= 10; ++i) {
        reset("P");
        call("mnuINSERTOBJECTSTEXTBOX_Click");
    }
    EXPECT_EQ(pasted(), QStringList{"<INPUT TYPE=TEXT SIZE=20 NAME=\"Text 10\">"});
}

TEST_F(InsertMenuTest, AClickThatInsertsNothingStillTakesItsNumber)
{
    // Where it cannot go in: the source view, the preview, a text window, a page editor that
    // refuses the markup. Each click takes a number all the same.
    int clicks = 0;
    for (const char *view : {"S", "V", "T"}) {
        SCOPED_TRACE(view);
        reset(view);
        call("mnuINSERTOBJECTSBUTTON_Click");
        EXPECT_EQ(InsertMenu::Counter(main, "mnuINSERTOBJECTSBUTTON"), ++clicks);
        EXPECT_TRUE(pasted().isEmpty());
        EXPECT_FALSE(modified(view));
        EXPECT_EQ(boxText(view), QString(QString(view) == "V" ? "" : "hello "));
    }
    reset("P");
    page->dhtmlEDITOR->failingMembers.insert("pastehtml");
    call("mnuINSERTOBJECTSBUTTON_Click");
    EXPECT_FALSE(page->blnDOCUNSAVED);
    EXPECT_EQ(InsertMenu::Counter(main, "mnuINSERTOBJECTSBUTTON"), ++clicks);
    reset("P");
    call("mnuINSERTOBJECTSBUTTON_Click");
    EXPECT_EQ(pasted(), QStringList{"<INPUT TYPE=SUBMIT VALUE=\"Submit 5\">"});
    // The other counters did not move.
    EXPECT_EQ(InsertMenu::Counter(main, "mnuINSERTOBJECTSBUTTONRESET"), 0);
    EXPECT_EQ(InsertMenu::Counter(main, "FORM"), 0);
    // A new main window, as after a restart, counts from 1 again.
    FormUnload<mdiPRGMAIN>();
    page = nullptr;
    text = nullptr;
    main = Form<mdiPRGMAIN>();
    EXPECT_EQ(InsertMenu::Counter(main, "mnuINSERTOBJECTSBUTTON"), 0);
}

TEST_F(InsertMenuTest, HorizontalLines)
{
    reset("P");
    call("mnuINSERTHLINE1PX_Click");
    call("mnuINSERTHLINE_Click");
    EXPECT_EQ(pasted(), (QStringList{"<HR size = \"1\">", "<HR>"}));
    reset("S");
    call("mnuINSERTHLINE_Click");
    EXPECT_TRUE(pasted().isEmpty());
    EXPECT_EQ(boxText("S"), "hello ");
}

TEST_F(InsertMenuTest, NoInsertItemIsOfferedInThePreview)
{
    const QStringList inserts = {"mnuINSERTDATE", "mnuINSERTTIME", "mnuINSERTMARQUEE", "mnuINSERTFILES",
                                 "mnuINSERTFONTCHARS", "mnuINSERTOBJECTSBUTTON", "mnuINSERTHLINE",
                                 "mnuINSERTLINEBREAK", "mnuINSERTHOMEPHONE", "mnuINSERTPROFILENOTES",
                                 "mnuINSERTCALC", "mnuINSERTHTMLCOLORCODE"};
    reset("V");
    svc::clsSTATUS->ItemStatusEnabled("HTML");
    for (const QString &item : inserts)
        EXPECT_FALSE(main->Item(item)->isEnabled()) << item.toStdString();
    reset("P");
    svc::clsSTATUS->ItemStatusEnabled("HTML");
    for (const char *item : {"mnuINSERTDATE", "mnuINSERTTIME", "mnuINSERTMARQUEE", "mnuINSERTOBJECTSBUTTON",
                             "mnuINSERTHLINE", "mnuARRANGESETTINGS", "mnuINSERTCALC"})
        EXPECT_TRUE(main->Item(item)->isEnabled()) << item;
    reset("S");
    svc::clsSTATUS->ItemStatusEnabled("HTML");
    EXPECT_TRUE(main->Item("mnuINSERTDATE")->isEnabled());
    EXPECT_FALSE(main->Item("mnuINSERTMARQUEE")->isEnabled());
    EXPECT_FALSE(main->Item("mnuINSERTOBJECTSBUTTON")->isEnabled());
}

TEST_F(InsertMenuTest, OnlyAColourCodePresetsTheColourManager)
{
    const struct {
        const char *selection, *code;
    } rows[] = {{"#ff0000", "#ff0000"}, {"#3A6B9C", "#3A6B9C"}, {"ff0000", "#FF0000"}, {"abcdefg", ""},
                {"#ggg000", ""},        {"#12345", ""},         {"1234567", ""},       {"12345", ""},
                {"", ""},               {"ff 000", ""}};
    for (const auto &r : rows)
        EXPECT_EQ(InsertMenu::ColourPreset(r.selection), QString(r.code)) << r.selection;

    // From the source view: a code presets the manager, any other text leaves it as it was.
    for (const auto &[selected, shown] : {std::pair{"abcdefg", "#000000"}, {"ff8000", "#FF8000"}}) {
        reset("S");
        QPlainTextEdit *box = page->srcTEXT->box();
        box->setPlainText(QString("color: ") + selected);
        QTextCursor c = box->textCursor();
        c.setPosition(7);
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        box->setTextCursor(c);
        call("mnuINSERTHTMLCOLORCODE_Click");
        frmCCOLRINS *m = FormIfLoaded<frmCCOLRINS>();
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->isVisible());
        EXPECT_EQ(m->CurrentCode(), QString(shown));
        EXPECT_EQ(m->btnADD->text(), frmCCOLRINS::AddCaptionPrefix() + shown);
        m->close();
        QApplication::processEvents();
    }
}
