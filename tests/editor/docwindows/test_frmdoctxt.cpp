// The plain-text document window on its own: its boxes, its modified mark, its undo and keys,
// its close question; and Go To and Word Count on it inside the main window.
#include "common/ModalAnswerer.h"
#include "common/QueuedKeys.h"
#include "common/TestEnv.h"
#include "docwindows/frmDOCTXT.h"
#include "docwindows/frmGOTOLINE.h"
#include "docwindows/frmWORDCONT.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "pageedit/FindState.h"
#include "pageedit/clsPAGEEDIT.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/clsREGISTRY.h"
#include "startup/modGLOBALS.h"
#include "startup/modTEXTLIB.h"
#include "mainwindow/frmSTORE.h"
#include "status/clsSTATUS.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {
struct AnsweringStatus : clsSTATUS {
    int answer = vbCancel;
    int asked = 0;
    QStringList questions; // number and first part of each question asked
    int MessageBoxQuestionOpen(long number, const QString &part1) override
    {
        ++asked;
        questions << QString::number(number) + ":" + part1;
        return answer;
    }
    QStringList enabled;
    void ItemStatusEnabled(const QString &tag) override { enabled << tag; }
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
    void TearDown() override
    {
        svc::clsSTATUS = nullptr;
        blnUNDOPENDING = blnUNDOGROUP = false;
    }
};

QString text(const frmDOCTXT &w) { return w.TextBox()->toPlainText(); }

void select(QPlainTextEdit *box, int start, int end)
{
    QTextCursor c = box->textCursor();
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    box->setTextCursor(c);
}

bool itemEnabled(const char *name) { return Form<mdiPRGMAIN>()->Item(name)->isEnabled(); }

// A file put into a new window as opening does it.
void openIn(frmDOCTXT &w, const QString &path, const QByteArray &bytes)
{
    ASSERT_TRUE(testenv::writeFile(path, bytes));
    w.SetLoading(true);
    ASSERT_TRUE(w.FileLoad(path));
    w.SetLoading(false);
}

// A window on show with a few words in its wrapping box, which it returns; null when the window
// did not come up.
QPlainTextEdit *shownWithWords(frmDOCTXT &w)
{
    w.resize(400, 300);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return nullptr;
    w.txtTEXTMAINWRAPPED->setPlainText("some words");
    return w.txtTEXTMAINWRAPPED;
}
} // namespace

// The window's font, and the boxes' font from the preferences: a stored size that is no number
// leaves the boxes at their design size, Courier New 9.75.
TEST_F(TextWindow, TheFontsAreTheDesignsAndThePreferredOnes)
{
    const QString key = modTEXTLIB::strREGROOT + modTEXTLIB::strREGPREFERENCES + modTEXTLIB::strREGDETAILS;
    const struct {
        const char *size, *name;
        double points;
        const char *family;
    } cases[] = {{"big", "Verdana", 9.75, "Verdana"}, {"12", "Courier New", 12, "Courier New"}};
    for (const auto &c : cases) {
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, key, "Text Font Size", c.size);
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, key, "Text Font Name", c.name);
        frmDOCTXT w;
        EXPECT_EQ(w.font().family(), "Tahoma");
        EXPECT_DOUBLE_EQ(w.font().pointSizeF(), 8.25);
        for (QPlainTextEdit *box : {w.txtTEXTMAIN, w.txtTEXTMAINWRAPPED}) {
            EXPECT_DOUBLE_EQ(box->font().pointSizeF(), c.points) << c.size;
            EXPECT_EQ(box->font().family(), c.family) << c.name;
        }
    }
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, key, "Text Font Size", "10");
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, key, "Text Font Name", "Courier New");
}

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

