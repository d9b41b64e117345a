// Every edit command in every view: what reaches the page editor (the recording stand-in), the
// source box or the text box, and the modified and undo flags afterwards.
#include "PageEditFixture.h"
#include "ActivateWindow.h"

#include "pageedit/clsDOCEDIT.h"
#include "pageedit/clsPAGEEDIT.h"

#include "controls/colourbutton/cbtnddp.h"
#include "mainwindow/frmSTORE.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>

namespace {

// The calls that act on the page; reads (selection, range, IsDirty) are left out.
QStringList actions(const QStringList &calls)
{
    // The recorded order is kept, so comparing with this list also checks that one call came
    // before another. Matching is case-sensitive: ExecCommand( at the start is the editor's own
    // command, while .execCommand( with its dot is the document's.
    QStringList out;
    for (const QString &c : calls)
        if (c.startsWith("ExecCommand(") || c.contains(".pasteHTML(") || c.contains(".Clear(")
            || c.contains(".collapse(") || c.contains(".select(") || c.contains(".execCommand("))
            out << c;
    return out;
}

// Expects the box to hold "hello world": position 6 is the w and 11 the end, so the anchor sits
// before "world" and the caret after it.
void selectWorld(QPlainTextEdit *box)
{
    QTextCursor c = box->textCursor();
    c.setPosition(6);
    c.setPosition(11, QTextCursor::KeepAnchor);
    // textCursor() hands out a copy, so the selection shows in the box only once the cursor is set
    // back.
    box->setTextCursor(c);
}

} // namespace

// Holds one page window and one text window open together, so a command meant for one of them can
// be caught touching the other. A test calls reset() first, which picks the view and activates the
// matching window; SetUp alone leaves neither the texts nor the flags in a known state.
class RoutingTest : public PageEditTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first, because the windows and the swatches below are reached
        // through the base fixture.
        PageEditTest::SetUp();
        page = open<FakePage>("/tmp/site/page.html");
        text = open<FakeText>("/tmp/site/notes.txt");
        // The swatch numbers hold red in the low byte and blue in the high one, so 0x0000FF is
        // sent to the page as #FF0000, as the Text Colour rows expect.
        main->SwatchSet(main->picTEXTCOLOR, 0x0000FF);   // red
        main->SwatchSet(main->picBACKCOLOR, 0x00FF00);   // green
    }
    // The same starting state for every case: "hello world" with "world" selected in both
    // boxes, an undo snapshot pending, nothing modified, "CLIP" on the clipboard.
    void reset(const char *view)
    {
        // The texts are filled in before the flags and counters are cleared further down, so
        // whatever the filling itself marks does not leak into a case. blnTABSELECT is up just for
        // this fill and is down again when the command runs.
        page->blnTABSELECT = true;
        page->srcTEXT->setText("hello world");
        page->blnTABSELECT = false;
        selectWorld(page->srcTEXT->box());
        {
            // The blocker ends with these braces: the box reports no text change for the fill, but
            // its signals are back on before the command under test runs.
            const QSignalBlocker block(text->box);
            text->box->setPlainText("hello world");
        }
        // Selecting has to follow the fill, since setPlainText drops the old selection and puts
        // the caret at the start.
        selectWorld(text->box);
        // The list type is spelled out because the two pointers have different types, from which a
        // plain braced list could not deduce one.
        for (FakeWindow *w : std::initializer_list<FakeWindow *>{page, text}) {
            w->blnDOCUNSAVED = false;
            w->snapshots = 0;
            w->windowCalls.clear();
        }
        // Names the page editor as the holder of the newest text. A test that needs the source to
        // be newer sets SOURCEEDIT after calling reset, or this line would undo it.
        page->strLASTEDITED = "PAGEEDIT";
        // The record is emptied before the view is switched, so a page command sent by the switch
        // itself would turn up in the case's list and fail it.
        page->dhtmlEDITOR->calls.clear();
        page->dhtmlEDITOR->dirty = false;
        // These two are globals and outlive a case, so they are set afresh each time. With a step
        // pending, the next edit in a text box takes one snapshot, which is why the Cut rows for S
        // and T expect a count of 1.
        blnUNDOPENDING = true;
        blnUNDOGROUP = false;
        QApplication::clipboard()->setText("CLIP");
        const QString v = view;
        // For "T" the page stays in its page editor view, and the text window is activated
        // instead; "P" and "T" therefore differ just in the active window.
        page->strTABSEL = v == "S" ? "Source Editor" : v == "V" ? "Page Preview" : "Page Editor";
        setView(v == "S" ? "mnuVIEWSOURCEEDITOR" : v == "V" ? "mnuVIEWPAGEPREVIEW" : "mnuVIEWPAGEEDITOR");
        // The cast gives both branches of the conditional a common type; page then converts to
        // QWidget by itself.
        activate(v == "T" ? static_cast<QWidget *>(text) : page);
    }
    FakePage *page = nullptr;
    FakeText *text = nullptr;
};

