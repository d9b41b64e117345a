// Go To and Word Count on real text controls, with the message catalogue recorded.
#include "docwindows/frmGOTOLINE.h"
#include "docwindows/frmWORDCONT.h"
#include "common/TestEnv.h"
#include "common/TextFits.h"
#include "startup/modGLOBALS.h"
#include "startup/modMETRICS.h"
#include "platform/dhtmledit/FakeDHTMLEdit.h"
#include "startup/Services.h"
#include "startup/clsREGISTRY.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Stands in for the status service and appends message calls to a list instead of opening a box. A
// test can then check the number and both parts, or that the list stayed empty.
class RecordingStatus : public clsSTATUS
{
public:
    struct Message {
        long number;
        QString part1, part2;
    };
    QList<Message> messages;
    void MessageBoxOpen(long Number, const QString &Part1, const QString &Part2) override
    {
        messages.append({Number, Part1, Part2});
    }
};

// Every test gets a fresh dialog and a visible plain text editor, which reaches the dialog as the
// argument of FindLine. The status pointer is global, so it leads to this fixture's recorder just
// from SetUp to TearDown.
class GoToLine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        modTEXTLIB::TextLibraryLoad(); // the settings root and hive, filled at start-up
        svc::clsSTATUS = &status;
        // A registry service that is already installed is used as it is. The fixture owns one only
        // when it had to create it, and TearDown relies on that to decide whether to clear the
        // pointer.
        if (!svc::clsREGISTRY) {
            registry = std::make_unique<clsREGISTRY>();
            svc::clsREGISTRY = registry.get();
        }
        dialog = new frmGOTOLINE;
        // Without wrapping a row on screen is a line of the text, so the caret positions expected
        // below can be counted from the string. The one test about wrapped rows switches it back
        // on.
        editor.setLineWrapMode(QPlainTextEdit::NoWrap);
        editor.resize(300, 200);
        editor.show();
    }
    void TearDown() override
    {
        // The dialog goes first, while both services are still installed. The pointers are cleared
        // next because the recorder and an owned registry are members that die with the fixture.
        delete dialog;
        svc::clsSTATUS = nullptr;
        if (registry)
            svc::clsREGISTRY = nullptr;
    }
    // Calls FindLine directly, without the button or the keyboard, so a test can also pass text
    // for which the button would be disabled.
    void find(const QString &typed)
    {
        dialog->cboGOTOLINE->setEditText(typed);
        dialog->FindLine(&editor);
    }
    QStringList history() const
    {
        QStringList items;
        for (int i = 0; i < dialog->cboGOTOLINE->count(); ++i)
            items << dialog->cboGOTOLINE->itemText(i);
        return items;
    }
    // Reads the stored value back through the registry service. The default "(none)" keeps a value
    // that was never written apart from one stored as empty text.
    QString lastGo() const
    {
        return svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + "frmGOTOLINE\\Items",
                                            "Last Go", "(none)");
    }

    RecordingStatus status;
    std::unique_ptr<clsREGISTRY> registry;
    frmGOTOLINE *dialog = nullptr;
    QPlainTextEdit editor;
};

TEST_F(GoToLine, MovesTheCaretToTheStartOfTheLine)
{
    editor.setPlainText("first\nsecond\nthird");
    find("3");
    // "first" and "second" with their line ends take 6 + 7 characters, so the third line starts at
    // 13.
    EXPECT_EQ(editor.textCursor().position(), 13);
    EXPECT_FALSE(editor.textCursor().hasSelection());
    EXPECT_TRUE(status.messages.isEmpty());
    EXPECT_TRUE(dialog->cboGOTOLINE->isVisibleTo(dialog));
}

