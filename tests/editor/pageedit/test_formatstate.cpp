// The format toolbar's state, table painting, the view switches with their settings, snap to
// grid and the toolbar dispatchers, against the recording page editor.
#include "PageEditFixture.h"

#include "mainwindow/KeyedToolBar.h"
#include "pageedit/clsDOCEDIT.h"
#include "pageedit/clsHTMLTOOLS.h"
#include "pageedit/clsPAGEEDIT.h"
#include "startup/clsREGISTRY.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QToolButton>

using platform::DomObject;

namespace {

// Reads a setting back from the registry key of the main window. The default "none" tells a value
// that was not stored apart from a stored "False".
QString stored(const char *value)
{
    return svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + "mdiPRGMAIN" + modTEXTLIB::strREGDETAILS,
                                        value, "none");
}

// The Table Paint window as FormatPalette reads it by name.
struct TablePaintWindow : QWidget {
    // FormatPalette finds the window and its controls by object name, so these names must match
    // the ones it looks up. An instance has to exist before FormatPalette is called.
    TablePaintWindow()
    {
        setObjectName("frmTBLPAINT");
        for (const char *n : {"chkBACKCOLOR", "chkBORDERCOLOR", "chkBORDERHLIGHT", "chkBORDERSHADOW"})
            (new QCheckBox(this))->setObjectName(n);
        (new QRadioButton(this))->setObjectName("optAPPLYCOLOR");
        (new QRadioButton(this))->setObjectName("optREMOVECOLOR");
        for (const char *n : {"picBACKCOLOR", "picTEXTCOLOR", "picHIGHLIGHT", "picSHADOW"}) {
            auto *s = new QWidget(this);
            s->setObjectName(n);
            // The colour number holds red in its lowest byte, so 0x0000FF is red and must reach
            // the table as "#FF0000". A mix-up of the byte order would show as "#0000FF".
            s->setProperty("BackColor", qlonglong(0x0000FF));
        }
    }
    void tick(const char *box, bool on) { findChild<QCheckBox *>(box)->setChecked(on); }
};

} // namespace

class FormatStateTest : public PageEditTest
{
protected:
    // Each test starts with one page open and its page editor in front; tests that need another
    // view or window switch themselves.
    void SetUp() override
    {
        PageEditTest::SetUp();
        page = open<FakePage>("/tmp/site/page.html");
        setView("mnuVIEWPAGEEDITOR");
    }
    FakePage *page = nullptr;
};

TEST_F(FormatStateTest, FontBoxesShowTheSelectionsFontAndSize)
{
    // Both faces must be in the box whatever fonts the machine has, because a face that is not
    // listed cannot be shown.
    for (const char *f : {"Arial", "Tahoma"})
        if (main->cboFONTNAME->findText(f) < 0)
            main->cboFONTNAME->addItem(f);
    // A face the box does not list leaves it as it is.
    const QString missingShown = "Arial";
    struct Case {
        QVariant size, name;
        QString sizeShown, nameShown;
    };
    // The rows build on each other. The first leaves Tahoma in the name box, and the second moves
    // it to Arial, which is shown for Helvetica. The last two must leave the box alone, so they
    // expect the Arial of the second row; reordering the rows changes what they should expect. The
    // size box has no such memory: no answer or a size outside 1 to 7 shows "3 (12 pt)".
    const Case cases[] = {
        {5, "Tahoma", "5 (18 pt)", "Tahoma"},
        {QVariant(), "Helvetica", "3 (12 pt)", "Arial"},     // mixed sizes give no answer
        {9, "No Such Font", "3 (12 pt)", missingShown},
        {"1", QVariant(), "1 (8 pt)", missingShown},         // no answer leaves the box
    };
    for (const Case &c : cases) {
        // These are the answers the recording editor gives when the setup asks for the selection's
        // font.
        page->dhtmlEDITOR->results[platform::DECMD_GETFONTSIZE] = c.size;
        page->dhtmlEDITOR->results[platform::DECMD_GETFONTNAME] = c.name;
        // Clearing the log limits the check below to the calls of this row.
        page->dhtmlEDITOR->calls.clear();
        svc::clsPAGEEDIT->FontSizeDocTypeSetup();
        EXPECT_EQ(main->cboFONTSIZE->currentText(), c.sizeShown);
        EXPECT_EQ(main->cboFONTNAME->currentText(), c.nameShown);
        // What the boxes show is not sent back to the editor.
        for (const QString &call : page->dhtmlEDITOR->calls)
            EXPECT_FALSE(call.startsWith("ExecCommand(5044") || call.startsWith("ExecCommand(5045")) << call.toStdString();
    }
    // The flag must not stay set once the setup has returned.
    EXPECT_FALSE(blnFONTCOMBOSET);
}