// Runs a table of commands against views. Each row starts from reset(), runs one command by name
// and compares six results. For example, Cut in "S" takes "world" out of "hello world", leaving
// "hello " in the box, "world" on the clipboard, the page marked as modified and one snapshot.
TEST_F(RoutingTest, EachCommandGoesWhereItsViewSends)
{
    // Wraps a menu slot name as a command to be run later. The pointer is copied, which is enough
    // because the names are string literals.
    auto menu = [this](const char *slot) { return [this, slot] { call(slot); }; };
    // The keys are std::string so that a row's name is found by its characters; const char
    // pointers would be compared by address.
    const std::map<std::string, std::function<void()>> commands = {
        {"Copy", menu("mnuEDITCOPY_Click")},
        {"Cut", menu("mnuEDITCUT_Click")},
        {"Paste", menu("mnuEDITPASTE_Click")},
        {"Select All", menu("mnuEDITSELECTALL_Click")},
        {"Delete", menu("mnuEDITDELETE_Click")},
        {"Select None", menu("mnuEDITSELECTNONE_Click")},
        {"Undo", menu("mnuEDITUNDO_Click")},
        {"Redo", menu("mnuEDITREDO_Click")},
        {"Delete Columns", [] { svc::clsDOCEDIT->DELCOL(); }},
        {"Insert Row", [] { svc::clsDOCEDIT->INSROW(); }},
        {"Merge Cells", [] { svc::clsDOCEDIT->MERGECELLS(); }},
        {"Remove Link", [] { svc::clsDOCEDIT->HUNLINK(); }},
        {"To Front", menu("mnuEDITFRONT_Click")},
        {"Backward", menu("mnuARRANGEBACKWARDONE_Click")},
        {"Below Text", menu("mnuARRANGEBELOWTEXT_Click")},
        {"Lock", menu("mnuARRANGELOCKELEMT_Click")},
        {"Text Colour", [] { svc::clsDOCEDIT->FORECOLOR(); }},
        {"Back Colour", [] { svc::clsDOCEDIT->Backcolor(); }},
        {"Indent", menu("mnuFORMATINDENTINCREASE_Click")},
        {"Outdent", menu("mnuFORMATINDENTDECREASE_Click")},
        {"Bullets", [] { svc::clsDOCEDIT->BulletsSelect(); }},
        {"Full Justify", menu("mnuFORMATALIGNFULLJUSTIFY_Click")},
        {"Remove Formatting", menu("mnuFORMATREMOVEFORMAT_Click")},
        {"Text x<y", [] { svc::clsPAGEEDIT->TextString("x<y"); }},
        {"Empty text", [] { svc::clsPAGEEDIT->TextString(""); }},
        {"Line Break", menu("mnuINSERTLINEBREAK_Click")},
        {"Line Break All", menu("mnuINSERTLINEBREAKCA_Click")},
    };
    // What one command must do in one view. The two lists are complete and in order, so an
    // unexpected extra call fails the row too. The modified flag and the snapshot count are read
    // from the text window for "T" and from the page otherwise.
    struct Row {
        const char *command;
        const char *view; // P page editor, S source, V preview, T text window
        QStringList editor;
        QStringList window;
        const char *text; // the box afterwards; nullptr: unchanged
        const char *clipboard;
        // pending is true in all rows: a command that takes the pending undo step leaves another
        // one pending for the next edit.
        bool modified, pending;
        int snapshots;
    };
    const QStringList none;
    // ExecCommand entries show command, option and argument as recorded. Text is escaped for the
    // page but not for a box: x<y reaches the page as x&lt;y and the source box as typed.
    const Row rows[] = {
        // Copy changes no text, but in a text box it takes the undo step as Cut and Paste do.
        {"Copy", "P", {"ExecCommand(5002,0,)"}, none, nullptr, "CLIP", false, true, 0},
        {"Copy", "V", {"ExecCommand(5002,0,)"}, none, nullptr, "CLIP", false, true, 0},
        {"Copy", "S", none, none, nullptr, "world", false, true, 1},
        {"Copy", "T", none, none, nullptr, "world", false, true, 1},
        {"Cut", "P", {"ExecCommand(5003,0,)"}, none, nullptr, "CLIP", false, true, 0},
        {"Cut", "S", none, none, "hello ", "world", true, true, 1},
        {"Cut", "T", none, none, "hello ", "world", true, true, 1},
        {"Paste", "P", {"ExecCommand(5032,0,)"}, none, nullptr, "CLIP", true, true, 0},
        {"Paste", "V", {"ExecCommand(5032,0,)"}, none, nullptr, "CLIP", true, true, 0},
        {"Paste", "S", none, none, "hello CLIP", "CLIP", true, true, 1},
        {"Paste", "T", none, none, "hello CLIP", "CLIP", true, true, 1},
        {"Select All", "P", {"ExecCommand(5035,0,)"}, none, nullptr, "CLIP", false, true, 0},
        {"Select All", "S", none, none, nullptr, "CLIP", false, true, 0},
        {"Delete", "P", {"ExecCommand(5004,0,)"}, none, nullptr, "CLIP", false, true, 0},
        {"Delete", "S", none, none, "hello ", "CLIP", true, true, 1},
        {"Delete", "T", none, none, "hello ", "CLIP", true, true, 1},
        {"Select None", "P", {"DOM range.collapse(true)", "DOM range.select()"}, none, nullptr, "CLIP", false, true, 0},
        {"Select None", "T", none, none, nullptr, "CLIP", false, true, 0},
        // Undo and Redo: the page editor's own history, else the window's.
        {"Undo", "P", {"ExecCommand(5049,0,)"}, none, nullptr, "CLIP", false, true, 0},
        {"Undo", "S", none, {"EditUndo"}, nullptr, "CLIP", false, true, 0},
        {"Undo", "T", none, {"EditUndo"}, nullptr, "CLIP", false, true, 0},
        {"Redo", "P", {"ExecCommand(5033,0,)"}, none, nullptr, "CLIP", false, true, 0},
        {"Redo", "S", none, {"EditRedo"}, nullptr, "CLIP", false, true, 0},
        // Table cells go to the page editor in every view of a page, nowhere in a text window.
        {"Delete Columns", "S", {"ExecCommand(5006,0,)"}, none, nullptr, "CLIP", false, true, 0},
        {"Insert Row", "P", {"ExecCommand(5021,0,)"}, none, nullptr, "CLIP", false, true, 0},
        {"Merge Cells", "V", {"ExecCommand(5029,0,)"}, none, nullptr, "CLIP", false, true, 0},
        {"Merge Cells", "T", none, none, nullptr, "CLIP", false, true, 0},
        {"Remove Link", "P", {"ExecCommand(5050,0,)"}, none, nullptr, "CLIP", false, true, 0},
        // Positioning through the window's index table.
        {"To Front", "P", none, {"AbsolutePosSet(1)"}, nullptr, "CLIP", false, true, 0},
        {"Backward", "S", none, {"AbsolutePosSet(4)"}, nullptr, "CLIP", false, true, 0},
        {"Below Text", "P", none, {"AbsolutePosSet(6)"}, nullptr, "CLIP", false, true, 0},
        {"Lock", "P", none, {"AbsolutePosSet(8)"}, nullptr, "CLIP", false, true, 0},
        {"Lock", "T", none, none, nullptr, "CLIP", false, true, 0},
        // Colours, indents and lists: the editor's command, or a tag pair in the source.
        {"Text Colour", "P", {"ExecCommand(5046,2,#FF0000)"}, none, nullptr, "CLIP", false, true, 0},
        {"Text Colour", "V", {"ExecCommand(5046,2,#FF0000)"}, none, nullptr, "CLIP", false, true, 0},
        {"Text Colour", "S", none, none, "hello <FONT color=#FF0000>world</FONT>", "CLIP", true, true, 0},
        {"Text Colour", "T", none, none, nullptr, "CLIP", false, true, 1},
        {"Back Colour", "P", {"ExecCommand(5042,2,#00FF00)"}, none, nullptr, "CLIP", false, true, 0},
        {"Back Colour", "S", none, none, "hello <FONT style =\"BACKGROUND-COLOR:#00FF00\">world</FONT>", "CLIP", true, true, 0},
        {"Back Colour", "T", none, none, nullptr, "CLIP", false, true, 0},
        {"Indent", "P", {"ExecCommand(5018,2,)"}, none, nullptr, "CLIP", false, true, 0},
        {"Indent", "S", none, none, "hello <BLOCKQUOTE dir=ltr style=\" MARGIN-RIGHT: 0px\">world</BLOCKQUOTE>", "CLIP", true, true, 0},
        {"Outdent", "P", {"ExecCommand(5031,2,)"}, none, nullptr, "CLIP", false, true, 0},
        {"Outdent", "S", none, none, nullptr, "CLIP", false, true, 0},
        {"Outdent", "T", none, none, nullptr, "CLIP", false, true, 1},
        {"Bullets", "V", {"ExecCommand(5051,2,)"}, none, nullptr, "CLIP", false, true, 0},
        {"Bullets", "S", none, none, nullptr, "CLIP", false, true, 0},
        {"Full Justify", "P", {"DOM document.execCommand(JustifyFull)"}, none, nullptr, "CLIP", false, true, 0},
        {"Full Justify", "S", none, none, "hello <P align=justify>world</P>", "CLIP", true, true, 0},
        {"Remove Formatting", "P", {"ExecCommand(5034,0,)"}, none, nullptr, "CLIP", true, true, 0},
        // Text insertion: straight into the page, never through the clipboard; every run marks
        // the document, also where nothing could go in.
        {"Text x<y", "P", {"DOM range.pasteHTML(x&lt;y)"}, none, nullptr, "CLIP", true, true, 0},
        {"Text x<y", "V", none, none, nullptr, "CLIP", true, true, 0},
        {"Text x<y", "S", none, none, "hello x<y", "CLIP", true, true, 1},
        {"Text x<y", "T", none, none, "hello x<y", "CLIP", true, true, 1},
        {"Empty text", "P", {"DOM range.pasteHTML()"}, none, nullptr, "CLIP", true, true, 0},
        {"Empty text", "T", none, none, "hello ", "CLIP", true, true, 1},
        {"Line Break", "P", {"DOM selection.Clear()", "DOM range.pasteHTML(<BR>)"}, none, nullptr, "CLIP", false, true, 0},
        {"Line Break All", "V", {"DOM selection.Clear()", "DOM range.pasteHTML(<br clear=\"all\">)"}, none, nullptr, "CLIP", false, true, 0},
        // The source box holds the newer text: nothing may go into the page editor behind it.
        {"Line Break", "S", none, none, nullptr, "CLIP", false, true, 0},
    };
    // Rows do not build on each other, because reset() restores the texts, selection, flags and
    // clipboard; they can be added or moved freely.
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.command) + " in " + r.view);
        reset(r.view);
        // at() throws for a name that is not in the map, so a misspelled row fails instead of
        // passing without running anything.
        commands.at(r.command)();
        // For "P" and "V" this is the page's source box, which must still read "hello world" when
        // the command went to the page editor.
        QPlainTextEdit *box = QString(r.view) == "T" ? text->box : page->srcTEXT->box();
        FakeWindow *w = QString(r.view) == "T" ? static_cast<FakeWindow *>(text) : page;
        // Checked for "T" rows as well: a command given in the text window must not reach the page
        // open beside it.
        EXPECT_EQ(actions(page->dhtmlEDITOR->calls), r.editor);
        EXPECT_EQ(w->windowCalls, r.window);
        EXPECT_EQ(box->toPlainText(), r.text ? QString(r.text) : QString("hello world"));
        EXPECT_EQ(QApplication::clipboard()->text(), QString(r.clipboard));
        EXPECT_EQ(w->blnDOCUNSAVED, r.modified);
        EXPECT_EQ(blnUNDOPENDING, r.pending);
        EXPECT_EQ(w->snapshots, r.snapshots);
    }
}

