// The Format menu, Text Case and the four format dialogs in every view, against the recording
// page editor, the real source box and a text window.
#include "PageEditFixture.h"
#include "ActivateWindow.h"
#include "common/ModalAnswerer.h"

#include "controls/colourbutton/cbtnddp.h"
#include "pageedit/ColourRow.h"
#include "pageedit/clsDOCEDIT.h"
#include "pageedit/clsPAGEEDIT.h"
#include "pageedit/frmFNTPROPS.h"
#include "pageedit/frmFONTCHRS.h"
#include "pageedit/frmHYPERLNK.h"
#include "pageedit/frmPARAGRPH.h"
#include "tables/TableDialogParts.h"
#include "glyphs/FontChars.h"
#include "platform/shell/Twips.h"
#include "startup/clsREGISTRY.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

namespace {

// The commands that change the page: numbered commands other than reads, pastes, DOM writes.
QStringList changes(const QStringList &calls)
{
    // "ExecCommand(" is 12 characters long, so mid(12, 4) below cuts out the four-digit command
    // number: "ExecCommand(5044,2,Verdana)" gives "5044". The numbers listed here are dropped, so
    // queries made while a command or dialog runs do not upset the exact list comparisons in the
    // tests.
    static const QStringList reads = {"5010", "5012", "5013", "5014", "5015"};
    QStringList out;
    for (const QString &c : calls) {
        if (c.startsWith("ExecCommand(")) {
            if (!reads.contains(c.mid(12, 4)))
                out << c;
        } else if (c.contains(".pasteHTML(") || c.contains(".execCommand(") || c.contains('=')) {
            // The '=' catches DOM property writes such as "DOM range.caseText=ONE <TWO>".
            // ExecCommand entries are handled in the branch above, so one with '=' in its argument
            // is still judged by its number alone.
            out << c;
        }
    }
    return out;
}

// Positions count characters from 0 and the end is exclusive: 6 to 11 in "hello world" is "world".
// The first setPosition moves the anchor along with the caret, the second leaves it behind. With
// from equal to to there is a caret and no selection.
void select(QPlainTextEdit *box, int from, int to)
{
    QTextCursor c = box->textCursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    box->setTextCursor(c);
}

// Turns a step written for one dialog class into the QWidget callback that ModalAnswerer takes. D
// has to be named by the caller, since it cannot be deduced from a lambda. The step is copied into
// the returned function and so outlives this call. If another window comes up, the assertion
// leaves only the callback, and the step is not run on it.
template <class D> std::function<void(QWidget *)> onDialog(std::function<void(D *)> act)
{
    return [act](QWidget *w) {
        D *d = qobject_cast<D *>(w);
        ASSERT_NE(d, nullptr) << w->metaObject()->className();
        act(d);
    };
}

} // namespace

// Shared ground of the tests: one page window and one text window are open, and view() decides
// which of them, and which view of the page, the next command meets.
class FormatCommands : public PageEditTest
{
protected:
    void SetUp() override
    {
        PageEditTest::SetUp();
        page = open<FakePage>("/tmp/site/page.html");
        text = open<FakeText>("/tmp/site/notes.txt");
        // The hyperlink test fills the link text, so both strings start empty here and no test
        // depends on the one before.
        strLINKTEXT.clear();
        strLINKHREF.clear();
        // This comes last because view() writes to both windows. It also empties the recorded
        // calls, so a test starts with a clean list.
        view("P");
    }
    // P page editor, S source view, T the text window.
    void view(const char *v)
    {
        // For "T" the page is still put into its page editor view; the only difference from "P" is
        // that the text window is activated.
        const QString s = v;
        page->strTABSEL = s == "S" ? "Source Editor" : "Page Editor";
        setView(s == "S" ? "mnuVIEWSOURCEEDITOR" : "mnuVIEWPAGEEDITOR");
        // The two window classes are different pointer types, so one side is cast to QWidget to
        // give the conditional a common type.
        activate(s == "T" ? static_cast<QWidget *>(text) : page);
        // Clearing has to follow the switch and the activation, which may record calls or touch
        // the flags themselves. What a test finds afterwards then comes from its own command.
        page->dhtmlEDITOR->calls.clear();
        page->blnDOCUNSAVED = text->blnDOCUNSAVED = false;
    }
    // Loads the source box and selects in it without leaving a trace of the set-up: blnTABSELECT
    // is raised only while the text goes in, and the unsaved mark is taken back at the end, so a
    // later true value comes from the command under test.
    void source(const QString &html, int from, int to)
    {
        page->blnTABSELECT = true;
        page->srcTEXT->setText(html);
        page->blnTABSELECT = false;
        select(page->srcTEXT->box(), from, to);
        page->blnDOCUNSAVED = false;
    }
    void callIndex(const char *slot, int index)
    {
        // The slot is looked up by name at run time, so a misspelt name or a different parameter
        // list is not a compile error; invokeMethod returns false and the assertion reports the
        // name. It ends only this helper, and the calling test runs on.
        ASSERT_TRUE(QMetaObject::invokeMethod(main, slot, Q_ARG(int, index))) << slot;
    }
    FakePage *page = nullptr;
    FakeText *text = nullptr;
};