TEST_F(FormatStateTest, TablePaintChangesOnlyWhatDiffersAndLeavesTheClipboard)
{
    TablePaintWindow paint;
    const DomObject table(page->dhtmlEDITOR, DomObject::Element, 7, 1);
    // A known clipboard text, compared at the end, shows that painting does not go through copy
    // and paste.
    QApplication::clipboard()->setText("mine");
    auto &dom = page->dhtmlEDITOR->dom;

    // No box ticked: no colour changes, and the click still marks the document.
    page->blnDOCUNSAVED = false;
    svc::clsPAGEEDIT->FormatPalette(table);
    EXPECT_TRUE(page->blnDOCUNSAVED);
    EXPECT_FALSE(dom.contains("bgcolor"));

    // The two options are radio buttons with one parent, so checking one clears the other. That is
    // how the later step leaves the apply mode.
    paint.findChild<QRadioButton *>("optAPPLYCOLOR")->setChecked(true);
    paint.tick("chkBACKCOLOR", true);
    paint.tick("chkBORDERSHADOW", true);
    // Matches only log entries that write one of the two colours; reads have no "=" after the
    // name. The log spells the properties in mixed case, while the keys of dom are all small.
    const QRegularExpression written("^DOM .*(bgColor|borderColorDark)=");
    page->dhtmlEDITOR->calls.clear();
    svc::clsPAGEEDIT->FormatPalette(table);
    EXPECT_EQ(page->dhtmlEDITOR->calls.filter(written).size(), 2) << qPrintable(page->dhtmlEDITOR->calls.join('\n'));
    EXPECT_EQ(dom.value("bgcolor").toString(), "#FF0000");
    EXPECT_EQ(dom.value("bordercolordark").toString(), "#FF0000");
    // The box for this colour was not ticked, so nothing may be written.
    EXPECT_FALSE(dom.contains("bordercolor"));
    EXPECT_TRUE(page->blnDOCUNSAVED);

    // The same colours again write nothing, and mark the document all the same.
    page->blnDOCUNSAVED = false;
    page->dhtmlEDITOR->calls.clear();
    svc::clsPAGEEDIT->FormatPalette(table);
    // A colour equal to the one the table already has is not written again.
    EXPECT_TRUE(page->dhtmlEDITOR->calls.filter(written).isEmpty())
        << qPrintable(page->dhtmlEDITOR->calls.join('\n'));
    EXPECT_TRUE(page->blnDOCUNSAVED);

    // Remove with every box ticked empties all four.
    paint.findChild<QRadioButton *>("optREMOVECOLOR")->setChecked(true);
    for (const char *n : {"chkBACKCOLOR", "chkBORDERCOLOR", "chkBORDERHLIGHT", "chkBORDERSHADOW"})
        paint.tick(n, true);
    // The border colour was not set by the steps before. Without a value here the check for an
    // empty one would pass even if nothing had been removed, since a missing key reads as empty
    // too.
    dom.insert("bordercolor", "#000000");
    svc::clsPAGEEDIT->FormatPalette(table);
    for (const char *p : {"bgcolor", "bordercolor", "bordercolordark"})
        EXPECT_EQ(dom.value(p).toString(), "") << p;
    EXPECT_TRUE(page->blnDOCUNSAVED);
    EXPECT_EQ(QApplication::clipboard()->text(), "mine");
    // 5002 is the command that the COPY button sends in the toolbar test below.
    EXPECT_FALSE(page->dhtmlEDITOR->calls.contains("ExecCommand(5002,0,)"));
}

