// The format toolbar's boxes and colour drop-downs: what reaches the active page editor.
#include "MainWindowFixture.h"

#include "common/ModalAnswerer.h"
#include "controls/colourbutton/cbtnddp.h"
#include "startup/clsFONTS.h"

#include <QColorDialog>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {
// Drives the format toolbar's boxes and colour drop-downs and checks what comes out. Commands for
// the page editor arrive in FakeEditor's sent list under the numbers below, while directly applied
// colours are counted by DocEditFake. The checked view item and the global flags decide whether a
// change is sent, so SetUp puts them into a known state before each test. Tests that open the
// colour dialog create a ModalAnswerer before calling the slot.
enum { SETBACKCOLOR = 5042, SETBLOCKFMT = 5043, SETFONTNAME = 5044, SETFONTSIZE = 5045, SETFORECOLOR = 5046 };

// Checks the one view item whose name equals the given text and unchecks the other two, so a name
// outside the three leaves no view chosen.
void setView(mdiPRGMAIN *m, const char *view)
{
    for (const char *n : {"mnuVIEWPAGEEDITOR", "mnuVIEWSOURCEEDITOR", "mnuVIEWPAGEPREVIEW"})
        m->Item(n)->setChecked(qstrcmp(n, view) == 0);
}

// Calls a slot by its name and fails if the window has none that fits. The assertion leaves only
// this helper, so the calling test still runs on.
void call(mdiPRGMAIN *m, const char *slot) { ASSERT_TRUE(QMetaObject::invokeMethod(m, slot)) << slot; }

// The same for a slot that takes one QString.
void call(mdiPRGMAIN *m, const char *slot, const QString &arg)
{
    ASSERT_TRUE(QMetaObject::invokeMethod(m, slot, Q_ARG(QString, arg))) << slot;
}
} // namespace

class FormatBoxesTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // These flags are globals that outlive the window, so a value left by an earlier test
        // would otherwise carry over.
        svc::clsFONTS->blnFONTGETINFO = false;
        blnFONTCOMBOSET = false;
        blnCOLORPICK = false;
        setView(main, "mnuVIEWPAGEEDITOR");
        doc = open("HTML", "HTML Document 1");
        // The font list may lack this name, and a box that is not editable can only pick an entry
        // it holds.
        if (main->cboFONTNAME->findText("Tahoma") < 0)
            main->cboFONTNAME->addItem("Tahoma");
    }
    const std::vector<SentCommand> &sent() const { return doc->editor->sent; }
    FakeDocument *doc = nullptr;
};

// The page editor view sends both commands, the preview only the font name and the source editor
// neither.
TEST_F(FormatBoxesTest, FontSizeAndNameReachThePageEditorByView)
{
    struct Case {
        const char *view;
        bool nameSent, sizeSent;
    };
    const Case cases[] = {
        {"mnuVIEWPAGEEDITOR", true, true},
        {"mnuVIEWPAGEPREVIEW", true, false},
        {"mnuVIEWSOURCEEDITOR", false, false},
    };
    for (const Case &c : cases) {
        doc->editor->sent.clear();
        setView(main, c.view);
        // Clears both choices, because the box reports only a change: picking the same text again
        // in the next case would otherwise send nothing.
        main->cboFONTSIZE->setCurrentIndex(-1);
        main->cboFONTNAME->setCurrentIndex(-1);
        // Drops whatever clearing the boxes may have sent, so only the two choices below are
        // counted.
        doc->editor->sent.clear();
        main->cboFONTSIZE->setCurrentText("3 (12 pt)");
        main->cboFONTNAME->setCurrentText("Tahoma");
        std::vector<int> ids;
        for (const SentCommand &s : sent())
            ids.push_back(s.id);
        std::vector<int> expected;
        if (c.sizeSent)
            expected.push_back(SETFONTSIZE);
        if (c.nameSent)
            expected.push_back(SETFONTNAME);
        // The order matters too: the size is chosen first, so its command must come first. Its
        // value is the number that opens the entry, 3 for "3 (12 pt)".
        EXPECT_EQ(ids, expected) << c.view;
        for (const SentCommand &s : sent()) {
            EXPECT_EQ(s.option, 2);
            if (s.id == SETFONTSIZE)
                EXPECT_EQ(s.value.toInt(), 3);
            if (s.id == SETFONTNAME)
                EXPECT_EQ(s.value.toString(), "Tahoma");
        }
    }
}