TEST_F(RoutingTest, SelectAllAndNoneMoveTheBoxSelection)
{
    reset("S");
    call("mnuEDITSELECTALL_Click");
    EXPECT_EQ(page->srcTEXT->box()->textCursor().selectedText(), "hello world");
    call("mnuEDITSELECTNONE_Click");
    EXPECT_FALSE(page->srcTEXT->box()->textCursor().hasSelection());
    // Select None drops the caret at the start of the text, not at the end of the former
    // selection.
    EXPECT_EQ(page->srcTEXT->box()->textCursor().position(), 0);
}

TEST_F(RoutingTest, TextStringMarksPageEditorNewestAndSourceEditsSource)
{
    reset("P");
    // Set after reset(), which writes PAGEEDIT; otherwise the check below would pass without
    // TextString having changed anything.
    page->strLASTEDITED = "SOURCEEDIT";
    svc::clsPAGEEDIT->TextString("a\r\nb");
    EXPECT_EQ(page->strLASTEDITED, "PAGEEDIT");
    // The carriage return and line feed together become a single <BR>.
    EXPECT_TRUE(page->dhtmlEDITOR->calls.contains("DOM range.pasteHTML(a<BR>b)"));

    reset("S");
    svc::clsPAGEEDIT->TextString("x");
    EXPECT_EQ(page->strLASTEDITED, "SOURCEEDIT");
    // The next insertion starts a new undo step: the first left one pending.
    svc::clsPAGEEDIT->TextString("y");
    EXPECT_EQ(page->snapshots, 2);
    // "x" replaced the selected "world" and left the caret behind it, so "y" follows it.
    EXPECT_EQ(page->srcTEXT->text(), "hello xy");
}

