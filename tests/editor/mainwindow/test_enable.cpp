// The command enable engine: the resulting state of every item it lists, per document kind
// and view, and its entry tests.
#include "MainWindowFixture.h"

#include "mainwindow/KeyedToolBar.h"
#include "mainwindow/frmSTORE.h"

#include <QComboBox>

namespace {

// Checks what clsSTATUS::ItemStatusEnabled does to the main window's menus, toolbar buttons and
// boxes for five situations. The table gives the expected state of each listed item per situation,
// Access turns the table's names into live objects, and enter opens a document and makes the
// engine call. The values here index the five characters of a row's states, so their order and the
// strings must change together. The later tests cover the engine's entry conditions, its tag and
// view matching and its busy flag.
enum Mode { NoDoc, Page, Source, Preview, Text };
const char *const kModeNames[] = {"no document", "page editor", "source editor", "page preview", "text document"};

// Expected state per mode: '1' on, '0' off, 'k' kept as before the call.
struct Row {
    std::vector<std::string> members; // "mnuX", "std:KEY", "fmt:KEY", "arrow:Toolbar2", "store:...", "swatch", "array:mnuX"
    const char *states;               // five characters in the order of Mode
};

const std::vector<Row> &table()
{
    // A row reads by position. "00101" for mnuEDITGOTO means off without a document, off in the
    // page editor, on in the source editor, off in the preview and on for a text document. Each
    // string needs all five characters, because the test indexes it directly.
    static const std::vector<Row> rows = {
        {{"mnuFILECLOSE", "mnuFILECLOSEALL", "mnuFILESAVEAS", "mnuFILESAVEALL", "mnuFILESAVEASTEMPLATE", "mnuFILEPRINT",
          "mnuFILEPRINTPREVIEW", "mnuFILEPAGESETUP", "mnuFILEBROWSERPREV", "mnuVIEWTBARTABS", "mnuVIEWPAGEEDITOR",
          "mnuVIEWSOURCEEDITOR", "mnuVIEWPAGEPREVIEW", "std:SAVEAS", "std:SAVEALL",
          "std:CLOSE", "std:PRINT", "std:PRINTPREVIEW", "std:BROWSERPREVIEW"},
         "01111"},
        {{"mnuEDITUNDO", "mnuEDITREDO", "mnuEDITCUT", "mnuEDITCOPY", "mnuEDITPASTE", "mnuEDITDELETE", "mnuEDITSELECTALL",
          "mnuEDITSELECTNONE", "mnuEDITFIND", "mnuEDITREPLACE", "mnuVIEWREFRESH", "mnuINSERTFONTCHARS", "mnuINSERTDATE", "mnuINSERTTIME", "mnuINSERTFILES",
          "mnuFORMATTEXTCASEUPPER", "mnuFORMATTEXTCASELOWER", "mnuFORMATTEXTCASEPROPER", "mnuFORMATTEXTCASESENTENCE",
          "mnuTOOLSSPELLING", "mnuINSERTHTMLCOLORCODE", "mnuTOOLSWORDCNT", "mnuINSERTCALC", "mnuEDITFINDNEXT",
          "std:SPELLING", "std:PASTE", "std:FIND", "std:REPLACE"},
         "01101"},
        // An empty profile: the profile refresh leaves them all off.
        {{"mnuINSERTPROFILEFULLNAME", "mnuINSERTPROFILEDOB", "mnuINSERTHOMEADDRESS", "mnuINSERTWORKWEB"}, "00000"},
        {{"mnuEDITGOTO"}, "00101"},
        {{"mnuFILESAVENEWENC"}, "01110"},
        {{"mnuTOOLSPAGECLEAN", "std:PAGECLEAN"}, "00100"},
        {{"mnuFORMATFORMATTINGBOLD", "mnuFORMATFORMATTINGITALIC", "mnuFORMATFORMATTINGUNDERLINE", "mnuFORMATALIGNLEFT",
          "mnuFORMATALIGNCENTER", "mnuFORMATALIGNRIGHT", "mnuFORMATALIGNFULLJUSTIFY", "mnuFORMATINDENTINCREASE",
          "mnuFORMATLISTSNUMBERING", "mnuFORMATLISTSBULLETS", "mnuFORMATCOLORS", "fmt:BOLD", "fmt:ITALIC", "fmt:UNDERLINE",
          "fmt:BULLETS", "fmt:NUMBERING", "fmt:INDENTINCREASE", "fmt:ALIGNLEFT", "fmt:ALIGNRIGHT", "fmt:ALIGNCENTER",
          "fmt:ALIGNFULLJUSTIFY", "fmt:FORECOLOR", "fmt:BACKCOLOR", "arrow:tlbDDNTEXTCOLOR", "arrow:tlbDDNTEXTBACKCOLOR",
          "swatch"},
         "01100"},
        {{"mnuVIEWOBJECT3D", "mnuVIEWOBJECTLOCKED", "mnuFORMATINDENTDECREASE", "array:mnuFORMATFONTSSUB",
          "array:mnuFORMATFONTSIZESUB", "array:mnuFORMATSTYLESSUB", "mnuTABLEINSERTNEWTABLE", "mnuTABLEINSERTROWSCOLS",
          "mnuTABLEINSERTROW", "mnuTABLEINSERTCOLUMN", "mnuTABLEINSERTCELL", "mnuTABLEDELETEROWS", "mnuTABLEDELETECOLUMNS",
          "mnuTABLEDELETECELLS", "mnuTABLEMERGECELLS", "mnuTABLESPLITCELL", "mnuTABLEFILLSPACES", "mnuFORMATPALPAINT",
          "mnuTABLEVIEWBORDERS", "store:mnuEDITPAGETITLE", "arrow:Toolbar2", "mnuFILEPAGEPROPS", "mnuVIEWPAGEDETAILS",
          "mnuINSERTPICTURE", "mnuINSERTMOPICTURE", "mnuINSERTDRAWTEXT", "mnuINSERTHYPERLINK", "mnuINSERTOBJECTSFORMPOST",
          "mnuINSERTOBJECTSOPTBTN", "mnuINSERTHLINE1PX", "mnuINSERTHLINE", "mnuINSERTMARQUEE", "mnuINSERTLINEBREAKCA",
          "mnuINSERTLINEBREAK", "mnuFORMATPARAGRAPH", "mnuFORMATPICKCOLOR", "mnuARRANGELOCKELEMT", "mnuEDITFRONT",
          "mnuEDITBACK", "mnuARRANGEFORWARDONE", "mnuARRANGEBACKWARDONE", "mnuARRANGEABOVETEXT", "mnuARRANGEBELOWTEXT",
          "mnuARRANGESNAP", "mnuARRANGESETTINGS", "mnuFORMATTEXTSCRIPTSUPER", "mnuFORMATTEXTSCRIPTSUB",
          "mnuFORMATREMOVEFORMAT", "mnuFORMATFONTS", "mnuTOOLSPTITLE", "mnuFORMATCSSNEW", "mnuFORMATCSSMANAGE",
          "fmt:STYLE", "fmt:FONTUP", "fmt:FONTDOWN", "fmt:INDENTDECREASE", "fmt:TEXTCASE", "fmt:ARRANGE",
          "fmt:COLORPICKER", "std:FORMCOMPONENTS", "std:TABLEPAINT", "std:CSSTOOLS", "std:SHOWBORDERS",
          "std:SHOWPAGEDETAILS", "std:PICTURE", "std:HYPERLINK", "std:TABLE", "box:cboFONTNAME", "box:cboFONTSIZE",
          "box:cboSTYLES"},
         "01000"},
        {{"mnuFILESAVE", "std:SAVE"}, "0kkkk"},
        {{"std:CUT", "std:COPY", "std:UNDO", "std:REDO"}, "0kk0k"},
        // Never touched by the engine.
        {{"mnuFILENEW", "mnuFILEOPEN", "mnuFILEEXIT", "mnuVIEWTBARSTANDARD", "mnuTOOLSCSSNEW", "mnuTOOLSMYPROFILE",
          "mnuTOOLSPREFERENCES", "mnuHELPCONTENTS", "mnuHELPABOUT", "std:NEW", "std:OPEN", "arrow:Toolbar1"},
         "kkkkk"},
    };
    return rows;
}

// Reads or writes one member's Enabled state (the swatch: its visibility).
struct Access {
    // Valid only until the next SetUp, which unloads this window and builds another. An Access
    // therefore has to be made after that call.
    mdiPRGMAIN *m;
    // Resolves a table name to the objects it stands for. A wrong name gives a null entry, which
    // the test's first pass reports before anything is read or written.
    std::vector<QObject *> targets(const std::string &names) const
    {
        const QString s = QString::fromStdString(names);
        // Takes the text after the last colon, or the whole string when there is none: "fmt:BOLD"
        // gives "BOLD" and "mnuFILESAVE" stays as it is.
        const QString name = s.section(':', -1);
        if (s.startsWith("std:"))
            return {m->tlbSTANDARD->Button(name)};
        if (s.startsWith("fmt:"))
            return {m->tlbFORMAT->Button(name)};
        if (s.startsWith("arrow:")) {
            // Any name besides the first three resolves to tlbDDNTEXTBACKCOLOR, so a further arrow
            // toolbar needs its own case here.
            KeyedToolBar *t = name == "Toolbar1" ? m->Toolbar1 : name == "Toolbar2" ? m->Toolbar2
                            : name == "tlbDDNTEXTCOLOR" ? m->tlbDDNTEXTCOLOR : m->tlbDDNTEXTBACKCOLOR;
            return {t->ButtonAt(1)};
        }
        if (s.startsWith("store:"))
            return {Form<frmSTORE>()->mnuEDITPAGETITLE};
        // The search goes by object name, so a box must carry the name used in the table.
        if (s.startsWith("box:"))
            return {m->findChild<QComboBox *>(name)};
        if (s == "swatch")
            return {m->picTEXTCOLOR};
        // The indexes run from 0 until Item returns null, which ends the array.
        if (s.startsWith("array:")) {
            std::vector<QObject *> items;
            // Items without a caption stay hidden until the menu fills them.
            for (int i = 0; QAction *a = m->Item(name, i); ++i)
                if (a->isVisible())
                    items.push_back(a);
            return items;
        }
        return {m->Item(name)};
    }
    // An action is not a widget, hence the two casts. The swatch is judged by isHidden, which
    // reads its own hide flag, so a hidden parent toolbar does not make it count as off.
    static bool state(QObject *o)
    {
        if (auto *a = qobject_cast<QAction *>(o))
            return a->isEnabled();
        auto *w = qobject_cast<QWidget *>(o);
        return w->objectName() == "picTEXTCOLOR" ? !w->isHidden() : w->isEnabled();
    }
    // The counterpart of state: it changes the same property that state reads, so a value set here
    // is comparable after the engine's call.
    static void set(QObject *o, bool on)
    {
        if (auto *a = qobject_cast<QAction *>(o))
            a->setEnabled(on);
        else if (auto *w = qobject_cast<QWidget *>(o))
            w->objectName() == "picTEXTCOLOR" ? w->setVisible(on) : w->setEnabled(on);
    }
};

} // namespace