TEST_F(FormatCommands, FontsSizesAndStylesGoThroughTheBoxesAndTheEditor)
{
    // The font list depends on the machine, so the test fixes the part it needs: Verdana and
    // Tahoma are present, Geneva is not.
    for (const char *f : {"Verdana", "Tahoma"})
        if (main->cboFONTNAME->findText(f) < 0)
            main->cboFONTNAME->addItem(f);
    if (int i = main->cboFONTNAME->findText("Geneva"); i >= 0)
        main->cboFONTNAME->removeItem(i);
    // With no entry current, the first choice of Verdana is a real change of the box. Changing the
    // box may record calls, hence the clearing after it.
    main->cboFONTNAME->setCurrentIndex(-1);
    page->dhtmlEDITOR->calls.clear();

    callIndex("mnuFORMATFONTSSUB_Click", 1); // "&Verdana"
    EXPECT_EQ(main->cboFONTNAME->currentText(), "Verdana");
    EXPECT_EQ(changes(page->dhtmlEDITOR->calls), QStringList{"ExecCommand(5044,2,Verdana)"});
    // The box shows it already: chosen again, it is applied again.
    page->dhtmlEDITOR->calls.clear();
    // A QComboBox does not signal an index change when the same entry is set again, so the command
    // cannot rely on the box's signal alone to apply the font a second time.
    callIndex("mnuFORMATFONTSSUB_Click", 1);
    EXPECT_EQ(changes(page->dhtmlEDITOR->calls), QStringList{"ExecCommand(5044,2,Verdana)"});
    // A font the box does not list changes nothing.
    page->dhtmlEDITOR->calls.clear();
    callIndex("mnuFORMATFONTSSUB_Click", 6); // "G&eneva"
    EXPECT_EQ(main->cboFONTNAME->currentText(), "Verdana");
    EXPECT_TRUE(changes(page->dhtmlEDITOR->calls).isEmpty());

    // Index 2 is the third size. The box shows the whole caption without its ampersand, while the
    // editor gets just the leading size number, 3, and not the 12 points.
    callIndex("mnuFORMATFONTSIZESUB_Click", 2); // "&3 (12 pt)"
    EXPECT_EQ(main->cboFONTSIZE->currentText(), "3 (12 pt)");
    EXPECT_EQ(changes(page->dhtmlEDITOR->calls), QStringList{"ExecCommand(5045,2,3)"});

    // The style command sends the item's caption as the block format, so the caption is set to a
    // known value first.
    main->Item("mnuFORMATSTYLESSUB", 3)->setText("Heading 1");
    page->dhtmlEDITOR->calls.clear();
    // While the editor reports the block format command as disabled, the same click must send
    // nothing; once it is enabled, the click goes through.
    page->dhtmlEDITOR->status[platform::DECMD_SETBLOCKFMT] = platform::DECMDF_DISABLED;
    callIndex("mnuFORMATSTYLESSUB_Click", 3);
    EXPECT_TRUE(changes(page->dhtmlEDITOR->calls).isEmpty());
    page->dhtmlEDITOR->status[platform::DECMD_SETBLOCKFMT] = platform::DECMDF_ENABLED;
    callIndex("mnuFORMATSTYLESSUB_Click", 3);
    EXPECT_EQ(changes(page->dhtmlEDITOR->calls), QStringList{"ExecCommand(5043,2,Heading 1)"});

    // Opening the Format menu over a text window leaves the style captions as they were.
    view("T");
    // The caption set above is what would be lost if the menu refreshed the styles without a page
    // in front.
    call("mnuFORMATTOP_Click");
    EXPECT_EQ(main->Item("mnuFORMATSTYLESSUB", 3)->text(), "Heading 1");
}