// A range that takes no text (a selected object) is cleared and tried once more; when even that
// fails nothing went in, which the caller is told, and the run still marks the document.
TEST_F(RoutingTest, ARangeThatTakesNoTextIsClearedAndTriedAgain)
{
    reset("P");
    // Makes both attempts fail. The member is named in lower case here although the record shows
    // pasteHTML, and a failed call is still recorded.
    page->dhtmlEDITOR->failingMembers << "pastehtml";
    EXPECT_FALSE(svc::clsPAGEEDIT->TextString("x"));
    EXPECT_EQ(actions(page->dhtmlEDITOR->calls),
              QStringList({"DOM range.pasteHTML(x)", "DOM selection.Clear()", "DOM range.pasteHTML(x)"}));
    EXPECT_TRUE(page->blnDOCUNSAVED);
    page->dhtmlEDITOR->failingMembers.clear();
}

// Counterpart of the Paste row for "V": there the page editor holds the newest text and takes the
// paste, while here the source is newer and the command must leave page, marker and flag alone.
TEST_F(RoutingTest, PasteBehindThePreviewOfSourceEditsChangesNothing)
{
    reset("V");
    page->strLASTEDITED = "SOURCEEDIT";
    call("mnuEDITPASTE_Click");
    EXPECT_TRUE(actions(page->dhtmlEDITOR->calls).isEmpty());
    EXPECT_EQ(page->strLASTEDITED, "SOURCEEDIT");
    EXPECT_FALSE(page->blnDOCUNSAVED);
}