// The caret moved, the keys go to the text in its own window; the dialog stays open.
TEST_F(GoToLine, TheTextTakesTheKeysAfterFindLine)
{
    editor.setPlainText("one\ntwo\nthree");
    dialog->show();
    dialog->activateWindow();
    dialog->cboGOTOLINE->setFocus();
    // The dialog has to be the active window before the search. Otherwise the editor being active
    // afterwards would not show that FindLine moved the activation.
    ASSERT_TRUE(testenv::waitFor([&] { return QApplication::activeWindow() == dialog; }, 5000));
    find("2");
    EXPECT_TRUE(testenv::waitFor([&] { return QApplication::activeWindow() == &editor; }, 5000));
    EXPECT_EQ(QApplication::focusWidget(), &editor);
    EXPECT_EQ(editor.textCursor().position(), 4);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(GoToLine, TellsHowManyLinesThereAre)
{
    // Covers a number past the end, the singular wording for one line, a negative number and zero.
    // All of them give message 9 and differ in its first part.
    const struct {
        QString text, typed, part1;
    } cases[] = {
        {"1\n2\n3\n4\n5\n6\n7\n8\n9\n10", "12", "There is currently 10 lines available."},
        {"only one", "5", "There is currently only 1 line available."},
        {"a\nb", "-2", "There is currently 2 lines available."},
        {"a\nb", "0", "There is currently 2 lines available."},
    };
    for (const auto &c : cases) {
        status.messages.clear();
        editor.setPlainText(c.text);
        QTextCursor cur = editor.textCursor();
        cur.setPosition(1);
        editor.setTextCursor(cur);
        find(c.typed);
        ASSERT_EQ(status.messages.size(), 1) << c.typed.toStdString();
        EXPECT_EQ(status.messages[0].number, 9);
        EXPECT_EQ(status.messages[0].part1, c.part1);
        EXPECT_EQ(status.messages[0].part2, QString());
        EXPECT_EQ(editor.textCursor().position(), 1);
    }
    // A line that does not exist still goes into the history; line 0 does not.
    EXPECT_EQ(history(), QStringList({"-2", "5", "12"}));
}

// An empty text still has one line, so 1 is valid there. In "ab\ncd\n" the final line end opens a
// third, empty line at 3 + 3 = 6, and going to it gives no message either.
TEST_F(GoToLine, LineOneOfAnEmptyTextAndTheLineAfterAFinalLineEnd)
{
    editor.setPlainText("");
    find("1");
    EXPECT_EQ(editor.textCursor().position(), 0);
    EXPECT_TRUE(status.messages.isEmpty());
    editor.setPlainText("ab\ncd\n");
    find("3");
    EXPECT_EQ(editor.textCursor().position(), 6);
    EXPECT_TRUE(status.messages.isEmpty());
}

// Searching 3, 5, 3 moves the existing 3 to the front instead of adding it twice.
TEST_F(GoToLine, HistoryKeepsOneEntryPerNumberNewestFirst)
{
    editor.setPlainText("1\n2\n3\n4\n5\n6\n7\n8");
    find("3");
    find("5");
    find("3");
    EXPECT_EQ(history(), QStringList({"3", "5"}));

    find("007");
    EXPECT_EQ(history(), QStringList({"7", "3", "5"}));
    EXPECT_EQ(dialog->cboGOTOLINE->currentText(), "007");
    EXPECT_EQ(lastGo(), "007");
    find("007");
    EXPECT_EQ(history(), QStringList({"7", "3", "5"}));
    EXPECT_EQ(dialog->cboGOTOLINE->currentText(), "7");
    EXPECT_EQ(lastGo(), "7");
    EXPECT_EQ(editor.textCursor().position(), 12);
}

// An editable combo box completes typed text inline by default. With 12 in the history, typing 1
// would then become 12 and the search would land on the wrong line.
TEST_F(GoToLine, ATypedNumberIsNotCompletedFromTheHistory)
{
    editor.setPlainText("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12");
    find("12");
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    dialog->cboGOTOLINE->setEditText("");
    dialog->cboGOTOLINE->setFocus();
    // Sent as a real key press to the line edit, because setting the text from code does not start
    // completion.
    QTest::keyClicks(dialog->cboGOTOLINE->lineEdit(), "1");
    EXPECT_EQ(dialog->cboGOTOLINE->currentText(), "1");
    dialog->FindLine(&editor);
    EXPECT_EQ(editor.textCursor().position(), 0);
}

// The button follows the text in the box. FindLine called directly with an empty box must also
// leave the history and the messages alone.
TEST_F(GoToLine, EmptyTextDisablesFindLine)
{
    dialog->cboGOTOLINE->setEditText("4");
    EXPECT_TRUE(dialog->btnFINDLINE->isEnabled());
    dialog->cboGOTOLINE->setEditText("");
    EXPECT_FALSE(dialog->btnFINDLINE->isEnabled());
    editor.setPlainText("a\nb");
    dialog->FindLine(&editor);
    EXPECT_TRUE(history().isEmpty());
    EXPECT_TRUE(status.messages.isEmpty());
}

TEST_F(GoToLine, AWrappedBoxCountsTheRowsItShows)
{
    editor.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Turns the last of every ten letters into a space, giving 40 words that can wrap. The length
    // stays 400, so with the line end "last" starts at 401.
    editor.setPlainText(QString(400, 'w').replace(QRegularExpression("(w{9})w"), "\\1 ") + "\nlast");
    // Lets the shown editor lay out its text at its width before the rows are counted.
    QApplication::processEvents();
    const int rows = frmGOTOLINE::LineCount(&editor);
    // "last" takes one row, so more than two rows proves that the first line wrapped and that row
    // 2 lies inside it.
    ASSERT_GT(rows, 2);
    find("2");
    EXPECT_GT(editor.textCursor().position(), 0);
    EXPECT_LT(editor.textCursor().position(), 400); // still inside the first line of the file
    find(QString::number(rows));
    EXPECT_EQ(editor.textCursor().position(), 401); // "last"
}

// A null control still records the number but gives no message. LineIndex answers -1 for a widget
// that holds no text.
TEST_F(GoToLine, WithoutATextControlOnlyTheHistoryMoves)
{
    dialog->cboGOTOLINE->setEditText("4");
    dialog->FindLine(nullptr);
    EXPECT_EQ(history(), QStringList({"4"}));
    EXPECT_TRUE(status.messages.isEmpty());
    QPushButton notText;
    EXPECT_EQ(frmGOTOLINE::LineIndex(&notText, 0), -1);
}

// A page window in the Source Editor view as Word Count reads it.
TEST(WordCountDialog, CountsAPageSourceWithItsSelection)
{
    // A plain widget with a Tag and a child named srcTEXT is enough of a page here, as the texts
    // come from the child's Text and SelText properties.
    QWidget page;
    page.setProperty("Tag", "HTML");
    QObject source(&page);
    source.setObjectName("srcTEXT");
    source.setProperty("Text", "<HTML>\r\n<BODY>\r\n<P>Hello   world</P>\r\n</BODY>\r\n</HTML>\r\n");
    source.setProperty("SelText", "<P>Hello");
    frmWORDCONT::Texts texts;
    ASSERT_TRUE(frmWORDCONT::DocumentTexts(&page, true, &texts));

    frmWORDCONT dialog;
    dialog.WordCountShow(texts);
    // Words are split at white space, so tags count with the text they touch: "<P>Hello" and
    // "world</P>" are two of the six, and the three spaces between them add none.
    EXPECT_EQ(dialog.txtWORDS->text(), "6");
    // The string has 56 characters. The expected 50 equals the 46 on its five lines plus one for
    // each of the four breaks between them.
    EXPECT_EQ(dialog.txtDOCLEN->text(), "50");
    EXPECT_EQ(dialog.txtDOCLINES->text(), "5");
    EXPECT_EQ(dialog.txtDOCPAGES->text(), "1");
    EXPECT_EQ(dialog.txtWORDSSEL->text(), "1");
    EXPECT_EQ(dialog.txtDOCLENSEL->text(), "8");
}

// The page views count the page's visible text; a picture selected (no text range) leaves
// the selection at nothing and the document still counted.
TEST(WordCountDialog, PageViewsCountTheVisibleText)
{
    QWidget page;
    page.setProperty("Tag", "HTML");
    auto *editor = new platform::FakeDHTMLEdit(&page);
    editor->setObjectName("dhtmlEDITOR");
    editor->dom.insert("text", "Hello brave world");
    // Makes the selection's range fail, as with a selected picture. The call must still succeed
    // with the document's text and a null selection.
    editor->failingMembers.insert("createrange");
    frmWORDCONT::Texts texts;
    ASSERT_TRUE(frmWORDCONT::DocumentTexts(&page, false, &texts));
    EXPECT_EQ(texts.document, "Hello brave world");
    EXPECT_EQ(texts.selection, QString());
    EXPECT_TRUE(editor->calls.contains("DOM element.createTextRange()")) << editor->calls.join("; ").toStdString();

    editor->failingMembers.clear();
    // Without a body there is no document text to read, so this time the whole call fails.
    editor->failingMembers.insert("body");
    EXPECT_FALSE(frmWORDCONT::DocumentTexts(&page, false, &texts));
}

// Both a null page and a page without an editor child are refused, and a dialog that was never
// given texts shows zeros.
TEST(WordCountDialog, NoWindowCountsNothing)
{
    frmWORDCONT::Texts texts;
    EXPECT_FALSE(frmWORDCONT::DocumentTexts(nullptr, false, &texts));
    QWidget page;
    page.setProperty("Tag", "HTML");
    EXPECT_FALSE(frmWORDCONT::DocumentTexts(&page, false, &texts)); // no page editor
    frmWORDCONT dialog;
    EXPECT_EQ(dialog.txtWORDS->text(), "0");
    EXPECT_EQ(dialog.txtDOCLINES->text(), "0");
}

TEST(WordCountDialog, OpensWhereItWasLastClosed)
{
    modTEXTLIB::TextLibraryLoad();
    std::unique_ptr<clsREGISTRY> registry;
    if (!svc::clsREGISTRY) {
        registry = std::make_unique<clsREGISTRY>();
        svc::clsREGISTRY = registry.get();
    }
    auto *first = new frmWORDCONT;
    first->show();
    first->move(140, 90);
    // The position is read back, since the window system may not place the window at exactly 140,
    // 90. It must be taken before closing, which unloads the dialog.
    const QPoint moved = first->pos();
    first->close(); // unloads it
    auto *second = new frmWORDCONT;
    second->show();
    EXPECT_EQ(second->pos(), moved);
    QTest::keyClick(second, Qt::Key_Escape);
    EXPECT_FALSE(second->isVisible());
    if (registry)
        svc::clsREGISTRY = nullptr;
}

// Close, Enter and Escape close alike, under the hourglass until the dialog has gone.
TEST(WordCountDialog, ClosesUnderTheHourglass)
{
    const struct {
        const char *how;
        std::function<void(frmWORDCONT *)> close;
    } ways[] = {
        {"Close", [](frmWORDCONT *d) { d->btnCLOSE->click(); }},
        {"Enter", [](frmWORDCONT *d) { QTest::keyClick(d, Qt::Key_Return); }},
        {"Escape", [](frmWORDCONT *d) { QTest::keyClick(d, Qt::Key_Escape); }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.how);
        frmWORDCONT dialog;
        dialog.show();
        bool hourglass = false;
        // The cursor is sampled while the dialog reports that it has finished, because by the time
        // the closing call returns the hourglass must be gone again. overrideCursor gives null
        // when none is set, hence the test before its shape is read.
        QObject::connect(&dialog, &QDialog::finished, [&] {
            hourglass = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        });
        way.close(&dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(hourglass);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the pointer is back after the closing";
    }
}

} // namespace

// In the window font the program starts with (the system's message font) the label reads
// whole and the box beside it still starts after it.
TEST_F(GoToLine, ItsTextsReadWholeInTheSystemFont)
{
    // These globals are shared by the whole program, so they are swapped just while the dialog is
    // shown and laid out, then restored before the checks.
    const QString face = strUIFONTNAME;
    const long size = lngUIFONTSIZE;
    strUIFONTNAME = modMETRICS::MessageFontName();
    lngUIFONTSIZE = modMETRICS::MessageFontSize().toLong();
    dialog->show();
    QApplication::processEvents();
    strUIFONTNAME = face;
    lngUIFONTSIZE = size;
    // An empty result means that no text was found cut off. Comparing strings makes a failure
    // print the texts concerned.
    EXPECT_EQ(textfits::cut(dialog).toStdString(), "");
    EXPECT_GE(dialog->cboGOTOLINE->x(), dialog->lblGOTOLINE->geometry().right());
}