TEST_F(TextWindow, TypingMakesOneUndoStepPerWordAndCtrlZCtrlYWalkTheHistory)
{
    bytWORDWRAP = 2;
    frmDOCTXT w;
    QPlainTextEdit *box = w.txtTEXTMAINWRAPPED;
    QTest::keyClicks(box, "ab");
    QTest::keyClick(box, Qt::Key_Space);
    QTest::keyClicks(box, "cd");
    ASSERT_EQ(text(w), "ab cd");
    // The blank pushed the two letters before it went in; the letters after it pushed nothing.
    EXPECT_EQ(w.UndoHistory().lngUNDOPOS(), 1);
    EXPECT_EQ(w.UndoHistory().Current().text, "ab");

    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(w), "ab");
    EXPECT_TRUE(itemEnabled("mnuEDITUNDO"));
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(w), "");
    EXPECT_FALSE(itemEnabled("mnuEDITUNDO"));
    EXPECT_TRUE(itemEnabled("mnuEDITREDO"));
    QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(text(w), "ab");
    QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(text(w), "ab cd");
    EXPECT_FALSE(itemEnabled("mnuEDITREDO"));
    QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(text(w), "ab cd");
    EXPECT_TRUE(w.blnDOCUNSAVED); // an undone document is a modified one
}

// Keys queued faster than the window answers them, as under X, arrive whole and in order in
// both boxes.
TEST_F(TextWindow, FastTypingArrivesWholeAndInOrder)
{
    for (int wrap : {1, 2}) {
        bytWORDWRAP = wrap;
        frmDOCTXT w;
        w.show();
        QApplication::setActiveWindow(&w);
        QPlainTextEdit *box = w.TextBox();
        box->setPlainText("first line");
        box->setFocus();
        box->moveCursor(QTextCursor::End);
        QueuedKeys keys;
        keys.press(Qt::Key_Return);
        keys.type("<!-- abc --> quick, brown-fox");
        keys.press(Qt::Key_Return);
        keys.type("end.");
        ASSERT_TRUE(keys.deliver());
        // X's Linefeed key, what a typing tool sends for "\n", is a Return too.
        QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, QStringLiteral("\n"), Qt::NoModifier);
        QTest::keyClicks(box, "x");
        EXPECT_EQ(text(w), "first line\n<!-- abc --> quick, brown-fox\nend.\nx") << wrap;
    }
}

TEST_F(TextWindow, AnOpenedFileUndoesBackToItsTextNeverToAnEmptyBox)
{
    bytWORDWRAP = 1;
    frmDOCTXT w;
    openIn(w, testenv::freshDir("undo-open") + "/notes.txt", "first line\nsecond line\n");
    EXPECT_FALSE(w.blnDOCUNSAVED);
    QPlainTextEdit *box = w.txtTEXTMAIN;
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, "more");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "and more");
    for (int i = 0; i < 5; ++i)
        w.EditUndo();
    EXPECT_EQ(text(w), "first line\nsecond line\n");
    EXPECT_EQ(w.txtTEXTMAIN->textCursor().position(), 0);
    EXPECT_FALSE(itemEnabled("mnuEDITUNDO"));
}

// A snapshot keeps the caret and the selection, and Undo puts them back at every position; a new
// snapshot after an Undo drops the steps Redo would have walked.
TEST_F(TextWindow, UndoPutsBackTheSelectionAndANewSnapshotDropsTheRedoSteps)
{
    bytWORDWRAP = 1;
    frmDOCTXT w;
    QPlainTextEdit *box = w.TextBox();
    box->setPlainText("one two three");
    select(box, 4, 7);
    blnUNDOGROUP = false;
    w.EditUndoNewEvent();
    box->setPlainText("changed");
    blnUNDOPENDING = true;

    // The pending change is stored first, so Redo can come back to it.
    w.EditUndo();
    EXPECT_EQ(text(w), "one two three");
    EXPECT_EQ(box->textCursor().selectedText(), "two");
    EXPECT_EQ(w.UndoHistory().lngUNDOPOS(), 1);
    EXPECT_EQ(w.UndoHistory().lngUNDOTOP(), 2);
    EXPECT_TRUE(itemEnabled("mnuEDITREDO"));
    w.EditRedo();
    EXPECT_EQ(text(w), "changed");
    EXPECT_FALSE(itemEnabled("mnuEDITREDO"));
    w.EditUndo();
    EXPECT_EQ(box->textCursor().selectedText(), "two");

    blnUNDOGROUP = false;
    w.EditUndoNewEvent();
    EXPECT_EQ(w.UndoHistory().lngUNDOTOP(), w.UndoHistory().lngUNDOPOS());
    EXPECT_FALSE(itemEnabled("mnuEDITREDO"));
    w.EditRedo();
    EXPECT_EQ(text(w), "one two three");
    // Back at the start the caret goes to the first character.
    w.EditUndo();
    w.EditUndo();
    EXPECT_EQ(text(w), "");
    EXPECT_EQ(box->textCursor().position(), 0);
    EXPECT_FALSE(itemEnabled("mnuEDITUNDO"));
}