// Pick Color takes the selection's colours into the format bar; an empty answer (a mixed
// selection) is black, and a query that fails leaves the colour as it was.
TEST_F(RoutingTest, PickColourTakesTheSelectionsColours)
{
    // Colours are written with blue in the high byte, so #123456 becomes 0x563412. The failing
    // case carries a valid answer too, which shows that the failure, not the answer, decides the
    // outcome.
    const struct {
        QVariant answer;
        bool fails;
        qlonglong colour;
    } cases[] = {
        {"#123456", false, 0x563412},
        {"", false, 0},
        {QVariant(), false, 0},
        {"#123456", true, 0x00FF00},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer.toString().toStdString() + (c.fails ? " failing" : ""));
        reset("P");
        // reset() leaves the swatches alone, so swatch and button both get the starting green
        // here; without it, the colour from the case before would remain.
        main->SwatchSet(main->picTEXTCOLOR, 0x00FF00);
        main->cbtndTEXTCOLOR->setProperty("SelectedColor", qlonglong(0x00FF00));
        page->dhtmlEDITOR->results[platform::DECMD_GETFORECOLOR] = c.answer;
        page->dhtmlEDITOR->results[platform::DECMD_GETBACKCOLOR] = c.answer;
        if (c.fails)
            page->dhtmlEDITOR->failingCommands << platform::DECMD_GETFORECOLOR;
        call("mnuFORMATPICKCOLOR_Click");
        page->dhtmlEDITOR->failingCommands.clear();
        EXPECT_EQ(main->picTEXTCOLOR->property("BackColor").toLongLong(), c.colour);
        EXPECT_EQ(main->cbtndTEXTCOLOR->property("SelectedColor").toLongLong(), c.colour);
        // Just the text colour query is made to fail, so the back colour is compared only in the
        // other cases.
        if (!c.fails) {
            EXPECT_EQ(main->picBACKCOLOR->property("BackColor").toLongLong(), c.colour);
        }
        // The flag must be down again even after a failed query, because while it is up
        // Backcolor() sends nothing.
        EXPECT_FALSE(blnCOLORPICK);
    }
    // While Pick Color runs, the back colour applies nothing.
    blnCOLORPICK = true;
    page->dhtmlEDITOR->calls.clear();
    svc::clsDOCEDIT->Backcolor();
    EXPECT_TRUE(actions(page->dhtmlEDITOR->calls).isEmpty());
    // A global that reset() does not touch; left up, it would silence the back colour in later
    // tests.
    blnCOLORPICK = false;
}