class EnableEngineTest : public MainWindowTest
{
protected:
    // Puts the window into a mode: one document of the kind and view, then the engine's call.
    void enter(Mode mode)
    {
        switch (mode) {
        // A document is opened here too, because the engine leaves everything alone when no
        // document is active. The empty tag is what selects the no-document states.
        case NoDoc:
            open("HTML", "HTML Document 1");
            svc::clsSTATUS->ItemStatusEnabled("");
            break;
        case Page:
            open("HTML", "HTML Document 1", "Page Editor");
            svc::clsSTATUS->ItemStatusEnabled("HTML");
            break;
        // The tag is the same as for the page editor; only the view text stored in the document's
        // strTABSEL tells the two apart.
        case Source:
            open("HTML", "HTML Document 1", "Source Editor");
            svc::clsSTATUS->ItemStatusEnabled("HTML");
            break;
        case Preview:
            open("HTML", "HTML Document 1", "Page Preview");
            svc::clsSTATUS->ItemStatusEnabled("HTML");
            break;
        // A document with this tag has no strTABSEL property, so the result rests on the tag
        // alone.
        case Text:
            open("TXT", "Text Document 1");
            svc::clsSTATUS->ItemStatusEnabled("TXT");
            break;
        }
    }
};

// For each mode, sets the kept items to a known state, runs the engine once and compares every
// listed item with its row. The two starting states are needed to tell "kept" from "forced": an
// item the engine switches on would pass when it began on, but fails when it began off.
TEST_F(EnableEngineTest, ResultingStatesPerKindAndView)
{
    for (int mode = NoDoc; mode <= Text; ++mode) {
        // "Kept" items are checked from both starting states.
        for (bool before : {true, false}) {
            // Builds a fresh window for each pass, so that states left by one mode cannot satisfy
            // the next one.
            SetUp();
            Access acc{main};
            for (const Row &row : table())
                for (const std::string &m : row.members)
                    for (QObject *o : acc.targets(m)) {
                        ASSERT_NE(o, nullptr) << m;
                        // Only kept items are preset. The others must reach their state from
                        // whatever the new window gave them.
                        if (row.states[mode] == 'k')
                            Access::set(o, before);
                    }
            enter(Mode(mode));
            for (const Row &row : table())
                for (const std::string &m : row.members)
                    for (QObject *o : acc.targets(m)) {
                        const char want = row.states[mode];
                        const bool expected = want == 'k' ? before : want == '1';
                        EXPECT_EQ(Access::state(o), expected) << m << " in " << kModeNames[mode] << " (before " << before << ")";
                    }
        }
    }
}