TEST_F(FormatCommands, ColorsAppliesTheChosenColourAndOnCancelTheOneItOpenedWith)
{
    {
        ModalAnswerer answer({"Cancel"});
        call("mnuFORMATCOLORS_Click");
        EXPECT_EQ(answer.answered(), 1);
    }
    // Cancel is not silent here: the opening colour, black in this case, is still sent to the
    // editor.
    EXPECT_EQ(changes(page->dhtmlEDITOR->calls), QStringList{"ExecCommand(5046,2,#000000)"});
    page->dhtmlEDITOR->calls.clear();
    {
        ModalAnswerer answer({[](QWidget *w) {
            auto *d = qobject_cast<QColorDialog *>(w);
            ASSERT_NE(d, nullptr);
            // The colour is set before accept(), which ends the dialog. The three parts are red,
            // green and blue and come out in that order as #123456.
            d->setCurrentColor(QColor(0x12, 0x34, 0x56));
            d->accept();
        }});
        call("mnuFORMATCOLORS_Click");
    }
    EXPECT_EQ(changes(page->dhtmlEDITOR->calls), QStringList{"ExecCommand(5046,2,#123456)"});
    // In the source view the same colour wraps the selection.
    view("S");
    source("hello world", 6, 11);
    {
        // No colour is picked this time. Accepting straight away gives #123456, so the dialog must
        // have opened at the colour chosen in the page editor before.
        ModalAnswerer answer({[](QWidget *w) { qobject_cast<QColorDialog *>(w)->accept(); }});
        call("mnuFORMATCOLORS_Click");
    }
    EXPECT_EQ(page->srcTEXT->text(), "hello <FONT color=#123456>world</FONT>");
}

TEST_F(FormatCommands, AltMInAColourRowOpensTheCustomColourOnce)
{
    ColourRow row("btnTEXTCOLOR", "picTEXTCOLOR", "cbtndTEXTCOLOR", "Text Color", 255, nullptr);
    // The same key handling is checked on two drop-downs, the one inside a dialog's row and the
    // one on the main window's format bar.
    const std::pair<QObject *, const char *> owners[] = {{row.dropDown(), "dialog row"}, {main->cbtndTEXTCOLOR, "format bar"}};
    for (const auto &[target, what] : owners) {
        for (const auto &[mods, shows] : {std::pair{Qt::AltModifier, 1}, std::pair{Qt::NoModifier, 1}}) {
            // Two answers are queued though one dialog is expected. If the key opened the dialog
            // twice, the second would be cancelled as well and counted, so the test fails with 2
            // instead of hanging.
            ModalAnswerer answer(QStringList{"Cancel", "Cancel"});
            // The event's text differs as well as its modifier: Alt+M carries no text, plain M
            // carries "m". sendEvent delivers at once, so the dialog has come and gone before
            // answered() is read.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_M, mods, mods == Qt::AltModifier ? QString() : "m");
            QApplication::sendEvent(target, &press);
            EXPECT_EQ(answer.answered(), shows) << what << (mods == Qt::AltModifier ? " Alt+M" : " M");
        }
    }
    // A cancelled custom colour leaves the row as it was, and is no choice.
    EXPECT_EQ(row.Colour(), 255);
    EXPECT_FALSE(row.Picked());
}