TEST_F(TextWindow, CtrlAltKeysPutSignsInPlaceOfTheSelection)
{
    bytWORDWRAP = 2;
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QString expected;
    } cases[] = {
        {Qt::Key_C, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("a\u00A9c")},
        {Qt::Key_R, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("a\u00AEc")},
        {Qt::Key_T, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("a\u2122c")},
    };
    for (const auto &c : cases) {
        frmDOCTXT w;
        QPlainTextEdit *box = w.txtTEXTMAINWRAPPED;
        box->setPlainText("abc");
        w.blnDOCUNSAVED = false;
        select(box, 1, 2);
        QTest::keyClick(box, c.key, c.mods);
        EXPECT_EQ(text(w), c.expected);
        EXPECT_TRUE(w.blnDOCUNSAVED);
        EXPECT_EQ(w.UndoHistory().Current().text, c.expected); // the snapshot holds the sign
    }
    // With Shift held as well no sign goes in.
    frmDOCTXT w;
    w.txtTEXTMAINWRAPPED->setPlainText("abc");
    select(w.txtTEXTMAINWRAPPED, 1, 2);
    QTest::keyClick(w.txtTEXTMAINWRAPPED, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_FALSE(text(w).contains(QChar(0xA9)));
}

// The menu is modal: what the window does after it comes once it has closed.
TEST_F(TextWindow, ARightClickShowsOnlyTheProgramsTextMenuAndFocusesTheBox)
{
    bytWORDWRAP = 2;
    frmDOCTXT w;
    QPlainTextEdit *box = shownWithWords(w);
    ASSERT_TRUE(box);
    QMenu *menu = Form<frmSTORE>()->mnuEDITTOP;
    // Looks at the menu while it is up, then closes it.
    struct Seen {
        QWidget *popup = nullptr;
        QWidget *focus = nullptr;
        bool otherMenu = false;
        bool pending = true;
    } seen;
    auto whileUp = [&](const std::function<void()> &more = {}) {
        seen = {};
        QTimer::singleShot(0, [&, more] {
            seen.popup = QApplication::activePopupWidget();
            seen.focus = w.focusWidget();
            seen.pending = blnUNDOPENDING;
            for (QWidget *top : QApplication::topLevelWidgets())
                if (qobject_cast<QMenu *>(top) && top != menu && top->isVisible())
                    seen.otherMenu = true;
            if (more)
                more();
            if (seen.popup)
                seen.popup->close();
        });
    };
    whileUp();
    QTest::mouseClick(box->viewport(), Qt::RightButton, {}, QPoint(20, 8));
    EXPECT_EQ(seen.popup, menu);
    EXPECT_FALSE(seen.otherMenu) << "another menu popped up";
    EXPECT_EQ(seen.focus, box);
    EXPECT_FALSE(seen.pending) << "the press's own steps wait for the menu";
    EXPECT_TRUE(blnUNDOPENDING);
    EXPECT_FALSE(menu->isVisible());

    // Its items take the Edit menu's states as they stand, not those a page window left.
    mdiPRGMAIN *m = Form<mdiPRGMAIN>();
    frmSTORE *store = Form<frmSTORE>();
    for (bool on : {false, true}) {
        for (const char *name : {"mnuEDITCUT", "mnuEDITCOPY", "mnuEDITPASTE", "mnuEDITSELECTALL", "mnuEDITFIND"})
            m->Item(name)->setEnabled(on);
        for (QAction *a : {store->mnuEDITCUT, store->mnuEDITCOPY, store->mnuEDITPASTE, store->mnuEDITSELECTALL,
                           store->mnuEDITFIND})
            a->setEnabled(!on);
        QList<bool> states;
        whileUp([&] {
            for (QAction *a : {store->mnuEDITCUT, store->mnuEDITCOPY, store->mnuEDITPASTE, store->mnuEDITSELECTALL,
                               store->mnuEDITFIND})
                states << a->isEnabled();
        });
        QTest::mouseClick(box->viewport(), Qt::RightButton, {}, QPoint(20, 8));
        EXPECT_EQ(seen.popup, menu);
        EXPECT_EQ(states, QList<bool>(5, on));
    }
    // The context-menu key brings it up too.
    whileUp();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Menu);
    EXPECT_EQ(seen.popup, menu) << "the context-menu key";
}