TEST_F(FormatStateTest, ViewSwitchesFollowTheEditorAndAreStored)
{
    // The switch turns the editor's present state around, so the start has to be set for the
    // outcome to be known.
    page->dhtmlEDITOR->setShowBorders(true);
    call("mnuTABLEVIEWBORDERS_Click");
    EXPECT_FALSE(page->dhtmlEDITOR->ShowBorders());
    EXPECT_FALSE(main->Item("mnuTABLEVIEWBORDERS")->isChecked());
    // A button's value is 1 when pressed and 0 when not. Menu item, button, editor and stored
    // setting must all agree after one click.
    EXPECT_EQ(KeyedToolBar::Value(main->tlbSTANDARD->Button("SHOWBORDERS")), 0);
    EXPECT_EQ(stored("SHOWBORDERS"), "False");
    // Twice is as before.
    call("mnuTABLEVIEWBORDERS_Click");
    EXPECT_TRUE(page->dhtmlEDITOR->ShowBorders());
    EXPECT_EQ(stored("SHOWBORDERS"), "True");

    page->dhtmlEDITOR->setShowDetails(false);
    // The same kind of switch reached from the toolbar. The button's key and the name of the
    // stored setting differ: SHOWPAGEDETAILS against PAGEDETAILS.
    call("tlbSTANDARD_ButtonClick", "SHOWPAGEDETAILS");
    EXPECT_TRUE(page->dhtmlEDITOR->ShowDetails());
    EXPECT_TRUE(main->Item("mnuVIEWPAGEDETAILS")->isChecked());
    EXPECT_EQ(KeyedToolBar::Value(main->tlbSTANDARD->Button("SHOWPAGEDETAILS")), 1);
    EXPECT_EQ(stored("PAGEDETAILS"), "True");
}

TEST_F(FormatStateTest, SnapToGridReachesEveryPageEditorAndIsStored)
{
    // A second page is needed to see that the switch reaches more than the active window.
    FakePage *second = open<FakePage>("/tmp/site/other.html");
    main->Item("mnuARRANGESNAP")->setChecked(false);
    call("mnuARRANGESNAP_Click");
    EXPECT_TRUE(main->Item("mnuARRANGESNAP")->isChecked());
    EXPECT_TRUE(page->dhtmlEDITOR->SnapToGrid());
    EXPECT_TRUE(second->dhtmlEDITOR->SnapToGrid());
    EXPECT_EQ(stored("SNAP"), "True");
    call("mnuARRANGESNAP_Click");
    EXPECT_FALSE(page->dhtmlEDITOR->SnapToGrid());
    EXPECT_EQ(stored("SNAP"), "False");
}

TEST_F(FormatStateTest, DesignItemsSwitchOnlyTheWayTheirNameSays)
{
    // In the flow: 3D positions it, 2D has nothing to do.
    page->dhtmlEDITOR->status[platform::DECMD_MAKE_ABSOLUTE] = platform::DECMDF_ENABLED;
    call("mnuVIEWOBJECTLOCKED_Click");
    call("mnuVIEWOBJECT3D_Click");
    // One entry for two clicks: the 2D item did nothing because the element was not positioned.
    EXPECT_EQ(page->windowCalls, QStringList({"AbsoluteUnlock(0)"}));
    // Positioned: 3D has nothing to do, 2D puts it back and switches the moving items off.
    page->windowCalls.clear();
    page->dhtmlEDITOR->status[platform::DECMD_MAKE_ABSOLUTE] = platform::DECMDF_LATCHED;
    // Enabled beforehand, so that finding it disabled at the end can only come from the clicks.
    main->Item("mnuEDITFRONT")->setEnabled(true);
    call("mnuVIEWOBJECT3D_Click");
    call("mnuVIEWOBJECTLOCKED_Click");
    EXPECT_EQ(page->windowCalls, QStringList({"AbsoluteLock(0)"}));
    EXPECT_TRUE(main->Item("mnuVIEWOBJECTLOCKED")->isChecked());
    EXPECT_FALSE(main->Item("mnuVIEWOBJECT3D")->isChecked());
    EXPECT_FALSE(main->Item("mnuEDITFRONT")->isEnabled());
}