// The custom colour of both kinds of colour row opens centred on the screen at the drop-down's
// colour; a cancel gives the row that colour again, even where a pointed cell had changed the
// strip, and a chosen colour goes into drop-down and strip.
TEST_F(FormatCommands, CustomColourOpensCentredAndACancelTakesTheOpeningColour)
{
    // Declared before the rows, and so destroyed after them, because both are built with a pointer
    // to it.
    QWidget owner;
    ColourRow dialogRow("btnTEXTCOLOR", "picTEXTCOLOR", "cbtndTEXTCOLOR", "Text Color", 255, &owner);
    TableDialogParts::ColourRow tableRow(&owner, "btnBORDERCOLOR", "picBORDERCOLOR", "cbtndBORDERCOLOR", 0, 0, 255);
    // The two rows keep their strip colour in different ways, one as a property of the swatch and
    // one behind Colour(). The strip function hides that, so one loop can check both.
    struct Case {
        const char *what;
        cbtnddp *dropDown;
        std::function<int()> strip;
    };
    const Case cases[] = {
        {"format dialog row", dialogRow.dropDown(), [&] { return dialogRow.swatch()->property("BackColor").toInt(); }},
        {"table dialog row", tableRow.cbtnd, [&] { return int(tableRow.Colour()); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Colours are numbers with red in the lowest byte: 255 is red, 65280 (0x00FF00) is green
        // and 0xFF0000 is blue.
        QString pointed = "65280";
        emit c.dropDown->ChangeActiveCol(pointed);
        // Pointing must really have moved the strip to green. Otherwise finding 255 after the
        // cancel would prove nothing.
        ASSERT_EQ(c.strip(), 65280);
        bool wasCentred = false;
        QColor opened;
        {
            // The callback only notes what it sees, and the checks follow once the dialog is
            // closed. The colour has to be read before Cancel is pressed, as the dialog pointer is
            // of no use afterwards.
            ModalAnswerer answer(std::vector<std::function<void(QWidget *)>>{[&](QWidget *w) {
                wasCentred = CentredOnScreen(w);
                opened = qobject_cast<QColorDialog *>(w)->currentColor();
                ModalAnswerer::pressButton(w, "Cancel");
            }});
            emit c.dropDown->MoreClick();
            EXPECT_EQ(answer.answered(), 1);
        }
        EXPECT_TRUE(wasCentred);
        // Red is the drop-down's own colour 255; the pointed green must not reach the dialog.
        EXPECT_EQ(opened, QColor(255, 0, 0));
        EXPECT_EQ(main->cdlDIALOG.DialogTitle, "Custom Color");
        EXPECT_EQ(c.strip(), 255);
        {
            ModalAnswerer answer(std::vector<std::function<void(QWidget *)>>{[](QWidget *w) {
                qobject_cast<QColorDialog *>(w)->setCurrentColor(QColor(0, 0, 255));
                ModalAnswerer::pressButton(w, "OK");
            }});
            emit c.dropDown->MoreClick();
            EXPECT_EQ(answer.answered(), 1);
        }
        // QColor(0, 0, 255) has its blue in the highest byte of the number, so it comes back as
        // 0xFF0000.
        EXPECT_EQ(c.strip(), 0xFF0000);
        EXPECT_EQ(c.dropDown->property("SelectedColor").toInt(), 0xFF0000);
    }
    // Only the chosen colour counts as the user's choice.
    EXPECT_TRUE(dialogRow.Picked());
}

TEST_F(FormatCommands, SourceViewAlignmentWrapsTheSelectionInAParagraph)
{
    // from and to are positions in before, tags included: in "<P>one two</P>" the opening tag
    // takes 0 to 2, so 7 to 10 is "two". When they are equal, as in the last row, there is only a
    // caret.
    struct Row {
        const char *command, *before;
        int from, to;
        const char *after;
    };
    // The selection goes into a paragraph of that alignment, as the other source commands wrap
    // theirs; without a selection the empty pair goes in at the caret.
    const Row rows[] = {
        {"mnuFORMATALIGNLEFT_Click", "hello world", 6, 11, "hello <P align=left>world</P>"},
        {"mnuFORMATALIGNCENTER_Click", "<P>one two</P>", 7, 10, "<P>one <P align=center>two</P></P>"},
        {"mnuFORMATALIGNRIGHT_Click", "a b", 0, 3, "<P align=right>a b</P>"},
        {"mnuFORMATALIGNFULLJUSTIFY_Click", "ab", 1, 1, "a<P align=justify></P>b"},
    };
    view("S");
    for (const Row &r : rows) {
        SCOPED_TRACE(r.command);
        source(r.before, r.from, r.to);
        page->blnDOCUNSAVED = false;
        call(r.command);
        EXPECT_EQ(page->srcTEXT->text(), r.after);
        EXPECT_TRUE(page->blnDOCUNSAVED);
        // A source command works on the text box alone; a call to the page editor here would mean
        // the change was made twice or in the wrong view.
        EXPECT_TRUE(changes(page->dhtmlEDITOR->calls).isEmpty());
    }
    // In the page editor the editor aligns.
    view("P");
    // The same menu command now takes the other path: one editor command and no markup.
    call("mnuFORMATALIGNRIGHT_Click");
    EXPECT_EQ(changes(page->dhtmlEDITOR->calls), QStringList{"ExecCommand(5026,2,)"});
}

TEST_F(FormatCommands, TextCaseOfTheSourceAndTextSelectionsWithTheUndoStep)
{
    // One row is one run of a command. answer is null where no question may appear, and snapshots
    // is the number of undo steps the window must have been asked for.
    struct Row {
        const char *view, *command, *before;
        int from, to;
        const char *answer; // question 9, when it is asked
        const char *after;
        int snapshots;
    };
    // The step is taken before it is known whether the text will change, so the rows with a bare
    // caret or the answer No expect one as well. Sentence case starts anew after a full stop and
    // after a line break: "one. TWO\nthree" becomes "One. Two\nThree".
    const Row rows[] = {
        {"T", "mnuFORMATTEXTCASEUPPER_Click", "hello world", 6, 11, nullptr, "hello WORLD", 1},
        {"T", "mnuFORMATTEXTCASELOWER_Click", "HELLO WORLD", 0, 5, nullptr, "hello WORLD", 1},
        {"T", "mnuFORMATTEXTCASEPROPER_Click", "hello big world", 0, 15, nullptr, "Hello Big World", 1},
        {"T", "mnuFORMATTEXTCASEUPPER_Click", "hello world", 3, 3, nullptr, "hello world", 1},
        {"T", "mnuFORMATTEXTCASESENTENCE_Click", "one. TWO\nthree", 0, 14, nullptr, "One. Two\nThree", 1},
        {"T", "mnuFORMATTEXTCASESENTENCE_Click", "one. two", 2, 2, "Yes", "One. Two", 1},
        {"T", "mnuFORMATTEXTCASESENTENCE_Click", "one. two", 2, 2, "No", "one. two", 1},
        {"S", "mnuFORMATTEXTCASEUPPER_Click", "<p>a b</p>", 3, 6, nullptr, "<p>A B</p>", 1},
        {"S", "mnuFORMATTEXTCASESENTENCE_Click", "<p class=X>hello WORLD</p>", 0, 0, "Yes",
         "<p class=X>Hello world</p>", 1},
        // a selection of the source keeps its markup too: the link's address keeps its case
        {"S", "mnuFORMATTEXTCASESENTENCE_Click", "<p><a href=\"Page.html\">GO there</a> NOW</p>", 0, 43, nullptr,
         "<p><a href=\"Page.html\">Go there</a> now</p>", 1},
        // a no-break space stays one
        {"S", "mnuFORMATTEXTCASESENTENCE_Click", "<p>x\u00A0Y</p>", 0, 0, "Yes", "<p>X\u00A0y</p>", 1},
        {"T", "mnuFORMATTEXTCASESENTENCE_Click", "a\u00A0B", 0, 0, "Yes", "A\u00A0b", 1},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.command) + " in " + r.view + " over " + r.before);
        view(r.view);
        // The view name is a C string, so its first character is enough to tell the source box
        // from the text window.
        QPlainTextEdit *box = *r.view == 'S' ? page->srcTEXT->box() : text->box;
        if (*r.view == 'S') {
            source(r.before, r.from, r.to);
        } else {
            // The text goes in before the selection, whose positions refer to it. The unsaved mark
            // is cleared last, so that loading the text does not count as the command's change.
            text->box->setPlainText(r.before);
            select(box, r.from, r.to);
            text->blnDOCUNSAVED = false;
        }
        FakeWindow *w = *r.view == 'S' ? static_cast<FakeWindow *>(page) : text;
        w->snapshots = 0;
        // The flag goes in as true and is expected to be true again after the command, whatever
        // the command does with it in between.
        blnUNDOPENDING = true;
        blnUNDOGROUP = false;
        // Rows without a question get an empty answer list, and the count below then has to be 0.
        ModalAnswerer answer(r.answer ? QStringList{r.answer} : QStringList{});
        call(r.command);
        EXPECT_EQ(answer.answered(), r.answer ? 1 : 0);
        // toPlainText() would turn U+00A0 into an ordinary blank, and the rows with a no-break
        // space could not tell whether it was kept.
        EXPECT_EQ(clsPAGEEDIT::BoxText(box), QString(r.after)); // as typed: a no-break space is no blank
        EXPECT_EQ(w->snapshots, r.snapshots);
        EXPECT_TRUE(blnUNDOPENDING);
        // The undo step alone does not mark the window as unsaved. Upper case with a bare caret
        // takes a step, leaves "hello world" as it was and must leave the mark off.
        EXPECT_EQ(w->blnDOCUNSAVED, QString(r.before) != r.after);
    }
}