TEST_F(RoutingTest, ASystemColourIsSentAsTheColourItShows)
{
    reset("P");
    // The high bit marks a system colour index instead of a colour value. The number does not fit
    // a signed 32-bit int, hence qlonglong.
    main->picTEXTCOLOR->setProperty("BackColor", qlonglong(0x80000008)); // window text
    svc::clsDOCEDIT->FORECOLOR();
    const QStringList sent = actions(page->dhtmlEDITOR->calls);
    ASSERT_EQ(sent.size(), 1);
    // Read from the running palette, so the expectation follows the desktop theme. QColor::name()
    // gives lower-case digits while the command carries capitals.
    const QColor shown = QApplication::palette().color(QPalette::WindowText);
    EXPECT_EQ(sent.first(), QString("ExecCommand(5046,2,%1)").arg(shown.name().toUpper()));
}

TEST_F(RoutingTest, BulletsToggleTheButtonAndReleaseNumbering)
{
    // In the source view Bullets sends no command and changes no text, so the button values seen
    // here come from BulletsSelect() alone.
    reset("S");
    KeyedToolBar::SetValue(main->tlbFORMAT->Button("NUMBERING"), 1);
    KeyedToolBar::SetValue(main->tlbFORMAT->Button("BULLETS"), 0);
    svc::clsDOCEDIT->BulletsSelect();
    EXPECT_EQ(KeyedToolBar::Value(main->tlbFORMAT->Button("NUMBERING")), 0);
    EXPECT_EQ(KeyedToolBar::Value(main->tlbFORMAT->Button("BULLETS")), 1);
    svc::clsDOCEDIT->BulletsSelect();
    EXPECT_EQ(KeyedToolBar::Value(main->tlbFORMAT->Button("BULLETS")), 0);
}