// A key released in a box or a press of a mouse button there starts the search counts again.
TEST_F(TextWindow, AKeyOrAClickInABoxStartsTheSearchCountsAgain)
{
    if (!svc::clsPAGEEDIT)
        svc::clsPAGEEDIT = new clsPAGEEDIT;
    bytWORDWRAP = 2;
    frmDOCTXT w;
    QPlainTextEdit *box = shownWithWords(w);
    ASSERT_TRUE(box);
    box->setFocus();
    lngFINDCOUNT = 3;
    lngREPLACECOUNT = 2;
    QTest::keyPress(box, Qt::Key_Right);
    EXPECT_EQ(lngFINDCOUNT, 3) << "not on the press";
    QTest::keyRelease(box, Qt::Key_Right);
    EXPECT_EQ(lngFINDCOUNT, 0);
    EXPECT_EQ(lngREPLACECOUNT, 0);
    lngFINDCOUNT = 3;
    QTest::mousePress(box->viewport(), Qt::LeftButton, {}, QPoint(30, 8));
    EXPECT_EQ(lngFINDCOUNT, 0);
    QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, QPoint(30, 8));
}

TEST_F(TextWindow, ChangesWhileSpellingOnlyUpdateTheFileSize)
{
    bytWORDWRAP = 2;
    frmDOCTXT w;
    blnSPELLCHANGE = true;
    w.txtTEXTMAINWRAPPED->setPlainText(QString(2345, 'x'));
    blnSPELLCHANGE = false;
    EXPECT_FALSE(w.blnDOCUNSAVED);
    EXPECT_EQ(Form<mdiPRGMAIN>()->StatusPanel(5)->text(), "File Size: 2.3 Kb");
}

// The preference may change while another window is active: this window still shows its old
// box. What it saves is what the user sees, and its next activation shows the named box.
TEST_F(TextWindow, SavesTheTextTheUserSeesWhateverTheWrapSettingDid)
{
    const QString folder = testenv::freshDir("save-shown");
    bytWORDWRAP = 2;
    frmDOCTXT w;
    w.txtTEXTMAINWRAPPED->setPlainText("typed in the wrapped box");
    bytWORDWRAP = 1;
    QString error;
    ASSERT_TRUE(w.FileSave(folder + "/a.txt", &error)) << error.toStdString();
    EXPECT_EQ(testenv::readFile(folder + "/a.txt"), "typed in the wrapped box\r\n"); // a new text's line end
    EXPECT_EQ(w.ActiveControl(), w.txtTEXTMAINWRAPPED);

    w.Form_Activate();
    EXPECT_TRUE(w.txtTEXTMAIN->isVisibleTo(&w));
    EXPECT_EQ(w.ActiveControl(), w.txtTEXTMAIN);
    EXPECT_EQ(w.DocumentText(), "typed in the wrapped box");
    EXPECT_TRUE(status.enabled.contains("TXT"));

    // Text put in by code while loading counts as well, not the bytes read before it.
    ASSERT_TRUE(testenv::writeFile(folder + "/b.txt", "as read\r\n"));
    w.SetLoading(true);
    w.FileLoad(folder + "/b.txt");
    w.txtTEXTMAIN->setPlainText("replaced while loading");
    w.SetLoading(false);
    ASSERT_TRUE(w.FileSave(folder + "/b.txt", &error));
    EXPECT_EQ(testenv::readFile(folder + "/b.txt"), "replaced while loading\r\n");
}