TEST_F(FormatCommands, TextCaseInThePageEditorChangesTheTextInPlace)
{
    // The fake's DOM values are kept under lower-case names, while the call is recorded as
    // caseText. The angle brackets show that the text is written back as text: they come out as
    // they are, neither escaped nor taken for a tag.
    page->dhtmlEDITOR->dom["casetext"] = "one <two>";
    call("mnuFORMATTEXTCASEUPPER_Click");
    EXPECT_EQ(changes(page->dhtmlEDITOR->calls), QStringList{"DOM range.caseText=ONE <TWO>"});
    // Nothing selected: nothing for three of them; Sentence case asks, and No changes nothing.
    page->dhtmlEDITOR->dom["casetext"] = "";
    page->dhtmlEDITOR->calls.clear();
    call("mnuFORMATTEXTCASELOWER_Click");
    {
        // With nothing selected the question must still come up once; answering No is what keeps
        // the list of changes empty.
        ModalAnswerer answer({"No"});
        call("mnuFORMATTEXTCASESENTENCE_Click");
        EXPECT_EQ(answer.answered(), 1);
    }
    EXPECT_TRUE(changes(page->dhtmlEDITOR->calls).isEmpty());
}

TEST_F(FormatCommands, ParagraphSendsTheAlignmentAndTheListChange)
{
    using namespace platform;
    // Latched means that the command is in force at the selection. The dialog reads these two
    // states on opening and shows them as the centred and the bulleted option.
    page->dhtmlEDITOR->status[DECMD_JUSTIFYCENTER] = DECMDF_LATCHED;
    page->dhtmlEDITOR->status[DECMD_UNORDERLIST] = DECMDF_LATCHED;
    {
        ModalAnswerer answer({onDialog<frmPARAGRPH>([](frmPARAGRPH *d) {
            EXPECT_TRUE(d->optALIGN[2]->isChecked());
            EXPECT_TRUE(d->optBULLSTD->isChecked());
            d->btnOK->click();
        })});
        call("mnuFORMATPARAGRAPH_Click");
        EXPECT_EQ(answer.answered(), 1);
    }
    // OK sends the alignment even when it was not touched, but the list command only when the list
    // choice differs from the opening state, so there is one call here.
    EXPECT_EQ(changes(page->dhtmlEDITOR->calls), QStringList{"ExecCommand(5024,2,)"}) << "the alignment again";
    EXPECT_TRUE(page->blnDOCUNSAVED);
    // None takes bulleted paragraphs out of their list.
    page->dhtmlEDITOR->calls.clear();
    {
        // The fake still reports centred and bulleted, so the dialog opens as before and both
        // settings are real changes. Full justification goes through the DOM instead of a numbered
        // command, and it comes before the list change; the list comparison checks that order too.
        ModalAnswerer answer({onDialog<frmPARAGRPH>([](frmPARAGRPH *d) {
            d->optBULLNONE->setChecked(true);
            d->optALIGN[3]->setChecked(true);
            d->btnOK->click();
        })});
        call("mnuFORMATPARAGRAPH_Click");
    }
    EXPECT_EQ(changes(page->dhtmlEDITOR->calls),
              (QStringList{"DOM document.execCommand(JustifyFull)", "ExecCommand(5051,2,)"}));
    EXPECT_TRUE(page->blnDOCUNSAVED);
    // Cancel changes nothing.
    page->dhtmlEDITOR->calls.clear();
    // OK has set the mark twice by now, so it is taken back to show that Cancel does not set it.
    page->blnDOCUNSAVED = false;
    {
        ModalAnswerer answer({onDialog<frmPARAGRPH>([](frmPARAGRPH *d) {
            d->optBULLNUM->setChecked(true);
            d->btnCAncel->click();
        })});
        call("mnuFORMATPARAGRAPH_Click");
    }
    EXPECT_TRUE(changes(page->dhtmlEDITOR->calls).isEmpty());
    EXPECT_FALSE(page->blnDOCUNSAVED);
}