TEST_F(RoutingTest, DialogsReadTheNewestTextWithoutAnEditBeingCounted)
{
    reset("P");
    page->dhtmlEDITOR->html = "<HTML><HEAD><TITLE>T</TITLE></HEAD><BODY></BODY></HTML>";
    clsDOCEDIT::SourceRefresh();
    EXPECT_EQ(page->srcTEXT->text(), page->dhtmlEDITOR->html);
    EXPECT_FALSE(page->blnDOCUNSAVED);
    EXPECT_FALSE(page->blnTABSELECT);
    EXPECT_EQ(page->strLASTEDITED, "PAGEEDIT");
    // The source view already holds the newest text.
    reset("S");
    // The page editor still holds the HTML given above, as reset() does not clear it; "hello
    // world" staying in the box shows that nothing was copied over.
    clsDOCEDIT::SourceRefresh();
    EXPECT_EQ(page->srcTEXT->text(), "hello world");
}

TEST_F(RoutingTest, RemoveLinkOfTheContextMenus)
{
    reset("P");
    for (QAction *a : {Form<frmSTORE>()->mnuHLINKLINKREMOVE, Form<frmSTORE>()->mnuPICTUREHLINKDEL,
                       Form<frmSTORE>()->mnuTABLEHLINKDEL}) {
        page->dhtmlEDITOR->calls.clear();
        // trigger() does nothing on a disabled action, so the item is enabled first, whatever the
        // selection would offer.
        a->setEnabled(true);
        a->trigger();
        EXPECT_EQ(actions(page->dhtmlEDITOR->calls), QStringList({"ExecCommand(5050,0,)"})) << a->objectName().toStdString();
    }
}

TEST_F(RoutingTest, NewWindowCopiesTheTextStraightAcross)
{
    reset("T");
    text->box->setPlainText("unsaved notes");
    call("mnuWINDOWNEW_Click");
    // The new window is expected to be the active one; the two checks that follow stop the test
    // before a missing text box is dereferenced.
    QWidget *copy = main->ActiveForm();
    ASSERT_NE(copy, text);
    ASSERT_NE(clsPAGEEDIT::TextBox(copy), nullptr);
    EXPECT_EQ(clsPAGEEDIT::TextBox(copy)->toPlainText(), "unsaved notes");
    EXPECT_EQ(QApplication::clipboard()->text(), "CLIP");
    EXPECT_EQ(text->box->toPlainText(), "unsaved notes");
}