TEST_F(TextWindow, GoToAndWordCountWorkOnTheActiveTextWindow)
{
    bytWORDWRAP = 1;
    svc::clsDOCUMENTS->DocumentCreateTXT();
    auto *w = qobject_cast<frmDOCTXT *>(Form<mdiPRGMAIN>()->ActiveForm());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(status.enabled.contains("TXT")); // its activation ran
    QPlainTextEdit *box = w->txtTEXTMAIN;
    box->setPlainText("Dear Sir,\n\nThank you for the well-\nknown letter.\n");
    select(box, 11, 28); // "Thank you for the"

    frmWORDCONT count(Form<mdiPRGMAIN>());
    count.Form_Load();
    EXPECT_EQ(count.txtWORDS->text(), "9");
    EXPECT_EQ(count.txtDOCLEN->text(), "48");
    EXPECT_EQ(count.txtDOCLINES->text(), "4");
    EXPECT_EQ(count.txtDOCPAGES->text(), "1");
    EXPECT_EQ(count.txtWORDSSEL->text(), "4");
    EXPECT_EQ(count.txtDOCLENSEL->text(), "17");

    auto *go = new frmGOTOLINE(Form<mdiPRGMAIN>());
    go->cboGOTOLINE->setEditText("3");
    go->btnFINDLINE_Click();
    EXPECT_EQ(box->textCursor().position(), 11);
    EXPECT_FALSE(box->textCursor().hasSelection());
    delete go;

    // The menu items open both: Word Count modal with the figures, Go To modeless and owned
    // by the main window.
    QString shownWords;
    ModalAnswerer answer({[&](QWidget *dialog) {
        if (auto *words = dialog->findChild<QLineEdit *>("txtWORDS"))
            shownWords = words->text();
        ModalAnswerer::pressButton(dialog, "Close");
    }});
    QAction *wordCount = Form<mdiPRGMAIN>()->Item("mnuTOOLSWORDCNT");
    wordCount->setEnabled(true);
    wordCount->trigger();
    EXPECT_EQ(answer.answered(), 1);
    EXPECT_EQ(shownWords, "9");
    QAction *goTo = Form<mdiPRGMAIN>()->Item("mnuEDITGOTO");
    goTo->setEnabled(true);
    goTo->trigger();
    ASSERT_TRUE(FormLoaded<frmGOTOLINE>());
    EXPECT_TRUE(Form<frmGOTOLINE>()->isVisible());
    EXPECT_FALSE(Form<frmGOTOLINE>()->isModal());
    EXPECT_EQ(Form<frmGOTOLINE>()->parentWidget(), Form<mdiPRGMAIN>());
    FormUnload<frmGOTOLINE>();

    w->blnDOCUNSAVED = false;
    svc::clsDOCUMENTS->DocumentWindowClose(w);
}

// Edit > Go To with the dialog open already: the number typed on goes into its line box in place
// of the last one, and Return finds that line. Find Line left the focus on one of its buttons,
// where the number was lost and Return went to the button.
TEST_F(TextWindow, GoToAgainTakesTheNumberTypedOnInItsLineBox)
{
    bytWORDWRAP = 1;
    svc::clsDOCUMENTS->DocumentCreateTXT();
    auto *w = qobject_cast<frmDOCTXT *>(Form<mdiPRGMAIN>()->ActiveForm());
    ASSERT_NE(w, nullptr);
    QPlainTextEdit *box = w->txtTEXTMAIN;
    box->setPlainText("one\ntwo\nthree\nfour\n");
    box->setFocus();
    QAction *goTo = Form<mdiPRGMAIN>()->Item("mnuEDITGOTO");
    goTo->setEnabled(true);
    // a new number, another, one from the history (which Find Line moves to its top), the first again
    const struct {
        const char *typed;
        int caret;
    } steps[] = {{"3", 8}, {"2", 4}, {"3", 8}, {"4", 14}, {"4", 14}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.typed);
        goTo->trigger();
        ASSERT_TRUE(FormLoaded<frmGOTOLINE>());
        frmGOTOLINE *dialog = Form<frmGOTOLINE>();
        ASSERT_TRUE(dialog->isVisible());
        // the keys go to the widget the dialog gives the focus to
        QWidget *keys = dialog->focusWidget();
        ASSERT_NE(keys, nullptr);
        QTest::keyClicks(keys, step.typed);
        QTest::keyClick(keys, Qt::Key_Return);
        EXPECT_EQ(dialog->cboGOTOLINE->currentText(), QString(step.typed));
        EXPECT_EQ(box->textCursor().position(), step.caret);
        EXPECT_TRUE(dialog->isVisible());
    }
    FormUnload<frmGOTOLINE>();
    w->blnDOCUNSAVED = false;
    svc::clsDOCUMENTS->DocumentWindowClose(w);
}