TEST_F(FormatCommands, FontPropertiesAppliesOnlyWhatTheUserChanged)
{
    using namespace platform;
    FakeDHTMLEdit *e = page->dhtmlEDITOR;
    // HTML size 5 has to appear as the caption "5 (18 pt)", as row 4 of the list, which counts
    // from 0, and as 18 points in the sample.
    e->results[DECMD_GETFONTSIZE] = 5;
    // A font the dialog does not list leaves its box without a current entry (-1). OK must then
    // send no font name at all.
    e->results[DECMD_GETFONTNAME] = "NoSuchFontAtAll";
    // The editor reports the colour as text in red, green, blue order, while the row keeps red in
    // the lowest byte, so "#FF0000" is expected as 0x0000FF.
    e->results[DECMD_GETFORECOLOR] = "#FF0000";
    e->status[DECMD_BOLD] = DECMDF_LATCHED;
    // Untouched: the dialog shows the selection, and OK sends nothing but marks the document.
    {
        ModalAnswerer answer({onDialog<frmFNTPROPS>([](frmFNTPROPS *d) {
            EXPECT_EQ(d->cboFONTSIZE->currentText(), "5 (18 pt)");
            EXPECT_EQ(d->lstFONTSIZE->currentRow(), 4);
            EXPECT_EQ(d->rtbSAMPLEWINDOW1->font().pointSize(), 18);
            EXPECT_EQ(d->cboFONTNAMEfonts->currentIndex(), -1);
            EXPECT_TRUE(d->chkBOLD->isChecked());
            EXPECT_EQ(d->btnTEXTCOLOR->Colour(), 0x0000FF);
            d->btnOK->click();
        })});
        call("mnuFORMATFONTS_Click");
        EXPECT_EQ(answer.answered(), 1);
    }
    EXPECT_TRUE(changes(e->calls).isEmpty()) << e->calls.join(" ").toStdString();
    EXPECT_TRUE(page->blnDOCUNSAVED);
    // A mixed selection reports no colour; untouched, none is painted either.
    e->results.remove(DECMD_GETFORECOLOR);
    e->calls.clear();
    {
        ModalAnswerer answer({onDialog<frmFNTPROPS>([](frmFNTPROPS *d) { d->btnOK->click(); })});
        call("mnuFORMATFONTS_Click");
    }
    EXPECT_TRUE(changes(e->calls).isEmpty());
    // What the user changes is sent, and only that.
    e->calls.clear();
    {
        ModalAnswerer answer({onDialog<frmFNTPROPS>([](frmFNTPROPS *d) {
            // Row 1 stands for size 2, and the box has to follow the list, because 2 is the value
            // sent on OK.
            d->lstFONTSIZE->setCurrentRow(1);
            EXPECT_EQ(d->cboFONTSIZE->currentText(), "2 (10 pt)");
            // Bold was latched when the dialog opened, so clearing the box is a difference and
            // sends the bold command once. Font name and colour stay as they were and are not
            // sent.
            d->chkBOLD->setChecked(false);
            d->btnOK->click();
        })});
        call("mnuFORMATFONTS_Click");
    }
    EXPECT_EQ(changes(e->calls), (QStringList{"ExecCommand(5000,2,)", "ExecCommand(5045,2,2)"}));
    EXPECT_TRUE(page->blnDOCUNSAVED);
}