// The three boxes take one back colour in the page editor view and another in the other modes. The
// bold, italic and underline buttons change style only in the page editor and source editor.
TEST_F(EnableEngineTest, BoxColoursAndBoldStylePerView)
{
    struct Case {
        Mode mode;
        // Held in 64 bits, since a value such as 0x8000000F is above the largest signed 32-bit
        // number and would not compare equal as a negative int.
        qlonglong back;
        int style; // -1: kept
    };
    const Case cases[] = {{NoDoc, 0x8000000F, -1}, {Page, 0x80000005, 1}, {Source, 0x8000000F, 0}, {Preview, 0x8000000F, -1}, {Text, 0x8000000F, -1}};
    for (const Case &c : cases) {
        // Starting from both values shows whether a mode sets the style or leaves it. From 1, the
        // source editor must give style 0, while the preview must still give 1.
        for (int keptStyle : {0, 1}) {
            SetUp();
            for (const char *k : {"BOLD", "ITALIC", "UNDERLINE"}) {
                KeyedToolBar::SetStyle(main->tlbFORMAT->Button(k), keptStyle);
                KeyedToolBar::SetValue(main->tlbFORMAT->Button(k), keptStyle);
            }
            enter(c.mode);
            for (QComboBox *box : {main->cboFONTNAME, main->cboFONTSIZE, main->cboSTYLES})
                EXPECT_EQ(box->property("BackColor").toLongLong(), c.back) << kModeNames[c.mode];
            for (const char *k : {"BOLD", "ITALIC", "UNDERLINE"}) {
                const QAction *b = main->tlbFORMAT->Button(k);
                EXPECT_EQ(KeyedToolBar::Style(b), c.style < 0 ? keptStyle : c.style) << k << " " << kModeNames[c.mode];
                // Where the engine sets the style it also releases the button: from a start of 1,
                // the page editor ends with style 1 but value 0. In the kept modes the value
                // survives with the style.
                EXPECT_EQ(KeyedToolBar::Value(b), c.style < 0 ? keptStyle : 0) << k << " " << kModeNames[c.mode];
            }
        }
    }
}