TEST_F(FormatStateTest, FormatButtonsMarkTheOtherViewsOnlyWhenTheyEdit)
{
    struct Case {
        const char *key;
        const char *view;
        int sizeIndex;
        const char *mark; // the source box's change mark afterwards
        const char *sent; // the first command the editor received, "" none
    };
    // The box index is one below the size: index 2 is size 3, so FONTUP sends 4. Index 6 and index
    // 0 are the two ends, where nothing is sent and the mark stays. COLORPICKER does reach the
    // editor but leaves the mark at "0". In the last row index 3 leaves room to go down, so it is
    // the source view that stops the command.
    const Case cases[] = {
        {"COLORPICKER", "mnuVIEWPAGEEDITOR", 2, "0", "ExecCommand(5015,0,)"},
        {"BOLD", "mnuVIEWPAGEEDITOR", 2, "1", "ExecCommand(5000,2,)"},
        {"ALIGNCENTER", "mnuVIEWPAGEEDITOR", 2, "1", "ExecCommand(5024,2,)"},
        {"INDENTINCREASE", "mnuVIEWPAGEEDITOR", 2, "1", "ExecCommand(5018,2,)"},
        {"FONTUP", "mnuVIEWPAGEEDITOR", 2, "1", "ExecCommand(5045,2,4)"},
        {"FONTUP", "mnuVIEWPAGEEDITOR", 6, "0", ""},   // the biggest size already
        {"FONTDOWN", "mnuVIEWPAGEEDITOR", 0, "0", ""}, // the smallest
        {"FONTDOWN", "mnuVIEWSOURCEEDITOR", 3, "0", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.view);
        setView(c.view);
        page->strTABSEL = QString(c.view) == "mnuVIEWSOURCEEDITOR" ? "Source Editor" : "Page Editor";
        {
            // With signals blocked, setting the index does not itself set off the box's change
            // handling. The block ends with the braces, before the click, so that the button's own
            // change of the box gets through.
            const QSignalBlocker block(main->cboFONTSIZE);
            main->cboFONTSIZE->setCurrentIndex(c.sizeIndex);
        }
        // Starting at "0" means that a "1" afterwards was set by this click.
        page->srcTEXT->setProperty("Tag", "0");
        page->dhtmlEDITOR->calls.clear();
        call("tlbFORMAT_ButtonClick", c.key);
        EXPECT_EQ(page->srcTEXT->property("Tag").toString(), c.mark);
        QString first;
        // The log holds other calls as well, so the first command is searched for; later commands
        // are not judged.
        for (const QString &s : page->dhtmlEDITOR->calls)
            if (s.startsWith("ExecCommand")) {
                first = s;
                break;
            }
        EXPECT_EQ(first, c.sent);
    }
}

TEST_F(FormatStateTest, FormatButtonsInATextWindowRefreshTheAlignment)
{
    FakeText *text = open<FakeText>("/tmp/site/notes.txt");
    // Starting from an empty mark, the "0" found below must have been written by the click.
    text->box->setProperty("Tag", "");
    // Center is pressed beforehand so that the refresh has something to undo.
    KeyedToolBar::SetValue(main->tlbFORMAT->Button("ALIGNCENTER"), 1);
    call("tlbFORMAT_ButtonClick", "BOLD");
    EXPECT_EQ(KeyedToolBar::Value(main->tlbFORMAT->Button("ALIGNLEFT")), 1);
    EXPECT_EQ(KeyedToolBar::Value(main->tlbFORMAT->Button("ALIGNCENTER")), 0);
    EXPECT_EQ(text->box->property("Tag").toString(), "0");
    // A pressed push button shows pressed.
    auto shown = [this](const char *key) {
        // Looks at the widget itself, because the stored value alone would not prove that the
        // button is drawn pressed.
        return qobject_cast<QToolButton *>(main->tlbFORMAT->widgetForAction(main->tlbFORMAT->Button(key)))->isDown();
    };
    EXPECT_TRUE(shown("ALIGNLEFT"));
    EXPECT_FALSE(shown("ALIGNCENTER"));
}

TEST_F(FormatStateTest, TheStandardToolbarRunsTheEditMenuAndMarksAPageThatChanged)
{
    page->blnDOCUNSAVED = false;
    call("tlbSTANDARD_ButtonClick", "UNDO");
    EXPECT_TRUE(page->dhtmlEDITOR->calls.contains("ExecCommand(5049,0,)"));
    EXPECT_TRUE(page->blnDOCUNSAVED); // the editor reports the undone step as a change
    // The change reported by the undo is cleared, or COPY would find it and mark the page.
    page->dhtmlEDITOR->dirty = false;
    page->blnDOCUNSAVED = false;
    call("tlbSTANDARD_ButtonClick", "COPY");
    EXPECT_TRUE(page->dhtmlEDITOR->calls.contains("ExecCommand(5002,0,)"));
    EXPECT_FALSE(page->blnDOCUNSAVED);
    // While the page loads the source box's mark decides.
    page->dhtmlEDITOR->dirty = true;
    page->blnDOCLOADING = true;
    // The editor reports a change while this mark says there is none, so the two disagree and the
    // outcome shows which one counts. Once loading is over, the same state marks the page.
    page->srcTEXT->setProperty("Tag", "0");
    main->HTMLDirtycheck();
    EXPECT_FALSE(page->blnDOCUNSAVED);
    page->blnDOCLOADING = false;
    main->HTMLDirtycheck();
    EXPECT_TRUE(page->blnDOCUNSAVED);
}