// With blnFONTCOMBOSET raised, a change in either box sends no command but still lowers the
// document's blnDOCLOADING.
TEST_F(FormatBoxesTest, CodeSettingTheBoxesSendsNothingButEndsLoading)
{
    doc->setProperty("blnDOCLOADING", true);
    blnFONTCOMBOSET = true;
    main->cboFONTSIZE->setCurrentIndex(4);
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(doc->property("blnDOCLOADING").toBool());
    // Raised again, since the size box has just lowered it and the name box must be seen to do so
    // by itself.
    doc->setProperty("blnDOCLOADING", true);
    main->cboFONTNAME->setCurrentText("Tahoma");
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(doc->property("blnDOCLOADING").toBool());
    blnFONTCOMBOSET = false;
}

// A change before the focus slot has run is taken as set by code and sends nothing.
TEST_F(FormatBoxesTest, StyleBoxSendsOnlyAfterItGotTheFocus)
{
    main->cboSTYLES->addItems({"Normal", "Heading 1"});
    main->cboSTYLES->setCurrentIndex(1);
    EXPECT_TRUE(sent().empty());
    // Called directly, so the test does not depend on the window really receiving the keyboard
    // focus.
    call(main, "cboSTYLES_GotFocus");
    main->cboSTYLES->setCurrentIndex(0);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].id, SETBLOCKFMT);
    EXPECT_EQ(sent()[0].value.toString(), "Normal");
}

// The colour number holds red in its lowest byte and blue in its third. So 255 becomes "#FF0000",
// and 16711680, which is 255 times 65536, becomes "#0000FF".
TEST_F(FormatBoxesTest, PickedColourFollowsTheSwatchAndIsSentAsHtml)
{
    // The leading blank is part of the case: the text must still be read as 255.
    call(main, "cbtndTEXTCOLOR_ChangeSelectedCol", " 255");
    EXPECT_EQ(main->picTEXTCOLOR->property("BackColor").toLongLong(), 255);
    call(main, "cbtndTEXTCOLOR_ChangeColor");
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].id, SETFORECOLOR);
    EXPECT_EQ(sent()[0].value.toString(), "#FF0000");

    call(main, "cbtndBACKCOLOR_ChangeActiveCol", "16711680");
    call(main, "cbtndBACKCOLOR_ChangeColor");
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(sent()[1].id, SETBACKCOLOR);
    EXPECT_EQ(sent()[1].value.toString(), "#0000FF");

    // A text that is no number leaves the swatch as it was.
    call(main, "cbtndTEXTCOLOR_ChangeActiveCol", "red");
    EXPECT_EQ(main->picTEXTCOLOR->property("BackColor").toLongLong(), 255);
}

// Two separate conditions stop a change from being sent: the colour pick flag, and the source
// editor view. Each is tried with the other one absent.
TEST_F(FormatBoxesTest, ColourPickAndSourceViewApplyNothingOnChange)
{
    blnCOLORPICK = true;
    call(main, "cbtndTEXTCOLOR_ChangeActiveCol", "65280");
    call(main, "cbtndTEXTCOLOR_ChangeColor");
    call(main, "cbtndBACKCOLOR_ChangeColor");
    EXPECT_TRUE(sent().empty());
    // The pick flag holds back the command only; the swatch still follows the colour.
    EXPECT_EQ(main->picTEXTCOLOR->property("BackColor").toLongLong(), 65280);
    blnCOLORPICK = false;
    setView(main, "mnuVIEWSOURCEEDITOR");
    call(main, "cbtndTEXTCOLOR_ChangeColor");
    call(main, "cbtndBACKCOLOR_ChangeColor");
    EXPECT_TRUE(sent().empty());
    // The click applies in every view.
    call(main, "cbtndTEXTCOLOR_Click");
    EXPECT_EQ(services->docEdit.foreColour, 1);
}

// The text document was opened last and is the active one, so the colour goes there and the HTML
// document's editor receives nothing. The pending flag is raised beforehand to show that it is
// still up after the snapshot.
TEST_F(FormatBoxesTest, TextDocumentColourTakesAnUndoSnapshotFirst)
{
    FakeDocument *text = open("TXT", "Text Document 1");
    blnUNDOPENDING = true;
    call(main, "cbtndTEXTCOLOR_ChangeColor");
    EXPECT_EQ(text->undoSnapshots, 1);
    EXPECT_TRUE(blnUNDOPENDING);
    EXPECT_FALSE(blnUNDOGROUP);
    EXPECT_TRUE(doc->editor->sent.empty());
}