TEST_F(EnableEngineTest, ChangesNothingWithoutActiveDocumentOrWhileHidden)
{
    // An empty tag would switch this item off, so finding it still on shows that the engine
    // returned early.
    main->Item("mnuFILECLOSE")->setEnabled(true);
    svc::clsSTATUS->ItemStatusEnabled("");
    EXPECT_TRUE(main->Item("mnuFILECLOSE")->isEnabled());

    open("HTML", "HTML Document 1");
    // Now a document is open and only the hidden window holds the engine back.
    main->hide();
    svc::clsSTATUS->ItemStatusEnabled("");
    EXPECT_TRUE(main->Item("mnuFILECLOSE")->isEnabled());
    // The count was cleared before the window was built, so zero also shows that the profile
    // refresh was not reached by either call.
    EXPECT_EQ(services->profile.calls, 0);
}

// Any other spelling of the tag gives the text document states, even though the open document is
// an HTML one in the source view.
TEST_F(EnableEngineTest, OnlyExactHTMLGivesAnHtmlMode)
{
    for (const char *tag : {"html", "Html", "TXT", "anything"}) {
        SetUp();
        open("HTML", "HTML Document 1", "Source Editor");
        svc::clsSTATUS->ItemStatusEnabled(tag);
        // The three items together single out the text mode. Go to is on only for source and text,
        // and the other two are on for source but off for text.
        EXPECT_TRUE(main->Item("mnuEDITGOTO")->isEnabled()) << tag;
        EXPECT_FALSE(main->Item("mnuFILESAVENEWENC")->isEnabled()) << tag;
        EXPECT_FALSE(main->Item("mnuTOOLSPAGECLEAN")->isEnabled()) << tag;
    }
}