TEST_F(FormatCommands, HyperlinkBuildsAnEscapedLinkAndRefusesAnEmptyLocation)
{
    // The string holds address, text and target, divided by bars. The address ends at the first
    // bar and the target starts after the last, so a bar inside the text stays: "a | b".
    strLINKTEXT = "page.html|a | b|_top";
    // HLINK returns while the dialog is still open, so the test looks the form up and works on it
    // directly; only the message box further down needs a ModalAnswerer.
    svc::clsDOCEDIT->HLINK();
    frmHYPERLNK *d = FormIfLoaded<frmHYPERLNK>();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->isVisible());
    EXPECT_EQ(d->txtPAGETEXT->text(), "a | b");
    EXPECT_EQ(d->cboTARGET->currentText(), "_top");
    EXPECT_EQ(d->txtHYPERLINK->text(), "page.html");
    EXPECT_TRUE(d->optOpenedFiles->isChecked()) << "the first opening preselects Document";

    // No location: the user is told, the selection stays and the dialog stays open.
    d->optWebsiteAddress->setChecked(true);
    d->txtHYPERLINK->clear();
    {
        ModalAnswerer answer({[](QWidget *w) { w->close(); }});
        d->btnOK->click();
        // An assertion rather than an expectation, since first() on the next line needs at least
        // one text.
        ASSERT_EQ(answer.answered(), 1);
        EXPECT_TRUE(answer.seenTexts().first().contains("The hyperlink has no location."));
    }
    EXPECT_TRUE(changes(page->dhtmlEDITOR->calls).isEmpty());
    EXPECT_TRUE(d->isVisible());

    d->cboLINKTYPE->setCurrentText("https://");
    d->txtHYPERLINK->setText("x.org/?a=1&b=\"2\"");
    d->txtPAGETEXT->setText("1 < 2 & 3");
    d->optCustomTarget->setChecked(true);
    // A target's quotes are kept but escaped as &quot;, so the whole string stays the value of
    // TARGET and cannot begin a second attribute.
    d->txtCUSTOM->setText("main\" onclick=\"x");
    d->btnOK->click();
    EXPECT_EQ(changes(page->dhtmlEDITOR->calls),
              (QStringList{"ExecCommand(5050,0,)",
                           "DOM range.pasteHTML(<A HREF=\"https://x.org/?a=1&amp;b=2\" TARGET=\"main&quot; onclick=&quot;x\">"
                           "1 &lt; 2 &amp; 3</A>)"}));
    EXPECT_TRUE(page->blnDOCUNSAVED);
    EXPECT_FALSE(FormLoaded<frmHYPERLNK>());

    // The kind used last is the next opening's, also after Cancel.
    svc::clsDOCEDIT->HLINK();
    // The form was unloaded by OK, so the old pointer must not be used; it is fetched anew after
    // each opening.
    d = FormIfLoaded<frmHYPERLNK>();
    EXPECT_TRUE(d->optWebsiteAddress->isChecked());
    // Changing the kind and then cancelling has to be remembered as well, although no link is
    // made.
    d->optFILENAME->setChecked(true);
    d->btnCANCEL->click();
    svc::clsDOCEDIT->HLINK();
    d = FormIfLoaded<frmHYPERLNK>();
    EXPECT_TRUE(d->optFILENAME->isChecked());
    // A page editor that takes no link: OK still marks the document and closes.
    d->txtFILENAME->setText("a.html");
    page->blnDOCUNSAVED = false;
    // Makes the fake refuse the paste. The name is in lower case like the fake's other member
    // names, and the list is emptied right after the click so that later calls work again.
    page->dhtmlEDITOR->failingMembers << "pastehtml";
    d->btnOK->click();
    page->dhtmlEDITOR->failingMembers.clear();
    EXPECT_TRUE(page->blnDOCUNSAVED);
    EXPECT_FALSE(FormLoaded<frmHYPERLNK>());
    svc::clsDOCEDIT->HLINK();
    d = FormIfLoaded<frmHYPERLNK>();
    ASSERT_NE(d, nullptr);
    // The remembered kind decides which field can be typed in: the file name is open and the web
    // address is locked.
    EXPECT_TRUE(d->txtFILENAME->isEnabled());
    EXPECT_FALSE(d->txtHYPERLINK->isEnabled());
    d->btnCANCEL->click();
}