TEST_F(TextWindow, AFileChangedOutsideIsAskedAboutOnceAndReloadedOnYes)
{
    bytWORDWRAP = 2;
    const QString path = testenv::freshDir("changed-outside") + "/list.txt";
    frmDOCTXT w;
    w.SetCaption(path);
    openIn(w, path, "old\n");
    w.SetLastModified(clsDOCUMENTS::FileStamp(path));
    w.NewDocVersCheck();
    EXPECT_EQ(status.asked, 0);

    auto changeOutside = [&](const QByteArray &bytes, int secondsLater) {
        ASSERT_TRUE(testenv::writeFile(path, bytes));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime::currentDateTime().addSecs(secondsLater), QFileDevice::FileModificationTime);
    };
    changeOutside("new text\n", 10);
    status.answer = clsSTATUS::vbNo;
    w.NewDocVersCheck();
    w.NewDocVersCheck();
    EXPECT_EQ(status.asked, 1);
    EXPECT_EQ(status.questions, QStringList{"8:"}) << "question 8 names no file";
    EXPECT_EQ(text(w), "old\n");

    changeOutside("newer text\n", 20);
    status.answer = clsSTATUS::vbYes;
    w.NewDocVersCheck();
    EXPECT_EQ(status.asked, 2);
    EXPECT_EQ(text(w), "newer text\n");
    EXPECT_FALSE(w.blnDOCUNSAVED);

    // A file that is gone asks nothing and keeps the stamp.
    const QString stamp = w.LastModified();
    QFile::remove(path);
    w.NewDocVersCheck();
    EXPECT_EQ(status.asked, 2);
    EXPECT_EQ(w.LastModified(), stamp);
}

// The preference changed while another text window was active: activating this one shows the
// box the preference names, with the text the user typed.
TEST_F(TextWindow, ActivationShowsTheBoxThePreferenceNames)
{
    bytWORDWRAP = 2;
    svc::clsDOCUMENTS->DocumentCreateTXT();
    auto *first = qobject_cast<frmDOCTXT *>(Form<mdiPRGMAIN>()->ActiveForm());
    ASSERT_NE(first, nullptr);
    first->txtTEXTMAINWRAPPED->setPlainText("typed first");
    svc::clsDOCUMENTS->DocumentCreateTXT();
    auto *second = qobject_cast<frmDOCTXT *>(Form<mdiPRGMAIN>()->ActiveForm());
    ASSERT_NE(second, first);
    bytWORDWRAP = 1;
    second->WordWrapSelect(); // what the Preferences dialog does on the active window
    EXPECT_TRUE(first->txtTEXTMAINWRAPPED->isVisibleTo(first));

    const int activations = int(status.enabled.count("TXT"));
    Form<mdiPRGMAIN>()->findChild<QMdiArea *>()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(first->parentWidget()));
    EXPECT_EQ(Form<mdiPRGMAIN>()->ActiveForm(), first);
    EXPECT_EQ(status.enabled.count("TXT"), activations + 1);
    EXPECT_TRUE(first->txtTEXTMAIN->isVisibleTo(first));
    EXPECT_EQ(first->txtTEXTMAIN->toPlainText(), "typed first");

    for (frmDOCTXT *w : {first, second}) {
        w->blnDOCUNSAVED = false;
        svc::clsDOCUMENTS->DocumentWindowClose(w);
    }
}