// Cancelling puts the swatch back to the drop-down's SelectedColor, here from 65280 to 255. The
// text colour is then applied once all the same, and the back colour not at all.
TEST_F(FormatBoxesTest, CancelledCustomColourKeepsTheDropDownsColourAndTheTextAppliesIt)
{
    struct Case {
        const char *slot;
        cbtnddp *dropDown;
        QWidget *swatch;
        int applied; // text colour applications afterwards
    };
    const Case cases[] = {{"cbtndTEXTCOLOR_MoreClick", main->cbtndTEXTCOLOR, main->picTEXTCOLOR, 1},
                          {"cbtndBACKCOLOR_MoreClick", main->cbtndBACKCOLOR, main->picBACKCOLOR, 0}};
    MoveAwayFromTheScreensCentre();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.slot);
        // Assigns fresh counters to the same object, so the service pointer stays valid and each
        // case counts from zero.
        services->docEdit = DocEditFake();
        c.dropDown->setProperty("SelectedColor", qlonglong(255));
        // The swatch shows another colour meanwhile, as while the palette was hovered.
        c.swatch->setProperty("BackColor", qlonglong(65280));
        QString title;
        bool centred = false;
        {
            // Title and position are read while the dialog is open, because both are to be judged
            // as the user would see them.
            ModalAnswerer answer(std::vector<std::function<void(QWidget *)>>{[&](QWidget *w) {
                title = w->windowTitle();
                centred = CentredOnItsScreen(w);
                ModalAnswerer::pressButton(w, "Cancel");
            }});
            call(main, c.slot);
            EXPECT_EQ(answer.answered(), 1);
        }
        EXPECT_EQ(title, "Custom Color");
        EXPECT_TRUE(centred) << "the dialog opens centred on the screen, not over the window";
        EXPECT_FALSE(ModDLGHOOK::HookInstalled()) << "the watch ends with the dialog";
        EXPECT_EQ(c.dropDown->property("SelectedColor").toLongLong(), 255);
        EXPECT_EQ(c.swatch->property("BackColor").toLongLong(), 255);
        EXPECT_EQ(services->docEdit.foreColour, c.applied);
        EXPECT_EQ(services->docEdit.backColour, 0);
    }
}

// Accepting stores the chosen colour in the drop-down. For the text colour the swatch follows and
// the colour is applied to the document.
TEST_F(FormatBoxesTest, ChosenCustomColourIsStoredAndTheTextColourApplied)
{
    {
        ModalAnswerer answer(std::vector<std::function<void(QWidget *)>>{[](QWidget *w) {
            auto *d = qobject_cast<QColorDialog *>(w);
            ASSERT_NE(d, nullptr);
            d->setCurrentColor(QColor(0, 128, 255));
            ModalAnswerer::pressButton(w, "OK");
        }});
        call(main, "cbtndTEXTCOLOR_MoreClick");
        EXPECT_EQ(answer.answered(), 1);
    }
    // Red 0, green 128 and blue 255 give 0 + 32768 + 16711680 = 16744448.
    const qlonglong expected = 0 | (128 << 8) | (255 << 16);
    EXPECT_EQ(main->cbtndTEXTCOLOR->property("SelectedColor").toLongLong(), expected);
    EXPECT_EQ(main->picTEXTCOLOR->property("BackColor").toLongLong(), expected);
    EXPECT_EQ(services->docEdit.foreColour, 1);

    // The back colour is only stored.
    {
        ModalAnswerer answer(std::vector<std::function<void(QWidget *)>>{[](QWidget *w) {
            qobject_cast<QColorDialog *>(w)->setCurrentColor(QColor(255, 255, 0));
            ModalAnswerer::pressButton(w, "OK");
        }});
        // Reaches the dialog through the key slot instead of the MoreClick slot, so this also
        // covers opening it with key code 77.
        QMetaObject::invokeMethod(main, "cbtndBACKCOLOR_KeyDown", Q_ARG(int, 77), Q_ARG(int, 0));
    }
    // Red 255 and green 255 fill the two lower bytes: 255 + 65280 = 65535, or 0xFFFF.
    EXPECT_EQ(main->cbtndBACKCOLOR->property("SelectedColor").toLongLong(), 0xFFFF);
    EXPECT_EQ(services->docEdit.backColour, 0);
}

// The format bar's size box shows each of its sizes whole in the font it has.
TEST_F(FormatBoxesTest, EverySizeReadsWholeInTheSizeBox)
{
    QComboBox *box = main->cboFONTSIZE;
    ASSERT_EQ(box->count(), 7);
    for (int i = 0; i < box->count(); ++i) {
        box->setCurrentIndex(i);
        // Filled by hand, since the box's own initStyleOption is protected. The style needs the
        // editable state to work out where the text goes.
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.currentText = box->itemText(i);
        option.editable = box->isEditable();
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        // Compares the text's width with the edit field alone, which leaves out the arrow and the
        // frame, so an entry that fits the whole box can still fail.
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->itemText(i)), field.width())
            << box->itemText(i).toStdString();
    }
}