// The view text is matched exactly as well: "page editor" in lower case falls through to the
// preview just as "Design" and an empty text do.
TEST_F(EnableEngineTest, UnknownViewGivesThePreview)
{
    for (const char *view : {"", "page editor", "Page Preview", "Design"}) {
        SetUp();
        open("HTML", "HTML Document 1", view);
        svc::clsSTATUS->ItemStatusEnabled("HTML");
        // Cut is off only without a document and in the preview, and the next item is off without
        // a document, so the pair leaves only the preview.
        EXPECT_FALSE(main->Item("mnuEDITCUT")->isEnabled()) << view;
        EXPECT_TRUE(main->Item("mnuFILESAVENEWENC")->isEnabled()) << view;
        EXPECT_TRUE(main->Item("mnuVIEWTBARTABS")->isEnabled()) << view;
    }
}

// The flag is up while the profile refresh runs and down afterwards, whatever it was before. A
// caller that had raised it must raise it again after the call.
TEST_F(EnableEngineTest, ACallReturnsWithTheQuietFlagLowered)
{
    open("HTML", "HTML Document 1");
    for (bool busy : {true, false}) {
        blnPRGBUSY = busy;
        // Cleared just before the call, so that a true value can only come from this run.
        services->profile.busyDuringCall = false;
        svc::clsSTATUS->ItemStatusEnabled("HTML");
        EXPECT_FALSE(blnPRGBUSY) << busy;
        EXPECT_TRUE(services->profile.busyDuringCall) << busy;
    }
}

// The profile refresh decides these items while a document is in use, so only the two names in the
// filled list come on.
TEST_F(EnableEngineTest, ProfileItemsFollowTheProfileExceptWithoutDocument)
{
    services->profile.filled = {"mnuINSERTPROFILEFULLNAME", "mnuINSERTHOMEPHONE"};
    open("TXT", "Text Document 1");
    svc::clsSTATUS->ItemStatusEnabled("TXT");
    EXPECT_TRUE(main->Item("mnuINSERTPROFILEFULLNAME")->isEnabled());
    EXPECT_TRUE(main->Item("mnuINSERTHOMEPHONE")->isEnabled());
    EXPECT_FALSE(main->Item("mnuINSERTWORKPHONE")->isEnabled());

    // The filled list is unchanged, yet the items go off: without a document the profile has no
    // say.
    svc::clsSTATUS->ItemStatusEnabled("");
    EXPECT_FALSE(main->Item("mnuINSERTPROFILEFULLNAME")->isEnabled());
    EXPECT_FALSE(main->Item("mnuINSERTHOMEPHONE")->isEnabled());
}

// The engine switches these four buttons off without a document but keeps them as they are in the
// page editor. The menu item comes back on with the second call and the buttons do not.
TEST_F(EnableEngineTest, CutButtonsStayOffAfterTheLastDocumentUntilTheWindowSwitchesThem)
{
    open("HTML", "HTML Document 1");
    svc::clsSTATUS->ItemStatusEnabled("");
    svc::clsSTATUS->ItemStatusEnabled("HTML");
    EXPECT_TRUE(main->Item("mnuEDITCUT")->isEnabled());
    for (const char *k : {"CUT", "COPY", "UNDO", "REDO"})
        EXPECT_FALSE(main->tlbSTANDARD->Button(k)->isEnabled()) << k;
}

// The engine copies the menu item's state to the button and leaves the item itself alone. Running
// off and then on shows that the button follows in both directions.
TEST_F(EnableEngineTest, HelpButtonMirrorsHelpCenter)
{
    open("HTML", "HTML Document 1");
    for (bool on : {false, true}) {
        main->Item("mnuHELPCONTENTS")->setEnabled(on);
        svc::clsSTATUS->ItemStatusEnabled("HTML");
        EXPECT_EQ(main->tlbSTANDARD->Button("HELP")->isEnabled(), on);
        EXPECT_EQ(main->Item("mnuHELPCONTENTS")->isEnabled(), on);
    }
}