TEST_F(FormatCommands, FontCharactersInsertsTheCharacterAsTextInEveryView)
{
    svc::clsDOCEDIT->FONTCHARS();
    frmFONTCHRS *d = FormIfLoaded<frmFONTCHRS>();
    ASSERT_NE(d, nullptr);
    // Setting the character is not enough; the Click signal stands for the user's choice and goes
    // with each change of character in this test. "<" is used because it shows whether the markup
    // is escaped.
    d->fchFONTS->setStrFontChar("<");
    emit d->fchFONTS->Click();
    // The font is the control's own choice and may differ between machines, so the expected markup
    // is built from it.
    const QString font = d->fchFONTS->strFontName();
    EXPECT_FALSE(font.isEmpty());

    d->btnINSERT->click();
    EXPECT_EQ(changes(page->dhtmlEDITOR->calls),
              QStringList{"DOM range.pasteHTML(<FONT FACE=\"" + font.toHtmlEscaped() + "\">&lt;</font>)"});
    EXPECT_TRUE(page->blnDOCUNSAVED);

    view("S");
    source("ab", 1, 1);
    // The dialog opened over the page editor is still the same one. Insert goes by the view that
    // is active at the click, not by the one it was opened from.
    d->btnINSERT->click();
    EXPECT_EQ(page->srcTEXT->text(), "a<FONT FACE=\"" + font.toHtmlEscaped() + "\">&lt;</FONT>b");
    EXPECT_TRUE(changes(page->dhtmlEDITOR->calls).isEmpty());

    view("T");
    text->box->setPlainText("ab");
    select(text->box, 1, 1);
    // A text window takes no markup, so the bare character goes in, without a font tag and without
    // escaping.
    d->btnINSERT->click();
    EXPECT_EQ(text->box->toPlainText(), "a<b");
    EXPECT_TRUE(d->isVisible()) << "Insert leaves the dialog open";

    // The preview takes nothing, and with no character chosen nothing goes in; each Insert
    // marks the document all the same.
    view("P");
    // view() has no letter for the preview, so the tab name and the menu command are given by
    // hand, in the order view() uses. The call to view("P") before it has cleared the calls and
    // the mark.
    page->strTABSEL = "Page Preview";
    setView("mnuVIEWPAGEPREVIEW");
    d->btnINSERT->click();
    EXPECT_TRUE(changes(page->dhtmlEDITOR->calls).isEmpty()) << qPrintable(page->dhtmlEDITOR->calls.join('\n'));
    EXPECT_TRUE(page->blnDOCUNSAVED);
    // Besides leaving the preview this takes back the unsaved mark, so the check after the next
    // Insert is not met by the one before.
    view("P");
    d->fchFONTS->setStrFontChar("");
    emit d->fchFONTS->Click();
    d->btnINSERT->click();
    EXPECT_TRUE(changes(page->dhtmlEDITOR->calls).isEmpty()) << qPrintable(page->dhtmlEDITOR->calls.join('\n'));
    EXPECT_TRUE(page->blnDOCUNSAVED);
    d->btnCLOSE->click();
    EXPECT_FALSE(FormLoaded<frmFONTCHRS>());
}

TEST_F(FormatCommands, DialogsOpenAtTheirFirstPlaceUntilOneIsStored)
{
    main->setGeometry(100, 100, 900, 700);
    // No place of its own yet (earlier cases stored one).
    for (const char *v : {"Left", "Top"})
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + "frmPARAGRPH" + modTEXTLIB::strREGWINDOW, v, "");
    QPoint first, stored;
    {
        ModalAnswerer answer({onDialog<frmPARAGRPH>([&](frmPARAGRPH *d) {
            // Measured from the corner of the dialog's screen, so the result holds on a screen
            // that does not start at 0, 0. At 96 dpi a pixel is 15 twips, and 3345 by 3195 twips
            // is 223 by 213 pixels.
            first = d->pos() - d->screen()->geometry().topLeft();
            d->move(40, 50);
            // The position is read back instead of taken as 40, 50, because the window system may
            // place the window a little differently.
            stored = d->pos();
            // Closing with Cancel must store the place too; the second opening below depends on
            // it.
            d->btnCAncel->click();
        })});
        call("mnuFORMATPARAGRAPH_Click");
        ASSERT_EQ(answer.answered(), 1);
    }
    // Paragraph's own first place on the screen
    EXPECT_LE((first - QPoint(platform::twipsToPixels(3345), platform::twipsToPixels(3195))).manhattanLength(), 2);
    QPoint second;
    {
        ModalAnswerer answer({onDialog<frmPARAGRPH>([&](frmPARAGRPH *d) {
            second = d->pos();
            d->btnCAncel->click();
        })});
        call("mnuFORMATPARAGRAPH_Click");
    }
    // Both positions are absolute, so they can be compared directly; two pixels are allowed for
    // rounding on the way through the stored value.
    EXPECT_LE((second - stored).manhattanLength(), 2);
}
